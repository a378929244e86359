/*
 * Builds and copies materials and keeps their named numbers. The map compares with std::less<>, so
 * lookups take a string_view as it is, and a string is built only when setFloat adds a new name.
 */
#include "platform/render/Material.h"

namespace korvel {

Material::Material(std::string name, Color colour) : m_name(std::move(name)), m_colour(colour) {}

MaterialPtr Material::make(std::string name, Color colour) {
    return std::make_shared<Material>(std::move(name), colour);
}

MaterialPtr Material::clone() const {
    // The copy has its own numbers but points to the same texture.
    auto copy = std::make_shared<Material>(*this);
    copy->m_name += " (Instance)";
    return copy;
}

void Material::setFloat(std::string_view name, float value) {
    if (auto found = m_floats.find(name); found != m_floats.end())
        found->second = value;
    else
        m_floats.emplace(std::string(name), value);
}

float Material::getFloat(std::string_view name, float fallback) const {
    auto found = m_floats.find(name);
    return found == m_floats.end() ? fallback : found->second;
}

bool Material::hasFloat(std::string_view name) const {
    return m_floats.find(name) != m_floats.end();
}

} // namespace korvel
