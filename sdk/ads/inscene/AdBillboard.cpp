/*
 * Drives the ad surfaces of one billboard: prepares them, shows or hides them by the style's
 * rules, follows a target and cycles house ads. The first initAds lists the surfaces and hides
 * them, then the show rule decides; contentArrived later marks the surface that was filled and
 * shows the board. Hiding either moves the surfaces aside or switches off renderers and stands,
 * and showAds reverses it in the same way. House-ad callbacks may come late, so they check the
 * board and the manager's list generation before touching anything.
 */
#include "sdk/ads/inscene/AdBillboard.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"
#include "sdk/core/ImageLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr float kStandDepth = -0.8f;
constexpr int kExtraImageSize = 100;
constexpr float kAniStepSeconds = 0.1f;
constexpr float kAniWrapSeconds = 3.5f;

void enableRenderer(const Handle<MeshRenderer>& renderer, bool on) {
    if (auto* r = renderer.tryGet()) r->setEnabled(on);
}

// The face is the renderer on the surface's parent object. Null when the surface is gone, has no
// parent or the parent has no renderer, so callers test the answer.
MeshRenderer* faceOf(const GadsmeInfo& info) {
    auto* surface = info.mesh.tryGet();
    if (!surface) return nullptr;
    auto* parent = surface->object().parent().tryGet();
    return parent ? parent->get<MeshRenderer>() : nullptr;
}

} // namespace

void AdBillboard::initAds(BaseAdCanvas* adhelper, const std::string& placementName, const TexturePtr& ttdf) {
    BaseAdCanvasObject::initAds(adhelper, placementName, ttdf);
    // Later calls skip this block, so a repeated initAds neither binds the surfaces again nor
    // turns off a follow that is under way.
    if (!m_prepared) {
        m_prepared = true;
        isFollowY = false;
        dicAds.clear();
        for (std::size_t i = 0; i < listAdInfo.size(); ++i) {
            auto* surface = listAdInfo[i].mesh.tryGet();
            if (!surface) {
                logSkippedSurface(i, "no renderer");
                continue;
            }
            if (!faceOf(listAdInfo[i])) logSkippedSurface(i, "no face renderer on its parent");
            // The stored index points into listAdInfo, so that list must keep its order after
            // this. A surface without a face is logged but still listed.
            dicAds.emplace_back(Handle<Object>(&surface->object()), i);
        }
        bindSurfaces();
        hideAds();
    }
    prepareSurfaces(ttdf);
    applyShowRule();
}

void AdBillboard::logSkippedSurface(std::size_t index, std::string_view why) const {
    Log::info(fmt::format("korvelsdk: adcv billboard {} surface {} has {}, skipped", object().name(), index, why));
}

void AdBillboard::applyShowRule() {
    isAdLoaded = anySurfaceLoaded();
    // Such a board is never hidden here: with nothing loaded it keeps the state it is in.
    if (m_style.ownContentOnly) {
        if (isAdLoaded) showAds();
        return;
    }
    // The setting forces isAdLoaded to true even with no surface filled; isLoaded works the flag
    // out afresh from the surfaces.
    if (AdCanvasHelper::cf_adcanvas_alshow == 1) {
        isAdLoaded = true;
        showAds();
    } else if (isAdLoaded) {
        showAds();
    } else {
        hideAds();
    }
}

bool AdBillboard::anySurfaceLoaded() const {
    return std::any_of(listAdInfo.begin(), listAdInfo.end(), [](const GadsmeInfo& info) { return info.isAdLoaded; });
}

bool AdBillboard::isLoaded() {
    isAdLoaded = anySurfaceLoaded();
    return isAdLoaded;
}

void AdBillboard::hideAds() {
    if (m_style.hideLog) Log::info(m_style.hideLog);
    for (auto& info : listAdInfo) {
        if (m_style.hideByMoving) {
            if (auto* surface = info.mesh.tryGet()) {
                glm::vec3 local = surface->transform().localPosition();
                // Only x changes, and showAds sets it to 0 rather than to a remembered value, so
                // surfaces hidden this way must be laid out at local x 0.
                local.x = kAsideX;
                surface->transform().setLocalPosition(local);
            }
        } else {
            if (auto* face = faceOf(info)) face->setEnabled(false);
            enableRenderer(info.mesh, false);
            enableRenderer(info.defaultMesh, false);
        }
    }
    // The stands go off without a change to isHideBillboard, so the next showAds can bring back
    // the choice made through hideBillboards.
    if (!m_style.hideByMoving)
        for (auto& stand : listObBoard)
            if (auto* s = stand.tryGet()) s->setActive(false);
}

void AdBillboard::showAds() {
    // Both calls pass the stored flags back in to apply earlier choices again. hideDefault runs
    // second, so where it switches the stands, its word is the one that holds.
    hideBillboards(isHideBillboard);
    hideDefault(isHideDefault);
    for (auto& info : listAdInfo) {
        if (m_style.hideByMoving) {
            if (auto* surface = info.mesh.tryGet()) {
                glm::vec3 local = surface->transform().localPosition();
                local.x = 0;
                surface->transform().setLocalPosition(local);
            }
            continue;
        }
        auto* face = faceOf(info);
        if (face) face->setEnabled(!isHideDefault);
        enableRenderer(info.mesh, true);
        if (face) {
            // The first scale seen is kept as the base, zero meaning not yet measured, so repeated
            // shows do not compound. A base x of 2 at a size of 1.5 gives 3 on the second show
            // too, not 4.5.
            if (info.defaultScaleFace == glm::vec3(0)) info.defaultScaleFace = face->transform().localScale();
            face->transform().setLocalScale({info.defaultScaleFace.x * scaleAdSize.x,
                                             info.defaultScaleFace.y * scaleAdSize.y, info.defaultScaleFace.z});
        }
        if (auto* def = info.defaultMesh.tryGet()) {
            if (isHideDefault)
                def->object().setActive(false);
            else
                def->setEnabled(true);
        }
    }
    if (!m_style.hideByMoving)
        for (auto& stand : listObBoard)
            if (auto* s = stand.tryGet()) {
                // One height serves all the stands, taken from the first live one while the value
                // is still below kUnmeasured. Scaling starts from that base: a height of 2 at a
                // size of 1.5 puts a stand at 3.
                if (defaultYBillBoard < kUnmeasured) defaultYBillBoard = s->transform().localPosition().y;
                s->transform().setLocalScale({scaleAdSize.x, scaleAdSize.y, 1});
                s->transform().setLocalPosition({0, defaultYBillBoard * scaleAdSize.y, kStandDepth});
            }
    if (m_style.fallbackOnShow)
        if (auto* manager = AdCanvasHelper::Instance.tryGet())
            for (auto& info : listAdInfo)
                if (auto* placementComponent = info.placement.tryGet())
                    placementComponent->fallbackTexture = manager->textureDefault;
}

void AdBillboard::hideDefault(bool isHide) {
    isHideDefault = isHide;
    for (auto& info : listAdInfo)
        if (auto* def = info.defaultMesh.tryGet()) {
            def->object().setActive(!isHide);
            // Hiding also turns off the parent's renderer. Passing false does not turn it back on;
            // face renderers are enabled in showAds.
            if (isHide)
                if (auto* parent = def->object().parent().tryGet())
                    if (auto* r = parent->get<MeshRenderer>()) r->setEnabled(false);
        }
    if (isHide) {
        if (m_style.defaultHidesThroughBillboards) {
            // This route also records isHideBillboard, which later showAds calls apply again; the
            // direct loop below leaves that flag alone.
            hideBillboards(true);
            return;
        }
        for (auto& stand : listObBoard)
            if (auto* s = stand.tryGet()) s->setActive(false);
    } else if (m_style.defaultShowsStands) {
        for (auto& stand : listObBoard)
            if (auto* s = stand.tryGet()) s->setActive(true);
    }
}

void AdBillboard::hideBillboards(bool isHide) {
    isHideBillboard = isHide;
    for (auto& stand : listObBoard)
        if (auto* s = stand.tryGet()) s->setActive(!isHide);
}

void AdBillboard::contentArrived(const Object& surface) {
    isAdLoaded = true;
    for (auto& [object, index] : dicAds)
        if (object.tryGet() == &surface) listAdInfo[index].isAdLoaded = true;
    // Shows the board whatever applyShowRule decided before. A surface missing from dicAds has the
    // same effect but marks no entry, so the next isLoaded does not count it.
    showAds();
}

void AdBillboard::setFollowY(bool isfl, float yTaget) {
    isFollowY = isfl;
    auto* followed = target.tryGet();
    if (!followed) return;
    // A value of -10000 or lower asks for the target's present height. Without a live target only
    // the flag has changed by now, and the old baselines stay.
    if (yTaget <= -10000) yTaget = followed->transform().position().y;
    yTagetOrigin = preYtaget = yTaget;
}

void AdBillboard::onUpdateAd() {
    auto* followed = target.tryGet();
    if (!followed) return;
    const glm::vec3 at = followed->transform().position();
    if (isFollowY) {
        // The dead zone is measured from the origin set by setFollowY, not from the last step.
        // Once outside it, the whole change since preYtaget is owed: if the zone were 1 and the
        // origin 0, a height of 0.8 would owe nothing and a following 1.5 would owe 1.5.
        if (std::abs(at.y - yTagetOrigin) > kFollowDeadZone) {
            yWillSet += at.y - preYtaget;
            preYtaget = at.y;
        }
        if (yWillSet > kPendingMin || yWillSet < -kPendingMin) {
            // The debt is paid by at most one step a frame and never overshoots: owing 0.5 with a
            // step of 0.2 moves 0.2 and leaves 0.3, while owing -0.1 moves the full -0.1.
            const float step = kFollowSpeed * Time::deltaTime();
            float move = 0;
            if (yWillSet > 0)
                move = yWillSet < step ? yWillSet : step;
            else
                move = yWillSet > -step ? yWillSet : -step;
            yWillSet -= move;
            transform().translate({0, move, 0});
        }
    }
    // State 1 keeps the board facing the target; state 2 does so for one update and then drops to
    // 0. Aiming at the board's own height turns it without tilting.
    if (stateLoockat >= 1) {
        const glm::vec3 own = transform().position();
        // Straight above or below, there is no direction to face: keep the rotation.
        if (at.x != own.x || at.z != own.z) transform().lookAt({at.x, own.y, at.z});
        if (stateLoockat == 2) stateLoockat = 0;
    }
}

void AdBillboard::setTextDefault() {
    auto* manager = AdCanvasHelper::Instance.tryGet();
    if (!manager) return;
    for (std::size_t i = 0; i < listAdInfo.size(); ++i) {
        if (listAdInfo[i].isLoadDefault) continue;
        const Handle<AdBillboard> self(this);
        // Noted before the request, so a callback that runs inside getTTDefault already compares
        // with the right generation.
        m_defaultsGeneration = manager->defaultsGeneration;
        obTTDefault = manager->getTTDefault(nullptr, adType, [self, i](TTAdCanvas& entry, const TexturePtr&) {
            auto* board = self.tryGet();
            if (!board || !board->houseAdStillListed()) return;
            board->showAds();
            // Marked only once a texture is on the material; until then a later setTextDefault
            // asks again for this surface.
            if (auto* surface = board->listAdInfo[i].mesh.tryGet();
                surface && surface->sharedMaterial() && surface->sharedMaterial()->mainTexture())
                board->listAdInfo[i].isLoadDefault = true;
            if (entry.urlImgs.size() < 2) return;
            TTAdCanvas* kept = &entry;
            for (std::size_t image = 1; image < entry.urlImgs.size(); ++image) {
                // The slot is made before its request, so the callback can index it. Slot 0 is not
                // loaded by this loop, yet the test for starting the cycle waits for it too.
                kept->textures.resize(std::max(kept->textures.size(), image + 1));
                ImageLoader::loadImageTexture(entry.urlImgs[image], kExtraImageSize, kExtraImageSize,
                                              [self, kept, image](TexturePtr texture) {
                                                  auto* b = self.tryGet();
                                                  // This test has to stay ahead of any use of `kept`,
                                                  // a raw pointer to the manager's entry.
                                                  if (!b || !b->houseAdStillListed() || !texture) return;
                                                  kept->textures[image] = texture;
                                                  if (std::all_of(kept->textures.begin(), kept->textures.end(),
                                                                  [](const TexturePtr& t) { return t != nullptr; }))
                                                      b->AniDefault();
                                              });
            }
        });
    }
}

// Each tick arms the next. With three textures and the index at 0, ticks 0.1 s apart take it to 1,
// 2 and 0; after that wrap come 3.5 s plus the usual 0.1 s before 1. An empty or outdated list
// ends the cycle, as nothing is armed again.
void AdBillboard::AniDefault() {
    // Cycles the house-ad index and marks the surfaces; the picture on screen is left as it is.
    invoke("AniDefault", kAniStepSeconds, [this] {
        const int count = obTTDefault && houseAdStillListed() ? static_cast<int>(obTTDefault->textures.size()) : 0;
        if (count == 0) return;
        idxAniDf = (idxAniDf + 1) % count;
        if (obTTDefault->textures[static_cast<std::size_t>(idxAniDf)])
            for (auto& info : listAdInfo)
                if (auto* surface = info.mesh.tryGet();
                    surface && surface->sharedMaterial() && surface->sharedMaterial()->mainTexture())
                    info.isLoadDefault = true;
        if (idxAniDf == 0)
            invoke("AniDefault", kAniWrapSeconds, [this] { AniDefault(); });
        else
            AniDefault();
    });
}

// A missing manager counts as a changed list, so callers then leave obTTDefault and kept entries
// unread.
bool AdBillboard::houseAdStillListed() const {
    auto* manager = AdCanvasHelper::Instance.tryGet();
    return manager && manager->defaultsGeneration == m_defaultsGeneration;
}

void AdBillboard::onDestroy() {
    // With the handles and the list emptied, a late call finds nothing to touch: faceOf answers
    // null and contentArrived matches no surface.
    for (auto& info : listAdInfo) info.mesh.reset();
    dicAds.clear();
}

} // namespace korvel
