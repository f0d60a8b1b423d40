/*
 * Pairs each fault code with its text, so that a caught EFloatError offers both.
 */
#include "platform/FloatError.h"

namespace {

const char* MessageOf(TFloatFault fault) {
    switch (fault) {
        case TFloatFault::DivisionByZero:
            return "Floating point division by zero";
        case TFloatFault::Overflow:
            return "Floating point overflow";
        case TFloatFault::InvalidOperation:
            break;
    }
    // Outside the switch, so that a value matching no case still gets a message.
    return "Invalid floating point operation";
}

}  // namespace

EFloatError::EFloatError(TFloatFault fault) : std::runtime_error(MessageOf(fault)), FFault(fault) {}
