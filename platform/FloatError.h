#pragma once
// The floating-point faults that the program reports, with the messages users know them by.

#include <stdexcept>

#include "platform/MarkedText.h"

// What the program shows before the message of an error it caught, such as a floating-point
// fault; the messages themselves read the same in every language.
constexpr const char* ErrorPrefixContext = "Errors";
constexpr const char* ErrorPrefix = MARKED_TEXT("Errors", "Errore: ");

enum class TFloatFault { DivisionByZero, Overflow, InvalidOperation };

class EFloatError : public std::runtime_error {
  public:
    explicit EFloatError(TFloatFault fault);
    TFloatFault Fault() const { return FFault; }

  private:
    TFloatFault FFault;
};
