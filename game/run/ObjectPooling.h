#pragma once
// A name-keyed pool of components, reusing inactive copies of an object. Nothing in the game uses it.

#include "game/run/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

class ObjectPooling final : public Singleton<ObjectPooling> {
public:
    static inline std::map<std::string, std::vector<korvel::Handle<korvel::Component>>> ObjPooling;

    /// An inactive copy of obj's object made active again, or a new copy; obj's object must come from a template.
    template <class T>
    static T* CreatePooling(T& obj) {
        korvel::Component* made =
            createPooling(obj, [](korvel::Object& object) -> korvel::Component* { return object.get<T>(); });
        return static_cast<T*>(made);
    }

private:
    static korvel::Component* createPooling(korvel::Component& obj, korvel::Component* (*pick)(korvel::Object& object));
};

} // namespace velmora
