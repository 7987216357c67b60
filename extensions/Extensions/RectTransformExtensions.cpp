/*
 * Sets anchors from pixel rectangles and fetches or creates named panels. The overload taking a
 * rectangle passes its scene object to the other, which searches first and builds a child only
 * when nothing is found.
 */
#include "extensions/Extensions/RectTransformExtensions.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/GameObjectExtension.h"

namespace Quorrel::Extensions {

void RectTransformExtensions::Resize(eng::UiRect& rectTransform, const eng::Rect& area) {
    const float width = static_cast<float>(eng::display().width());
    const float height = static_cast<float>(eng::display().height());
    // Dividing by the display size turns pixels into fractions: on a display 1920 wide, x 480 and
    // width 960 give horizontal anchors 0.25 and 0.75.
    rectTransform.setAnchors({area.x / width, area.y / height}, {area.xMax() / width, area.yMax() / height});
}

eng::UiRect& RectTransformExtensions::FindOrBuildPanel(eng::SceneObject& parentNode,
                                                       const std::string& childName) {
    if (auto* found = GameObjectExtension::SearchForNamedChild<eng::UiRect>(parentNode, childName, false))
        return *found;
    return parentNode.createChild(childName).addComponent<eng::UiRect>();
}

eng::UiRect& RectTransformExtensions::FindOrBuildPanel(eng::UiRect& parentNode,
                                                       const std::string& childName) {
    return FindOrBuildPanel(parentNode.sceneObject(), childName);
}

}  // namespace Quorrel::Extensions
