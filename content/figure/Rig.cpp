/*
 * Builds a figure's bone hierarchy from a table and makes separate mesh pieces follow it. The
 * pieces live in named groups beside the armature, not under the bones, so a whole outfit can be
 * switched on or off as one object. The skeleton has to exist before attach, which finds each bone
 * by its path and records the pair in the figure's one FigureSkin. From then on sync carries the
 * bones' poses over to the visible pieces.
 */
#include "content/figure/Rig.h"

#include "content/art/Shapes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"

#include <string>

namespace velmora {

using namespace korvel;

namespace {

// Rows must stand in the order of the Bone enum, because row indexes by its value, and a parent
// must come before its children. The path has to spell out the same chain as the parent indices.
struct BoneRow {
    Bone bone;
    int parent; // index into kBones, -1 for the armature
    const char* name;
    const char* path;
    glm::vec3 offset;
    glm::vec3 bodySize;   // ragdoll box
    glm::vec3 bodyCenter; // in the bone's space
};

// Four heads tall: feet at 0, hips at 0.82, shoulders at 1.2, the crown near 1.72.
constexpr BoneRow kBones[kBoneCount] = {
    {Bone::Hips, -1, "Hips", "Armature/Hips", {0, 0.82f, 0}, {0.38f, 0.2f, 0.24f}, {0, 0, 0}},
    {Bone::Spine, 0, "Spine", "Armature/Hips/Spine", {0, 0.1f, 0}, {0.44f, 0.38f, 0.26f}, {0, 0.14f, 0}},
    {Bone::Head, 1, "Head", "Armature/Hips/Spine/Head", {0, 0.34f, 0}, {0.4f, 0.42f, 0.4f}, {0, 0.24f, 0}},
    {Bone::ArmL, 1, "ArmL", "Armature/Hips/Spine/ArmL", {-0.28f, 0.27f, 0}, {0.14f, 0.26f, 0.14f}, {0, -0.13f, 0}},
    {Bone::ForearmL,
     3,
     "ForearmL",
     "Armature/Hips/Spine/ArmL/ForearmL",
     {0, -0.27f, 0},
     {0.12f, 0.3f, 0.12f},
     {0, -0.15f, 0}},
    {Bone::ArmR, 1, "ArmR", "Armature/Hips/Spine/ArmR", {0.28f, 0.27f, 0}, {0.14f, 0.26f, 0.14f}, {0, -0.13f, 0}},
    {Bone::ForearmR,
     5,
     "ForearmR",
     "Armature/Hips/Spine/ArmR/ForearmR",
     {0, -0.27f, 0},
     {0.12f, 0.3f, 0.12f},
     {0, -0.15f, 0}},
    {Bone::LegL, 0, "LegL", "Armature/Hips/LegL", {-0.11f, -0.05f, 0}, {0.17f, 0.36f, 0.17f}, {0, -0.18f, 0}},
    {Bone::ShinL, 7, "ShinL", "Armature/Hips/LegL/ShinL", {0, -0.37f, 0}, {0.15f, 0.36f, 0.2f}, {0, -0.2f, 0.02f}},
    {Bone::LegR, 0, "LegR", "Armature/Hips/LegR", {0.11f, -0.05f, 0}, {0.17f, 0.36f, 0.17f}, {0, -0.18f, 0}},
    {Bone::ShinR, 9, "ShinR", "Armature/Hips/LegR/ShinR", {0, -0.37f, 0}, {0.15f, 0.36f, 0.2f}, {0, -0.2f, 0.02f}},
};

const BoneRow& row(Bone bone) {
    return kBones[static_cast<int>(bone)];
}

} // namespace

std::string_view bonePath(Bone bone) {
    return row(bone).path;
}
// Relative to the parent bone and unscaled: a left forearm rests at 0.82 + 0.1 + 0.27 - 0.27 =
// 0.92 above the ground.
glm::vec3 boneOffset(Bone bone) {
    return row(bone).offset;
}

void BodyParts::attach(Object& figure, Object& group, const BodyParts* shadow) const {
    // Shared by all groups of a figure: the first attach adds the skin and later ones append to
    // it.
    auto* skin = figure.get<FigureSkin>();
    if (!skin) skin = &figure.add<FigureSkin>();
    for (const BoneRow& bone : kBones) {
        const MeshBuilder& shapes = m_parts[static_cast<std::size_t>(bone.bone)];
        // A bone without shapes gets no object; a hair group, for instance, holds just a head
        // piece.
        if (shapes.empty()) continue;
        Object& piece = addMesh(group, bone.name, shapes.build());
        if (shadow) {
            const MeshBuilder& plain = shadow->m_parts[static_cast<std::size_t>(bone.bone)];
            if (!plain.empty()) piece.get<MeshRenderer>()->setShadowMesh(plain.build());
        }
        if (auto target = figure.findChild(bone.path)) skin->bind(piece, *target);
    }
}

void FigureSkin::bind(Object& piece, Object& bone) {
    m_bindings.push_back({piece, bone});
}

void FigureSkin::sync() {
    for (const Binding& binding : m_bindings) {
        Object* piece = binding.piece.tryGet();
        Object* bone = binding.bone.tryGet();
        // Pieces of hidden groups are skipped, so they keep an old pose until the first sync after
        // they are shown. Handles whose objects are gone are passed over as well.
        if (!piece || !bone || !piece->activeInHierarchy()) continue;
        piece->transform().setPositionAndRotation(bone->transform().position(), bone->transform().rotation());
    }
}

Object& buildSkeleton(Object& figure, float scale, bool withRagdoll) {
    auto armature = Object::create("Armature", Handle<Object>(figure));
    armature->transform().setLocalScale(glm::vec3(scale));
    Ragdoll* ragdoll = withRagdoll ? &figure.add<Ragdoll>() : nullptr;
    Handle<Object> made[kBoneCount];
    Rigidbody* bodies[kBoneCount] = {};
    for (int i = 0; i < kBoneCount; ++i) {
        const BoneRow& bone = kBones[i];
        // Parents come first in the table, so their entries in made and bodies are already filled
        // here.
        Handle<Object> parent = bone.parent < 0 ? armature : made[bone.parent];
        made[i] = Object::create(bone.name, parent);
        made[i]->transform().setLocalPosition(bone.offset);
        if (!ragdoll) continue;
        auto& box = made[i]->add<BoxCollider>();
        box.setSize(bone.bodySize);
        box.setCenter(bone.bodyCenter);
        bodies[i] = &made[i]->add<Rigidbody>();
        // The trunk is heavier than the rest: two bodies of 3 and nine of 1 make 15 in all.
        bodies[i]->setMass(bone.bone == Bone::Hips || bone.bone == Bone::Spine ? 3.0f : 1.0f);
        const bool limb = bone.bone != Bone::Spine && bone.bone != Bone::Head && bone.bone != Bone::Hips;
        // The hips have no parent body and so are the ragdoll's root. The eight arm and leg bones
        // get 70 and 15, the others 30 and 20.
        ragdoll->addBone(*bodies[i], bone.parent < 0 ? nullptr : bodies[bone.parent], limb ? 70.0f : 30.0f,
                         limb ? 15.0f : 20.0f);
    }
    return *armature;
}

Object& addGroup(Object& figure, std::string_view name) {
    return *Object::create(std::string(name), Handle<Object>(figure));
}

} // namespace velmora
