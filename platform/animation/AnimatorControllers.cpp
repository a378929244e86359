/*
 * Keeps one process-wide table from path to builder and built controller. load() runs the builder
 * on the first request and gives later callers the same shared object. Adding a path again drops
 * the table's controller, while holders of the old one keep it.
 */
#include "platform/animation/AnimatorControllers.h"

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"

#include <map>

namespace korvel {
namespace {

struct Entry {
    AnimatorControllers::Builder builder;
    std::shared_ptr<const AnimatorController> built;
};

// The transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, Entry, std::less<>>& registry() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

} // namespace

void AnimatorControllers::add(std::string path, Builder builder) {
    ProcessState::atTeardown(&AnimatorControllers::clear);
    registry()[std::move(path)] = {std::move(builder), nullptr};
}

bool AnimatorControllers::has(std::string_view path) {
    return registry().find(path) != registry().end();
}

std::shared_ptr<const AnimatorController> AnimatorControllers::load(std::string_view path) {
    const auto at = registry().find(path);
    if (at == registry().end()) {
        Log::error("no animator controller \"{}\"", path);
        return nullptr;
    }
    if (!at->second.built) {
        auto builder = at->second.builder; // a builder may register controllers itself
        auto built = std::make_shared<const AnimatorController>(builder());
        // Stored by key, since a clear() inside the builder would leave the iterator dangling.
        registry()[std::string(path)].built = std::move(built);
    }
    return registry().find(path)->second.built;
}

void AnimatorControllers::clear() {
    registry().clear();
}

} // namespace korvel
