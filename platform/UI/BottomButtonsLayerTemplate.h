#pragma once
// The bar of six main buttons at the bottom of the game screen (book, shop, friends, storage, calendar,
// decorations): the interface root's home layer. It unlocks the shop, friends, storage and calendar
// buttons at score thresholds of the misc values ("shopUnlckScr", "socialUnlckScr", "storageUnlckScr",
// "calendarUnlckScr"; a missing one reads 0, so its button is open from the start) and explains a locked
// button with a tool tip; keeps an attention badge on each button; shows the score and a tier icon on
// the book button; lays its buttons in a row (portrait) or a column (landscape); and opens each menu
// through the interface root, the pressed button resting for INTERACTIVITY_DELAY.
//
// The game's start-up calls ManualStart once. The rule holders that do not exist yet (the shop, the
// calendar, the social points, the book's badge count, the decorations' unseen count) are reached
// through the optional hooks; a missing hook answers "nothing to show". Its subscriptions are bound to
// the component; the buttons' actions and the delayed re-enables hold it and the buttons by handle.
// Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Managers/Orientation.h"
#include "platform/UI/StaticInterfaceContainer.h"

namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Gatewise {
class CoroutineManager;
}
namespace VerrinGamePlatform::Data {
class PediaImageTier;
}
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class IDecorationManager;
class MiscManager;
class OrientationHandler;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class InterfaceButton;
class StaticInterfaceLayer;

class BottomButtonsLayerTemplate : public StaticInterfaceContainer {
public:
    using IAudioController = Quorrel::Audio::IAudioController;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr float INTERACTIVITY_DELAY = 0.8f;

    // What the bar reads of rule holders still to come; each may be left empty.
    struct Hooks {
        // The book's badge count over all its sections.
        std::function<int()> GetAllSectionsAttentionBadgesCount;
        // The shop has packs the player has not seen.
        std::function<bool()> IsThereAnyUnviewedPacks;
        // The friends' menu has something new.
        std::function<bool()> ShouldShowSocialAttention;
        // Today's calendar reward is claimed (the reward counts as available when it is not).
        std::function<bool()> HasTodayRewardClaimed;
        // Told once when the score first reaches the calendar's threshold.
        std::function<void()> CalendarUnlocked;
        // Asks the calendar to count down to the next reward when it is not available.
        std::function<void(bool)> HandleRewardRefreshTimerSetUp;
        std::function<int()> GetUnseenDecorationCount;
    };

    // The services outlive the bar; each may be missing (the bar then skips what needs it).
    void Init(StaticInterfaceLayer* staticInterfaceLayer, IAudioController* audioController,
              Managers::CollectionManager* collectionManager, Managers::PlayerInventory* playerInventory,
              Managers::MiscManager* miscManager, Gatewise::CoroutineManager* coroutineManager,
              ILocalisationProvider* localisationProvider, Managers::OrientationHandler* orientationHandler,
              Sprites::AssetLoader* assetLoader, Managers::IDecorationManager* decorationManager);

    Hooks hooks;

    eng::Ref<InterfaceButton> BookButton, ShopButton, FriendsButton, StorageButton, CalendarButton,
        DecorationButton;
    std::vector<eng::Ref<InterfaceButton>> interfaceButtons;
    eng::Ref<eng::SceneObject> horizontalContainer, verticalContainer;
    eng::Ref<eng::SceneObject> BookAttentionBadge;
    eng::Ref<eng::RichLabel> BookAttentionBadgeLabel, BookScoreLabel;
    eng::Ref<eng::Image> BookIcon;
    eng::Ref<eng::SceneObject> ShopAttentionBadge, FriendsAttentionBadge, StorageAttentionBadge,
        CalendarAttentionBadge, DecorationAttentionBadge;
    eng::Ref<eng::RichLabel> ShopAttentionBadgeLabel, FriendsAttentionBadgeLabel, StorageAttentionBadgeLabel,
        CalendarAttentionBadgeLabel, DecorationAttentionBadgeLabel;

    // Builds the bar's default layout under the parent: the six buttons in the row (with the column beside
    // it for landscape), each with its badge and label, the book's score and icon; each button's press runs
    // its handler, as the editor binds it. The object made is named "BottomButtonsLayer".
    static BottomButtonsLayerTemplate& BuildDefault(eng::SceneObject& parent);

    void ManualStart();
    void UpdateScoreOnBookButton(int newPlayerScore);
    void CalculateButtonsAttentionBadges();
    void CalculateCalendarAttentionBadge(bool dailyRewardAvailable);
    void CalculateShopButtonsAttentionBadge();
    void CalculateFriendsAttentionBadge();
    void CheckToShowDecorationAttentionBadge(const std::string& decorID);
    void CalculateDecorStorageBadge() {}
    void UpdatePediaBookIcon(int currentScore);
    void OrientationChange(Managers::Orientation orientation);

    // The button handlers.
    void OpenBook();
    void OpenShop();
    void OpenFriends();
    void OpenStorage();
    void OpenCalendar();
    void OpenDecorationStorage();

    // The book icon's sprite name for the score: "TierBadge_Level_0N" up to 9, "TierBadge_Level_N" above.
    static std::string PediaBookIconName(const std::vector<Data::PediaImageTier>& tiers, int score);

    bool storageUnlocked() const { return _storageUnlocked; }
    int oldScore() const { return _oldScore; }

private:
    int MiscInt(const std::string& key) const;
    int PlayerScore() const;
    // The tool tip of a score-locked button while the score is below its threshold.
    void ExplainScoreLock(const eng::Ref<InterfaceButton>& button, const std::string& thresholdKey);
    void ExplainDecorationLock();
    // The menu sound, the log line, and the button resting for INTERACTIVITY_DELAY.
    void PressMenuButton(const eng::Ref<InterfaceButton>& button, const char* logLine);
    void MakeDecorationButtonUsable(const std::string& decorID);
    bool OwnsDecoration() const;
    std::string Localised(const std::string& key, const std::vector<std::string>& args = {}) const;
    static bool IsInteractable(const eng::Ref<InterfaceButton>& button);
    // The end of a pressed button's rest, and what its lock gives it now.
    static void EndRest(const eng::Ref<BottomButtonsLayerTemplate>& self, const eng::Ref<InterfaceButton>& button);
    static eng::Task<> EndRestAfterDelay(eng::Ref<BottomButtonsLayerTemplate> self, eng::Ref<InterfaceButton> button);
    bool UnlockedNow(const eng::Ref<InterfaceButton>& button) const;
    static void SetInteractable(const eng::Ref<InterfaceButton>& button, bool interactable);
    static void ShowBadge(const eng::Ref<eng::SceneObject>& badge, bool shown);
    static void SetLabel(const eng::Ref<eng::RichLabel>& label, const std::string& text);

    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    IAudioController* _audioController = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    Managers::MiscManager* _miscManager = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Managers::OrientationHandler* _orientationHandler = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    Managers::IDecorationManager* _decorationManager = nullptr;

    bool _storageUnlocked = false;
    int _oldScore = 0;
    bool _buttonsGathered = false;
};

}  // namespace VerrinGamePlatform::UI
