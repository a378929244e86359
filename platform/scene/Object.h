#pragma once
// A scene object: a named node with a pose, ordered children and components. Parents own their children; the
// engine owns the roots. Hold other objects through Handle<Object>. Main thread only.

#include "platform/core/Handle.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class Component;
class World;

class Object final : public Tracked {
public:
    /// Makes an object, active, under parent (a root when empty). Outside a build it is created and activated before
    /// this returns; inside a scene or template build that happens when the build ends.
    static Handle<Object> create(std::string name, Handle<Object> parent = {});
    /// Runs the template of that path again (a template is a builder), under parent. Throws when it is unknown.
    static Handle<Object> instantiate(std::string_view templatePath, Handle<Object> parent = {});
    /// A copy of an object that was made from a template: its builder runs again.
    static Handle<Object> clone(const Object& original, Handle<Object> parent = {});
    /// Destroys now: handles read as empty at once, components hear onDeactivate and onDestroy, and the memory is
    /// freed at the end of the frame, so the caller may go on using the object's members. With a delay, in game
    /// seconds, it happens later. Empty handles are ignored.
    static void destroy(Handle<Object> object, float delaySeconds = 0);

    /// The first active object of that name, searching every scene.
    static Handle<Object> find(std::string_view name);
    /// Every active object with that tag.
    static std::vector<Handle<Object>> findWithTag(std::string_view tag);

    ~Object() override;

    [[nodiscard]] const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] bool compareTag(std::string_view tag) const { return m_tag == tag; }
    /// 0 to 31.
    [[nodiscard]] int layer() const { return m_layer; }
    void setLayer(int layer);
    /// The template this object was built from, or empty.
    [[nodiscard]] const std::string& templatePath() const { return m_templatePath; }

    [[nodiscard]] bool activeSelf() const { return m_activeSelf; }
    [[nodiscard]] bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Showing a parent activates its active descendants; hiding ends the routines of all that it hides.
    void setActive(bool active);

    Transform& transform() { return m_transform; }
    [[nodiscard]] const Transform& transform() const { return m_transform; }

    [[nodiscard]] Handle<Object> parent() const { return m_parent; }
    /// Moves under a new parent (a root when empty); keeps the world pose unless told otherwise.
    void setParent(Handle<Object> parent, bool keepWorldPose = true);
    [[nodiscard]] std::size_t childCount() const { return m_children.size(); }
    /// Throws BadHandle when the index is out of range.
    [[nodiscard]] Object& child(std::size_t index) const;
    [[nodiscard]] std::vector<Handle<Object>> children() const;
    [[nodiscard]] std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    /// A descendant by a path of names separated by "/", or empty.
    [[nodiscard]] Handle<Object> findChild(std::string_view path) const;
    /// The first descendant of that name, depth first, or empty.
    [[nodiscard]] Handle<Object> findDescendant(std::string_view name) const;
    [[nodiscard]] bool isChildOf(const Object& ancestor) const;
    [[nodiscard]] Object& root();

    /// Adds a component. It is created and activated at once when the object is active outside a build.
    template <class T, class... A>
    T& add(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    template <class T>
    [[nodiscard]] T* get() const {
        for (const auto& component : m_components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && found->alive()) return found;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> getAll() const {
        std::vector<T*> found;
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->alive()) found.push_back(match);
        return found;
    }
    /// On self, then descendants depth first; inactive ones only when asked.
    template <class T>
    [[nodiscard]] T* getInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const Object& object) { return (found = object.get<T>()) != nullptr; });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        visit(includeInactive, [&](const Object& object) {
            for (T* match : object.getAll<T>()) found.push_back(match);
            return false;
        });
        return found;
    }
    /// On self, then each ancestor.
    template <class T>
    [[nodiscard]] T* getInParent() const {
        for (const Object* at = this; at; at = at->m_parent.tryGet())
            if (T* found = at->get<T>()) return found;
        return nullptr;
    }
    [[nodiscard]] std::vector<Component*> components() const;

    /// Delivers a message by method name to every component that handles it (see Component::onMessage).
    /// Returns whether any handled it.
    bool sendMessage(std::string_view method, const std::string& argument);

private:
    friend class World;
    friend class Templates;
    friend class Component;
    explicit Object(std::string name);

    void attach(std::unique_ptr<Component> component);
    /// Visits self and descendants depth first; stops when the visitor returns true.
    bool visit(bool includeInactive, const std::function<bool(const Object&)>& visitor) const;
    void refreshActive(bool parentActive);
    void destroyNow();
    void wake();

    std::string m_name;
    std::string m_tag = "Untagged";
    std::string m_templatePath;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyed = false;
    bool m_building = false; // made inside a build that has not ended
    Transform m_transform{*this};
    Handle<Object> m_parent;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_scene = 0; // the index of the scene it belongs to; kept objects have World::kKeptScene
};

/// Shows or hides the object behind the handle; an empty handle is left alone.
void show(const Handle<Object>& object, bool shown);

} // namespace korvel
