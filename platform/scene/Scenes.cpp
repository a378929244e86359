/*
 * One process-wide registry holds the scene builders by index, the queue of asynchronous loads and
 * the active index. load() swaps scenes at once, running the builder inside a build scope.
 * loadAsync() merely queues a load; advance() works on the front one, holds it until activation is
 * allowed, then finishes it through load().
 */
#include "platform/scene/Scenes.h"

#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/World.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace korvel {
namespace {

struct Entry {
    std::string name;
    Scenes::Builder builder;
    Scenes::Preparation preparation;
};

struct Registry {
    std::map<int, Entry> scenes;
    std::vector<std::shared_ptr<SceneLoad>> pending;
    int active = -1;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

const Entry& entry(int index) {
    auto at = registry().scenes.find(index);
    if (at == registry().scenes.end()) throw std::out_of_range("no scene with index " + std::to_string(index));
    return at->second;
}

} // namespace

void Scenes::add(int index, std::string name, Builder builder, Preparation preparation) {
    ProcessState::atTeardown(&Scenes::clear);
    registry().scenes[index] = {std::move(name), std::move(builder), std::move(preparation)};
}

bool Scenes::has(int index) {
    return registry().scenes.count(index) > 0;
}
int Scenes::count() {
    return static_cast<int>(registry().scenes.size());
}
int Scenes::activeIndex() {
    return registry().active;
}

std::string Scenes::activeName() {
    const int active = registry().active;
    return has(active) ? entry(active).name : std::string();
}

void Scenes::load(int index) {
    // Looked up first, so an unknown index throws before anything is unloaded. Copied, since the
    // builder may change the registry while it runs.
    const Builder builder = entry(index).builder;
    auto& world = World::current();
    world.unloadScene(index);
    registry().active = index;
    World::BuildScope scope;
    builder();
}

std::shared_ptr<SceneLoad> Scenes::loadAsync(int index) {
    entry(index); // fails now for an unknown index
    auto load = std::make_shared<SceneLoad>();
    load->m_scene = index;
    if (const Entry& scene = entry(index); scene.preparation) load->m_steps = scene.preparation();
    registry().pending.push_back(load);
    return load;
}

void Scenes::advance() {
    auto& pending = registry().pending;
    if (pending.empty()) return;
    // One load at a time, in order. Building is quick here, so reading takes one frame; activation waits for leave.
    auto next = pending.front();
    // The first advance to reach a load takes it from 0 to 0.9 and returns, so even an allowed
    // load needs a second one to build.
    if (next->m_progress < 0.9f) {
        next->m_progress = 0.9f;
        return;
    }
    if (!next->m_allowActivation) {
        // The count moves on before the step runs, so a step that throws is not repeated.
        if (next->m_stepsRun < next->m_steps.size()) guarded("scene preparation", next->m_steps[next->m_stepsRun++]);
        return;
    }
    // Taken off the queue before the build, so a builder that throws is not run again next frame;
    // next still owns the load.
    pending.erase(pending.begin());
    Scenes::load(next->m_scene);
    // What the steps kept for the build is let go now that the scene holds its own.
    next->m_steps.clear();
    next->m_progress = 1;
    next->m_done = true;
}

void Scenes::clear() {
    registry().scenes.clear();
    registry().pending.clear();
    registry().active = -1;
}

void keepAcrossScenes(Object& object) {
    World::current().keep(object);
}

} // namespace korvel
