#pragma once
// A picture to draw with: RGBA pixels kept on the CPU side, uploaded by the renderer when first used or changed.
// Share one through std::shared_ptr. Main thread only.

#include "platform/render/PixelImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace korvel {

/// Turns an image file into pixels. The desktop installs one that reads PNG, JPEG and SVG.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    /// Empty, with the reason in `error`, when the file is missing or broken. SVG is drawn at `svgHeight` pixels tall
    /// when given.
    virtual PixelImage decode(const std::string& path, int svgHeight, std::string& error) = 0;

    /// The decoder that Texture::load uses; none by default. The caller keeps ownership.
    static void install(ImageDecoder* decoder);
    static ImageDecoder* installed();
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Clamp, Repeat };

    explicit Texture(PixelImage image);

    static TexturePtr fromPixels(int width, int height, const std::uint8_t* rgba);
    /// Decodes a PNG, JPEG or SVG file. A missing or broken file logs one line that names it and gives a small
    /// magenta texture, so the screen shows what is wrong without crashing.
    static TexturePtr load(const std::string& path, int svgHeight = 0);
    /// A 1 x 1 white texture.
    static TexturePtr white();

    [[nodiscard]] int width() const { return m_image.width; }
    [[nodiscard]] int height() const { return m_image.height; }
    [[nodiscard]] const PixelImage& image() const { return m_image; }
    /// Replaces the pixels; the renderer uploads them again.
    void setImage(PixelImage image);

    /// For a picture that only the renderer reads: once uploaded its pixels go, and only its size stays, so that it
    /// is not held twice (the renderer keeps its own copy). New pixels may still be set; the sampling is then fixed.
    void letPixelsGoOnceUploaded() { m_letPixelsGo = true; }
    /// The renderer holds these pixels now.
    void uploaded();
    [[nodiscard]] bool pixelsGone() const { return m_image.pixels.empty(); }

    [[nodiscard]] Filter filter() const { return m_filter; }
    void setFilter(Filter filter);
    [[nodiscard]] Wrap wrap() const { return m_wrap; }
    void setWrap(Wrap wrap);

    [[nodiscard]] std::uint64_t id() const { return m_id; }
    /// Changes with every change of pixels or sampling.
    [[nodiscard]] std::uint64_t version() const { return m_version; }

private:
    PixelImage m_image;
    Filter m_filter = Filter::Linear;
    Wrap m_wrap = Wrap::Repeat;
    std::uint64_t m_id;
    std::uint64_t m_version = 1;
    bool m_letPixelsGo = false;
};

} // namespace korvel
