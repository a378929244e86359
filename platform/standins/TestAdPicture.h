#pragma once
// The picture a stand-in client puts on a billboard surface: an orange card marked "Test ad" with its network and
// placement.

#include "platform/render/Texture.h"

#include <string>

namespace korvel {

TexturePtr testAdPicture(const std::string& network, const std::string& placement, int width, int height);

} // namespace korvel
