#include "app/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <memory>

namespace velmora {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

size_t appendTo(SDL_RWops* context, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(context->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 noSeek(SDL_RWops*, Sint64, int) {
    return -1;
}

int closeWriter(SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
}

} // namespace

std::optional<korvel::PixelImage> SdlImageCodec::decode(std::string_view bytes) const {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    const Surface loaded(IMG_Load_RW(source, 1));
    if (!loaded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    korvel::PixelImage texture;
    texture.width = rgba->w;
    texture.height = rgba->h;
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    texture.pixels.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture.pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(rgba->pitch) * y, rowBytes);
    return texture;
}

std::optional<std::string> SdlImageCodec::encodePng(const korvel::PixelImage& texture) const {
    const auto expected = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() != expected) return std::nullopt;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.pixels.data()),
                                                             texture.width, texture.height, 32, texture.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::nullopt;
    std::string out;
    SDL_RWops* writer = SDL_AllocRW();
    if (!writer) return std::nullopt;
    writer->type = SDL_RWOPS_UNKNOWN;
    writer->write = appendTo;
    writer->seek = noSeek;
    writer->close = closeWriter;
    writer->hidden.unknown.data1 = &out;
    if (IMG_SavePNG_RW(surface.get(), writer, 1) != 0) return std::nullopt;
    return out;
}

} // namespace velmora
