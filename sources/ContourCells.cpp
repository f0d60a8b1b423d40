#include "sources/ContourCells.h"

#include <cmath>
#include <algorithm>

namespace {

// Edge ids: the horizontal edge from node n to n + 1 is n, the vertical edge from n to
// n + columns is nodes + n.
struct TEdgeIds {
    int Columns, Nodes;
    int Horizontal(int n) const { return n; }
    int Vertical(int n) const { return Nodes + n; }
    TGridEdge EdgeOf(int id) const {
        if (id < Nodes) return {id, id + 1};
        return {id - Nodes, id - Nodes + Columns};
    }
};

constexpr int RunCells = 8;

}  // namespace

TContourCells::TContourCells(const TContourGrid& grid)
    : Grid_(grid),
      Runs_((grid.Columns() - 1 + RunCells - 1) / RunCells),
      RunLeast_(static_cast<std::size_t>(Runs_) * grid.Rows()),
      RunLargest_(RunLeast_.size()),
      Links_(4 * static_cast<std::size_t>(grid.Columns()) * grid.Rows(), -1),
      Visited_(2 * static_cast<std::size_t>(grid.Columns()) * grid.Rows(), 0) {}

void TContourCells::Connect(int a, int b) {
    for (auto [edge, other] : {std::pair{a, b}, std::pair{b, a}}) {
        int* slot = &Links_[2 * static_cast<std::size_t>(edge)];
        if (slot[0] < 0) {
            slot[0] = other;
            Linked_.push_back(edge);
        } else {
            slot[1] = other;
        }
    }
}

void TContourCells::Walk(int start) {
    const TEdgeIds ids{Grid_.Columns(), Grid_.Columns() * Grid_.Rows()};
    TEdgeChain chain{Edges_.size(), 0, false};
    int previous = -1;
    int edge = start;
    while (edge >= 0 && !Visited_[edge]) {
        Visited_[edge] = 1;
        Edges_.push_back(ids.EdgeOf(edge));
        const int* slot = &Links_[2 * static_cast<std::size_t>(edge)];
        const int next = slot[0] != previous ? slot[0] : slot[1];
        previous = edge;
        edge = next;
    }
    chain.End = Edges_.size();
    chain.Closed = edge == start && chain.End - chain.First > 2;
    Chains_.push_back(chain);
}

void TContourCells::Bound(const std::vector<double>& values, int firstRow) {
    const int columns = Grid_.Columns();
    for (int j = firstRow; j + 1 < Grid_.Rows(); ++j) {
        for (int run = 0; run < Runs_; ++run) {
            const int first = Grid_.NodeIndex(run * RunCells, j);
            const int count = std::min(RunCells, columns - 1 - run * RunCells) + 1;
            const auto [least, largest] = std::minmax_element(values.begin() + first, values.begin() + first + count);
            const auto [leastAbove, largestAbove] =
                std::minmax_element(values.begin() + first + columns, values.begin() + first + columns + count);
            RunLeast_[static_cast<std::size_t>(j) * Runs_ + run] = std::min(*least, *leastAbove);
            RunLargest_[static_cast<std::size_t>(j) * Runs_ + run] = std::max(*largest, *largestAbove);
        }
    }
}

void TContourCells::Link(const std::vector<double>& values, int firstRow, double cosine, double sine, double level,
                         double zeroBand) {
    const int columns = Grid_.Columns();
    const int rows = Grid_.Rows();
    const TEdgeIds ids{columns, columns * rows};
    // Above the level; on the axis, where Q − C is within the band, by Q just beside it.
    auto above = [&](int n) { return values[n] > level; };
    auto aboveOnAxis = [&](int j) {
        const int n = Grid_.NodeIndex(0, j);
        if (std::fabs(values[n] - level) <= zeroBand) return Grid_.LevelOffsetBesideAxis(j, cosine, sine, level) > 0;
        return values[n] > level;
    };
    for (int j = firstRow; j + 1 < rows; ++j) {
        for (int run = 0; run < Runs_; ++run) {
            // A run whose nodes all lie on one side has no crossed cell; the first run holds axis
            // nodes, which may count by the values beside them, and is always looked at.
            const std::size_t r = static_cast<std::size_t>(j) * Runs_ + run;
            if (run > 0 && !(RunLeast_[r] <= level && RunLargest_[r] > level)) continue;
            const int begin = run * RunCells;
            const int end = std::min(begin + RunCells, columns - 1);
            // Which of the run's nodes lie above, bit i − begin, in its lower and upper rows: each
            // node is looked at once, not once for each of its cells.
            unsigned lowerAbove = 0, upperAbove = 0;
            for (int i = begin; i <= end; ++i) {
                const int n = Grid_.NodeIndex(i, j);
                lowerAbove |= static_cast<unsigned>(i == 0 ? aboveOnAxis(j) : above(n)) << (i - begin);
                upperAbove |= static_cast<unsigned>(i == 0 ? aboveOnAxis(j + 1) : above(n + columns)) << (i - begin);
            }
            for (int i = begin; i < end; ++i) {
                const unsigned lowerPair = (lowerAbove >> (i - begin)) & 3, upperPair = (upperAbove >> (i - begin)) & 3;
                if (lowerPair == upperPair && (lowerPair == 0 || lowerPair == 3)) continue;
                if (Grid_.Blocked(i, j)) continue;
                // Corners counter-clockwise from the lower left; side s runs from corner s to s + 1.
                const int n = Grid_.NodeIndex(i, j);
                const int corner[4] = {n, n + 1, n + 1 + columns, n + columns};
                const bool side[4] = {(lowerPair & 1) != 0, (lowerPair & 2) != 0, (upperPair & 2) != 0,
                                      (upperPair & 1) != 0};
                const int edge[4] = {ids.Horizontal(n), ids.Vertical(n + 1), ids.Horizontal(n + columns),
                                     ids.Vertical(n)};
                int crossed[4];
                int count = 0;
                for (int s = 0; s < 4; ++s) {
                    if (side[s] != side[(s + 1) % 4]) crossed[count++] = s;
                }
                if (count == 2) {
                    Connect(edge[crossed[0]], edge[crossed[1]]);
                } else {
                    const double centre = ((values[corner[0]] - level) + (values[corner[1]] - level) +
                                           (values[corner[2]] - level) + (values[corner[3]] - level)) /
                                          4;
                    // Where the centre sides with corners 0 and 2 they are joined, and the contour
                    // cuts off corners 1 and 3; otherwise it cuts off corners 0 and 2.
                    if ((centre > 0) == side[0]) {
                        Connect(edge[0], edge[1]);
                        Connect(edge[2], edge[3]);
                    } else {
                        Connect(edge[3], edge[0]);
                        Connect(edge[1], edge[2]);
                    }
                }
            }
        }
    }
    Edges_.clear();
    Chains_.clear();
    auto degree = [&](int edge) { return (Links_[2 * edge] >= 0) + (Links_[2 * edge + 1] >= 0); };
    // Open chains first, from either end; what is left are loops.
    for (int edge : Linked_) {
        if (!Visited_[edge] && degree(edge) == 1) Walk(edge);
    }
    for (int edge : Linked_) {
        if (!Visited_[edge]) Walk(edge);
    }
    for (int edge : Linked_) {
        Links_[2 * edge] = Links_[2 * edge + 1] = -1;
        Visited_[edge] = 0;
    }
    Linked_.clear();
}
