#pragma once
// The pollen-flower menu (menu key "POLLEN", scene "MenuPollen"): the flower's shifts, each with its
// nectar, time and soft-currency price, the garden's nectar against its cap and the flower's upgrade for
// hard currency. It prices and charges; the flower's callbacks start the shift or raise the level (and
// close the menu), in the same call as the charge, so a save holds both or neither.
//
// A shift that would take the garden's nectar over its cap is locked. After a purchase every shift
// button stops taking presses, and the upgrade takes one press per opening, until the next SetUp: a
// second tap while the menu goes out charges nothing.
//
// BuildScene makes the scene by code, its view injected as it is built (every service optional); the
// start set-up (the shift buttons, the upgrade prices, the colours) runs there, or at the first SetUp.
// Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Color.h"
#include "platform/Fwd.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Image;
class RichLabel;
class Scene;
class SceneObject;
class Scroller;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace VerrinGamePlatform::Managers {
class PollenManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Data {
struct PollenShiftItem;
}

namespace VerrinGamePlatform::UI {

class IconTextSpacer;
class IDialogManager;
class InterfaceButton;
class PollenShiftButton;

class MenuPollenView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "MenuPollen";
    static constexpr int ShiftRows = 5;
    using ShiftAction = std::function<void(int, int, int)>;
    using UpgradeAction = std::function<void(int)>;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;

    // (duration in seconds, nectar, shift id) and (hard currency paid), as the flower gave them.
    ShiftAction onShiftButtonPressed;
    UpgradeAction onUpgradeFlowerButtonPressed;
    int currentFlowerLevel = 1;
    // The price to leave level L is the entry at L, counting from 0.
    std::vector<int> upgradeCost;
    // One per child of itemPanelContainer, on that child's first child; button i offers shift i + 1.
    std::vector<eng::Ref<PollenShiftButton>> pollenShiftButtons;

    eng::Color originalLabelColor{55.0f / 255.0f, 34.0f / 255.0f, 3.0f / 255.0f, 1.0f};
    eng::Color originalAmountColor{55.0f / 255.0f, 34.0f / 255.0f, 3.0f / 255.0f, 1.0f};
    eng::Color warning{1.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};
    eng::Color _initialUpgradeCostColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _useItalicDiscountStyle = false;
    eng::Color _timeDiscountTextColor{111.0f / 255.0f, 210.0f / 255.0f, 76.0f / 255.0f, 1.0f};
    eng::Color _costDiscountTextColor{111.0f / 255.0f, 210.0f / 255.0f, 76.0f / 255.0f, 1.0f};

    eng::Ref<eng::RichLabel> titleLabel, currentPollenLabel, currentPollenAmount;
    eng::Ref<InterfaceButton> upgradePollenFlowerButton;
    eng::Ref<eng::Image> upgradePollenFlowerIcon, upgradeCurrencyIcon;
    eng::Ref<eng::RichLabel> upgradeCurrencyLabel, upgradeToLevelHeaderLabel, upgradeToLevelDetailLabel;
    eng::Ref<IconTextSpacer> _upgradeButtonSpacer;
    eng::Ref<eng::SceneObject> itemPanelContainer;
    eng::Ref<eng::Scroller> scrollRect;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<Managers::PollenManager>,
                             eng::Optional<Managers::PlayerInventory>, eng::Optional<IDialogManager>,
                             eng::Optional<AnalyticsManager>, eng::Optional<ZendeskManager>,
                             eng::Optional<IAudioController>, eng::Optional<Managers::BuffManager>>;
    void Init(ILocalisationProvider* localisation, Managers::PollenManager* pollenManager,
              Managers::PlayerInventory* playerInventory, IDialogManager* dialogManager,
              AnalyticsManager* analytics, ZendeskManager* zendesk, IAudioController* audio,
              Managers::BuffManager* buffManager);

    void SetUp(ShiftAction shiftButtonPressed, UpgradeAction upgradeFlowerButtonPressed, int flowerLevel,
               int shiftCostMultiplier);
    void SetShiftButtons(int shiftCostMultiplier);
    std::string GetShiftDescription(const Data::PollenShiftItem& shift) const;
    void OnShiftButtonPressed(int shiftCost, int shiftYield, int shiftTime, int shiftID);
    void SetUpgradeFlowerButton();
    void SetUpgradeFlowerInteractable(bool active);
    int GetUpgradeCost(bool includeBuff) const;
    void OnUpgradeFlowerButtonPressed();
    void SetCurrentPollen();
    void ResetContentToTop();
    void OnInfoPressed();
    void PlayButtonAudio();
    int GetNumberOfShiftButtons() const { return static_cast<int>(pollenShiftButtons.size()); }
    void ToggleShiftButtonInteractivity(int index, bool active);
    void ToggleAllShiftButtons(bool active);
    void ToggleScrolling(bool active);

    static MenuPollenView& BuildScene(eng::Scene& scene);

private:
    // The start set-up, once.
    void Prepare();
    std::string Text(const std::string& key) const;
    std::string Text(const std::string& key, const std::vector<std::string>& arguments) const;

    ILocalisationProvider* _localisation = nullptr;
    Managers::PollenManager* _pollenManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    IDialogManager* _dialogManager = nullptr;
    AnalyticsManager* _analytics = nullptr;
    ZendeskManager* _zendesk = nullptr;
    IAudioController* _audio = nullptr;
    Managers::BuffManager* _buffManager = nullptr;
    bool _prepared = false;
    // Set by an upgrade's charge, cleared by SetUp: the menu is on its way out.
    bool _upgradeBought = false;
};

}  // namespace VerrinGamePlatform::UI
