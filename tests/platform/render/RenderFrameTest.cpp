/*
 * Checks what the renderer prepares for drawing, without a window or GL. The fixture's tests fill
 * a scene, call Build() once to load it and gather a frame, then change something and call
 * render.Build again into the same FrameData, so every gathering must replace what the last one
 * left. The views in that frame hold the draw items, outlines and sprites, while lights and fog
 * belong to the frame as a whole. The remaining tests cover meshes, textures, particles and bounds
 * on their own, and finally how frames are handed to a backend.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

TEST(Mesh, PrimitivesHaveTheirSizesAndFaceOutwards) {
    struct Case {
        PrimitiveType type;
        Vec3 size;
        bool faceted;
    };
    for (Case c : {Case{PrimitiveType::Cube, {1, 1, 1}, true},
                   {PrimitiveType::Sphere, {1, 1, 1}, false},
                   {PrimitiveType::Cylinder, {1, 2, 1}, false},
                   {PrimitiveType::Capsule, {1, 2, 1}, false},
                   {PrimitiveType::Plane, {10, 0, 10}, true},
                   {PrimitiveType::Quad, {1, 1, 0}, true}}) {
        auto m = Mesh::Build(c.type);
        SCOPED_TRACE(m->name);
        EXPECT_EQ(m->faceted(), c.faceted);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(m->bounds().size[k], c.size[k], 1e-4f);
        EXPECT_NEAR(glm::length(m->bounds().center), 0, 1e-4f);
        ASSERT_GT(m->triangleCount(), 0u);
        const auto& v = m->vertices();
        const auto& i = m->indices();
        for (size_t t = 0; t < i.size(); t += 3) {
            const Vec3 a = v[i[t]].position, b = v[i[t + 1]].position, cc = v[i[t + 2]].position;
            const Vec3 n = v[i[t]].normal + v[i[t + 1]].normal + v[i[t + 2]].normal;
            // The cross product gives the side from which the corners run counter-clockwise, and
            // the summed vertex normals give the side that is lit. A positive dot product means
            // both agree; a triangle without area would give 0 and fail too.
            EXPECT_GT(glm::dot(glm::cross(b - a, cc - a), n), 0) << "triangle " << t / 3;
        }
    }
    // Asking twice gives the same mesh, not an equal copy. Count() relies on this when it finds
    // several cubes by one mesh pointer.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube), Mesh::Primitive(PrimitiveType::Cube));
}

TEST(Mesh, BadTrianglesAreRejected) {
    // Three vertices allow the indices 0 to 2, so 3 points past the end.
    EXPECT_THROW(Mesh::FromTriangles("bad", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3}),
                 std::invalid_argument);
    // Two indices do not make a whole triangle.
    EXPECT_THROW(Mesh::FromTriangles("bad", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1}),
                 std::invalid_argument);
    auto ok = Mesh::FromTriangles("tri", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    EXPECT_EQ(ok->triangleCount(), 1u);
    // No normals are passed in; they come from the winding. Here (1,0,0) x (0,1,0) = (0,0,1), so
    // the triangle faces +z.
    EXPECT_NEAR(ok->vertices()[0].normal.z, 1, 1e-5f);
}

TEST(Texture, RejectsImpossibleSizes) {
    EXPECT_THROW(Texture("t", 0, 4), std::invalid_argument);
    EXPECT_THROW(Texture("t", 4, -1), std::invalid_argument);
    EXPECT_THROW(Texture("t", 100000, 4), std::invalid_argument);
    Texture t("t", 2, 2);
    t.SetPixel(1, 0, Color::Red());
    EXPECT_EQ(t.GetPixel(1, 0), Color::Red());
    t.SetPixel(5, 5, Color::Red());  // outside: ignored
}

// Gathers frames as a windowed run would, without GL.
struct FrameFixture : ::testing::Test {
    Engine engine;
    // Must stay below engine, because members are initialised in the order they are declared and
    // this one is added to it.
    RenderSystem& render = engine.Add<RenderSystem>(engine);
    FrameData frame;

    void SetUp() override {
        // The screen size is shared by all tests in the process, so it is set anew before each
        // one. The pixel sizes expected below depend on it.
        Screen::width = 540;
        Screen::height = 960;
    }

    Camera* MakeCamera(const char* name, float depth, uint32_t mask) {
        GameObject* o = engine.scene().CreateObject(name);
        auto* c = o->AddComponent<Camera>();
        c->depth = depth;
        // Bit n lets the camera see layer n: 1u << 14 is layer 14 alone, ~0u is every layer.
        c->cullingMask = mask;
        return c;
    }
    MeshRenderer* MakeCube(const char* name, std::shared_ptr<Material> m, Vec3 pos, int layer = 0) {
        GameObject* o = engine.scene().CreateObject(name);
        o->transform().SetPosition(pos);
        o->SetLayer(layer);
        return o->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), std::move(m));
    }
    // For the first frame of a test, after its objects are made. Later changes are picked up by
    // calling render.Build alone, with no further engine frame.
    void Build() {
        engine.scene().Load();
        engine.RunFrames(1);
        render.Build(frame, Screen::width, Screen::height);
    }
    // Looks through both lists, so the result does not depend on whether the material is
    // see-through. Mesh and material are compared by pointer, so a copied material counts as a
    // different one.
    static int Count(const FrameData::View& v, const Mesh* mesh, const Material* mat) {
        int n = 0;
        for (const auto& it : v.opaque) n += it.mesh == mesh && it.material == mat;
        for (const auto& it : v.transparent) n += it.mesh == mesh && it.material == mat;
        return n;
    }
};

TEST_F(FrameFixture, CamerasDrawOnlyTheirLayersInDepthOrder) {
    // Made first but with the greater depth, so its place as the second view can only come from
    // sorting by depth.
    Camera* offer = MakeCamera("offerCamera", 5, 1u << 14);
    offer->viewport = {0.25f, 0.5f, 0.5f, 0.25f};
    Camera* main = MakeCamera("cam", 0, ~(1u << 14));
    main->gameObject()->tag = "MainCamera";
    auto wood = Material::Make("wood", {0.6f, 0.4f, 0.2f, 1});
    MakeCube("stand", wood, {0, 0, 5});
    MeshRenderer* shopGun = MakeCube("gun", wood, {0, 0, 5}, 14);
    MakeCube("wall", wood, {0, 0, 9}, 15);
    Build();

    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(frame.views[0].camera, main);
    EXPECT_EQ(frame.views[1].camera, offer);
    EXPECT_EQ(frame.views[0].opaque.size(), 2u);  // stand and wall, not the layer-14 gun
    ASSERT_EQ(frame.views[1].opaque.size(), 1u);
    EXPECT_EQ(frame.views[1].opaque[0].mesh, shopGun->mesh.get());
    EXPECT_FALSE(frame.views[0].overUi);
    EXPECT_TRUE(frame.views[1].overUi);
    // The viewport is in fractions of the 540 x 960 screen: 0.25 * 540 = 135, 0.5 * 960 = 480, 0.5
    // * 540 = 270 and 0.25 * 960 = 240.
    EXPECT_EQ(frame.views[1].pixelRect, (Vec4{135, 480, 270, 240}));

    // A disabled camera draws nothing.
    offer->SetEnabled(false);
    render.Build(frame, 540, 960);
    EXPECT_EQ(frame.views.size(), 1u);
}

TEST_F(FrameFixture, SharedMaterialRecoloursEveryUserAndOwnCopyOnlyOne) {
    MakeCamera("cam", 0, ~0u);
    auto wood = Material::Make("targetWoodmat", {0.6f, 0.4f, 0.2f, 1});
    MeshRenderer* a = MakeCube("a", wood, {0, 0, 5});
    MeshRenderer* b = MakeCube("b", wood, {1, 0, 5});
    MeshRenderer* c = MakeCube("c", wood, {2, 0, 5});
    Build();
    EXPECT_EQ(Count(frame.views[0], a->mesh.get(), wood.get()), 3);

    wood->color = Color::White();
    auto tex = Texture::Solid(Color::Red());
    wood->SetTexture(Material::kBaseMap, tex);
    // Asking for material() rather than sharedMaterial() gives this renderer its own copy, so the
    // red does not reach wood. The count for wood drops from 3 to 2 because the copy has another
    // address.
    c->material().color = Color::Red();  // its own copy from now on
    render.Build(frame, 540, 960);
    EXPECT_EQ(Count(frame.views[0], a->mesh.get(), wood.get()), 2);
    for (const auto& it : frame.views[0].opaque) {
        if (it.material == wood.get()) {
            EXPECT_EQ(it.material->color, Color::White());
            EXPECT_EQ(it.material->baseMap(), tex);
        } else {
            EXPECT_EQ(it.material->color, Color::Red());
        }
    }
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_NE(c->sharedMaterial(), wood);

    // Hidden renderers are left out.
    b->SetEnabled(false);
    // One cube is hidden through its component, the other through its whole object. The third is
    // still drawn, but with its own material, so none is left for wood.
    a->gameObject()->SetActive(false);
    render.Build(frame, 540, 960);
    EXPECT_EQ(Count(frame.views[0], a->mesh.get(), wood.get()), 0);
}

TEST_F(FrameFixture, LightsAndFogReachTheFrame) {
    MakeCamera("cam", 0, ~0u);
    auto add = [&](LightType type, float intensity, float angle) {
        GameObject* o = engine.scene().CreateObject("light");
        auto* l = o->AddComponent<Light>();
        l->type = type;
        l->intensity = intensity;
        l->spotAngle = angle;
        return l;
    };
    add(LightType::Directional, 1.2f, 0);
    Light* spot = add(LightType::Spot, 4.1f, 60);
    Light* off = add(LightType::Spot, 2, 30);
    add(LightType::Point, 0, 0);  // no light at intensity 0
    off->SetEnabled(false);
    auto& fog = RenderSettings::Of(engine);
    fog.fog = true;
    fog.fogColor = {0.2f, 0.3f, 0.4f, 1};
    Build();
    // Of the four lights, the disabled one and the one at intensity 0 are dropped; the other two
    // keep the order in which they were made.
    ASSERT_EQ(frame.lights.size(), 2u);
    EXPECT_EQ(frame.lights[1].type, LightType::Spot);
    // Intensity is multiplied into the colour, so a white light of 4.1 arrives as 4.1 in each
    // channel and is not cut off at 1.
    EXPECT_NEAR(frame.lights[1].color.x, 4.1f, 1e-5f);
    // spotAngle is the full opening of the cone. 60 degrees therefore gives the cosine of 30,
    // about 0.866.
    EXPECT_NEAR(frame.lights[1].cosHalfAngle, std::cos(glm::radians(30.0f)), 1e-5f);
    EXPECT_TRUE(frame.fog);
    // Switching fog off keeps its colour.
    fog.fog = false;
    render.Build(frame, 540, 960);
    EXPECT_FALSE(frame.fog);
    EXPECT_EQ(frame.fogColor, (Color{0.2f, 0.3f, 0.4f, 1}));
    spot->intensity = 0;
    render.Build(frame, 540, 960);
    EXPECT_EQ(frame.lights.size(), 1u);
}

TEST_F(FrameFixture, MeshesOutOfTheCamerasSightAreLeftOut) {
    MakeCamera("cam", 0, ~0u);
    auto wood = Material::Make("wood", {0.6f, 0.4f, 0.2f, 1});
    auto glass = Material::Make("glass", {1, 1, 1, 0.5f});
    MakeCube("ahead", wood, {0, 0, 5});
    // The camera was left at the origin, looking along +z, so a negative z is behind it.
    MeshRenderer* behind = MakeCube("behind", wood, {0, 0, -5});
    MakeCube("far aside", glass, {500, 0, 5});
    MakeCube("past the far plane", wood, {0, 0, 1e6f});
    // Its centre is out of sight, one corner is not: it is drawn.
    MeshRenderer* edge = MakeCube("edge", glass, {0, 0, 0.3f});
    Build();
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_EQ(frame.views[0].opaque.size(), 1u);
    // Glass has an alpha of 0.5 and goes into the transparent list. Two cubes use it, but the one
    // 500 to the side is out of sight.
    ASSERT_EQ(frame.views[0].transparent.size(), 1u);
    // Column 3 of a glm matrix is the translation, which tells this cube from the other glass one.
    EXPECT_EQ(frame.views[0].transparent[0].model[3], edge->transform().localToWorld()[3]);
    behind->transform().SetPosition({0, 0, 6});
    render.Build(frame, 540, 960);
    // Sight is judged anew in each gathering, so the cube moved in front of the camera joins the
    // first one.
    EXPECT_EQ(frame.views[0].opaque.size(), 2u);
}

TEST_F(FrameFixture, OutlineCoversTheModelsBelowIt) {
    MakeCamera("cam", 0, ~0u);
    GameObject* item = engine.scene().CreateObject("shopItem");
    auto* outline = item->AddComponent<Outline>();
    outline->outlineColor = Color::Clear();
    outline->fillColor = {0, 0, 0, 0.85f};
    auto mat = Material::Make("gun", Color::White());
    for (int i = 0; i < 2; ++i) {
        GameObject* part = engine.scene().CreateObject("part", item);
        part->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), mat);
    }
    Build();
    // The outline sits on the parent, which has no mesh; each of the two child cubes gets an
    // entry. A visible fill is enough, even with a clear outline colour.
    ASSERT_EQ(frame.views[0].outlines.size(), 2u);
    EXPECT_FLOAT_EQ(frame.views[0].outlines[0].fill.a, 0.85f);
    outline->fillColor = Color::Clear();  // clear outline and fill: unselected
    render.Build(frame, 540, 960);
    EXPECT_TRUE(frame.views[0].outlines.empty());
}

TEST_F(FrameFixture, OutlinedPartsOutOfTheCamerasSightAreLeftOutWithTheirRim) {
    MakeCamera("cam", 0, ~0u);
    GameObject* item = engine.scene().CreateObject("shopItem");
    auto* outline = item->AddComponent<Outline>();
    outline->fillColor = {0, 0, 0, 0.85f};
    outline->width = 0.3f;
    auto mat = Material::Make("gun", Color::White());
    auto part = [&](const Vec3& at) {
        GameObject* p = engine.scene().CreateObject("part", item);
        p->transform().SetPosition(at);
        p->transform().SetLocalScale(Vec3(0.1f));
        p->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), mat);
    };
    part({0, 0, 5});
    part({0, 0, -5});
    Build();
    ASSERT_EQ(frame.views[0].outlines.size(), 1u);
    // Just past the near plane: only its rim reaches the view.
    item->transform().children()[0]->SetPosition({0, 0, 0.1f});
    render.Build(frame, 540, 960);
    // This is the moved part, as the other is still behind the camera. Scaled to 0.1 it only
    // reaches z = 0.15, but the 0.3 rim extends it to 0.45. Testing the mesh's bounds without the
    // outline's width would drop it.
    EXPECT_EQ(frame.views[0].outlines.size(), 1u);
}

TEST_F(FrameFixture, SpritesAreQuadsInTheWorld) {
    MakeCamera("cam", 0, ~0u);
    GameObject* o = engine.scene().CreateObject("crossHair");
    o->transform().SetPosition({0, 0, 4});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->size = {2, 1};
    s->color = {0, 1, 0, 0.5f};
    Build();
    const auto& world = frame.views[0].world;
    ASSERT_EQ(world.vertices().size(), 4u);
    // The size is in world units at scale 1, so a 2 by 1 sprite covers an area of 2.
    EXPECT_NEAR(world.CoveredArea(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(world.vertices()[0].color.a, 0.5f);
    EXPECT_NEAR(world.vertices()[0].position.z, 4, 1e-5f);
    s->SetEnabled(false);
    render.Build(frame, 540, 960);
    EXPECT_TRUE(frame.views[0].world.empty());
}

TEST(ParticleSystem, EveryPlayBurstsAndScaleScalesIt) {
    Engine engine;
    GameObject* fx = engine.scene().CreateObject("money");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->burstCount = 10;
    ps->lifetime = 0.5f;
    engine.scene().Load();
    fx->transform().SetPosition({3, 1, 0});
    ps->Play();
    ps->Play();
    // A second Play adds its burst of 10 to the first and does not restart it.
    EXPECT_EQ(ps->particles().size(), 20u);
    EXPECT_EQ(ps->playCount(), 2);
    // Before any step, all particles stand at the object's position at the time of Play, although
    // the object was moved after loading.
    for (const auto& p : ps->particles()) EXPECT_EQ(p.position, (Vec3{3, 1, 0}));
    const float plainSize = ps->particles()[0].size;
    engine.RunFrames(10);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(glm::length(ps->particles()[0].position - Vec3{3, 1, 0}), 0.1f);
    // Longer than the 0.5 s lifetime, so both bursts have died out. The list is then empty, and
    // particle 0 below belongs to the new burst.
    engine.RunSeconds(0.7);
    EXPECT_FALSE(ps->isPlaying());

    fx->transform().SetLocalScale({2, 2, 2});
    ps->Play();
    // Comparing single particles of two bursts works only because the starting size is the same
    // for every burst, with the object's scale as the one difference.
    EXPECT_FLOAT_EQ(ps->particles()[0].size, plainSize * 2);
}

TEST(ParticleSystem, PlaysOnActivationWhenAsked) {
    Engine engine;
    GameObject* fx = engine.scene().CreateObject("FX");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->playOnEnable = true;
    // Hidden before the scene loads, so that loading does not count as an activation.
    fx->SetActive(false);
    engine.scene().Load();
    EXPECT_EQ(ps->playCount(), 0);
    fx->SetActive(true);
    // The burst starts within SetActive itself; no frame has run in between.
    EXPECT_EQ(ps->playCount(), 1);
    EXPECT_TRUE(ps->isPlaying());
}

TEST(Renderer, BoundsOfObjects) {
    Engine engine;
    GameObject* empty = engine.scene().CreateObject("empty");
    // Without a renderer there is nothing to measure, and the result is a box of size zero.
    EXPECT_EQ(Renderer::BoundsOf(*empty).size, (Vec3{0, 0, 0}));
    EXPECT_EQ(Renderer::BoundsOf(*empty).center, (Vec3{0, 0, 0}));
    GameObject* log = engine.scene().CreateObject("log");
    log->transform().SetPosition({5, 0, 0});
    log->transform().SetLocalScale({1, 4, 1});
    log->transform().SetEulerAngles({0, 0, 90});
    log->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), nullptr);
    engine.scene().Load();
    const Bounds b = Renderer::BoundsOf(*log);
    // The bounds follow the world axes. Turned by 90 degrees about z, the side of length 4 lies
    // along x and a side of length 1 along y. No material is needed for this.
    EXPECT_NEAR(b.center.x, 5, 1e-4f);
    EXPECT_NEAR(b.size.x, 4, 1e-4f);
    EXPECT_NEAR(b.size.y, 1, 1e-4f);
}

// Stands in for a real backend: it adds up the frames it is given and keeps the number of views of
// the latest.
struct CountingBackend : RenderBackend {
    int frames = 0;
    size_t views = 0;
    void Draw(const FrameData& f) override {
        ++frames;
        views = f.views.size();
    }
};

TEST(RenderSystem, DrawsOnlyWithABackendAndNeverStartsVideo) {
    Engine engine;
    auto& render = engine.Add<RenderSystem>(engine);
    GameObject* cam = engine.scene().CreateObject("cam");
    cam->AddComponent<Camera>();
    engine.scene().Load();
    engine.RunFrames(5);
    // Frames run without a backend are not counted as drawn.
    EXPECT_EQ(render.framesDrawn(), 0u);
    CountingBackend backend;
    render.SetBackend(&backend);
    engine.RunFrames(3);
    EXPECT_EQ(backend.frames, 3);
    EXPECT_EQ(backend.views, 1u);
    // The system was given a plain pointer to a local that is destroyed before the engine, so it
    // is detached here. The two frames after that must leave the count at 3.
    render.SetBackend(nullptr);
    engine.RunFrames(2);
    EXPECT_EQ(backend.frames, 3);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace rr
