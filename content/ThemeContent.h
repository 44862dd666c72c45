#pragma once

namespace rr {

class GameObject;
class SceneKit;
class ThemeManager;

// The scene's ten themes in kind order under `themeParent`: each theme's
// scenery root, its mechanic and fog, the dressing of the loading bench shown
// with it, and an event that sets the theme's sky, ambient light and fog
// distances when it is applied. The classic range's own scenery is the
// course builder's; call once the loading bench stands.
void BuildThemeContent(SceneKit& kit, ThemeManager& themes, GameObject* themeParent);

}  // namespace rr
