#pragma once
// The six parameter texts, how k and Dt follow from ω, which typed characters the fields take,
// and the checks that turn the texts into the values of one run. Plain C++: the window and
// the command-line renderer share every rule and every message.

#include <optional>
#include <string>
#include <string_view>

#include "engine/ConstantList.h"

// The fields' texts, in the order of the parameter file: ω, k, C, Dt, r max, Dr.
struct TParameterTexts {
    std::string Omega;
    std::string WaveNumber;
    std::string Constants;
    std::string TimeStep;
    std::string RMax;
    std::string GridStep;

    bool operator==(const TParameterTexts&) const = default;
};

// The values that passed the checks, in single precision.
struct TParameters {
    float Omega = 0;
    float WaveNumber = 0;
    float TimeStep = 0;
    TConstantList Constants;
    float RMax = 0;
    float GridStep = 0;
};

// The texts after start-up: ω, C, r max and Dr fixed, k and Dt derived from ω.
TParameterTexts DefaultParameterTexts();

// How k and Dt follow from ω. ReadOmega gives ω rounded to single precision, or nothing when
// the text is no number (an ω beyond the single range raises the overflow error). The texts are
// formatted "%4.5e"; k is not rounded to single before it is shown, Dt is; an ω of zero makes
// TimeStepText raise the division-by-zero error.
std::optional<float> ReadOmega(std::string_view omegaText);
std::string WaveNumberText(float omega);
std::string TimeStepText(float omega);

// The key filters of the fields: returns the character to insert (',' becomes '.', 'e'
// becomes 'E'), or '\0' to drop it. Only the constants field takes '/'.
char FilterFieldKey(char typed);
char FilterConstantsKey(char typed);

// Splits "c1/c2/.../c10" into the list; false when a piece is no number or more than ten
// values are given.
bool ParseConstants(std::string_view text, TConstantList& list);

// The context the checks' messages are marked under for translation.
constexpr const char* ParameterMessageContext = "Parameters";

// The checks of the start button, in the order ω, k, Dt, C, r max, Dr. Returns the message of
// the first field that fails (in Italian, marked under ParameterMessageContext), or nothing when
// all pass and `values` is filled. An overflow while rounding to single precision raises
// EFloatError.
std::optional<std::string> CheckParameters(const TParameterTexts& texts, TParameters& values);
