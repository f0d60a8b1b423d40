/*
 * Gathers the columns where the traced and the exact lines touch the centre's row into one list,
 * then sorts it, drops duplicates and scales what is left to radii.
 */
#include "web/core/WebRun.h"

#include <algorithm>
#include <cstdint>

val CrossingRadii(const TFrameProducer& producer) {
    const TRunGeometry& geometry = producer.Run().Geometry;
    std::vector<std::int32_t> columns;
    // The column where each run of `count` points on the axis's row begins.
    const auto runsOnAxis = [&](const TPoint* points, std::int32_t count) {
        bool onAxis = false;
        for (std::int32_t i = 0; i < count; ++i) {
            const bool here = points[i].Y == geometry.CenterY && points[i].X > geometry.CenterX;
            // Points at X 205, 206 and 207 in a row add 205 alone; leaving the row rearms the
            // test.
            if (here && !onAxis) columns.push_back(points[i].X);
            onAxis = here;
        }
    };
    for (int slot = 0; slot < producer.Run().Constants.Count; ++slot) {
        const TPointList& list = producer.PointLists()[0][slot];
        runsOnAxis(list.Points, list.KnownRepeatsFrom());
        for (const std::vector<TPoint>& line : producer.Lines(slot).Exact) {
            runsOnAxis(line.data(), static_cast<std::int32_t>(line.size()));
        }
    }
    // std::unique drops only neighbouring equals, so the sort comes first: 205, 203, 205 ends as
    // 203, 205.
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    val radii = val::array();
    for (const std::int32_t column : columns) {
        radii.call<void>("push", static_cast<float>(column - geometry.CenterX) / geometry.PixelsPerUnit);
    }
    return radii;
}
