/*
 * Covers the text helpers: parsing and printing numbers, rounding, splitting, trimming, case
 * mapping and cutting by characters. Each test is mostly a table of inputs and results with the
 * edge cases beside the ordinary ones. Number parsing takes the whole text or returns an empty
 * optional, and the character functions read UTF-8 and must cope with damaged bytes.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace korvel;

TEST(Text, IntegersParseWholeOrNotAtAll) {
    const struct {
        const char* text;
        // Empty braces in the table stand for no value, which differs from a parsed 0.
        std::optional<int> value;
    } cases[] = {
        {"5", 5},
        {" -42\t", -42},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"5.0", {}},
        {"5x", {}},
        {"", {}},
        {"  ", {}},
        {"+", {}},
        {"- 5", {}},
        {"+-5", {}},
        {"1 2", {}},
        {"0x10", {}},
        {"\xd9\xa3", {}}, // an Arabic-Indic three
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parseInt(text), value) << '"' << text << '"';
}

TEST(Text, Int64CoversItsWholeRange) {
    EXPECT_EQ(parseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // One past the largest value is refused, neither wrapped nor clamped.
    EXPECT_EQ(parseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(parseInt64(" 1735000000000 "), 1735000000000);
}

// The decimal sign is a point whatever the locale, and a number too large for a double is refused
// instead of becoming infinity.
TEST(Text, RealNumbersParseWhole) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0.8", 0.8}, {" -2 ", -2.0}, {"+1.5", 1.5}, {".5", 0.5}, {"1e3", 1000.0},
        {"0,8", {}},  {"1.5x", {}},   {"", {}},      {"+-1", {}}, {"1e999", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parseDouble(text), value) << '"' << text << '"';
    EXPECT_EQ(parseFloat("0.1"), 0.1f);
}

TEST(Text, RoundsHalvesToEven) {
    const struct {
        double value;
        double rounded;
    } cases[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {0.5, 0},
                 {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {1e300, 1e300}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(roundHalfEven(value), rounded) << value;
    EXPECT_EQ(roundToInt(2147483647.4), 2147483647);
    // The half rounds to the even 2147483648, one more than an int holds, while .4 just before it
    // still rounds down into range.
    EXPECT_EQ(roundToInt(2147483647.5), std::nullopt);
    EXPECT_EQ(roundToInt(std::nan("")), std::nullopt);
}

// Prints the fewest digits that still identify the value. The exponent form begins at 1E+15 for
// doubles and already at 1E+07 for floats; on the small side 0.0001 is still written out and
// 0.00001 is not.
TEST(Text, NumbersPrintInTheirShortestForm) {
    const struct {
        double value;
        const char* text;
    } doubles[] = {{0.1, "0.1"},
                   {100, "100"},
                   {-0.0001, "-0.0001"},
                   {1.0 / 3, "0.3333333333333333"},
                   {0.00001, "1E-05"},
                   {1e15, "1E+15"},
                   {123456789012345, "123456789012345"},
                   {2.5e-300, "2.5E-300"},
                   {0, "0"},
                   {-std::numeric_limits<double>::infinity(), "-Infinity"},
                   {std::nan(""), "NaN"}};
    for (const auto& [value, text] : doubles) EXPECT_EQ(formatDouble(value), text);
    const struct {
        float value;
        const char* text;
    } floats[] = {{0.1f, "0.1"}, {1.5f, "1.5"}, {1234567, "1234567"}, {1e7f, "1E+07"}, {-12.25f, "-12.25"}};
    for (const auto& [value, text] : floats) EXPECT_EQ(formatFloat(value), text);
    EXPECT_EQ(boolText(true), "True");
    EXPECT_EQ(boolText(false), "False");
}

TEST(Text, SplitKeepsOrDropsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(split("a,,b,", ','), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(split("a,,b,", ',', SplitMode::DropEmpty), (Pieces{"a", "b"}));
    // Empty text is one empty piece, unless empty pieces are dropped, when nothing is left.
    EXPECT_EQ(split("", ','), (Pieces{""}));
    EXPECT_EQ(split("", ',', SplitMode::DropEmpty), Pieces{});
    // Two separators in a row enclose an empty piece, here between 2 and x.
    EXPECT_EQ(split("1;s;2;s;;s;x;s;y", ";s;"), (Pieces{"1", "2", "", "x", "y"}));
    EXPECT_EQ(split("a;sb", ";s;"), (Pieces{"a;sb"}));
    // An empty separator splits nothing.
    EXPECT_EQ(split("abc", ""), (Pieces{"abc"}));
    EXPECT_EQ(join({"a", "", "b"}, ";s;"), "a;s;;s;b");
    EXPECT_EQ(join({}, ","), "");
}

TEST(Text, TrimAndReplace) {
    EXPECT_EQ(trim(" \t\r\n x y \v\f"), "x y");
    EXPECT_EQ(trim("   "), "");
    // Goes from left to right without overlap: the first two letters become b, and the single one
    // left over does not match.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("a/b/c", "/", "_"), "a_b_c");
    // An empty search text matches nowhere, so the text comes back unchanged.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_TRUE(contains("pangle_bidding", "pangle"));
}

// Each character maps to one character, so ß stays in upper case instead of becoming two letters,
// and a final Σ gets the ordinary σ. A byte that is not valid UTF-8 passes through while the
// letters around it are mapped.
TEST(Text, CaseMappingIsTheSameEverywhere) {
    const struct {
        const char* text;
        const char* lower;
        const char* upper;
    } cases[] = {
        {"GOLD", "gold", "GOLD"},
        {"Zh-Hans", "zh-hans", "ZH-HANS"},
        {"ÄÖÜ straße", "äöü straße", "ÄÖÜ STRAßE"}, // one character for one
        {"IİIı", "iiiı", "IİII"},                   // no Turkish rules on a Turkish phone
        {"ΣΑΣ", "σασ", "ΣΑΣ"},
        {"bad\xff"
         "byte",
         "bad\xff"
         "byte",
         "BAD\xff"
         "BYTE"},
    };
    for (const auto& [text, lower, upper] : cases) {
        EXPECT_EQ(toLower(text), lower) << text;
        EXPECT_EQ(toUpper(text), upper) << text;
    }
}

TEST(Text, LengthsAndCutsCountCharacters) {
    // Six characters in ten bytes, so a function that counted bytes would give other answers
    // below.
    const std::string name = "Zoë😀ab"; // 1 + 1 + 2 + 4 + 1 + 1 bytes
    EXPECT_EQ(charCount(name), 6u);
    EXPECT_EQ(charCount(""), 0u);
    EXPECT_EQ(cut(name, 3), "Zoë");
    EXPECT_EQ(cut(name, 4), "Zoë😀");
    EXPECT_EQ(cut(name, 99), name);
    // Start and length both count characters: skip Z, o and ë, then take two.
    EXPECT_EQ(substring(name, 3, 2), "😀a");
    EXPECT_EQ(substring(name, 2), "ë😀ab");
    EXPECT_EQ(substring(name, 6), "");
    // A start beyond the end gives empty text, like a start exactly at the end.
    EXPECT_EQ(substring(name, 60, 2), "");
    // A damaged text: stray continuation bytes stay with the character before them.
    const std::string damaged = "a\x80\x80"
                                "b";
    // The two stray bytes belong to the a, leaving two characters. Cutting after the first
    // therefore keeps them with it.
    EXPECT_EQ(charCount(damaged), 2u);
    EXPECT_EQ(cut(damaged, 1), "a\x80\x80");
}
