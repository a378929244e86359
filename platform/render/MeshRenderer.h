#pragma once
// Draws a mesh with a material at its object's pose. Renderers that share a mesh and a material are drawn together
// in one instanced call, so keep materials shared unless one renderer must look different.

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace korvel {

class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    ~MeshRenderer() override;

    [[nodiscard]] const MeshPtr& mesh() const { return m_mesh; }
    void setMesh(MeshPtr mesh);
    [[nodiscard]] const MaterialPtr& sharedMaterial() const { return m_material; }
    void setSharedMaterial(MaterialPtr material);
    /// This renderer's own material: copied from the shared one on first use, so changing it changes only this one.
    Material& material();

    [[nodiscard]] bool castShadows() const { return m_castShadows; }
    void setCastShadows(bool cast) { m_castShadows = cast; }
    /// What casts this renderer's shadow: its mesh, or a simpler one in the same space and within the mesh's box
    /// (which decides whether it casts at all), such as a box for something small whose shadow shows no detail.
    [[nodiscard]] const MeshPtr& shadowMesh() const { return m_shadowMesh ? m_shadowMesh : m_mesh; }
    void setShadowMesh(MeshPtr mesh) { m_shadowMesh = std::move(mesh); }
    /// A simpler mesh in the same space, drawn instead of the mesh while the renderer's box lies further than
    /// `beyond` from the camera, where the mesh's detail would come out smaller than a pixel. The box, the shadow and
    /// the culling stay the mesh's.
    void setFarMesh(MeshPtr mesh, float beyond) {
        m_farMesh = std::move(mesh);
        m_farBeyond = beyond;
    }
    /// What is drawn at `distance` from the camera.
    [[nodiscard]] const MeshPtr& meshAt(float distance) const {
        return m_farMesh && distance > m_farBeyond ? m_farMesh : m_mesh;
    }
    [[nodiscard]] bool receiveShadows() const { return m_receiveShadows; }
    void setReceiveShadows(bool receive) { m_receiveShadows = receive; }

    /// The object's local-to-world matrix and the mesh's box around it in world space, cached by pose version.
    [[nodiscard]] const glm::mat4& worldMatrix() const;
    [[nodiscard]] const Bounds& worldBounds() const;

protected:
    void onActivate() override;
    void onDeactivate() override;
    /// Lets its meshes go at once rather than at the end of the frame: scenery swapped for other scenery is then
    /// never held twice.
    void onDestroy() override;

private:
    void refresh() const;

    MeshPtr m_mesh;
    MeshPtr m_shadowMesh;
    MeshPtr m_farMesh;
    float m_farBeyond = 0;
    MaterialPtr m_material;
    bool m_ownMaterial = false;
    bool m_castShadows = true;
    bool m_receiveShadows = true;
    mutable std::uint64_t m_seenVersion = ~0ull;
    mutable std::uint64_t m_seenMesh = 0;
    mutable glm::mat4 m_world{1};
    mutable Bounds m_bounds;
};

} // namespace korvel
