/*
 * Links a painted target to the group that counts its log's hits. At start it climbs the hierarchy
 * to find the group; on a hit it hands over its points with the parts the group needs to burst the
 * log, then fades its own face.
 */
#include "game/targets/WoodenTarget.h"

#include "game/targets/OpponentStands.h"
#include "game/targets/WoodenGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr float kTintSeconds = 0.2f;
// Log root, its wooden targets' holder, this target.
constexpr int kLogRootUp = 2;
constexpr int kBrokenLogChild = 0;
// The log holder, its logs variant, the stand.
constexpr int kStandAboveHolder = 2;
}  // namespace

void WoodenTarget::OnStart() {
    // The log root's parent is the log holder that carries the group.
    if (Transform* root = transform().Ancestor(kLogRootUp))
        if (Transform* holder = root->parent())
            if (auto* group = holder->gameObject()->GetComponent<WoodenGroup>()) {
                woodenGroup = group;
                OpponentStands::KeepOff(*gameObject(), holder->Ancestor(kStandAboveHolder));
            }
}

void WoodenTarget::AddPointToGroup() {
    Transform* root = transform().Ancestor(kLogRootUp);
    if (woodenGroup && root) {
        // A log without children passes null, and the group then skips the broken pieces.
        GameObject* crushed = root->childCount() > kBrokenLogChild
                                  ? root->GetChild(kBrokenLogChild)->gameObject()
                                  : nullptr;
        woodenGroup->AddPoint(point, root->gameObject()->GetComponent<Renderer>(), crushed,
                              transform().parent()->gameObject());
    }
    if (!sprite) return;
    // The tween outlives this call, so its callbacks hold a Ref and test it on each use instead of
    // keeping the bare pointer.
    Ref<SpriteRenderer> face(sprite);
    Tweens::ToColor([face] { return face ? face->color : Color::White(); },
                    [face](const Color& c) {
                        if (face) face->color = c;
                    },
                    Color::White(), kTintSeconds)
        .SetTarget(sprite);
}

}  // namespace rr
