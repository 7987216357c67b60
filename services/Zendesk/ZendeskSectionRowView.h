#pragma once
// One row of the help centre's section list: a button with the section's name.
#include <functional>
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class Button;
class Label;
}  // namespace eng

namespace Quorrel::Zendesk {

class ZendeskSectionRowView : public eng::Component {
public:
    void Initialise(const std::string& label, std::function<void()> onPressed);

    eng::Ref<eng::Button> button;
    eng::Ref<eng::Label> label;

private:
    void OnPressed();

    std::function<void()> _onPressed;
};

}  // namespace Quorrel::Zendesk
