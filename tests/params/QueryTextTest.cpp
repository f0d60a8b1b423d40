/*
 * Checks that query text is split into name and value pairs, and that encoded text reads back
 * unchanged. ParseQuery is tested alone on well-formed and broken input, then together with
 * EncodeQueryText.
 */
#include <gtest/gtest.h>

#include <string>

#include "params/QueryText.h"

namespace {

TEST(ParseQuery, ReadsPairsAsBrowsersDo) {
    struct Case {
        std::string query;
        TNamedValues pairs;
    };
    // One leading ? or # is dropped, empty pieces between & are skipped, and the first = splits a
    // pair. A % without two hex digits stays as text: in %%41 the first one is kept and %41
    // becomes A, giving "%A".
    const Case cases[] = {
        {"", {}},
        {"?", {}},
        {"?omega=1e9&k=2", {{"omega", "1e9"}, {"k", "2"}}},
        {"#omega=1e9", {{"omega", "1e9"}}},
        {"??a", {{"?a", ""}}},
        {"play", {{"play", ""}}},
        {"play=&dr=", {{"play", ""}, {"dr", ""}}},
        {"&&a=1&&", {{"a", "1"}}},
        {"a=1=2", {{"a", "1=2"}}},
        {"=1", {{"", "1"}}},
        {"a=+7+", {{"a", " 7 "}}},
        {"a=%2B1%2b2%2F", {{"a", "+1+2/"}}},
        {"%6Fmega=%35", {{"omega", "5"}}},
        {"a=%&b=%4&c=%zz&d=%%41", {{"a", "%"}, {"b", "%4"}, {"c", "%zz"}, {"d", "%A"}}},
        {"a=%00%0A%1F%7F%FF", {{"a", std::string("\0\n\x1F\x7F\xFF", 5)}}},
        {"a=<script>alert('x')</script>", {{"a", "<script>alert('x')</script>"}}},
        {"a=%3Cb%3E%26amp%3B", {{"a", "<b>&amp;"}}},
        {"a=%C3%A9", {{"a", "\xC3\xA9"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseQuery(c.query), c.pairs) << c.query;
}

TEST(ParseQuery, KeepsHugeValuesAndManyPairs) {
    const std::string huge(100000, '7');
    const TNamedValues one = ParseQuery("omega=" + huge);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].Value, huge);

    std::string query;
    // Repeated names are all kept in order, and the closing & adds no empty pair.
    for (int i = 0; i < 1000; ++i) query += "k=" + std::to_string(i) + "&";
    const TNamedValues many = ParseQuery(query);
    ASSERT_EQ(many.size(), 1000u);
    EXPECT_EQ(many.back(), (TNamedValue{"k", "999"}));
}

TEST(EncodeQueryText, KeepsFieldTextsReadableAndEscapesTheRest) {
    EXPECT_EQ(EncodeQueryText("-10/-8/-3/-1/1/3/8/10"), "-10/-8/-3/-1/1/3/8/10");
    EXPECT_EQ(EncodeQueryText("1.8850E+001"), "1.8850E%2B001");
    EXPECT_EQ(EncodeQueryText(" 7"), "+7");
    EXPECT_EQ(EncodeQueryText("wavelength,zones"), "wavelength,zones");
    EXPECT_EQ(EncodeQueryText("a&b=c#d%e?"), "a%26b%3Dc%23d%25e%3F");
}

TEST(EncodeQueryText, EveryByteReadsBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    // An & left unescaped would split the pair, and an = in the name would move the split, so this
    // covers the separators on both sides.
    const TNamedValues pairs = ParseQuery(EncodeQueryText(all) + "=" + EncodeQueryText(all));
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0], (TNamedValue{all, all}));
}

}  // namespace
