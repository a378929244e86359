/*
 * Lays children out in two passes: the first measures them into slots relative to a block, the
 * second writes anchors, sizes and positions. The slots are kept in between because the alignment
 * shift needs the size of the finished block. Between the passes the group may resize itself to
 * fit that block.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

struct Slot {
    RectTransform* rect;
    glm::vec2 offset; // of the child's top-left corner from the content block's top-left, y down
    glm::vec2 size;
};

/// 0 left or top, 0.5 middle, 1 right or bottom.
glm::vec2 alignmentOf(TextAnchor anchor) {
    // Relies on the enumerators running row by row from the upper left, three to a row: index 5 is
    // column 2, row 1, which gives {1, 0.5}.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

} // namespace

void LayoutGroup::apply() {
    auto* self = object().get<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    for (const auto& child : object().children())
        if (child->activeSelf())
            if (auto* rect = child->get<RectTransform>()) children.push_back(rect);

    const glm::vec2 inner = self->rect().size - glm::vec2(m_padding.x + m_padding.z, m_padding.y + m_padding.w);
    std::vector<Slot> slots;
    glm::vec2 block{0, 0};
    if (m_kind == Kind::Grid) {
        int columns = m_columns;
        // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: 320
        // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The minimum of 1 keeps the
        // modulo below from dividing by zero.
        if (columns <= 0)
            columns = std::max(1, static_cast<int>((inner.x + m_spacing.x) / (m_cellSize.x + m_spacing.x)));
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto column = static_cast<float>(static_cast<int>(i) % columns);
            const auto row = static_cast<float>(static_cast<int>(i) / columns);
            slots.push_back(
                {children[i], {column * (m_cellSize.x + m_spacing.x), row * (m_cellSize.y + m_spacing.y)}, m_cellSize});
        }
        const auto count = static_cast<int>(children.size());
        const int usedColumns = std::min(count, columns);
        // Rounds up, so a part-filled last row counts: 7 children in 3 columns give 9 / 3 = 3
        // rows.
        const int rows = (count + columns - 1) / columns;
        if (count > 0)
            block = {static_cast<float>(usedColumns) * (m_cellSize.x + m_spacing.x) - m_spacing.x,
                     static_cast<float>(rows) * (m_cellSize.y + m_spacing.y) - m_spacing.y};
    } else {
        const int axis = m_kind == Kind::Row ? 0 : 1;
        const int cross = 1 - axis;
        float along = 0;
        for (auto* child : children) {
            glm::vec2 size = child->rect().size;
            if (m_controlCross) size[cross] = inner[cross];
            glm::vec2 offset{0, 0};
            offset[axis] = along;
            slots.push_back({child, offset, size});
            along += size[axis] + m_spacing[axis];
            block[cross] = std::max(block[cross], size[cross]);
        }
        // The loop adds a gap after the last child too, which is taken off here; with no children
        // that would leave a negative length.
        block[axis] = children.empty() ? 0 : along - m_spacing[axis];
    }

    if (m_fitContent) {
        const int axis = m_kind == Kind::Row ? 0 : 1;
        glm::vec2 size = self->sizeDelta();
        // The size delta only adds to the anchors' span, so the span is subtracted from the wanted
        // size: 400 wanted over a span of 300 stores 100.
        const glm::vec2 span = self->rect().size - self->sizeDelta(); // what the anchors give
        size[axis] = block[axis] + (axis == 0 ? m_padding.x + m_padding.z : m_padding.y + m_padding.w) - span[axis];
        if (m_kind == Kind::Grid) size.y = block.y + m_padding.y + m_padding.w - span.y;
        self->setSizeDelta(size);
    }

    // Read again, since fitting may just have changed the size.
    const UiRect own = self->rect();
    const glm::vec2 room = own.size - glm::vec2(m_padding.x + m_padding.z, m_padding.y + m_padding.w) - block;
    // When the block is larger than the room the shift is held at zero, so it overflows to the
    // right and bottom and its start stays at the padding.
    const glm::vec2 shift = glm::max(room, glm::vec2(0)) * alignmentOf(m_alignment);
    // Children hang from the parent's top-left corner, so their places do not depend on its size.
    const glm::vec2 topLeft{m_padding.x + shift.x, -(m_padding.w + shift.y)};
    for (const auto& slot : slots) {
        RectTransform& child = *slot.rect;
        const glm::vec2 size = slot.size;
        // With both anchors on one point the span is zero, and the size delta below is the child's
        // whole size.
        child.setAnchors({0, 1}, {0, 1});
        child.setSizeDelta(size);
        const glm::vec2 corner = topLeft + glm::vec2(slot.offset.x, -slot.offset.y);
        // Steps from the corner to the pivot, with y up: a 100 by 40 child with a centred pivot
        // sits 50 right of and 20 below its corner.
        child.setAnchoredPosition({corner.x + size.x * child.pivot().x, corner.y - size.y * (1 - child.pivot().y)});
    }
}

} // namespace korvel
