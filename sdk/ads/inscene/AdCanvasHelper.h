#pragma once
// The in-scene billboard manager: registers the providers of the scene, picks one for each request by a remote
// rotation of provider codes, configures taps, fans consent, camera and frames out to every provider, and keeps
// the house-ad defaults. With no manager every static call is harmless and no billboard comes back.

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "sdk/ads/inscene/AdCanvasTypes.h"
#include "sdk/ads/inscene/BaseAdCanvas.h"
#include "sdk/ads/inscene/BaseAdCanvasObject.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korvel {

class Camera;

class AdCanvasHelper final : public Component {
public:
    static inline Handle<AdCanvasHelper> Instance;
    /// 1: a billboard shows its face as soon as it is prepared; otherwise only once content arrives.
    static inline std::int32_t cf_adcanvas_alshow = 1;

    std::vector<Handle<BaseAdCanvas>> listAdRes;
    Handle<Camera> mainCam;
    TexturePtr textureDefault;

    std::map<std::int32_t, Handle<BaseAdCanvas>> listAdUse;
    std::vector<std::int32_t> ListTypeAdUse;
    std::int32_t idxListUse = 0;
    std::vector<std::int32_t> listVideo;
    std::int32_t idxVideo = 0;
    bool isDeviceStrong = false;
    bool isEnableClick = false;
    float lenghtRayClick = 0;
    std::string nameUiObIgnore;
    std::map<AdCanvasSize, TTWithTypeAdcanvas> dicDefault;
    /// Counts the rebuilds of dicDefault: a download for an entry of an older list finds it gone.
    std::uint64_t defaultsGeneration = 0;

    static BaseAdCanvasObject* GenAd(AdCanvasSize type, const std::string& placement, float posX, float posY,
                                     float posZ, bool isDisableObj, float forwardX, float forwardY, float forwardZ,
                                     Object* target, int stateLookat, bool isFloowY, int typeExcluse);
    static void FreeAll();
    static void FreeAd(BaseAdCanvasObject* adrm);
    static void InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
    static void OnChangeCamera(Camera* newCamera);

    void configDefault();
    void initListAdcanvas(const std::string& datalist);
    void initListVideo(const std::string& datalist);
    /// The next house-ad entry of that size, or null; cb gets it with its first texture (at once when downloaded).
    TTAdCanvas* getTTDefault(BaseAdCanvas* adcvhelper, AdCanvasSize type,
                             std::function<void(TTAdCanvas&, const TexturePtr&)> cb);
    void onShowCmp(int state, const std::string& des);
    /// The camera taps and clients use: mainCam, or the engine's main camera once it is gone.
    [[nodiscard]] Camera* currentCamera() const;

    /// The retry of the last _genAdCircle: told statusLoad 0 while tries remain, it selects again from where that
    /// one stopped and reports the new and the previous billboard to its cbcv.
    std::function<void(int statusLoad)> cbAdCv;

    /// A retrying selection from given indices, reporting to cbcv; nothing in the game calls it.
    BaseAdCanvasObject* _genAdCircle(AdCanvasSize type, const std::string& placement, glm::vec3 pos, bool isDisableObj,
                                     glm::vec3 forward, Object* _target, int stateLookat, bool isFloowY, int idxgen,
                                     int idxVd, int countLoad, AdCvCallBack cbcv);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    BaseAdCanvasObject* _genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos, bool isDisableObj,
                               glm::vec3 forward, Object* _target, int stateLookat, bool isFloowY);
    BaseAdCanvasObject* pass(AdCanvasSize type, const std::string& placement, glm::vec3 pos, bool isDisableObj,
                             glm::vec3 forward, Object* _target, int stateLookat, bool isFloowY, std::int32_t& rotation,
                             std::int32_t& video);
    void addRes2Use();
    std::vector<BaseAdCanvas*> providers() const;
    bool m_live = false;
};

} // namespace korvel
