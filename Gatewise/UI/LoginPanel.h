#pragma once
// A login panel styled from its configuration when it starts (unless told to ignore it): the
// background takes the configured picture, and the title and description labels their configured
// fonts and materials. Parts the panel lacks are skipped; without a configuration nothing changes. The
// engine's label has no automatic size range or font style, so those settings are kept but not applied.
#include <memory>

#include "Gatewise/UI/LoginPanelConfig.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class Image;
class RichLabel;
}  // namespace eng

namespace Gatewise::UI {

class LoginPanel : public eng::Component {
public:
    std::shared_ptr<const LoginPanelConfig> config;
    bool ignoreConfig = false;
    eng::Ref<eng::Image> background;
    eng::Ref<eng::RichLabel> titleLabel;
    eng::Ref<eng::RichLabel> descLabel;

    void UpdateButtonFromConfig();

protected:
    void onStart() override;
};

}  // namespace Gatewise::UI
