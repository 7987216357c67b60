#pragma once

namespace eng {

// Switch: the loaded scene becomes the active scene and every other scene but the persistent one is
// unloaded at the end of that frame. Additive: the scene joins the loaded ones; the active scene stays.
enum class SceneLoadMode { Switch, Additive };

}  // namespace eng
