/*
 * Checks the validation of a source description, which returns the fault it finds or nothing when
 * the source is acceptable. The table takes each setting at its limits and just beyond, and also
 * covers settings that a given kind of source does not use.
 */
#include <gtest/gtest.h>

#include <limits>

#include "sources/SourceDescription.h"

namespace {

// NaN fails every ordered comparison, so a check written as "below the minimum or above the
// maximum" would let it pass; the NaN rows guard against that.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TSource Antenna(double length) {
    TSource source;
    source.Kind = ESourceKind::Antenna;
    source.Length = length;
    return source;
}

// The length comes last, unlike in TSource, because it matters only for antenna elements; rows
// with dipoles can leave it out.
TSource Array(EElementKind element, int n, double spacing, double phase, double length = 0.5) {
    return {ESourceKind::Array, length, n, spacing, phase, element};
}

struct TCase {
    const char* What;
    TSource Source;
    std::optional<ESourceFault> Fault;
};

TEST(SourceValidation, EachRangeHoldsItsEndsAndRejectsBeyondThem) {
    constexpr auto D = EElementKind::Dipole;
    constexpr auto A = EElementKind::Antenna;
    const TCase cases[] = {
        {"dipole ignores the other settings", {ESourceKind::Dipole, NaN, 0, -1, 999, A}, std::nullopt},
        {"shortest antenna", Antenna(0.05), std::nullopt},
        {"longest antenna", Antenna(3), std::nullopt},
        {"too short", Antenna(0.049), ESourceFault::Length},
        {"too long", Antenna(3.01), ESourceFault::Length},
        {"length not a number", Antenna(NaN), ESourceFault::Length},
        {"two elements", Array(D, 2, 0.05, -180), std::nullopt},
        {"eight elements", Array(D, 8, 2, 180), std::nullopt},
        {"one element", Array(D, 1, 0.5, 0), ESourceFault::Elements},
        {"nine elements", Array(D, 9, 0.5, 0), ESourceFault::Elements},
        {"spacing too small", Array(D, 2, 0.049, 0), ESourceFault::Spacing},
        {"spacing too large", Array(D, 2, 2.01, 0), ESourceFault::Spacing},
        {"spacing not a number", Array(D, 2, NaN, 0), ESourceFault::Spacing},
        {"phase below", Array(D, 2, 0.5, -180.5), ESourceFault::Phase},
        {"phase above", Array(D, 2, 0.5, 181), ESourceFault::Phase},
        {"phase not a number", Array(D, 2, 0.5, NaN), ESourceFault::Phase},
        {"dipole elements ignore the length", Array(D, 3, 0.1, 0, 7), std::nullopt},
        {"antennas touching", Array(A, 4, 0.5, 90, 0.5), std::nullopt},
        {"antennas overlapping", Array(A, 4, 0.49, 90, 0.5), ESourceFault::Overlap},
        {"antenna elements' length checked", Array(A, 2, 2, 0, 3.5), ESourceFault::Length},
    };
    // The last row also fixes an order: antennas of 3.5 λ spaced 2 λ apart overlap too, yet Length
    // is the fault expected. Spacing equal to the length, 0.5 and 0.5, is accepted, while 0.49 is
    // an overlap.
    for (const TCase& c : cases) EXPECT_EQ(SourceFault(c.Source), c.Fault) << c.What;
}

}  // namespace
