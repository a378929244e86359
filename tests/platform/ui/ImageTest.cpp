/*
 * Checks the geometry an image puts in the draw list: partial fills, nine-part sprites and rounded
 * corners. A test sets up the image, runs a frame to rebuild the list and then measures the quads,
 * by total area or by their outermost corner. The sums take in every quad drawn, so the image must
 * stay the only thing on the canvas.
 */
#include "tests/platform/ui/UiFixture.h"

namespace korvel::testing {
namespace {

class ImageShapes : public UiFixture {
protected:
    Image* image = nullptr;
    void SetUp() override { image = &panel("image", canvas, {100, 100}, {200, 100}); }

    /// The area the image covers, from its quads (each a fan of two triangles).
    float coveredArea() {
        frame();
        float area = 0;
        for (const auto& quad : ui.drawList().quads) {
            auto triangle = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
                // Half the cross product; the absolute value makes the winding irrelevant.
                // Overlapping quads would be counted twice.
                return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            };
            area += triangle(quad.corners[0], quad.corners[1], quad.corners[2]) +
                    triangle(quad.corners[0], quad.corners[2], quad.corners[3]);
        }
        return area;
    }
};

TEST_F(ImageShapes, FillAmountIsClampedAndReadBack) {
    for (auto [set, read] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}}) {
        image->setFillAmount(set);
        EXPECT_FLOAT_EQ(image->fillAmount(), read);
    }
}

TEST_F(ImageShapes, FillsCoverTheirShareOfTheRectangle) {
    image->setType(Image::Type::Filled);
    // The rectangle is 200 x 100, 20,000 square units, its centre 100 from the sides and 50 from the top and bottom.
    const struct {
        Image::FillMethod method;
        int origin;
        float amount;
        float area;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, 10000},
        {Image::FillMethod::Horizontal, 1, 0.25f, 5000},
        {Image::FillMethod::Vertical, 1, 0.7f, 14000},
        {Image::FillMethod::Radial360, 2, 0.125f, 1250}, // 45 degrees from the top meets the top edge 50 along
        {Image::FillMethod::Radial360, 0, 0.5f, 10000},
        {Image::FillMethod::Radial360, 3, 0.75f, 15000},
        {Image::FillMethod::Radial360, 1, 1, 20000},
        {Image::FillMethod::Horizontal, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The image keeps its settings between cases, so all three are set each time. A straight
        // fill covers amount times 20,000, but a radial one goes by angle: an eighth of a turn is
        // a triangle of 50 x 50 / 2 = 1,250, not 2,500.
        image->setFillMethod(c.method);
        image->setFillOrigin(c.origin);
        image->setFillAmount(c.amount);
        EXPECT_NEAR(coveredArea(), c.area, 1) << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
    }
    // Anticlockwise from the top by 45 degrees covers the mirror image: the same area, left of the middle.
    image->setFillMethod(Image::FillMethod::Radial360);
    image->setFillOrigin(2);
    image->setFillClockwise(false);
    image->setFillAmount(0.125f);
    EXPECT_NEAR(coveredArea(), 1250, 1);
    // Area cannot tell the two directions apart, so the corners must also stay left of the centre,
    // at 100 + 200 / 2 = 200.
    for (const auto& quad : ui.drawList().quads)
        for (glm::vec2 corner : quad.corners) EXPECT_LE(corner.x, 200.001f);
}

TEST_F(ImageShapes, AHorizontalFillCutsFromItsOrigin) {
    image->setType(Image::Type::Filled);
    image->setFillAmount(0.25f);
    frame();
    float right = 0;
    for (const auto& quad : ui.drawList().quads)
        for (glm::vec2 corner : quad.corners) right = std::max(right, corner.x);
    // The left edge at 100 plus 0.25 x 200. Method and origin are left at their defaults here.
    EXPECT_FLOAT_EQ(right, 150);
    // Its texture is cut with it, not squeezed.
    float rightU = 0;
    for (const auto& quad : ui.drawList().quads)
        for (glm::vec2 uv : quad.uvs) rightU = std::max(rightU, uv.x);
    EXPECT_FLOAT_EQ(rightU, 0.25f);
}

TEST_F(ImageShapes, SlicedKeepsItsBordersAndRoundedCornersStayInside) {
    auto sprite = Sprite::fromFile("ui/card.png", {64, 64}, {16, 16, 16, 16});
    image->setSprite(sprite);
    image->setType(Image::Type::Sliced);
    frame();
    ASSERT_EQ(ui.drawList().quads.size(), 9u);
    const auto& corner = ui.drawList().quads[0];
    // Opposite corners of the first piece: the border keeps its 16 units although the 64 x 64
    // sprite is stretched to 200 x 100. Its texture ends at 16 / 64 = 0.25.
    EXPECT_EQ(corner.corners[2] - corner.corners[0], glm::vec2(16, 16));
    EXPECT_EQ(corner.texture.path, "ui/card.png");
    EXPECT_FLOAT_EQ(corner.uvs[2].x, 0.25f);

    image->setSprite(nullptr);
    image->setType(Image::Type::Simple);
    image->setCornerRadius(20);
    const float rounded = coveredArea();
    EXPECT_LT(rounded, 20000);
    // Each corner loses a 20 x 20 square less a quarter circle, about 343 for the four, which
    // leaves 19,657. The tolerance allows for arcs made of straight pieces.
    EXPECT_NEAR(rounded, 20000 - (4 - 3.14159f) * 400, 20);
}

} // namespace
} // namespace korvel::testing
