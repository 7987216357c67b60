/*
 * Prices and sells the flower's shifts and its next level, and writes the results into the scene's
 * labels and buttons. Init stores the services and runs Prepare, which collects the shift buttons,
 * the upgrade prices and the labels' normal colours once; SetUp then stores the flower's two
 * callbacks and its level and redraws the menu from them. A press comes back through
 * OnShiftButtonPressed or OnUpgradeFlowerButtonPressed, which check the balance again, charge the
 * inventory and call the stored callback. The shift callback itself and the flag _upgradeBought
 * guard against a second purchase, and SetUp renews both. A null service drops its own part of the
 * menu and leaves the rest working.
 */
#include "platform/UI/MenuPollen/MenuPollenView.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/HtmlColor.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Scroller.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "extensions/Extensions/StringExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/PollenShiftItem.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/PollenManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/IconTextSpacer.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/PollenShiftButton.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::UI {

namespace {

using Quorrel::Extensions::StringExtensions;

// This helper and the two below skip a null Ref, so a scene that leaves out a label or an icon
// still sets up the rest.
void SetPollenText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void SetPollenColour(const eng::Ref<eng::RichLabel>& label, const eng::Color& colour) {
    if (eng::RichLabel* shown = label.get()) shown->color = colour;
}

// A template because images and rich labels are both faded; the type comes from the Ref passed in.
template <class G>
void FadePollenGraphic(const eng::Ref<G>& graphic, float alpha) {
    if (G* shown = graphic.get()) GraphicExtensions::SetAlpha(*shown, alpha);
}

// The leading # completes the colour value for the rich-text tags that GetShiftDescription builds.
std::string Hex(const eng::Color& colour) {
    return "#" + eng::toHtmlStringRGBA(colour);
}

}  // namespace

void MenuPollenView::Init(ILocalisationProvider* localisation, Managers::PollenManager* pollenManager,
                          Managers::PlayerInventory* playerInventory, IDialogManager* dialogManager,
                          AnalyticsManager* analytics, ZendeskManager* zendesk, IAudioController* audio,
                          Managers::BuffManager* buffManager) {
    // The services are stored before Prepare runs, because it reads the upgrade prices through
    // _pollenManager and does so just once.
    _localisation = localisation;
    _pollenManager = pollenManager;
    _playerInventory = playerInventory;
    _dialogManager = dialogManager;
    _analytics = analytics;
    _zendesk = zendesk;
    _audio = audio;
    _buffManager = buffManager;
    // The opener calls SetUp before the view's first frame: the start set-up runs as it is made.
    Prepare();
    // These three texts do not depend on the flower, so they are set once here; those that do are
    // written by SetUp.
    SetPollenText(titleLabel, Text("POLLEN_FLOWER"));
    SetPollenText(currentPollenLabel, Text("NECTAR_HELD"));
    SetPollenText(upgradeToLevelHeaderLabel, Text("NECTAR_UPGRADE"));
}

// The body runs once, however often Init and SetUp call it. A second pass could take a warning or
// discount colour now on a label as its normal one, and the label would have nothing to go back
// to.
void MenuPollenView::Prepare() {
    if (_prepared) return;
    _prepared = true;
    if (!Animator) LoadOffScreen();
    pollenShiftButtons.clear();
    if (eng::SceneObject* container = itemPanelContainer.get())
        for (std::size_t i = 0; i < container->childCount(); ++i) {
            // The button is looked up on the row's first child. A row without one is left out of
            // the list, so the rows after it move up: if the second row had none, the third would
            // get index 1 and sell shift 2.
            eng::SceneObject* row = container->child(i);
            eng::SceneObject* holder = row != nullptr && row->childCount() > 0 ? row->child(0) : nullptr;
            if (auto* button = holder != nullptr ? holder->getComponent<PollenShiftButton>() : nullptr)
                pollenShiftButtons.emplace_back(button);
        }
    if (_pollenManager != nullptr) upgradeCost = _pollenManager->GetUpgradeCost();
    // The labels return to these colours after a warning or a discount, so they are read before
    // SetCurrentPollen or SetUpgradeFlowerButton first recolours anything.
    if (eng::RichLabel* label = currentPollenLabel.get()) originalLabelColor = label->color;
    if (eng::RichLabel* label = currentPollenAmount.get()) originalAmountColor = label->color;
    if (eng::RichLabel* label = upgradeCurrencyLabel.get()) _initialUpgradeCostColor = label->color;
}

// Without a localisation service the key itself is shown; the overload below then drops its
// arguments too.
std::string MenuPollenView::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

std::string MenuPollenView::Text(const std::string& key, const std::vector<std::string>& arguments) const {
    return _localisation != nullptr ? _localisation->GetString(key, arguments) : key;
}

void MenuPollenView::SetUp(ShiftAction shiftButtonPressed, UpgradeAction upgradeFlowerButtonPressed,
                           int flowerLevel, int shiftCostMultiplier) {
    // The steps below need the buttons and prices that Prepare collects. The level is stored
    // before the redraw because it picks both the shift figures and the upgrade price.
    Prepare();
    onShiftButtonPressed = std::move(shiftButtonPressed);
    onUpgradeFlowerButtonPressed = std::move(upgradeFlowerButtonPressed);
    currentFlowerLevel = flowerLevel;
    _upgradeBought = false;
    SetShiftButtons(shiftCostMultiplier);
    SetUpgradeFlowerButton();
    SetCurrentPollen();
    ResetContentToTop();
}

// ---- Shifts ----

void MenuPollenView::SetShiftButtons(int shiftCostMultiplier) {
    if (_pollenManager == nullptr) return;
    // Without an inventory the balance counts as 0, so a shift with a price is not interactable
    // while a free one still is.
    const std::int64_t held = _playerInventory != nullptr ? _playerInventory->GetSC() : 0;
    for (std::size_t i = 0; i < pollenShiftButtons.size(); ++i) {
        PollenShiftButton* button = pollenShiftButtons[i].get();
        if (button == nullptr) continue;
        const int shiftID = static_cast<int>(i) + 1;
        // A row the table has no shift for is not offered (it would start nothing, for nothing).
        const bool offered = shiftID <= _pollenManager->GetShiftsCount();
        if (eng::SceneObject* row = button->sceneObject().parent()) row->setActive(offered);
        if (!offered) continue;
        const Data::PollenShiftItem shift =
            _pollenManager->GetPollenShiftItemForShiftIDFlowerLevel(shiftID, currentFlowerLevel);
        // The multiplier divides the price, and 0 means free, which also avoids a division by
        // zero. The remainder is dropped: a cost of 500 with multiplier 3 gives 166.
        const int price = shiftCostMultiplier == 0 ? 0 : shift.cost / shiftCostMultiplier;
        button->SetLabels(shift.shiftName, GetShiftDescription(shift),
                          price == 0 ? Text("FREE") : StringExtensions::AddCommasToNumber(price));
        const int yield = shift.buffedYield;
        const int seconds = static_cast<int>(shift.buffedTimeSpan.TotalSeconds());
        // The handler copies price, yield, seconds and id, so a press charges what the row showed
        // until SetShiftButtons runs again. It checks its Ref to the view first and does nothing
        // if that is null.
        const eng::Ref<MenuPollenView> self(this);
        button->SetOnButtonPressed([self, price, yield, seconds, shiftID] {
            if (MenuPollenView* view = self.get()) view->OnShiftButtonPressed(price, yield, seconds, shiftID);
        });
        button->SetInteractable(held >= price);
        // A shift the player cannot afford keeps the lock and press flag it had.
        if (held >= price) button->SetLocked(_pollenManager->PollenTotalExceedsMax(yield));
    }
}

// Fills one text with a yield and a time, each shown plain when the buff changes nothing. A yield
// of 100 buffed to 150 appears as 150 alone in coloured italics, or as 100 struck through followed
// by 150, depending on _useItalicDiscountStyle.
std::string MenuPollenView::GetShiftDescription(const Data::PollenShiftItem& shift) const {
    std::string yield;
    if (shift.yield == shift.buffedYield)
        yield = std::to_string(shift.yield);
    else if (_useItalicDiscountStyle)
        yield = "<i><color=" + Hex(_costDiscountTextColor) + ">" + std::to_string(shift.buffedYield) +
                "</color></i>";
    else
        yield = "<s>" + std::to_string(shift.yield) + "</s> " + std::to_string(shift.buffedYield);

    // Without localisation the time falls back to whole seconds, so two hours reads 7200.
    auto longText = [this](eng::TimeSpan span) {
        return _localisation != nullptr ? _localisation->TimeSpanToLocalisedLongString(span, true, false)
                                        : std::to_string(static_cast<std::int64_t>(span.TotalSeconds()));
    };
    std::string time;
    // The times are compared as floats with a tolerance, so a tiny rounding difference is not
    // shown as a discount.
    if (eng::approxEqual(static_cast<float>(shift.timeSpan.TotalSeconds()),
                         static_cast<float>(shift.buffedTimeSpan.TotalSeconds())))
        time = longText(shift.timeSpan);
    else if (_useItalicDiscountStyle)
        time = "<i><color=" + Hex(_timeDiscountTextColor) + ">" + longText(shift.buffedTimeSpan) +
               "</color></i>";
    else
        time = "<s>" + longText(shift.timeSpan) + "</s> " + longText(shift.buffedTimeSpan);
    return Text("NECTAR_POLLEN_OVER", {yield, time});
}

// The balance and the garden's total may have changed since the rows were drawn, so both are
// checked again. A press over the cap or without a callback ends silently. A short balance opens
// the purchase dialog with the button sound and keeps the callback, so the player can press again.
void MenuPollenView::OnShiftButtonPressed(int shiftCost, int shiftYield, int shiftTime, int shiftID) {
    if (_pollenManager != nullptr && _pollenManager->PollenTotalExceedsMax(shiftYield)) return;
    // Bought already in this opening (or no flower to start): nothing is charged.
    if (!onShiftButtonPressed) return;
    if (_playerInventory == nullptr || _playerInventory->GetSC() < shiftCost) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuySCDialog();
    } else {
        // The charge and the flower's shift in one call; the menu takes no second purchase until it is
        // set up again.
        _playerInventory->ModifySC(-static_cast<std::int64_t>(shiftCost), std::string(), false);
        // The member is cleared before the call, so a press from inside the callback starts
        // nothing and a SetUp made there keeps its new callback. The arguments change order here
        // to time, yield, id; all are ints, so a swap would still compile.
        const ShiftAction start = onShiftButtonPressed;
        onShiftButtonPressed = nullptr;
        start(shiftTime, shiftYield, shiftID);
        ToggleAllShiftButtons(false);
    }
    PlayButtonAudio();
}

void MenuPollenView::ToggleShiftButtonInteractivity(int index, bool active) {
    // An index outside the list is ignored, so callers need not know how many rows the scene has.
    if (index < 0 || index >= GetNumberOfShiftButtons()) return;
    if (PollenShiftButton* button = pollenShiftButtons[static_cast<std::size_t>(index)].get())
        button->set_interactable(active);
}

void MenuPollenView::ToggleAllShiftButtons(bool active) {
    for (int i = 0; i < GetNumberOfShiftButtons(); ++i) ToggleShiftButtonInteractivity(i, active);
}

void MenuPollenView::ToggleScrolling(bool active) {
    if (eng::Scroller* scroller = scrollRect.get()) scroller->vertical = active;
}

// Moves the list's height alone; x and z keep their values.
void MenuPollenView::ResetContentToTop() {
    eng::SceneObject* container = itemPanelContainer.get();
    if (container == nullptr) return;
    eng::Vector3 at = container->transform().localPosition();
    at.y = 0.0f;
    container->transform().setLocalPosition(at);
}

// ---- Nectar ----

void MenuPollenView::SetCurrentPollen() {
    if (_pollenManager == nullptr) return;
    SetPollenText(currentPollenAmount, _pollenManager->GetTotalCurrentPollen());
    // Adding 0 asks whether the garden is over its cap already, before any shift. Both labels
    // follow the one answer.
    const bool over = _pollenManager->PollenTotalExceedsMax(0);
    SetPollenColour(currentPollenLabel, over ? warning : originalLabelColor);
    SetPollenColour(currentPollenAmount, over ? warning : originalAmountColor);
}

// ---- Upgrade ----

int MenuPollenView::GetUpgradeCost(bool includeBuff) const {
    // With six prices, levels 0 to 5 have one. Any other level gives 0, the same as a free
    // upgrade, so callers check the range themselves before they show or charge a price.
    if (currentFlowerLevel < 0 || static_cast<std::size_t>(currentFlowerLevel) >= upgradeCost.size())
        return 0;
    // The upgrade tutorial's free upgrade: shown struck through, charged nothing.
    if (includeBuff && Constants::VerrinConstants::freePollenFlowerUpgrades() > 0) return 0;
    float cost = static_cast<float>(upgradeCost[static_cast<std::size_t>(currentFlowerLevel)]);
    if (includeBuff && _buffManager != nullptr) cost *= _buffManager->GetMultiplierFlowerUpgradeCost();
    // Rounded up to a whole price: 25 at a multiplier of 0.75 is 18.75 and costs 19.
    return static_cast<int>(std::ceil(cost));
}

void MenuPollenView::SetUpgradeFlowerButton() {
    const bool priced =
        currentFlowerLevel >= 0 && static_cast<std::size_t>(currentFlowerLevel) < upgradeCost.size();
    if (currentFlowerLevel >= Constants::VerrinConstants::flowerMaxLevel || !priced) {
        if (eng::Image* icon = upgradeCurrencyIcon.get()) icon->sceneObject().setActive(false);
        SetPollenText(upgradeCurrencyLabel, "");
        // A level the table prices no way past is shown as the top, not sold for nothing.
        SetPollenText(upgradeToLevelDetailLabel, Text("NECTAR_FLOWER_UPGRADED"));
        SetUpgradeFlowerInteractable(false);
        return;
    }
    if (eng::Image* icon = upgradeCurrencyIcon.get()) icon->sceneObject().setActive(true);
    const int base = GetUpgradeCost(false);
    const int buffed = GetUpgradeCost(true);
    // The normal colour is put back just in the italic style, the one style that recolours this
    // label.
    if (base == buffed) {
        SetPollenText(upgradeCurrencyLabel, StringExtensions::CreateBuffedValue(base, buffed, false));
        if (_useItalicDiscountStyle) SetPollenColour(upgradeCurrencyLabel, _initialUpgradeCostColor);
    } else if (_useItalicDiscountStyle) {
        SetPollenText(upgradeCurrencyLabel, "<i>" + StringExtensions::AddCommasToNumber(buffed) + "</i>");
        SetPollenColour(upgradeCurrencyLabel, _costDiscountTextColor);
    } else {
        // A line break between the old and the new price becomes a space, which keeps them on one
        // line.
        SetPollenText(upgradeCurrencyLabel,
                      StringExtensions::ReplaceAll(StringExtensions::CreateBuffedValue(base, buffed, false),
                                                   "\n", " "));
    }
    SetPollenText(upgradeToLevelDetailLabel,
                  Text("NECTAR_UPGRADE_TO", {std::to_string(currentFlowerLevel + 1)}));
    // Called once the price text is final, so the spacing is worked out for the text on show.
    IconTextSpacer::UpdateSpacingIfNotNull(_upgradeButtonSpacer);
    SetUpgradeFlowerInteractable(true);
}

void MenuPollenView::SetUpgradeFlowerInteractable(bool active) {
    const float alpha = active ? 1.0f : 0.5f;
    FadePollenGraphic(upgradeCurrencyIcon, alpha);
    FadePollenGraphic(upgradePollenFlowerIcon, alpha);
    FadePollenGraphic(upgradeCurrencyLabel, alpha);
    FadePollenGraphic(upgradeToLevelHeaderLabel, alpha);
    FadePollenGraphic(upgradeToLevelDetailLabel, alpha);
    if (InterfaceButton* button = upgradePollenFlowerButton.get()) {
        FadePollenGraphic(button->background, alpha);
        button->SetInteractable(active, false);
    }
}

void MenuPollenView::OnUpgradeFlowerButtonPressed() {
    // The button's state is not relied on here. The top level ends silently, while a lower level
    // without a price is logged, because its cost of 0 would otherwise give the upgrade away.
    if (currentFlowerLevel >= Constants::VerrinConstants::flowerMaxLevel) return;
    if (currentFlowerLevel < 0 || static_cast<std::size_t>(currentFlowerLevel) >= upgradeCost.size()) {
        eng::logError("[MenuPollenView] No upgrade price for level " + std::to_string(currentFlowerLevel) +
                      "; nothing charged");
        return;
    }
    // One upgrade per opening: a second tap while the menu goes out would pay for a level not shown.
    if (_upgradeBought || !onUpgradeFlowerButtonPressed) return;
    // A reference, so the decrement below changes the shared counter. The price is read before it:
    // with one free upgrade left it is 0 now, but would be the buffed price once the counter is 0.
    int& freeUpgrades = Constants::VerrinConstants::freePollenFlowerUpgrades();
    const bool free = freeUpgrades > 0;
    const int price = GetUpgradeCost(true);
    if (_playerInventory == nullptr || _playerInventory->GetHC() < price) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
    } else {
        // The flag and the new level are fixed before the callback, which may change the view
        // through SetUp. The flag stops a second press during the call, and the analytics event
        // names the level that was bought.
        _upgradeBought = true;
        const int newLevel = currentFlowerLevel + 1;
        if (free)
            --freeUpgrades;
        else
            _playerInventory->ModifyHC(-static_cast<std::int64_t>(price), "upgradePollenFlower", 1);
        const UpgradeAction upgrade = onUpgradeFlowerButtonPressed;
        upgrade(price);
        // A free upgrade spends no hard currency, so no spending event is logged for it.
        if (_analytics != nullptr && !free) {
            const Quorrel::Groundwell::Managers::Analytics::EventParameter parameters[] = {
                {"NewFlowerLevel", std::to_string(newLevel)}};
            Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
                *_analytics, price, "UpgradePollenFlower", parameters);
        }
    }
    PlayButtonAudio();
}

// ---- Buttons ----

void MenuPollenView::OnInfoPressed() {
    if (_zendesk != nullptr) _zendesk->OpenArticleByKey("article-FoodFlowers");
    PlayButtonAudio();
}

void MenuPollenView::PlayButtonAudio() {
    if (_audio != nullptr) _audio->PlayAudioEvent("GUI/Button_Activate");
}

}  // namespace VerrinGamePlatform::UI
