#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// The built clips sit in build/PRESET/assets/sound, beside the bin folder of the test program.
std::filesystem::path soundFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path("assets") : program.parent_path().parent_path() / "assets") / "sound";
}

std::uint64_t littleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

/// Seconds of audio in an Ogg Vorbis file: the sample rate from the identification header on the first page and the
/// sample count from the granule position of the last page. Nothing when the file is missing or not a whole stream.
std::optional<double> oggSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    constexpr std::size_t kPageHeader = 27;
    double rate = 0;
    std::uint64_t samples = 0;
    bool lastPageSeen = false;
    std::size_t at = 0;
    while (at + kPageHeader <= bytes.size()) {
        if (std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4) != "OggS")
            return std::nullopt;
        const std::size_t segments = bytes[at + 26];
        if (at + kPageHeader + segments > bytes.size()) return std::nullopt;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += bytes[at + kPageHeader + i];
        const std::size_t bodyAt = at + kPageHeader + segments;
        if (bodyAt + body > bytes.size()) return std::nullopt;
        if (at == 0) {
            // Packet type 1, "vorbis", version (4 bytes), channels (1 byte), sample rate (4 bytes).
            if (body < 16 || bytes[bodyAt] != 1 || std::string(&bytes[bodyAt + 1], &bytes[bodyAt + 7]) != "vorbis")
                return std::nullopt;
            rate = static_cast<double>(littleEndian(bytes, bodyAt + 12, 4));
        }
        const std::uint64_t granule = littleEndian(bytes, at + 6, 8);
        if (granule != ~std::uint64_t{0}) samples = granule;
        lastPageSeen = (bytes[at + 5] & 4) != 0;
        at = bodyAt + body;
    }
    if (!lastPageSeen || rate <= 0) return std::nullopt;
    return static_cast<double>(samples) / rate;
}

// What each kind of clip may last: effects start and end at once, a footstep fits in one stride, and a win stinger
// plays once before the win screen.
struct ClipKind {
    std::vector<std::string> names;
    double minSeconds;
    double maxSeconds;
};

constexpr int kMinLoopBars = 16;

TEST(Clips, EveryClipTheGameAsksForIsBuiltAtAPlausibleLength) {
    const ClipKind kinds[] = {
        {{"Button",       "button_click",    "click",          "AppError",   "BuildSound",       "touch_building_item",
          "ChangeHobo",   "ChangePoor",      "ChangeDecent",   "ChangeRich", "ChangeBillionare", "Clap",
          "CoinsAdd",     "CompleteMission", "ConnectAllies",  "Explosion",  "MaleJump",         "FemaleJump",
          "GirlSmile",    "uhhuhMale",       "huhMale",        "huhFemale",  "hitDamage",        "hitFemale",
          "PickupItems",  "RemoveMoney",     "SlideSound",     "StrongWind", "Victory",          "WinJackpot",
          "collect_coin", "impact_hard_01",  "money_pickup_1", "item_get",   "money_pickup_2",   "spinning"},
         0.01,
         2.0},
        {{"walk_1", "walk_2"}, 0.01, 0.15},
        {{"XAXA", "RainCloudMusic"}, 1.0, 8.0},
    };
    for (const auto& kind : kinds)
        for (const auto& name : kind.names) {
            const auto seconds = oggSeconds(soundFolder() / (name + ".ogg"));
            ASSERT_TRUE(seconds) << name << ".ogg is missing or not a whole Ogg Vorbis stream";
            EXPECT_GT(*seconds, kind.minSeconds) << name;
            EXPECT_LT(*seconds, kind.maxSeconds) << name;
        }
}

// A loop is exactly its bars long, so it turns without a gap or a stumble at the seam.
TEST(Clips, MusicLoopsTurnOnWholeBars) {
    const struct {
        const char* name;
        int bars;
        double beatsPerBar;
        double beatsPerMinute;
    } loops[] = {
        {"NightOnTheTown", 16, 4, 132}, {"JingleBells", 16, 4, 144},
        {"BgGarden2", 16, 2, 72}, // 6/8, counted in dotted quarters
        {"BikeRidesBG", 16, 4, 150},    {"SpaceLady", 16, 4, 118},
    };
    for (const auto& loop : loops) {
        const auto seconds = oggSeconds(soundFolder() / (std::string(loop.name) + ".ogg"));
        ASSERT_TRUE(seconds) << loop.name;
        EXPECT_GE(loop.bars, kMinLoopBars) << loop.name;
        EXPECT_NEAR(*seconds, loop.bars * loop.beatsPerBar * 60 / loop.beatsPerMinute, 0.002) << loop.name;
    }
}

TEST(Clips, ATruncatedClipHasNoLength) {
    const auto whole = soundFolder() / "Button.ogg";
    std::ifstream in(whole, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(bytes.size(), 200u);
    const korvel::testing::TempDir dir;
    std::ofstream(dir / "cut.ogg", std::ios::binary) << bytes.substr(0, bytes.size() - 100);
    EXPECT_FALSE(oggSeconds(dir / "cut.ogg"));
    EXPECT_FALSE(oggSeconds(soundFolder() / "NoSuchClip.ogg"));
}

} // namespace
