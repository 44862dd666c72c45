/*
 * Turns the scene into a FrameData once per render phase and passes it to the backend. Render()
 * calls Build(), which copies the settings, has Gather() refresh the cached component lists, then
 * fills one view per camera with a visible viewport: meshes, outlines, sprites and particles,
 * culled or filtered by layer. The registered sources run last, when the views are complete. Views
 * and scratch lists are recycled between frames to save allocations, so they must be emptied
 * before reuse.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {

// A round white spot, built on the first call and then shared. Alpha falls linearly from the
// centre: pixel (16, 16) lies about 0.04 from it and gets about 0.96, while the corners lie beyond
// 1 and clamp to 0.
const std::shared_ptr<Texture>& ParticleTexture() {
    static const std::shared_ptr<Texture> tex = [] {
        constexpr int n = 32;
        auto t = std::make_shared<Texture>("particle", n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                t->SetPixel(x, y, {1, 1, 1, std::clamp(1.0f - d, 0.0f, 1.0f)});
            }
        return t;
    }();
    return tex;
}

// What GetComponentsInChildren<MeshRenderer>() finds, without a new list.
void CollectMeshes(const GameObject& o, std::vector<MeshRenderer*>& out) {
    // Stops the descent here, so the children of an inactive object are skipped too.
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
        if (!c->destroyQueued() && c->Is<MeshRenderer>())
            out.push_back(static_cast<MeshRenderer*>(c.get()));
    for (const Transform* t : o.transform().children()) CollectMeshes(*t->gameObject(), out);
}

// Static because mesh items keep a plain pointer to it after Build() returns.
const Material& DefaultMaterial() {
    static const Material m("default", {0.8f, 0.8f, 0.8f, 1});
    return m;
}

Vec3 Rgb(const Color& c, float k) {
    return Vec3{c.r, c.g, c.b} * k;
}

// Whether a box in model space is wholly outside the view: one plane of the
// clip volume with all eight corners beyond it.
bool OutsideView(const Mat4& clipFromModel, const Bounds& b) {
    const Vec3 lo = b.center - b.size * 0.5f, hi = b.center + b.size * 0.5f;
    Vec4 c[8];
    // The low three bits of i choose low or high on x, y and z, which covers the eight corners.
    for (int i = 0; i < 8; ++i)
        c[i] = clipFromModel *
               Vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f);
    for (int axis = 0; axis < 3; ++axis) {
        bool allBelow = true, allAbove = true;
        for (const Vec4& v : c) {
            // Compared with w rather than divided by it, so corners behind the camera need no
            // special case. With w = 5, an x of -6 is beyond the left plane.
            allBelow = allBelow && v[axis] < -v.w;
            allAbove = allAbove && v[axis] > v.w;
        }
        if (allBelow || allAbove) return true;
    }
    // A box can miss the view without lying wholly beyond one plane. It is kept, which costs a
    // draw but loses nothing visible.
    return false;
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    // The callback captures this, so the destructor has to remove the system, and the engine must
    // outlive this object.
    systemId_ = engine.AddSystem(Phase::Render, [this](Engine&) { Render(); });
}

RenderSystem::~RenderSystem() {
    engine_.RemoveSystem(systemId_);
}

// World and screen sources share one list and one id counter. The function left null tells Build()
// which kind an entry is. Sources run in the order they were added.
int RenderSystem::AddWorldSource(WorldSource source) {
    sources_.push_back({nextSource_, std::move(source), nullptr});
    return nextSource_++;
}

int RenderSystem::AddScreenSource(ScreenSource source) {
    sources_.push_back({nextSource_, nullptr, std::move(source)});
    return nextSource_++;
}

void RenderSystem::RemoveSource(int id) {
    // An unknown id removes nothing.
    std::erase_if(sources_, [id](const Source& s) { return s.id == id; });
}

void RenderSystem::Render() {
    // Returns before Build(), so frame_ keeps its last contents while no backend is set.
    if (!backend_) return;
    Build(frame_, Screen::width, Screen::height);
    backend_->Draw(frame_);
    ++framesDrawn_;
}

void RenderSystem::Gather() {
    Scene& scene = engine_.scene();
    // The lists hold raw pointers and are reused as long as the version matches, so adding or
    // removing components must change structureVersion().
    if (gatheredVersion_ == scene.structureVersion()) return;
    gatheredVersion_ = scene.structureVersion();
    Gathered& g = gathered_;
    g.cameras.clear();
    g.meshes.clear();
    g.sprites.clear();
    g.particles.clear();
    g.outlines.clear();
    g.lights.clear();
    scene.Visit(
        [&](GameObject* o) {
            for (const auto& c : o->components()) {
                Component* p = c.get();
                // Read only while gathering: a disabled component stays out of the lists until the
                // next gather.
                if (!p->enabled()) continue;
                if (p->Is<MeshRenderer>())
                    g.meshes.push_back(static_cast<MeshRenderer*>(p));
                else if (p->Is<SpriteRenderer>())
                    g.sprites.push_back(static_cast<SpriteRenderer*>(p));
                else if (p->Is<ParticleSystem>())
                    g.particles.push_back(static_cast<ParticleSystem*>(p));
                else if (p->Is<Outline>())
                    g.outlines.push_back(static_cast<Outline*>(p));
                else if (p->Is<Light>())
                    g.lights.push_back(static_cast<Light*>(p));
                else if (p->Is<Camera>())
                    g.cameras.push_back(static_cast<Camera*>(p));
            }
            return true;
        },
        false);
    // Lower depth comes first; cameras of equal depth keep the order in which they were visited.
    std::stable_sort(g.cameras.begin(), g.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

// Takes a recycled view if there is one. Only its lists were emptied: the camera, rectangle and
// matrices still hold older values until Build() overwrites them.
FrameData::View RenderSystem::TakeView() {
    if (spareViews_.empty()) return {};
    FrameData::View v = std::move(spareViews_.back());
    spareViews_.pop_back();
    return v;
}

// Refills out from the current scene. The mesh and material pointers stored in it are not owning,
// so the frame is usable only while their owners live.
void RenderSystem::Build(FrameData& out, int width, int height) {
    // The last frame's views go back to the spares with their buffers.
    for (auto& v : out.views) {
        // Clearing a vector keeps its capacity, which is what makes a spare view worth keeping.
        v.opaque.clear();
        v.transparent.clear();
        v.outlines.clear();
        v.world.Clear();
        spareViews_.push_back(std::move(v));
    }
    out.views.clear();
    out.Clear();
    out.width = width;
    out.height = height;
    const RenderSettings& settings = RenderSettings::Of(engine_);
    out.fog = settings.fog;
    out.fogColor = settings.fogColor;
    out.fogStart = settings.fogStart;
    // An end at or before the start is moved just past it, so the fade has a positive length:
    // start 10 and end 5 give 10.001.
    out.fogEnd = std::max(settings.fogEnd, settings.fogStart + 1e-3f);
    out.ambient = settings.ambientColor;

    Gather();
    const Gathered& g = gathered_;

    for (const Light* l : g.lights) {
        if (l->intensity <= 0) continue;
        const Transform& t = l->gameObject()->transform();
        FrameData::LightItem item;
        item.type = l->type;
        item.color = Rgb(l->color, l->intensity);
        item.position = t.position();
        item.direction = t.forward();
        item.range = std::max(l->range, 1e-3f);
        // Half the cone angle as a cosine: 60 degrees gives cos 30, about 0.87. Other types get
        // -2, below any real cosine, so a comparison with it excludes no direction.
        item.cosHalfAngle = l->type == LightType::Spot
                                ? std::cos(glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f)) / 2)
                                : -2.0f;
        out.lights.push_back(item);
    }

    for (const Camera* cam : g.cameras) {
        FrameData::View v = TakeView();
        v.camera = cam;
        const auto& vp = cam->viewport;
        // The viewport is in fractions of the screen and is cut to it. With x = -0.25 and w = 0.5
        // on a 1000 pixel wide screen, the view covers pixels 0 to 250.
        const float x0 = std::clamp(vp.x, 0.0f, 1.0f), y0 = std::clamp(vp.y, 0.0f, 1.0f);
        const float x1 = std::clamp(vp.x + vp.w, 0.0f, 1.0f),
                    y1 = std::clamp(vp.y + vp.h, 0.0f, 1.0f);
        // Nothing of the viewport is on the screen, so this camera adds no view.
        if (x1 <= x0 || y1 <= y0) continue;
        v.pixelRect = {x0 * static_cast<float>(width), y0 * static_cast<float>(height),
                       (x1 - x0) * static_cast<float>(width),
                       (y1 - y0) * static_cast<float>(height)};
        // Tests the viewport as set, before the cut to the screen.
        v.overUi = !(cam->viewport == Camera::Viewport{});
        v.underScreensFrom = cam->underScreensFrom;
        v.view = cam->ViewMatrix();
        // The aspect comes from the cut rectangle; the floor of one pixel prevents a division by a
        // tiny height.
        v.projection = cam->ProjectionMatrix(v.pixelRect.z / std::max(v.pixelRect.w, 1.0f));
        const Transform& ct = cam->gameObject()->transform();
        v.position = ct.position();
        const Vec3 fwd = ct.forward();
        const Mat4 viewProj = v.projection * v.view;
        v.clear = cam->clearMode;
        v.clearColor = cam->clearColor;

        for (MeshRenderer* m : g.meshes) {
            if (!m->mesh || !cam->DrawsLayer(m->gameObject()->layer())) continue;
            FrameData::MeshItem item;
            item.mesh = m->mesh.get();
            item.material = m->sharedMaterial() ? m->sharedMaterial().get() : &DefaultMaterial();
            item.model = m->gameObject()->transform().localToWorld();
            // Out of the camera's sight: nothing of it would reach the screen.
            item.outOfView = OutsideView(viewProj * item.model, m->mesh->bounds());
            // Column 3 of the model matrix is the object's origin, so this is its distance along
            // the view direction, negative behind the camera.
            item.viewDepth = glm::dot(Vec3(item.model[3]) - v.position, fwd);
            // Alpha below 1 counts as transparent even when the material is not flagged so.
            if (item.material->transparent || item.material->color.a < 1)
                v.transparent.push_back(item);
            else
                v.opaque.push_back(item);
        }
        // Fewer state changes: group opaque items by material, then mesh.
        std::sort(v.opaque.begin(), v.opaque.end(), [](const auto& a, const auto& b) {
            // Address order means nothing in itself; it only brings equal pointers together.
            return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
        });
        // Far to near, so that nearer surfaces blend over those behind them.
        std::sort(v.transparent.begin(), v.transparent.end(),
                  [](const auto& a, const auto& b) { return a.viewDepth > b.viewDepth; });
        // Dropped after the sort, so that what is drawn keeps the order it
        // would have with everything drawn (ties included).
        auto outOfView = [](const FrameData::MeshItem& it) { return it.outOfView; };
        std::erase_if(v.opaque, outOfView);
        std::erase_if(v.transparent, outOfView);

        for (Outline* ol : g.outlines) {
            if (ol->outlineColor.a <= 0 && ol->fillColor.a <= 0) continue;
            outlined_.clear();
            CollectMeshes(*ol->gameObject(), outlined_);
            for (MeshRenderer* m : outlined_) {
                // CollectMeshes() does not look at enabled(), so disabled renderers are dropped
                // here.
                if (!m->enabled() || !m->mesh || !cam->DrawsLayer(m->gameObject()->layer()))
                    continue;
                const Mat4& model = m->gameObject()->transform().localToWorld();
                // Out of sight with its rim (grown in world units): the shop's
                // wall is not drawn from the range.
                Bounds rimmed = m->mesh->bounds();
                // The column lengths are the axis scales. Dividing by the smallest gives the
                // largest growth in model units, so the box is not too small on any axis. Width
                // 0.03 at scale 0.5 adds 0.12 to the size, 0.06 a side.
                const float scale =
                    std::min({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                              glm::length(Vec3(model[2]))});
                rimmed.size += Vec3(2.0f * std::max(ol->width, 0.0f) / std::max(scale, 1e-6f));
                if (OutsideView(viewProj * model, rimmed)) continue;
                v.outlines.push_back(
                    {m->mesh.get(), model, ol->outlineColor, ol->fillColor, ol->width});
            }
        }

        // Sprites, far to near.
        auto& sprites = sprites_;
        sprites.clear();
        for (SpriteRenderer* s : g.sprites)
            if (cam->DrawsLayer(s->gameObject()->layer()) && s->color.a > 0)
                sprites.emplace_back(
                    glm::dot(s->gameObject()->transform().position() - v.position, fwd), s);
        // Stable, so sprites at equal depth keep their gathered order and do not swap between
        // frames.
        std::stable_sort(sprites.begin(), sprites.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [depth, s] : sprites) {
            (void)depth;
            const Vec2 size = s->worldSize();
            const Vec2 pivot = s->sprite ? s->sprite->pivot : Vec2{0.5f, 0.5f};
            const Mat4 m = s->gameObject()->transform().localToWorld();
            // Places the pivot at the object's origin. Size (2, 1) with pivot (0.5, 0.5) spans
            // (-1, -0.5) to (1, 0.5) before the object's transform is applied.
            const float x0s = -pivot.x * size.x, y0s = -pivot.y * size.y;
            const Vec3 c[4] = {Vec3(m * Vec4(x0s, y0s, 0, 1)),
                               Vec3(m * Vec4(x0s + size.x, y0s, 0, 1)),
                               Vec3(m * Vec4(x0s + size.x, y0s + size.y, 0, 1)),
                               Vec3(m * Vec4(x0s, y0s + size.y, 0, 1))};
            // Without a sprite, the quad shows the plain colour on a white texture.
            v.world.AddQuad(
                c, s->sprite ? s->sprite->uv() : Vec4{0, 0, 1, 1}, s->color,
                s->sprite && s->sprite->texture ? s->sprite->texture : Texture::White());
        }

        // Particles face the camera.
        const Vec3 right = ct.right(), up = ct.up();
        for (ParticleSystem* ps : g.particles) {
            if (!cam->DrawsLayer(ps->gameObject()->layer())) continue;
            for (const auto& p : ps->particles()) {
                // Half the size each way along the camera's axes, so the quad's side equals
                // p.size.
                const Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
                const Vec3 c[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                   p.position - r + u};
                v.world.AddQuad(c, {0, 0, 1, 1}, ps->ColorAt(p), ParticleTexture());
            }
        }
        out.views.push_back(std::move(v));
    }

    // A world source runs once per view and a screen source once per frame, even when no camera
    // produced a view.
    for (auto& s : sources_) {
        if (s.world)
            for (auto& v : out.views) s.world(v, v.world);
        if (s.screen) s.screen(out.screen, width, height);
    }
}

}  // namespace rr
