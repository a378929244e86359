#pragma once
// A label: UTF-8 text in its rectangle, in the game's bold face, white with a navy outline unless told otherwise,
// with optional colour markup. Rasterised once per change of what it shows; fading it never rasterises again.

#include "platform/ui/Graphic.h"
#include "platform/ui/TextRasterizer.h"

#include <string>

namespace korvel {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text final : public Graphic {
public:
    static constexpr Color kNavy{0x1E / 255.0f, 0x28 / 255.0f, 0x50 / 255.0f, 1};

    Text() : Graphic(false) {}

    [[nodiscard]] const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    /// What the player reads: the text without the markup it consumed.
    [[nodiscard]] std::string shownText() const;
    /// Characters, not bytes, of the shown text.
    [[nodiscard]] std::size_t characterCount() const;
    /// Canvas units.
    [[nodiscard]] float fontSize() const { return m_fontSize; }
    void setFontSize(float size) { m_fontSize = size; }
    [[nodiscard]] TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor alignment) { m_alignment = alignment; }
    /// Whether <color=#RRGGBB> tags colour the text (on) or show as written (off).
    [[nodiscard]] bool supportRichText() const { return m_richText; }
    void setSupportRichText(bool on) { m_richText = on; }
    [[nodiscard]] Color outlineColor() const { return m_outlineColor; }
    void setOutlineColor(Color color) { m_outlineColor = color; }
    /// Canvas units; 0 for none.
    [[nodiscard]] float outlineWidth() const { return m_outlineWidth; }
    void setOutlineWidth(float width) { m_outlineWidth = width; }
    /// Breaks lines to fit the rectangle's width.
    [[nodiscard]] bool wrap() const { return m_wrap; }
    void setWrap(bool wrap) { m_wrap = wrap; }
    /// Scales down a text that would overflow its rectangle, so nothing is cut off.
    [[nodiscard]] bool shrinkToFit() const { return m_shrinkToFit; }
    void setShrinkToFit(bool shrink) { m_shrinkToFit = shrink; }

    /// The size the text takes at its font size, in canvas units; zero when nothing rasterises.
    [[nodiscard]] glm::vec2 preferredSize();

    void paint(std::vector<UiQuad>& out, const PaintContext& context) override;
    /// Where it was last drawn, in its own space; before any drawing, a zero-width rectangle where it would start.
    [[nodiscard]] UiRect drawnRect() const;
    /// The pixels it was last drawn with, spread over drawnRect(); null before any drawing.
    [[nodiscard]] const std::shared_ptr<const UiBitmap>& drawnBitmap() const { return m_drawnBitmap; }

private:
    TextRequest request(float pixelsPerUnit, float wrapWidth) const;
    /// The bitmap of a request, reusing the last one while nothing has changed.
    std::shared_ptr<const UiBitmap> bitmapFor(const TextRequest& request);

    std::string m_text;
    float m_fontSize = 40;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    bool m_richText = true;
    Color m_outlineColor = kNavy;
    float m_outlineWidth = 3;
    bool m_wrap = true;
    bool m_shrinkToFit = true;
    std::string m_lastKey;
    std::shared_ptr<const UiBitmap> m_lastBitmap;
    std::shared_ptr<const UiBitmap> m_drawnBitmap;
    UiRect m_drawn;
    bool m_hasDrawn = false;
};

} // namespace korvel
