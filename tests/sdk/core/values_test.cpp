/*
 * Pins down the exact text that the SDK's values turn into and what is accepted when JSON is read
 * back. The writer is checked against a table of literals, the reader against both a well-formed
 * text and a set of broken ones, and the number formatting on ties between two decimals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sdk/core/values/common_utility.h"
#include "sdk/core/values/json_utility.h"

namespace CorvunaSDK {
namespace {

// Numbers take the shortest text for their own type, so 0.1f is "0.1" but the same value widened
// to double shows its error. Floats switch to an exponent at 1E+07, doubles at 1E+15, and both
// below 0.0001. Infinity and NaN have no JSON form and become null, and a cut UTF-8 sequence
// becomes U+FFFD.
TEST(JsonWriter, WritesEveryKindOfValue) {
    const std::vector<std::pair<Value, std::string>> cases{
        {nullptr, "null"},
        {true, "true"},
        {'x', R"("x")"},
        {uint8_t{7}, "7"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {0.1f, "0.1"},
        {double{0.1f}, "0.10000000149011612"},
        {1e-7, "1E-07"},
        {0.0001, "0.0001"},
        {-0.00001f, "-1E-05"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {16777216.0f, "1.6777216E+07"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-1.5e300, "-1.5E+300"},
        {-0.0, "0"},
        {std::nanf(""), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {"\"\\/\b\f\n\r\t\x01", R"("\"\\/\b\f\n\r\t\u0001")"},
        {"é\x7f免🚗", R"("\u00e9\u007f\u514d\ud83d\ude97")"},
        {"cut\xc3", R"("cut\ufffd")"},
        {std::vector<std::vector<int>>{{0, 2012}, {}, {-34}}, "[[0,2012],[],[-34]]"},
        {Properties{{"z", std::vector{1.5f, 2.0f}}, {"a", Properties{}}}, R"({"z":[1.5,2],"a":{}})"},
    };
    for (const auto& [value, json] : cases) EXPECT_EQ(JsonUtility::Serialize(value), json);
    EXPECT_EQ(Value(-std::numeric_limits<float>::infinity()).ToString(), "-Infinity"); // as providers take text
}

TEST(JsonReader, KeepsOrderAndTellsIntegersFromDoubles) {
    const auto value = JsonUtility::Deserialize(R"( {"z": [1, 1.0, 1E-07, null], "a": {"s": "\/\u00e9", "t": true}} )");
    const Properties expected{{"z", Value::List{1, 1.0, 1e-7, nullptr}}, {"a", Properties{{"s", "/é"}, {"t", true}}}};
    EXPECT_EQ(value, Value(expected));
}

// Depth is limited so that nested input cannot exhaust the stack. 100,000 levels are refused for
// lists and maps alike, while exactly `kMaxDepth` levels still pass.
TEST(JsonReader, GivesNothingForMalformedOrAbsurdlyDeepText) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string deepMap;
    for (int depth = 0; depth < 100'000; ++depth) deepMap += R"({"a":)";
    deepMap += "1" + std::string(100'000, '}');

    const std::vector<std::string> texts{"", "{", R"({"a":})", "[1,]", "[1] 2", R"("\u12")", nested(100'000), deepMap};
    for (const std::string& text : texts) EXPECT_FALSE(JsonUtility::Deserialize(text)) << text.substr(0, 20);
    EXPECT_TRUE(JsonUtility::Deserialize(nested(JsonUtility::kMaxDepth)));
}

// 0.125, 0.375 and 2.5 are exact in binary, so they are true ties: 0.125 goes down to 0.12 and
// 0.375 up to 0.38. With rounding off, 0.125 gives 0.13 instead. A negative count of decimals acts
// as zero, and a result of zero loses its minus sign.
TEST(CommonUtility, PrintsFixedDecimalsAndRoundsHalvesToEven) {
    using CommonUtility::ToStringInvariant;
    EXPECT_EQ(ToStringInvariant(3, 2), "3.00");
    EXPECT_EQ(ToStringInvariant(0.125f, 2), "0.12");
    EXPECT_EQ(ToStringInvariant(0.375f, 2), "0.38");
    EXPECT_EQ(ToStringInvariant(0.125f, 2, /*round=*/false), "0.13");
    EXPECT_EQ(ToStringInvariant(2.5f, -1), "2");
    EXPECT_EQ(ToStringInvariant(-0.001f, 2), "0.00");
    EXPECT_EQ(CommonUtility::RoundToDecimal(0.25f, 1), 0.2f);
}

} // namespace
} // namespace CorvunaSDK
