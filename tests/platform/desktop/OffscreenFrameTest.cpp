/*
 * Draws small scenes with GlesRenderer into an offscreen window and judges them by single pixels
 * of the captured picture. The fixture opens the window and the renderer, and its helpers add
 * boxes, cameras and a sunlit ground. A test builds its scene, calls capture and compares colours
 * at points worked out from the camera's geometry, mostly as ratios rather than exact values.
 * Several tests run again after releaseMeshCorners, when meshes no longer hold their own corners
 * and the renderer must work from what it uploaded.
 */
#include "platform/desktop/GlResources.h"
#include "platform/desktop/GlShaders.h"
#include "platform/desktop/GlesRenderer.h"
#include "platform/desktop/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PinMesa.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace korvel {
namespace {

class OffscreenFrame : public testing::EngineFixture {
protected:
    void SetUp() override {
        testing::pinMesa();
        std::string error;
        window = Window::open({.offscreen = true, .size = {180, 320}, .swapInterval = 0}, error);
        // A skip here leaves the test body out, but TearDown still runs, with both pointers null.
        if (!window) GTEST_SKIP() << "no GL context can be made here: " << error;
        renderer = std::make_unique<GlesRenderer>(*window);
        // Off, so that the colours measured are those of surface and light; the fog test turns it
        // on for itself.
        RenderSettings::setFog(false);
    }
    void TearDown() override {
        // The renderer goes first, while the window whose context it draws with is still there.
        renderer.reset();
        window.reset();
    }

    // The position is the box's centre: the ground, 1 high at y = -0.5, has its top at y = 0. Each
    // call builds its own mesh and material, so nothing is shared between boxes beforehand.
    Handle<Object> box(glm::vec3 at, glm::vec3 size, Color colour) {
        MeshBuilder builder;
        builder.box(size);
        auto object = Object::create("Box");
        object->transform().setPosition(at);
        object->add<MeshRenderer>(builder.build(), Material::make("m", colour));
        return object;
    }
    /// A camera looking straight down (+X to the right, +Z up the picture, 23 pixels a unit) on white ground, with
    /// a sun shining down and towards +X.
    void sunlitGround() {
        camera({0, 12, 0}, {90, 0, 0});
        auto sun = Object::create("Sun");
        sun->transform().setEulerAngles({60, 90, 0});
        sun->add<Light>().setShadowStrength(1);
        box({0, -0.5f, 0}, {20, 1, 20}, rgb(0xFFFFFF));
    }
    // Clears to black, so a pixel of brightness 0 is one where nothing was drawn.
    Camera& camera(glm::vec3 at, glm::vec3 euler) {
        auto object = Object::create("Camera");
        object->setTag("MainCamera");
        object->transform().setPosition(at);
        object->transform().setEulerAngles(euler);
        Camera& added = object->add<Camera>();
        added.setClear(Camera::Clear::SolidColor);
        added.setBackgroundColor(rgb(0x000000));
        return added;
    }
    // Pixels are packed with red in the top byte and alpha in the lowest: 0xFF8000FF reads as red
    // 255, green 128, blue 0.
    static int red(std::uint32_t p) { return static_cast<int>(p >> 24); }
    static int green(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
    static int blue(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
    static int brightness(std::uint32_t p) { return red(p) + green(p) + blue(p); }

    std::unique_ptr<Window> window;
    std::unique_ptr<GlesRenderer> renderer;
};

TEST_F(OffscreenFrame, ShowsTheWorldTheRightWayRound) {
    camera({0, 0, -10}, {0, 0, 0});
    box({-2.5f, 0, 0}, {1.5f, 1.5f, 1.5f}, rgb(0xFF0000)); // left
    box({2.5f, 0, 0}, {1.5f, 1.5f, 1.5f}, rgb(0x0000FF));  // right
    box({0, 3, 0}, {1.5f, 1.5f, 1.5f}, rgb(0x00FF00));     // up
    // Row 0 is the top of the picture: the green box, 3 units up, is looked for at row 62, above
    // the middle row 160. A picture upside down would be black there, and a mirrored one would
    // swap red and blue.
    const PixelImage shot = renderer->capture(180, 320);
    ASSERT_EQ(shot.width, 180);
    const std::uint32_t left = shot.at(44, 160), right = shot.at(136, 160), top = shot.at(90, 62),
                        middle = shot.at(90, 160);
    EXPECT_GT(red(left), 2 * blue(left)) << std::hex << left;
    EXPECT_GT(blue(right), 2 * red(right)) << std::hex << right;
    EXPECT_GT(green(top), 2 * red(top)) << std::hex << top;
    EXPECT_EQ(brightness(middle), 0) << std::hex << middle;
}

TEST_F(OffscreenFrame, LookAlikeMeshesOfManyColoursShareOneDraw) {
    camera({0, 0, -10}, {0, 0, 0});
    // Each box builds its own mesh, as each copy of a template does.
    box({-2.5f, 0, 0}, {1.5f, 1.5f, 1.5f}, rgb(0xFF0000));
    box({2.5f, 0, 0}, {1.5f, 1.5f, 1.5f}, rgb(0x0000FF));
    box({0, 3, 0}, {1.5f, 1.5f, 1.5f}, rgb(0x00FF00));
    renderer->draw();
    EXPECT_EQ(renderer->stats().objects, 3);
    // Three objects with three meshes and three materials must still go out as one draw, so
    // neither a separate mesh nor another colour may split it.
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    const PixelImage shot = renderer->capture(180, 320);
    const std::uint32_t left = shot.at(44, 160), right = shot.at(136, 160), top = shot.at(90, 62);
    // Stricter than the test above: each box is compared with the sum of the other two channels,
    // since a shared draw that mixed up the colours per object would show here.
    EXPECT_GT(red(left), 2 * (blue(left) + green(left))) << std::hex << left;
    EXPECT_GT(blue(right), 2 * (red(right) + green(right))) << std::hex << right;
    EXPECT_GT(green(top), 2 * (red(top) + blue(top))) << std::hex << top;
}

TEST_F(OffscreenFrame, MeshesLookTheSameWhenTheirCornersAreSharedFramesLater) {
    sunlitGround();
    // More corners than a frame shares: the meshes after this one go up as built, and are shared a frame later.
    MeshBuilder crowd;
    // 20 by 90 boxes, 1800 in all, at x from -2 to 1.8. That keeps them clear of the two boxes
    // added below, whose inner sides are at x = -2.5 and 2.5.
    for (int x = -10; x < 10; ++x)
        for (int z = -45; z < 45; ++z)
            crowd.at({static_cast<float>(x) * 0.2f, 0.2f, static_cast<float>(z) * 0.12f}).box({0.1f, 0.4f, 0.08f});
    // Guards the premise: with fewer corners than the limit, the later meshes would be shared in
    // the first frame too and the comparison would prove nothing.
    ASSERT_GT(static_cast<std::int64_t>(crowd.build()->vertices().size()), gl::GlResources::kCornersSharedPerFrame);
    auto many = Object::create("Crowd");
    many->add<MeshRenderer>(crowd.build(), Material::make("m", rgb(0x3ECF5E)));
    box({-3, 1, 0}, {1, 2, 1}, rgb(0xFF0000)); // left of the crowd
    box({3, 1, 0}, {1, 2, 1}, rgb(0x0000FF));  // right of it
    // Also when the renderer lets the corners go as they go up, and reads them back to share them.
    for (const bool release : {false, true}) {
        // A new renderer has uploaded nothing yet, so its first capture is again the frame in
        // which the meshes go up.
        renderer = std::make_unique<GlesRenderer>(*window);
        if (release) renderer->releaseMeshCorners();
        const PixelImage first = renderer->capture(180, 320);
        const PixelImage later = renderer->capture(180, 320);
        ASSERT_EQ(first.pixels.size(), later.pixels.size());
        int differ = 0;
        // Counts colour channels, not pixels, that are more than 8 of 255 apart, which leaves room
        // for rounding but not for a moved or missing corner.
        for (std::size_t i = 0; i < first.pixels.size(); ++i)
            differ += std::abs(first.pixels[i] - later.pixels[i]) > 8 ? 1 : 0;
        EXPECT_EQ(differ, 0) << release;
        EXPECT_GT(red(later.at(21, 160)), 2 * blue(later.at(21, 160))) << release;
        EXPECT_GT(blue(later.at(159, 160)), 2 * red(later.at(159, 160))) << release;
        EXPECT_GT(green(later.at(90, 160)), 2 * red(later.at(90, 160))) << release; // the crowd
        // The pass without release has to come first: corners let go in the other pass would no
        // longer be there to find.
        EXPECT_EQ(many->get<MeshRenderer>()->mesh()->holdsCorners(), !release);
    }
}

TEST_F(OffscreenFrame, AFarMeshTakesThePlaceOfTheMeshOnlyBeyondItsDistance) {
    camera({0, 0, -10}, {0, 0, 0});
    auto object = Object::create("Pickup");
    // The material is white, so the colour seen comes from the mesh itself: red for the usual one,
    // blue for the far one of the same shape.
    auto& drawn = object->add<MeshRenderer>(MeshBuilder().colour(rgb(0xFF0000)).box(glm::vec3(2)).build(),
                                            Material::make("m", rgb(0xFFFFFF)));
    const MeshPtr far = MeshBuilder().colour(rgb(0x0000FF)).box(glm::vec3(2)).build();
    // The object is 10 units from the camera: a limit of 20 keeps the red mesh, a limit of 5
    // brings in the blue one.
    for (const auto& [beyond, farSeen] : {std::pair{20.0f, false}, std::pair{5.0f, true}}) {
        drawn.setFarMesh(far, beyond);
        const std::uint32_t middle = renderer->capture(180, 320).at(90, 160);
        EXPECT_EQ(blue(middle) > 2 * red(middle), farSeen) << beyond << " " << std::hex << middle;
        EXPECT_EQ(red(middle) > 2 * blue(middle), !farSeen) << beyond << " " << std::hex << middle;
    }
}

TEST_F(OffscreenFrame, WhatIsOutOfViewOrForAnotherDistanceGoesUpAndDrawsOnceSeen) {
    Camera& eye = camera({0, 0, -10}, {0, 0, 0});
    // At z = -20 this lies behind a camera that stands at z = -10 and looks towards +Z.
    auto behind = box({10, 0, -20}, glm::vec3(2), rgb(0x00FF00));
    auto ahead = Object::create("Ahead");
    auto& drawn = ahead->add<MeshRenderer>(MeshBuilder().colour(rgb(0xFF0000)).box(glm::vec3(2)).build(),
                                           Material::make("m", rgb(0xFFFFFF)));
    drawn.setFarMesh(MeshBuilder().colour(rgb(0x0000FF)).box(glm::vec3(2)).build(), 20);
    const MeshPtr& unseen = behind->get<MeshRenderer>()->mesh();
    // A distance larger than any limit set here, so this yields the far mesh.
    const MeshPtr far = drawn.meshAt(1e30f);
    // Only where nothing but the renderer reads the corners do the unseen ones go up ahead.
    for (const bool release : {false, true}) {
        renderer = std::make_unique<GlesRenderer>(*window);
        if (release) renderer->releaseMeshCorners();
        const std::uint32_t near = renderer->capture(180, 320).at(90, 160);
        EXPECT_GT(red(near), 2 * blue(near)) << release;
        // Neither this mesh nor the far one has been drawn yet. Their corners being gone in the
        // second pass shows that the renderer uploaded them ahead of need.
        EXPECT_EQ(unseen->holdsCorners(), !release);
        EXPECT_EQ(far->holdsCorners(), !release);
    }
    // Now 40 units away, past the limit of 20, so the blue mesh is due. The renderer is still the
    // releasing one from the loop, so it must draw from its own copy.
    eye.transform().setPosition({0, 0, -40});
    const std::uint32_t farSeen = renderer->capture(180, 320).at(90, 160);
    EXPECT_GT(blue(farSeen), 2 * red(farSeen)) << std::hex << farSeen;
    // Standing at x = 10 and turned half round, the camera faces the green box that was behind it.
    eye.transform().setPosition({10, 0, -10});
    eye.transform().setEulerAngles({0, 180, 0});
    const std::uint32_t turned = renderer->capture(180, 320).at(90, 160);
    EXPECT_GT(green(turned), 2 * red(turned)) << std::hex << turned;
}

TEST_F(OffscreenFrame, ThingsInTheSunCastShadows) {
    sunlitGround();
    // The sun stands 60 degrees above the ground, so a shadow moves 1 / tan 60 = 0.58 units
    // towards +X for each unit of height. The shelf's right edge, at x = -1 and 2 up, therefore
    // lands at -1 + 1.15 = 0.15.
    box({-2, 2, 0}, {2, 0.2f, 2}, rgb(0xFFFFFF)); // a shelf over x from -3 to -1; its shadow reaches x = 0.15
    const PixelImage shot = renderer->capture(180, 320);
    const int inShadow = brightness(shot.at(81, 160)); // x = -0.4
    const int inSun = brightness(shot.at(159, 160));   // x = 3
    // Shadowed ground is darker but not black, as the ambient light still reaches it.
    EXPECT_GT(inShadow, 0);
    // In whole numbers, this asks that the shadow be below 70 percent of the sunlit brightness.
    EXPECT_LT(inShadow * 10, inSun * 7) << inShadow << " against " << inSun;
}

TEST_F(OffscreenFrame, AShadowMeshCastsInPlaceOfTheMesh) {
    sunlitGround();
    // The shelf of the test above, with a speck inside it casting.
    auto shelf = box({-2, 2, 0}, {2, 0.2f, 2}, rgb(0xFFFFFF));
    // The speck is 0.01 units wide, about a quarter of a pixel at 23 pixels a unit, so the spot
    // the shelf would darken must stay above 90 percent of full sun.
    shelf->get<MeshRenderer>()->setShadowMesh(MeshBuilder().box({0.01f, 0.01f, 0.01f}).build());
    const PixelImage shot = renderer->capture(180, 320);
    const int whereTheShelfWouldCast = brightness(shot.at(81, 160)), inSun = brightness(shot.at(159, 160));
    EXPECT_GT(whereTheShelfWouldCast * 10, inSun * 9) << whereTheShelfWouldCast << " against " << inSun;
}

TEST_F(OffscreenFrame, MeshesWhoseCornersTheRendererLetGoDrawAndCastAsBefore) {
    renderer->releaseMeshCorners();
    sunlitGround();
    auto shelf = box({-2, 2, 0}, {2, 0.2f, 2}, rgb(0xFFFFFF));
    // Without casting, the mesh first goes up for drawing alone. The capture then lets its corners
    // go, so the shadow asked for later has to be made without them.
    shelf->get<MeshRenderer>()->setCastShadows(false);
    const PixelImage unshadowed = renderer->capture(180, 320);
    const MeshPtr& mesh = shelf->get<MeshRenderer>()->mesh();
    EXPECT_FALSE(mesh->holdsCorners());
    // Casting only now, it is welded for the shadow from what went up.
    shelf->get<MeshRenderer>()->setCastShadows(true);
    const PixelImage shot = renderer->capture(180, 320);
    const int inShadow = brightness(shot.at(81, 160)), inSun = brightness(shot.at(159, 160));
    EXPECT_GT(brightness(unshadowed.at(81, 160)) * 10, inSun * 9);
    EXPECT_GT(inShadow, 0);
    EXPECT_LT(inShadow * 10, inSun * 7) << inShadow << " against " << inSun;
    // This pixel looks down on the shelf at about x = -1.6, within its span from -3 to -1.
    EXPECT_GT(brightness(shot.at(44, 160)), 0); // the shelf itself, seen from above
}

TEST_F(OffscreenFrame, OpaqueThingsByTheCameraAcrossItsSightOfItsSubjectAreLeftOut) {
    // Ten units from the camera, a red subject kept in sight with a round of half a unit; each case puts one blue
    // thing, a solid or a canvas placed in the world, in the scene and says whether it is drawn.
    Camera& eye = camera({0, 0, -10}, {0, 0, 0});
    auto subject = box({0, 0, 0}, {1, 1, 1}, rgb(0xFF0000));
    eye.keepInSight(subject, glm::vec3(0), 0.5f);
    // The posts' inner sides are at x = -0.4 and 0.4, yet a box around both would span the line.
    // They must be drawn, so the choice cannot rest on the bounds alone.
    const auto posts = [] {
        MeshBuilder builder;
        builder.at({-0.5f, 0, 0}).box({0.2f, 2, 0.2f}).at({0.5f, 0, 0}).box({0.2f, 2, 0.2f});
        return builder.build();
    };
    enum class Kind { Box, TwoPosts, Canvas };
    // Seen from the camera, half a unit at the subject 10 units away covers only 0.1 at 2 units,
    // where z = -8 lies. A thing from x = 0.35 to 0.55 there is beside the sight, while one from
    // -0.5 to 0.5 is across it.
    const struct {
        const char* what;
        glm::vec3 at, size;
        Kind kind;
        bool drawn;
    } cases[] = {
        {"a box across the line, by the camera", {0, 0, -8}, {1, 1, 1}, Kind::Box, false},
        {"a box beside the line, by the camera", {0.45f, 0, -8}, {0.2f, 0.2f, 0.2f}, Kind::Box, true},
        {"a box across the line, by the subject", {0, 0, -2.5f}, {1, 1, 1}, Kind::Box, true},
        {"two posts either side of the line, in one box", {0, 0, -8}, {}, Kind::TwoPosts, true},
        {"a canvas across the line, by the camera", {0, 0, -8}, {1, 1, 0}, Kind::Canvas, false},
        {"a canvas beside the line, by the camera", {0.45f, 0, -8}, {0.2f, 0.2f, 0}, Kind::Canvas, true},
    };
    // A square of 720 canvas units, of that size in the world, centred there and facing the camera.
    const auto canvas = [&](glm::vec3 at, glm::vec3 size) {
        // Moves the canvas's lower left corner to half the size below and left of the centre, then
        // scales so that 720 canvas units span the size: for a size of 1, each unit is 1/720.
        const glm::mat4 canvasToWorld = glm::translate(glm::mat4(1), at - size * 0.5f) *
                                        glm::scale(glm::mat4(1), glm::vec3(size.x / 720, size.y / 720, 1));
        renderer->worldOverlay(canvasToWorld).addRect({0, 0, 720, 720}, rgb(0x0000FF));
    };
    // Searches the whole picture, because a thing beside the line does not cover the middle pixel.
    // The comparison adds 1 for each pixel that is clearly blue.
    const auto bluePixels = [](const PixelImage& shot) {
        int count = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                count += blue(shot.at(x, y)) > 2 * (red(shot.at(x, y)) + green(shot.at(x, y)));
        return count;
    };
    for (const bool released : {false, true}) {
        // The release stays in force on this renderer, so the pass with the corners kept has to
        // run first.
        if (released) renderer->releaseMeshCorners();
        for (const auto& each : cases) {
            Handle<Object> thing;
            if (each.kind == Kind::Canvas) {
                canvas(each.at, each.size);
            } else {
                thing = box(each.at, each.size, rgb(0x0000FF));
                if (each.kind == Kind::TwoPosts) thing->get<MeshRenderer>()->setMesh(posts());
            }
            // Twice: the second draws from the corners that went up, when the renderer lets its own copy go.
            renderer->capture(180, 320);
            const PixelImage shot = renderer->capture(180, 320);
            EXPECT_EQ(bluePixels(shot) > 0, each.drawn) << each.what << (released ? ", corners let go" : "");
            // Leaving the thing out must open the view to the red subject behind it, not leave a
            // hole.
            if (!each.drawn) {
                EXPECT_GT(red(shot.at(90, 160)), 2 * blue(shot.at(90, 160))) << each.what;
            }
            // Takes this case's thing out of the scene before the next one; a canvas made no
            // object and is removed by clearing the overlays.
            if (thing) thing->setActive(false);
            renderer->clearOverlays();
        }
    }
    // Keeping nothing in sight, a box or a canvas by the camera hides the subject again.
    eye.keepInSight(nullptr);
    canvas({0, 0, -8}, {1, 1, 0});
    EXPECT_GT(blue(renderer->capture(180, 320).at(90, 160)), 0);
    renderer->clearOverlays();
    box({0, 0, -8}, {1, 1, 1}, rgb(0x0000FF));
    EXPECT_GT(blue(renderer->capture(180, 320).at(90, 160)), 0);
}

TEST_F(OffscreenFrame, AShadowFollowsItsCasterWhenNothingElseMoves) {
    sunlitGround();
    auto shelf = box({-2, 2, 0}, {2, 0.2f, 2}, rgb(0xFFFFFF));
    // Up the picture is +Z: 160 - 68 = 92 pixels, at 23 a unit, is 4 units.
    const int x = 81, here = 160, there = 68; // x = -0.4; z = 0 and z = 4
    // While the shelf stands still, the shadow must be at z = 0 in both frames, with z = 4 in the
    // sun as the brighter reference.
    for (int frame = 0; frame < 2; ++frame) {
        const PixelImage still = renderer->capture(180, 320);
        EXPECT_LT(brightness(still.at(x, here)) * 10, brightness(still.at(x, there)) * 7) << frame;
    }
    shelf->transform().setPosition({-2, 2, 4});
    // Nothing but the shelf has moved, so shadow depth kept from the earlier frames would leave
    // the dark spot at z = 0 and fail here.
    const PixelImage moved = renderer->capture(180, 320);
    EXPECT_LT(brightness(moved.at(x, there)) * 10, brightness(moved.at(x, here)) * 7);
}

TEST_F(OffscreenFrame, AShadowStaysWithItsStillCasterAsTheCameraMovesAndGoesWithIt) {
    sunlitGround();
    auto shelf = box({-2, 2, 0}, {2, 0.2f, 2}, rgb(0xFFFFFF));
    const auto shadowed = [&](const PixelImage& shot) {
        return brightness(shot.at(81, 160)) * 10 < brightness(shot.at(159, 160)) * 7; // x = -0.4 against 3
    };
    // Long enough for the shelf to count as still, its depth drawn once and kept.
    for (int frame = 0; frame < 40; ++frame) ASSERT_TRUE(shadowed(renderer->capture(180, 320))) << frame;
    // The camera drifts on by less than a step of the sun's view, and back.
    Transform& eye = Camera::main()->transform();
    // The largest drift, 0.02 units, is less than half a pixel at 23 pixels a unit, so the sampled
    // pixels still look at the same ground.
    for (float drift : {0.01f, 0.02f, 0.0f}) {
        eye.setPosition({drift, 12, 0});
        EXPECT_TRUE(shadowed(renderer->capture(180, 320))) << drift;
    }
    // The depth held for the shelf must be dropped as soon as it stops casting, although nothing
    // has moved.
    shelf->get<MeshRenderer>()->setCastShadows(false);
    EXPECT_FALSE(shadowed(renderer->capture(180, 320)));
}

TEST_F(OffscreenFrame, AMovingShadowLeavesNoTrailOverWhatStandsStill) {
    sunlitGround();
    for (int frame = 0; frame < 40; ++frame) renderer->capture(180, 320); // the ground's depth held
    auto shelf = box({-2, 2, 0}, {2, 0.2f, 2}, rgb(0xFFFFFF));
    const int x = 81, here = 160, there = 68; // x = -0.4; z = 0 and z = 4
    // Each step is captured so that the shadow is really drawn at z = 0, 1, 2 and 3 before it
    // arrives at 4; any depth left behind would show as a trail.
    for (float z : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        shelf->transform().setPosition({-2, 2, z});
        renderer->capture(180, 320);
    }
    // Looked at twice, since the shelf has stopped by then and a stale shadow might also return
    // with the second still frame.
    for (int frame = 0; frame < 2; ++frame) {
        const PixelImage moved = renderer->capture(180, 320);
        EXPECT_LT(brightness(moved.at(x, there)) * 10, brightness(moved.at(x, here)) * 7) << frame;
    }
}

TEST_F(OffscreenFrame, FogCoversWhatLiesBeyondItsEndAndSparesWhatLiesBeforeItsStart) {
    RenderSettings::setFog(true);
    RenderSettings::setFogColor(rgb(0xFF0000));
    RenderSettings::setFogStartDistance(10);
    // Fog grows from none at 10 units to full at 20, so the box face at 3.5 units must stay free
    // of red and the one at 37 be wholly red.
    RenderSettings::setFogEndDistance(20);
    Camera& eye = camera({0, 0, -10}, {0, 0, 0});
    eye.setOrthographicSize(5);
    box({0, -1, -6}, {1, 1, 1}, rgb(0x0000FF)); // 3.5 units along the view to its face
    box({0, 3, 30}, {6, 6, 6}, rgb(0x0000FF));  // 37
    // Repeated under both projections, since they arrive at the depth that fog depends on in
    // different ways.
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        eye.setOrthographic(orthographic);
        const PixelImage shot = renderer->capture(180, 320);
        // Finds the pixel that shows a point in the world. Screen points count from the bottom and
        // picture rows from the top, hence 319 - y: a point at height 319 is in row 0.
        const auto pixel = [&](glm::vec3 world) {
            const glm::vec3 at = eye.worldToScreenPoint(world, {180, 320});
            return shot.at(static_cast<int>(at.x), 319 - static_cast<int>(at.y));
        };
        const std::uint32_t before = pixel({0, -1, -6.5f}), beyond = pixel({0, 3, 27});
        EXPECT_LT(red(before), 20) << std::hex << before;
        EXPECT_GT(red(beyond), 240) << std::hex << beyond;
        EXPECT_LT(blue(beyond), 20) << std::hex << beyond;
    }
}

TEST_F(OffscreenFrame, ShadowsFadeOutTowardsTheShadowDistanceButNotBeforeIt) {
    sunlitGround(); // the ground 11.5 units along the view
    box({-2, 2, 0}, {2, 0.2f, 2}, rgb(0xFFFFFF));
    const auto shadowed = [&] {
        const PixelImage shot = renderer->capture(180, 320);
        // Asks for 90 percent rather than the 70 of the other tests, because a shadow that is
        // partly faded is paler.
        return brightness(shot.at(81, 160)) * 10 < brightness(shot.at(159, 160)) * 9;
    };
    QualitySettings::setShadowDistance(13); // the ground lies where the shadows fade, from 10.4 to 13
    EXPECT_TRUE(shadowed());
    // The ground now lies beyond the shadow distance, so no shadow may be left on it.
    QualitySettings::setShadowDistance(11);
    EXPECT_FALSE(shadowed());
}

TEST_F(OffscreenFrame, ThingsOutOfViewStillCastShadowsIntoIt) {
    sunlitGround();
    // Over x from -6 to -4, 6 units up: outside the view, which is 3.9 units across each way at the ground and less
    // higher up; its shadow lies over x from -2.5 to -0.5.
    box({-5, 6, 0}, {2, 0.2f, 2}, rgb(0xFFFFFF));
    const PixelImage shot = renderer->capture(180, 320);
    const int inShadow = brightness(shot.at(55, 160)); // x = -1.5
    const int inSun = brightness(shot.at(159, 160));
    // Holds only if casters are chosen by what the sun sees; chosen by the camera's view, the
    // shelf would be dropped along with its shadow.
    EXPECT_LT(inShadow * 10, inSun * 7) << inShadow << " against " << inSun;
}

TEST_F(OffscreenFrame, AFilledSurfaceShowsItsOwnColourUpToItsFillUnderAnyLight) {
    Camera& eye = camera({0, 0, -10}, {0, 0, 0});
    auto pillar = box({0, 0, 0}, {2, 8, 1}, rgb(0xFF0000)); // from y = -4 to 4
    // Half of a pillar from y = -4 to 4 puts the fill's edge at -4 + 0.5 * 8 = 0. The samples at y
    // = -2, 0 and 2 then lie below it, on it and above it. box made this material for the pillar
    // alone, so setting it affects nothing else.
    pillar->get<MeshRenderer>()->sharedMaterial()->setFloat(Material::kFill, 0.5f);
    const auto pixel = [&](const PixelImage& shot, float y) {
        const glm::vec3 at = eye.worldToScreenPoint({0, y, -0.5f}, {180, 320});
        return shot.at(static_cast<int>(at.x), 319 - static_cast<int>(at.y));
    };
    auto sun = Object::create("Sun");
    sun->transform().setEulerAngles({30, 0, 0}); // from behind the camera, on the pillar's face
    Light& sunlight = sun->add<Light>();
    const Color daylight = rgb(0xFFFFFF), neonNight = rgb(0x6A60C0);
    // Zero means that no light has been tried yet; a real sample cannot be 0, as its red must
    // exceed 80.
    std::uint32_t paidBefore = 0;
    // The sun and the three ambient colours change together, so the second round has no white
    // light left in it.
    for (const Color light : {daylight, neonNight}) {
        sunlight.setColor(light);
        RenderSettings::setAmbientSkyColor(light);
        RenderSettings::setAmbientEquatorColor(light);
        RenderSettings::setAmbientGroundColor(light);
        const PixelImage shot = renderer->capture(180, 320);
        const std::uint32_t paid = pixel(shot, -2), line = pixel(shot, 0), unpaid = pixel(shot, 2);
        EXPECT_GT(red(paid), 80) << std::hex << paid;
        EXPECT_LT(green(paid) + blue(paid), 10) << std::hex << paid;
        // Paler, but still its own colour rather than grey.
        EXPECT_GT(green(unpaid), 30) << std::hex << unpaid;
        EXPECT_GT(red(unpaid), green(unpaid) + 20) << std::hex << unpaid;
        EXPECT_GT(red(line), 240) << std::hex << line; // unlit gold
        EXPECT_GT(green(line), 180) << std::hex << line;
        EXPECT_LT(blue(line), 80) << std::hex << line;
        // The surroundings' light does not tint what is paid for.
        if (paidBefore != 0) {
            // Exact equality is asked for, not a tolerance: the filled part must come out the same
            // under white and violet light.
            EXPECT_EQ(paid, paidBefore) << std::hex << paid << " against " << paidBefore;
        }
        paidBefore = paid;
    }
}

TEST_F(OffscreenFrame, OverlaysDrawOnTopAndInTheWorldWithinTheirClips) {
    camera({0, 0, -10}, {0, 0, 0});
    // The left half of the canvas, clipped to its upper half.
    renderer->overlay().addRect({0, 0, 360, 1280}, rgb(0xFF0000), {}, {0, 640, 720, 640});
    // A square of 720 canvas units laid on the world's plane z = 0, two units wide, in the middle of the view.
    const glm::mat4 canvasToWorld = glm::translate(glm::mat4(1), glm::vec3(-1, -1, 0)) *
                                    glm::scale(glm::mat4(1), glm::vec3(2.0f / 720, 2.0f / 720, 1));
    renderer->worldOverlay(canvasToWorld).addRect({0, 0, 720, 720}, rgb(0x00FF00));
    // The canvas is 720 by 1280 units on 180 by 320 pixels, 4 units a pixel, with y counted
    // upwards. Pixel (20, 40) is then at height (320 - 40) * 4 = 1120, inside the clip that starts
    // at 640, and pixel (20, 280) at 160, outside it. The world's square reaches from about x = 62
    // to 118, so column 100 shows it clear of the red half, which ends at 90.
    const PixelImage shot = renderer->capture(180, 320);
    EXPECT_GT(red(shot.at(20, 40)), 200) << std::hex << shot.at(20, 40);        // upper left: drawn
    EXPECT_EQ(brightness(shot.at(20, 280)), 0) << std::hex << shot.at(20, 280); // lower left: clipped away
    EXPECT_GT(green(shot.at(100, 160)), 200) << std::hex << shot.at(100, 160);  // the world's square, 55 pixels wide
    EXPECT_EQ(brightness(shot.at(170, 40)), 0);
}

TEST_F(OffscreenFrame, WarmingUpTheProgramsLeavesNoMarkOnTheFrame) {
    // The middle of the view, where the warm-up draws, shows the sky alone, which its camera does not clear to.
    camera({0, 0, -10}, {0, 0, 0}).setClear(Camera::Clear::Sky);
    auto sun = Object::create("Sun");
    sun->transform().setEulerAngles({60, 90, 0});
    sun->add<Light>().setShadowStrength(1);
    box({-2.5f, 0, 0}, {1.5f, 1.5f, 1.5f}, rgb(0xFF8000));
    renderer->overlay().addRect({300, 600, 120, 80}, rgb(0x2060FF));
    renderer->worldOverlay(glm::mat4(1)).addRect({0, 0, 1, 1}, rgb(0x00FF00));
    const PixelImage before = renderer->capture(180, 320);
    // With a single part, the loop would not show that the parts can be asked for one at a time.
    ASSERT_GT(renderer->warmUpParts(), 1);
    for (int part = 0; part < renderer->warmUpParts(); ++part) renderer->warmUpPrograms(part);
    const PixelImage warmed = renderer->capture(180, 320);
    // Compared byte for byte, so a single stray pixel or GL state left changed by the warm-up is
    // enough to fail.
    EXPECT_EQ(warmed.pixels, before.pixels);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(renderer->capture(180, 320).pixels, before.pixels) << "the parts asked for are drawn once";
}

TEST_F(OffscreenFrame, ATextureThatLetsItsPixelsGoDrawsFromTheRenderersCopyUntilGivenNewOnes) {
    camera({0, 0, -10}, {0, 0, 0});
    const std::uint8_t redPixel[4] = {255, 0, 0, 255};
    const TexturePtr texture = Texture::fromPixels(1, 1, redPixel);
    texture->letPixelsGoOnceUploaded();
    const TexturePtr kept = Texture::fromPixels(1, 1, redPixel);
    // Puts the texture under test on the left half and the ordinary one on the right: 360 canvas
    // units are 90 pixels, so column 40 shows the first and column 140 the second. The overlay is
    // filled anew for each shot.
    auto shotOf = [&] {
        renderer->overlay().addRect({0, 0, 360, 1280}, rgb(0xFFFFFF), texture);
        renderer->overlay().addRect({360, 0, 360, 1280}, rgb(0xFFFFFF), kept);
        return renderer->capture(180, 320);
    };
    // The first frame uploads the pixels, after which the texture lets them go; the second has to
    // draw from the renderer's copy.
    for (int frame = 0; frame < 2; ++frame) {
        const PixelImage shot = shotOf();
        EXPECT_GT(red(shot.at(40, 160)), 200) << frame << std::hex << ' ' << shot.at(40, 160);
        renderer->clearOverlays();
    }
    EXPECT_TRUE(texture->pixelsGone());
    // The size must stay known after the pixels are gone.
    EXPECT_EQ(texture->width(), 1);
    EXPECT_FALSE(kept->pixelsGone());
    // Once the pixels are gone, a change of wrap mode is refused with an exception.
    EXPECT_THROW(texture->setWrap(Texture::Wrap::Clamp), std::logic_error);

    texture->setImage(PixelImage{1, 1, {0, 255, 0, 255}});
    const PixelImage shot = shotOf();
    EXPECT_GT(green(shot.at(40, 160)), 200) << std::hex << shot.at(40, 160);
    EXPECT_GT(red(shot.at(140, 160)), 200) << std::hex << shot.at(140, 160);
    // The request to let pixels go outlives setImage: the new ones are dropped after their upload
    // as well, without being asked again.
    EXPECT_TRUE(texture->pixelsGone());
}

TEST(Window, WithNoDisplayRefusesWithOneClearLine) {
    const char* display = std::getenv("DISPLAY");
    // A variable that is set but empty counts as no display.
    if (display && *display) GTEST_SKIP() << "a display is present";
    // Removed so that Wayland cannot offer a display in place of X; the change lasts for the rest
    // of the process.
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    auto window = Window::open({}, error);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("display"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(OffscreenFrame, AShaderThatDoesNotBuildThrowsWithTheDriversLog) {
    const char* vertex = "void main() { gl_Position = vec4(0); }\n";
    // The two sources fail at different stages, and the start of the message must tell which: the
    // first while compiling, the second only when the stages are linked.
    const struct {
        const char* fragment;
        const char* says;
    } cases[] = {
        {"out vec4 colour;\nvoid main() { colour = vec4(undeclared); }\n", "a shader does not compile: "},
        // Compiles alone, but reads a value the vertex stage never writes.
        {"in vec3 v_never;\nout vec4 colour;\nvoid main() { colour = vec4(v_never, 1); }\n",
         "a shader program does not link: "},
    };
    for (const auto& c : cases) {
        try {
            gl::buildProgram(vertex, c.fragment);
            // Reached only if buildProgram returned, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.says << "nothing was thrown";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind(c.says, 0), 0u) << what;
            // Anything longer than the fixed opening means that text from the driver was added to
            // it.
            EXPECT_GT(what.size(), std::string(c.says).size()) << "the driver's log is missing";
        }
    }
    // A valid pair shows that the vertex source is not to blame for the failures above, and that
    // building still works after them. The caller owns the returned program and deletes it.
    const GLuint good = gl::buildProgram(vertex, "out vec4 colour;\nvoid main() { colour = vec4(1); }\n");
    EXPECT_NE(good, 0u);
    glDeleteProgram(good);
}

} // namespace
} // namespace korvel
