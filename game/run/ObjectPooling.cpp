/*
 * Hands out an inactive copy listed under the object's name, or clones a new one; the object
 * passed in is not listed itself.
 */
#include "game/run/ObjectPooling.h"

namespace velmora {

using namespace korvel;

Component* ObjectPooling::createPooling(Component& obj, Component* (*pick)(Object& object)) {
    const std::string key = obj.object().name();
    auto makeCopy = [&]() -> Component* {
        Handle<Object> copy = Object::clone(obj.object());
        return copy ? pick(*copy) : nullptr;
    };
    auto& list = ObjPooling[key];
    // Emptied handles must go first, since the loop below dereferences each entry.
    std::erase_if(list, [](const Handle<Component>& entry) { return !entry; });
    for (const auto& entry : list)
        if (!entry->object().activeSelf()) {
            entry->object().setActive(true);
            return entry.tryGet();
        }
    Component* made = makeCopy();
    if (made) list.emplace_back(made);
    return made;
}

} // namespace velmora
