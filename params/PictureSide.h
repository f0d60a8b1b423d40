#pragma once
// The window's picture: its side in pixels at 100 % scale (the classic 400 x 400, which the
// window shows, every export draws and every larger picture is measured against), and how thick
// a larger picture's lines are drawn, seen from afar.

constexpr int ClassicPictureSide = 400;

// max(1, round(side / 400)) device pixels: one pixel more per 400.
constexpr int PresentationLineWidth(int side) {
    const int width = (side + ClassicPictureSide / 2) / ClassicPictureSide;
    return width < 1 ? 1 : width;
}
