#!/usr/bin/python3
"""What a teacher would otherwise write: the same 16 default frames as a GIF, with matplotlib.

Plain `contour` of the stream function sin^2(theta) * (sin(wt - kr)/r + k cos(wt - kr)) at the
program's default constants on a 400 x 400 grid over r <= r max, red on black, one frame per time
step from the program's first frame time; the frames saved as a looping GIF with Pillow.

Usage: matplotlib_peer.py OUTPUT.gif
"""
import math
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

OMEGA = 5654866777.0
K = OMEGA / 3e8
CONSTANTS = [-10, -8, -3, -1, 1, 3, 8, 10]
R_MAX = 0.5
SIZE = 400
FRAMES = 16
DT = 2 * math.pi / OMEGA / 16
# The program's first frame: Dt scaled up by 8 until it reaches 1e-8 s.
T0 = DT
while abs(T0) < 1e-8:
    T0 *= 8


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    axis = np.linspace(-R_MAX, R_MAX, SIZE)
    x, y = np.meshgrid(axis, axis)
    r = np.hypot(x, y)
    r[r == 0] = 1e-9
    sin_theta_squared = (x / r) ** 2

    figure = plt.figure(figsize=(SIZE / 100, SIZE / 100), dpi=100, facecolor="black")
    axes = figure.add_axes([0, 0, 1, 1])
    frames = []
    for n in range(FRAMES):
        t = T0 + n * DT
        phase = OMEGA * t - K * r
        psi = sin_theta_squared * (np.sin(phase) / r + K * np.cos(phase))
        axes.clear()
        axes.set_facecolor("black")
        axes.set_axis_off()
        axes.contour(x, y, psi, levels=sorted(CONSTANTS), colors="red", linewidths=1,
                      linestyles="solid")
        axes.set_xlim(-R_MAX, R_MAX)
        axes.set_ylim(-R_MAX, R_MAX)
        figure.canvas.draw()
        frames.append(Image.frombuffer("RGBA", figure.canvas.get_width_height(),
                                       figure.canvas.buffer_rgba()).convert("RGB"))
    frames[0].save(sys.argv[1], save_all=True, append_images=frames[1:], duration=40, loop=0)


if __name__ == "__main__":
    main()
