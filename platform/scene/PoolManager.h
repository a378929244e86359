#pragma once
// The registry of the scene's spawn pools, each under the index of its place in ListPool. The first manager to be
// created registers its pools; a second one registers nothing. Main thread only.

#include "platform/scene/Component.h"
#include "platform/scene/SpawnPool.h"

#include <map>
#include <vector>

namespace korvel {

enum class PoolName : int { BoardNodePool = 0 };

class PoolManager final : public Component {
public:
    /// The registering manager; empty before one is created and once it is destroyed.
    static Handle<PoolManager> Instance;

    /// The pools of the scene, in order; set by the builder of the scene before the manager is created.
    std::vector<Handle<SpawnPool>> ListPool;
    std::map<int, Handle<SpawnPool>> dicPools;

    /// The pool registered under that name. Throws BadHandle when there is none.
    [[nodiscard]] SpawnPool& pool(PoolName name) const;

protected:
    void onCreate() override;
};

} // namespace korvel
