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
    // The bold display face instead of the text face.
    bool display = false;
    // The most a line may take of the view's height, however close the camera
    // comes (0: no limit); nearer than that the label is drawn smaller.
    float maxScreenHeight = 0;

    // How much smaller than its world size a line `linePixels` tall is drawn on
    // a view `viewPixels` tall: 1 when it fits under `maxScreenHeight`.
    float ScreenFit(float linePixels, float viewPixels) const {
        const float cap = maxScreenHeight * viewPixels;
        return maxScreenHeight > 0 && linePixels > cap && linePixels > 0 ? cap / linePixels : 1.0f;
    }

    void SetText(std::string s) { text = std::move(s); }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace rr
