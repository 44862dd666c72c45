/*
 * Plays each theme to each of its stages and works out how many pixels the smallest target covers.
 * SetUp picks the theme and drives the game to the wanted stage; Smallest then steps time, gathers
 * the targets with CollectTargets, builds the renderer's frame data and hands both to Measure.
 * Sizes come from mesh vertices and sprite boxes put through the main view's matrices, not from
 * drawn pixels. The frame must be built after the time step and measured before the next one,
 * since parts are matched to it by their exact transforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/ThemeDesign.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// What a shot scores on, in every theme: the pieces the player aims at.
constexpr std::string_view kTargetTags[] = {
    "targetCircle", "Pickup",           "woodenTarget",   "metalTargetObj",  "cityTarget",
    "barrelTarget", "archeryTargetObj", "plateTargetObj", "brekableFarmObj", "breakableRopeObj",
};

// Tags are compared whole and by exact spelling, so an entry in the list has to be written just as
// the scene writes it, "brekableFarmObj" included.
bool IsTarget(const GameObject& o) {
    return std::find(std::begin(kTargetTags), std::end(kTargetTags), o.tag) !=
           std::end(kTargetTags);
}

struct PixelBox {
    float width = 0, height = 0;
    // The narrower side decides: a plank of 120 x 35 pixels counts as 35. A default box gives 0,
    // which Smallest takes as not drawn.
    float across() const { return std::min(width, height); }
};

struct StandCase {
    int kind;
    int stage;  // 0 ... 2
};

// Theme kind k played from a stage's firing position on a 540x960 screen:
// every target the renderer draws for the player's stand of that stage (the
// city's props while they fly), measured on screen. Each stage raises the
// theme's next set of targets.
class TargetSizeTest : public FlowTest, public ::testing::WithParamInterface<StandCase> {
  protected:
    // The screen size, the render system and the stored theme are all in place before Build, so
    // the scene comes up with them.
    void SetUp() override {
        Screen::width = 540;
        Screen::height = 960;
        render_ = &engine.Add<RenderSystem>(engine);
        store.SetInt(ThemeManager::kThemeKey, GetParam().kind);
        Build();
        PlayToFirstStage();
        // The stands before this one go down as if cleared; the course moves on.
        for (int stage = 1; stage <= GetParam().stage; ++stage) {
            // Stage 0 skips this loop; stage 2 lowers stand 0, waits for stage 1, then lowers
            // stand 1 and waits for stage 2.
            game().SetGameState(GameState::SHOOTING_END);
            TargetsManager::Instance->GetDownTarget(Stand(stage - 1));
            // Both conditions are needed, the new stage number and the shooting state, so that
            // measuring starts only once the stage is open for shots.
            ASSERT_TRUE(RunUntil([&] {
                return game().currentStage == stage &&
                       game().gameState == GameState::SHOOTING_START;
            })) << "stage "
                << stage + 1 << " never began";
        }
    }

    // The targets shown under `o` (not inside another target).
    static void CollectTargets(GameObject* o, std::vector<GameObject*>& out) {
        // Checking activeSelf is enough below the starting object, because the descent stops at
        // the first inactive one.
        if (!o->activeSelf()) return;
        if (IsTarget(*o)) {
            // A board's score rings are zones of one face: the face is the target.
            GameObject* face = o->tag == "targetCircle" ? o->transform().parent()->gameObject() : o;
            // Rings that share a parent all lead to the same face, so a board with five rings is
            // listed once.
            if (std::find(out.begin(), out.end(), face) == out.end()) out.push_back(face);
            return;
        }
        for (Transform* c : o->transform().children()) CollectTargets(c->gameObject(), out);
    }

    // The screen box of everything the renderer draws for `target`, in pixels.
    PixelBox Measure(GameObject* target, const FrameData& frame) const {
        const FrameData::View* main = nullptr;
        for (const FrameData::View& v : frame.views)
            if (v.camera == Camera::Main()) main = &v;
        // Without a view for the main camera the box is empty, and the caller skips the target.
        if (!main) return {};
        std::vector<MeshRenderer*> parts = target->GetComponentsInChildren<MeshRenderer>(false);
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        auto drawn = [&](const std::vector<FrameData::MeshItem>& items) {
            for (const FrameData::MeshItem& item : items) {
                if (item.outOfView) continue;
                // A frame item carries a mesh and a matrix but is not tied here to an object, so a
                // part is recognised by both together. The matrix tells apart two parts that share
                // one mesh, and it must be equal to the last bit.
                const bool ours = std::any_of(parts.begin(), parts.end(), [&](MeshRenderer* m) {
                    return m->mesh.get() == item.mesh &&
                           m->gameObject()->transform().localToWorld() == item.model;
                });
                if (!ours) continue;
                const Mat4 toClip = main->projection * main->view * item.model;
                for (const Vertex& p : item.mesh->vertices()) {
                    const Vec4 clip = toClip * Vec4(p.position, 1);
                    // At w <= 0 the vertex is not in front of the camera, and dividing by w would
                    // mirror it or blow up.
                    if (clip.w <= 0) continue;
                    // Clip space runs from -1 to 1, so 0.5 on a view 540 wide becomes 0.75 * 540 =
                    // 405. The view's offset is left out because only differences are used.
                    const float x = (clip.x / clip.w * 0.5f + 0.5f) * main->pixelRect.z;
                    const float y = (clip.y / clip.w * 0.5f + 0.5f) * main->pixelRect.w;
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
        };
        drawn(main->opaque);
        drawn(main->transparent);
        // Flat pieces (score rings, painted faces) are sprites: their drawn box.
        for (SpriteRenderer* sprite : target->GetComponentsInChildren<SpriteRenderer>(false)) {
            if (!sprite->enabled()) continue;
            const Bounds b = sprite->worldBounds();
            const Vec3 lo = b.min(), hi = b.max();
            // The bits of corner choose low or high on each axis: corner 5 is high x, low y, high
            // z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                             corner & 4 ? hi.z : lo.z};
                const Vec4 clip = main->projection * main->view * Vec4(p, 1);
                if (clip.w <= 0) continue;
                const float x = (clip.x / clip.w * 0.5f + 0.5f) * main->pixelRect.z;
                const float y = (clip.y / clip.w * 0.5f + 0.5f) * main->pixelRect.w;
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        // If nothing was drawn the limits are still inside out, which gives an empty box instead
        // of a huge negative one.
        if (x1 < x0) return {};
        return {x1 - x0, y1 - y0};
    }

    // The smallest target seen across `seconds` of play at the case's stage.
    PixelBox Smallest(double seconds, std::string& which, int& seen) {
        // The start value is larger than a real box, so the first target drawn replaces it. If
        // none is drawn it is returned as it stands, and seen does not grow.
        PixelBox smallest{1e9f, 1e9f};
        // Sampling every tenth of a second catches moving targets at different distances; 1.5
        // seconds give about fifteen samples.
        for (double t = 0; t < seconds; t += 0.1) {
            Seconds(0.1);
            std::vector<GameObject*> found;
            CollectTargets(Stand(GetParam().stage), found);
            // These are looked up in the whole scene and not under the stand, so the activity of
            // their parents has to be checked as well.
            for (GameObject* o : engine.scene().FindAllWithTag("cityTarget"))
                if (o->activeInHierarchy()) found.push_back(o);
            FrameData frame;
            render_->Build(frame, Screen::width, Screen::height);
            for (GameObject* o : found) {
                const PixelBox box = Measure(o, frame);
                if (box.across() <= 0) continue;  // not drawn at this moment
                // This counts measurements, not separate targets: one target drawn in ten samples
                // adds ten.
                ++seen;
                if (box.across() < smallest.across()) {
                    smallest = box;
                    which = o->name;
                }
            }
        }
        return smallest;
    }

    GameObject* Stand(int stage) const { return game().targets[static_cast<size_t>(stage)]; }

    RenderSystem* render_ = nullptr;
};

TEST_P(TargetSizeTest, EveryTargetAtTheStandIsAtLeastFortyPixelsAcross) {
    if (HasFatalFailure()) return;
    std::string which;
    int seen = 0;
    const PixelBox box = Smallest(1.5, which, seen);
    const char* theme = design::themes::kLooks[static_cast<size_t>(GetParam().kind)].name;
    const int stage = GetParam().stage + 1;
    // This has to come before the size check, which the huge starting box would pass with no
    // target drawn at all.
    ASSERT_GT(seen, 0) << theme << " stage " << stage << ": no target drawn";
    std::printf("%s stage %d: %s %.1f x %.1f px\n", theme, stage, which.c_str(), box.width,
                box.height);
    EXPECT_GE(box.across(), 40.0f) << theme << " stage " << stage << ": " << which << " is "
                                   << box.width << " x " << box.height << " px";
}

// The stage is the inner loop, so the cases run kind 0 with stages 0, 1 and 2, then kind 1.
std::vector<StandCase> EveryStand() {
    std::vector<StandCase> out;
    for (int kind = 0; kind < design::themes::kThemeCount; ++kind)
        for (int stage = 0; stage < 3; ++stage) out.push_back({kind, stage});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Themes, TargetSizeTest, ::testing::ValuesIn(EveryStand()),
                         ::rr::test::NamedBy([](const StandCase& c) {
                             // Names count stages from one, as the messages do, while StandCase
                             // counts from zero.
                             return ::rr::test::CaseName("kind", c.kind, "stage", c.stage + 1);
                         }));

}  // namespace
}  // namespace rr::test
