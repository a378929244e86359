#include "sdk/core/ImageLoader.h"

namespace korvel {

Handle<ImageLoader> ImageLoader::Instance;

void ImageLoader::onCreate() {
    if (!Instance) Instance = this;
}

} // namespace korvel
