#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace rr {

// Draws gathered frames with OpenGL 3.3 core: a forward pass per camera (one
// directional light, spot and point lights, linear fog), outlines, then
// sprites, particles and world labels, then the UI over the whole window.
// Needs a current GL context for its whole life.
class GlRenderer : public RenderBackend {
  public:
    static constexpr int kMaxLights = 8;

    // Throws std::runtime_error when the shaders do not build.
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(const FrameData& frame) override;

    // RGBA rows of the current back buffer, top row first.
    std::vector<uint8_t> ReadPixels(int width, int height) const;

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };
    const Stats& stats() const { return stats_; }

  private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int count = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };
    struct GpuTexture {
        unsigned tex = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };
    struct LitProgram {
        unsigned id = 0;
        int model, viewProj, normalMat, extrude, color, tex, flat, ambient, lightPos, lightDir,
            lightColor, lightRange, lightCos, fog, fogColor, fogRange, camPos;
        uint64_t viewSerial = 0;  // the view its frame values were last set for
    };
    struct QuadProgram {
        unsigned id = 0;
        int viewProj, tex;
    };

    const GpuMesh& Upload(const Mesh& mesh);
    unsigned Bind(const std::shared_ptr<Texture>& texture);
    void DrawView(const FrameData& frame, const FrameData::View& view);
    void DrawList(const rr::DrawList& list, const Mat4& viewProj, bool depthTest);
    // The lit program for these lights (or without lighting), built on first use.
    LitProgram& Lit(bool unlit, std::string_view kinds);
    // Makes it current, with the view's values set once per view.
    void UseLit(const FrameData& frame, const FrameData::View& view, bool unlit);
    void Evict();

    std::unordered_map<std::string, LitProgram> lit_;
    LitProgram* cur_ = nullptr;
    std::string kinds_;       // this view's lights, 'D' directional, 'S' spot or point
    std::string variantKey_;  // scratch for looking a program up
    uint64_t viewSerial_ = 0;
    QuadProgram quad_;
    unsigned quadVao_ = 0, quadVbo_ = 0, quadEbo_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    uint64_t frame_ = 0;
    Stats stats_;
};

}  // namespace rr
