#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Image;
class RectTransform;
struct Sprite;

// A sliding on/off switch: a track with a knob that slides from one end to
// the other when the switch is tapped or the knob is dragged. It keeps its
// own state; nothing else reads it unless the scene wires it up.
class ToggleController : public Component {
  public:
    bool isOn = false;
    std::shared_ptr<Sprite> toggleOnBGImage, toggleOffBGImage;
    Image* toggleBgImage = nullptr;
    RectTransform* toggle = nullptr;  // the track
    RectTransform* handle = nullptr;  // the knob
    float speed = 2.0f;               // share of the slide per second
    // Measures and places the knob when the scene starts.
    bool setupOnStart = true;

    // Progress of the running slide, one value for every switch of the game.
    static inline float t = 0.0f;

    static void DeclareOperations(OperationTable<ToggleController>& ops);

    void OnStart() override;
    void OnFrame() override;

    // Waits for the end of the frame (when the layout is known), then
    // measures the knob and track and puts the knob at the current end.
    void SetupToggle();
    // Starts a slide.
    void Switching();
    // One step of the slide away from `toggleStatus`.
    void Toggle(bool toggleStatus);

    bool switching() const { return switching_; }
    float onPosX() const { return onPosX_; }
    float offPosX() const { return offPosX_; }

  private:
    void Measure();

    float handleSize_ = 0;
    float onPosX_ = 0;
    float offPosX_ = 0;
    bool switching_ = false;
};

}  // namespace rr
