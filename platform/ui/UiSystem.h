#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameData.h"
#include "platform/ui/UiDragHandler.h"

namespace rr {

class Engine;
class Canvas;
class Graphic;
class Button;
class InputField;
class GameObject;

// The pointer for one frame, as the UI reads it.
struct UiPointerState {
    bool down = false;  // pressed this frame
    bool held = false;  // down now (including the press frame)
    bool up = false;    // released this frame
    Vec2 position{0, 0};
};

// The engine-wide UI layer. In Phase::Layout it places every canvas and
// element for the current screen, then turns the pointer into clicks, focus
// and drags. It works the same headless; when a renderer exists it also
// supplies the UI and world labels to draw.
class UiSystem {
  public:
    using PointerSource = std::function<UiPointerState()>;

    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Where the pointer comes from each frame; by default the engine's Input
    // when there is one (tests may also call ProcessPointer themselves).
    void SetPointerSource(PointerSource source) { pointerSource_ = std::move(source); }

    // Places every canvas and element now.
    void Layout();
    // Handles one frame of pointer state (normally called by the layout phase).
    void ProcessPointer(const UiPointerState& pointer);
    // The topmost graphic that catches the pointer at a screen point.
    Graphic* Raycast(const Vec2& screen);

    // Text entry for the focused field.
    InputField* focusedField() const { return focused_.get(); }
    bool wantsTextInput() const { return focused_.get() != nullptr; }
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();  // Enter: ends the edit
    // What reaches the text entry, in order (a session recording keeps it).
    enum class TextOp { Type, Backspace, Submit };
    std::function<void(TextOp, std::string_view utf8)> onText;

    // Pixels a press must travel before it counts as a drag.
    float dragThreshold = 10.0f;

    // Triangles of every canvas for a screen of width x height, in pixels.
    void Populate(DrawList& out, int width, int height);
    // World labels seen by one camera.
    void PopulateWorld(const FrameData::View& view, DrawList& out);

  private:
    // Top canvases to place and draw, drawing order; rebuilt from the scene's
    // canvas list only when the scene's structure has changed.
    const std::vector<Canvas*>& Canvases();
    void CollectGraphics(Canvas* canvas, std::vector<Graphic*>& out);
    void ConnectRenderer();
    static UiDragHandler* DragHandlerAt(GameObject* o, GameObject** owner);

    Engine& engine_;
    int systemId_ = 0;
    int renderSource_[2] = {0, 0};
    bool rendererConnected_ = false;
    PointerSource pointerSource_;

    Ref<Graphic> pressed_;
    Ref<Button> pressButton_;
    Ref<InputField> pressField_;
    Ref<Component> dragOwner_;
    UiDragHandler* drag_ = nullptr;
    bool dragging_ = false;
    Vec2 pressPosition_{0, 0};
    Vec2 lastPosition_{0, 0};
    Ref<InputField> focused_;
    std::vector<Graphic*> scratch_;
    std::vector<Canvas*> canvases_;        // shown, in hierarchy order
    std::vector<Canvas*> sortedCanvases_;  // the same, by sorting order
    uint64_t canvasesVersion_ = ~uint64_t{0};
    std::vector<GameObject*> stack_;
};

}  // namespace rr
