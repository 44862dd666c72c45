/*
 * Places the active children that have a RectTransform in one row inside the group's padded
 * rectangle. Rebuild first resizes them if asked, then measures the row, since the alignment
 * offset depends on the final widths, and last walks it from left to right.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace rr {

void HorizontalLayoutGroup::Rebuild() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> kids;
    for (Transform* c : transform().children())
        if (c->gameObject()->activeSelf())
            if (auto* r = c->gameObject()->GetComponent<RectTransform>()) kids.push_back(r);
    if (kids.empty()) return;
    const UiRect area = self->rect();
    const float innerW = area.width - paddingLeft - paddingRight;
    const float innerH = area.height - paddingTop - paddingBottom;
    const float gaps = spacing * static_cast<float>(kids.size() - 1);
    auto scaleOf = [&](RectTransform* r) {
        return useChildScale ? r->transform().localScale() : Vec3{1, 1, 1};
    };
    if (childControlWidth) {
        const float w = std::max(0.0f, (innerW - gaps) / static_cast<float>(kids.size()));
        for (RectTransform* r : kids) {
            r->anchorMin = r->anchorMax = {0, 1};
            // SetSize takes the unscaled width, so with useChildScale a share of 100 for a child
            // scaled by 1.25 becomes 80 and covers 100 again.
            r->SetSize({w / std::max(scaleOf(r).x, 1e-6f), r->rect().height});
        }
    }
    if (childControlHeight)
        for (RectTransform* r : kids) {
            r->anchorMin = r->anchorMax = {0, 1};
            r->SetSize({r->rect().width, innerH / std::max(scaleOf(r).y, 1e-6f)});
        }
    float total = gaps;
    for (RectTransform* r : kids) total += r->rect().width * scaleOf(r).x;
    float x = paddingLeft + (innerW - total) * AlignX(childAlignment);
    const float ay = AlignY(childAlignment);
    for (RectTransform* r : kids) {
        const Vec3 s = scaleOf(r);
        const UiRect rr = r->rect();
        const float w = rr.width * s.x, h = rr.height * s.y;
        // Children hang from the group's top-left corner.
        r->anchorMin = r->anchorMax = {0, 1};
        const float top = -paddingTop - (innerH - h) * (1.0f - ay);
        // The position is that of the pivot: a child 50 wide with pivot 0.5 and its left edge at
        // 10 goes to x = 35. Going down from the top anchor makes y negative.
        r->SetAnchoredPosition({x + r->pivot.x * w, top - (1.0f - r->pivot.y) * h});
        x += w + spacing;
    }
}

}  // namespace rr
