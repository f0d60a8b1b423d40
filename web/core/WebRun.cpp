#include "web/core/WebRun.h"

#include <algorithm>
#include <cstdint>

val CrossingRadii(const TFrameProducer& producer) {
    const TRunGeometry& geometry = producer.Run().Geometry;
    std::vector<std::int32_t> columns;
    for (int slot = 0; slot < producer.Run().Constants.Count; ++slot) {
        const TPointList& list = producer.PointLists()[0][slot];
        bool onAxis = false;
        for (std::int32_t i = 0; i < list.KnownRepeatsFrom(); ++i) {
            const TPoint& point = list.Points[i];
            const bool here = point.Y == geometry.CenterY && point.X > geometry.CenterX;
            if (here && !onAxis) columns.push_back(point.X);
            onAxis = here;
        }
    }
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    val radii = val::array();
    for (const std::int32_t column : columns) {
        radii.call<void>("push", static_cast<float>(column - geometry.CenterX) / geometry.PixelsPerUnit);
    }
    return radii;
}
