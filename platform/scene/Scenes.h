#pragma once
// Scenes by index. Loading one destroys every root that is not kept and runs the scene's builder. An asynchronous
// load can hold its activation; it counts as done only once the new scene is active.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class Object;

/// One asynchronous scene load. Progress runs to 0.9 while activation is held, and is 1 once done.
class SceneLoad {
public:
    [[nodiscard]] float progress() const { return m_progress; }
    [[nodiscard]] bool isDone() const { return m_done; }
    [[nodiscard]] bool allowActivation() const { return m_allowActivation; }
    void setAllowActivation(bool allow) { m_allowActivation = allow; }
    [[nodiscard]] int sceneIndex() const { return m_scene; }

private:
    friend class Scenes;
    std::vector<std::function<void()>> m_steps;
    std::size_t m_stepsRun = 0;
    int m_scene = 0;
    float m_progress = 0;
    bool m_allowActivation = true;
    bool m_done = false;
};

class Scenes {
public:
    using Builder = std::function<void()>;
    /// What a scene's build would otherwise do in the frame it activates, cut into steps that fill caches and warm
    /// what the first frames draw: made afresh for each load, and dropped once the scene is built.
    using Preparation = std::function<std::vector<std::function<void()>>()>;

    /// Registers the builder of a scene; it makes the scene's root objects. While an asynchronous load of it is held
    /// before activation, it runs one step of the preparation a frame; a load let through sooner builds the same
    /// scene, in a longer frame. A step that throws is logged and the rest still run.
    static void add(int index, std::string name, Builder builder, Preparation preparation = {});
    [[nodiscard]] static bool has(int index);
    [[nodiscard]] static int count();
    [[nodiscard]] static int activeIndex();
    [[nodiscard]] static std::string activeName();

    /// Loads now: the old scene's objects are destroyed and the new ones created and activated before it returns.
    /// Throws std::out_of_range for an unknown index.
    static void load(int index);
    /// Starts a load that finishes in a later frame; await it with until([&] { return load->isDone(); }).
    static std::shared_ptr<SceneLoad> loadAsync(int index);

    /// Called by the engine once a frame: moves the pending loads on.
    static void advance();
    /// Forgets the scenes and pending loads; the first add registers it with the process teardown.
    static void clear();
};

/// Keeps a root object, and all under it, across scene loads.
void keepAcrossScenes(Object& object);

} // namespace korvel
