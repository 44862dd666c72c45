#pragma once
#include <vector>

#include "platform/anim/SceneEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/ContactListener.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;

// A breakable object (a barrel, a plate, a bottle): on a hard enough knock it
// swaps its intact look for loose pieces that fly apart, remembers that it is
// broken, and removes itself `time` seconds later. Groups count broken
// objects through `isCrushed` and `point`.
// Knocks by an object carrying BulletsDamage take hit points off instead.
// A pickup broken in a bonus level pays the player its `point`.
class Destruction : public Component, public ContactListener {
  public:
    // Objects of this tag never break each other by knocking (bottles).
    static constexpr const char* kNoKnockTag = "Pickup";

    std::vector<GameObject*> Chunks;      // loose pieces with bodies, hidden until the break
    std::vector<GameObject*> HidingObjs;  // shown while intact, hidden at the break
    int Health = 100;
    float ExplosionForce = 200;  // push on every piece, along its own -forward
    float ChunksRotation = 20;   // spin scale of every piece
    float strength = 5;          // contact speed above which a knock breaks it
    bool DestroyAftertime = true;
    float time = 15;           // seconds from the break to removal
    GameObject* FX = nullptr;  // shown at the break
    bool AutoDestroy = true;   // breaks by itself AutoDestTime after start
    float AutoDestTime = 2;
    bool isCrushed = false;  // set only when DestroyAftertime is on
    int point = 20;
    // Raised once at the break, whatever broke it (a shot, a knock, a flying piece).
    SceneEvent onCrushed;

    static void DeclareOperations(OperationTable<Destruction>& ops);

    void OnStart() override;
    void OnDestroy() override;
    void OnContactBegin(const Contact& contact) override;

    // Breaks now (once, unless DestroyAftertime is off).
    void Crushing();
    // The delayed call `time` after the break: removes the object.
    void DestructObject();

  private:
    // Pieces that left the object at the break; they go when it goes.
    std::vector<Ref<GameObject>> loosePieces_;
    bool broken_ = false;
};

}  // namespace rr
