#include "platform/desktop/SdlTextRasterizer.h"

#include "platform/core/Log.h"
#include "platform/ui/Utf8.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace korvel {

namespace {

/// The colour emoji face holds bitmaps of this one size; they are scaled to the text.
constexpr int kEmojiPixels = 109;
/// Emoji stand this tall against the line of text.
constexpr float kEmojiShare = 0.95f;
constexpr char32_t kStandIn = U'\u25A1';

/// Characters that only shape the emoji before them: joiners, variation selectors, skin tones, tag letters.
bool joinsEmoji(char32_t c) {
    return c == 0x200D || c == 0xFE0F || c == 0xFE0E || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

/// The whole file, or nothing when it cannot be read.
std::vector<std::uint8_t> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}) : std::vector<std::uint8_t>{};
}

SDL_Color sdlColor(Color color) {
    auto channel = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// Takes ownership of a rendered surface and gives it as RGBA bytes (or null).
SDL_Surface* asRgba(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

/// Lays a surface of RGBA bytes over the bitmap at (x, y), with ordinary alpha blending.
void blendOver(UiBitmap& target, SDL_Surface* source, int x, int y) {
    if (!source) return;
    SDL_LockSurface(source);
    for (int row = 0; row < source->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= target.height) continue;
        const auto* from = static_cast<const Uint8*>(source->pixels) + static_cast<std::ptrdiff_t>(row) * source->pitch;
        for (int column = 0; column < source->w; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= target.width) continue;
            const Uint8* s = from + static_cast<std::ptrdiff_t>(column) * 4;
            std::uint8_t* d = &target.pixels[(static_cast<std::size_t>(ty) * target.width + tx) * 4];
            const float sa = s[3] / 255.0f;
            if (sa <= 0) continue;
            const float da = d[3] / 255.0f;
            const float outA = sa + da * (1 - sa);
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / outA));
            d[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
        }
    }
    SDL_UnlockSurface(source);
}

/// A stretch of one face and colour with no space in it, or a single space.
struct Piece {
    std::string text;
    Color color;
    bool emoji = false;
    bool space = false;
    bool lineBreak = false;
    int width = 0;
};

/// Splits the runs into pieces of one face and colour, with spaces and line breaks apart so lines can break there.
/// What neither face draws is the stand-in box, or a question mark when the text face lacks even that.
std::vector<Piece> splitIntoPieces(const TextRequest& request, TTF_Font* font, TTF_Font* emoji) {
    const bool hasStandIn = TTF_GlyphIsProvided32(font, kStandIn) != 0;
    std::vector<Piece> pieces;
    auto add = [&](const std::string& text, Color color, bool isEmoji) {
        if (!pieces.empty() && !pieces.back().space && !pieces.back().lineBreak && pieces.back().emoji == isEmoji &&
            pieces.back().color == color)
            pieces.back().text += text;
        else
            pieces.push_back({text, color, isEmoji});
    };
    for (const auto& run : request.runs)
        for (char32_t c : utf8::decode(run.text)) {
            if (c == U'\n')
                pieces.push_back({"", run.color, false, false, true});
            else if (c == U' ')
                pieces.push_back({" ", run.color, false, true});
            else if (joinsEmoji(c)) {
                if (!pieces.empty() && pieces.back().emoji) pieces.back().text += utf8::encode(c);
            } else if (TTF_GlyphIsProvided32(font, c))
                add(utf8::encode(c), run.color, false);
            else if (emoji && TTF_GlyphIsProvided32(emoji, c))
                add(utf8::encode(c), run.color, true);
            else
                add(hasStandIn ? utf8::encode(kStandIn) : "?", run.color, false);
        }
    return pieces;
}

/// Gives each piece its width; emoji are scaled to emojiHeight.
void measure(std::vector<Piece>& pieces, TTF_Font* font, TTF_Font* emoji, int emojiHeight) {
    for (Piece& piece : pieces) {
        if (piece.lineBreak) continue;
        int width = 0;
        int height = 0;
        if (piece.emoji) {
            TTF_SizeUTF8(emoji, piece.text.c_str(), &width, &height);
            width = height > 0 ? width * emojiHeight / height : 0;
        } else {
            TTF_SizeUTF8(font, piece.text.c_str(), &width, &height);
        }
        piece.width = width;
    }
}

struct Placed {
    const Piece* piece;
    int x;
};

/// The pieces of each line, where each starts, and each line's width.
struct Lines {
    std::vector<std::vector<Placed>> rows{1};
    std::vector<int> widths = std::vector<int>(1, 0);

    void startLine() {
        rows.emplace_back();
        widths.push_back(0);
    }
    void place(const Piece& piece) {
        rows.back().push_back({&piece, widths.back()});
        widths.back() += piece.width;
    }
};

/// Greedy line breaking at spaces; a word wider than the line stays whole.
Lines breakLines(const std::vector<Piece>& pieces, int wrap) {
    Lines lines;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.lineBreak) {
            lines.startLine();
            continue;
        }
        if (piece.space) {
            if (!lines.rows.back().empty()) lines.place(piece);
            continue;
        }
        int word = 0;
        for (std::size_t j = i; j < pieces.size() && !pieces[j].space && !pieces[j].lineBreak; ++j)
            word += pieces[j].width;
        const bool startsWord = i == 0 || pieces[i - 1].space;
        if (startsWord && wrap > 0 && lines.widths.back() > 0 && lines.widths.back() + word > wrap) {
            // Trailing spaces do not count against the line.
            while (!lines.rows.back().empty() && lines.rows.back().back().piece->space) {
                lines.widths.back() -= lines.rows.back().back().piece->width;
                lines.rows.back().pop_back();
            }
            lines.startLine();
        }
        lines.place(piece);
    }
    return lines;
}

/// Draws a piece of emoji scaled from the face's one size to the piece's width and emojiHeight, at (x, y).
void drawEmoji(UiBitmap& bitmap, TTF_Font* emoji, const Piece& piece, int x, int y, int emojiHeight) {
    SDL_Surface* glyphs = asRgba(TTF_RenderUTF8_Blended(emoji, piece.text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!glyphs || piece.width <= 0) {
        SDL_FreeSurface(glyphs);
        return;
    }
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, piece.width, emojiHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (scaled) {
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(glyphs, nullptr, scaled, nullptr);
        blendOver(bitmap, scaled, x, y);
        SDL_FreeSurface(scaled);
    }
    SDL_FreeSurface(glyphs);
}

/// Draws a piece of text in one colour, at (x, y).
void drawText(UiBitmap& bitmap, TTF_Font* font, const std::string& text, Color color, int x, int y) {
    SDL_Surface* face = asRgba(TTF_RenderUTF8_Blended(font, text.c_str(), sdlColor(color)));
    blendOver(bitmap, face, x, y);
    SDL_FreeSurface(face);
}

} // namespace

SdlTextRasterizer::SdlTextRasterizer(std::string textFont, std::string emojiFont)
    : m_textPath(std::move(textFont)), m_emojiPath(std::move(emojiFont)) {}

SdlTextRasterizer::~SdlTextRasterizer() {
    for (auto& [size, face] : m_textFonts) TTF_CloseFont(face.font);
    if (m_emoji) TTF_CloseFont(m_emoji);
    if (m_ready) TTF_Quit();
}

_TTF_Font* SdlTextRasterizer::textFont(int pixels, int outline) {
    if (m_textMissing) return nullptr;
    if (!m_ready) {
        if (TTF_Init() != 0) {
            Log::error("Text is not drawn: the font library did not start ({})", TTF_GetError());
            m_textMissing = m_emojiMissing = true;
            return nullptr;
        }
        m_ready = true;
    }
    const auto key = std::make_pair(pixels, outline);
    if (auto found = m_textFonts.find(key); found != m_textFonts.end()) {
        found->second.lastUse = m_rasterisations;
        return found->second.font;
    }
    if (m_textFonts.size() >= kOpenFaces) {
        // A rasterisation asks for two faces at most, both used now: the oldest is neither.
        const auto oldest = std::min_element(m_textFonts.begin(), m_textFonts.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        m_textFonts.erase(oldest);
    }
    if (m_textBytes.empty()) m_textBytes = readWhole(m_textPath);
    TTF_Font* font =
        m_textBytes.empty()
            ? nullptr
            : TTF_OpenFontRW(SDL_RWFromConstMem(m_textBytes.data(), static_cast<int>(m_textBytes.size())), 1, pixels);
    if (!font) {
        Log::error("Text is not drawn: cannot open the font {} ({}); install fonts-lato", m_textPath,
                   m_textBytes.empty() ? "it cannot be read" : TTF_GetError());
        m_textMissing = true;
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    // Unhinted: at the sizes the interface uses, hinting changes nothing that shows, and its interpreter took the
    // most of the frame in which a screen full of new labels first opens.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    m_textFonts.emplace(key, OpenFace{font, m_rasterisations});
    return font;
}

_TTF_Font* SdlTextRasterizer::emojiFont() {
    if (m_emoji || m_emojiMissing || !m_ready) return m_emoji;
    m_emoji = TTF_OpenFont(m_emojiPath.c_str(), kEmojiPixels);
    if (!m_emoji) {
        Log::error("Emoji are drawn as boxes: cannot open the font {} ({}); install fonts-noto-color-emoji",
                   m_emojiPath, TTF_GetError());
        m_emojiMissing = true;
    }
    return m_emoji;
}

bool SdlTextRasterizer::hasTextFont() {
    return textFont(36, 0) != nullptr;
}

bool SdlTextRasterizer::hasEmojiFont() {
    return hasTextFont() && emojiFont() != nullptr;
}

std::shared_ptr<const UiBitmap> SdlTextRasterizer::rasterize(const TextRequest& request) {
    ++m_rasterisations;
    auto bitmap = std::make_shared<UiBitmap>();
    const int pixels = std::max(1, static_cast<int>(std::lround(request.style.pixelSize)));
    // An outline that cannot be seen is no outline: the face library would draw a clear colour opaque, and its
    // margin would shrink the text in its box for nothing.
    const int outline =
        request.style.outlineColor.a > 0 ? std::max(0, static_cast<int>(std::lround(request.style.outlinePixels))) : 0;
    TTF_Font* font = textFont(pixels, 0);
    if (!font) return bitmap;
    TTF_Font* emoji = emojiFont();
    std::vector<Piece> pieces = splitIntoPieces(request, font, emoji);
    const int lineHeight = TTF_FontLineSkip(font);
    const int emojiHeight = static_cast<int>(std::lround(static_cast<float>(TTF_FontHeight(font)) * kEmojiShare));
    measure(pieces, font, emoji, emojiHeight);
    const Lines lines = breakLines(pieces, request.style.wrapPixels);

    const int widest = *std::max_element(lines.widths.begin(), lines.widths.end());
    if (widest == 0) return bitmap;
    bitmap->width = widest + 2 * outline;
    bitmap->height = static_cast<int>(lines.rows.size()) * lineHeight + 2 * outline;
    bitmap->pixels.assign(static_cast<std::size_t>(bitmap->width) * bitmap->height * 4, 0);

    TTF_Font* outlined = outline > 0 ? textFont(pixels, outline) : nullptr;
    bool drewEmoji = false;
    for (std::size_t line = 0; line < lines.rows.size(); ++line) {
        const int room = widest - lines.widths[line];
        const int shift = request.style.align == TextAlign::Left     ? 0
                          : request.style.align == TextAlign::Center ? room / 2
                                                                     : room;
        const int y = static_cast<int>(line) * lineHeight;
        // Outlines first, so no outline covers a neighbour's letters.
        if (outlined)
            for (const auto& [piece, x] : lines.rows[line])
                if (!piece->emoji && !piece->space)
                    drawText(*bitmap, outlined, piece->text, request.style.outlineColor, shift + x, y);
        for (const auto& [piece, x] : lines.rows[line]) {
            if (piece->space) continue;
            if (piece->emoji) {
                drawEmoji(*bitmap, emoji, *piece, shift + x + outline, y + outline + (lineHeight - emojiHeight) / 2,
                          emojiHeight);
                drewEmoji = true;
            } else
                drawText(*bitmap, font, piece->text, piece->color, shift + x + outline, y + outline);
        }
    }
    // The emoji face keeps each glyph it draws, a colour picture of 136 x 128 at its one size: the flags and the
    // faces come to some 5 MiB, held for as long as the face is open, for texts that the cache keeps drawn anyway.
    // Setting the hinting it has lets them go; a glyph drawn again is read again from the face.
    if (drewEmoji) TTF_SetFontHinting(emoji, TTF_GetFontHinting(emoji));
    return bitmap;
}

} // namespace korvel
