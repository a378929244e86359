/*
 * Models the ten decorations from coloured primitives, one function per decoration, and hands out
 * the finished meshes. decorationMesh() picks the function by index, runs it once for a given
 * level and keeps the result. Each function builds a separate worn model for level 0 and returns
 * early; levels 1 and 2 share the code after that, with level 2 changing colours or sizes and
 * adding extra parts. The placement table and the function table are matched by position alone.
 */
#include "content/estate/EstateModels.h"

#include "content/art/Palette.h"
#include "platform/render/MeshBuilder.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace velmora::estate {

using namespace korvel;

namespace {

constexpr Color kStone = rgb(0xB9B4AA);
constexpr Color kStoneDark = rgb(0x8C877E);
constexpr Color kMarble = rgb(0xF2EEE6);
constexpr Color kWater = rgb(0x4FC3F7);
constexpr Color kWaterDeep = rgb(0x2A8FD8);
constexpr Color kWood = rgb(0xA0693A);
constexpr Color kWoodDark = rgb(0x6E4424);
constexpr Color kLeaf = rgb(0x4CB84A);
constexpr Color kLeafDark = rgb(0x2E8B3C);
constexpr Color kRoof = rgb(0xE0533D);
constexpr Color kWall = rgb(0xFFE3B3);
constexpr Color kRust = rgb(0x9A5B3A);
constexpr Color kDirt = rgb(0x9B7A55);
constexpr Color kPink = rgb(0xFF7FB0);
constexpr Color kPurple = rgb(0xA77BFF);
constexpr Color kGlass = rgb(0x9FE3FF);
constexpr Color kGold = palette::kGold;
constexpr Color kGoldDark = rgb(0xD99A1E);
constexpr Color kRed = rgb(0xE8383F);
constexpr Color kNavy = palette::kNavy;
constexpr Color kWhite = palette::kWhite;
constexpr Color kBlue = palette::kCalm;

// Each row is name, x, z and yaw. The row's position is the decoration's index, which also selects
// its function in kLooks, so a row moved here must be moved there too.
constexpr std::array<Decoration, 10> kDecorations = {{
    {"Fountain", 28, 42, 0},
    {"FlowerBed", 112, 24, -15},
    {"Statue", -46, 100, 10},
    {"Pool", 122, 150, 0},
    {"House", 40, 262, 0},
    {"Tree", -66, 238, 0},
    {"Gazebo", 150, 308, -20},
    {"Car", -34, 372, 20},
    {"Lamp", 86, 402, 0},
    {"Helipad", 156, 470, 0},
}};

using Builder = std::function<void(MeshBuilder&)>;

void fountain(MeshBuilder& b, int level) {
    const Color rim = level == 2 ? kGold : level == 1 ? kMarble : kStoneDark;
    b.colour(rim).at({0, 0.35f, 0}).cylinder(2.4f, 0.7f, 16);
    // The fill is centred at 0.72 and is 0.06 thick, so its top is at 0.75, just above the rim's
    // 0.7. Any lower and the solid rim cylinder would hide it.
    b.colour(level == 0 ? kDirt : kWater).at({0, 0.72f, 0}).cylinder(2.1f, 0.06f, 16);
    if (level == 0) {
        b.colour(kStone).at({0, 1.1f, 0}).cylinder(0.35f, 1.4f, 8);
        b.colour(kStoneDark).at({0.9f, 0.78f, 0.6f}, {0, 30, 0}).box({0.6f, 0.2f, 0.4f});
        return;
    }
    b.colour(rim).at({0, 1.4f, 0}).cylinder(0.35f, 1.6f, 10);
    b.colour(rim).at({0, 2.2f, 0}).cylinder(1.3f, 0.3f, 14);
    b.colour(kWater).at({0, 2.38f, 0}).cylinder(1.1f, 0.05f, 14);
    b.colour(kGlass).at({0, 2.9f, 0}).sphere(0.45f, 10, 6);
    for (int i = 0; i < 6; ++i) {
        // Sine for x and cosine for z spread the drops evenly in a circle. At radius 1.5 they hang
        // just outside the upper bowl, whose radius is 1.3.
        const float a = glm::radians(60.0f * static_cast<float>(i));
        b.colour(kWaterDeep).at({std::sin(a) * 1.5f, 1.3f, std::cos(a) * 1.5f}).sphere(0.22f, 6, 4);
    }
    if (level == 2) {
        b.colour(kGold).at({0, 3.3f, 0}).cylinder(0.25f, 1.0f, 8);
        b.colour(kGold).at({0, 3.9f, 0}).cylinder(0.7f, 0.2f, 12);
        b.colour(kGlass).at({0, 4.4f, 0}).sphere(0.55f, 10, 6);
        b.colour(kGoldDark).at({0, 5.1f, 0}).sphere(0.3f, 8, 6);
        for (int i = 0; i < 4; ++i) {
            // The 45 degree offset puts the four balls between the axes, on the basin's edge at
            // radius 2.4.
            const float a = glm::radians(90.0f * static_cast<float>(i) + 45);
            b.colour(kGold).at({std::sin(a) * 2.4f, 0.9f, std::cos(a) * 2.4f}).sphere(0.35f, 8, 6);
        }
    }
}

void flowerBed(MeshBuilder& b, int level) {
    b.colour(level == 0 ? kDirt : kWoodDark).at({0, 0.25f, 0}).roundedBox({5, 0.5f, 3}, 0.15f, 1);
    b.colour(kDirt).at({0, 0.52f, 0}).box({4.6f, 0.06f, 2.6f});
    if (level == 0) {
        for (int i = 0; i < 3; ++i)
            b.colour(kLeafDark).at({-1.5f + 1.5f * static_cast<float>(i), 0.8f, 0}).cone(0.18f, 0, 0.6f, 5);
        return;
    }
    const Color petals[] = {kPink, kGold, kPurple, kRed, kWhite};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            // The foot of one flower; stem, petals and centre are stacked from it. Columns run
            // from x = -1.8 to 1.8, rows are at z = -0.6 and 0.6.
            const glm::vec3 at{-1.8f + 0.9f * static_cast<float>(i), 0, -0.6f + 1.2f * static_cast<float>(row)};
            b.colour(kLeaf).at(at + glm::vec3(0, 0.9f, 0)).cylinder(0.08f, 0.8f, 5);
            // Adding the row shifts the second row by one colour, so flowers behind one another
            // differ: column 0 is pink, then gold.
            b.colour(petals[(i + row) % 5]).at(at + glm::vec3(0, 1.35f, 0)).sphere(0.38f, 8, 5);
            b.colour(kGold).at(at + glm::vec3(0, 1.4f, -0.3f)).sphere(0.12f, 6, 4);
        }
    if (level == 2) {
        // A golden arch over the bed, hung with roses.
        for (float side : {-2.6f, 2.6f}) b.colour(kGold).at({side, 2.2f, 0}).cylinder(0.15f, 4.4f, 8);
        // A cylinder stands along y, so turning it 90 degrees about z lays it across the two
        // posts. Its 5.4 length reaches 2.7 each way, just past their centres at 2.6.
        b.colour(kGold).at({0, 4.4f, 0}, {0, 0, 90}).cylinder(0.15f, 5.4f, 8);
        for (int i = 0; i < 7; ++i)
            b.colour(i % 2 ? kPink : kRed).at({-2.4f + 0.8f * static_cast<float>(i), 4.5f, 0}).sphere(0.32f, 8, 5);
    }
}

void statue(MeshBuilder& b, int level) {
    if (level == 0) {
        b.colour(kStoneDark).at({0, 0.9f, 0}, {0, 20, 8}).roundedBox({2.2f, 1.8f, 1.8f}, 0.5f, 1);
        b.colour(kStone).at({1.2f, 0.4f, 0.8f}, {10, 40, 0}).roundedBox({0.9f, 0.8f, 0.8f}, 0.3f, 1);
        return;
    }
    // Levels 1 and 2 share the same figure; the colour and the extras at the end tell them apart.
    const Color body = level == 2 ? kGold : kMarble;
    b.colour(level == 2 ? kNavy : kStone).at({0, 0.6f, 0}).roundedBox({2.6f, 1.2f, 2.6f}, 0.1f, 1);
    b.colour(body).at({0, 1.3f, 0}).box({2.0f, 0.2f, 2.0f});
    // A figure with a raised arm, as on a square.
    b.colour(body).at({0, 2.4f, 0}).capsule(0.55f, 2.2f, 10, 3);
    b.colour(body).at({0, 4.0f, 0}).sphere(0.5f, 10, 6);
    // The -30 degree turn leans the arm outwards, so its upper end comes close to (1.2, 5.0),
    // where level 2 puts the golden ball.
    b.colour(body).at({0.75f, 4.0f, 0}, {0, 0, -30}).capsule(0.18f, 1.6f, 6, 2);
    b.colour(body).at({-0.6f, 2.8f, 0}, {0, 0, 20}).capsule(0.18f, 1.3f, 6, 2);
    if (level == 2) {
        b.colour(kGoldDark).at({1.2f, 5.0f, 0}).sphere(0.35f, 8, 6);
        b.colour(kRed).at({0, 4.55f, 0}).cone(0.45f, 0.3f, 0.4f, 8);
        for (int i = 0; i < 4; ++i) {
            // On a circle of 1.6 the 45 degree offset gives x and z of about 1.13: on the corners
            // of the plinth (half width 1.3) but clear of the slab above it (half width 1.0).
            const float a = glm::radians(90.0f * static_cast<float>(i) + 45);
            b.colour(kGold).at({std::sin(a) * 1.6f, 1.5f, std::cos(a) * 1.6f}).cone(0.2f, 0, 0.6f, 6);
        }
    }
}

void pool(MeshBuilder& b, int level) {
    const Color deck = level == 2 ? kMarble : level == 1 ? rgb(0xE8D2A8) : kStoneDark;
    b.colour(deck).at({0, 0.2f, 0}).roundedBox({5.6f, 0.4f, 4.0f}, 0.1f, 1);
    // The water's top is at 0.45 and the deck's at 0.4, so it shows without a hole having to be
    // cut in the deck.
    b.colour(level == 0 ? rgb(0x6E8B5A) : kWater).at({0, 0.42f, 0}).roundedBox({4.4f, 0.06f, 2.8f}, 0.05f, 1);
    if (level == 0) {
        b.colour(kLeafDark).at({-1, 0.5f, 0.5f}).sphere(0.3f, 6, 4);
        return;
    }
    b.colour(kWhite).at({2.2f, 0.9f, 1.2f}).cylinder(0.08f, 1.0f, 5);
    b.colour(kWhite).at({2.2f, 0.9f, -1.2f}).cylinder(0.08f, 1.0f, 5);
    b.colour(kRed).at({-1.2f, 0.48f, 0.4f}).cylinder(0.4f, 0.12f, 10);
    // The white disc stands slightly higher than the red one (0.57 against 0.54), so the pair
    // looks like a swimming ring.
    b.colour(kWhite).at({-1.2f, 0.5f, 0.4f}).cylinder(0.22f, 0.14f, 10);
    if (level == 2) {
        // A slide, a striped umbrella and two loungers.
        b.colour(kBlue).at({-2.2f, 1.6f, -1.2f}, {0, 0, 35}).box({2.6f, 0.2f, 0.8f});
        b.colour(kGold).at({-3.0f, 1.3f, -1.2f}).cylinder(0.12f, 2.6f, 6);
        b.colour(kGold).at({3.6f, 1.6f, 0}).cylinder(0.08f, 3.2f, 6);
        // Eight three-sided cones share one centre, each turned 45 degrees further than the last.
        // Their corners stick out in alternating red and white, which makes the stripes.
        for (int i = 0; i < 8; ++i)
            b.colour(i % 2 ? kWhite : kRed)
                .at({3.6f, 3.2f, 0}, {0, 45.0f * static_cast<float>(i), 0})
                .cone(1.2f, 0.05f, 0.6f, 3);
        for (float z : {-1.0f, 1.0f}) b.colour(kWhite).at({3.6f, 0.6f, z}, {0, 0, 10}).box({1.8f, 0.2f, 0.7f});
    }
}

void house(MeshBuilder& b, int level) {
    if (level == 0) {
        b.colour(kWoodDark).at({0, 1.2f, 0}).box({3.6f, 2.4f, 2.8f});
        b.colour(kRust).at({0, 2.6f, 0}, {0, 0, 4}).box({4.2f, 0.2f, 3.4f});
        b.colour(kNavy).at({0, 0.8f, -1.42f}).box({0.8f, 1.6f, 0.05f});
        b.colour(kWood).at({1.1f, 1.5f, -1.42f}).box({0.7f, 0.6f, 0.05f});
        return;
    }
    const bool grand = level == 2;
    const Color wall = grand ? kMarble : kWall;
    // Roof, chimney and windows are all placed from this width, so they follow when it changes;
    // the columns and beam of the grand house are fixed.
    const float width = grand ? 6.0f : 4.4f;
    b.colour(wall).at({0, 1.6f, 0}).roundedBox({width, 3.2f, 3.4f}, 0.1f, 1);
    // A pitched roof of two slabs.
    b.colour(grand ? kNavy : kRoof).at({0, 3.9f, -0.9f}, {-35, 0, 0}).box({width + 0.6f, 0.25f, 2.4f});
    // The slabs tilt in opposite directions and meet in a ridge above z = 0, at a height of about
    // 4.6. Changing the angle or depth of one means changing the other, or the ridge opens.
    b.colour(grand ? kNavy : kRoof).at({0, 3.9f, 0.9f}, {35, 0, 0}).box({width + 0.6f, 0.25f, 2.4f});
    b.colour(kRed).at({width / 2 - 0.9f, 4.5f, 0.6f}).box({0.5f, 1.2f, 0.5f});
    b.colour(kWoodDark).at({0, 0.9f, -1.72f}).box({0.9f, 1.8f, 0.06f});
    // Windows keep 0.9 from the side walls: at x = -1.3 and 1.3 on the small house, -2.1 and 2.1
    // on the grand one.
    for (float x : {-width / 2 + 0.9f, width / 2 - 0.9f}) {
        b.colour(kGlass).at({x, 2.0f, -1.72f}).box({0.9f, 0.9f, 0.06f});
        // The bar sits slightly in front of the glass (z = -1.75 against -1.72) so that it is not
        // buried in it.
        b.colour(kWhite).at({x, 2.0f, -1.75f}).box({1.0f, 0.1f, 0.04f});
    }
    if (grand) {
        for (float x : {-1.8f, -0.7f, 0.7f, 1.8f}) b.colour(kWhite).at({x, 1.6f, -2.1f}).cylinder(0.18f, 3.2f, 8);
        // The columns end at 3.2, which is where this beam begins.
        b.colour(kGold).at({0, 3.35f, -2.1f}).box({4.4f, 0.3f, 0.7f});
        b.colour(kGold).at({0, 4.7f, 0}).sphere(0.4f, 8, 6);
        b.colour(kGold).at({0, 0.05f, -2.8f}).box({1.6f, 0.1f, 1.4f});
    }
}

void tree(MeshBuilder& b, int level) {
    if (level == 0) {
        b.colour(kWood).at({0, 0.7f, 0}).cylinder(0.12f, 1.4f, 6);
        b.colour(kLeafDark).at({0, 1.5f, 0}).sphere(0.4f, 6, 4);
        b.colour(kDirt).at({0, 0.05f, 0}).cylinder(0.8f, 0.1f, 8);
        return;
    }
    b.colour(kWood).at({0, 1.4f, 0}).cylinder(0.35f, 2.8f, 8);
    b.colour(kLeaf).at({0, 3.6f, 0}).sphere(1.9f, 10, 7);
    b.colour(kLeafDark).at({0.9f, 3.0f, 0.6f}).sphere(1.2f, 8, 6);
    b.colour(kLeafDark).at({-1.0f, 3.3f, -0.5f}).sphere(1.1f, 8, 6);
    const Color fruit = level == 2 ? kGold : kRed;
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 51 degrees nearly close the circle, leaving 54 for the last gap. The sine
        // of three times the angle moves the fruit up and down by as much as 0.5, so they do not
        // form a flat ring.
        const float a = glm::radians(51.0f * static_cast<float>(i));
        b.colour(fruit).at({std::sin(a) * 1.6f, 3.0f + 0.5f * std::sin(a * 3), std::cos(a) * 1.6f}).sphere(0.28f, 6, 4);
    }
    if (level == 2) {
        b.colour(kWood).at({0, 0.45f, -2.0f}).box({2.6f, 0.15f, 0.7f});
        for (float x : {-1.1f, 1.1f}) b.colour(kGold).at({x, 0.22f, -2.0f}).box({0.15f, 0.45f, 0.6f});
        b.colour(kWood).at({0, 0.85f, -2.3f}).box({2.6f, 0.7f, 0.12f});
        // A golden disc round the foot of the trunk, wider than the trunk by about 1 unit.
        b.colour(kGold).at({0, 0.1f, 0}).cylinder(1.4f, 0.2f, 12);
    }
}

void gazebo(MeshBuilder& b, int level) {
    if (level == 0) {
        b.colour(kWoodDark).at({0, 0.5f, 0}).box({2.4f, 0.15f, 0.7f});
        for (float x : {-1.0f, 1.0f}) b.colour(kWoodDark).at({x, 0.25f, 0}).box({0.15f, 0.5f, 0.6f});
        return;
    }
    const bool grand = level == 2;
    const Color post = grand ? kWhite : kWood;
    b.colour(grand ? kMarble : kWoodDark).at({0, 0.2f, 0}).cylinder(2.6f, 0.4f, 8);
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * static_cast<float>(i));
        // The posts run from 0.4, the top of the floor, to 3.6, where either roof overlaps them
        // slightly.
        b.colour(post).at({std::sin(a) * 2.1f, 2.0f, std::cos(a) * 2.1f}).cylinder(0.15f, 3.2f, 6);
    }
    if (grand) {
        b.colour(kWhite).at({0, 3.7f, 0}).cylinder(2.7f, 0.3f, 8);
        b.colour(kBlue).at({0, 4.5f, 0}).sphere(2.0f, 12, 6);
        b.colour(kGold).at({0, 6.4f, 0}).cone(0.3f, 0, 1.0f, 8);
        // Only 0.05 wider than the white slab, so it shows as a thin gold band along its upper
        // edge.
        b.colour(kGold).at({0, 3.9f, 0}).cylinder(2.75f, 0.12f, 8);
    } else {
        b.colour(kRoof).at({0, 4.2f, 0}).cone(3.0f, 0.2f, 1.4f, 6);
    }
    b.colour(kWood).at({0, 0.8f, 0}).cylinder(0.8f, 0.12f, 10);
    b.colour(kWood).at({0, 0.45f, 0}).cylinder(0.12f, 0.7f, 6);
}

void car(MeshBuilder& b, int level) {
    const Color body = level == 2 ? kGold : level == 1 ? kRed : kRust;
    // The car lies along z with its front at -z. Cabin, wheels and headlamps are placed from this
    // length, so the longer golden car keeps its proportions.
    const float length = level == 2 ? 5.4f : 4.0f;
    b.colour(body).at({0, 0.8f, 0}).roundedBox({2.0f, 0.8f, length}, 0.25f, 2);
    b.colour(level == 0 ? kStoneDark : kGlass)
        .at({0, 1.45f, level == 1 ? 0.2f : 0})
        .roundedBox({1.7f, 0.6f, length * 0.45f}, 0.2f, 1);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-length * 0.32f, length * 0.32f})
            b.colour(kNavy).at({x, 0.4f, z}, {0, 0, 90}).cylinder(0.4f, 0.3f, 10);
    if (level == 0) {
        b.colour(kDirt).at({0.4f, 1.22f, -1.2f}).box({0.7f, 0.05f, 0.6f});
        return;
    }
    b.colour(kWhite).at({-0.6f, 0.85f, -length / 2}).box({0.4f, 0.25f, 0.05f});
    b.colour(kWhite).at({0.6f, 0.85f, -length / 2}).box({0.4f, 0.25f, 0.05f});
    if (level == 1) b.colour(kNavy).at({0, 1.4f, length / 2 - 0.2f}).box({2.0f, 0.12f, 0.5f});
    if (level == 2) {
        b.colour(kNavy).at({0, 0.02f, 0}).roundedBox({3.4f, 0.04f, 7.0f}, 0.02f, 1);
        // Raised by 0.01 over the navy mat so that the red shows where the two overlap.
        b.colour(kRed).at({0, 0.03f, -4.2f}).box({1.6f, 0.04f, 1.6f});
        b.colour(kGoldDark).at({0, 1.25f, -length / 2 + 0.2f}).sphere(0.2f, 6, 4);
    }
}

void lamp(MeshBuilder& b, int level) {
    if (level == 0) {
        b.colour(kWoodDark).at({0, 1.2f, 0}).cylinder(0.12f, 2.4f, 6);
        b.colour(kStoneDark).at({0, 2.5f, 0}).box({0.5f, 0.4f, 0.5f});
        return;
    }
    const bool grand = level == 2;
    const Color metal = grand ? kGold : kNavy;
    const int lamps = grand ? 3 : 1;
    for (int i = 0; i < lamps; ++i) {
        // Centres the row on the origin: a single lamp gets x = 0, three get -2.2, 0 and 2.2.
        const float x = (static_cast<float>(i) - static_cast<float>(lamps - 1) / 2) * 2.2f;
        b.colour(metal).at({x, 0.2f, 0}).cylinder(0.5f, 0.4f, 8);
        b.colour(metal).at({x, 2.2f, 0}).cylinder(0.14f, 4.0f, 8);
        b.colour(rgb(0xFFF3B0)).at({x, 4.5f, 0}).sphere(0.55f, 10, 6);
        b.colour(metal).at({x, 5.1f, 0}).cone(0.55f, 0.05f, 0.4f, 8);
    }
    // The bar is 4.6 long, so it reaches 2.3 each way and ties the outer lamps to the middle one.
    if (grand) b.colour(kGold).at({0, 3.4f, 0}, {0, 0, 90}).cylinder(0.1f, 4.6f, 6);
}

void helipad(MeshBuilder& b, int level) {
    b.colour(level == 0 ? rgb(0x78A85A) : rgb(0x4A5060)).at({0, 0.1f, 0}).cylinder(3.0f, 0.2f, 16);
    if (level == 0) {
        b.colour(kDirt).at({0.5f, 0.22f, 0.3f}).cylinder(1.0f, 0.05f, 8);
        return;
    }
    b.colour(kWhite).at({0, 0.22f, 0}).cylinder(2.6f, 0.04f, 16);
    // A smaller grey disc on the white one leaves a painted ring 0.3 wide. The three bars after it
    // lie higher still and form the H.
    b.colour(rgb(0x4A5060)).at({0, 0.24f, 0}).cylinder(2.3f, 0.04f, 16);
    b.colour(kWhite).at({-0.7f, 0.27f, 0}).box({0.3f, 0.04f, 2.0f});
    b.colour(kWhite).at({0.7f, 0.27f, 0}).box({0.3f, 0.04f, 2.0f});
    b.colour(kWhite).at({0, 0.27f, 0}).box({1.4f, 0.04f, 0.3f});
    if (level == 2) {
        // A helicopter on the pad.
        b.colour(kGold).at({0, 1.4f, 0}).roundedBox({1.6f, 1.4f, 2.6f}, 0.5f, 2);
        b.colour(kGlass).at({0, 1.6f, -1.1f}).roundedBox({1.3f, 0.9f, 0.8f}, 0.3f, 1);
        b.colour(kGold).at({0, 1.5f, 2.4f}).box({0.3f, 0.3f, 2.4f});
        b.colour(kNavy).at({0, 2.25f, 0}).cylinder(0.12f, 0.3f, 6);
        b.colour(kNavy).at({0, 2.4f, 0}).box({5.2f, 0.06f, 0.3f});
        // The same blade turned by 90 degrees, which completes a rotor of four arms.
        b.colour(kNavy).at({0, 2.4f, 0}, {0, 90, 0}).box({5.2f, 0.06f, 0.3f});
        for (float x : {-0.7f, 0.7f}) b.colour(kNavy).at({x, 0.45f, 0}).box({0.12f, 0.1f, 2.6f});
    }
}

// Must keep the order and length of kDecorations: nothing checks that the two agree, and a swap
// would put the wrong model at a place.
const std::array<void (*)(MeshBuilder&, int), 10> kLooks = {fountain, flowerBed, statue, pool, house,
                                                            tree,     gazebo,    car,    lamp, helipad};

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const Decoration> decorations() {
    return kDecorations;
}

MeshPtr decorationMesh(std::size_t index, int level) {
    static std::map<std::pair<std::size_t, int>, MeshPtr> cache;
    // A reference into the map: a first request inserts a null pointer here, and the assignment
    // below fills that same entry.
    auto& mesh = cache[{index, level}];
    if (!mesh) {
        MeshBuilder b;
        // at() throws std::out_of_range for an index past the ten looks. The entry then stays
        // null, so a later request tries again.
        kLooks.at(index)(b, level);
        mesh = b.build();
    }
    return mesh;
}

} // namespace velmora::estate
