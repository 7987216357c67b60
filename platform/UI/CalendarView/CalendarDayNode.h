#pragma once
// One day cell of the calendar's month grid: the day number, the background tile chosen by the day's
// event kind, its place in the event and its claim, the event's icon, the moon picture where shown, and
// today's marks (its icon, the glow once claimed, the swing while unclaimed). Only a day of the shown
// month takes taps; the tap goes to the grid's click action with this cell. The grid's 42 cells are
// built with the menu scene and reused for every month; a lifted copy (the selected day, today) is made
// from the cell's template at run time and is handed the buff rules by the grid. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"
#include "platform/Managers/CalendarGridDay.h"

namespace VerrinGamePlatform::Managers {
class IBuffManager;
}

namespace VerrinGamePlatform::UI {

class CalendarMoonPhase;

class CalendarDayNode : public eng::Component {
public:
    using ClickAction = std::function<void(CalendarDayNode&)>;
    using GridDayPtr = std::shared_ptr<Managers::CalendarGridDay>;

    static constexpr float NODE_SCALE_TIME = 0.2f;
    static constexpr float SELECTING_NODE_SCALE = 1.2f;
    static constexpr float OTHER_MONTH_NODE_ALPHA = 0.0f;
    static constexpr eng::Vector3 HIDE_BUT_POS_SCALE{1.0f, 0.1f, 1.0f};
    static constexpr const char* SWING_ANIMATION = "CalendarDayNodeSwing";
    static constexpr const char* STOP_SWING_ANIMATION = "CalendarDayNodeStopSwing";
    static constexpr const char* EVENT_ICON_KEY = "MINIEVENT";
    static constexpr const char* TemplateName = "CalendarDayNode";

    struct EventIconEntry {
        std::string EventID;
        std::shared_ptr<eng::Sprite> EventIcon;
    };

    eng::Ref<eng::SceneObject> TodayIcon, SelectingFrame, TodayGlowing;
    eng::Ref<eng::RichLabel> DateText;
    eng::Ref<eng::ClipPlayer> NodeAnimation;
    // The background tiles, one shown at a time, chosen by name.
    std::vector<eng::Ref<eng::SceneObject>> Tiles;
    eng::Color TodayTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color OtherDayTextColor{72.0f / 255.0f, 42.0f / 255.0f, 17.0f / 255.0f, 1.0f};
    eng::Ref<eng::Image> EventIcon;
    std::vector<EventIconEntry> EventIcons;
    eng::Ref<CalendarMoonPhase> MoonPhase;
    bool _useSpecificBonusTiles = false;
    float labelOffset = -30.0f;
    // The cell's own picture and its button.
    eng::Ref<eng::Image> NodeImage;
    eng::Ref<eng::Button> NodeButton;

    using Inject = eng::Deps<eng::Optional<Managers::IBuffManager>>;
    void Init(Managers::IBuffManager* buffManager) { InitialiseReferences(buffManager); }
    void InitialiseReferences(Managers::IBuffManager* buffManager) { _buffManager = buffManager; }

    const GridDayPtr& GridDay() const { return _gridDay; }
    void ShowDate(GridDayPtr gridDay, ClickAction onClickAction);
    void ShowDate(GridDayPtr gridDay, bool showCalendarLunar, ClickAction onClickAction);
    void ShowTileBG(const Managers::CalendarGridDay& gridDay);
    void ShowEventIcon(const Managers::CalendarGridDay& gridDay);
    void ChangeSelectingState(bool isSelected);
    void ShowRewardClaimEffect(bool isRewardClaimed);
    void HideGrid();

    // The tile's name for a day: "Empty" outside the shown month, else kind, place and claim joined
    // ("NormalMidUnclaimed", "BonusStartClaimed", "WispEndUnclaimed").
    std::string TileName(const Managers::CalendarGridDay& gridDay) const;
    // The tile shown now, or empty.
    std::string ShownTile() const;

    // A cell as the menu scene holds it: its picture and button, date, tiles, icons and marks.
    static void BuildTemplate(eng::SceneObject& object);

protected:
    void onCreate() override;

private:
    GridDayPtr _gridDay;
    Managers::IBuffManager* _buffManager = nullptr;
    std::map<std::string, std::shared_ptr<eng::Sprite>> _eventIconsDict;
};

}  // namespace VerrinGamePlatform::UI
