#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Engine.h"

namespace rr::test {

// Writes every contact and trigger call it gets into a shared journal, as
// "<object>:<event>:<other object>".
class ContactJournal : public Component, public ContactListener {
  public:
    explicit ContactJournal(std::vector<std::string>* journal) : journal_(journal) {}

    void OnContactBegin(const Contact& c) override {
        Note("begin", c.otherObject);
        begins.push_back(c);
    }
    void OnContactStay(const Contact& c) override {
        Note("stay", c.otherObject);
        ++stays;
    }
    void OnContactEnd(const Contact& c) override { Note("end", c.otherObject); }
    void OnTriggerEnter(Collider& other) override { Note("enter", other.gameObject()); }
    void OnTriggerStay(Collider&) override { ++triggerStays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other.gameObject()); }

    // Calls of `event` ("begin") or of `event` with one other object ("begin:board").
    int Count(const std::string& event) const {
        const std::string key = gameObject()->name + ":" + event;
        int n = 0;
        for (const auto& e : *journal_)
            if (e == key || e.rfind(key + ":", 0) == 0) ++n;
        return n;
    }

    std::vector<Contact> begins;
    int stays = 0;
    int triggerStays = 0;

  private:
    void Note(const char* event, GameObject* other) {
        journal_->push_back(gameObject()->name + ":" + event + ":" + other->name);
    }
    std::vector<std::string>* journal_;
};

// An engine with a physics world and helpers to place simple objects.
struct PhysicsScene {
    std::vector<std::string> journal;  // outlives the engine's teardown
    Engine engine;
    PhysicsWorld& world;

    PhysicsScene() : world(engine.Add<PhysicsWorld>(engine)) { engine.scene().Load(); }

    Scene& scene() { return engine.scene(); }

    GameObject* Box(const std::string& name, const Vec3& at, const Vec3& size,
                    bool trigger = false) {
        GameObject* o = scene().CreateObject(name);
        o->transform().SetPosition(at);
        auto* c = o->AddComponent<BoxCollider>(size);
        c->SetTrigger(trigger);
        return o;
    }

    Rigidbody* Body(GameObject* o, float mass = 1, bool kinematic = false) {
        auto* b = o->AddComponent<Rigidbody>();
        b->SetMass(mass);
        b->SetKinematic(kinematic);
        return b;
    }

    ContactJournal* Listen(GameObject* o) { return o->AddComponent<ContactJournal>(&journal); }

    // A floor whose top face is y = 0.
    GameObject* Floor() { return Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }

    // `seconds` of frames at 60 per second.
    void Run(double seconds) { engine.RunSeconds(seconds); }
};

}  // namespace rr::test
