#pragma once
// The in-scene billboard contract's plain types: provider kinds, sizes, surfaces and house-ad entries.

#include "platform/clients/AdvertyClient.h"
#include "platform/core/Handle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvel {

class MeshRenderer;
class AdvertyPlacement;
class BaseAdCanvasObject;

/// Provider kinds; also the codes of the remote rotation list.
enum class AdCanvasType : std::int32_t {
    GadsMe = 0,
    AdVerty = 1,
    Bidstack = 2,
    Google = 3,
    Greedy = 4,
    AdMy = 5,
    AdInMo = 6
};

enum class AdCanvasSize : std::int32_t {
    Size6x5 = 0,
    Size32x5 = 1,
    Size4x3Video = 2,
    Size300x600 = 3,
    Size960x540 = 4
};

/// One ad surface of a billboard. The surface's object carries the client's placement component; its parent
/// carries the renderer of the billboard's face.
struct BaseAdInfo {
    Handle<MeshRenderer> mesh;
    Handle<MeshRenderer> defaultMesh;
    Handle<AdvertyPlacement> targetAdPlacement;
    bool isLoadDefault = false;
    bool isAdLoaded = false;
    glm::vec3 defaultScaleFace{0};
};

/// One house-ad entry.
struct TTAdCanvas {
    std::vector<std::string> urlImgs;
    std::string urlStore;
    std::vector<TexturePtr> textures;
};

struct TTWithTypeAdcanvas {
    int idx = 0;
    std::vector<TTAdCanvas> list;
};

using AdCvCallBack = std::function<void(int statusLoad, BaseAdCanvasObject* newAd, BaseAdCanvasObject* oldAd)>;

} // namespace korvel

namespace korvel {

/// The physics layer of billboard surfaces; taps also test the default layer 0.
inline constexpr int kAdCanvasLayer = 9;
inline constexpr const char* kAdCanvasLayerName = "AdCanvasLayer";

} // namespace korvel
