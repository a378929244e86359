/*
 * Lights join the registry on activation and leave it on deactivation or destruction; sun()
 * returns the first enabled one it lists.
 */
#include "platform/render/Light.h"

#include "platform/render/Registry.h"

namespace korvel {

Light::~Light() {
    Registry<Light>::leave(*this);
}

Light* Light::sun() {
    for (Light* light : Registry<Light>::all())
        if (light->enabled()) return light;
    return nullptr;
}

void Light::onActivate() {
    Registry<Light>::join(*this);
}
void Light::onDeactivate() {
    Registry<Light>::leave(*this);
}

} // namespace korvel
