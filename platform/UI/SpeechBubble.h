#pragma once
// The speech bubble a speaking entity grows out of itself: a bubble sprite sized to its text, in a
// horizontal or a vertical layout, that scales in and out. Only a bubble fully shown or fully hidden
// takes a refresh; while the platform hides every HUD element it takes none. Every timed step is a
// routine of this component. Main thread only.
#include <functional>
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/WorldText.h"

namespace VerrinGamePlatform::UI {

class SpeechBubble : public eng::Component {
public:
    class Factory : public eng::Factory<SpeechBubble> {};
    using Action = std::function<void()>;

    enum class SpeechBubblePivotPoint { Center = 0, Left = 1, Right = 2 };
    enum class SpeechBubbleExpandDirection { Up = 0, Down = 1, Both = 2 };

    eng::Ref<eng::UiRect> speechBubbleRectTransform;
    eng::Ref<eng::SceneObject> containerH;
    eng::Ref<eng::SceneObject> containerV;
    eng::Ref<eng::SceneObject> bubbleH;
    eng::Ref<eng::SceneObject> speechLabelH;
    eng::Ref<eng::SceneObject> bubbleV;
    eng::Ref<eng::SceneObject> speechLabelV;
    // The chosen layout's parts, taken when attached. The label carries its rectangle and sorting group.
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::WorldText> speechLabel;
    float _animationTime = 0.2f;
    float margins = 0.0f;
    eng::Vector3 scaleOn{1.0f, 1.0f, 1.0f};
    eng::Vector3 scaleOff{0.0f, 0.0f, 0.0f};
    bool horizontal = false;
    bool _isVisable = false;
    SpeechBubbleExpandDirection _speechBubbleExpandDirection = SpeechBubbleExpandDirection::Up;

    void AddSpeechBubbleToGameObject(eng::SceneObject& parent, eng::Vector3 offset, bool horiz,
                                     SpeechBubblePivotPoint pivotPoint, bool forceFlipY, bool forceFlipX,
                                     SpeechBubbleExpandDirection speechBubbleExpandDirection);
    // Shows with a text, or hides.
    void Refresh(bool visible, const std::string& speech, Action onFinish = {});
    void SetSpeech(const std::string& speech);
    void HandleExpansion();
    float ComputeSpriteRendererHeight() const;
    void FlipX();
    void FlipY();
    // eng::ArgumentOutOfRangeException for a value outside the three.
    void SetSpeechBubblePivotAnchor(SpeechBubblePivotPoint pivotPoint);
    void Scale(float scalar);
    void SetSortingOrder(int sortOrder);
    // Only from exactly startScale; otherwise nothing, and onFinish does not run.
    void PlayScaleAnimation(eng::Vector3 startScale, eng::Vector3 endScale, Action onFinish);
    bool IsVisable() const { return _isVisable; }
};

}  // namespace VerrinGamePlatform::UI
