/*
 * Registers a PhysicsWorld with the engine in the constructor and takes it out in the destructor,
 * while both still exist. Tests place shapes with box and runner, may add a ContactLog to hear
 * contacts, and call step to advance the world by one fixed step without an engine frame.
 */
#pragma once
// An engine with a physics world on the virtual clock, and builders for the few shapes the tests need.

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace korvel::testing {

/// Writes down every contact its object hears, as "enter:other", "stay:other", "exit:other" or "hit:other".
class ContactLog : public Component {
public:
    std::vector<std::string> lines;
    std::function<void(Collider&)> onEnter;

    [[nodiscard]] int count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    void onTriggerEnter(Collider& other) override {
        // Written before the handler runs, because the handler may destroy the other object, and
        // its name with it.
        lines.push_back("enter:" + other.object().name());
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override { lines.push_back("stay:" + other.object().name()); }
    void onTriggerExit(Collider& other) override { lines.push_back("exit:" + other.object().name()); }
    // Solid contacts get words of their own, touch and part, so a test can tell them from trigger
    // contacts.
    void onCollisionEnter(Collider& other) override { lines.push_back("touch:" + other.object().name()); }
    void onCollisionExit(Collider& other) override { lines.push_back("part:" + other.object().name()); }
    void onControllerHit(const ControllerHit& hit) override { lines.push_back("hit:" + hit.collider->object().name()); }
};

class PhysicsFixture : public EngineFixture {
protected:
    PhysicsWorld physics;

    PhysicsFixture() { engine.addSystem(physics); }
    ~PhysicsFixture() override { engine.removeSystem(physics); }

    static Object& box(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
        // The handle goes out of scope here but the object lives on, so a test that reuses the
        // place must destroy the object itself.
        auto object = Object::create(name);
        object->transform().setPosition(position);
        auto& collider = object->add<BoxCollider>();
        collider.setSize(size);
        collider.setTrigger(trigger);
        return *object;
    }
    /// A runner-like capsule whose feet are at the object's origin.
    static CharacterController& runner(glm::vec3 feet, float radius = 0.3f, float height = 1.72f) {
        auto object = Object::create("runner");
        object->transform().setPosition(feet);
        auto& controller = object->add<CharacterController>();
        controller.setRadius(radius);
        controller.setHeight(height);
        // Half the height puts the capsule's bottom at the origin: 0.86 for 1.72, so it spans 0 to
        // 1.72.
        controller.setCenter({0, height / 2, 0});
        return controller;
    }
    void step() { physics.physicsStep(Time::kPhysicsStep); }
};

} // namespace korvel::testing
