#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/targets/Target.h"
#include "game/targets/TargetCircle.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/Tweens.h"
#include "tests/game/flow/FlowFixture.h"

namespace rr::test {

// The game's scene, headless, with physics and input so that shots fly, and
// helpers for the player's target stands.
class TargetsTest : public FlowTest {
  protected:
    TargetsTest() {
        engine.Add<PhysicsWorld>(engine);
        input = &engine.Add<Input>(engine);
    }

    Input* input = nullptr;

    TargetsManager& targets() const { return *TargetsManager::Instance; }
    ThemeManager& themes() const { return *ThemeManager::Instance; }
    GameObject* Stand(int stage) const { return game().targets[static_cast<size_t>(stage)]; }
    Target& StandTarget(int stage) const { return *Stand(stage)->GetComponent<Target>(); }
    int PlayerScore() const { return ScoreboardManager::Instance->player.score; }

    // The ring sets of a stand's classic variant (its child 0, child 1).
    static Transform& RingSets(GameObject* stand) {
        return *stand->transform().GetChild(0)->GetChild(1);
    }
    // Which ring set is shown, -1 when none or several are.
    static int ShownRingSet(GameObject* stand) {
        int shown = -1;
        for (Transform* set : RingSets(stand).children())
            if (set->gameObject()->activeSelf()) {
                if (shown >= 0) return -1;
                shown = set->GetSiblingIndex();
            }
        return shown;
    }
    // The ring of `point` in the shown ring set of a stand.
    static TargetCircle* Ring(GameObject* stand, int point) {
        for (Transform* set : RingSets(stand).children()) {
            if (!set->gameObject()->activeSelf()) continue;
            for (Transform* r : set->children())
                if (auto* c = r->gameObject()->GetComponent<TargetCircle>(); c && c->point == point)
                    return c;
        }
        return nullptr;
    }
    // Which obstacle of a stand is shown, -1 when none is.
    static int ShownObstacle(const Target& t) {
        int shown = -1;
        for (size_t i = 0; i < t.obstacles.size(); ++i)
            if (t.obstacles[i]->activeSelf()) shown = static_cast<int>(i);
        return shown;
    }
    int StandLines(const std::string& move) {
        int n = 0;
        for (const auto& line : TraceLines("stand"))
            if (line["move"] == move && line["player"] == true) ++n;
        return n;
    }
};

}  // namespace rr::test
