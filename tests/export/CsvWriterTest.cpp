// The CSV's rows for exact lines: after the slot's point lists, numbered in the bank column, their
// pixels with four decimals whatever their sign.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "export/CsvWriter.h"

TEST(CsvWriter, ExactLinesFollowThePointListsWithTheirFractions) {
    const auto lines = std::make_unique<TOwnLines>();
    TConstantList constants;
    constants.Count = 1;
    constants.Values[0] = -3;
    for (int bank = 0; bank < BankCount; ++bank) lines->Lines[bank][0].Clear();
    lines->Lines[2][0].Points[0] = {7, 9};
    lines->Lines[2][0].Count = 1;
    lines->Exact[0] = {{{{12.05, 399.99996}, {0.00004, -0.25}}}, {{{-12.34567, 1e6}}}};

    TMemorySink sink;
    TCsvWriter writer;
    ASSERT_TRUE(writer.Open(sink));
    ASSERT_TRUE(writer.AddFrame(4, 0.5f, constants, {lines->Lines, lines->Exact}));
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(std::string(sink.Bytes().begin(), sink.Bytes().end()),
              "frame,t,slot,C,bank,index,x,y\n"
              "4,0.5,0,-3,2,0,7,9\n"
              "4,0.5,0,-3,0,0,12.0500,400.0000\n"
              "4,0.5,0,-3,0,1,0.0000,-0.2500\n"
              "4,0.5,0,-3,1,0,-12.3457,1000000.0000\n");
}
