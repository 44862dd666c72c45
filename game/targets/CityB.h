#pragma once
#include "platform/core/Component.h"

namespace rr {

// Marks an object of the city street; it carries no behaviour.
class CityB : public Component {};

}  // namespace rr
