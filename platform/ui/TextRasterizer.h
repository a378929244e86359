#pragma once
// Turning text into pixels, behind an interface so the UI runs, lays out and is tested without a font library.
// The desktop's implementation uses real fonts; tests use a fake that counts its calls.

#include "platform/ui/UiDrawList.h"

#include <memory>
#include <string>
#include <vector>

namespace korvel {

enum class TextAlign { Left, Center, Right };

/// A stretch of text in one colour.
struct TextRun {
    std::string text; // UTF-8
    Color color{1};
    bool operator==(const TextRun&) const = default;
};

struct TextStyle {
    float pixelSize = 36;
    Color outlineColor{0, 0, 0, 1};
    float outlinePixels = 0;
    TextAlign align = TextAlign::Center;
    /// Lines break at spaces to stay within this many pixels; 0 keeps each line whole.
    int wrapPixels = 0;
    bool operator==(const TextStyle&) const = default;
};

struct TextRequest {
    std::vector<TextRun> runs;
    TextStyle style;
    /// Equal for requests that give the same pixels.
    [[nodiscard]] std::string key() const;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    /// The text drawn on a transparent bitmap just large enough for it; an empty bitmap for empty text.
    /// Characters no font has are drawn as a visible stand-in, never dropped.
    virtual std::shared_ptr<const UiBitmap> rasterize(const TextRequest& request) = 0;
};

} // namespace korvel
