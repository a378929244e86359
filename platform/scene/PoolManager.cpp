/*
 * Files the scene's pools under their list positions when the first manager is created, so that
 * pool() can find one by the number of its PoolName.
 */
#include "platform/scene/PoolManager.h"

#include <string>

namespace korvel {

Handle<PoolManager> PoolManager::Instance;

void PoolManager::onCreate() {
    if (Instance) return;
    Instance = this;
    for (std::size_t i = 0; i < ListPool.size(); ++i) dicPools[static_cast<int>(i)] = ListPool[i];
}

SpawnPool& PoolManager::pool(PoolName name) const {
    const auto at = dicPools.find(static_cast<int>(name));
    if (at == dicPools.end() || !at->second)
        throw BadHandle("no spawn pool registered under " + std::to_string(static_cast<int>(name)));
    return *at->second;
}

} // namespace korvel
