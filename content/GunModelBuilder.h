#pragma once
#include <string>

#include "content/GunCatalog.h"
#include "content/GunDesign.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace rr {

class GameObject;
class SceneKit;

// The look of one of the player's guns, put together from primitives: barrel
// along +z, sights up, the right side at +x and the origin at the trigger.
// Metal, wood and polymer parts take the gun's three colours; small steel
// parts, rubber pads, sights and lenses have their own.
class GunModelBuilder {
  public:
    // The points the gun works with, in the model's unscaled space.
    struct Points {
        Vec3 muzzle;        // the barrel's front end, where shots leave
        Vec3 magazineSeat;  // the magazine's centre when seated in the gun
        Vec3 magazineSeatEuler;
        Vec3 magazineSize;
        Vec3 scopeEye{0, 0, 0};  // in front of the scope's objective lens
    };

    explicit GunModelBuilder(SceneKit& kit) : kit_(kit) {}

    Points Build(GameObject* model, const GunSpec& spec);
    // The magazine's own shape centred on `magazine`: a box with a floor
    // plate, bent forward at the bottom for the assault rifles.
    void Magazine(GameObject* magazine, const GunSpec& spec, const Vec3& size);
    // Whether a display model shows the magazine in its seat: the
    // revolver's speed loader is no part of the gun.
    static bool ShowsMagazine(const GunSpec& spec) { return spec.model != GunModel::Revolver; }

  private:
    Points Pistol(GameObject* g, const GunSpec& s);
    Points Revolver(GameObject* g, const GunSpec& s);
    Points MachinePistol(GameObject* g, const GunSpec& s);
    Points PumpShotgun(GameObject* g, const GunSpec& s);
    Points DoubleBarrel(GameObject* g, const GunSpec& s);
    Points Smg(GameObject* g, const GunSpec& s);
    Points Rifle(GameObject* g, const GunSpec& s);
    Points Sniper(GameObject* g, const GunSpec& s);

    // A trigger guard loop under the frame and the trigger inside it.
    void TriggerGroup(GameObject* g, const Vec3& at, float length, const Color& guard);

    // The light's streak along the top of a round barrel: polished metal
    // catches it there. Kept beside the real glint, which in hand mostly
    // faces away from the eye as the sun stands ahead of the player.
    void Sheen(GameObject* g, const Vec3& at, float diameter, float length, const Color& c);

    GameObject* Box(const std::string& name, GameObject* g, const Vec3& at, const Vec3& size,
                    const Color& c, const Vec3& euler = {0, 0, 0});
    GameObject* Tube(const std::string& name, GameObject* g, const Vec3& at, float diameter,
                     float length, const Color& c);
    // A cylinder standing along y, then turned by `euler`.
    GameObject* Rod(const std::string& name, GameObject* g, const Vec3& at, float diameter,
                    float length, const Color& c, const Vec3& euler);
    GameObject* Pill(const std::string& name, GameObject* g, const Vec3& at, const Vec3& size,
                     const Color& c, const Vec3& euler = {0, 0, 0});
    GameObject* Ball(const std::string& name, GameObject* g, const Vec3& at, float diameter,
                     const Color& c);
    // A material of the gun's own for the finish: wood takes the shared
    // grain, and each finish its shine.
    GameObject* Paint(GameObject* part, const Color& c);
    // Steel whatever its paint: barrels and scope tubes.
    GameObject* Metal(GameObject* part, const Color& c);
    GameObject* Finish(GameObject* part, const Color& c, const design::gun::Shine* shine);
    // Lit by nothing: fibre sight dots and lenses stay bright in the shade.
    void Glow(GameObject* part, const Color& c);

    SceneKit& kit_;
};

}  // namespace rr
