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

    // Which lit program a draw takes: with or without lighting, fog, a
    // picture and the lights' glint, the sun worked out per corner or per
    // pixel, and the lights that reach the draw in the frame's order
    // (`spots`: spot or point light, `cones`: a spot light).
    struct LitKey {
        struct Parts {
            bool unlit = false;
            bool flat = false;  // one colour, nothing else (outlines)
            int lights = 0;
            uint32_t spots = 0;
            uint32_t cones = 0;
            bool fog = false;
            bool textured = false;
            bool vertexSun = false;  // the mesh is faceted
            bool specular = false;   // the lights glint on it
        };
        static LitKey Make(const Parts& parts);

        uint32_t bits = 0;
        bool unlit() const { return bits & kUnlit; }
        bool flat() const { return bits & kFlat; }
        bool fog() const { return bits & kFog; }
        bool textured() const { return bits & kTextured; }
        bool vertexSun() const { return bits & kVertexSun; }
        bool specular() const { return bits & kSpecular; }
        int lights() const { return static_cast<int>(bits >> 8 & 0xf); }
        bool spot(int i) const { return bits >> (12 + i) & 1; }
        bool cone(int i) const { return bits >> (20 + i) & 1; }

        static constexpr uint32_t kUnlit = 1, kFlat = 2, kFog = 4, kTextured = 8, kVertexSun = 16,
                                  kSpecular = 32;
    };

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
        int model, viewProj, normalMat, extrude, color, tex, ambient, lightPos, lightDir,
            lightColor, lightRange, lightCos, fogColor, fogRange, camPos, specular, shininess;
        uint64_t viewSerial = 0;  // the view its frame values were last set for
        uint32_t lights = 0;      // the frame's lights its arrays hold, bit i light i
    };
    struct QuadProgram {
        unsigned id = 0;
        int viewProj, tex;
    };

    const GpuMesh& Upload(const Mesh& mesh);
    unsigned Bind(const std::shared_ptr<Texture>& texture);
    void DrawView(const FrameData& frame, const FrameData::View& view);
    // Commands [first, last) of the list; all of them by default.
    void DrawList(const rr::DrawList& list, const Mat4& viewProj, bool depthTest, size_t first = 0,
                  size_t last = SIZE_MAX);
    // The lit program for this variant, built on first use.
    LitProgram& Lit(LitKey key);
    // Makes it current, with the view's values set once per view and the
    // arrays holding `lights` (bit i: the frame's light i).
    void UseLit(const FrameData& frame, const FrameData::View& view, LitKey key, uint32_t lights);
    void Evict();

    std::unordered_map<uint32_t, LitProgram> lit_;
    LitProgram* cur_ = nullptr;
    uint64_t viewSerial_ = 0;
    QuadProgram quad_;
    unsigned quadVao_ = 0, quadVbo_ = 0, quadEbo_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    uint64_t frame_ = 0;
    Stats stats_;
};

}  // namespace rr
