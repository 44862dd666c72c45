/*
 * Fills an engine with the systems that a normal run and a replay share. Where a system is looked
 * up first, one that is already there is kept and not added twice. Both callers install the
 * services before this and hook into the input only afterwards.
 */
#include "app/EngineSetup.h"

#include "platform/anim/Constraint.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace rr {

void InstallEngineSystems(Engine& engine) {
    // Registration order is the order within a phase.
    if (!engine.Get<Input>()) engine.Add<Input>(engine);
    if (!engine.Get<PhysicsWorld>()) engine.Add<PhysicsWorld>(engine);
    if (!engine.Get<TweenSystem>()) engine.Add<TweenSystem>(engine);
    ConstraintSystem::Of(engine);
    if (!engine.Get<UiSystem>()) engine.Add<UiSystem>(engine);
    if (!engine.Get<AudioSystem>()) engine.Add<AudioSystem>(engine);
    if (!engine.Get<RenderSystem>()) engine.Add<RenderSystem>(engine);
}

}  // namespace rr
