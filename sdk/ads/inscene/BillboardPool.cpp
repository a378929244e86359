/*
 * Hands out and takes back billboards, kept by size in a free list and an in-use list. Filling
 * must come first: it makes the templates themselves the first free billboards and creates the
 * in-use entry that marks a size as served. A request reuses a free billboard, or clones the
 * template when none is left, then places, activates and configures it. Freeing moves the handle
 * back and deactivates the object, so its content can be reused.
 */
#include "sdk/ads/inscene/BillboardPool.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "sdk/ads/inscene/AdBillboard.h"

#include <fmt/format.h>

#include <algorithm>

namespace korvel {

BaseAdCanvasObject* getPrefab(const std::vector<Handle<BaseAdCanvasObject>>& prefabs, AdCanvasSize type) {
    for (const auto& prefab : prefabs)
        if (auto* p = prefab.tryGet(); p && p->adType == type) return p;
    return nullptr;
}

void BillboardPool::fill(BaseAdCanvas& owner, const std::vector<Handle<BaseAdCanvasObject>>& prefabs,
                         const std::string& defaultPlacement, const TexturePtr& ttdf, const char* logTag) {
    // Refilling forgets the earlier handles without destroying or deactivating their objects.
    listAdsFree.clear();
    listAdsUse.clear();
    for (const auto& prefab : prefabs) {
        auto* p = prefab.tryGet();
        if (!p) {
            Log::info(fmt::format("korvelsdk: adcv {} template missing, skipped", logTag));
            continue;
        }
        if (listAdsFree.contains(p->adType)) {
            Log::info(fmt::format("korvelsdk: adcv {} second template of size {}, skipped", logTag,
                                  static_cast<int>(p->adType)));
            continue;
        }
        p->initAds(&owner, defaultPlacement, ttdf);
        // The template goes into the free list itself, so the first request for a size uses it and
        // no clone is made.
        listAdsFree[p->adType].listAds = {prefab};
        p->object().setActive(false);
        // Indexing creates the empty entry; getAdsWithType and freeAd look sizes up with find and
        // give up when it is absent.
        listAdsUse[p->adType].listAds.clear();
    }
}

BaseAdCanvasObject* BillboardPool::getAdsWithType(BaseAdCanvas& owner,
                                                  const std::vector<Handle<BaseAdCanvasObject>>& prefabs,
                                                  AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                                  glm::vec3 forward, Object* _target, int stateLookat, bool isFloowY,
                                                  const TexturePtr& ttdf) {
    auto use = listAdsUse.find(type);
    // With 14 in use a fifteenth is handed out; with 15 the request returns null, even if
    // billboards are free.
    if (use == listAdsUse.end() || use->second.listAds.size() >= kMaxInUse) return nullptr;
    auto& free = listAdsFree[type].listAds;
    // Destroyed billboards must go first: the emptiness test decides whether to clone, and the
    // search below dereferences each handle.
    std::erase_if(free, [](const Handle<BaseAdCanvasObject>& ad) { return !ad.valid(); });
    BaseAdCanvasObject* ad = nullptr;
    bool fresh = false;
    if (free.empty()) {
        auto* prefab = getPrefab(prefabs, type);
        if (!prefab) return nullptr;
        const Handle<Object> copy = Object::clone(prefab->object(), prefab->object().parent());
        copy->transform().setPosition(pos);
        // The identity rotation, w first. Only a new clone gets it; a reused billboard keeps the
        // rotation it had.
        copy->transform().setRotation(glm::quat(1, 0, 0, 0));
        ad = copy->get<BaseAdCanvasObject>();
        if (!ad) {
            Object::destroy(copy);
            return nullptr;
        }
        ad->initAds(&owner, placement, ttdf);
        if (auto* board = dynamic_cast<AdBillboard*>(ad))
            for (auto& info : board->listAdInfo) info.isLoadDefault = false;
        fresh = true;
    } else {
        // Prefers a billboard that already has content, and takes the oldest entry in the list
        // when none is loaded.
        auto it = std::find_if(free.begin(), free.end(), [](const auto& each) { return each->isLoaded(); });
        if (it == free.end()) it = free.begin();
        ad = it->tryGet();
        free.erase(it);
    }
    ad->transform().setPosition(pos);
    ad->target = _target;
    ad->pos = pos;
    ad->forward = forward;
    ad->stateLoockat = stateLookat;
    use->second.listAds.emplace_back(ad);
    ad->object().setActive(true);
    // A fresh clone already received its placement through initAds; a reused one still carries
    // that of its last use.
    if (!fresh) ad->setPlacement(placement);
    // -10000 lies below kUnmeasured (-5000), so the height to follow counts as not yet measured.
    ad->setFollowY(isFloowY, -10000);
    ad->enableMesh();
    return ad;
}

void BillboardPool::freeAll() {
    for (auto& [type, use] : listAdsUse) {
        auto& free = listAdsFree[type].listAds;
        // Walks backwards, so A, B, C in use are appended as C, B, A. Handles to destroyed
        // billboards are dropped instead of returning to the free list.
        for (auto it = use.listAds.rbegin(); it != use.listAds.rend(); ++it)
            if (auto* ad = it->tryGet()) {
                free.push_back(*it);
                ad->object().setActive(false);
            }
        use.listAds.clear();
    }
}

void BillboardPool::freeAd(BaseAdCanvasObject* ad) {
    if (!ad) return;
    auto use = listAdsUse.find(ad->adType);
    if (use == listAdsUse.end()) return;
    auto& list = use->second.listAds;
    auto it = std::find_if(list.begin(), list.end(), [ad](const auto& each) { return each.tryGet() == ad; });
    // Stops a billboard that is not in use, such as one freed twice, from entering the free list a
    // second time and being handed to two callers.
    if (it == list.end()) return;
    list.erase(it);
    listAdsFree[ad->adType].listAds.emplace_back(ad);
    ad->object().setActive(false);
}

void BillboardPool::clear() {
    // Drops the handles only; the objects stay in the scene in their present state.
    listAdsFree.clear();
    listAdsUse.clear();
}

std::size_t BillboardPool::inUse(AdCanvasSize type) const {
    auto it = listAdsUse.find(type);
    return it == listAdsUse.end() ? 0 : it->second.listAds.size();
}

std::size_t BillboardPool::total(AdCanvasSize type) const {
    auto free = listAdsFree.find(type);
    // Counts handles: 2 in use and 3 free give 5. Destroyed billboards are included until their
    // handles are purged.
    return inUse(type) + (free == listAdsFree.end() ? 0 : free->second.listAds.size());
}

} // namespace korvel
