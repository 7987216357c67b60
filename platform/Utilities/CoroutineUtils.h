#pragma once
// The game's tween routines: each call captures its arguments and returns a frame-stepped routine that
// does nothing until a component starts it (Component::startRoutine, or nested in another routine). Its
// first step runs inside the start call and already counts that frame's scaled delta; after that it steps
// once per frame, reading the scaled frame time once per step. Over the duration it writes one property
// per step, optionally through an easing of the clamped progress, and calls onComplete in the step that
// reaches the duration; it answers finished one frame later. Targets are held as handles: a target that
// is missing at the first step, or goes missing during the run, ends the routine at that step without a
// write and without onComplete. Stopping a routine leaves the property where it is. Main thread only.
#include <functional>

#include "engine/Fwd.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Color.h"

namespace VerrinGamePlatform::Utilities {

class CoroutineUtils {
public:
    // Progress (0 to 1, clamped before it is passed, but for MoveBezierCurve) to eased progress; empty is
    // linear. The result is not clamped again, so an overshooting easing carries the value past the end.
    using Easement = std::function<float(float)>;
    using Callback = std::function<void()>;
    using Transform = eng::Ref<eng::SceneObject>;

    static eng::Routine ScaleTransform(Transform transform, float scaleDuration, eng::Vector3 startScale,
                                       eng::Vector3 endScale, Callback onComplete = {},
                                       Easement easement = {});
    // Scales about a world pivot: the object's offset from the pivot, taken now, follows the scale.
    static eng::Routine ScaleAroundTransform(Transform transform, float scaleDuration,
                                             eng::Vector3 startScale, eng::Vector3 endScale,
                                             eng::Vector3 pivot, Callback onComplete = {},
                                             Easement easement = {});
    static eng::Routine ScaleAroundTransform(Transform transformScale, Transform transformPos,
                                             float scaleDuration, eng::Vector3 startScale,
                                             eng::Vector3 endScale, eng::Vector3 pivot,
                                             Callback onComplete = {}, Easement easement = {});

    // Fades change only the alpha; the start alpha is read from the target at the first step.
    static eng::Routine FadeSprite(eng::Ref<eng::SpriteRenderer> renderer, float fadeDuration, float endAlpha,
                                   Callback onComplete = {}, Easement easement = {});
    static eng::Routine FadeImage(eng::Ref<eng::Image> renderer, float fadeDuration, float endAlpha,
                                  Callback onComplete = {}, Easement easement = {});
    static eng::Routine FadeGraphic(eng::Ref<eng::Graphic> graphic, float fadeDuration, float endAlpha,
                                    Callback onComplete = {}, Easement easement = {});
    static eng::Routine FadeCanvasGroup(eng::Ref<eng::Group> canvasGroup, float fadeDuration, float endAlpha,
                                        Callback onComplete = {}, Easement easement = {});
    static eng::Routine FadeSpineSkeleton(eng::Ref<eng::Skeleton> skeleton, float fadeDuration,
                                          float endAlpha, Callback onComplete = {}, Easement easement = {});
    // Text labels: the interface label and the base of every text-mesh label, one type here.
    static eng::Routine FadeText(eng::Ref<eng::RichLabel> renderer, float fadeDuration, float endAlpha,
                                 Callback onComplete = {}, Easement easement = {});
    // Calls fadeAction with the alpha each step; an empty fadeAction ends the routine at once.
    static eng::Routine FadeAction(std::function<void(float)> fadeAction, float fadeDuration,
                                   float startAlpha, float endAlpha, Callback onComplete = {},
                                   Easement easement = {});
    static eng::Routine ColorAction(std::function<void(eng::Color)> colorAction, float fadeDuration,
                                    eng::Color startColor, eng::Color endColor, Callback onComplete = {},
                                    Easement easement = {});
    static eng::Routine ColorAction(std::function<void(float, eng::Color)> colorAction, float fadeDuration,
                                    float startAlpha, float endAlpha, eng::Color startColor,
                                    eng::Color endColor, Callback onComplete = {}, Easement easement = {});
    // A renderer found missing after the first step ends the routine one frame later.
    static eng::Routine ColorSprite(eng::Ref<eng::SpriteRenderer> renderer, float fadeDuration,
                                    eng::Color endColor, Callback onComplete = {}, Easement easement = {});
    static eng::Routine ColorSpineSkeleton(eng::Ref<eng::Skeleton> skeleton, float fadeDuration,
                                           eng::Color endColor, Callback onComplete = {},
                                           Easement easement = {});
    static eng::Routine ColorText(eng::Ref<eng::RichLabel> renderer, float fadeDuration, eng::Color endColor,
                                  Callback onComplete = {}, Easement easement = {});

    // Local x and y from startPos to endPos; z stays what it is at each step.
    static eng::Routine MoveToPosition(Transform transform, float duration, eng::Vector2 startPos,
                                       eng::Vector2 endPos, Callback onComplete = {}, Easement easement = {});
    // Each axis through its own easing (empty: linear on that axis).
    static eng::Routine MoveToPosition3D(Transform transform, float duration, eng::Vector3 startPos,
                                         eng::Vector3 endPos, Callback onComplete = {},
                                         Easement easementX = {}, Easement easementY = {},
                                         Easement easementZ = {});
    // World x and y; z stays.
    static eng::Routine MoveToPositionGlobal(Transform transform, float duration, eng::Vector2 startPos,
                                             eng::Vector2 endPos, Callback onComplete = {},
                                             Easement easement = {});
    // Adds increments, so motion applied by others in the meantime stays.
    static eng::Routine MoveBy(Transform transform, float duration, eng::Vector2 moveDist,
                               Callback onComplete = {}, Easement easement = {});
    // A quadratic curve in world space; the start and end points take the object's world z now.
    static eng::Routine MoveBezierCurve(Transform transform, float duration, eng::Vector3 startPoint,
                                        eng::Vector3 controlPoint, eng::Vector3 endPoint,
                                        Callback onComplete = {}, Easement easement = {});
    // Turns the object by angle degrees about axis (in its own frame) and swings it round pivot, or round
    // anchorTransform's world position (taken now) when given.
    static eng::Routine RotateTo(Transform transform, float duration, eng::Vector3 pivot, eng::Vector3 axis,
                                 float angle, Callback onComplete = {}, Easement easement = {},
                                 Transform anchorTransform = {});
    // Incremental turn about the anchor's world position (the object itself spins it in place).
    static eng::Routine RotateBy(Transform transform, float duration, eng::Vector3 axis, float angle,
                                 Transform anchorTransform, Callback onComplete = {}, Easement easement = {});
    // Calls onComplete once duration has passed; with forever, every time it passes again (the overshoot
    // is dropped), until the routine is stopped.
    static eng::Routine DelayAction(float duration, Callback onComplete, bool forever = false);
    // Steps towards centerPoint, turned by spread degrees, by speed × eased progress per step (not per
    // second); ends on (centerPoint, z 0).
    static eng::Routine SpiralMoveToCenterPoint(Transform transform, float duration, float speed,
                                                eng::Vector2 centerPoint, float spread,
                                                Callback onComplete = {}, Easement easement = {});
    // A straight line with jumps hops of peak height on top; onComplete comes one frame after the landing.
    static eng::Routine JumpToPosition(Transform transform, float duration, eng::Vector3 startPos,
                                       eng::Vector3 endPos, float height, int jumps, Callback onComplete = {},
                                       Easement easement = {});
};

}  // namespace VerrinGamePlatform::Utilities
