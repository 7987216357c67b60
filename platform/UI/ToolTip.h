#pragma once
// The one tool tip of the interface root, as far as it needs it until the heads-up display is built: a
// text beside a button, with an offset and an inverted-colour switch. Its factory makes one from the
// template the scene references (an empty template makes a bare object).
#include <string>

#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/RichLabel.h"
#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::UI {

class ToolTip : public eng::Component {
public:
    eng::Ref<eng::RichLabel> label;
    std::string text;
    eng::Vector3 posOffset;
    bool invertTextColour = false;

    class Factory {
    public:
        Factory() = default;
        explicit Factory(Installers::ObjectTemplate objectTemplate) : _template(std::move(objectTemplate)) {}
        ToolTip& Create(eng::SceneObject& button, const std::string& text, eng::Vector3 posOffset,
                        bool invertTextColour) const;

    private:
        Installers::ObjectTemplate _template;
    };
};

}  // namespace VerrinGamePlatform::UI
