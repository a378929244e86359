// The choice doors: what each kind is worth and the little model that floats over it.

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/track/TrackNames.h"

#include <fmt/format.h>

#include <array>

namespace velmora {

using namespace korvel;

namespace {

void book(MeshBuilder& b) {
    b.colour(palette::kCalm).roundedBox({0.7f, 0.9f, 0.2f}, 0.04f, 1);
    // The pages are 0.02 thicker than the cover and shifted towards +X, so they show on both faces
    // and leave a strip of cover 0.06 wide as the spine.
    b.colour(palette::kCard).at({0.04f, 0, 0}).box({0.66f, 0.84f, 0.22f});
}
void makeup(MeshBuilder& b) {
    b.colour(rgb(0xFF5FA2)).at({0, 0.2f, 0}).cylinder(0.12f, 0.4f, 10);
    b.colour(palette::kGold).at({0, -0.15f, 0}).cylinder(0.16f, 0.35f, 10);
}
void ring(MeshBuilder& b) {
    for (int i = 0; i < 12; ++i) {
        const float a = glm::radians(static_cast<float>(i) * 30);
        // Twelve beads, 30 degrees apart, start at the top. Neighbours on the 0.3 circle are about
        // 0.155 apart, less than a bead's 0.16 diameter, so they touch and read as one band.
        b.colour(palette::kGold).at({std::sin(a) * 0.3f, std::cos(a) * 0.3f - 0.1f, 0}).sphere(0.08f, 6, 4);
    }
    // Four sides make the cone a pyramid, the stone; its base sinks into the top bead.
    b.colour(rgb(0x9EF0FF)).at({0, 0.32f, 0}, {0, 45, 0}).cone(0.16f, 0, 0.22f, 4);
}
void university(MeshBuilder& b) {
    b.colour(palette::kNavy).at({0, 0.1f, 0}).box({0.8f, 0.06f, 0.8f});
    // No colour call here: the builder keeps the last one, so the cap stays navy like its board.
    b.at({0, -0.08f, 0}).cylinder(0.25f, 0.3f, 10);
    b.colour(palette::kGold).at({0.35f, -0.1f, 0.35f}).box({0.04f, 0.35f, 0.04f});
}
void work(MeshBuilder& b) {
    b.colour(rgb(0x7A4A2A)).roundedBox({0.8f, 0.55f, 0.25f}, 0.06f, 1);
    b.colour(palette::kGold).at({0, 0.34f, 0}).box({0.3f, 0.08f, 0.08f});
}
void bill(MeshBuilder& b) {
    b.colour(palette::kCard).roundedBox({0.6f, 0.8f, 0.04f}, 0.02f, 1);
    b.colour(palette::kDanger);
    // Each line is centred 0.01 in front of the sheet's face at 0.02, so its back rests on the
    // paper.
    for (float y : {0.2f, 0.05f, -0.1f}) b.at({0, y, 0.03f}).box({0.4f, 0.05f, 0.02f});
}
void casino(MeshBuilder& b) {
    b.colour(palette::kDanger).roundedBox({0.6f, 0.6f, 0.6f}, 0.1f, 2);
    b.colour(palette::kWhite);
    // The die's face is at 0.3, so the pips stand out as bumps; only the +Z face has them.
    for (glm::vec3 p : {glm::vec3(0, 0, 0.31f), glm::vec3(0.15f, 0.15f, 0.31f), glm::vec3(-0.15f, -0.15f, 0.31f)})
        b.at(p).sphere(0.06f, 6, 4);
}
void cigarette(MeshBuilder& b) {
    // The quarter turn about Z lays the cylinder along X, from -0.4 to 0.4. The orange end starts
    // at -0.37 and so overlaps it by 0.03, leaving no gap.
    b.colour(palette::kWhite).at({0, 0, 0}, {0, 0, 90}).cylinder(0.07f, 0.8f, 8);
    b.colour(palette::kOffer).at({-0.45f, 0, 0}, {0, 0, 90}).cylinder(0.07f, 0.16f, 8);
    b.colour(rgb(0xB0B0B8)).at({0.5f, 0.2f, 0}).sphere(0.1f, 6, 4);
}
void game(MeshBuilder& b) {
    b.colour(palette::kDark).roundedBox({0.8f, 0.4f, 0.2f}, 0.15f, 2);
    b.colour(palette::kDanger).at({0.22f, 0.05f, 0.11f}).sphere(0.06f, 6, 4);
    b.colour(palette::kCalm).at({-0.22f, 0.05f, 0.11f}).box({0.16f, 0.05f, 0.03f});
}
void party(MeshBuilder& b) {
    b.colour(rgb(0xFF5FA2)).cone(0.3f, 0, 0.8f, 10);
    // The cone's tip is at 0.4, inside the ball, which hides the point.
    b.colour(palette::kGold).at({0, 0.45f, 0}).sphere(0.1f, 6, 4);
}
void console(MeshBuilder& b) {
    b.colour(palette::kNavy).roundedBox({0.35f, 0.8f, 0.6f}, 0.05f, 1);
    b.colour(palette::kCalm).at({0.18f, 0.2f, 0}).box({0.02f, 0.3f, 0.04f});
}
void shopping(MeshBuilder& b) {
    b.colour(palette::kOffer).roundedBox({0.6f, 0.6f, 0.3f}, 0.04f, 1);
    b.colour(palette::kNavy).at({0, 0.4f, 0}).box({0.3f, 0.2f, 0.04f});
}
void television(MeshBuilder& b) {
    b.colour(palette::kDark).roundedBox({0.9f, 0.6f, 0.12f}, 0.05f, 1);
    // The screen's front is at 0.075 and the case's at 0.06; level with each other they would
    // flicker.
    b.colour(palette::kCalm).at({0, 0, 0.065f}).box({0.78f, 0.48f, 0.02f});
    b.colour(palette::kDark).at({0, -0.38f, 0}).box({0.3f, 0.16f, 0.1f});
}
void wine(MeshBuilder& b) {
    // Pairs of radius and height, from the foot up the stem to the rim, which the lathe turns
    // about the Y axis.
    const glm::vec2 glass[] = {{0.2f, -0.4f}, {0.02f, -0.38f}, {0.02f, 0}, {0.2f, 0.1f}, {0.22f, 0.4f}};
    b.colour(palette::kCard).lathe(glass, 10);
    // The radius of 0.19 keeps the wine just inside the bowl, which is a little over 0.2 wide from
    // the axis at this height.
    b.colour(rgb(0x8E1B26)).at({0, 0.2f, 0}).cylinder(0.19f, 0.14f, 10);
}
void virus(MeshBuilder& b) {
    models::spikyBall(b, {0, 0, 0}, 0.3f, rgb(0x7CFF6A));
}
void vaccine(MeshBuilder& b) {
    b.colour(palette::kCard).at({0, 0, 0}, {0, 0, 90}).cylinder(0.12f, 0.6f, 8);
    b.colour(palette::kCalm).at({0.3f, 0, 0}, {0, 0, 90}).cylinder(0.06f, 0.2f, 8);
    b.colour(rgb(0xB0B0B8)).at({-0.5f, 0, 0}, {0, 0, 90}).cylinder(0.015f, 0.3f, 4);
}
void exercise(MeshBuilder& b) {
    b.colour(rgb(0x8A8A98)).at({0, 0, 0}, {0, 0, 90}).cylinder(0.04f, 0.9f, 6);
    b.colour(palette::kDark);
    // The weights span 0.29 to 0.41 on each side, so the 0.9 bar shows 0.04 beyond them.
    for (float x : {-0.35f, 0.35f}) b.at({x, 0, 0}, {0, 0, 90}).cylinder(0.2f, 0.12f, 10);
}
void bitcoin(MeshBuilder& b) {
    b.colour(palette::kOffer).at({0, 0, 0}, {90, 0, 0}).cylinder(0.4f, 0.08f, 16);
    b.colour(palette::kWhite).at({0, 0, -0.05f}).box({0.12f, 0.4f, 0.02f});
}
void saving(MeshBuilder& b) {
    b.colour(rgb(0xFF9FC0)).sphere(0.35f, 10, 7);
    b.at({0, 0, 0.35f}).cylinder(0.1f, 0.1f, 8);
    // Turned about X to stand on edge, the coin reaches down to 0.3, sunk 0.05 into the top of the
    // body as if dropping in.
    b.colour(palette::kGold).at({0, 0.4f, 0}, {90, 0, 0}).cylinder(0.1f, 0.03f, 10);
}
// The shared figure: a head over a cone of clothes, with a wider hem for a woman. The head's top
// is at 0.51, and richGirl and richMan place their headwear by that height, so moving the head
// means moving both.
void person(MeshBuilder& b, Color clothes, bool woman) {
    b.colour(rgb(0xF2C39B)).at({0, 0.35f, 0}).sphere(0.16f, 8, 6);
    b.colour(clothes).at({0, -0.05f, 0}).cone(woman ? 0.3f : 0.2f, 0.14f, 0.5f, 10);
}
void poorGirl(MeshBuilder& b) {
    person(b, rgb(0x8A7560), true);
}
void poorMan(MeshBuilder& b) {
    person(b, rgb(0x8B6B4A), false);
}
void richGirl(MeshBuilder& b) {
    person(b, palette::kGold, true);
    b.colour(palette::kGold).at({0, 0.52f, 0}).cone(0.1f, 0, 0.12f, 5);
}
void richMan(MeshBuilder& b) {
    person(b, palette::kNavy, false);
    // The hat starts at 0.5, just below the top of the head, so that it doesn't hover.
    b.colour(palette::kDark).at({0, 0.6f, 0}).cylinder(0.12f, 0.2f, 10);
}

// Each door takes one of these two values, so doors differ in sign and not in size.
constexpr int kGood = 100;
constexpr int kBad = -100;

// The name is also the end of the door's template name, so renaming an entry renames its template.
// Keep the array's length in step with the list: too many entries don't compile, but too few leave
// blank doors at the end.
const std::array<DoorKind, 23> kDoors = {{
    {"Book", kGood, book},
    {"Makeup", kBad, makeup},
    {"Ring", kGood, ring},
    {"University", kGood, university},
    {"Work", kGood, work},
    {"Bill", kBad, bill},
    {"Casino", kBad, casino},
    {"Cigarette", kBad, cigarette},
    {"Game", kBad, game},
    {"Party", kBad, party},
    {"Playstation", kBad, console},
    {"Shopping", kBad, shopping},
    {"Television", kBad, television},
    {"Wine", kBad, wine},
    {"Virus", kBad, virus},
    {"Vaccine", kGood, vaccine},
    {"Exercise", kGood, exercise},
    {"BitCoin", kGood, bitcoin},
    {"Saving", kGood, saving},
    {"PoorGirl", kBad, poorGirl},
    {"PoorMan", kBad, poorMan},
    {"RichGirl", kGood, richGirl},
    {"RichMan", kGood, richMan},
}};

} // namespace

// The span looks straight into the static table, so it stays valid while the program runs and
// keeps the table's order.
std::span<const DoorKind> doorKinds() {
    return kDoors;
}
// "Book" gives "Door_Book"; unlike the three names below, this one has an underscore.
std::string doorTemplate(const DoorKind& kind) {
    return fmt::format("Door_{}", kind.name);
}
std::string moneyTemplate(int amount) {
    return fmt::format("Money{}", amount);
}
// The amount is written as given, sign included: 50 gives "Debt50", but -50 gives "Debt-50", a
// different name.
std::string debtTemplate(int amount) {
    return fmt::format("Debt{}", amount);
}
std::string clothesTemplate(int outfit) {
    return fmt::format("Clothes{}", outfit);
}

} // namespace velmora
