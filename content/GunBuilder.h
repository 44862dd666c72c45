#pragma once
#include <memory>

#include "content/GunCatalog.h"
#include "content/GunModelBuilder.h"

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
    // The gun's model alone (barrel along +z, origin at the trigger), loaded,
    // as the shop's wall and the crates show it; its parts take the kit's
    // shared materials.
    GameObject* BuildModel(const GunSpec& spec, GameObject* parent);

  private:
    void AddMuzzleEffects(Gun& gun, GameObject* root, const Vec3& muzzle);
    void AddMagazine(Gun& gun, GameObject* root, const GunSpec& spec,
                     const GunModelBuilder::Points& m);
    void AddLooseBullets(Gun& gun, GameObject* root, const GunSpec& spec);
    GameObject* AddScope(GameObject* root, const Vec3& eye);

    SceneKit& kit_;
    Links links_;
};

}  // namespace rr
