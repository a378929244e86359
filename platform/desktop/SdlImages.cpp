/*
 * Moves pictures between encoded form and tightly packed RGBA pixels. Both decoding paths, from a
 * path and from bytes in memory, end in one helper that converts whatever surface was loaded and
 * copies it out, so callers see a single pixel layout. Saving to a file lays a surface over the
 * caller's pixels, while encoding to memory hands them straight to libpng. Failures come back as
 * an empty image, false or nullopt, and no state is kept here between calls.
 */
#include "platform/desktop/SdlImages.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace korvel {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Only the text is lowered, so the suffix must be given in lower case: "A.SVG" matches ".svg", but
// nothing matches ".SVG".
bool endsWith(const std::string& text, const char* suffix) {
    const std::size_t length = std::strlen(suffix);
    if (text.size() < length) return false;
    return std::equal(text.end() - static_cast<std::ptrdiff_t>(length), text.end(), suffix,
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Takes the loaded surface, whatever its format, and copies it out row by row as RGBA.
PixelImage toPixels(Surface loaded, std::string& error) {
    if (!loaded) {
        error = IMG_GetError();
        return {};
    }
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        error = rgba ? "the image has no pixels" : SDL_GetError();
        return {};
    }
    // A surface's pitch may exceed width times 4 because of padding, so rows are copied one at a
    // time: the source steps by pitch, the result by rowBytes.
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    PixelImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(rowBytes * static_cast<std::size_t>(rgba->h))};
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba.get());
    return image;
}

// RGBA32 is R, G, B, A in memory, the image's own order, whatever the machine's byte order.
Surface wrap(const PixelImage& image) {
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it. The size check keeps SDL from reading past the vector: a 2 x 3 image needs exactly 24
    // bytes.
    const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.empty() || image.pixels.size() != expected) return nullptr;
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace

PixelImage SdlImageDecoder::decode(const std::string& path, int svgHeight, std::string& error) {
    // The height matters only for SVG names; other files, and an SVG asked for with height 0 or
    // less, load at their own size.
    if (svgHeight > 0 && endsWith(path, ".svg")) {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file) {
            error = SDL_GetError();
            return {};
        }
        // Width 0 lets SDL_image derive the width from the height, keeping the proportions. This
        // call leaves the stream open, hence the close below.
        Surface loaded(IMG_LoadSizedSVG_RW(file, 0, svgHeight));
        SDL_RWclose(file);
        return toPixels(std::move(loaded), error);
    }
    return toPixels(Surface(IMG_Load(path.c_str())), error);
}

PixelImage decodeImageBytes(std::string_view bytes, std::string& error) {
    // SDL takes the length as an int, so a larger buffer is refused before the cast could wrap.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "no image bytes";
        return {};
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        error = SDL_GetError();
        return {};
    }
    // The 1 makes SDL_image close the source, even when loading fails.
    return toPixels(Surface(IMG_Load_RW(source, 1)), error);
}

bool savePng(const PixelImage& image, const std::string& path, std::string& error) {
    if (image.empty()) {
        error = "the image is empty";
        return false;
    }
    const Surface surface = wrap(image);
    if (!surface) {
        error = "the image's pixels do not match its size";
        return false;
    }
    const bool saved = IMG_SavePNG(surface.get(), path.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    return saved;
}

std::optional<std::string> encodePng(const PixelImage& image) {
    const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.empty() || image.pixels.size() != expected) return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The fast setting: pictures are encoded on the main thread when they arrive, and the default compression of a
    // banner-sized picture costs a frame on its own; the file is larger, never different once decoded.
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Encoding runs twice: with a null buffer libpng only reports the size needed, then it writes
    // into a string of that size. A row stride of 0 means rows without padding, which the check
    // above guarantees.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) return std::nullopt;
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // The second call sets size to the bytes really written, so the string is cut to that.
    out.resize(size);
    return out;
}

} // namespace korvel
