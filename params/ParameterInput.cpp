#include "params/ParameterInput.h"

#include <cmath>
#include <limits>

#include "platform/ExtendedConstants.h"
#include "platform/FloatMath.h"
#include "platform/MarkedText.h"
#include "platform/NumberFormat.h"
#include "platform/NumberSyntax.h"

namespace {

constexpr const char* DefaultOmegaText = "5654866777";
constexpr const char* DefaultConstantsText = "-10/-8/-3/-1/1/3/8/10";
constexpr const char* DefaultRMaxText = "0.5";
constexpr const char* DefaultGridStepText = "0.125";

constexpr const char* OmegaMessage = MARKED_TEXT("Parameters", "Errore nella frequenza inserita!");
constexpr const char* WaveNumberMessage = MARKED_TEXT("Parameters", "Errore nel parametro k!");
constexpr const char* TimeStepMessage = MARKED_TEXT("Parameters", "Errore nel passo temporale!");
constexpr const char* ConstantsMessage = MARKED_TEXT("Parameters", "Errore nel parametro c!");
constexpr const char* RMaxMessage =
    MARKED_TEXT("Parameters", "Errore nel raggio massimo inserito!");
constexpr const char* GridStepMessage =
    MARKED_TEXT("Parameters", "Errore nel passo raggio inserito!");

// Both factors are extended constants, so k and the period keep the full extended precision.
// 1 / 3e8 rounded once to extended, as the literal 1.0L / 3.0e8L; 1/16 is exact.
const Extended InverseLightSpeed = Extended(1) / Extended(300000000);
const Extended FramesPerPeriod = Extended(1) / Extended(16);

constexpr int ShownDigits = 5;

// A field's number rounded to single precision, or nothing when the text is no number.
std::optional<float> ReadSingle(std::string_view text) {
    const auto value = ReadNumber(text);
    if (!value) return std::nullopt;
    return StoreSingle(*value);
}

// The gap between x (not negative) and the next larger float. The largest finite float has no
// finite neighbour above; being no power of two, its gap above would equal the one below.
Extended SpacingAbove(float x) {
    const float above = std::nextafter(x, std::numeric_limits<float>::infinity());
    if (std::isinf(above)) return Extended(x - std::nextafter(x, 0.0f));
    return Extended(above) - Extended(x);
}

// The grid draws circles at r = 0, Dr, 2·Dr, ... summed in single precision while r <= r max, so
// a step that leaves some such r unchanged hangs it. r + Dr can round back to r only when Dr is at
// most half the gap above r. Gaps widen with r, so a step above half the gap at r max always
// advances. A step not above it stalls at the latest on the power of two that opens r max's
// binade (its mantissa is even, so even a tie rounds back): the step is at most the gap just
// below that power, so r cannot jump over it. The test is thus exact for r max >= 0; a negative
// r max draws no circle and is measured by its size.
bool GridStepAdvances(float gridStep, float rMax) {
    if (gridStep <= 0) return false;
    return Extended(2) * Extended(gridStep) > SpacingAbove(std::fabs(rMax));
}

}  // namespace

TParameterTexts DefaultParameterTexts() {
    const float omega = *ReadOmega(DefaultOmegaText);
    return {DefaultOmegaText,    WaveNumberText(omega), DefaultConstantsText,
            TimeStepText(omega), DefaultRMaxText,       DefaultGridStepText};
}

std::optional<float> ReadOmega(std::string_view omegaText) {
    return ReadSingle(omegaText);
}

std::string WaveNumberText(float omega) {
    return FormatExponent(InverseLightSpeed * Extended(omega), ShownDigits);
}

std::string TimeStepText(float omega) {
    const float timeStep = StoreSingle(Divide(TwoPi, Extended(omega)) * FramesPerPeriod);
    return FormatExponent(Extended(timeStep), ShownDigits);
}

char FilterFieldKey(char typed) {
    if (typed == ',') typed = '.';
    if (typed == 'e') typed = 'E';
    const bool isControl = static_cast<unsigned char>(typed) < 32;
    const bool isDigit = typed >= '0' && typed <= '9';
    const bool passes = isControl || isDigit || typed == '-' || typed == '.' || typed == 'E';
    return passes ? typed : '\0';
}

char FilterConstantsKey(char typed) {
    return typed == '/' ? typed : FilterFieldKey(typed);
}

bool ParseConstants(std::string_view text, TConstantList& list) {
    list = TConstantList{};
    std::string_view rest = text;
    for (auto slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
        const std::optional<float> value = ReadSingle(rest.substr(0, slash));
        if (!value) return false;
        list.Values[list.Count++] = *value;
        // A "/" follows the tenth value: an eleventh value, or a trailing "/", is one too many.
        if (list.Count == ConstantCapacity) return false;
        rest.remove_prefix(slash + 1);
    }
    if (rest.empty()) return true;
    const std::optional<float> value = ReadSingle(rest);
    if (!value) return false;
    list.Values[list.Count++] = *value;
    return true;
}

std::optional<std::string> CheckParameters(const TParameterTexts& texts, TParameters& values) {
    TParameters read;

    const std::optional<float> omega = ReadSingle(texts.Omega);
    if (!omega) return OmegaMessage;
    read.Omega = *omega;

    const std::optional<float> waveNumber = ReadSingle(texts.WaveNumber);
    if (!waveNumber) return WaveNumberMessage;
    read.WaveNumber = *waveNumber;

    // A zero step would never let the animation's start-up time reach its first frame.
    const std::optional<float> timeStep = ReadSingle(texts.TimeStep);
    if (!timeStep || *timeStep == 0) return TimeStepMessage;
    read.TimeStep = *timeStep;

    if (!ParseConstants(texts.Constants, read.Constants)) return ConstantsMessage;

    const std::optional<float> rMax = ReadSingle(texts.RMax);
    if (!rMax) return RMaxMessage;
    read.RMax = *rMax;

    const std::optional<float> gridStep = ReadSingle(texts.GridStep);
    if (!gridStep || !GridStepAdvances(*gridStep, *rMax)) return GridStepMessage;
    read.GridStep = *gridStep;

    values = read;
    return std::nullopt;
}
