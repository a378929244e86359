/*
 * Checks the scenery around the run: cars driving a loop, the following camera, the view on wide
 * screens, scrolling textures and gradient grounds. The tests build their objects directly in the
 * fixture's world, with no level or map, and move time on with runFor or single frames. The
 * expected values mostly follow from speed, time and distance, while the gradient's pixels and a
 * few other calculations are called directly.
 */
#include "game/run/world/AnimatedTexture.h"
#include "game/run/world/CameraController.h"
#include "game/run/world/CameraScaleForSize.h"
#include "game/run/world/Car.h"
#include "game/run/world/CarController.h"
#include "game/run/world/GradientMaterial.h"
#include "game/run/world/GradientTextureMaker.h"
#include "game/run/world/ScrollerTexture.h"
#include "platform/animation/Tweens.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using korvel::Handle;
using korvel::Object;

class SceneDecoration : public korvel::testing::EngineFixture {
protected:
    korvel::Tweens tweens{engine};

    ~SceneDecoration() override {
        // This body runs before the tweens member is destroyed, and the engine in the base class
        // goes after that. Clearing the world here means that components being torn down still
        // find both of them alive.
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        engine.world().freeDestroyed();
    }

    static Handle<Object> point(glm::vec3 at) {
        Handle<Object> p = Object::create("Point");
        p->transform().setPosition(at);
        return p;
    }
    /// A square loop of side 10 round the origin's corner, and one more point back at the start's side.
    CarController& loop() {
        korvel::Templates::add("Taxi", [](Object& root) { root.add<Car>(); });
        Handle<Object> traffic = Object::create("Traffic");
        // The object is inactive before the component is added, so the loop does not start with
        // empty fields. A test starts it with setActive(true) once everything is set.
        traffic->setActive(false);
        auto& cars = traffic->add<CarController>();
        cars.CarPrefabs = {"Taxi"};
        cars.pointA = point({0, 0, 0});
        cars.pointB = point({10, 0, 0});
        cars.pointC = point({10, 0, 10});
        cars.pointD = point({0, 0, 10});
        cars.pointE = point({0, 0, 5});
        cars.moveSpeed = 10;
        cars.rotationSpeed = 0.5f;
        // Cars are spawned under an object of their own, so its child count is the number of cars
        // on the road.
        cars.RootCar = Object::create("Road");
        return cars;
    }
    static std::size_t carsOn(const CarController& cars) { return cars.RootCar->childCount(); }
};

TEST_F(SceneDecoration, CarsLeaveEveryFiveSecondsAndDriveOneLap) {
    CarController& cars = loop();
    cars.object().setActive(true);
    ASSERT_EQ(carsOn(cars), 1u) << "the first car leaves at once";
    Object& first = cars.RootCar->child(0);
    EXPECT_EQ(first.transform().position(), glm::vec3(0));
    runFor(0.5);
    EXPECT_NEAR(first.transform().position().x, 5, 0.2f) << "at moveSpeed on the way to B";
    // Now 5.1 s in: the second car has just left, and the first is still on its lap.
    runFor(4.6);
    EXPECT_EQ(carsOn(cars), 2u);
    // A lap: 10 + 10 + 10 + 5 + 5 units at 10 a second, and four turns of 0.5 s: 6 s.
    runFor(0.7);
    EXPECT_EQ(carsOn(cars), 2u);
    runFor(0.3);
    EXPECT_EQ(carsOn(cars), 1u) << "the first car is gone after its lap";
}

TEST_F(SceneDecoration, HidingTheLoopClearsTheRoadAndShowingItStartsAfresh) {
    CarController& cars = loop();
    cars.object().setActive(true);
    runFor(5.2);
    ASSERT_EQ(carsOn(cars), 2u);
    cars.object().setActive(false);
    frame();
    EXPECT_EQ(carsOn(cars), 0u);
    // Longer than the five seconds between cars, so a spawn timer left running would have put a
    // car on the road.
    runFor(6);
    EXPECT_EQ(carsOn(cars), 0u) << "its spawning ended with it";
    cars.object().setActive(true);
    EXPECT_EQ(carsOn(cars), 1u);
}

TEST_F(SceneDecoration, LoopWithoutCarsOrSpeedStaysEmpty) {
    for (int broken = 0; broken < 2; ++broken) {
        CarController& cars = loop();
        // The first pass has nothing to spawn. In the second the speed is 0, and since a leg's
        // time is its length divided by the speed, no finite drive would be possible. Each pass
        // builds its own loop with an empty road.
        if (broken == 0)
            cars.CarPrefabs.clear();
        else
            cars.moveSpeed = 0;
        cars.object().setActive(true);
        runFor(6);
        EXPECT_EQ(carsOn(cars), 0u) << broken;
    }
}

TEST_F(SceneDecoration, CarsHeadAlongTheirLegMeasuredFromTheLoopsRightAxis) {
    CarController& cars = loop();
    Handle<Object> car = Object::create("Car");
    car->transform().setEulerAngles({5, 0, 7});
    const struct {
        glm::vec3 a, b;
        // +X is yaw 0 and +Z is -90. For -X the row asks for 180, not -180, although both are the
        // same heading. The last row has two equal points, which give no direction, and expects 0.
        float yaw;
    } cases[] = {{{0, 0, 0}, {10, 0, 0}, 0},
                 {{0, 0, 0}, {0, 0, 10}, -90},
                 {{0, 0, 10}, {0, 0, 0}, 90},
                 {{10, 0, 0}, {0, 0, 0}, 180},
                 {{3, 0, 3}, {3, 0, 3}, 0}};
    for (const auto& c : cases) {
        const glm::vec3 angles = cars.CarRotation(*car, c.a, c.b);
        EXPECT_NEAR(angles.y, c.yaw, 1e-3f);
        EXPECT_NEAR(angles.x, 5, 1e-3f) << "pitch and roll are kept";
        EXPECT_NEAR(angles.z, 7, 1e-3f);
    }
    // The distance from the origin to (3, 4, 0) is 5, and 5 / 2 = 2.5 s.
    EXPECT_FLOAT_EQ(CarController::time({0, 0, 0}, {3, 4, 0}, 2), 2.5f);
}

TEST_F(SceneDecoration, CameraFollowsItsTargetAtItsStartingOffset) {
    Handle<Object> target = Object::create("Runner");
    Handle<Object> camera = Object::create("Camera");
    camera->transform().setPosition({0, 5, -8});
    auto& follow = camera->add<CameraController>();
    follow.Target = target;
    follow.SmoothFollow = 0.2f;
    // The offset is taken on this frame, while the target is still at the origin. Moving the
    // target earlier would make its new place part of the offset.
    frame();
    EXPECT_EQ(follow.m_Offset, glm::vec3(0, 5, -8));
    target->transform().setPosition({0, 0, 10});
    runFor(0.1);
    const float z = camera->transform().position().z;
    EXPECT_GT(z, -8);
    // With the target at z 10 the camera is heading for 10 - 8 = 2. After 0.1 s it must be under
    // way but not there yet.
    EXPECT_LT(z, 2) << "it lags behind";
    runFor(2);
    EXPECT_NEAR(camera->transform().position().z, 2, 1e-2f);
    EXPECT_NEAR(camera->transform().position().y, 5, 1e-2f);

    Handle<Object> lost = Object::create("Camera2");
    auto& idle = lost->add<CameraController>();
    frames(3);
    EXPECT_EQ(lost->transform().position(), glm::vec3(0)) << "without a target it stays put";
    // A still target: the camera closes in by e^-(frame x speed).
    const glm::vec3 next = idle.SmoothApproach({1, 1, 1}, {0, 0, 0}, {0, 0, 0}, 6);
    EXPECT_NEAR(next.x, std::exp(-korvel::Time::deltaTime() * 6), 1e-5f);
}

TEST_F(SceneDecoration, WideScreensWidenTheView) {
    Handle<Object> camera = Object::create("Camera");
    auto& lens = camera->add<korvel::Camera>();
    lens.setFieldOfView(50);
    auto& scale = camera->add<CameraScaleForSize>();
    // The portrait case comes first, while the lens still has the 50 set above; the wide screen
    // then changes it.
    scale.SetRatioCamera({1080, 1920});
    EXPECT_EQ(lens.fieldOfView(), 50) << "a portrait screen keeps the camera as it is";
    scale.SetRatioCamera({2340, 1080});
    // The value equals 1920 / 2340.
    EXPECT_NEAR(scale.ratio, 0.8205f, 1e-4f);
    EXPECT_NEAR(lens.fieldOfView(), 57.4f, 0.05f);

    lens.setOrthographic(true);
    scale.typeCamera = CameraScaleForSize::TypeCamera::Orthograhics;
    scale.SetRatioCamera({2340, 1080});
    // About 12.3. The same component now sets the orthographic size because both the lens and
    // typeCamera were switched.
    EXPECT_NEAR(lens.orthographicSize(), 0.8205f * 15, 1e-3f);
}

TEST_F(SceneDecoration, TexturesScrollAtTheirSpeed) {
    Handle<Object> water = Object::create("Water");
    auto shared = korvel::Material::make("Water");
    auto& renderer = water->add<korvel::MeshRenderer>(nullptr, shared);
    auto& animated = water->add<AnimatedTexture>();
    animated.SpeedX = 0.5f;
    animated.SpeedY = -1;
    auto& belt = water->add<Scenery::ScrollerTexture>();
    belt.speeScroll = 1;
    runFor(2);
    // 2 s at 0.5 gives 1, and at -1 gives -2. The tolerances allow for 0.04 s, a little over two
    // frames.
    EXPECT_NEAR(animated.CurrX, 1, 0.02f);
    EXPECT_NEAR(animated.CurrY, -2, 0.04f);
    EXPECT_NEAR(belt.offset, 0.2f, 0.004f) << "a tenth of its speed a second";
    EXPECT_NEAR(renderer.material().textureOffset().x, 0.2f, 0.004f) << "the later scroller writes last";
    EXPECT_EQ(shared->textureOffset(), glm::vec2(0)) << "the shared material stays still";
}

TEST_F(SceneDecoration, GradientRunsEvenlyThroughAtMostEightColours) {
    EXPECT_TRUE(GradientTextureMaker::pixels({}).empty());
    EXPECT_EQ(GradientTextureMaker::Create({}, TextureWrapMode::Clamp, FilterMode::Bilinear, false, false), nullptr);

    const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 0};
    const auto two = GradientTextureMaker::pixels({red, blue});
    ASSERT_EQ(two.size(), 512u);
    EXPECT_EQ(two[0], red);
    // Pixel i stands for the position i / 512, so 256 is exactly halfway. The last pixel is at 511
    // / 512 and so never quite reaches the final colour.
    EXPECT_NEAR(two[256].r, 0.5f, 1e-5f);
    EXPECT_NEAR(two[256].a, 0.5f, 1e-5f) << "alpha follows the colours";
    EXPECT_NEAR(two[511].b, 511.0f / 512, 1e-5f);

    const auto flat = GradientTextureMaker::pixels({red});
    EXPECT_EQ(flat.front(), red);
    EXPECT_EQ(flat.back(), red) << "one colour gives a flat texture";

    std::vector<glm::vec4> ten;
    for (int i = 0; i < 10; ++i) ten.emplace_back(static_cast<float>(i) / 10, 0, 0, 1);
    const auto eight = GradientTextureMaker::pixels(ten);
    // Only the first eight colours count, with red from 0 to 0.7. The last pixel is at 511 / 512 x
    // 7 = 6.986 steps of 0.1, about 0.699.
    EXPECT_NEAR(eight[511].r, 0.7f, 0.01f) << "the last two colours are ignored";

    auto texture = GradientTextureMaker::Create({red, blue}, TextureWrapMode::Clamp, FilterMode::Point, true, true);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 1);
    // The gradient's own wrap and filter settings must arrive as the engine's: Clamp stays Clamp,
    // and Point becomes Nearest.
    EXPECT_EQ(texture->wrap(), korvel::Texture::Wrap::Clamp);
    EXPECT_EQ(texture->filter(), korvel::Texture::Filter::Nearest);
    EXPECT_EQ(texture->image().at(0, 0), 0xFF0000FFu);
}

TEST_F(SceneDecoration, GradientGroundIsDarkUnderTheMenu) {
    Handle<Object> ground = Object::create("Ground");
    auto shared = korvel::Material::make("Ground");
    auto& renderer = ground->add<korvel::MeshRenderer>(nullptr, shared);
    auto& gradient = ground->add<GradientMaterial>();
    gradient.colors = {{0, 1, 0, 1}, {0, 0, 1, 1}};
    // True asks for the dark ground used under the menu. The gradient texture is still created and
    // attached; only the colour is black.
    gradient.CreateGradientBG(true);
    EXPECT_EQ(renderer.material().color(), glm::vec4(0, 0, 0, 1));
    const auto& texture = renderer.sharedMaterial()->mainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 512);
    // The colour alone is changed here, back to white, through the separate call.
    gradient.SetColorAbedoGround(false);
    EXPECT_EQ(renderer.material().color(), glm::vec4(1));
}

} // namespace
} // namespace velmora
