/*
 * Assembles the boss levels' part of the scene and hands each piece to the BonusLevelManager found
 * on `managers`. Environments and bosses hang under one root that ends up inactive, while labels,
 * money burst and camera pivot stand outside it. Set pieces are registered as templates instead of
 * being placed. The last step moves some of the normal course's parts under the theme scenery, so
 * the course and the theme parent must exist by then.
 */
#include "content/BonusContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/BonusDesign.h"
#include "content/BonusEnvironments.h"
#include "content/BonusSetPieces.h"
#include "content/BossFigures.h"
#include "content/BossHudContent.h"
#include "content/PlateKindsKit.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/anim/Constraint.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Engine.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
using namespace design::bonus;

// Fills the manager's list with a fixed pool of ten inactive labels. The list is appended to, so a
// second run on the same manager would double it.
void BuildLabels(SceneKit& kit, BonusLevelManager& bonus, GameObject* root) {
    GameObject* labels = kit.Point("BonusPointTexts", root, {0, 0, 0});
    for (int i = 0; i < kLabelCount; ++i) {
        GameObject* label = kit.Point("pointText" + std::to_string(i + 1), labels, {0, 0, 0});
        label->transform().SetLocalScale(Vec3(kLabelScale));
        auto* text = label->AddComponent<WorldText>();
        text->text = "+0";
        text->color = Color::White();
        label->SetActive(false);
        bonus.bonusPointTexts.push_back(&label->transform());
    }
}

void BuildMoneyBurst(SceneKit& kit, BonusLevelManager& bonus, GameObject* root) {
    GameObject* o = kit.Point("BonusMoneyBurst", root, {0, 0, 0});
    auto* burst = o->AddComponent<ParticleSystem>();
    burst->burstCount = kBurstCount;
    burst->speed = 3.2f;
    burst->speedJitter = 0.6f;
    burst->lifetime = 0.9f;
    burst->size = 0.16f;
    burst->gravity = 5.0f;
    burst->startColor = kBurstGold;
    // The end colour has alpha 0, so the gold fades out instead of vanishing at full strength.
    burst->endColor = kBurstFade;
    burst->direction = {0, 1, 0};
    burst->spread = 0.7f;
    bonus.bonusMoneyParticle = burst;
}
}  // namespace

// Meant to run once per manager: labels and bosses are appended to its lists, while environments,
// looks and set pieces are replaced.
void BuildBonusContent(Engine& engine, GameObject& managers, const SoundLibrary* sounds) {
    auto* bonus = managers.GetComponent<BonusLevelManager>();
    if (!bonus)
        throw ContentError("BuildBonusContent: '" + managers.name + "' has no BonusLevelManager");
    Scene& scene = engine.scene();
    // Shared because the kit is also handed to RegisterBonusSetPieces, whose templates are built
    // from it; `k` is only a reference into it.
    auto kit = std::make_shared<PlateKindsKit>(scene, sounds);
    SceneKit& k = kit->kit();

    // Everything of the boss levels that stands in the world, shown only during one.
    GameObject* root = scene.CreateObject("BonusLevels");
    bonus->bonusEnvironment = root;
    bonus->enviroments = BuildBonusEnvironments(*kit, root);
    // Looks are listed in level order, as are the bosses below, so entry i of each belongs to the
    // same level.
    bonus->enviromentLooks.assign(kLooks.begin(), kLooks.end());
    bonus->natureFogColor = kNatureFog;
    bonus->bonusLvlObjects = RegisterBonusSetPieces(kit);
    GameObject* bosses = k.Point("Bosses", root, {0, 0, 0});
    for (int i = 0; i < kLevelCount; ++i) {
        GameObject* boss = BuildBoss(*kit, bosses, i);
        // Each boss is switched off on its own as well, so that activating the root does not bring
        // up all ten together.
        boss->SetActive(false);
        bonus->allBoses.push_back(boss);
    }
    root->SetActive(false);

    // The labels, the burst and the pivot live outside it: they outlast a teardown.
    GameObject* effects = scene.CreateObject("BonusEffects");
    BuildLabels(k, *bonus, effects);
    BuildMoneyBurst(k, *bonus, effects);
    GameObject* pivot = k.Point("CameraPivotForBonus", nullptr, {0, 0, 0});
    // The constraint starts inactive, so the pivot is not turned by it until something switches it
    // on.
    pivot->AddComponent<RotationConstraint>()->constraintActive = false;
    bonus->cameraPivotForBonus = &pivot->transform();

    BuildBossHud(scene, managers);

    // The normal course's finish and backstop would show through the boss
    // levels' scenery: they go with the themes' scenery, hidden during a boss level.
    if (auto* themes = managers.GetComponent<ThemeManager>(); themes && themes->themeParent)
        if (GameObject* course = scene.Find("Course"))
            for (Transform* part : std::vector<Transform*>(course->transform().children().begin(),
                                                           course->transform().children().end())) {
                // The loop runs over a copy of the child list, because SetParent takes the part
                // out of the course's own list and would upset a walk over it. Without a theme
                // parent or a "Course" object nothing is moved and no error is raised.
                const std::string& name = part->gameObject()->name;
                if (name == "finishGate" || name.starts_with("backstop") || name == "berm")
                    part->SetParent(&themes->themeParent->transform(), true);
            }
}

}  // namespace rr
