/*
 * Resolves a tap in three steps: the pointer position gives a link index, the index gives the
 * link's id, and PageFor turns the id into an address to open. The text "none" runs through all
 * three as the mark for no result.
 */
#include "Groundwell/Localisation/LocalisedTextHyperlinkHandler.h"

#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Input/Input.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextLinks.h"

namespace Quorrel::Groundwell::Localisation {

void LocalisedTextHyperlinkHandler::Init(Configuration::FoundationConfiguration& foundationConfiguration) {
    _foundationConfiguration = &foundationConfiguration;
}

void LocalisedTextHyperlinkHandler::onStart() {
    // The text component may sit on a parent, but the rich label is taken from the same object as
    // that text. Without either, the handle stays empty and taps are ignored.
    LocalisedText* text = sceneObject().getComponentInParent<LocalisedText>();
    _localisedText = eng::Ref<LocalisedText>(text);
    if (text) _meshText = eng::Ref<eng::RichLabel>(text->sceneObject().getComponent<eng::RichLabel>());
}

void LocalisedTextHyperlinkHandler::onPointerDown(const eng::PointerEventData&) {}

std::string LocalisedTextHyperlinkHandler::PageFor(const std::string& linkId) const {
    if (_foundationConfiguration) {
        const auto& c = *_foundationConfiguration;
        if (linkId == "privacy") return c.PrivacyPolicyURL;
        if (linkId == "terms") return c.TermsOfService;
        if (linkId == "personalInfo") return c.DoNotSellOrSharePersonalInfoURL;
        if (linkId == "ageGatingInfo") return c.AgeGatingInfoURL;
    }
    // Reached for an unknown id and also before Init has supplied the configuration.
    return "none";
}

void LocalisedTextHyperlinkHandler::onPointerUp(const eng::PointerEventData&) {
    const eng::RichLabel* mesh = _meshText.get();
    if (!mesh) return;
    const eng::Input& in = eng::input();
    const eng::Vector2 point =
        !in.isDesktop() && in.touchCount() > 0 ? in.touch(0).position : in.mousePosition();
    const int index = eng::TextLinks::findIntersectingLink(*mesh, point);
    const std::vector<std::string> ids = mesh->linkIds();
    // The index is checked at both ends before use. A tap beside the links, with index -1, gives
    // the id "none", which PageFor does not know, so the tap is logged but nothing is opened.
    const std::string id = index >= 0 && static_cast<std::size_t>(index) < ids.size()
                               ? ids[static_cast<std::size_t>(index)]
                               : std::string("none");
    const std::string page = PageFor(id);
    eng::logger().write(eng::LogType::Log,
                        eng::format("URL clicked: linkInfo[{0}].id:{1},url:{2}", index, id, page));
    if (page != "none") eng::engine().application().openUrl(page);
}

}  // namespace Quorrel::Groundwell::Localisation
