#include "sources/ContourCells.h"

#include <cmath>

namespace {

// Edge ids: the horizontal edge from node (i, j) to (i + 1, j) is j·columns + i, the vertical
// edge from (i, j) to (i, j + 1) is nodes + j·columns + i.
struct TEdgeIds {
    int Columns, Nodes;
    int Horizontal(int i, int j) const { return j * Columns + i; }
    int Vertical(int i, int j) const { return Nodes + j * Columns + i; }
    TGridEdge EdgeOf(int id) const {
        if (id < Nodes) return {id, id + 1};
        return {id - Nodes, id - Nodes + Columns};
    }
};

// Each crossed edge is shared by at most two cells, each linking it to one other edge.
struct TLinks {
    std::vector<int> Other;  // two slots per edge, -1 when empty

    void Link(int a, int b) {
        Add(a, b);
        Add(b, a);
    }
    void Add(int edge, int other) {
        int* slot = &Other[2 * edge];
        (slot[0] < 0 ? slot[0] : slot[1]) = other;
    }
    int Degree(int edge) const { return (Other[2 * edge] >= 0) + (Other[2 * edge + 1] >= 0); }
    int Next(int edge, int previous) const {
        const int first = Other[2 * edge];
        return first != previous ? first : Other[2 * edge + 1];
    }
};

}  // namespace

std::vector<TEdgeChain> CrossedEdgeChains(const TContourGrid& grid, const std::vector<double>& offsets, double cosine,
                                          double sine, double level, double zeroBand) {
    const int columns = grid.Columns();
    const int rows = grid.Rows();
    const int nodes = columns * rows;
    std::vector<char> above(nodes);
    for (int n = 0; n < nodes; ++n) above[n] = offsets[n] > 0;
    for (int j = 0; j < rows; ++j) {
        const int n = grid.NodeIndex(0, j);
        if (std::fabs(offsets[n]) <= zeroBand) above[n] = grid.LevelOffsetBesideAxis(j, cosine, sine, level) > 0;
    }
    const TEdgeIds ids{columns, nodes};
    TLinks links{std::vector<int>(4 * static_cast<std::size_t>(nodes), -1)};
    for (int j = 0; j + 1 < rows; ++j) {
        for (int i = 0; i + 1 < columns; ++i) {
            if (grid.Blocked(i, j)) continue;
            // Corners counter-clockwise from the lower left; side s runs from corner s to s + 1.
            const int corner[4] = {grid.NodeIndex(i, j), grid.NodeIndex(i + 1, j), grid.NodeIndex(i + 1, j + 1),
                                   grid.NodeIndex(i, j + 1)};
            const int side[4] = {ids.Horizontal(i, j), ids.Vertical(i + 1, j), ids.Horizontal(i, j + 1),
                                 ids.Vertical(i, j)};
            int crossed[4];
            int count = 0;
            for (int s = 0; s < 4; ++s) {
                if (above[corner[s]] != above[corner[(s + 1) % 4]]) crossed[count++] = s;
            }
            if (count == 2) {
                links.Link(side[crossed[0]], side[crossed[1]]);
            } else if (count == 4) {
                const double centre =
                    (offsets[corner[0]] + offsets[corner[1]] + offsets[corner[2]] + offsets[corner[3]]) / 4;
                // Where the centre sides with corners 0 and 2 they are joined, and the contour cuts
                // off corners 1 and 3; otherwise it cuts off corners 0 and 2.
                if ((centre > 0) == static_cast<bool>(above[corner[0]])) {
                    links.Link(side[0], side[1]);
                    links.Link(side[2], side[3]);
                } else {
                    links.Link(side[3], side[0]);
                    links.Link(side[1], side[2]);
                }
            }
        }
    }
    std::vector<TEdgeChain> chains;
    std::vector<char> visited(2 * static_cast<std::size_t>(nodes), 0);
    auto walk = [&](int start) {
        TEdgeChain chain;
        int previous = -1;
        int edge = start;
        while (edge >= 0 && !visited[edge]) {
            visited[edge] = 1;
            chain.Edges.push_back(ids.EdgeOf(edge));
            const int next = links.Next(edge, previous);
            previous = edge;
            edge = next;
        }
        chain.Closed = edge == start && chain.Edges.size() > 2;
        chains.push_back(std::move(chain));
    };
    // Open chains first, from either end; what is left are loops.
    for (int edge = 0; edge < 2 * nodes; ++edge) {
        if (!visited[edge] && links.Degree(edge) == 1) walk(edge);
    }
    for (int edge = 0; edge < 2 * nodes; ++edge) {
        if (!visited[edge] && links.Degree(edge) == 2) walk(edge);
    }
    return chains;
}
