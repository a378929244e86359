/*
 * Writes small pictures into a scratch folder and loads them back through Texture while the SDL
 * decoder is installed, then compares pixels, sizes and log lines. The fixture owns both the
 * folder and the decoder, so each test finds them ready and TearDown undoes the shared state.
 */
#include "platform/desktop/SdlImages.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace korvel {
namespace {

class SdlImages : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name in the path keeps the tests of one run out of each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("korvel-images-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        ImageDecoder::install(&decoder);
    }
    void TearDown() override {
        // The installed pointer leads to a member, so it is withdrawn before the fixture goes. The
        // sink is cleared here too because a failed ASSERT leaves a test early.
        ImageDecoder::install(nullptr);
        Log::setSink({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    SdlImageDecoder decoder;
};

TEST_F(SdlImages, APngWrittenReadsBackPixelForPixelTopRowFirst) {
    // Red and green over blue and half-clear white: a flipped row, swapped channels or colour
    // multiplied by alpha would change some byte.
    PixelImage image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}};
    std::string error;
    const std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(savePng(image, path, error)) << error;
    const TexturePtr texture = Texture::load(path);
    EXPECT_EQ(texture->image().pixels, image.pixels);
}

TEST_F(SdlImages, AnSvgIsDrawnAtTheAskedHeight) {
    const std::string path = (folder / "icon.svg").string();
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20">)"
                        << R"(<rect width="10" height="20" fill="#3ECF5E"/></svg>)";
    // A drawing 20 high asked for at 80 grows fourfold, so its width goes from 10 to 40.
    const TexturePtr texture = Texture::load(path, 80);
    EXPECT_EQ(texture->height(), 80);
    EXPECT_EQ(texture->width(), 40);
    EXPECT_EQ(texture->image().at(20, 40), 0x3ECF5EFFu);
}

TEST_F(SdlImages, ABrokenOrMissingImageSaysSoInOneLineAndShowsMagenta) {
    const std::string broken = (folder / "broken.png").string();
    std::ofstream(broken) << "not a picture";
    for (const std::string& path : {broken, (folder / "missing.png").string()}) {
        std::vector<std::string> lines;
        Log::setSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        const TexturePtr texture = Texture::load(path);
        ASSERT_EQ(lines.size(), 1u) << path;
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find('\n'), std::string::npos);
        EXPECT_EQ(texture->image().at(0, 0), 0xFF00FFFFu);
    }
}

} // namespace
} // namespace korvel
