#pragma once
// The jointed figure that every character of the game shares: eleven bones under "Armature", named so that clips
// reach them by path, and the rigid pieces that follow them. Pieces live in groups under the figure's root (the
// base body, the hair, each outfit), so a whole look is shown or hidden as one object, and FigureSkin keeps every
// shown piece on its bone after the animators and the ragdoll have moved the bones.

#include "content/art/Models.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace velmora {

enum class Bone { Hips, Spine, Head, ArmL, ForearmL, ArmR, ForearmR, LegL, ShinL, LegR, ShinR };
inline constexpr int kBoneCount = 11;

/// The path of a bone from the figure's root, as clips name it ("Armature/Hips/Spine").
std::string_view bonePath(Bone bone);
/// The joint's offset from its parent bone, in a figure of scale 1 (feet at the origin, facing +Z).
glm::vec3 boneOffset(Bone bone);

/// One mesh builder per bone, in the bone's own space (its joint at the origin, the limb hanging along -Y). Built far,
/// the pieces keep their outline with about half the facets and leave out what lies flat on them or inside them
/// (the face, trims, jewellery): what a figure's shadow, a few texels across, can still show.
class BodyParts {
public:
    explicit BodyParts(models::Detail detail = models::Detail::Near) : m_detail(detail) {}

    korvel::MeshBuilder& operator[](Bone bone) { return m_parts[static_cast<std::size_t>(bone)]; }
    [[nodiscard]] bool far() const { return m_detail == models::Detail::Far; }
    /// The facets around a round shape of this detail, for `near` of them in full.
    [[nodiscard]] int segments(int near) const { return far() ? std::max(4, near / 2) : near; }
    /// The rings of a sphere or a capsule's cap, or a rounded edge's facets, for `near` of them in full.
    [[nodiscard]] int rings(int near) const { return far() ? std::max(1, near / 2) : near; }

    /// Adds a child of group for each bone that got shapes, and makes FigureSkin keep it on that bone. A piece casts
    /// its shadow from the same bone's shapes in `shadow`, when given.
    void attach(korvel::Object& figure, korvel::Object& group, const BodyParts* shadow = nullptr) const;

private:
    std::array<korvel::MeshBuilder, kBoneCount> m_parts;
    models::Detail m_detail;
};

/// Keeps the pieces of a figure on their bones. Runs after the animators, so a piece never lags its bone.
class FigureSkin final : public korvel::Component {
public:
    void bind(korvel::Object& piece, korvel::Object& bone);
    /// Puts every shown piece on its bone now.
    void sync();

protected:
    void onActivate() override { sync(); }
    void onLateUpdate() override { sync(); }

private:
    struct Binding {
        korvel::Handle<korvel::Object> piece;
        korvel::Handle<korvel::Object> bone;
    };
    std::vector<Binding> m_bindings;
};

/// Makes the bones under figure, with a ragdoll on them when asked. Returns the "Armature" object.
korvel::Object& buildSkeleton(korvel::Object& figure, float scale, bool withRagdoll);
/// An empty child of figure that holds one look's pieces.
korvel::Object& addGroup(korvel::Object& figure, std::string_view name);

} // namespace velmora
