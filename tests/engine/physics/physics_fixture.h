/*
 * Gives the physics tests their common ground: helpers that build boxes, balls and bodies, a way
 * to run steps, and a recorder for messages. A test creates its objects, attaches recorders with
 * Listen, calls Steps, then reads positions or counts. The recorders of one test append to the
 * same list in order of arrival, and their labels tell them apart.
 */
#pragma once
// A fresh engine (and so a fresh physics world) per test, stepped at exactly one
// physics step per frame, and a component that writes down the physics messages it gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace physicstest {

inline constexpr double kStep = 0.02;

// "<label>.<Hook>:<other object's name>" for every message.
class MessageLog : public engine::Component {
public:
    // A log made this way has no list, so log_ must be set before a message arrives or Count is
    // called.
    MessageLog() = default;
    MessageLog(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}
    MessageLog(const MessageLog&) = default;

    // Copies of the collisions, kept so that a test can read contacts and velocities after the
    // step has ended.
    std::vector<engine::Collision> collisions;

    int Count(const std::string& hook) const {
        int count = 0;
        for (const auto& line : *log_) {
            // The closing colon makes the hook name match in full, whoever the other object is:
            // "gate.Enter:" matches "gate.Enter:Ball".
            if (line.starts_with(label_ + "." + hook + ":")) ++count;
        }
        return count;
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        collisions.push_back(collision);
        Note("Collision", *collision.collider);
    }

private:
    void Note(const char* hook, engine::Collider& other) {
        log_->push_back(label_ + "." + hook + ":" + other.gameObject()->name());
    }
    std::vector<std::string>* log_ = nullptr;
    std::string label_;
};

class PhysicsTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the engine, whose shutdown still sends exits
    engine::Engine engine;

    // One frame is one step, so Steps(60) covers 60 × 0.02 = 1.2 seconds.
    void Steps(int count) { engine.RunFrames(count, kStep); }

    static engine::GameObject* Box(const std::string& name, const engine::Vector3& position,
                                   const engine::Vector3& size = {1, 1, 1}, bool trigger = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        // The size goes to the collider and the transform's scale is left alone, so children of
        // the box are not stretched.
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return object;
    }
    static engine::GameObject* Ball(const std::string& name, const engine::Vector3& position, float radius = 0.5f) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return object;
    }
    static engine::Rigidbody* Body(engine::GameObject* object, bool kinematic = false, bool gravity = true) {
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(gravity);
        return body;
    }
    MessageLog* Listen(engine::GameObject* object, const std::string& label) {
        return object->AddComponent<MessageLog>(&log, label);
    }
};

}  // namespace physicstest
