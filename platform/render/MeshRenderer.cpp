/*
 * Keeps a renderer's world matrix and world box up to date on demand and enters it in the list of
 * active renderers. Both getters go through refresh(), which recomputes only when the pose version
 * or the mesh id differs from the last one seen. Activation joins the registry; deactivation and
 * destruction both leave it, and leaving twice does no harm.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Registry.h"

namespace korvel {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : m_mesh(std::move(mesh)), m_material(std::move(material)) {}

MeshRenderer::~MeshRenderer() {
    Registry<MeshRenderer>::leave(*this);
}

void MeshRenderer::setMesh(MeshPtr mesh) {
    m_mesh = std::move(mesh);
    // Forces the next refresh(), so the box is taken from the new mesh even if the object has not
    // moved.
    m_seenVersion = ~0ull;
}

void MeshRenderer::setSharedMaterial(MaterialPtr material) {
    m_material = std::move(material);
    m_ownMaterial = false;
}

Material& MeshRenderer::material() {
    if (!m_ownMaterial) {
        // Cloned once; later calls return the same copy until setSharedMaterial() clears the flag.
        m_material = m_material ? m_material->clone() : Material::make("Default");
        m_ownMaterial = true;
    }
    return *m_material;
}

void MeshRenderer::refresh() const {
    const Transform& pose = transform();
    const std::uint64_t meshId = m_mesh ? m_mesh->id() : 0;
    if (pose.version() == m_seenVersion && meshId == m_seenMesh) return;
    m_seenVersion = pose.version();
    m_seenMesh = meshId;
    m_world = pose.localToWorld();
    const Bounds local = m_mesh ? m_mesh->bounds() : Bounds{};
    // The box of a turned box: the centre moves with the matrix, the half sizes by its absolute values.
    const glm::vec3 centre = glm::vec3(m_world * glm::vec4(local.center(), 1));
    const glm::mat3 turn(m_world);
    // For example, half sizes (1, 1, 1) turned 45 degrees about Y become about (1.41, 1, 1.41).
    const glm::mat3 absolute(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
    const glm::vec3 half = absolute * local.extents();
    m_bounds = {centre - half, centre + half};
}

const glm::mat4& MeshRenderer::worldMatrix() const {
    refresh();
    return m_world;
}

const Bounds& MeshRenderer::worldBounds() const {
    refresh();
    return m_bounds;
}

void MeshRenderer::onDestroy() {
    m_mesh.reset();
    m_shadowMesh.reset();
    m_farMesh.reset();
}

void MeshRenderer::onActivate() {
    Registry<MeshRenderer>::join(*this);
}
void MeshRenderer::onDeactivate() {
    Registry<MeshRenderer>::leave(*this);
}

} // namespace korvel
