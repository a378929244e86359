#pragma once
// How a surface looks: a colour times the vertex colours and a texture, the texture's offset and scale, whether it
// is see-through, and named numbers the shading reads ("_PERCENT": the fill). Shared by every renderer that uses
// it; MeshRenderer::material() hands out a renderer's own copy. Main thread only.

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace korvel {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    /// "_PERCENT": how far up its mesh, from 0 at the bottom to 1 at the top, a surface shows its colours; above
    /// that it is drawn pale and banded, as not yet paid for, with a gold line between. Unset, the whole surface has
    /// its colours.
    static constexpr std::string_view kFill = "_PERCENT";

    explicit Material(std::string name = "Material", Color colour = Color(1));
    static MaterialPtr make(std::string name, Color colour = Color(1));
    [[nodiscard]] MaterialPtr clone() const;

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] Color color() const { return m_colour; }
    void setColor(Color colour) { m_colour = colour; }
    [[nodiscard]] const TexturePtr& mainTexture() const { return m_texture; }
    void setMainTexture(TexturePtr texture) { m_texture = std::move(texture); }
    [[nodiscard]] glm::vec2 textureOffset() const { return m_offset; }
    void setTextureOffset(glm::vec2 offset) { m_offset = offset; }
    [[nodiscard]] glm::vec2 textureScale() const { return m_scale; }
    void setTextureScale(glm::vec2 scale) { m_scale = scale; }
    /// See-through surfaces blend by their alpha, are drawn after the solid ones, far to near, and cast no shadow.
    [[nodiscard]] bool translucent() const { return m_translucent; }
    void setTranslucent(bool translucent) { m_translucent = translucent; }
    /// Unlit surfaces show their colour as it is: no sun, shade or ambient, but fog still applies.
    [[nodiscard]] bool unlit() const { return m_unlit; }
    void setUnlit(bool unlit) { m_unlit = unlit; }

    void setFloat(std::string_view name, float value);
    /// The named number, or `fallback` when it was never set.
    [[nodiscard]] float getFloat(std::string_view name, float fallback = 0) const;
    [[nodiscard]] bool hasFloat(std::string_view name) const;

private:
    std::string m_name;
    Color m_colour;
    TexturePtr m_texture;
    glm::vec2 m_offset{0};
    glm::vec2 m_scale{1};
    bool m_translucent = false;
    bool m_unlit = false;
    std::map<std::string, float, std::less<>> m_floats;
};

} // namespace korvel
