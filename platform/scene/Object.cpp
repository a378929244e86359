/*
 * Keeps the tree of scene objects and tells components when they wake, show, hide and go. A parent
 * owns its children and the World owns the roots, so moving or destroying an object means moving
 * its unique_ptr from one list to another. Changes of visibility meet in refreshActive, which
 * works down the tree from the object that changed. Hooks may change the tree while it is being
 * walked, so these walks go over snapshots of handles and look at each entry again before using
 * it.
 */
#include "platform/scene/Object.h"

#include "platform/core/Failure.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace korvel {

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object() = default;

Handle<Object> Object::create(std::string name, Handle<Object> parent) {
    auto& world = World::current();
    auto made = std::unique_ptr<Object>(new Object(std::move(name)));
    Object* object = made.get();
    // An empty handle, or one whose object has gone, makes a root.
    if (Object* under = parent.tryGet()) {
        made->m_parent = under;
        made->m_scene = under->m_scene;
        under->m_children.push_back(std::move(made));
    } else {
        world.adoptRoot(std::move(made));
    }
    // While the World is building, the object is only listed. setActive, attach and setParent then
    // record their changes without running hooks.
    if (world.building()) {
        object->m_building = true;
        world.m_built.push_back(object);
    } else {
        const Object* under = object->m_parent.tryGet();
        object->refreshActive(under ? under->m_activeInHierarchy : true);
    }
    return object;
}

Handle<Object> Object::instantiate(std::string_view templatePath, Handle<Object> parent) {
    return Templates::instantiate(templatePath, parent);
}

// Only the template path is taken from the original, so changes made to it since it was created do
// not carry over.
Handle<Object> Object::clone(const Object& original, Handle<Object> parent) {
    if (original.m_templatePath.empty())
        throw BadHandle("cannot copy \"" + original.m_name + "\": it was not made from a template");
    return Templates::instantiate(original.m_templatePath, parent);
}

void Object::destroy(Handle<Object> object, float delaySeconds) {
    Object* target = object.tryGet();
    if (!target) return;
    // The delay is in game time, so it stands still while time is held. Zero or a negative delay
    // destroys at once.
    if (delaySeconds > 0) {
        World::current().destroyLater(object, Time::time() + delaySeconds);
        return;
    }
    target->destroyNow();
}

void Object::destroyNow() {
    if (m_destroyed) return;
    // Set first, so a hook that destroys this object again returns at once.
    m_destroyed = true;
    // Children go first, so that a component's onDestroy sees its parent still whole.
    for (auto& child : children()) child->destroyNow();
    for (auto& component : m_components) {
        if (component->m_destroyed) continue;
        // From here setEnabled and start refuse, and a hook that calls the component's own
        // destroy() returns early. Handles to it still work until retire(), after its last hook.
        component->m_destroyed = true;
        if (component->m_active) component->setActiveState(false);
        World::current().stopRoutines(*component);
        if (component->m_created) guarded("onDestroy", [&] { component->onDestroy(); });
        component->retire();
    }
    m_activeInHierarchy = false;
    retire();
    auto& world = World::current();
    if (Object* parent = m_parent.tryGet()) {
        auto& siblings = parent->m_children;
        auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        if (at != siblings.end()) {
            // Burying takes ownership, so this object is not deleted in the middle of its own
            // method. Erasing it from the list directly would do that.
            auto self = std::move(*at);
            siblings.erase(at);
            world.bury(std::move(self));
        }
    } else if (auto self = world.releaseRoot(*this)) {
        world.bury(std::move(self));
    }
    // A child whose parent is already buried stays in its parent's list and is freed with it.
}

// Sees only objects active in the hierarchy. Roots are searched in order and a parent before its
// children; the first match wins.
Handle<Object> Object::find(std::string_view name) {
    Handle<Object> found;
    for (auto& root : World::current().roots()) {
        root->visit(false, [&](const Object& object) {
            if (object.m_name != name) return false;
            found = const_cast<Object*>(&object);
            return true;
        });
        if (found) break;
    }
    return found;
}

std::vector<Handle<Object>> Object::findWithTag(std::string_view tag) {
    std::vector<Handle<Object>> found;
    for (auto& root : World::current().roots()) {
        root->visit(false, [&](const Object& object) {
            if (object.m_tag == tag) found.emplace_back(const_cast<Object*>(&object));
            // Returning false keeps the walk going, so that it gathers every match and does not
            // stop at the first.
            return false;
        });
    }
    return found;
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) throw BadHandle("layer out of range: " + std::to_string(layer));
    m_layer = layer;
}

void Object::setActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // The wish is kept in m_activeSelf. Under a hidden parent the refresh below finds no change,
    // and the wish takes effect when the parent is shown.
    if (m_building || m_destroyed) return;
    const Object* parent = m_parent.tryGet();
    refreshActive(parent ? parent->m_activeInHierarchy : true);
}

void Object::refreshActive(bool parentActive) {
    const bool active = parentActive && m_activeSelf && !m_destroyed;
    if (active == m_activeInHierarchy) {
        // A new object starts inactive in the hierarchy, so this only skips real no-ops.
        return;
    }
    // Set before the hooks run: a routine started in onCreate or onActivate is refused unless the
    // object already counts as active.
    m_activeInHierarchy = active;
    // Every component present gets onCreate before the first onActivate, so an activation hook can
    // rely on its siblings being set up.
    if (active) wake();
    // Snapshots: a hook may add or remove components and children.
    std::vector<Handle<Component>> components;
    for (auto& component : m_components) components.emplace_back(component.get());
    for (auto& component : components)
        if (Component* c = component.tryGet()) c->setActiveState(active && c->m_enabled);
    // A child is passed over if a hook destroyed it or gave it another parent. If a hook switched
    // this object back, the nested refresh has already gone through the children, and going on
    // would undo it.
    for (auto& child : children()) {
        if (Object* c = child.tryGet(); c && c->m_parent.tryGet() == this && m_activeInHierarchy == active)
            c->refreshActive(active);
    }
}

void Object::wake() {
    std::vector<Handle<Component>> components;
    for (auto& component : m_components) components.emplace_back(component.get());
    // Disabled components are created too; being enabled matters only for activation.
    for (auto& component : components)
        if (Component* c = component.tryGet(); c && !c->m_created) c->runCreate();
}

void Object::attach(std::unique_ptr<Component> component) {
    if (m_destroyed) throw BadHandle("component added to the destroyed object \"" + m_name + "\"");
    component->m_object = this;
    // Taken before the move, which leaves the parameter empty.
    Component& added = *component;
    m_components.push_back(std::move(component));
    World::current().enlist(added);
    // On a hidden or unfinished object the hooks wait for the refresh that first shows it.
    if (m_activeInHierarchy && !m_building) {
        added.runCreate();
        // onCreate may have destroyed the component, hidden the object or changed the enabled
        // flag, so all three are read again.
        if (added.alive() && m_activeInHierarchy) added.setActiveState(added.m_enabled);
    }
}

void Object::setParent(Handle<Object> parent, bool keepWorldPose) {
    Object* newParent = parent.tryGet();
    if (newParent == m_parent.tryGet()) return;
    // With A over B over C, moving A under C is refused: C's chain of parents leads to A, and the
    // branch would end up owning itself, cut off from the roots.
    if (newParent && (newParent == this || newParent->isChildOf(*this)))
        throw BadHandle("\"" + m_name + "\" cannot become a child of its own descendant");
    // The world pose has to be read while the old parent still applies.
    const glm::vec3 position = m_transform.position();
    const glm::quat rotation = m_transform.rotation();
    const glm::vec3 scale = m_transform.lossyScale();

    auto& world = World::current();
    // Owns the object between the two lists; without it the erase below would delete it.
    std::unique_ptr<Object> self;
    if (Object* old = m_parent.tryGet()) {
        auto at = std::find_if(old->m_children.begin(), old->m_children.end(),
                               [&](const auto& c) { return c.get() == this; });
        self = std::move(*at);
        old->m_children.erase(at);
    } else {
        self = world.releaseRoot(*this);
    }
    m_parent = newParent;
    if (newParent) {
        m_scene = newParent->m_scene;
        newParent->m_children.push_back(std::move(self));
    } else {
        world.adoptRoot(std::move(self));
    }
    if (keepWorldPose) {
        m_transform.setPosition(position);
        m_transform.setRotation(rotation);
        const glm::vec3 parentScale = newParent ? newParent->m_transform.lossyScale() : glm::vec3(1);
        // The local scale is the wanted world scale divided by the parent's: 2 under a parent of 4
        // gives 0.5. On an axis where the parent's scale is 0 the world scale is used as it is,
        // which avoids a division by zero.
        m_transform.setLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                            parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                            parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
    } else {
        // The local pose stays, so the world pose now follows from the new parent and has to be
        // worked out again.
        m_transform.markDirty();
    }
    // Comes last, so that hooks see the finished tree. Moving a visible object under a hidden
    // parent hides it here.
    if (!m_building && !m_destroyed) refreshActive(newParent ? newParent->m_activeInHierarchy : true);
}

Object& Object::child(std::size_t index) const {
    if (index >= m_children.size())
        throw BadHandle("child index " + std::to_string(index) + " out of range in \"" + m_name + "\"");
    return *m_children[index];
}

// A snapshot of handles, so the caller may add, move or destroy children while going through it.
std::vector<Handle<Object>> Object::children() const {
    std::vector<Handle<Object>> list;
    list.reserve(m_children.size());
    for (const auto& child : m_children) list.emplace_back(child.get());
    return list;
}

std::size_t Object::siblingIndex() const {
    if (const Object* parent = m_parent.tryGet()) {
        for (std::size_t i = 0; i < parent->m_children.size(); ++i)
            if (parent->m_children[i].get() == this) return i;
    }
    // A root has its place among the World's roots; 0 is also the answer when it is not found
    // there.
    const auto roots = World::current().roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i].tryGet() == this) return i;
    return 0;
}

void Object::setSiblingIndex(std::size_t index) {
    Object* parent = m_parent.tryGet();
    // Roots keep their order.
    if (!parent) return;
    auto& siblings = parent->m_children;
    auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    auto self = std::move(*at);
    siblings.erase(at);
    // The index counts in the list without this object: in A, B, C, giving A index 1 makes B, A,
    // C. Anything beyond the end puts it last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

void Object::setAsLastSibling() {
    // Minus one turns into the largest size_t, which the setter limits to the end of the list.
    setSiblingIndex(static_cast<std::size_t>(-1));
}

// Goes down one name at a time: "a/b" looks for "a" among the children, then for "b" below it.
// Hidden children count. Where two children share a name only the first is followed, even if the
// rest of the path exists only under the second.
Handle<Object> Object::findChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : at->m_children)
            if (child->m_name == name && child->alive()) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path gives an empty handle, not this object.
    return at == this ? Handle<Object>() : Handle<Object>(const_cast<Object*>(at));
}

// Hidden descendants count as well; this object itself is not tested.
Handle<Object> Object::findDescendant(std::string_view name) const {
    Handle<Object> found;
    for (const auto& child : m_children) {
        child->visit(true, [&](const Object& object) {
            if (object.m_name != name) return false;
            found = const_cast<Object*>(&object);
            return true;
        });
        if (found) break;
    }
    return found;
}

// An object is not its own child, which is why setParent tests for itself separately.
bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* at = m_parent.tryGet(); at; at = at->m_parent.tryGet())
        if (at == &ancestor) return true;
    return false;
}

Object& Object::root() {
    Object* at = this;
    while (Object* parent = at->m_parent.tryGet()) at = parent;
    return *at;
}

std::vector<Component*> Object::components() const {
    std::vector<Component*> list;
    for (const auto& component : m_components)
        if (component->alive()) list.push_back(component.get());
    return list;
}

// Returns true as soon as the visitor does, which ends the whole walk. Without includeInactive a
// hidden object closes off everything below it.
bool Object::visit(bool includeInactive, const std::function<bool(const Object&)>& visitor) const {
    if (!alive() || (!includeInactive && !m_activeInHierarchy)) return false;
    if (visitor(*this)) return true;
    for (const auto& child : m_children)
        if (child->visit(includeInactive, visitor)) return true;
    return false;
}

bool Object::sendMessage(std::string_view method, const std::string& argument) {
    bool handled = false;
    for (Component* component : components()) {
        auto at = component->m_messages.find(std::string(method));
        if (at == component->m_messages.end()) continue;
        // Says that a handler was found, not that it succeeded. Disabled components and hidden
        // objects answer too.
        handled = true;
        // A copy, as the handler may register another under its own name, or destroy its
        // component, while it runs.
        auto handler = at->second;
        Handle<Component> guard(component);
        guarded(method, [&] { handler(argument); });
        // When the handler's component has gone, the other plain pointers in the list may have
        // gone with it, so the rest are left out.
        if (!guard) break;
    }
    return handled;
}

// An empty handle, or one to a destroyed object, is ignored.
void show(const Handle<Object>& object, bool shown) {
    if (auto* target = object.tryGet()) target->setActive(shown);
}

} // namespace korvel
