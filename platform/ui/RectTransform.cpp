/*
 * Converts between an element's anchored position and its Transform's local position, and derives
 * its rectangle from the parent's. Sync compares the Transform with the last place recorded here;
 * if they differ, it recomputes the anchored position from the Transform. Sizes are not cached:
 * rect() walks up through the parent rectangles on each call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"

namespace rr {

UiRect RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    if (!p) return {};
    if (auto* pr = p->gameObject()->GetComponent<RectTransform>()) return pr->rect();
    return {};
}

UiRect RectTransform::rect() const {
    const UiRect pr = parentRect();
    // A 400 wide parent with anchors 0 and 1 and sizeDelta -20 gives 380.
    const float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::AnchorReference() const {
    const UiRect pr = parentRect();
    const Vec2 a = anchorMin + (anchorMax - anchorMin) * pivot;
    return pr.min() + pr.size() * a;
}

void RectTransform::Sync() const {
    const Vec3 lp = transform().localPosition();
    // Someone moved the transform itself: its place wins.
    if (!synced_ || lp != written_) {
        anchored_ = Vec2(lp) - AnchorReference();
        written_ = lp;
        synced_ = true;
    }
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(const Vec2& p) {
    Sync();
    anchored_ = p;
    const Vec2 ref = AnchorReference();
    const Vec3 lp{p.x + ref.x, p.y + ref.y, transform().localPosition().z};
    transform().SetLocalPosition(lp);
    // Without this the next Sync would take the move for an outside one.
    written_ = lp;
}

void RectTransform::Reapply() {
    // An anchor at the right edge of a parent with a centred pivot moves from 200 to 300 when the
    // parent widens from 400 to 600; the remembered offset of -10 then puts the element at 290
    // instead of 190.
    SetAnchoredPosition(anchoredPosition());
}

void RectTransform::SetSize(const Vec2& size) {
    const Vec2 keep = anchoredPosition();
    const UiRect pr = parentRect();
    // Solves the formula in rect() for sizeDelta.
    sizeDelta = size - pr.size() * (anchorMax - anchorMin);
    SetAnchoredPosition(keep);
}

void RectTransform::GetWorldCorners(Vec3 (&out)[4]) const {
    const UiRect r = rect();
    const Mat4 m = transform().localToWorld();
    out[0] = Vec3(m * Vec4(r.x, r.y, 0, 1));
    out[1] = Vec3(m * Vec4(r.x + r.width, r.y, 0, 1));
    out[2] = Vec3(m * Vec4(r.x + r.width, r.y + r.height, 0, 1));
    out[3] = Vec3(m * Vec4(r.x, r.y + r.height, 0, 1));
}

bool RectTransform::ContainsScreenPoint(const Vec2& p) const {
    const Mat4 inv = transform().worldToLocal();
    const Vec3 local = Vec3(inv * Vec4(p.x, p.y, 0, 1));
    return rect().Contains(Vec2(local));
}

void RectTransform::OnCreate() {
    Sync();
}

}  // namespace rr
