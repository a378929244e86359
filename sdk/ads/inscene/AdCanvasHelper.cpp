#include "sdk/ads/inscene/AdCanvasHelper.h"

namespace korvel {

BaseAdCanvasObject* AdCanvasHelper::GenAd(AdCanvasSize, const std::string&, float, float, float, bool, float, float,
                                          float, Object*, int, bool, int) {
    return nullptr;
}

void AdCanvasHelper::FreeAll() {}

void AdCanvasHelper::InitClick(bool, float, const std::string&) {}

} // namespace korvel
