#include "platform/UI/ToolTip.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

ToolTip& ToolTip::Factory::Create(eng::SceneObject& button, const std::string& text, eng::Vector3 posOffset,
                                  bool invertTextColour) const {
    eng::SceneObject& copy = button.createChild(_template.name.empty() ? "ToolTip" : _template.name);
    if (_template) _template.build(copy);
    ToolTip* tip = copy.getComponent<ToolTip>();
    if (tip == nullptr) tip = &copy.addComponent<ToolTip>();
    tip->text = text;
    tip->posOffset = posOffset;
    tip->invertTextColour = invertTextColour;
    if (eng::RichLabel* shown = tip->label.get()) shown->text = text;
    return *tip;
}

}  // namespace VerrinGamePlatform::UI
