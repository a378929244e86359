/*
 * Supplies the materials and the attaching steps that model-building code shares. Each shared
 * material is created on the first call and the same pointer is returned afterwards, so a change
 * made through it shows on every mesh that uses it.
 */
#include "content/art/Shapes.h"

namespace velmora {

using namespace korvel;

const MaterialPtr& plainMaterial() {
    static const MaterialPtr material = Material::make("Plain");
    return material;
}

const MaterialPtr& glowMaterial() {
    static const MaterialPtr material = [] {
        auto m = Material::make("Glow");
        m->setUnlit(true);
        return m;
    }();
    return material;
}

// Makes a new material at each call, so recolouring one leaves the others alone.
MaterialPtr tintMaterial(std::string name, Color colour) {
    return Material::make(std::move(name), colour);
}

Object& addMesh(Object& parent, std::string name, MeshPtr mesh, glm::vec3 position, glm::vec3 euler) {
    auto child = Object::create(std::move(name), Handle<Object>(parent));
    child->transform().setLocalPosition(position);
    child->transform().setLocalEulerAngles(euler);
    child->add<MeshRenderer>(std::move(mesh), plainMaterial());
    return *child;
}

MeshRenderer& drawOn(Object& object, MeshPtr mesh, const MaterialPtr& material) {
    return object.add<MeshRenderer>(std::move(mesh), material);
}

} // namespace velmora
