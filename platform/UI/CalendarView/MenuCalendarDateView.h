#pragma once
// The calendar menu's month grid: 42 day cells, Monday first, of last, this or next month (buttons and
// horizontal swipes step between them), the event cards pinned to each event's first day, the zodiac
// markers where shown, today's cell lifted above the grid, and the panel of the selected day (its date,
// the event's time, name and description, its icons). Tapping a day selects it; tapping today's
// unclaimed cell marks it claimed and then hands the claim to the menu, so a second tap only selects.
//
// A refresh runs as a routine of the panel over a few frames, waiting for the end of a frame between its
// phases so the cells are laid out before cards and markers are placed from them; a new refresh ends the
// one running. Everything a refresh makes (lifted copies, cards, markers) is destroyed by the next one,
// a month change or the hide. The menu's root view hands it the calendar manager, the asset loader, the
// phase managers and the claim action (InitView); the rest is injected, all optional. Sprites load as
// tasks ended with the panel. Main thread only.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Ease.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Enumerations/LunarPhaseID.h"
#include "platform/Enumerations/ZodiacPhaseID.h"
#include "platform/Managers/CalendarGridDay.h"
#include "platform/UI/CalendarView/CalendarDayNode.h"
#include "platform/UI/CalendarView/CalendarEventCard.h"
#include "platform/UI/CalendarView/CalendarZodiac.h"

namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class CalendarManager;
class IBuffManager;
class LunarPhaseManager;
class ZodiacPhaseManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class CalendarDayNode;
class UISwipeController;

class MenuCalendarDateView : public eng::Component {
public:
    using IAudioController = Quorrel::Audio::IAudioController;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using GridDayPtr = std::shared_ptr<Managers::CalendarGridDay>;
    // The claim of today's reward, given today's cell's world position.
    using ClaimAction = std::function<void(eng::Vector3)>;

    static constexpr std::pair<int, int> MONTH_OFFSET_RANGE{-1, 1};
    static constexpr std::array<const char*, 3> GENERIC_IMAGE_PATHS{
        "Calendar_Genericimage_01", "Calendar_Genericimage_02", "Calendar_Genericimage_03"};
    static constexpr const char* BUTTON_AUDIO = "GUI/Button_Activate";
    static constexpr float SUNDAY_CARD_WIDTH = 0.7f;

    struct LunarIcon {
        Enumerations::LunarPhaseID Phase;
        std::shared_ptr<eng::Sprite> Sprite;
    };
    struct ZodiacIcon {
        Enumerations::ZodiacPhaseID Phase;
        std::shared_ptr<eng::Sprite> Sprite;
    };
    struct MiniEventIcon {
        Data::MiniEventType EventType;
        std::shared_ptr<eng::Sprite> Sprite;
    };

    eng::Ref<eng::Button> LastMonthButton, NextMonthButton;
    eng::Ref<eng::RichLabel> MonthLabel;
    eng::Ref<UISwipeController> SwipeController;
    eng::Ref<eng::SceneObject> CalendarDayNodesContainer, TopUpDayContainer, EventCardContainer;
    std::vector<eng::Ref<CalendarDayNode>> CalendarDayNodes;
    eng::Ref<eng::RichLabel> SelectDayTitle, SelectDayEventStartTime, selectDayEventName, SelectDayDesc,
        MoonPhaseText, ZodiacText;
    eng::Ref<eng::Image> _selectedDayMainIcon, _selectedDayLunarIcon, _selectedDayZodiacIcon;
    std::vector<LunarIcon> _lunarIcons;
    std::vector<ZodiacIcon> _zodiacIcons;
    std::vector<MiniEventIcon> _miniEventIcons;
    float _iconFadeInTime = 0.3f;
    eng::Ease _iconFadeEase = eng::Ease::OutQuart;
    eng::Ref<eng::Image> GenericImage;

    using Inject =
        eng::Deps<eng::Optional<Managers::IBuffManager>, eng::Optional<Data::Reference>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<IAudioController>,
                  eng::Optional<CalendarEventCard::Factory>, eng::Optional<CalendarZodiac::Factory>>;
    void Init(Managers::IBuffManager* buffManager, Data::Reference* reference,
              ILocalisationProvider* localisationProvider, IAudioController* audioController,
              CalendarEventCard::Factory* eventCardFactory, CalendarZodiac::Factory* zodiacFactory);

    void InitView(Managers::CalendarManager* calendarManager, Sprites::AssetLoader* assetLoader,
                  Managers::LunarPhaseManager* lunarPhaseManager,
                  Managers::ZodiacPhaseManager* zodiacPhaseManager, ClaimAction onClaimRewardAction);
    void RefreshView(int monthOffset);
    void ChangeMonth(int monthDelta);
    void OnHideView();
    void CleanUpZodiac();
    void RefreshTodayNode();
    CalendarDayNode* GetTodayGridNode() const;
    void SelectDay(CalendarDayNode& gridDayNode);
    void HighlightDay(CalendarDayNode& gridDayNode);
    void BringTodayNodeToTop(bool select);
    CalendarDayNode& DuplicateNodeAndTopUp(const CalendarDayNode& dayNodeInGrid);
    void BringEventCardToFront(CalendarEventCard* newEventCard);
    void SetUpSelectedDay(const Managers::CalendarGridDay& gridDay);
    void ChangeGenericImage();
    // This game shows neither the moon nor the zodiac on its calendar.
    bool ShowCalendarLunar() const;
    bool ShowCalendarZodiac() const;
    // Called as the menu scene's container goes with the game scene's: the grid ends its refresh and
    // lets go of the services and the factories, which may go before the grid's scene does.
    void Dispose();

    // ---- What the menu, tests and the scripted player read ----
    int ShowingMonthOffset() const { return _showingMonthOffset; }
    int SelectedDayOfYear() const { return _selectedDayOfYear; }
    // True from a refresh's start to its end.
    bool Refreshing() const { return _refreshing; }
    int Refreshes() const { return _refreshes; }
    // The lifted copies of today's cell and of the selected cell; none when not made.
    CalendarDayNode* TopUpTodayNode() const;
    CalendarDayNode* TopUpDayNode() const;
    const std::map<int, eng::Ref<CalendarEventCard>>& EventCards() const { return _eventCardDict; }
    std::size_t ZodiacMarkers() const { return _zodiacInNodes.size(); }
    int GenericImageIndex() const { return _genericImageIndex; }

    // The panel as the menu scene holds it: month buttons and label, the 42 cells, the containers, the
    // selected-day texts and icons, the swipe area.
    static MenuCalendarDateView& BuildPanel(eng::SceneObject& parent);

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    eng::Routine Refresh(int monthOffset);
    void StepMonth(int delta);
    CalendarDayNode::ClickAction SelectAction();
    void DestroyLifted(eng::Ref<eng::SceneObject>& lifted);
    void FadeIn(eng::Image& icon);
    // The first listed picture that matches, faded in; none leaves the icon empty.
    template <class Entry, class Match>
    void ShowListedIcon(eng::Image& icon, const std::vector<Entry>& entries, Match match);
    static void ClearIcon(eng::Image* icon);
    eng::Task<> LoadIcon(eng::Ref<eng::Image> icon, std::string spriteName, bool buff);
    eng::Task<> LoadZodiacIcon(eng::Ref<CalendarZodiac> marker, std::string spriteName);
    Managers::CalendarManager* _calendarManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    Managers::LunarPhaseManager* _lunarPhaseManager = nullptr;
    Managers::ZodiacPhaseManager* _zodiacPhaseManager = nullptr;
    Managers::IBuffManager* _buffManager = nullptr;
    Data::Reference* _reference = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    IAudioController* _audioController = nullptr;
    CalendarEventCard::Factory* _eventCardFactory = nullptr;
    CalendarZodiac::Factory* _zodiacFactory = nullptr;
    ClaimAction _onClaimRewardAction;

    int _genericImageIndex = 0;
    int _showingMonthOffset = 0;
    int _selectedDayOfYear = -1;
    eng::Ref<eng::SceneObject> _topUpDayNodeObj, _topUpTodayNodeObj;
    std::pair<eng::Ref<CalendarEventCard>, int> _highlightedEventCard{{}, -1};
    std::map<int, eng::Ref<CalendarEventCard>> _eventCardDict;
    std::vector<eng::Ref<eng::SceneObject>> _zodiacInNodes;
    eng::RoutineHandle _refresh;
    bool _refreshing = false;
    int _refreshes = 0;
    eng::Connection _dragComplete;
};

}  // namespace VerrinGamePlatform::UI
