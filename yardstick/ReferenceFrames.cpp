#include "yardstick/ReferenceFrames.h"

#include <initializer_list>

#include "engine/Tables.h"
#include "platform/ExtendedConstants.h"
#include "platform/FloatMath.h"

namespace {

TConstantList Constants(std::initializer_list<float> values) {
    TConstantList list;
    for (float value : values) list.Values[list.Count++] = value;
    return list;
}

// Dt as the panel derives it from omega: one sixteenth of the period, in single precision.
float TimeStepOf(float omega) {
    return StoreSingle(Divide(TwoPi, Extended(omega)) * (Extended(1) / Extended(16)));
}

// k = omega / 3e8, in extended, rounded to single.
float WaveNumberOf(float omega) {
    return StoreSingle(Extended(omega) / Extended(300000000));
}

}  // namespace

TFrameParameters SetUpReferenceFrame(TReferenceFrame frame) {
    BuildTables();
    SetRunGeometry(0.5f, 0.125f, 400, 400);
    const float defaultOmega = 5654866777.0f;
    const float lowOmega = 1e6f;
    switch (frame) {
        case TReferenceFrame::Defaults:
            // The first frame: Dt scaled up by 8 until it reaches 1e-8.
            return {defaultOmega, 18.849556f, TimeStepOf(defaultOmega) * 512,
                    Constants({-10, -8, -3, -1, 1, 3, 8, 10})};
        case TReferenceFrame::FullLists:
            return {lowOmega, WaveNumberOf(lowOmega), TimeStepOf(lowOmega) * 4,
                    Constants({1.8f, 1.9f, 2.0f, 2.1f, 2.2f, 2.3f, 2.4f, 2.5f, 2.6f, 2.7f})};
        case TReferenceFrame::ArcTangent:
            return {defaultOmega, 18.849556f, TimeStepOf(defaultOmega) * 515,
                    Constants({-0.9f, -0.5f, -0.1f, 0.1f, 0.5f, 0.9f})};
        case TReferenceFrame::Crawl:
            break;
    }
    return {lowOmega, WaveNumberOf(lowOmega), 1.5707963e-6f,
            Constants({1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f, 3.2f, 3.4f, 3.6f})};
}
