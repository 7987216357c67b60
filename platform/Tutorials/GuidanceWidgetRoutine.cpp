/*
 * Lets the base class place and size the pointer first, then judges that fresh size: at the
 * default minimum, 100 by 200 is parked and 300 by 200 stays.
 */
#include "platform/Tutorials/GuidanceWidgetRoutine.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::Tutorials {

void GuidanceWidgetRoutine::Following() {
    GuidanceWidget::Following();
    const eng::Vector2 size = Rect()->sizeDelta();
    if (size.y != 0.0f && minXYRatio >= size.x / size.y)
        sceneObject().transform().setPosition({OUT_SCREEN_POS.x, OUT_SCREEN_POS.y, 0.0f});
}

}  // namespace VerrinGamePlatform::Tutorials
