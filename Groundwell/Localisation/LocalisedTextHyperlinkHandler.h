#pragma once
// Opens the legal pages when the player taps a link inside a localised rich text: on pointer-up it finds
// the link under the pointer (the mouse, or the first touch on a handheld) and opens the page its id
// names ("privacy", "terms", "personalInfo", "ageGatingInfo") from the foundation configuration. Its
// pointer-down does nothing but makes the event system deliver the pointer-up here. Keeps the texts by
// handle and the configuration (a container single that outlives it) by pointer. Main thread only.
#include <string>

#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"

namespace eng {
class RichLabel;
}

namespace Quorrel::Groundwell::Localisation {

class LocalisedTextHyperlinkHandler : public eng::Component,
                                      public eng::PointerDownHandler,
                                      public eng::PointerUpHandler {
public:
    using Inject = eng::Deps<Configuration::FoundationConfiguration&>;
    void Init(Configuration::FoundationConfiguration& foundationConfiguration);

    void onPointerDown(const eng::PointerEventData& data) override;
    void onPointerUp(const eng::PointerEventData& data) override;

    // The page of a link id, or "none".
    std::string PageFor(const std::string& linkId) const;

protected:
    void onStart() override;

private:
    Configuration::FoundationConfiguration* _foundationConfiguration = nullptr;
    eng::Ref<LocalisedText> _localisedText;
    eng::Ref<eng::RichLabel> _meshText;
};

}  // namespace Quorrel::Groundwell::Localisation
