#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "engine/Tables.h"
#include "platform/BitCast.h"
#include "tests/support/X87LongDouble.h"

namespace {

class TablesTest : public ::testing::Test {
  protected:
    void SetUp() override { BuildTables(); }
};

struct TEntryCase {
    const char* Table;
    int Index;
    float Actual;
    float Expected;
};

TEST_F(TablesTest, KnownEntriesAreExact) {
    const TEntryCase cases[] = {
        {"Sin", 0, SinTable[0], 0.0f},
        {"Cos", 0, CosTable[0], 1.0f},
        {"Sin", 900, SinTable[900], 1.0f},
        {"Cos", 1800, CosTable[1800], -1.0f},
        {"Sin", 2700, SinTable[2700], -1.0f},
        {"Cos", 3600, CosTable[3600], 1.0f},
        {"Sin", 300, SinTable[300], 0.5f},
        {"Cos", 600, CosTable[600], 0.5f},
        {"Sin", 450, SinTable[450], 0.70710677f},
        {"Cos", 450, CosTable[450], 0.70710677f},
        {"Sin", 1, SinTable[1], 0.0017453284f},
        {"Cos", 1, CosTable[1], 0.99999845f},
        {"ArcSin", 100, ArcSinTable[100], 1.5707964f},
        {"ArcSin", -100, ArcSinTable[-100], -1.5707964f},
        {"ArcSin", 50, ArcSinTable[50], 0.5235988f},
        {"ArcSin", 0, ArcSinTable[0], 0.0f},
        {"Sqrt", 0, SqrtTable[0], 0.0f},
        {"Sqrt", 1, SqrtTable[1], 0.031622775f},
        {"Sqrt", 250, SqrtTable[250], 0.5f},
        {"Sqrt", 1000, SqrtTable[1000], 1.0f},
    };
    for (const TEntryCase& c : cases) {
        EXPECT_EQ(c.Actual, c.Expected) << c.Table << "Table[" << c.Index << "]";
    }
}

// The zeros of sine and cosine hold the function of the rounded angle: a tiny residue.
TEST_F(TablesTest, ZerosOfSineAndCosineAreTinyResidues) {
    for (const float residue : {SinTable[1800], SinTable[3600], CosTable[900], CosTable[2700]}) {
        EXPECT_LT(std::fabs(residue), 1e-15f);
    }
}

// Between the quarter turns each table only rises or only falls, around the whole turn, so
// that the extremes over a run of entries lie at its ends and the quarter turns within it.
TEST_F(TablesTest, SineAndCosineTurnOnlyAtQuarterTurns) {
    const auto rising = [](const float* table, int i) {
        return table[i] <= table[(i + 1) % SinTableLast];
    };
    const auto falling = [](const float* table, int i) {
        return table[i] >= table[(i + 1) % SinTableLast];
    };
    for (int i = 0; i < SinTableLast; ++i) {
        EXPECT_TRUE(i < 900 || i >= 2700 ? rising(SinTable, i) : falling(SinTable, i)) << i;
        EXPECT_TRUE(i < 1800 ? falling(CosTable, i) : rising(CosTable, i)) << i;
    }
}

// Independent check of every entry: the closed forms in double precision round to the same
// singles, except the four residues above.
TEST_F(TablesTest, EveryEntryMatchesTheClosedFormInDouble) {
    const double pi = std::numbers::pi;
    for (int i = 0; i <= SinTableLast; ++i) {
        if (i != 1800 && i != 3600) {
            EXPECT_EQ(SinTable[i], static_cast<float>(std::sin(i * pi / 1800))) << i;
        }
        if (i != 900 && i != 2700) {
            EXPECT_EQ(CosTable[i], static_cast<float>(std::cos(i * pi / 1800))) << i;
        }
    }
    for (int i = -ArcSinTableLast; i <= ArcSinTableLast; ++i) {
        const double expected = i == 100 ? pi / 2 : i == -100 ? -pi / 2 : std::asin(i / 100.0);
        EXPECT_EQ(ArcSinTable[i], static_cast<float>(expected)) << i;
        EXPECT_EQ(ArcSinTable[-i], -ArcSinTable[i]) << i;
    }
    for (int i = 0; i <= SqrtTableLast; ++i) {
        EXPECT_EQ(SqrtTable[i], static_cast<float>(std::sqrt(i / 1000.0))) << i;
    }
}

TEST_F(TablesTest, SecondBuildLeavesEveryEntryAsItWas) {
    const std::vector<float> sines(std::begin(SinTable), std::end(SinTable));
    const std::vector<float> cosines(std::begin(CosTable), std::end(CosTable));
    const std::vector<float> roots(std::begin(SqrtTable), std::end(SqrtTable));
    const std::vector<float> arcs(std::begin(ArcSinTable.Entries), std::end(ArcSinTable.Entries));
    BuildTables();
    EXPECT_TRUE(std::equal(sines.begin(), sines.end(), SinTable));
    EXPECT_TRUE(std::equal(cosines.begin(), cosines.end(), CosTable));
    EXPECT_TRUE(std::equal(roots.begin(), roots.end(), SqrtTable));
    EXPECT_TRUE(std::equal(arcs.begin(), arcs.end(), ArcSinTable.Entries));
}

#if VORTELIN_X87_GLIBC
// The constant entries are what x86-64 computes with glibc's sinl, cosl and atan2l, and the
// square roots those of extended arithmetic: every entry rebuilt that way, compared bitwise.
TEST_F(TablesTest, EveryEntryIsWhatTheX87AndGlibcGive) {
    constexpr long double pi = std::numbers::pi_v<long double>;
    const auto same = [](float a, float b) { return BitCast<std::uint32_t>(a) ==
                                                    BitCast<std::uint32_t>(b); };
    for (int i = 0; i <= SinTableLast; ++i) {
        const long double angle = i * 0.1L * (1.0L / 180.0L) * pi;
        EXPECT_PRED2(same, SinTable[i], static_cast<float>(std::sin(angle))) << i;
        EXPECT_PRED2(same, CosTable[i], static_cast<float>(std::cos(angle))) << i;
    }
    for (int i = -ArcSinTableLast; i <= ArcSinTableLast; ++i) {
        const long double x = i * 0.01L;
        EXPECT_PRED2(same, ArcSinTable[i],
                     static_cast<float>(std::atan2(x, std::sqrt(1.0L - x * x)))) << i;
    }
    for (int i = 0; i <= SqrtTableLast; ++i) {
        EXPECT_PRED2(same, SqrtTable[i], static_cast<float>(std::sqrt(i * 0.001L))) << i;
    }
}
#endif

}  // namespace
