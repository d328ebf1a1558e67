/*
 * Gives physics tests a floor, balls, trigger boxes and a log of contact hooks. Listen ties a
 * ContactLog to the fixture's list of lines, the hooks append to it as Steps plays frames, and
 * Count then looks lines up. Logs on several nodes share that one list, so it also shows the order
 * in which their hooks came.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {

/// Writes every contact hook it gets as "<hook> <other node>", and can act inside one.
struct ContactLog : Component {
    // Borrowed, and used without a check by Write, so it must be set before the first hook
    // arrives; Listen does that while adding the component.
    std::vector<std::string>* lines = nullptr;
    std::function<void(Collider&)> onTriggerEnter;
    std::function<void(const Collision&)> onCollisionEnter;
    // Enters and exits only, in the order they came; stays are written as lines but not kept here.
    std::vector<Collision> collisions;

    // A copied log writes to the same list, but starts without the callbacks and the kept
    // collisions.
    void CopyFrom(const Component& source, const CopyMap&) override {
        lines = static_cast<const ContactLog&>(source).lines;
    }
    // The inner parentheses make a std::string first; two plain C strings could not be added.
    void Write(const char* hook, const Collider& other) { lines->push_back(hook + (" " + other.GetNode().Name())); }
    void OnTriggerEnter(Collider& other) override {
        // Written before the callback runs, so the line stands ahead of any that the callback
        // brings about.
        Write("trigger-enter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Write("trigger-stay", other); }
    void OnTriggerExit(Collider& other) override { Write("trigger-exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Write("enter", *collision.collider);
        collisions.push_back(collision);
        if (onCollisionEnter) onCollisionEnter(collision);
    }
    void OnCollisionStay(const Collision& collision) override { Write("stay", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override {
        Write("exit", *collision.collider);
        collisions.push_back(collision);
    }
};

class PhysicsTest : public EngineTest {
protected:
    /// A slab whose top is y = 0.
    Node& Floor() {
        Node& floor = Node::Create("Floor").SetLocalPosition({0, -2, 0});
        floor.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({100, 4, 100}); });
        return floor;
    }
    Node& Ball(std::string name, Vector3 position, Node* parent = nullptr) {
        Node& ball = Node::Create(std::move(name), parent);
        // Set in world space, so a ball given a parent still starts at `position`.
        ball.SetPosition(position);
        ball.Add<SphereCollider>();
        ball.Add<Rigidbody>();
        return ball;
    }
    Node& TriggerBox(std::string name, Vector3 position, Vector3 size) {
        Node& box = Node::Create(std::move(name)).SetLocalPosition(position);
        box.Add<BoxCollider>([&](BoxCollider& collider) {
            collider.SetSize(size);
            collider.SetTrigger(true);
        });
        return box;
    }
    ContactLog& Listen(Node& node) {
        return node.Add<ContactLog>([&](ContactLog& log) { log.lines = &lines; });
    }
    /// Plays frames until at least `steps` more fixed steps have run.
    void Steps(int steps) {
        // A frame may run no step at all, so frames are counted by the steps they bring, from
        // wherever the count stands now.
        const std::int64_t until = Physics::StepCount() + steps;
        while (Physics::StepCount() < until) Step();
    }
    int Count(const std::string& line) const { return static_cast<int>(std::ranges::count(lines, line)); }

    std::vector<std::string> lines;
};

}  // namespace julienne
