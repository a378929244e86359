#include "platform/desktop/SdlImages.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

namespace korvel {
namespace {

bool endsWith(const std::string& text, const char* suffix) {
    const std::size_t length = std::strlen(suffix);
    if (text.size() < length) return false;
    return std::equal(text.end() - static_cast<std::ptrdiff_t>(length), text.end(), suffix,
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace

PixelImage SdlImageDecoder::decode(const std::string& path, int svgHeight, std::string& error) {
    SDL_Surface* loaded = nullptr;
    if (svgHeight > 0 && endsWith(path, ".svg")) {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (file) loaded = IMG_LoadSizedSVG_RW(file, 0, svgHeight);
        if (file) SDL_RWclose(file);
    } else {
        loaded = IMG_Load(path.c_str());
    }
    if (!loaded) {
        error = IMG_GetError();
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return {};
    }
    PixelImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool savePng(const PixelImage& image, const std::string& path, std::string& error) {
    if (image.empty()) {
        error = "the image is empty";
        return false;
    }
    // RGBA32 is R, G, B, A in memory, the image's own order, whatever the machine's byte order.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace korvel
