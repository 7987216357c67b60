#pragma once
// The base of the shop's headers with a title (the first-purchase and ad-token banners): setting the
// title resizes the banner by the change of the title label's size, in both axes, so a longer text
// grows its banner. Main thread only.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class RichLabel;
class SceneObject;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace VerrinGamePlatform::UI {

class ShopTitleBanner : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    eng::Ref<eng::RichLabel> TitleLable;

    // The title's text now.
    std::string Title() const;

protected:
    // Sets the title and resizes: new banner size = old banner size - old label size + new label size.
    void SetTitle(const std::string& text);
    // The text of a key; the key itself without a provider.
    std::string Text(const std::string& key) const;
    // A banner's template: its rectangle and the title label.
    static void BuildBanner(eng::SceneObject& object, ShopTitleBanner& banner);

    ILocalisationProvider* _localisationManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
