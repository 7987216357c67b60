#pragma once
// The base of the shop menu's fixed panels: a picture and a text the template sets, with no behaviour of
// their own (the extra-population entry and the HC shop's banners). Each kind builds its template through
// BuildPanel. Main thread only.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace eng {
class Image;
class RichLabel;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class ShopFixedPanel : public eng::Component {
public:
    // A full-width panel's size in the column.
    static constexpr float PanelWidth = 1000.0f;
    static constexpr float PanelHeight = 200.0f;

    eng::Ref<eng::Image> Picture;
    eng::Ref<eng::RichLabel> Label;

    // The kind's template: its rectangle, picture and text, the text reading the kind's name.
    template <class Kind>
    static void BuildPanel(eng::SceneObject& object) {
        BuildInto(object, object.addComponent<Kind>(), Kind::TemplateName);
    }

protected:
    static void BuildInto(eng::SceneObject& object, ShopFixedPanel& panel, const std::string& text);
};

}  // namespace VerrinGamePlatform::UI
