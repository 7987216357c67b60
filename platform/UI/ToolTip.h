#pragma once
// A short text that floats up from a button and fades away: it explains why the button cannot be used
// or what something is. At its start it rises from its start offset to half the button's height plus 20
// above it in 1 s (elastic), fading its text in over 0.1 s, then fades out over 1 s and destroys itself;
// disabling it destroys it too (with its container, when it has one). The interface root makes the only
// one through the factory and keeps it until the next blocker press. Main thread only.
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

class ToolTip : public eng::Component {
public:
    class Factory : public eng::Factory<ToolTip> {
    public:
        using eng::Factory<ToolTip>::Create;
        // A new tip set up for the button; the caller places it.
        ToolTip& Create(eng::SceneObject& button, const std::string& text, eng::Vector3 posOffset,
                        bool invertTextColour) {
            ToolTip& tip = Create();
            tip.Setup(text, invertTextColour, button, posOffset);
            return tip;
        }
    };

    static constexpr float FadeInTime = 0.1f;
    static constexpr float RiseTime = 1.0f;
    static constexpr float FadeOutTime = 1.0f;
    // Above the button's top edge, in its rectangle's units.
    static constexpr float RiseAboveButton = 20.0f;
    static constexpr int SortOrder = 20;

    eng::Ref<eng::RichLabel> TextRenderer;
    eng::Ref<eng::SceneObject> _button;
    eng::Vector2 _startPos;
    bool _invertTextColour = false;
    bool _shouldOverrideTextColour = false;
    // The fades set the alpha.
    eng::Color _textColour{54.0f / 255.0f, 34.0f / 255.0f, 32.0f / 255.0f, 0.0f};
    eng::Ref<eng::SceneObject> _parentContainer;
    // The text it was set up with.
    std::string text;

    // The start offset's z is not used.
    void Setup(const std::string& tipText, bool invertTextColour, eng::SceneObject& button,
               eng::Vector3 startOffset);

protected:
    void onStart() override;
    void onDisable() override;
};

}  // namespace VerrinGamePlatform::UI
