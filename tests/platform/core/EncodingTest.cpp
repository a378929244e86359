/*
 * Checks the text encodings against fixed pairs and back again: percent escapes, Base64 and MD5,
 * and then the shape of generated GUIDs. Decoders return an empty optional for malformed input and
 * not a partial result.
 */
#include "platform/core/Encoding.h"

#include "platform/core/Guid.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace korvel;

// The component form writes upper-case hex and escapes brackets and the asterisk; the other writes
// lower-case hex and leaves those three alone. Both write a space as %20, so either decodes
// without special treatment of plus.
TEST(Encoding, PercentEncodingHasTwoForms) {
    const struct {
        const char* text;
        const char* component;
        const char* form;
    } cases[] = {
        {"Ann-1_2.3~", "Ann-1_2.3~", "Ann-1_2.3~"},   {"a b&c=d/e?", "a%20b%26c%3Dd%2Fe%3F", "a%20b%26c%3dd%2fe%3f"},
        {"(x)*!'", "%28x%29%2A%21%27", "(x)*%21%27"}, {"{\"k\":1}", "%7B%22k%22%3A1%7D", "%7b%22k%22%3a1%7d"},
        {"é\n+", "%C3%A9%0A%2B", "%c3%a9%0a%2b"},
    };
    for (const auto& [text, component, form] : cases) {
        EXPECT_EQ(percentEncodeComponent(text), component) << text;
        EXPECT_EQ(percentEncodeForm(text), form) << text;
        EXPECT_EQ(percentDecode(component), text);
        EXPECT_EQ(percentDecode(form), text);
    }
}

TEST(Encoding, PercentDecodingRefusesBrokenEscapes) {
    EXPECT_EQ(percentDecode("a+b"), "a+b");
    EXPECT_EQ(percentDecode("a+b", PlusSign::MeansSpace), "a b");
    for (const char* broken : {"%", "%2", "a%zz", "%g0", "abc%4"}) EXPECT_EQ(percentDecode(broken), std::nullopt);
    // A decoded zero byte is kept, so the expected string is built with a length, as a plain
    // literal would end at it.
    EXPECT_EQ(percentDecode(std::string_view("%00", 3)), std::string(1, '\0'));
}

TEST(Encoding, Base64RoundTripsAnyBytes) {
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foobar", "Zm9vYmFy"},
                 {"img/a?x=1", "aW1nL2E/eD0x"},
                 {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes) << text;
    }
    // Padding must be complete and come last, and white space is not skipped.
    for (const char* broken : {"Zg=", "Zg", "Zm9v!", "Z===", "Zg==Zg==", " Zg==", "Zm9v\n"})
        EXPECT_EQ(base64Decode(broken), std::nullopt) << broken;
}

TEST(Encoding, Md5IsLowerCaseHex) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // One zero byte hashes differently from empty text, so the length counts and not a terminator.
    EXPECT_EQ(md5Hex(std::string("\0", 1)), "93b885adfe0da089cdf634904fd59f71");
}

TEST(Guid, IsALowerCaseVersionFourGuidFromTheGivenSource) {
    // The third group starts with the version, 4, and the fourth with 8, 9, a or b for the
    // variant.
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    Random random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = newGuid(random);
        EXPECT_TRUE(std::regex_match(guid, shape)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200u);
    // Equal seeds give equal GUIDs, so the random source passed in is the only one used.
    Random first(42), second(42);
    EXPECT_EQ(newGuid(first), newGuid(second));
}
