#pragma once
// The card pinned to an event's first day in the calendar's month grid: the event's name on a
// background sized to the text. The grid makes one per event start of the shown month through the
// factory (the menu scene binds it) and destroys them at each refresh; a Sunday's card is narrower, so
// it stays inside the grid. Every service is optional: without texts the card shows the keys' names.
// Main thread only.
#include <memory>
#include <string>

#include "engine/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class CalendarEvent;
class CalendarManager;
class MiniEventManager;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class CalendarEventCard : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    class Factory : public eng::Factory<CalendarEventCard> {};
    static constexpr const char* TemplateName = "CalendarEventCard";
    static constexpr float SELECTING_SCALE = 1.2f;
    static constexpr float PADDING_SCALE = 1.5f;

    eng::Ref<eng::RichLabel> eventLabel;
    eng::Ref<eng::Image> labelBackground;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<Managers::CalendarManager>,
                             eng::Optional<Managers::MiniEventManager>>;
    void Init(ILocalisationProvider* localisationProvider, Managers::CalendarManager* calendarManager,
              Managers::MiniEventManager* miniEventManager);

    // The event's name; the label's and the background's widths times the modifier, then the
    // background fitted around the text.
    void ShowEvent(const Managers::CalendarEvent& eventItem, float widthModifier);
    void ChangeSelectingState(bool isSelected);
    // The card's text for an event: a set event's kind with its story's title, else the item's name.
    std::string EventText(const Managers::CalendarEvent& eventItem) const;

    static void BuildTemplate(eng::SceneObject& object);

protected:
    void onEnable() override;

private:
    ILocalisationProvider* _localisationProvider = nullptr;
    Managers::CalendarManager* _calendarManager = nullptr;
    Managers::MiniEventManager* _miniEventManager = nullptr;
    eng::Ref<eng::UiRect> _labelBackgroundRect;
};

}  // namespace VerrinGamePlatform::UI
