/*
 * Creates one theme per kind and wires what has to change when it is switched on. Each theme gets
 * a root object for its scenery, fog settings, an optional bench dressing and two event actions:
 * ApplyLook for cameras and render settings, and a pair of Dress calls for the backboard and lane
 * materials. The loop fills the theme list and a parallel list of roots by kind, and the scenery
 * builders then furnish those roots.
 */
#include "content/ThemeContent.h"

#include <string>

#include "content/Designer.h"
#include "content/FieldScenery.h"
#include "content/IndoorScenery.h"
#include "content/SceneKit.h"
#include "content/SceneryProps.h"
#include "content/SurfaceTextures.h"
#include "content/TargetDesign.h"
#include "content/ThemeDesign.h"
#include "content/TownScenery.h"
#include "game/targets/ThemeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {
using namespace design;
using namespace design::themes;

nlohmann::json Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// The parts of a theme's look the theme manager leaves to the scene: the sky
// every camera clears to, the ambient light and where the fog thickens.
void ApplyLook(Scene& scene, int kind) {
    const ThemeLook& look = kLooks[static_cast<size_t>(kind)];
    // Cameras are looked up each time the event fires, so ones added after the build are reached
    // too; those that do not clear to a colour are left alone.
    for (Camera* camera : scene.FindComponents<Camera>(true))
        if (camera->clearMode == Camera::ClearMode::Color) camera->clearColor = look.clearColor;
    Engine* engine = scene.engine();
    if (!engine) return;
    RenderSettings& settings = RenderSettings::Of(*engine);
    settings.ambientColor = look.ambient;
    settings.fogStart = look.fogStart;
    settings.fogEnd = look.fogEnd;
    if (auto* trace = engine->Get<Trace>(); trace && trace->enabled())
        trace->Write("themeLook", {{"theme", look.name},
                                   {"themeKind", kind},
                                   {"fog", look.useFog},
                                   {"fogColor", Rgb(look.fogColor)},
                                   {"clearColor", Rgb(look.clearColor)},
                                   {"ambient", Rgb(look.ambient)}});
}

// A surface in the theme's pattern and colour.
void Dress(Material& material, Surface surface, const Color& color) {
    material.color = color;
    material.SetTexture(Material::kBaseMap, SurfaceTexture(surface));
}

GameObject* DressBench(SceneKit& kit, GameObject* bench, int kind) {
    const BenchDressing& d = kBenchDressings[static_cast<size_t>(kind)];
    const float top = kBenchSize.y * 0.5f;
    GameObject* dressing = kit.Point(
        std::string("benchDressing_") + kLooks[static_cast<size_t>(kind)].name, bench, {0, top, 0});
    kit.Part("cover", dressing, PrimitiveType::Cube, {0, kBenchCoverSize.y * 0.5f, 0},
             kBenchCoverSize, d.cover);
    kit.Part("piece", dressing, d.pieceShape,
             {kBenchPieceAt.x, kBenchCoverSize.y + d.pieceLift, kBenchPieceAt.z}, d.pieceScale,
             d.piece, d.pieceEuler);
    return dressing;
}
}  // namespace

void BuildThemeContent(SceneKit& kit, ThemeManager& themes, GameObject* themeParent) {
    Scene& scene = kit.scene();
    // Null when no loadingBench exists yet; the themes are then built without bench dressings.
    GameObject* bench = scene.FindIncludingInactive("loadingBench");
    std::vector<GameObject*> roots;
    const std::shared_ptr<Material> backboard =
        kit.NamedMaterial(targets::kBackboardMaterial, targets::kBackboardWood);
    const std::shared_ptr<Material> lane = kit.NamedMaterial(kLaneMaterial, kLaneSand);
    for (int kind = 0; kind < kThemeCount; ++kind) {
        const ThemeLook& look = kLooks[static_cast<size_t>(kind)];
        Theme t;
        t.theme = scene.CreateObject(look.name, themeParent);
        t.useFog = look.useFog;
        t.fogColor = look.fogColor;
        t.mechanicState = look.mechanic;
        if (bench && kBenchDressings[static_cast<size_t>(kind)].dressed)
            t.additionalObjects.push_back(DressBench(kit, bench, kind));
        t.themeEvent.AddAction([&scene, kind] { ApplyLook(scene, kind); });
        const StandSurfaces& dress = kStandSurfaces[static_cast<size_t>(kind)];
        // Captured by value: the shared pointers keep both materials alive and dress is copied,
        // while the scene in the action above is held by reference and must outlive the themes.
        t.themeEvent.AddAction([backboard, lane, dress] {
            Dress(*backboard, dress.backboard, dress.backboardColor);
            Dress(*lane, dress.lane, dress.laneColor);
        });
        roots.push_back(t.theme);
        themes.themes.push_back(std::move(t));
    }
    SceneryProps props(kit);
    IndoorScenery indoor(props);
    TownScenery town(props);
    FieldScenery field(props);
    // The indexes are theme kinds, the same numbering as the stands' variants, so kThemeCount must
    // be at least 10; root 0 gets no scenery here.
    indoor.Bar(roots[1]);
    field.LumberYard(roots[2]);
    field.Farm(roots[3]);
    town.City(roots[4]);
    indoor.Garage(roots[5]);
    indoor.Cell(roots[6]);
    town.Parking(roots[7]);
    field.Archery(roots[8]);
    field.PlateRange(roots[9]);
}

}  // namespace rr
