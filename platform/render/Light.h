#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rr {

enum class LightType { Directional, Spot, Point };

// A light along its object's forward. Switching it off is disabling it.
class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;      // spot and point: where the light has faded out
    float spotAngle = 30.0f;  // spot: full cone angle in degrees
};

}  // namespace rr
