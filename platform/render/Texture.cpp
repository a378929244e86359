#include "platform/render/Texture.h"

#include "platform/core/Log.h"

#include <stdexcept>

namespace korvel {
namespace {

ImageDecoder* g_decoder = nullptr;

std::uint64_t nextTextureId() {
    static std::uint64_t last = 0;
    return ++last;
}

// The colour is packed with red in the top byte and alpha in the lowest: 0xFF00FFFF becomes the
// bytes 255, 0, 255, 255, an opaque magenta.
PixelImage solid(std::uint32_t rgba, int size) {
    PixelImage image{size, size, {}};
    image.pixels.resize(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        image.pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        image.pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        image.pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return image;
}

} // namespace

void ImageDecoder::install(ImageDecoder* decoder) {
    g_decoder = decoder;
}
ImageDecoder* ImageDecoder::installed() {
    return g_decoder;
}

Texture::Texture(PixelImage image) : m_image(std::move(image)), m_id(nextTextureId()) {
    if (m_image.empty() || m_image.pixels.size() != static_cast<std::size_t>(m_image.width) * m_image.height * 4)
        throw std::invalid_argument("a texture needs width * height RGBA pixels");
}

TexturePtr Texture::fromPixels(int width, int height, const std::uint8_t* rgba) {
    PixelImage image{width, height, {}};
    // For a zero or negative size the source pointer is not read, and the constructor's check gets
    // an image without pixels.
    if (width > 0 && height > 0) image.pixels.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    return std::make_shared<Texture>(std::move(image));
}

TexturePtr Texture::load(const std::string& path, int svgHeight) {
    // This text stays as the reason when no decoder is there to replace it.
    std::string error = "no image decoder is installed";
    PixelImage image;
    if (g_decoder) image = g_decoder->decode(path, svgHeight, error);
    if (image.empty()) {
        Log::error("Cannot load the image {}: {}", path, error);
        return std::make_shared<Texture>(solid(0xFF00FFFF, 2));
    }
    return std::make_shared<Texture>(std::move(image));
}

TexturePtr Texture::white() {
    return std::make_shared<Texture>(solid(0xFFFFFFFF, 1));
}

void Texture::setImage(PixelImage image) {
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        throw std::invalid_argument("a texture needs width * height RGBA pixels");
    m_image = std::move(image);
    ++m_version;
}

void Texture::uploaded() {
    // Swapping with a fresh vector gives the memory back, where clear() would keep the capacity.
    // The version stays, as the picture itself has not changed.
    if (m_letPixelsGo) std::vector<std::uint8_t>().swap(m_image.pixels);
}

void Texture::setFilter(Filter filter) {
    if (pixelsGone()) throw std::logic_error("a texture whose pixels have gone cannot be sampled anew");
    m_filter = filter;
    ++m_version;
}

void Texture::setWrap(Wrap wrap) {
    if (pixelsGone()) throw std::logic_error("a texture whose pixels have gone cannot be sampled anew");
    m_wrap = wrap;
    ++m_version;
}

} // namespace korvel
