#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "content/SurfaceTextures.h"
#include "content/ThemeDesign.h"
#include "game/flow/GameManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/anim/Constraint.h"
#include "platform/core/GameObject.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/CaseName.h"

namespace rr {
namespace {

using namespace design::themes;

// The game's own scene built headless, with the themes in their default order.
class ThemeContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>();
        engine_->Add<TweenSystem>(*engine_);
        ConstraintSystem::Of(*engine_);
        BuildGameScene(*engine_);
        engine_->scene().Load();
        engine_->Step(1.0f / 60.0f);
        ASSERT_EQ(themes().originalThemeList.size(), static_cast<size_t>(kThemeCount));
    }

    ThemeManager& themes() const { return *ThemeManager::Instance; }
    const Theme& Kind(int kind) const {
        return themes().originalThemeList[static_cast<size_t>(kind)];
    }
    void Apply(int position) {
        themes().currentTheme = position;
        themes().ThemeChanges();
    }
    static std::vector<MeshRenderer*> Meshes(const GameObject* root) {
        return root->GetComponentsInChildren<MeshRenderer>(true);
    }

    std::unique_ptr<Engine> engine_;
};

TEST_F(ThemeContentTest, EveryThemeHasItsOwnSceneryWithinTheDrawBudget) {
    for (int kind = 0; kind < kThemeCount; ++kind) {
        SCOPED_TRACE(kLooks[static_cast<size_t>(kind)].name);
        const GameObject* root = Kind(kind).theme;
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name, kLooks[static_cast<size_t>(kind)].name);
        EXPECT_EQ(root->transform().parent(), &themes().themeParent->transform());
        const size_t meshes = Meshes(root).size();
        EXPECT_GE(meshes, 40u);
        EXPECT_LE(meshes, 400u);
    }
}

// Nothing of any theme stands over the lanes, the stands or the camera's path,
// so no scenery hides a target from a firing position.
TEST_F(ThemeContentTest, NoSceneryStandsInTheLanesOrTheCameraPath) {
    const Bounds clear =
        Bounds::FromMinMax({kClearFromX, design::kGroundY + 0.05f, -kClearHalfWidth},
                           {kClearToX, design::kGroundY + kClearHeight, kClearHalfWidth});
    for (int kind = 0; kind < kThemeCount; ++kind) {
        // The bench dressing shown with a theme lies on the shared bench; only
        // the scenery is held to the clear space.
        for (MeshRenderer* m : Meshes(Kind(kind).theme)) {
            const Bounds b = m->worldBounds();
            const bool overlaps = glm::all(glm::lessThan(b.min(), clear.max())) &&
                                  glm::all(glm::greaterThan(b.max(), clear.min()));
            EXPECT_FALSE(overlaps)
                << kLooks[static_cast<size_t>(kind)].name << ": " << m->gameObject()->name << " at "
                << b.center.x << "," << b.center.y << "," << b.center.z;
        }
    }
}

TEST_F(ThemeContentTest, ApplyingEachPositionShowsOnlyThatThemeAndItsLook) {
    for (int position = kThemeCount - 1; position >= 0; --position) {
        Apply(position);
        const int kind = themes().GetCurrentThemeIndex();
        const ThemeLook& look = kLooks[static_cast<size_t>(kind)];
        SCOPED_TRACE(look.name);
        for (int k = 0; k < kThemeCount; ++k) {
            EXPECT_EQ(Kind(k).theme->activeSelf(), k == kind)
                << kLooks[static_cast<size_t>(k)].name;
            for (GameObject* o : Kind(k).additionalObjects) EXPECT_EQ(o->activeSelf(), k == kind);
        }
        const RenderSettings& settings = RenderSettings::Of(*engine_);
        EXPECT_EQ(settings.fog, look.useFog);
        if (look.useFog) {
            EXPECT_EQ(settings.fogColor, look.fogColor);
            EXPECT_FLOAT_EQ(settings.fogStart, look.fogStart);
            EXPECT_FLOAT_EQ(settings.fogEnd, look.fogEnd);
        }
        EXPECT_EQ(settings.ambientColor, look.ambient);
        // Every camera that clears to a colour, the sniper scopes' too, clears
        // to the theme's sky (an overlay camera that keeps the picture under it
        // has no sky of its own).
        for (Camera* camera : engine_->scene().FindComponents<Camera>(true))
            if (camera->clearMode == Camera::ClearMode::Color) {
                EXPECT_EQ(camera->clearColor, look.clearColor) << camera->gameObject()->name;
            }
        EXPECT_EQ(GameManager::Instance->mechanicState, look.mechanic);
        // Every stand's backboard and the lane wear the theme's surfaces.
        const StandSurfaces& dress = kStandSurfaces[static_cast<size_t>(kind)];
        int panels = 0;
        for (MeshRenderer* r : engine_->scene().FindComponents<MeshRenderer>(true)) {
            const GameObject* o = r->gameObject();
            const Transform* up = o->transform().parent();
            if (o->name != "panel" || !up || up->gameObject()->name != "backboard") continue;
            const auto& m = r->sharedMaterial();
            EXPECT_EQ(m->color, dress.backboardColor);
            EXPECT_EQ(m->baseMap(), SurfaceTexture(dress.backboard));
            ++panels;
        }
        EXPECT_GE(panels, 3) << "the player's stands at least";
        GameObject* lane = engine_->scene().Find("lane");
        ASSERT_NE(lane, nullptr);
        const auto& laneLook = lane->GetComponent<MeshRenderer>()->sharedMaterial();
        EXPECT_EQ(laneLook->color, dress.laneColor);
        EXPECT_EQ(laneLook->baseMap(), SurfaceTexture(dress.lane));
    }
}

// Spray where a stand ends its stage only after several hits; fog where the
// air is thick.
struct Choice {
    int kind;
    bool spray;
    bool fog;
};
class ThemeChoiceTest : public ThemeContentTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(ThemeChoiceTest, MechanicAndFogAreTheThemes) {
    const Choice c = GetParam();
    const Theme& t = Kind(c.kind);
    EXPECT_EQ(t.mechanicState, c.spray ? MechanicState::SPRAY : MechanicState::NORMAL);
    EXPECT_EQ(t.useFog, c.fog);
    EXPECT_FALSE(t.themeEvent.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThemeChoiceTest,
                         ::testing::Values(Choice{0, false, false},  // classic rings
                                           Choice{1, false, true},   // bottles in a smoky bar
                                           Choice{2, true, true},    // logs, misty yard
                                           Choice{3, false, false},  // farm
                                           Choice{4, true, true},    // thrown city objects, haze
                                           Choice{5, true, false},   // garage metal plates
                                           Choice{6, false, true},   // cell, damp and dim
                                           Choice{7, false, false},  // barrel pile
                                           Choice{8, true, false},   // archery health
                                           Choice{9, true, false}),  // plate wheel
                         ::rr::test::NamedBy([](const Choice& c) {
                             return ::rr::test::CaseName("kind", c.kind);
                         }));

}  // namespace
}  // namespace rr
