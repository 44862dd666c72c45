#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/FrameData.h"
#include "platform/render/RenderBackend.h"

namespace rr {

class Engine;

// The engine-wide renderer front: each frame (Phase::Render) it gathers the
// cameras, meshes, sprites, particles, lights and fog of the scene, asks the
// UI and world-label sources for their triangles, and hands the frame to the
// backend. Without a backend (headless) it gathers nothing.
class RenderSystem {
  public:
    // Adds the world label triangles seen by one camera.
    using WorldSource = std::function<void(const FrameData::View&, DrawList&)>;
    // Adds the screen overlay (the UI) in pixels.
    using ScreenSource = std::function<void(DrawList&, int width, int height)>;

    explicit RenderSystem(Engine& engine);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The backend draws every frame while set; nullptr stops drawing.
    void SetBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* backend() const { return backend_; }

    int AddWorldSource(WorldSource source);
    int AddScreenSource(ScreenSource source);
    void RemoveSource(int id);

    // Gathers the frame for a screen of width x height pixels.
    void Build(FrameData& out, int width, int height);
    // The last frame handed to the backend.
    const FrameData& lastFrame() const { return frame_; }
    uint64_t framesDrawn() const { return framesDrawn_; }

  private:
    void Render();

    Engine& engine_;
    int systemId_ = 0;
    RenderBackend* backend_ = nullptr;
    struct Source {
        int id;
        WorldSource world;
        ScreenSource screen;
    };
    std::vector<Source> sources_;
    int nextSource_ = 1;
    FrameData frame_;
    uint64_t framesDrawn_ = 0;
};

}  // namespace rr
