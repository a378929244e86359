/*
 * Keeps builder functions by path in one process-wide map and runs them to make objects.
 * instantiate() creates a root, marks it with its path and hands it to the builder, all inside one
 * build scope.
 */
#include "platform/scene/Templates.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

#include <map>
#include <stdexcept>

namespace korvel {
namespace {

std::map<std::string, Templates::Builder, std::less<>>& registry() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}

} // namespace

void Templates::add(std::string path, Builder builder) {
    ProcessState::atTeardown(&Templates::clear);
    registry()[std::move(path)] = std::move(builder);
}

bool Templates::has(std::string_view path) {
    return registry().find(path) != registry().end();
}

Handle<Object> Templates::instantiate(std::string_view path, Handle<Object> parent) {
    auto at = registry().find(path);
    if (at == registry().end()) throw std::out_of_range("no template \"" + std::string(path) + "\"");
    const auto slash = path.rfind('/');
    // "Popup/PopupRate" gives "PopupRate"; a path without a slash is the name as it stands.
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    const auto builder = at->second; // a builder may register templates itself
    // Opened before the root is created, so that nothing wakes until the builder has finished and
    // the template path is set.
    World::BuildScope scope;
    Handle<Object> root = Object::create(name, parent);
    root->m_templatePath = std::string(path);
    builder(*root);
    return root;
}

void Templates::clear() {
    registry().clear();
}

} // namespace korvel
