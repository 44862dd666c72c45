#pragma once
#include "platform/render/FrameData.h"

namespace rr {

// What draws a gathered frame: the GL renderer, or a test double.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const FrameData& frame) = 0;
};

}  // namespace rr
