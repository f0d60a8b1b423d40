#!/usr/bin/python3
"""Prints the benchmark table: measure, ours, straightforward version, ratio, target, held?

Usage: table.py BUILD_DIR BENCH_JSON WINDOW_CPU_OUTPUT [WEB_JSON] [--soft SOFT_BUILD_DIR]
                [--wasm WASM_BUILD_DIR] [--lighthouse LIGHTHOUSE_JSON]
                [--window WINDOW_CPU_OUTPUT]... [--present PRESENT_OUTPUT]...

BENCH_JSON is the Google Benchmark suite's JSON output of the same run; each WINDOW_CPU_OUTPUT what
vortelin_window_cpu printed, the window animating the defaults or (--window) another source;
WEB_JSON what bench/web/page_bench.mjs printed: the web edition in
headless Chromium, beside the native renderer's time per frame for the same texts;
LIGHTHOUSE_JSON what bench/web/lighthouse.mjs printed: Lighthouse's mobile audit of a first visit
(median of its runs) and the core's weight.
SOFT_BUILD_DIR holds the benchmarks built with the software extended type
(-DVORTELIN_SOFT_EXTENDED=ON): its frames and BUILD_DIR's are timed in turns. WASM_BUILD_DIR holds
the core built for WebAssembly (the web edition's build): its vortelin_core_frame runs under Node in
turns with BUILD_DIR's native one. Each PRESENT_OUTPUT is what vortelin_window_cpu --present
printed on a square screen: the window animating in its presentation. The renderer, at
400 x 400 and at 3840 x 2160, and the matplotlib peer are timed here as whole processes, median of
several runs. The renderer, the peer and a process that only starts Qt and writes one label
(vortelin_qt_startup, the floor under any renderer that draws through Qt) take turns, one run each
per round, so a stretch of seconds in
which this machine is slow or fast falls on all three alike.
"""
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def benchmark_ms(results, name):
    for entry in results["benchmarks"]:
        if entry["name"] == name + "/real_time":
            factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
            return entry["real_time"] * factor
    return None


def alternating_seconds(commands, rounds):
    """Median wall time of each command, which must succeed, run in turns: one run each per round."""
    times = [[] for _ in commands]
    for _ in range(rounds):
        for command, spent in zip(commands, times):
            start = time.perf_counter()
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            spent.append(time.perf_counter() - start)
    return [statistics.median(spent) for spent in times]


def frame_ms_in_turns(builds, frames, rounds):
    """Median time of BM_Frame for each frame in each build, the builds' suites run in turns."""
    times = {(build, frame): [] for build in builds for frame in frames}
    pattern = "^BM_Frame/(" + "|".join(frames) + ")/real_time$"
    for _ in range(rounds):
        for build in builds:
            output = subprocess.run(
                [os.path.join(build, "bench/vortelin_bench"), "--benchmark_filter=" + pattern,
                 "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
            results = json.loads(output)
            for frame in frames:
                times[(build, frame)].append(benchmark_ms(results, f"BM_Frame/{frame}"))
    return {key: statistics.median(spent) for key, spent in times.items()}


def core_frame_ms_in_turns(commands, rounds):
    """Median of what each vortelin_core_frame command prints ("default frame: X ms"), in turns."""
    times = [[] for _ in commands]
    for _ in range(rounds):
        for command, spent in zip(commands, times):
            output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
            spent.append(float(re.search(r"default frame: ([\d.]+) ms", output).group(1)))
    return [statistics.median(spent) for spent in times]


def core_rows(build, soft_build, wasm_build, rows):
    if soft_build:
        frames = {"defaults": "default frame", "full_lists": "heavy frame"}
        turns = frame_ms_in_turns([build, soft_build], list(frames), 5)
        for frame, label in frames.items():
            native, soft = turns[(build, frame)], turns[(soft_build, frame)]
            rows.append((f"{label}, trace+thin+draw, software extended", f"{soft:.3g} ms",
                         f"{native:.3g} ms (native)", f"{soft / native:.2f}x native",
                         "<= 3x native", "yes" if soft <= 3 * native else "NO"))
    if wasm_build:
        native, wasm = core_frame_ms_in_turns(
            [[os.path.join(build, "bench/vortelin_core_frame"), "200"],
             ["node", os.path.join(wasm_build, "bench/vortelin_core_frame.js"), "200"]], 3)
        rows.append(("default frame, core alone, WebAssembly under Node", f"{wasm:.3g} ms",
                     f"{native:.3g} ms (native)", f"{wasm / native:.2f}x native", "<= 5x native",
                     "yes" if wasm <= 5 * native else "NO"))


# The sources the window is held to targets for, by the settings vortelin_window_cpu prints (a
# link's query): the rows' name and the most CPU it may take animating in the window.
WINDOW_SOURCES = {
    "defaults": ("the defaults", "< 7 %", lambda cpu: cpu < 7),
    "source=antenna": ("the half-wave antenna", "<= 12 %", lambda cpu: cpu <= 12),
}


def window_phase(text, phase):
    """The source's name, its CPU target, and the phase's share of a core, frames/s and CPU
    milliseconds per frame; None for a phase the output lacks."""
    settings = re.search(r"^settings: (\S+)", text, re.M)
    name, target, held = WINDOW_SOURCES.get(settings.group(1) if settings else "defaults",
                                            (settings and settings.group(1), "-", None))
    match = re.search(phase + r"\s+([\d.]+)% of one core(?:, (\d+) frames/s)?"
                      r"(?:, ([\d.]+) ms CPU per frame)?", text)
    if not match:
        return None
    cpu, fps, ms = float(match.group(1)), float(match.group(2) or 0), float(match.group(3) or 0)
    return name, target, held, cpu, fps, ms


def cpu_text(cpu, ms):
    return f"{cpu:.3g} % of a core ({ms:.2f} ms CPU/frame)" if ms else f"{cpu:.3g} % of a core"


def window_rows(text, rows):
    """The window animating a source: CPU (with the CPU time per frame shown, which sharing the
    cores does not inflate) and frames/s, against their targets."""
    phase = window_phase(text, "animating")
    if not phase:
        return
    name, target, held, cpu, fps, ms = phase
    rows.append((f"window animating {name}, CPU", cpu_text(cpu, ms), "-", "-", target,
                 "-" if held is None else ("yes" if held(cpu) else "NO")))
    rows.append((f"window animating {name}, frames/s", f"{fps:.3g} /s", "-", "-", ">= 55 on 60 Hz",
                 "yes" if fps >= 55 else "NO"))


def presentation_rows(text, rows):
    """The window animating in its presentation: frames/s and CPU, held to their targets on a
    1080-pixel screen and reported on any other."""
    size = re.search(r"presenting on (\d+)x(\d+)", text)
    phase = window_phase(text, "presenting")
    if not size or not phase:
        return
    side = int(size.group(1))
    name, _, _, cpu, fps, ms = phase
    held = side == 1080
    rows.append((f"window presenting {name} at {side}x{side}, frames/s", f"{fps:.3g} /s",
                 "-", "-", ">= 55 /s" if held else "-",
                 ("yes" if fps >= 55 else "NO") if held else "-"))
    rows.append((f"window presenting {name} at {side}x{side}, CPU", cpu_text(cpu, ms),
                 "-", "-", "<= 40 %" if held else "-",
                 ("yes" if cpu <= 40 else "NO") if held else "-"))


def web_rows(web, rows):
    """The web edition's rows: the worker's time per frame beside the native renderer's for the
    same texts (none for the presentation's 1080x1080 picture), and the frames per second the
    page shows, against the targets."""
    targets = {"defaults@4x": 55, "heavy@1x": 30, "fields@4x": 30, "presentation@1x": 55,
               "presentation@4x": 30, "antenna@4x": 30}
    labels = {"presentation": "presentation of the defaults at 1920x1080",
              "antenna": "half-wave antenna"}
    for key, run in web["runs"].items():
        case, throttle = key.split("@")
        native = web["native"].get(case)
        label = labels.get(case, case)
        rows.append((f"web {label}, CPU throttled {throttle}, worker per frame (median / 95th pct)",
                     f"{run['median']:.3g} / {run['p95']:.3g} ms",
                     f"{native:.3g} ms (native renderer)" if native else "-",
                     f"{native / run['median']:.2f}x" if native else "-", "-", "-"))
        target = targets.get(key)
        rows.append((f"web {label}, CPU throttled {throttle}, frames/s shown",
                     f"{run['framesPerSecond']:.3g} /s", "-", "-",
                     f">= {target} /s" if target else "-",
                     "-" if not target else ("yes" if run["framesPerSecond"] >= target else "NO")))
    first = statistics.median(web["firstFrameMs"])
    rows.append(("web page opened to first frame drawn, localhost", f"{first:.3g} ms", "-", "-",
                 "< 1000 ms", "yes" if first < 1000 else "NO"))


# The page's first visit before it showed from HTML alone and had its core as a separate,
# compressed .wasm: the median of three runs of bench/web/lighthouse.mjs on the same machine
# (493 KiB).
FIRST_VISIT_BYTES_BEFORE = 505128


def lighthouse_rows(audit, rows):
    """Lighthouse's mobile audit of a first visit (the median of its runs) against the targets,
    and the core's weight."""
    median = audit["median"]
    runs = len(audit["runs"])
    for key, label, target, held in (
            ("performance", "performance score", ">= 0.95", lambda v: v >= 0.95),
            ("accessibility", "accessibility score", "1.0", lambda v: v >= 1),
            ("bestPractices", "best practices score", "1.0", lambda v: v >= 1)):
        rows.append((f"web first visit, Lighthouse mobile, {label} (median of {runs})",
                     f"{median[key]:.2f}", "-", "-", target, "yes" if held(median[key]) else "NO"))
    for key, label, limit in (("totalBlockingTimeMs", "total blocking time", 200),
                              ("firstContentfulPaintMs", "first contentful paint", 1500)):
        rows.append((f"web first visit, Lighthouse mobile, {label} (median of {runs})",
                     f"{median[key]:.0f} ms", "-", "-", f"< {limit} ms",
                     "yes" if median[key] < limit else "NO"))
    sent = median["bytesTransferred"]
    rows.append((f"web first visit, bytes sent, compressed (median of {runs})", f"{sent / 1024:.0f} KiB",
                 f"{FIRST_VISIT_BYTES_BEFORE / 1024:.0f} KiB (before)", f"{FIRST_VISIT_BYTES_BEFORE / sent:.1f}x",
                 "-", "-"))
    core = audit["core"]
    if core:
        rows.append(("web core (.wasm + loader), raw / gzip / brotli",
                     f"{core['raw'] / 1024:.0f} / {core['gzip'] / 1024:.0f} / {core['brotli'] / 1024:.0f} KiB",
                     "-", "-", "-", "-"))


def main():
    arguments = sys.argv[1:]
    options = {}
    repeated = {"--window": [], "--present": []}
    for option, values in repeated.items():
        while option in arguments:
            at = arguments.index(option)
            if at + 1 >= len(arguments):
                sys.exit(__doc__)
            values.append(arguments[at + 1])
            del arguments[at:at + 2]
    for option in ("--soft", "--wasm", "--lighthouse"):
        if option in arguments:
            at = arguments.index(option)
            if at + 1 >= len(arguments):
                sys.exit(__doc__)
            options[option] = arguments[at + 1]
            del arguments[at:at + 2]
    if len(arguments) not in (3, 4):
        sys.exit(__doc__)
    build, bench_json, window_output = arguments[:3]
    web = None
    if len(arguments) == 4:
        with open(arguments[3]) as f:
            web = json.load(f)
    with open(bench_json) as f:
        results = json.load(f)

    render = os.path.join(build, "tools/render/vortelin-render")
    with tempfile.TemporaryDirectory() as folder:
        gif = os.path.join(folder, "out.gif")
        peer_gif = os.path.join(folder, "peer.gif")
        (ours_4k,) = alternating_seconds([[render, "--size", "3840x2160", "--gif", gif]], 3)
        ours_gif, qt_floor, peer, shown_gif, fields_gif = alternating_seconds(
            [[render, "--gif", gif],
             [os.path.join(build, "bench/vortelin_qt_startup")],
             ["/usr/bin/python3", os.path.join(HERE, "matplotlib_peer.py"), peer_gif],
             [render, "--gif", gif, "--show", "wavelength,zones,time,pattern",
              "--probe", "0.2,0.15"],
             [render, "--gif", gif, "--show", "magnetic,energy,chart", "--probe", "0.2,0.15"]], 5)

    rows = []

    def row(measure, ours, theirs, unit, target, held):
        ratio = f"{theirs / ours:.1f}x" if ours and theirs else "-"
        show = lambda v: "-" if v is None else f"{v:.3g} {unit}"  # noqa: E731
        rows.append((measure, show(ours), show(theirs), ratio, target,
                     "-" if held is None else ("yes" if held else "NO")))

    for frame, label in (("full_lists", "heavy frame, trace+thin+draw"),
                         ("defaults", "default frame, trace+thin+draw")):
        ours = benchmark_ms(results, f"BM_Frame/{frame}")
        theirs = benchmark_ms(results, f"BM_FrameStraightforward/{frame}")
        target, held = ("< 8 ms", ours is not None and ours < 8) if frame == "full_lists" else (
            "-", None)
        row(label, ours, theirs, "ms", target, held)
    # Every overlay and a probe, or the fields' overlays, against the classic picture, in the
    # same run.
    for measure, everything, classic, most in (
            ("default frame drawn (window), every overlay + probe vs classic",
             benchmark_ms(results, "BM_DrawEverything/defaults"),
             benchmark_ms(results, "BM_Draw/defaults"), 1.15),
            ("default frame trace+thin+draw, every overlay + probe vs classic",
             benchmark_ms(results, "BM_FrameEverything/defaults"),
             benchmark_ms(results, "BM_Frame/defaults"), 1.15),
            ("16 default frames to GIF (renderer), every overlay + probe vs classic",
             shown_gif * 1000, ours_gif * 1000, 1.15),
            ("default frame trace+thin+draw, magnetic + energy + chart + probe vs classic",
             benchmark_ms(results, "BM_FrameFields/defaults"),
             benchmark_ms(results, "BM_Frame/defaults"), 1.3),
            ("16 default frames to GIF (renderer), magnetic + energy + chart + probe vs classic",
             fields_gif * 1000, ours_gif * 1000, 1.3),
            # The default frame of each source, traced, thinned and drawn as the window does.
            ("half-wave antenna, default frame trace+thin+draw vs the dipole's",
             benchmark_ms(results, "BM_SourceFrame/antenna"),
             benchmark_ms(results, "BM_Frame/defaults"), 2),
            ("8 half-wave antennas 0.5 λ apart, default frame trace+thin+draw vs the dipole's",
             benchmark_ms(results, "BM_SourceFrame/antenna_array"),
             benchmark_ms(results, "BM_Frame/defaults"), 4)):
        if everything is None or classic is None:
            continue
        rows.append((measure, f"{everything:.3g} ms", f"{classic:.3g} ms (classic)",
                     f"{everything / classic:.2f}x", f"<= {most}x",
                     "yes" if everything / classic <= most else "NO"))
    for output in [window_output] + repeated["--window"]:
        with open(output) as f:
            window_rows(f.read(), rows)
    for presentation in repeated["--present"]:
        with open(presentation) as f:
            presentation_rows(f.read(), rows)
    row("16 frames at 3840x2160 to GIF, process", ours_4k, None, "s", "< 0.4 s", ours_4k < 0.4)
    rows.append(("16 default frames to GIF vs matplotlib peer", f"{ours_gif:.3g} s",
                 f"{peer:.3g} s (matplotlib)", f"{peer / ours_gif:.1f}x", ">= 25x",
                 "yes" if peer / ours_gif >= 25 else "NO"))
    rows.append(("Qt start-up and one label, process (floor)", f"{qt_floor:.3g} s",
                 f"{peer:.3g} s (matplotlib)", f"{peer / qt_floor:.1f}x", "-", "-"))

    core_rows(build, options.get("--soft"), options.get("--wasm"), rows)
    if web:
        web_rows(web, rows)
    if "--lighthouse" in options:
        with open(options["--lighthouse"]) as f:
            lighthouse_rows(json.load(f), rows)

    header = ("measure", "ours", "straightforward", "ratio", "target", "held?")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |"  # noqa
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))


if __name__ == "__main__":
    main()
