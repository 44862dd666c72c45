#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace rr {

// Everything one frame draws, gathered from the scene on the CPU. The GL
// renderer only reads it, so headless tests can check it without a window.
struct FrameData {
    struct MeshItem {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        Mat4 model{1.0f};
        float viewDepth = 0;     // along the camera's forward, for sorting
        bool outOfView = false;  // dropped once sorted (see RenderSystem::Build)
    };
    struct OutlineItem {
        const Mesh* mesh = nullptr;
        Mat4 model{1.0f};
        Color outline;
        Color fill;
        float width = 0;
    };
    struct LightItem {
        LightType type = LightType::Directional;
        Vec3 color{1, 1, 1};  // colour times intensity
        Vec3 position{0, 0, 0};
        Vec3 direction{0, 0, 1};
        float range = 10;
        float cosHalfAngle = -1;
    };
    struct View {
        const Camera* camera = nullptr;
        Mat4 view{1.0f};
        Mat4 projection{1.0f};
        Vec3 position{0, 0, 0};
        Vec4 pixelRect{0, 0, 0, 0};  // x, y, w, h
        Camera::ClearMode clear = Camera::ClearMode::Color;
        Color clearColor;
        // Close-up cameras with their own viewport draw over the UI, inside
        // the screens that frame them.
        bool overUi = false;
        int underScreensFrom = 0;  // of its camera, when over the UI
        std::vector<MeshItem> opaque;
        std::vector<MeshItem> transparent;  // far to near
        std::vector<OutlineItem> outlines;
        DrawList world;  // sprites, particles, world labels
    };

    int width = 0, height = 0;
    std::vector<View> views;  // in draw order
    std::vector<LightItem> lights;
    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 1;
    Color ambient;
    DrawList screen;  // the UI, in pixels from the bottom-left

    void Clear() {
        views.clear();
        lights.clear();
        screen.Clear();
    }
};

}  // namespace rr
