#pragma once
// The floating-point faults that the program reports, with the messages users know them by.

#include <stdexcept>

enum class TFloatFault { DivisionByZero, Overflow, InvalidOperation };

class EFloatError : public std::runtime_error {
  public:
    explicit EFloatError(TFloatFault fault);
    TFloatFault Fault() const { return FFault; }

  private:
    TFloatFault FFault;
};
