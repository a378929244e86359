/*
 * Puts tagged box colliders and child objects on a template's root; trigger is solid with its flag
 * switched afterwards, so both set tag, size and centre alike.
 */
#include "content/track/Parts.h"

#include "content/art/Shapes.h"
#include "content/art/Turntable.h"
#include "platform/physics/BoxCollider.h"

namespace velmora::parts {

using namespace korvel;

BoxCollider& trigger(Object& object, const char* tag, glm::vec3 size, glm::vec3 center) {
    BoxCollider& box = solid(object, tag, size, center);
    box.setTrigger(true);
    return box;
}

BoxCollider& solid(Object& object, const char* tag, glm::vec3 size, glm::vec3 center) {
    object.setTag(tag);
    auto& box = object.add<BoxCollider>();
    box.setSize(size);
    box.setCenter(center);
    return box;
}

Object& turning(Object& parent, MeshPtr mesh, glm::vec3 at, float degreesPerSecond) {
    Object& model = addMesh(parent, "Model", std::move(mesh), at);
    model.add<Turntable>(degreesPerSecond);
    return model;
}

// The reference is used after made is gone, so the object must live on under its parent.
Object& child(Object& parent, std::string name, glm::vec3 at) {
    auto made = Object::create(std::move(name), Handle<Object>(parent));
    made->transform().setLocalPosition(at);
    return *made;
}

} // namespace velmora::parts
