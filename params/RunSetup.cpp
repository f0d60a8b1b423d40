/*
 * Turns six texts and a picture size into a run, or into the first failure met on the way.
 */
#include "params/RunSetup.h"

#include "platform/FloatError.h"

TFrameRun MakeFrameRun(const TParameters& values, int width, int height) {
    return {values.Omega,
            values.TimeStep,
            values.WaveNumber,
            values.Constants,
            MakeRunGeometry(values.RMax, values.GridStep, width, height),
            width,
            height};
}

std::variant<TFrameRun, TFailure> SetUpRun(const TParameterTexts& texts, int width, int height) {
    try {
        TParameters values;
        if (const std::optional<std::string> message = CheckParameters(texts, values)) {
            return TFailure{TFailure::TKind::Check, ParameterMessageContext, *message};
        }
        // Built inside the try, so that an EFloatError from the geometry becomes a failure just
        // like one from the checks.
        return MakeFrameRun(values, width, height);
    } catch (const EFloatError& error) {
        return CaughtError(error.what());
    }
}
