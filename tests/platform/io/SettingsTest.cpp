/*
 * Checks how a settings file is laid over a set of defaults and how bad input is reported. The
 * defaults act as the schema: they fix which keys exist and what type each must have. Problems in
 * the files surface as a SettingsError with one exact line, whereas asking for a key wrongly from
 * code is a std::logic_error. Most cases parse strings in memory; the later ones read real files.
 */
#include "platform/io/Settings.h"
#include "platform/io/Assets.h"
#include "tests/platform/io/TempFolder.h"

#include <fstream>

namespace korvel {
namespace {

using testing::TempFolder;

// The value types matter to the tests: 60 makes "frameCap" an integer, while 0.5 makes "volume" a
// number that also takes integers. "remoteConfig" is empty here and accepts new keys with text
// values, whereas "device" refuses keys it does not list.
constexpr std::string_view kDefaults = R"({
  "gameServerUrl": "", "adFill": true, "frameCap": 60, "volume": 0.5,
  "remoteConfig": {}, "device": {"model": "phone", "memoryMb": 4096}, "adapters": ["a"]
})";

Settings over(std::string_view overrides) {
    return Settings::parse(kDefaults, "defaults.json", overrides, "mine.json");
}

// Objects merge member by member, so "device" takes the new model and keeps memoryMb 4096. Arrays
// are replaced whole, so the empty "adapters" drops "a". The keys "zeta" and "alpha" are given out
// of alphabetical order to show that nothing sorts them.
TEST(Settings, AFileIsLaidOverTheDefaults) {
    const Settings settings = over(R"({"frameCap": 30, "volume": 1, "device": {"model": "tablet"},
                                       "remoteConfig": {"zeta": "1", "alpha": "2"}, "adapters": []})");
    EXPECT_EQ(settings.getInt("frameCap"), 30);
    EXPECT_EQ(settings.getDouble("volume"), 1.0) << "an integer stands for a number";
    EXPECT_TRUE(settings.getBool("adFill")) << "what the file leaves out keeps its default";
    EXPECT_EQ(settings.getString("gameServerUrl"), "");
    EXPECT_EQ(settings.getJson("device"), R"({"model":"tablet","memoryMb":4096})");
    EXPECT_EQ(settings.getJson("remoteConfig"), R"({"zeta":"1","alpha":"2"})") << "members keep their order";
    EXPECT_EQ(settings.getJson("adapters"), "[]");
    EXPECT_THROW((void)settings.getString("frameCap"), std::logic_error);
    EXPECT_THROW((void)settings.getInt("nothing"), std::logic_error);
}

TEST(Settings, EachProblemEndsTheStartWithOneLineThatNamesIt) {
    const struct {
        const char* overrides;
        const char* line;
    } cases[] = {
        {R"({"gameServerUrll": ""})", R"(Settings file mine.json: unknown key "gameServerUrll")"},
        {R"({"frameCap": "60"})", R"(Settings file mine.json: "frameCap" must be an integer, not text)"},
        {R"({"frameCap": 60.5})", R"(Settings file mine.json: "frameCap" must be an integer, not a number)"},
        {R"({"frameCap": 3000000000})",
         R"(Settings file mine.json: "frameCap" must be an integer from -2147483648 to 2147483647)"},
        {R"({"adFill": 1})", R"(Settings file mine.json: "adFill" must be true or false, not an integer)"},
        {R"({"volume": null})", R"(Settings file mine.json: "volume" must be a number, not null)"},
        {R"({"device": {"colour": "red"}})", R"(Settings file mine.json: unknown key "device.colour")"},
        {R"({"device": "phone"})", R"(Settings file mine.json: "device" must be an object, not text)"},
        {R"({"remoteConfig": {"a": 5}})", R"(Settings file mine.json: "remoteConfig.a" must be text, not an integer)"},
        {R"({"adapters": {}})", R"(Settings file mine.json: "adapters" must be an array, not an object)"},
        {R"({"new\nline": 1})", R"(Settings file mine.json: unknown key "new\nline")"},
        {R"([1, 2])", R"(Settings file mine.json: must hold one JSON object, not an array)"},
        {"", "Settings file mine.json: not valid JSON: parse error at line 1, column 1: syntax error while parsing "
             "value - unexpected end of input; expected '[', '{', or a literal"},
        {"{\"frameCap\": 6\n0}", "Settings file mine.json: not valid JSON: parse error at line 2, column 1: syntax "
                                 "error while parsing object - unexpected number literal; expected '}'"},
    };
    for (const auto& [overrides, line] : cases) {
        try {
            over(overrides);
            // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would leave the
            // test.
            ADD_FAILURE() << "accepted: " << overrides;
        } catch (const SettingsError& error) {
            EXPECT_EQ(std::string(error.what()), line);
        }
    }
}

TEST(Settings, MissingFilesAreNamed) {
    TempFolder temp;
    // The temporary stream closes at the end of this statement, so the text is on disk before any
    // load reads it.
    std::ofstream(temp / "defaults.json") << kDefaults;
    const auto missing = temp / "missing.json";
    const std::string expected = "Settings file " + missing.string() + ": cannot be read: No such file or directory";
    // The missing path is tried first as the defaults and then as the overrides, with a readable
    // file in the other place; both must give the same message.
    for (const auto& [defaults, overrides] : {std::pair{missing, std::optional(temp / "defaults.json")},
                                              std::pair{temp / "defaults.json", std::optional(missing)}}) {
        try {
            Settings::load(defaults, overrides);
            ADD_FAILURE();
        } catch (const SettingsError& error) {
            EXPECT_EQ(std::string(error.what()), expected);
        }
    }
    EXPECT_EQ(Settings::load(temp / "defaults.json").getInt("frameCap"), 60);
}

// Reads the real file from the source tree, so changing one of these shipped values means changing
// it here too. A key removed from the file makes its getter throw.
TEST(Settings, TheShippedDefaultsHoldTheKeysTheAppReads) {
    const auto root = Assets::findRoot({}, std::filesystem::path(VELMORA_SOURCE_DIR) / "assets");
    const Settings settings = Settings::load(root / "settings.json");
    EXPECT_EQ(settings.getString("gameServerUrl"), "");
    EXPECT_EQ(settings.getString("eventLogUrl"), "");
    EXPECT_EQ(settings.getJson("remoteConfig"), "{}");
    EXPECT_TRUE(settings.getBool("adFill"));
    EXPECT_FALSE(settings.getBool("antialias"));
    EXPECT_EQ(settings.getInt("frameCap"), 60);
}

} // namespace
} // namespace korvel
