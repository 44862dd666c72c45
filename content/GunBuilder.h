#pragma once
#include <memory>

#include "content/GunCatalog.h"

namespace rr {

class GameObject;
class Gun;
class SceneKit;
class SoundLibrary;
class Transform;

// Builds one of the player's guns from primitives: the model, its muzzle and
// muzzle effects, audio, the magazine with its slots, three loose bullets on
// the loading bench and, for sniper rifles, the scope with its own view.
class GunBuilder {
  public:
    struct Links {
        Transform* camera = nullptr;       // the main camera the gun moves
        Transform* firingPose = nullptr;   // where the gun stands after loading
        Transform* stageCamera = nullptr;  // the camera pose of stage 1
        const SoundLibrary* sounds = nullptr;
    };

    GunBuilder(SceneKit& kit, Links links) : kit_(kit), links_(links) {}

    Gun* Build(const GunSpec& spec, GameObject* parent);
    // The gun's model alone (barrel along +z, origin at the trigger), as the
    // shop's wall shows it; its parts take the kit's shared materials.
    GameObject* BuildModel(const GunSpec& spec, GameObject* parent);

  private:
    struct Model {
        Vec3 muzzle;        // muzzle point, local
        Vec3 magazineSeat;  // magazine seated in the gun
        Vec3 magazineSeatEuler;
        Vec3 magazineSize;
        Vec3 scopeEye{0, 0, 0};
    };

    Model Parts(GameObject* model, const GunSpec& spec);
    Model Pistol(GameObject* root, const GunSpec& s);
    Model Revolver(GameObject* root, const GunSpec& s);
    Model MachinePistol(GameObject* root, const GunSpec& s);
    Model PumpShotgun(GameObject* root, const GunSpec& s);
    Model DoubleBarrel(GameObject* root, const GunSpec& s);
    Model Smg(GameObject* root, const GunSpec& s);
    Model Rifle(GameObject* root, const GunSpec& s);
    Model Sniper(GameObject* root, const GunSpec& s);

    void AddMuzzleEffects(Gun& gun, GameObject* root, const Vec3& muzzle);
    void AddMagazine(Gun& gun, GameObject* root, const GunSpec& spec, const Model& m);
    void AddLooseBullets(Gun& gun, GameObject* root, const GunSpec& spec);
    GameObject* AddScope(GameObject* root, const Vec3& eye);

    SceneKit& kit_;
    Links links_;
};

}  // namespace rr
