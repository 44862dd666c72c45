#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/shooting/ShootingBullet.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "tests/game/flow/FlowFixture.h"

namespace rr::test {

// The game's scene with physics, played to stage 1, for the metal plates,
// plate wheels, barrel stacks and archery targets: helpers put a template on
// the first stand's holder the way the theme builders do, fire projectiles
// and read the trace.
class PlateKindsTest : public FlowTest {
  protected:
    // Theme kinds whose variant holds these targets.
    static constexpr int kGarage = 5, kParking = 7, kArchery = 8, kPlates = 9;

    PlateKindsTest() { engine.Add<PhysicsWorld>(engine); }

    // The scene at stage 1 with the first stand up and the variant of `kind` shown.
    void Play(int kind) {
        Build([&] {
            // The feedback word, should the screens not have put one in the scene.
            UIManager& ui = Find<UIManager>();
            if (!ui.feedbackText)
                ui.feedbackText = engine.scene().CreateObject("feedback")->AddComponent<Text>();
        });
        PlayToFirstStage();
        Seconds(0.3);  // the stand turns up in 0.2 s
        ShowVariant(kind);
    }

    void ShowVariant(int kind) {
        Target& t = stand();
        for (size_t k = 0; k < t.targets.size(); ++k)
            t.targets[k]->SetActive(static_cast<int>(k) == kind);
    }

    GameObject* standObject() const { return game().targets.front(); }
    Target& stand() const { return *standObject()->GetComponent<Target>(); }
    Transform& Holder(int kind, const std::vector<int>& path) const {
        Transform* t = &stand().targets[static_cast<size_t>(kind)]->transform();
        for (int i : path) t = t->GetChild(i);
        return *t;
    }

    // A copy of `name` at the world origin, then under `holder` at `local`,
    // unscaled and unturned, as the theme builders place it; started.
    GameObject* Place(const std::string& name, Transform& holder, const Vec3& local) {
        GameObject* o = engine.scene().Instantiate(name, Vec3(0), Quat(1, 0, 0, 0));
        o->transform().SetParent(&holder, true);
        o->transform().SetLocalScale({1, 1, 1});
        o->transform().SetLocalEulerAngles({0, 0, 0});
        o->transform().SetLocalPosition(local);
        Frames(1);
        return o;
    }

    // A projectile of the game's kind flying from `from` to `to` at `speed`.
    ShootingBullet& Fire(const Vec3& from, const Vec3& to, float speed = 60.0f) {
        GameObject* shot = engine.scene().CreateObject("testShot");
        shot->tag = "bullet";
        shot->transform().SetPosition(from);
        shot->AddComponent<SphereCollider>(0.02f);
        auto* body = shot->AddComponent<Rigidbody>();
        body->SetMass(0.05f);
        body->SetUseGravity(false);
        body->SetCollisionDetection(CollisionDetection::Continuous);
        body->SetVelocity(glm::normalize(to - from) * speed);
        return *shot->AddComponent<ShootingBullet>();
    }
    // Fires at `target` from half a metre in front of it (towards the shooter, -x).
    ShootingBullet& FireAt(const Vec3& target) { return Fire(target + Vec3(-0.6f, 0, 0), target); }

    // Trace lines of one kind so far; the trace keeps being written.
    std::vector<nlohmann::json> Read(const std::string& kind) {
        std::vector<nlohmann::json> out;
        std::ifstream in(folder / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("kind", "") == kind) out.push_back(j);
        }
        return out;
    }

    struct Played {
        std::vector<nlohmann::json> stageEnds;
        int shots = 0;
    };

    // Something of `tag` on the stand that a projectile can still hit.
    static GameObject* Shootable(GameObject* stand, const std::string& tag) {
        GameObject* found = nullptr;
        stand->scene()->Visit(
            [&](GameObject* o) {
                if (found) return false;
                if (o->tag == tag && o->transform().IsChildOf(&stand->transform())) {
                    auto* c = o->GetComponent<Collider>();
                    if (c && c->enabled()) found = o;
                }
                return true;
            },
            false);
        return found;
    }

    // Plays one level of the theme at `themePosition` to its end, firing at the
    // first thing of `tag` each raised stand offers (once a stage in a normal
    // level, every quarter second in a spray level); keeps the trace lines of
    // `stageEndKind`.
    Played PlayLevel(int themePosition, const std::string& tag,
                     const std::string& stageEndKind = "groupEnd") {
        store.SetInt(ThemeManager::kThemeKey, themePosition);
        Build([&] {
            UIManager& ui = Find<UIManager>();
            if (!ui.feedbackText)
                ui.feedbackText = engine.scene().CreateObject("feedback")->AddComponent<Text>();
        });
        return PlayStages(tag, stageEndKind);
    }

    // One level from its start on the already built scene.
    Played PlayStages(const std::string& tag, const std::string& stageEndKind = "groupEnd") {
        Played played;
        PlayToFirstStage();
        for (int stage = 0; stage < 3; ++stage) {
            SCOPED_TRACE(stage);
            EXPECT_TRUE(
                RunUntil([&] { return game().gameState == GameState::SHOOTING_START; }, 10));
            EXPECT_EQ(game().currentStage, stage);
            Seconds(0.4);  // the stand turns up and its content starts
            GameObject* stand = game().targets[static_cast<size_t>(stage)];
            Target& target = *stand->GetComponent<Target>();
            // A normal level fires once a stage; a spray level keeps firing.
            const bool spray = game().mechanicState == MechanicState::SPRAY;
            for (int tries = 0; tries < 80 && !target.isDown; ++tries) {
                if (GameObject* aim = Shootable(stand, tag);
                    aim && (spray || played.shots == stage)) {
                    FireAt(aim->transform().position());
                    ++played.shots;
                    // A single shot ends the shooting, as the gun's release does.
                    if (!spray) game().SetGameState(GameState::SHOOTING_END);
                }
                Seconds(0.25);
            }
            EXPECT_TRUE(target.isDown);
        }
        EXPECT_TRUE(RunUntil([&] { return game().gameState == GameState::LEVEL_END; }, 15));
        played.stageEnds = Read(stageEndKind);
        return played;
    }

    int PlayerScore() const { return ScoreboardManager::Instance->player.score; }
    std::vector<int> PlayerGains() {
        std::vector<int> out;
        for (const auto& line : Read("score"))
            if (line["racer"] == "player") out.push_back(line["gain"]);
        return out;
    }
    std::vector<float> FeedbackPoints() {
        std::vector<float> out;
        for (const auto& line : Read("feedback")) out.push_back(line["point"]);
        return out;
    }
    int Lines(const std::string& kind) { return static_cast<int>(Read(kind).size()); }
    static std::string TextOf(const GameObject* o) {
        const WorldText* t = o ? o->GetComponent<WorldText>() : nullptr;
        return t ? t->text : std::string("<no label>");
    }
};

}  // namespace rr::test
