#include "frames/LineTracers.h"

#include "engine/DipoleLineTracer.h"

std::unique_ptr<TLineTracer> MakeLineTracer(const TRunGeometry& view) {
    return std::make_unique<TDipoleLineTracer>(view);
}
