#pragma once
// A login panel's button styled from its configuration when it starts (unless told to ignore it): the
// background takes the configured picture and the title the configured font and material, and stops
// catching pointer hits. A press pushes the background by the press offset from where it stood at the
// first press, and the release puts it back there. The engine's label has no automatic size range or
// font style, so the configuration's size range and style are kept but not applied.
#include <memory>
#include <optional>

#include "Gatewise/UI/LoginPanelButtonConfig.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"

namespace eng {
class Image;
class RichLabel;
}  // namespace eng

namespace Gatewise::UI {

class LoginPanelButton : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    std::shared_ptr<const LoginPanelButtonConfig> config;
    bool ignoreConfig = false;
    eng::Ref<eng::Image> background;
    eng::Ref<eng::RichLabel> titleLabel;
    eng::Vector2 _pressOffset{5.0f, -5.0f};

    void UpdateButtonFromConfig();
    const std::optional<eng::Vector2>& StartPosition() const { return _startPosition; }

    void onPointerDown(const eng::PointerEventData& data) override;
    void onPointerUp(const eng::PointerEventData& data) override;

protected:
    void onStart() override;

private:
    std::optional<eng::Vector2> _startPosition;
};

}  // namespace Gatewise::UI
