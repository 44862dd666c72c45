/*
 * Runs the UI for each frame: it sizes the canvases to the screen, walks their elements, feeds the
 * pointer to buttons, fields and drag handlers, and fills draw lists for the renderer. Canvases
 * gives the drawing order that Layout, Raycast and Populate all follow. CollectGraphics lists one
 * canvas's graphics from back to front; Populate reads that list forwards and Raycast backwards,
 * so what is drawn last is hit first. A press is remembered in ProcessPointer until its release,
 * through references that notice when their object is destroyed. The walks reuse member buffers,
 * so they must not run inside one another.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/time/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
// World labels: ten font size units to one world unit.
constexpr float kWorldUnitsPerFontUnit = 0.1f;

bool HasCanvasAncestor(const GameObject* o) {
    // Starts at the parent, so a canvas does not count as its own ancestor.
    for (const Transform* t = o->transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return true;
    return false;
}
}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    // Layout comes before the pointer so that hits are tested against this frame's rectangles.
    systemId_ = engine.AddSystem(Phase::Layout, [this](Engine&) {
        Layout();
        const uint64_t before = engine_.scene().structureVersion();
        if (pointerSource_) {
            ProcessPointer(pointerSource_());
        } else if (const Input* in = engine_.Get<Input>()) {
            // The same pointer the game polls, from the window or a script.
            const Vec3 p = in->pointerPosition();
            ProcessPointer({in->PointerDown(), in->PointerHeld(), in->PointerUp(), {p.x, p.y}});
        }
        // A click may have opened a screen that is drawn this frame: lay it out
        // first, or it shows for a frame unscaled in the corner.
        if (engine_.scene().structureVersion() != before) Layout();
        // The renderer may be added to the engine after this system, so the connection is tried
        // each frame until it succeeds.
        ConnectRenderer();
    });
    ConnectRenderer();
}

UiSystem::~UiSystem() {
    // The system and both sources hold callbacks that capture `this`, so they must be removed
    // before the object goes.
    engine_.RemoveSystem(systemId_);
    if (rendererConnected_)
        if (auto* r = engine_.Get<RenderSystem>()) {
            r->RemoveSource(renderSource_[0]);
            r->RemoveSource(renderSource_[1]);
        }
}

void UiSystem::ConnectRenderer() {
    if (rendererConnected_) return;
    auto* r = engine_.Get<RenderSystem>();
    if (!r) return;
    renderSource_[0] =
        r->AddScreenSource([this](DrawList& out, int w, int h) { Populate(out, w, h); });
    renderSource_[1] = r->AddWorldSource(
        [this](const FrameData::View& v, DrawList& out) { PopulateWorld(v, out); });
    rendererConnected_ = true;
}

const std::vector<Canvas*>& UiSystem::Canvases() {
    Scene& scene = engine_.scene();
    // The cached version starts at the largest value, which makes the first call build the list.
    if (canvasesVersion_ != scene.structureVersion()) {
        canvasesVersion_ = scene.structureVersion();
        canvases_.clear();
        for (Component* c : scene.ComponentsOfType<Canvas>()) {
            if (!c->enabled() || c->destroyQueued() || !c->gameObject()->activeInHierarchy())
                continue;
            if (!HasCanvasAncestor(c->gameObject())) canvases_.push_back(static_cast<Canvas*>(c));
        }
        // Hierarchy order; two canvases on one object keep their creation order.
        for (size_t i = 1; i < canvases_.size(); ++i)
            for (size_t j = i; j > 0; --j) {
                GameObject* a = canvases_[j - 1]->gameObject();
                GameObject* b = canvases_[j]->gameObject();
                // The part before i is already in order, so the first pair that needs no swap ends
                // the search.
                if (a == b || !scene.HierarchyBefore(b, a)) break;
                std::swap(canvases_[j - 1], canvases_[j]);
            }
    }
    // Sorting orders may change any time; a stable insertion sort keeps the
    // hierarchy order among equals.
    sortedCanvases_.assign(canvases_.begin(), canvases_.end());
    for (size_t i = 1; i < sortedCanvases_.size(); ++i)
        for (size_t j = i;
             j > 0 && sortedCanvases_[j]->sortingOrder < sortedCanvases_[j - 1]->sortingOrder; --j)
            std::swap(sortedCanvases_[j - 1], sortedCanvases_[j]);
    // This refers to a member that the next call refills, so a caller must not call Canvases again
    // while looping over it.
    return sortedCanvases_;
}

// Makes one world unit equal one screen pixel: each canvas is centred on the screen and scaled by
// its factor.
void UiSystem::Layout() {
    const int w = Screen::width, h = Screen::height;
    for (Canvas* canvas : Canvases()) {
        const float s = canvas->ScaleFactor(w, h);
        Transform& t = canvas->transform();
        t.SetPosition({static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f, 0});
        t.SetRotation(Quat{1, 0, 0, 0});
        t.SetLocalScale({s, s, s});
        if (auto* rt = canvas->GetComponent<RectTransform>()) {
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
            // Dividing by the scale makes the canvas cover the screen exactly: at 1920 x 1080 with
            // a factor of 1.5 it is 1280 x 720 units.
            rt->sizeDelta = {static_cast<float>(w) / s, static_cast<float>(h) / s};
        }
        // Parents first, so each child sees its parent's final rectangle.
        std::vector<GameObject*>& stack = stack_;
        stack.clear();
        // Children are pushed in reverse so that the stack hands them back in their own order.
        for (auto it = t.children().rbegin(); it != t.children().rend(); ++it)
            stack.push_back((*it)->gameObject());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Skipping an inactive element also skips everything below it, because its children
            // are never pushed.
            if (!o->activeSelf()) continue;
            if (auto* rt = o->GetComponent<RectTransform>()) rt->Reapply();
            // The group runs once its own rectangle is set and before its children are visited.
            if (auto* g = o->GetComponent<HorizontalLayoutGroup>(); g && g->enabled()) g->Rebuild();
            const auto& kids = o->transform().children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                stack.push_back((*it)->gameObject());
        }
    }
}

// Appends in drawing order: a parent before its children, and an earlier sibling with its whole
// subtree before a later one. The caller clears `out`.
void UiSystem::CollectGraphics(Canvas* canvas, std::vector<Graphic*>& out) {
    std::vector<GameObject*>& stack = stack_;
    stack.clear();
    stack.push_back(canvas->gameObject());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (o != canvas->gameObject() && o->GetComponent<Canvas>()) continue;  // drawn on its own
        for (const auto& c : o->components())
            if (!c->destroyQueued() && c->enabled() && c->Is<Graphic>())
                out.push_back(static_cast<Graphic*>(c.get()));
        const auto& kids = o->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

Graphic* UiSystem::Raycast(const Vec2& p) {
    const auto& canvases = Canvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        scratch_.clear();
        CollectGraphics(*c, scratch_);
        for (auto g = scratch_.rbegin(); g != scratch_.rend(); ++g) {
            // Labels turn this off in their constructor, so a press on a button's caption reaches
            // the graphic behind it.
            if (!(*g)->raycastTarget) continue;
            RectTransform* rt = (*g)->rectTransform();
            if (rt && rt->ContainsScreenPoint(p)) return *g;
        }
    }
    return nullptr;
}

// Finds the nearest active handler, from the hit object upwards. The canvas object is the last one
// searched, and `owner` is written only when a handler is found.
UiDragHandler* UiSystem::DragHandlerAt(GameObject* o, GameObject** owner) {
    for (Transform* t = &o->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components())
            if (auto* h = dynamic_cast<UiDragHandler*>(c.get()); h && c->isActiveAndEnabled()) {
                *owner = t->gameObject();
                return h;
            }
        if (t->gameObject()->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void UiSystem::ProcessPointer(const UiPointerState& p) {
    // A handler may have been destroyed since the last frame.
    if (drag_ && !dragOwner_) {
        drag_ = nullptr;
        dragging_ = false;
    }
    // Press, move and release are handled in this order, so a press and release reported in the
    // same frame still make a click.
    if (p.down) {
        Graphic* hit = Raycast(p.position);
        pressed_ = hit;
        // Searching the parents lets a press on an icon inside a button count for the button.
        pressButton_ = hit ? hit->gameObject()->GetComponentInParent<Button>() : nullptr;
        pressField_ = hit ? hit->gameObject()->GetComponentInParent<InputField>() : nullptr;
        drag_ = nullptr;
        dragOwner_ = nullptr;
        if (hit) {
            GameObject* owner = nullptr;
            drag_ = DragHandlerAt(hit->gameObject(), &owner);
            // `drag_` is a plain pointer. This reference to the same component becomes empty when
            // it is destroyed, which is how later code knows not to use `drag_`.
            if (drag_) dragOwner_ = dynamic_cast<Component*>(drag_);
        }
        dragging_ = false;
        pressPosition_ = lastPosition_ = p.position;
        // Pressing anywhere but the focused field ends its edit.
        if (InputField* f = focused_.get(); f && f != pressField_.get()) {
            // Emptied before Unfocus, so code run from there already sees no focused field.
            focused_ = nullptr;
            f->Unfocus();
        }
    }
    if (p.held && !p.down && drag_) {
        UiPointerEvent e{p.position, pressPosition_, p.position - lastPosition_};
        // The distance is a straight line from the press, not the path travelled: from (100, 100)
        // to (106, 108) is exactly 10 and starts a drag at the default threshold. The starting
        // frame sends only OnBeginDrag.
        if (!dragging_ && glm::length(p.position - pressPosition_) >= dragThreshold) {
            dragging_ = true;
            drag_->OnBeginDrag(e);
        } else if (dragging_ && e.delta != Vec2{0, 0}) {
            drag_->OnDrag(e);
        }
    }
    if (p.up) {
        UiPointerEvent e{p.position, pressPosition_, p.position - lastPosition_};
        // Kept because `dragging_` is reset before the click is decided.
        const bool dragged = dragging_;
        // The owner is tested again since a drag callback earlier in this call may have destroyed
        // the handler.
        if (dragging_ && drag_ && dragOwner_) drag_->OnEndDrag(e);
        dragging_ = false;
        drag_ = nullptr;
        // The release needs its own hit test: a click counts only when it ends over the button
        // where it began.
        Graphic* hit = Raycast(p.position);
        if (Button* b = pressButton_.get();
            b && hit && hit->gameObject()->GetComponentInParent<Button>() == b) {
            // A drag begun by something other than the button itself is not a click.
            Component* owner = dragOwner_.get();
            // A handler on the button's own object, such as a toggle's knob, may drag and still
            // click. A drag handled by another object, or by one destroyed meanwhile, does not.
            if (!dragged || (owner && owner->gameObject() == b->gameObject())) {
                try {
                    b->Click();
                } catch (const ContentError& e) {
                    // The button stays: a broken action is told, not fatal.
                    Log::Errorf("content error in button '{}': {}", b->gameObject()->name,
                                e.what());
                }
            }
        }
        if (InputField* f = pressField_.get();
            f && hit && hit->gameObject()->GetComponentInParent<InputField>() == f) {
            f->Focus();
            // The field is asked whether it took the focus, and it is stored only if it did.
            if (f->focused()) focused_ = f;
        }
        // Forgetting the press keeps a later release without a press from clicking anything.
        pressed_ = nullptr;
        pressButton_ = nullptr;
        pressField_ = nullptr;
        dragOwner_ = nullptr;
    }
    lastPosition_ = p.position;
}

void UiSystem::TypeText(std::string_view utf8) {
    // Told first, and also when no field has the focus.
    if (onText) onText(TextOp::Type, utf8);
    if (InputField* f = focused_.get()) f->Type(utf8);
}

void UiSystem::Backspace() {
    if (onText) onText(TextOp::Backspace, {});
    if (InputField* f = focused_.get()) f->Backspace();
}

void UiSystem::Submit() {
    if (onText) onText(TextOp::Submit, {});
    if (InputField* f = focused_.get()) {
        focused_ = nullptr;
        f->Unfocus();
    }
}

// The size arguments are not needed here, because Layout has already placed the canvases in screen
// pixels.
void UiSystem::Populate(DrawList& out, int, int) {
    for (Canvas* c : Canvases()) {
        out.BeginLayer(c->sortingOrder);
        scratch_.clear();
        CollectGraphics(c, scratch_);
        for (Graphic* g : scratch_) g->Populate(out);
    }
}

void UiSystem::PopulateWorld(const FrameData::View& view, DrawList& out) {
    for (WorldText* wt : engine_.scene().FindComponents<WorldText>()) {
        if (!wt->enabled() || wt->text.empty() || wt->color.a <= 0) continue;
        if (!view.camera->DrawsLayer(wt->gameObject()->layer())) continue;
        Font* font = nullptr;
        try {
            font = wt->display ? &Font::Display() : &Font::Default();
        } catch (const std::exception& e) {
            // Static, so the message appears once and not for every camera and frame.
            static bool told = false;
            if (!told) Log::Errorf("world labels cannot be drawn: {}", e.what());
            told = true;
            return;
        }
        const Transform& t = wt->gameObject()->transform();
        const Vec3 pos = t.position();
        const Vec3 scale = t.lossyScale();
        Vec3 right, up;
        if (wt->faceCamera) {
            // The first two columns are the camera's right and up axes in the world. The label
            // lies along them and takes only its scale from its own transform.
            const Mat4 camToWorld = glm::inverse(view.view);
            right = Vec3(camToWorld[0]) * scale.x;
            up = Vec3(camToWorld[1]) * scale.y;
        } else {
            const Mat4 m = t.localToWorld();
            right = Vec3(m[0]);
            up = Vec3(m[1]);
        }
        // The floor of 0.1 keeps the division below finite and positive for a label beside or
        // behind the camera.
        const float depth =
            std::max(glm::dot(pos - view.position, Vec3(glm::inverse(view.view)[2])), 0.1f);
        // Screen pixels covered by one world unit at this depth: a projection term of 2, a view
        // 1000 pixels high and a depth of 10 give 2 * 1000 * 0.5 / 10 = 100.
        const float pxPerUnit = view.projection[1][1] * view.pixelRect.w * 0.5f / depth;
        TextLayout::Params p;
        p.fontSize = wt->fontSize;
        // Pixels per font unit: with 100 pixels per world unit and a scale of 1 this is 10, so
        // size 3 asks for a 30 pixel face.
        p.pixelScale = kWorldUnitsPerFontUnit * std::abs(scale.y) * pxPerUnit;
        const float fit =
            wt->ScreenFit(wt->fontSize * font->lineHeightRatio() * p.pixelScale, view.pixelRect.w);
        // The factor goes to both axes and to the pixel scale, so the raster size follows the size
        // drawn.
        right *= fit;
        up *= fit;
        p.pixelScale *= fit;
        p.align = wt->alignment;
        p.wrap = false;
        // With an empty box the alignment works around the label's position: middle centre puts
        // the text's centre there, upper left its top left corner.
        for (const auto& it : TextLayout::Layout(*font, wt->text, {0, 0, 0, 0}, p)) {
            auto at = [&](float x, float y) {
                return pos + right * (x * kWorldUnitsPerFontUnit) +
                       up * (y * kWorldUnitsPerFontUnit);
            };
            const Vec3 q[4] = {at(it.min.x, it.min.y), at(it.max.x, it.min.y),
                               at(it.max.x, it.max.y), at(it.min.x, it.max.y)};
            out.AddQuad(q, it.uv, wt->color, it.texture);
        }
    }
}

}  // namespace rr
