/*
 * Checks where LayoutGroup puts the children of a column, a row and a grid, and how nested groups
 * size each other. Each case builds a holder with items through group(), sets options, and calls
 * ui.layout() before it reads any rectangle back. Coordinates are canvas units with y growing
 * upwards, so a column counts down from the holder's top edge at 500.
 */
#include "platform/ui/LayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace korvel::testing {
namespace {

class Layout : public UiFixture {
protected:
    RectTransform* holder = nullptr;
    std::vector<RectTransform*> items;

    /// A 400 x 400 holder at (100, 100) with items of the given sizes.
    LayoutGroup& group(LayoutGroup::Kind kind, std::vector<glm::vec2> sizes) {
        holder = &box("holder", canvas, {100, 100}, {400, 400});
        for (glm::vec2 size : sizes) items.push_back(&makeUiObject("item", holder->object(), size));
        return holder->object().add<LayoutGroup>(kind);
    }
    UiRect at(std::size_t index) const { return items[index]->canvasRect(); }
};

TEST_F(Layout, AColumnStacksFromTheTopInsideThePadding) {
    LayoutGroup& column = group(LayoutGroup::Kind::Column, {{100, 50}, {200, 80}, {150, 40}});
    column.setPadding({10, 0, 0, 20});
    column.setSpacing(5);
    ui.layout();
    // Top 500 less padding 20 less height 50 gives 430. Each later item also takes off the
    // spacing: 430 - 5 - 80 = 345, then 345 - 5 - 40 = 300.
    EXPECT_EQ(at(0), (UiRect{{110, 430}, {100, 50}}));
    EXPECT_EQ(at(1), (UiRect{{110, 345}, {200, 80}}));
    EXPECT_EQ(at(2), (UiRect{{110, 300}, {150, 40}}));

    items[1]->object().setActive(false);
    ui.layout();
    EXPECT_EQ(at(2).min, glm::vec2(110, 385)) << "hidden children take no room";
}

TEST_F(Layout, ARowCentresItsBlockAndCanStretchAcross) {
    LayoutGroup& row = group(LayoutGroup::Kind::Row, {{100, 50}, {100, 80}});
    row.setSpacing(20);
    row.setChildAlignment(TextAnchor::MiddleCenter);
    ui.layout();
    // The block is 220 x 80 in a 400 x 400 holder.
    EXPECT_EQ(at(0), (UiRect{{190, 290}, {100, 50}}));
    // The centred block spans x 190 to 410 and y 260 to 340. Items line up with its top edge, so
    // the shorter first one starts at 340 - 50 = 290.
    EXPECT_EQ(at(1), (UiRect{{310, 260}, {100, 80}}));
    row.setControlCrossSize(true);
    ui.layout();
    EXPECT_EQ(at(0), (UiRect{{190, 100}, {100, 400}}));
}

TEST_F(Layout, AGridFillsRowsOfCellsAndCanFitItsContent) {
    LayoutGroup& grid = group(LayoutGroup::Kind::Grid, std::vector<glm::vec2>(5, glm::vec2(10, 10)));
    grid.setCellSize({120, 100});
    grid.setSpacing({10, 20});
    ui.layout();
    // 400 wide fits 3 cells of 120 with 10 between.
    EXPECT_EQ(at(0), (UiRect{{100, 400}, {120, 100}}));
    EXPECT_EQ(at(2), (UiRect{{360, 400}, {120, 100}}));
    // The fourth cell wraps to the next row: 400 - 100 - 20 = 280. The items' own 10 x 10 size
    // plays no part.
    EXPECT_EQ(at(3), (UiRect{{100, 280}, {120, 100}}));

    grid.setColumns(2);
    grid.setFitContent(true);
    ui.layout();
    // Five items in two columns need three rows, so the holder shrinks from 400 to 340.
    EXPECT_FLOAT_EQ(holder->canvasRect().height(), 3 * 100 + 2 * 20);
    EXPECT_EQ(at(4).min.y, holder->canvasRect().min.y);
}

TEST_F(Layout, InnerGroupsFitBeforeOuterOnesPlaceThem) {
    LayoutGroup& outer = group(LayoutGroup::Kind::Column, {{400, 10}, {400, 50}});
    (void)outer;
    auto& inner = items[0]->object().add<LayoutGroup>(LayoutGroup::Kind::Column);
    inner.setFitContent(true);
    makeUiObject("a", items[0]->object(), {100, 60});
    makeUiObject("b", items[0]->object(), {100, 60});
    ui.layout();
    // The inner group grows its item from 10 to 60 + 60 = 120, and the outer one must stack with
    // that new height.
    EXPECT_FLOAT_EQ(at(0).height(), 120);
    EXPECT_FLOAT_EQ(at(1).max().y, at(0).min.y);
}

} // namespace
} // namespace korvel::testing
