// The butterfly panel, also shown for a visiting creature: the species' yield and wait at the creature's
// level, its nectar bar and level pips, and the store, fuse, lay-egg and switch-form buttons. The values
// come from the game database each time the panel is filled, so a refill after a nectar change shows the
// creature as it is now.
#include <functional>
#include <string>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "extensions/Extensions/StringExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/StatusPanelSlots.h"

namespace VerrinGamePlatform::UI {

namespace {

using Constants::VerrinConstants;
using Enumerations::QuorrelGame;
using Quorrel::Extensions::StringExtensions;

// Both numbers are zero-based button positions in the panel. The lay-egg slot pairs with button2
// in OpenMothStatus, so moving an action in that argument list means moving its constant too.
constexpr std::size_t FUSE_SLOT = 1;
constexpr std::size_t LAY_EGG_SLOT = 2;

// An image the layout lacks is passed over, so callers need no null test of their own.
void ShowButterflyImage(const eng::Ref<eng::Image>& image, bool shown) {
    if (eng::Image* picture = image.get()) picture->sceneObject().setActive(shown);
}

// This swaps the picture only. Whether the image is active stays as it was, unlike in
// ShowButterflyImage.
void ShowSprite(const eng::Ref<eng::Image>& image, const std::shared_ptr<eng::Sprite>& sprite) {
    if (eng::Image* picture = image.get()) picture->sprite = sprite;
}

// The values both layouts show for the creature's species at its level.
struct MothValues {
    int currency = 0;
    // Holds the yield looked up with the last argument true; currency holds the same lookup with
    // false. SetUpLabels compares the two to decide how the amount is styled.
    int buffedCurrency = 0;
    // Counted in seconds, since SetUpLabels turns it into a time span with FromSeconds.
    int cooldown = 0;
    int fuseCost = 0;
    int layCost = 0;
    int buffedLayCost = 0;
    int nectarTarget = 0;
};

// The wait is passed in because the two layouts look it up through different overloads; everything
// else is read the same way for both. A creature without a species identifier is looked up under
// an empty name.
MothValues ValuesOf(const Data::Reference& reference, const Data::EntityDataItem& data, int cooldown) {
    const std::string species = data.speciesIdentifier.value_or("");
    MothValues values;
    values.currency = reference.GetYieldAmountForSpecies(species, data.currLevel, false);
    values.buffedCurrency = reference.GetYieldAmountForSpecies(species, data.currLevel, true);
    values.cooldown = cooldown;
    values.fuseCost = reference.GetFuseCostForID(species, false);
    values.layCost = reference.GetLayCostForID(species, false);
    values.buffedLayCost = reference.GetLayCostForID(species, true);
    values.nectarTarget = reference.GetNectarTargetForIDAndLevel(species, data.currLevel);
    return values;
}

// What both layouts fill alike; they differ in the wait, the pollen flag, the description and the backing.
struct LayoutFlags {
    // Filled by position from braces, and every member is a bool, so two swapped values would
    // still compile. The Glissom layout passes bannerOn, true, false, true: pollen shown, no
    // description, fancy backing on.
    bool bannerOn, showPollen, showDesc, showFancyBacking, showFullLevel, showRemarkables;
};

// Level, nectar and the remarkable state are read from the entity at the call, not kept from the
// opening, which is what lets the update handler simply run the fill again. The showRemarkables
// flag must reach the labels, the level layout and the lock states alike, or the parts of the
// panel would disagree about the same creature.
void FillMoth(StaticInterfaceLayer& root, EntityStatusLayerTemplate& panel, Entities::GameEntity& entity,
              const MothValues& values, const LayoutFlags& flags) {
    const Data::EntityDataItem& data = entity.data;
    root.SetUpLabels(panel, values.currency, values.buffedCurrency, values.cooldown, values.fuseCost, values.layCost,
                     values.buffedLayCost, data.remarkable, flags.showRemarkables);
    root.SetUpProgressbar(panel, data.currNectar, values.nectarTarget, flags.showPollen);
    panel.SetUpLevelsLayout(entity, flags.bannerOn, flags.showDesc, flags.showRemarkables, flags.showFancyBacking);
    panel.SetUpLevelLockStates(entity, flags.showFullLevel, flags.showRemarkables);
}

// A disabled button's tap shows the text under it, read at the tap.
void TipOnDisabledTap(StaticInterfaceLayer& root, InterfaceButton& button,
                      std::function<std::string(const StaticInterfaceLayer&)> text) {
    // The action runs long after this call has returned, so it keeps Refs and checks both again at
    // the tap instead of capturing the two parameters by reference.
    const eng::Ref<StaticInterfaceLayer> self(&root);
    const eng::Ref<InterfaceButton> held(&button);
    // Assigning replaces the former action, so refilling the panel any number of times leaves a
    // single tooltip per button.
    button.NotInteractableAction = [self, held, text = std::move(text)] {
        StaticInterfaceLayer* shown = self.get();
        InterfaceButton* tapped = held.get();
        if (shown != nullptr && tapped != nullptr)
            shown->CreateToolTip(tapped->sceneObject(), text(*shown), {0.0f, 0.0f}, false);
    };
}

}  // namespace

eng::Task<> StaticInterfaceLayer::OpenMothStatus(GameEntity& entity, bool canLayEgg, bool bannerOn, Action button0,
                                                 Action button1, Action button2, Action button3, Action button4,
                                                 Action button5) {
    // The short form stands for pollen shown, no portrait, and neither full-level nor remarkable
    // display.
    return OpenMothStatus(entity, canLayEgg, bannerOn, true, false, nullptr, false, false, std::move(button0),
                          std::move(button1), std::move(button2), std::move(button3), std::move(button4),
                          std::move(button5));
}

eng::Task<> StaticInterfaceLayer::OpenMothStatus(GameEntity& entity, bool canLayEgg, bool bannerOn, bool showPollen,
                                                 bool showPortrait, std::shared_ptr<eng::Sprite> portrait,
                                                 bool showFullLevel, bool showRemarkables, Action button0,
                                                 Action button1, Action button2, Action button3, Action button4,
                                                 Action button5) {
    // This is a coroutine, and the entity may go away while it waits. After the co_await the
    // creature is reached only through owner, not through the entity parameter.
    const eng::Ref<eng::SceneObject> layer(_entityStatusMoth.get());
    const eng::Ref<GameEntity> owner(&entity);
    if (!layer) co_return;
    // The order matters: the wait comes first, then the layer and the creature are tested again,
    // because the test above says nothing about their state after the suspension. A false result
    // from the wait also ends the opening.
    if (!co_await AwaitStatusPanelOut(*layer.get(), entity) || !layer || !owner) co_return;
    // Both lines must precede the attach call, which moves button2 away. The copy goes to the
    // spend protection, and the flag remembers whether there was an action at all.
    const bool hasLayEgg = static_cast<bool>(button2);
    Action layEgg = button2;
    // The nullopt stands between button3 and button4, so the last two actions have to stay behind
    // it to reach their own parameters.
    EntityStatusLayerTemplate* panel =
        AttachButtonsToStatusPanelAndQueue(*layer.get(), *owner.get(), std::move(button0), std::move(button1),
                                           std::move(button2), std::move(button3), std::nullopt, std::move(button4),
                                           std::move(button5));
    if (panel == nullptr) co_return;
    const eng::Ref<EntityStatusLayerTemplate> held(panel);
    if (InterfaceButton* lay = StatusPanelSlots::Slot(*panel, LAY_EGG_SLOT)) {
        // The protection is set up after the attach call, on the button that call has prepared,
        // and uses the copy saved above.
        SetUpSpendProtection(std::move(layEgg), *lay);
        // An egg cannot be bought twice while the panel updates.
        lay->AddOnProtectionEndAction([held] {
            if (EntityStatusLayerTemplate* shown = held.get())
                if (InterfaceButton* spent = StatusPanelSlots::Slot(*shown, LAY_EGG_SLOT))
                    spent->SetInteractable(false);
        });
        // canLayEgg counts only when a lay-egg action was given. Without one the button keeps the
        // state that attaching left it in.
        if (hasLayEgg) lay->SetInteractable(canLayEgg);
    }
    // The first fill happens here directly; the handler claimed below serves later changes only.
    SetUpMothStatusPanel(*owner.get(), *panel, bannerOn, showPollen, showPortrait, portrait, showFullLevel,
                         showRemarkables);
    const eng::Ref<StaticInterfaceLayer> self(this);
    // The display options are captured by value, so each refill repeats the choices of this
    // opening, and the portrait sprite stays alive as long as the handler does. canLayEgg is not
    // among them: it is applied once, above, and SetUpLabels does not touch whether the button is
    // interactable.
    owner.get()->ClaimUpdateHandler(eng::Delegate<>(
        [self, held, owner, bannerOn, showPollen, showPortrait, portrait, showFullLevel, showRemarkables] {
            StaticInterfaceLayer* root = self.get();
            EntityStatusLayerTemplate* shown = held.get();
            GameEntity* moth = owner.get();
            // A closed panel keeps the handler until the next opening replaces it; it refills nothing.
            if (root == nullptr || shown == nullptr || moth == nullptr || !shown->sceneObject().activeInHierarchy())
                return;
            root->SetUpMothStatusPanel(*moth, *shown, bannerOn, showPollen, showPortrait, portrait, showFullLevel,
                                       showRemarkables);
        }));
}

// The layout follows the game type, and a type without a case leaves the panel as it was attached.
// Pollen and portrait options reach only the portrait layout; the Glissom layout has fixed choices
// and takes neither.
void StaticInterfaceLayer::SetUpMothStatusPanel(GameEntity& entity, EntityStatusLayerTemplate& panel, bool bannerOn,
                                                bool showPollen, bool showPortrait,
                                                const std::shared_ptr<eng::Sprite>& portrait, bool showFullLevel,
                                                bool showRemarkables) {
    switch (VerrinConstants::GAME_TYPE) {
        case QuorrelGame::Glissom:
        case QuorrelGame::Nocterra:
        case QuorrelGame::Plumaro:
            SetUpGlissomStatusPanel(entity, panel, bannerOn, showFullLevel, showRemarkables);
            break;
        case QuorrelGame::Wyrmfell:
            SetUpPortraitStatusPanel(entity, panel, bannerOn, showPollen, showPortrait, portrait, showFullLevel,
                                     showRemarkables);
            break;
        default:
            break;
    }
}

void StaticInterfaceLayer::SetUpGlissomStatusPanel(GameEntity& entity, EntityStatusLayerTemplate& panel,
                                                   bool bannerOn, bool showFullLevel, bool showRemarkables) {
    // Without the reference no label, bar or level is filled, since all the values come from it.
    if (_reference == nullptr) return;
    const Data::EntityDataItem& data = entity.data;
    // This wait lookup takes species and level only, so being remarkable does not change the wait
    // in this layout.
    const MothValues values = ValuesOf(
        *_reference, data, _reference->GetWaitTimeForSpecies(data.speciesIdentifier.value_or(""), data.currLevel));
    FillMoth(*this, panel, entity, values, {bannerOn, true, false, true, showFullLevel, showRemarkables});
}

void StaticInterfaceLayer::SetUpPortraitStatusPanel(GameEntity& entity, EntityStatusLayerTemplate& panel,
                                                    bool bannerOn, bool showPollen, bool showPortrait,
                                                    const std::shared_ptr<eng::Sprite>& portrait, bool showFullLevel,
                                                    bool showRemarkables) {
    // Both the flag and a sprite are needed; otherwise the level backing keeps the picture it has.
    if (showPortrait && portrait) ShowSprite(panel.levelBacking, portrait);
    const Data::EntityDataItem& data = entity.data;
    // Remarkable is tested before full level and wins when both hold. A remarkable creature at
    // butterflyMaxLevel gets the remarkable decor, but with showRemarkables off and showFullLevel
    // on it gets the full-level decor.
    if (showRemarkables && data.remarkable) {
        ShowSprite(panel.decor1, panel.decorRemarkable1Sprite);
        ShowSprite(panel.decor2, panel.decorRemarkable2Sprite);
    } else if (showFullLevel && data.currLevel >= VerrinConstants::butterflyMaxLevel) {
        ShowSprite(panel.decor1, panel.decorMax1Sprite);
        ShowSprite(panel.decor2, panel.decorMax2Sprite);
    } else {
        // The plain sprites are written back explicitly, so a panel that showed special decor in
        // an earlier fill does not keep it.
        ShowSprite(panel.decor1, panel.decor1Sprite);
        ShowSprite(panel.decor2, panel.decor2Sprite);
    }
    // Portrait and decor need no game data and are already set by now; only the values are
    // skipped.
    if (_reference == nullptr) return;
    // A remarkable creature at the top level waits a day.
    const MothValues values = ValuesOf(
        *_reference, data,
        _reference->GetWaitTimeForSpecies(data.speciesIdentifier.value_or(""), data.remarkable, data.currLevel));
    FillMoth(*this, panel, entity, values, {bannerOn, showPollen, true, false, showFullLevel, showRemarkables});
}

void StaticInterfaceLayer::SetUpLabels(EntityStatusLayerTemplate& panel, int currencyAmount, int buffedCurrencyAmount,
                                       int cooldownSeconds, int fuseCost, int layEggCost, int buffedLayeggCost,
                                       bool remarkable, bool showRemarkables) {
    // The creature's state alone is not enough. With showRemarkables off, as for a visiting
    // creature, a remarkable one is labelled like the rest, with its yield in figures.
    const bool shownRemarkable = remarkable && showRemarkables;
    ShowButterflyImage(panel.titleIcon1, shownRemarkable);
    ShowButterflyImage(panel.titleIcon2, shownRemarkable);
    eng::RichLabel* currency = panel.currencyLabel.get();
    if (shownRemarkable) {
        // A remarkable creature's yield is a surprise.
        ShowSprite(panel.currencyIcon, panel.currencyRemarkableSprite);
        if (currency != nullptr) {
            currency->text = "??";
            // In the italic style an earlier fill may have left the discount colour on the label,
            // so the initial colour is put back.
            if (_useItalicDiscountStyle) currency->color = _initialCurrencyColor;
        }
    } else {
        ShowSprite(panel.currencyIcon, panel.currencyDefaultSprite);
        if (currency != nullptr && !_useItalicDiscountStyle) {
            // Outside the italic style the helper combines both amounts in one text and the
            // label's colour is left alone.
            currency->text = StringExtensions::CreateBuffedValue(currencyAmount, buffedCurrencyAmount, false, -1);
        } else if (currency != nullptr && currencyAmount == buffedCurrencyAmount) {
            // Equal amounts mean that no buff applies: 500 and 500 give plain text in the initial
            // colour, which also undoes the discount colour of an earlier fill.
            currency->text = StringExtensions::AddCommasToNumber(currencyAmount);
            currency->color = _initialCurrencyColor;
        } else if (currency != nullptr) {
            currency->text = "<i>" + StringExtensions::AddCommasToNumber(currencyAmount) + "</i>";
            currency->color = _costDiscountTextColor;
        }
    }
    // If the label or the localisation provider is absent, the time is not written and the other
    // labels are still filled.
    if (eng::RichLabel* time = panel.timeLabel.get(); time != nullptr && _localisationProvider != nullptr)
        time->text = _localisationProvider->TimeSpanToLocalisedShortString(eng::TimeSpan::FromSeconds(cooldownSeconds),
                                                                           true);

    if (InterfaceButton* fuse = StatusPanelSlots::Slot(panel, FUSE_SLOT)) {
        fuse->SetCostLabel(fuseCost);
        TipOnDisabledTap(*this, *fuse, [](const StaticInterfaceLayer& root) { return root.Text("ABILITY_ERROR_11"); });
    }
    if (InterfaceButton* lay = StatusPanelSlots::Slot(panel, LAY_EGG_SLOT)) {
        // The buffed cost goes first and the base cost second, the order the decoration panel also
        // uses for current and original price. Fusing has one cost only.
        lay->SetCostLabel(buffedLayeggCost, layEggCost);
        // The reason follows the garden as it is at the tap.
        TipOnDisabledTap(*this, *lay, [](const StaticInterfaceLayer& root) { return root.LayEggTip(); });
    }
}

// Each check overwrites the tip of the one before, so the last that applies wins: score over
// population, population over egg slots. With no free slot, a full garden and a score of 300 where
// 500 is needed, the tip names the score. If none applies, the result is empty.
std::string StaticInterfaceLayer::LayEggTip() const {
    std::string tip;
    // An unset callback counts as no obstacle, here and in the population check.
    if (GetEmptyEggSlotsCount && GetEmptyEggSlotsCount() <= 0) tip = Text("ABILITY_ERROR_44");
    if (PopulationBelowMax && !PopulationBelowMax()) tip = Text("MAXIMUM_POP_REACHED");
    if (const Managers::MiscManager* misc = miscManager.get(); misc != nullptr && _playerInventory != nullptr) {
        const int unlockScore = misc->GetMiscValue<int>("layUnlockScore");
        // Reaching the score exactly is enough: 500 of 500 leaves the earlier tip standing.
        if (_playerInventory->GetPlayerScore() < unlockScore) {
            const std::string score = std::to_string(unlockScore);
            // Without a provider the bare key is returned, so the tap still shows something.
            tip = _localisationProvider != nullptr ? _localisationProvider->GetString("UNLOCKS_AT_SCORE", {score})
                                                   : "UNLOCKS_AT_SCORE";
        }
    }
    return tip;
}

// A visitor offers a single action, passed in the fourth position with the three before it empty.
// No update handler is claimed here, so this function fills the panel once, at the opening.
eng::Task<> StaticInterfaceLayer::OpenVisitingEntityStatus(GameEntity& entity, Action detailButtonAction) {
    const eng::Ref<eng::SceneObject> layer(_entityStatusMoth.get());
    const eng::Ref<GameEntity> owner(&entity);
    if (!layer) co_return;
    if (!co_await AwaitStatusPanelOut(*layer.get(), entity) || !layer || !owner) co_return;
    EntityStatusLayerTemplate* panel = AttachButtonsToStatusPanelAndQueue(*layer.get(), *owner.get(), {}, {}, {},
                                                                          std::move(detailButtonAction));
    if (panel == nullptr) co_return;
    SetUpMothStatusPanel(*owner.get(), *panel, true, false, false, nullptr, false, false);
    // This follows the fill so that the visiting picture has the last word on the panel's backing.
    if (panel->backgroundSpriteVisiting) ShowSprite(panel->panelBacking, panel->backgroundSpriteVisiting);
}

}  // namespace VerrinGamePlatform::UI
