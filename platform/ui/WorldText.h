#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAlign.h"

namespace rr {

// A text label in the 3D world (score popups, plate sums, map labels). It
// moves with its object and always faces the camera drawing it. Ten font
// size units make one world unit of line height, times the object's scale.
class WorldText : public Component {
  public:
    std::string text;
    float fontSize = 36;
    Color color = Color::White();
    TextAlign alignment = TextAlign::MiddleCenter;
    bool faceCamera = true;

    void SetText(std::string s) { text = std::move(s); }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace rr
