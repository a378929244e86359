#pragma once
// Rasterises UI text with SDL_ttf: the bold face for letters, with its outline, and the colour emoji face for what
// the bold face lacks. A character neither face has is drawn as a stand-in box. A face that cannot be opened is
// reported once and its texts are left out; nothing crashes.

#include "platform/ui/TextRasterizer.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace korvel {

class SdlTextRasterizer final : public TextRasterizer {
public:
    static constexpr const char* kTextFont = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
    static constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    /// The sizes and outlines of the bold face kept open at once. Each open face keeps its own glyphs, a third of
    /// a MiB or so, and the interface asks for fifty sizes over a play; texts are kept rasterised anyway, so a face
    /// opened again costs little.
    static constexpr std::size_t kOpenFaces = 16;

    explicit SdlTextRasterizer(std::string textFont = kTextFont, std::string emojiFont = kEmojiFont);
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    std::shared_ptr<const UiBitmap> rasterize(const TextRequest& request) override;

    /// Whether each face opened; false after its one log line.
    [[nodiscard]] bool hasTextFont();
    [[nodiscard]] bool hasEmojiFont();

private:
    /// The bold face at a pixel size and outline, opened on first use; null when the file cannot be opened. Opening
    /// one more than kOpenFaces closes the one used longest ago, never one that this rasterisation asked for.
    _TTF_Font* textFont(int pixels, int outline);
    /// The emoji face at its one bitmap size.
    _TTF_Font* emojiFont();

    std::string m_textPath;
    std::string m_emojiPath;
    /// The bold face's file, read once: every size opens from it in memory. Opened from the file, each size and
    /// each glyph it loads went back to the disk with a seek and a read, which was most of a new label's cost.
    std::vector<std::uint8_t> m_textBytes;
    bool m_ready = false;
    bool m_textMissing = false;
    bool m_emojiMissing = false;
    struct OpenFace {
        _TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::map<std::pair<int, int>, OpenFace> m_textFonts;
    /// Counts the rasterisations: a face's last use is the one that last asked for it.
    std::uint64_t m_rasterisations = 0;
    _TTF_Font* m_emoji = nullptr;
};

} // namespace korvel
