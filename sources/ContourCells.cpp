#include "sources/ContourCells.h"

#include <cmath>
#include <cstdint>
#include <cstring>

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

// Whether any of the eight cells from `i` on, between rows `below` and `above` of 0/1 flags, has
// corners on both sides: the sum of a cell's four flags is then 1, 2 or 3.
bool AnyMixed(const unsigned char* below, const unsigned char* above, int i) {
    std::uint64_t a, b, c, d;
    std::memcpy(&a, below + i, 8);
    std::memcpy(&b, below + i + 1, 8);
    std::memcpy(&c, above + i, 8);
    std::memcpy(&d, above + i + 1, 8);
    return ((a + b + c + d) & 0x0303030303030303u) != 0;
}

}  // namespace

TContourCells::TContourCells(const TContourGrid& grid)
    : Grid_(grid),
      // Eight bytes of room past the last node for the word-wide test of the last cells.
      Above_(static_cast<std::size_t>(grid.Columns()) * grid.Rows() + 8, 0),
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

void TContourCells::Link(const std::vector<double>& values, int firstRow, double cosine, double sine, double level,
                         double zeroBand) {
    const int columns = Grid_.Columns();
    const int rows = Grid_.Rows();
    const TEdgeIds ids{columns, columns * rows};
    for (std::size_t n = static_cast<std::size_t>(Grid_.NodeIndex(0, firstRow)); n < values.size(); ++n)
        Above_[n] = values[n] > level;
    for (int j = firstRow; j < rows; ++j) {
        const int n = Grid_.NodeIndex(0, j);
        if (std::fabs(values[n] - level) <= zeroBand) Above_[n] = Grid_.LevelOffsetBesideAxis(j, cosine, sine, level) > 0;
    }
    for (int j = firstRow; j + 1 < rows; ++j) {
        const unsigned char* below = &Above_[Grid_.NodeIndex(0, j)];
        const unsigned char* above = below + columns;
        for (int i = 0; i + 1 < columns; ++i) {
            // Eight cells at a time while none is crossed; a row's last cells read the next row's
            // first flags as well, which only costs a closer look.
            if (i % 8 == 0 && !AnyMixed(below, above, i)) {
                i += 7;
                continue;
            }
            const int sum = below[i] + below[i + 1] + above[i] + above[i + 1];
            if (sum == 0 || sum == 4 || Grid_.Blocked(i, j)) continue;
            // Corners counter-clockwise from the lower left; side s runs from corner s to s + 1.
            const int n = Grid_.NodeIndex(i, j);
            const int corner[4] = {n, n + 1, n + 1 + columns, n + columns};
            const int side[4] = {ids.Horizontal(n), ids.Vertical(n + 1), ids.Horizontal(n + columns),
                                 ids.Vertical(n)};
            int crossed[4];
            int count = 0;
            for (int s = 0; s < 4; ++s) {
                if (Above_[corner[s]] != Above_[corner[(s + 1) % 4]]) crossed[count++] = s;
            }
            if (count == 2) {
                Connect(side[crossed[0]], side[crossed[1]]);
            } else {
                const double centre = ((values[corner[0]] - level) + (values[corner[1]] - level) +
                                       (values[corner[2]] - level) + (values[corner[3]] - level)) /
                                      4;
                // Where the centre sides with corners 0 and 2 they are joined, and the contour cuts
                // off corners 1 and 3; otherwise it cuts off corners 0 and 2.
                if ((centre > 0) == static_cast<bool>(Above_[corner[0]])) {
                    Connect(side[0], side[1]);
                    Connect(side[2], side[3]);
                } else {
                    Connect(side[3], side[0]);
                    Connect(side[1], side[2]);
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
