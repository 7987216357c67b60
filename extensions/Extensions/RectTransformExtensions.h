#pragma once
// Interface rectangles: anchoring to a rectangle of screen pixels, and finding or making a named panel
// under a parent. Stateless; main thread only.
#include <string>

#include "engine/UI/Rect.h"

namespace eng {
class SceneObject;
class UiRect;
}  // namespace eng

namespace Quorrel::Extensions {

class RectTransformExtensions {
public:
    // Anchors from a rectangle in screen pixels: (xMin, yMin) and (xMax, yMax) over the screen's size.
    static void Resize(eng::UiRect& rectTransform, const eng::Rect& area);
    // The direct child of that name with a rectangle, else a new child of that name with a rectangle; the
    // same rectangle each time for one name.
    static eng::UiRect& FindOrBuildPanel(eng::SceneObject& parentNode, const std::string& childName);
    static eng::UiRect& FindOrBuildPanel(eng::UiRect& parentNode, const std::string& childName);
};

}  // namespace Quorrel::Extensions
