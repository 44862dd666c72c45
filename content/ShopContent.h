#pragma once

namespace rr {

class GameObject;
class SceneKit;

// The gun shop: the wall of the seventeen guns (models from the same
// catalogue as the guns in hand, each with its own materials and skins), its
// painted outlines, shutters, spotlight and camera pose, and the shop sheet's
// kind tabs, gun row, skin images and buy, equip and +1500 buttons. Gives the
// guns in hand their own materials so that they wear the equipped skin.
// Needs the managers, the guns in hand and the screens built.
void BuildShopContent(SceneKit& kit, GameObject& managers);

}  // namespace rr
