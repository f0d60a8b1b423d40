#pragma once
// The harmonic parts A and B of a source's flux function, with their first and second slopes,
// sampled once per run at the nodes of a square grid over the picture's right half (ρ ≥ 0; the
// left half is its mirror image), so that each frame's value at a node is a multiply-add and Q
// along a grid edge is known well enough to start the exact solution close to it. Where Q is even
// in z and the picture holds the equator, the rows reach as far below the equator as above it
// and those below copy their mirror images: a frame's lines need only be traced above it. Made
// once per run, source, view and wave number by whoever traces that run, which owns it; only read
// afterwards.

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

// Q at a node and its first and second derivatives along one of the grid's directions.
struct TAlongNode {
    double Value = 0;
    double First = 0;
    double Second = 0;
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

    // The equator's row where the rows below it mirror those above it (Q even in z), else -1.
    int MirrorRow() const { return MirrorRow_; }

    // Whether the cell with node (i, j) as its lower left corner touches a Hertzian element,
    // where Q has no finite value: contours end at its sides.
    bool Blocked(int i, int j) const { return Blocked_[NodeIndex(i, j)]; }

    // The median over the nodes of the amplitude √(A² + B²): the size of a typical Q, which with
    // the level sets the scale of the tracer's tolerance.
    double TypicalAmplitude() const { return TypicalAmplitude_; }

    // The median over the nodes of the size of the waves whose sum is Q (TPhaseFlux::WavesSize):
    // what Q's rounding in double is relative to. Far from the source, where the waves cancel,
    // it may exceed TypicalAmplitude by orders of magnitude.
    double TypicalWavesSize() const { return TypicalWavesSize_; }

    // Q − level at every node for the phase with this cosine and sine, in NodeIndex order; only
    // in the rows from `firstRow` up, those below left as they were (0 where new).
    void LevelOffsets(double cosine, double sine, double level, std::vector<double>& offsets,
                      int firstRow = 0) const;

    // Q at node `node` and its derivatives along z (`alongZ`) or along ρ, for the phase with this
    // cosine and sine. On a wire and at a Hertzian element the derivatives are 0.
    TAlongNode Along(int node, bool alongZ, double cosine, double sine) const;

    // How far off the axis Q is looked at where it sits on a level along the axis, to tell the
    // sides apart: a thousandth of a cell.
    double BesideAxis() const { return Step_ / 1000; }

    // Q − level at (BesideAxis(), ZAt(j)).
    double LevelOffsetBesideAxis(int j, double cosine, double sine, double level) const {
        return cosine * BesideAxisA_[j] + sine * BesideAxisB_[j] - level;
    }

private:
    // The derivatives of A (index 0) and B (index 1) at a node.
    struct TNodeSlopes {
        double DRho[2], DZ[2], DRhoRho[2], DZZ[2];
    };

    TSourceLayout Layout_;
    TContourView View_;
    int Columns_ = 0;
    int Rows_ = 0;
    int MirrorRow_ = -1;
    double Step_ = 0;
    double LowestZ_ = 0;
    std::vector<double> A_, B_;
    std::vector<TNodeSlopes> Slopes_;
    std::vector<double> BesideAxisA_, BesideAxisB_;
    std::vector<char> Blocked_;
    double TypicalAmplitude_ = 0;
    double TypicalWavesSize_ = 0;
};
