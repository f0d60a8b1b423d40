#pragma once
// The harmonic parts A and B of a source's flux function sampled once per run at the nodes of a
// square grid over the picture's right half (ρ ≥ 0; the left half is its mirror image), so that
// each frame's value at a node is a multiply-add. Where Q is even in z, the rows below the equator
// copy their mirror images above it. Made once per run, source, view and wave
// number by whoever traces that run, which owns it; only read afterwards.

#include <vector>

#include "sources/SourceLayout.h"

// A picture: where the centre (ρ = 0, z = 0) falls, in pixels from the top left corner, how many
// pixels make one unit, and the picture's size in pixels.
struct TContourView {
    double CenterX = 0;
    double CenterY = 0;
    double PixelsPerUnit = 1;
    int Width = 0;
    int Height = 0;
};

class TContourGrid {
public:
    // Cells `cellPixels` pixels wide, from the axis to beyond the wider half's edge and from below
    // the picture's bottom to above its top, with a row on the equator.
    TContourGrid(TSourceLayout layout, const TContourView& view, double cellPixels = 2);

    const TSourceLayout& Layout() const { return Layout_; }
    const TContourView& View() const { return View_; }

    // Nodes along ρ (columns) and along z (rows); node (i, j) lies at (RhoAt(i), ZAt(j)).
    int Columns() const { return Columns_; }
    int Rows() const { return Rows_; }
    int NodeIndex(int i, int j) const { return j * Columns_ + i; }
    double Step() const { return Step_; }
    double RhoAt(int i) const { return i * Step_; }
    double ZAt(int j) const { return LowestZ_ + j * Step_; }

    // Whether the cell with node (i, j) as its lower left corner touches a Hertzian element,
    // where Q has no finite value: contours end at its sides.
    bool Blocked(int i, int j) const { return Blocked_[NodeIndex(i, j)]; }

    // The median over the nodes of the amplitude √(A² + B²): the size of a typical Q, which with
    // the level sets the scale of the tracer's tolerance.
    double TypicalAmplitude() const { return TypicalAmplitude_; }

    // Q − level at every node for the phase with this cosine and sine, in NodeIndex order.
    void LevelOffsets(double cosine, double sine, double level, std::vector<double>& offsets) const;

    // How far off the axis Q is looked at where it sits on a level along the axis, to tell the
    // sides apart: a thousandth of a cell.
    double BesideAxis() const { return Step_ / 1000; }

    // Q − level at (BesideAxis(), ZAt(j)).
    double LevelOffsetBesideAxis(int j, double cosine, double sine, double level) const {
        return cosine * BesideAxisA_[j] + sine * BesideAxisB_[j] - level;
    }

private:
    TSourceLayout Layout_;
    TContourView View_;
    int Columns_ = 0;
    int Rows_ = 0;
    double Step_ = 0;
    double LowestZ_ = 0;
    std::vector<double> A_, B_;
    std::vector<double> BesideAxisA_, BesideAxisB_;
    std::vector<char> Blocked_;
    double TypicalAmplitude_ = 0;
};
