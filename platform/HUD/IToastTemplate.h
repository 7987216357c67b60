#pragma once
// The timer toast above an entity: a label the entity writes and, when the toast has one, a progress
// bar. A component made from its template through the factory; the widget implements it. Main thread
// only.
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::HUD {

class ISpriteProgressBar;

class IToastTemplate : public eng::Component {
public:
    class Factory : public eng::Factory<IToastTemplate> {};

    virtual void SetVisible(bool visible, bool instant, bool includeBar, bool includeLabel) = 0;
    // The label's text.
    virtual void SetLabelText(const std::string& text) = 0;
    // Whether the toast has a bar; progressbar() is used only when it has.
    virtual bool enableProgressBar() const = 0;
    virtual ISpriteProgressBar& progressbar() = 0;
};

}  // namespace VerrinGamePlatform::HUD
