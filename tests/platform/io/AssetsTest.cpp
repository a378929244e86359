/*
 * Checks that Assets finds text files under its root by a path without extension, and that
 * findRoot picks that root from a list of candidates or takes one given outright.
 */
#include "platform/io/Assets.h"
#include "tests/platform/io/TempFolder.h"

#include <fstream>

namespace korvel {
namespace {

using testing::TempFolder;

TEST(Assets, TextAssetsAreFoundByPathWithoutExtension) {
    TempFolder root;
    std::filesystem::create_directories(root / "Map");
    std::filesystem::create_directories(root / "LocalNotify/Android");
    std::ofstream(root / "Map/Map 1.txt") << "map";
    std::ofstream(root / "cfadsplacement.json") << "{}";
    std::ofstream(root / "LocalNotify/Android/dataNotify.txt") << "notify";
    // Shares its path with the .txt file above, so the result shows which extension wins.
    std::ofstream(root / "LocalNotify/Android/dataNotify.json") << "second choice";
    std::ofstream(root / "empty.txt");
    const Assets assets(root.path());

    EXPECT_EQ(assets.loadText("Map/Map 1"), "map");
    EXPECT_EQ(assets.loadText("cfadsplacement"), "{}");
    EXPECT_EQ(assets.loadText("LocalNotify/Android/dataNotify"), "notify") << "extensions are tried in a fixed order";
    // An empty file gives an empty string, while a missing one gives nullopt; callers can tell the
    // two apart.
    EXPECT_EQ(assets.loadText("empty"), "");
    for (const char* missing : {"Map/Map 2", "Map", "", "../outside", "/etc/passwd"})
        EXPECT_EQ(assets.loadText(missing), std::nullopt) << missing;
}

TEST(Assets, TheRootIsFoundBesideTheProgramOrGivenOutright) {
    // Candidates that do not exist are passed over, and "." means the program's folder, whatever
    // the working directory is.
    EXPECT_EQ(Assets::findRoot({"no-such-folder", "."}), Assets::programFolder());
    TempFolder other;
    EXPECT_EQ(Assets::findRoot({"."}, other.path()), other.path());
    EXPECT_THROW(Assets::findRoot({"no-such-folder"}), std::runtime_error);
    // A root given outright is not replaced by a candidate: "." would be found, but the missing
    // folder still throws.
    EXPECT_THROW(Assets::findRoot({"."}, other / "missing"), std::runtime_error);
}

} // namespace
} // namespace korvel
