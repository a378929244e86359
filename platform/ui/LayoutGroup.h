#pragma once
// Lays out the active children of its object in a row, a column or a grid, from the top left inside the padding,
// with the block of children placed by the alignment. Children keep their own sizes unless the group controls them
// across its axis. With fitContent the group's own size follows what it holds along its axis (the scroll list case).

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace korvel {

class LayoutGroup final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind kind = Kind::Column) : m_kind(kind) {}

    [[nodiscard]] Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    /// Left, bottom, right, top.
    void setPadding(glm::vec4 padding) { m_padding = padding; }
    [[nodiscard]] glm::vec4 padding() const { return m_padding; }
    /// Between neighbours; a grid uses both axes, a row x and a column y (a single number sets both).
    void setSpacing(glm::vec2 spacing) { m_spacing = spacing; }
    void setSpacing(float spacing) { m_spacing = {spacing, spacing}; }
    [[nodiscard]] glm::vec2 spacing() const { return m_spacing; }
    void setChildAlignment(TextAnchor alignment) { m_alignment = alignment; }
    [[nodiscard]] TextAnchor childAlignment() const { return m_alignment; }
    /// Stretches each child across the cross axis (height in a row, width in a column).
    void setControlCrossSize(bool control) { m_controlCross = control; }
    /// Grid cells; a grid gives its children this size.
    void setCellSize(glm::vec2 size) { m_cellSize = size; }
    [[nodiscard]] glm::vec2 cellSize() const { return m_cellSize; }
    /// Grid columns; 0 fits as many as the width allows.
    void setColumns(int columns) { m_columns = columns; }
    void setFitContent(bool fit) { m_fitContent = fit; }

    /// Places the children now. The UI system does this every frame before taps and drawing.
    void apply();

private:
    Kind m_kind;
    glm::vec4 m_padding{0, 0, 0, 0};
    glm::vec2 m_spacing{0, 0};
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_controlCross = false;
    glm::vec2 m_cellSize{100, 100};
    int m_columns = 0;
    bool m_fitContent = false;
};

} // namespace korvel
