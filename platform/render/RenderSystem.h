#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/FrameData.h"
#include "platform/render/RenderBackend.h"

namespace rr {

class Engine;
class MeshRenderer;
class SpriteRenderer;
class ParticleSystem;
class Outline;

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
    // The scene's drawable components in hierarchy order, gathered again only
    // when the scene's structure has changed since the last frame.
    void Gather();
    FrameData::View TakeView();

    struct Gathered {
        std::vector<const Camera*> cameras;
        std::vector<MeshRenderer*> meshes;
        std::vector<SpriteRenderer*> sprites;
        std::vector<ParticleSystem*> particles;
        std::vector<Outline*> outlines;
        std::vector<const Light*> lights;
    };
    Gathered gathered_;
    uint64_t gatheredVersion_ = ~uint64_t{0};
    // Views of earlier frames, cleared, kept for their buffers.
    std::vector<FrameData::View> spareViews_;
    std::vector<std::pair<float, SpriteRenderer*>> sprites_;
    std::vector<MeshRenderer*> outlined_;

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
