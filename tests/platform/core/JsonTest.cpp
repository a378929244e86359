/*
 * Reads, builds, changes and writes JSON values, and pins down where the parser is strict and
 * where the conversions are lenient. Parsing yields an optional value; the as-functions answer
 * only for a matching kind, while the to-functions convert between kinds. Objects keep the order
 * of their members, which makes comparing dumped text meaningful.
 */
#include "platform/core/Json.h"

#include <gtest/gtest.h>

#include <limits>

using namespace korvel;

TEST(Json, KeepsMemberOrderThroughReadAndWrite) {
    const char* text = R"({"zeta":1,"alpha":[true,null,"x"],"mid":{"b":2.5,"a":-3},"e":""})";
    const auto value = parseJson(text);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->dump(), text);
    std::vector<std::string> keys;
    for (const JsonMember& member : *value->asObject()) keys.push_back(member.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "e"}));
    EXPECT_EQ(value->find("mid")->find("a")->asInt64(), -3);
    EXPECT_EQ(value->find("alpha")->asArray()->at(2).asString()->c_str(), std::string("x"));
    EXPECT_EQ(value->find("missing"), nullptr);
    // Looking up a key in a number gives null, just as a missing key does.
    EXPECT_EQ(value->find("zeta")->find("x"), nullptr);
}

TEST(Json, BuildsAndRewritesInPlace) {
    // Starts without a kind and becomes an object at the first set.
    JsonValue record;
    record.set("id", 1);
    record.set("hour", 8);
    record.set("titleNoti", "Say \"hi\"\n");
    JsonValue& games = record.set("games", JsonValue::array());
    // push returns the element inside the array, so the name is set on the stored object and not
    // on a copy.
    games.push(JsonValue::object()).set("name", "Run");
    games.push(1.5);
    record.set("id", 7); // replaced where it stands
    EXPECT_EQ(record.dump(), R"({"id":7,"hour":8,"titleNoti":"Say \"hi\"\n","games":[{"name":"Run"},1.5]})");
    EXPECT_TRUE(record.erase("hour"));
    EXPECT_FALSE(record.erase("hour"));
    EXPECT_EQ(record.size(), 3u);
    EXPECT_EQ(parseJson(record.dump()), record);
    // A value that already holds a number or a string is not turned into a container.
    EXPECT_THROW(JsonValue(3).set("k", 1), std::logic_error);
    EXPECT_THROW(JsonValue("x").push(1), std::logic_error);
}

// Spelling decides the kind: 1 is an Int, 1.0 a Double. An integer too large for 64 signed bits
// becomes a Double.
TEST(Json, NumbersKeepTheirKind) {
    const auto value = parseJson(R"([1, -1, 1.0, 2.5e2, 9223372036854775807, 18446744073709551615])");
    ASSERT_TRUE(value);
    const auto& items = *value->asArray();
    EXPECT_EQ(items[0].kind(), JsonValue::Kind::Int);
    EXPECT_EQ(items[2].kind(), JsonValue::Kind::Double);
    EXPECT_EQ(items[3].asDouble(), 250.0);
    EXPECT_EQ(items[4].asInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(items[5].kind(), JsonValue::Kind::Double);
    EXPECT_EQ(items[0].asDouble(), 1.0);
    // Even a whole Double is not handed out as an integer.
    EXPECT_EQ(items[2].asInt64(), std::nullopt);
    EXPECT_EQ(JsonValue(std::numeric_limits<double>::infinity()).dump(), "null");
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Strings are stricter than
// numbers: spaces around are fine, but "5.0" is refused although it is whole.
TEST(Json, ToInt32FollowsTheLenientRules) {
    const struct {
        const char* json;
        std::optional<int> value;
    } cases[] = {
        {"2.5", 2},       {"3.5", 4},      {"-2.5", -2},       {"7", 7},
        {"true", 1},      {"false", 0},    {"null", 0},        {"\"12\"", 12},
        {"\" -3 \"", -3}, {"\"5.0\"", {}}, {"\"5x\"", {}},     {"\"\"", {}},
        {"[]", {}},       {"{}", {}},      {"2147483648", {}}, {"-2147483648", std::numeric_limits<int>::min()},
        {"1e10", {}},
    };
    for (const auto& [json, value] : cases) {
        const auto parsed = parseJson(json);
        // Separates text that fails to parse from a value that parses but has no int form.
        ASSERT_TRUE(parsed) << json;
        EXPECT_EQ(parsed->toInt32(), value) << json;
    }
    EXPECT_EQ(parseJson("\"0.8\"")->toDouble(), 0.8);
    EXPECT_EQ(parseJson("true")->toDouble(), 1.0);
    EXPECT_EQ(parseJson("\"0.8f\"")->toDouble(), std::nullopt);
}

TEST(Json, RefusesWhatIsNotOneWholeDocument) {
    for (const char* bad : {"", "{", "{\"a\":1,}", "[1 2]", "{} {}", "{'a':1}", "// x\n{}", "nul", "\"\xff\""})
        EXPECT_EQ(parseJson(bad), std::nullopt) << bad;
    EXPECT_TRUE(parseJson(" \n{} \t"));
    // The first escape takes two bytes in UTF-8, and the surrogate pair joins into one character
    // of four.
    EXPECT_EQ(parseJson(R"("\u00e9\ud83d\ude00")")->asString()->size(), 6u);
}

TEST(Json, RepeatedKeyKeepsTheFirstPlaceAndTheLastValue) {
    const auto value = parseJson(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->dump(), R"({"a":3,"b":2})");
}

TEST(Json, DeepNestingIsRefusedNotACrash) {
    const std::string deep(100000, '[');
    // The brackets balance, so depth is the only reason to refuse. The limit itself is still
    // accepted below.
    EXPECT_EQ(parseJson(deep + std::string(100000, ']')), std::nullopt);
    const std::string fine = std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']');
    EXPECT_TRUE(parseJson(fine));
}
