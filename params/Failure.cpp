/*
 * Builds the failure for a caught error and words failures for display, translating a check's
 * whole message but only the prefix of an error.
 */
#include "params/Failure.h"

TFailure CaughtError(std::string message) {
    return {TFailure::TKind::Error, ErrorPrefixContext, std::move(message)};
}

std::string FailureText(
    const TFailure& failure,
    const std::function<std::string(const char* context, const char* text)>& shown) {
    if (failure.Kind == TFailure::TKind::Check) {
        return shown(failure.Context, failure.Message.c_str());
    }
    return shown(ErrorPrefixContext, ErrorPrefix) + failure.Message;
}
