#include "platform/scene/SpawnPool.h"

#include "platform/core/Log.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

namespace korvel {

Handle<Object> SpawnPool::reuse(std::vector<Instance>& instances) {
    std::erase_if(instances, [](const Instance& i) { return !i.object; }); // destroyed by someone else
    for (auto& instance : instances)
        if (!instance.out) {
            instance.out = true; // before it wakes, so that nothing it does on waking can take it again
            return instance.object;
        }
    return {};
}

Handle<Object> SpawnPool::spawn(std::string_view templatePath, glm::vec3 position, glm::quat rotation,
                                Handle<Object> parent) {
    const Handle<Object> under = parent ? parent : Handle<Object>(object());
    auto at = m_instances.find(templatePath);
    if (at == m_instances.end()) at = m_instances.emplace(std::string(templatePath), std::vector<Instance>{}).first;
    if (Handle<Object> instance = reuse(at->second)) {
        instance->setParent(under, false); // its local scale is kept
        instance->transform().setPositionAndRotation(position, rotation);
        instance->setActive(true);
        return instance;
    }
    Handle<Object> made;
    {
        // Placed before it wakes, as a reused one is.
        World::BuildScope build;
        made = Templates::instantiate(templatePath, under);
        made->transform().setPositionAndRotation(position, rotation);
    }
    // Looked up again: waking the new instance may have spawned others of this pool.
    m_instances[std::string(templatePath)].push_back({made, true});
    return made;
}

void SpawnPool::despawn(Handle<Object> instance) {
    Object* target = instance.tryGet();
    if (!target) return;
    for (auto& [path, instances] : m_instances)
        for (auto& entry : instances)
            if (entry.object.tryGet() == target) {
                if (!entry.out) return;
                entry.out = false;
                // Left where it is, so that everything about it reads as before; it goes home at its next spawn.
                target->setActive(false);
                return;
            }
    Log::warning("pool {}: despawned {}, which it did not spawn; it is only hidden", object().name(), target->name());
    target->setActive(false);
}

bool SpawnPool::isSpawned(const Object& instance) const {
    for (const auto& [path, instances] : m_instances)
        for (const auto& entry : instances)
            if (entry.object.tryGet() == &instance) return entry.out;
    return false;
}

} // namespace korvel
