/*
 * Assembles the game scene in one pass, in an order set by what each step needs from earlier ones.
 * The hub, sounds and render settings come first, then one object carrying the managers, then the
 * course, whose camera and poses are handed to the guns. The remaining content builders receive
 * the managers and fill them in or attach to them. Nothing is started here: the start orders
 * written on some managers take effect when the caller loads the scene.
 */
#include "content/GameScene.h"

#include <memory>

#include "content/BonusContent.h"
#include "content/BreakableThemesContent.h"
#include "content/CityContent.h"
#include "content/ClaimContent.h"
#include "content/CompetitionContent.h"
#include "content/CourseBuilder.h"
#include "content/CrateContent.h"
#include "content/Designer.h"
#include "content/GunBuilder.h"
#include "content/GunCatalog.h"
#include "content/OfferContent.h"
#include "content/PathMapContent.h"
#include "content/PlateKindsContent.h"
#include "content/SceneKit.h"
#include "content/ScreensContent.h"
#include "content/ShootingContent.h"
#include "content/ShopContent.h"
#include "content/SoundContent.h"
#include "content/TutorialContent.h"
#include "content/UtilityOverlayContent.h"
#include "content/ZorvadHub.h"
#include "content/ZorvadOverlay.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/competition/OpponentsManager.h"
#include "game/competition/ScoreboardManager.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/HubGateway.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlatformHubGateway.h"
#include "game/flow/PlayerData.h"
#include "game/pathmap/CupManager.h"
#include "game/pathmap/PathManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSettings.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
// Start order among the managers: the themes settle the mechanic before the
// game state is set; the level counter may then open a bonus level; the shop
// equips the gun last, so that a game launched on a bonus level gets its gun
// pre-loaded for continuous fire.
constexpr int kThemeStart = -40;
constexpr int kGameStart = -30;
constexpr int kLevelStart = -20;
constexpr int kShopStart = 10;
}  // namespace

GameObject* BuildGameScene(Engine& engine) {
    // The hub first: the managers' creation hooks reach it.
    BuildZorvadHub(engine);
    BuildZorvadAdScreen(engine);
    // A gateway put in by the caller beforehand is kept; the platform's own is only the fallback.
    if (!HubGateway::Of(engine))
        HubGateway::Install(engine, std::make_shared<PlatformHubGateway>(engine));
    // Reuses the engine's library if it has one and adds it otherwise, so `sounds` is never null
    // below, where the last builder dereferences it.
    const SoundLibrary* sounds = engine.Get<SoundLibrary>();
    if (!sounds) sounds = &engine.Add<SoundLibrary>();

    RenderSettings& look = RenderSettings::Of(engine);
    look.ambientColor = design::kAmbient;
    look.fog = false;

    Scene& scene = engine.scene();
    // The kit, and the gun builder further down that holds a reference to it, are locals. Nothing
    // built with them may keep a reference to either after this function returns.
    SceneKit kit(scene);

    // The managers share one object, so a builder given only this object can look up the ones it
    // needs, as is done below for the UIManager.
    GameObject* managers = scene.CreateObject("GameManagers");
    auto* themes = managers->AddComponent<ThemeManager>();
    themes->startOrder = kThemeStart;
    auto* game = managers->AddComponent<GameManager>();
    game->startOrder = kGameStart;
    auto* shop = managers->AddComponent<ShopManager>();
    shop->startOrder = kShopStart;
    auto* guns = managers->AddComponent<GunManager>();
    auto* targets = managers->AddComponent<TargetsManager>();
    auto* board = managers->AddComponent<ScoreboardManager>();
    auto* opponents = managers->AddComponent<OpponentsManager>();
    managers->AddComponent<UIManager>();
    auto* tutorial = managers->AddComponent<TutorialManager>();
    managers->AddComponent<BonusLevelManager>();
    managers->AddComponent<CupManager>();
    managers->AddComponent<PathManager>();
    managers->AddComponent<PlayerData>();
    managers->AddComponent<LevelManager>()->startOrder = kLevelStart;

    CourseBuilder course(kit);
    // Must come before the gun builder, which copies the camera and pose pointers into its links.
    course.Build(*game, *targets, *themes);

    GunBuilder builder(kit,
                       {course.camera(), course.firingPose(), course.stageOneCamera(), sounds});
    GameObject* gunRack = scene.CreateObject("PlayerGuns");
    // The guns enter the manager's list in catalog order, so a gun's index there follows the
    // catalog.
    for (const GunSpec& spec : GunCatalog()) {
        Gun* gun = builder.Build(spec, gunRack);
        // One gun in hand; the shop equips the stored one when the scene starts.
        gun->gameObject()->SetActive(guns->allGunScript.empty());
        // Added only after the emptiness test above: the first gun finds the list empty and stays
        // active, the others are switched off. Adding it earlier would leave no gun active.
        guns->allGunScript.push_back(gun);
    }
    BuildShootingContent(scene, *guns, sounds);
    BuildCompetitionContent(kit, *board, *opponents, *targets);
    BuildPlateKindsContent(scene, *game, *targets, sounds);
    BuildBreakableThemesContent(scene, *game, *targets, sounds);
    BuildCityContent(scene, *game, *targets, sounds);
    // Takes the finished gun list, so it has to follow the loop above.
    BuildTutorialContent(kit, *tutorial, *game, guns->allGunScript);
    BuildScreens(engine, *managers);
    // Shares the gun builder with the loop above, so guns made through it get the same camera,
    // poses and sounds.
    BuildCrateContent(kit, builder, *managers);
    if (auto* ui = managers->GetComponent<UIManager>()) BuildClaimContent(scene, *ui);
    BuildBonusContent(engine, *managers, sounds);
    BuildPathMapContent(kit, *managers);
    BuildShopContent(kit, *managers);
    BuildOfferContent(kit, *managers);
    BuildUtilityOverlay(scene);
    BuildSoundContent(engine, *managers, *sounds);
    return managers;
}

}  // namespace rr
