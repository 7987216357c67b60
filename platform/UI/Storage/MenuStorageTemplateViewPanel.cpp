// The storage menu's description panel: the latest selected creature's name, species id, sell price,
// yield, wait, set, rarity and size symbols and level bar, or the expansion resources held against the
// next slot's cost for the buy tile.
#include <algorithm>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/Rarity.h"
#include "platform/Enumerations/Size.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/StorageDataContainer.h"
#include "platform/Managers/StorageManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Storage/MenuStorageTemplateView.h"

namespace VerrinGamePlatform::UI {

namespace {

using Constants::VerrinConstants;

// An unset label is skipped, so callers can write to the panel's parts without checking which of
// them exist.
void StoragePanelText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void StoragePanelShow(const eng::Ref<eng::SceneObject>& part, bool shown) {
    if (eng::SceneObject* object = part.get()) object->setActive(shown);
}

// Toggles the scene object that owns the component, so anything parented under that object goes
// with it. Hiding progressbar, for example, also takes its backing and fill away.
template <class C>
void StoragePanelShowPart(const eng::Ref<C>& part, bool shown) {
    if (C* component = part.get()) component->sceneObject().setActive(shown);
}

}  // namespace

// Passes on to the file-local helper, which cannot be named outside this translation unit.
void MenuStorageTemplateView::ShowPanelPart(const eng::Ref<eng::SceneObject>& part, bool shown) {
    StoragePanelShow(part, shown);
}

// Changes visibility and nothing else. Texts and sprites keep their last values, and
// UpdateDescriptionPanel turns the needed parts back on at the next selection.
void MenuStorageTemplateView::SetDescriptionPanelToEmpty() {
    StoragePanelShowPart(panelTitleLabel, false);
    StoragePanelShowPart(panelTitleIDLabel, false);
    for (const auto* part :
         {&symbolContainer, &sellContainer, &coolDownContainer, &expBarContainer, &resourceContainer})
        StoragePanelShow(*part, false);
}

// Sets the visibility of the parts first, from the latest selected item, and then passes to the
// method that fills in the values. The order matters because the entity fill refines what is set
// here, for instance by showing the sell row again.
void MenuStorageTemplateView::UpdateDescriptionPanel() {
    if (!_isOneOrMoreItemsSelected(_currTabType)) {
        SetDescriptionPanelToEmpty();
        return;
    }
    const ScrollViewItemTypes type = GetLatestSelectedItemType();
    const bool expand = type == ScrollViewItemTypes::Expand;
    // The buy tile stands for no creature, so the lookup is skipped for it. The empty record then
    // makes special false and entityType empty below.
    const std::optional<EntityDataItem> record = expand ? std::nullopt : GetLatestSelectedEntityItemData();
    const bool special = record && IsSpecial(*record);
    StoragePanelShowPart(panelTitleLabel, true);
    StoragePanelShowPart(panelTitleIDLabel, !expand);
    // Special creatures and non-storable ones get a title but no symbols, level bar or cooldown
    // row.
    const bool creaturePanel = !special && type == ScrollViewItemTypes::EntityStorable;
    StoragePanelShow(symbolContainer, creaturePanel);
    StoragePanelShow(expBarContainer, creaturePanel);
    // The row starts hidden for each selection. FillEntityPanel shows it again if the storage
    // manager says the creature can be sold, and the buy tile leaves it hidden.
    StoragePanelShow(sellContainer, false);
    const std::string entityType = record ? record->entityType.value_or("") : std::string();
    // The three young stages named here show no yield or wait. The match is exact, so "eggFake" is
    // not caught by "egg", and a record without a type passes the test too.
    StoragePanelShow(coolDownContainer, creaturePanel && entityType != "caterpillar" &&
                                            entityType != "pupa" && entityType != "egg");
    StoragePanelShow(resourceContainer, expand);
    if (expand)
        SetDescriptionPanelToExpand();
    else if (type == ScrollViewItemTypes::EntityStorable || type == ScrollViewItemTypes::EntityNonStorable)
        SetDescriptionPanelToEntity();
}

// One cost applies to all three resources. With a cost of 5, holding 3 reads "3/5" in the not-met
// colour, while holding exactly 5 reads "5/5" in the met colour because the test is a strict
// less-than.
void MenuStorageTemplateView::SetDescriptionPanelToExpand() {
    StoragePanelText(panelTitleLabel, Text("STORAGE_RESOURCES"));
    const Managers::StorageDataContainer held = _playerInventory->GetStorageInventory();
    const int cost = _storageManager->GetNextResourcesCost();
    // The table points at the label members rather than copying the references. An unset label
    // skips its own row and the other rows are still written.
    const std::pair<const eng::Ref<eng::RichLabel>*, int> rows[] = {{&twigQuantityLabel, held.ExpRsrcA},
                                                                    {&leafQuantityLabel, held.ExpRsrcB},
                                                                    {&sapQuantityLabel, held.ExpRsrcC}};
    for (const auto& [label, amount] : rows) {
        eng::RichLabel* shown = label->get();
        if (shown == nullptr) continue;
        shown->text = std::to_string(amount) + "/" + std::to_string(cost);
        shown->color = amount < cost ? expansionPriceNotMetColour : expansionPriceMetColour;
    }
}

// Starts the fill and does not wait for it, so several fills can be under way at once. The count
// in _panelFill keeps them apart.
void MenuStorageTemplateView::SetDescriptionPanelToEntity() {
    startTask(FillEntityPanel());
}

eng::Task<> MenuStorageTemplateView::FillEntityPanel() {
    // A later fill wins: this one stops after any wait once another has begun.
    const int fill = ++_panelFill;
    const std::optional<EntityDataItem> found = GetLatestSelectedEntityItemData();
    if (!found) co_return;
    // The texts below are built from this copy, so they describe one creature throughout even if
    // the selection or the inventory changes during a wait.
    const EntityDataItem record = *found;
    // Taken before the first wait and passed to both sprite loads, because the code after each
    // wait uses the view's members again.
    const eng::CancelToken token = destroyToken();
    StoragePanelShow(sellContainer, _storageManager->CanEntityBeSold(record));
    const auto [currency, amount] = _playerInventory->GetSellPriceForEntity(record);
    StoragePanelText(sellForPriceLabel, std::to_string(amount));
    const std::string currencyText = currency == Managers::CurrencyType::HC ? "HC" : "SC";
    // Without an asset loader the icon keeps its picture and the fill carries on with the texts.
    if (_assetLoader != nullptr) {
        auto sprite = co_await _assetLoader->GetItemSprite(currencyText, token);
        // Say creature A's fill took number 4 and creature B was picked while the sprite loaded,
        // making _panelFill 5. A then stops here and cannot write its name and numbers over B's.
        if (fill != _panelFill) co_return;
        if (eng::Image* icon = sellForPriceIcon.get(); icon != nullptr && sprite != nullptr)
            icon->sprite = sprite;
    }
    const std::string species = record.speciesIdentifier.value_or("");
    // A special creature is done after its title. The symbols, cooldown row and level bar that the
    // rest would fill were hidden by UpdateDescriptionPanel.
    if (IsSpecial(record)) {
        StoragePanelText(panelTitleLabel, Text(species));
        StoragePanelText(panelTitleIDLabel, "");
        co_return;
    }
    // With no collection manager to ask, the species counts as discovered and its name and id are
    // shown.
    const bool discovered = _collectionManager == nullptr || _collectionManager->IsSpeciesDiscovered(species);
    const std::string type = record.entityType.value_or("");
    std::string name;
    // The undiscovered case comes first so that a remarkable caterpillar of an unknown species
    // does not give its name away. The remarkable prefix is for caterpillars and pupae; a
    // remarkable butterfly shows its plain species name.
    if (!discovered)
        name = Text("UNKNOWN_SPECIES");
    else if ((type == "caterpillar" || type == "pupa") && record.remarkable)
        name = Text("REMARKABLE") + " " + Text(species);
    else
        name = Text(species);
    const std::string bonded = record.bondedName.value_or("");
    // A bonded name goes in front with the species in brackets, as in "Dot (Monarch)". If the
    // species is undiscovered, the brackets hold the unknown-species text instead.
    StoragePanelText(panelTitleLabel, bonded.empty() ? name : bonded + " (" + name + ")");
    StoragePanelText(panelTitleIDLabel, discovered ? "ID. " + species : "");

    const bool unknownYield = record.remarkable && record.currLevel == VerrinConstants::butterflyMaxLevel;
    // A species the tables lack shows nothing to earn rather than stop the panel.
    const bool known = _reference != nullptr && _reference->GetSpecies(species) != nullptr;
    const int yield = known ? _reference->GetYieldAmountForSpecies(species, record.currLevel, false) : 0;
    StoragePanelText(cooldownMoneyLabel, unknownYield ? "??" : std::to_string(yield));
    const int wait =
        known ? _reference->GetWaitTimeForSpecies(species, record.remarkable, record.currLevel) : 0;
    if (_localisationProvider != nullptr)
        StoragePanelText(cooldownTimeLabel, _localisationProvider->TimeSpanToLocalisedShortString(
                                                eng::TimeSpan::FromSeconds(wait), true));
    if (_assetLoader != nullptr) {
        auto sprite = co_await _assetLoader->GetItemSprite(unknownYield ? "Question" : "SC", token);
        // The second wait needs its own check, since another fill may have begun after the first
        // one passed. No wait follows, so the rest runs through without a further check.
        if (fill != _panelFill) co_return;
        if (eng::Image* icon = cooldownMoneyIcon.get(); icon != nullptr && sprite != nullptr)
            icon->sprite = sprite;
    }

    const std::shared_ptr<Data::SpeciesItem> speciesItem =
        _reference != nullptr ? _reference->GetSpecies(species) : nullptr;
    if (speciesItem != nullptr && _assetLoader != nullptr && _reference != nullptr) {
        // Shows or hides one symbol. A hidden symbol keeps its sprite and colour; a shown one
        // whose sprite is null keeps the old picture but still has its tint reset to opaque white.
        auto symbol = [](const eng::Ref<eng::Image>& image, std::shared_ptr<eng::Sprite> sprite, bool shown) {
            eng::Image* shownImage = image.get();
            if (shownImage == nullptr) return;
            shownImage->sceneObject().setActive(shown);
            if (!shown) return;
            if (sprite != nullptr) shownImage->sprite = std::move(sprite);
            shownImage->color = {1.0f, 1.0f, 1.0f, 1.0f};
        };
        // This refers into the species item, which the local shared pointer keeps alive for the
        // whole block.
        const std::string& set = speciesItem->region;
        const int setType = _reference->GetSetTypeFromSpeciesID(species);
        // Event and mini-event reward species (set types 2 and 9) show no symbols.
        if (setType == 2 || setType == 9) {
            symbol(SetSymbolIcon, nullptr, false);
            symbol(RaritySymbolIcon, nullptr, false);
            symbol(SizeSymbolIcon, nullptr, false);
        } else {
            symbol(SetSymbolIcon, _assetLoader->GetSummonItemSymbolForSet(set), true);
            const bool special = _reference->IsSpeciesFromSpecialSet(*speciesItem);
            // The sorter's keys start at 0 and the enumeration values used here at 1, so "Rare"
            // has key 2 and becomes 3. A text the sorter does not know has key 0 and is drawn like
            // "Common". Changing the sorter's keys therefore changes these symbols too, and size
            // works the same way.
            const auto rarity =
                static_cast<Enumerations::Rarity>(StorageItemSorter::RarityKey(speciesItem->rarity) + 1);
            const auto size =
                static_cast<Enumerations::Size>(StorageItemSorter::SizeKey(speciesItem->size) + 1);
            // Species from a special set keep the set symbol but lose rarity and size. Their
            // sprites are not even requested.
            symbol(RaritySymbolIcon, special ? nullptr : _assetLoader->GetRarityItemSprite(rarity), !special);
            symbol(SizeSymbolIcon, special ? nullptr : _assetLoader->GetSizeItemSprite(size), !special);
        }
    }
    UpdateLevelProgressBar();
}

void MenuStorageTemplateView::UpdateLevelProgressBar() {
    // Emptying the selection does not raise _panelFill, so a waiting fill can still arrive here
    // afterwards. This check stops it from showing the level bar again in an emptied panel.
    if (!_isOneOrMoreItemsSelected(_currTabType)) return;
    const std::optional<EntityDataItem> found = GetLatestSelectedEntityItemData();
    if (!found) return;
    const EntityDataItem& record = *found;
    // Shown before the type is looked at, because eggs and bees display a level in the banner
    // while their bar is hidden.
    StoragePanelShowPart(BannerLabel, true);
    StoragePanelShowPart(bannerBacking, true);
    auto banner = [this](int level) { return Text("STORAGE_LEVEL") + " " + std::to_string(level); };
    const std::string type = record.entityType.value_or("");
    eng::Slider* slider = progressbar.get();
    if (type == "butterfly") {
        StoragePanelShow(expBarContainer, true);
        const std::string species = record.speciesIdentifier.value_or("");
        // Without the reference tables the target is 0 and the text reads, for example, "12/0".
        const int target =
            _reference != nullptr ? _reference->GetNectarTargetForIDAndLevel(species, record.currLevel) : 0;
        StoragePanelText(progressLabel, std::to_string(record.currNectar) + "/" + std::to_string(target) +
                                            " " + Text("STORAGE_POLLEN"));
        if (slider != nullptr) {
            // The range goes in before the value, so that the value is not set against the range
            // left by the previous creature.
            slider->setMinValue(0.0f);
            slider->setMaxValue(static_cast<float>(target));
            slider->setValueWithoutNotify(static_cast<float>(record.currNectar));
        }
        const int level = std::clamp(record.currLevel, 0, VerrinConstants::butterflyMaxLevel);
        StoragePanelShowPart(descIcon, false);
        // A level above fuseLevel still has to be fused, so a prompt replaces the bar. Below the
        // maximum, level 3 with fuseLevel 2 shows the prompt and level 3 with fuseLevel 3 shows
        // the pollen bar. At the maximum level the bar is replaced whatever fuseLevel says.
        if (level > record.fuseLevel || level >= VerrinConstants::butterflyMaxLevel) {
            StoragePanelShowPart(progressbar, false);
            StoragePanelShowPart(description, true);
            if (level < VerrinConstants::butterflyMaxLevel) {
                StoragePanelText(BannerLabel, banner(level));
                StoragePanelText(description, Text("FUSE_TO_LEVEL"));
            } else {
                StoragePanelText(BannerLabel, Text("MAX_LEVEL"));
                StoragePanelText(description, Text("MAX_LEVEL"));
            }
        } else {
            StoragePanelShowPart(progressbar, true);
            StoragePanelText(BannerLabel, banner(level));
            StoragePanelText(description, "");
            StoragePanelShowPart(description, false);
        }
    } else if (type == "egg" || type == "eggFake" || type == "bumbleBee" || type == "carpenterBee") {
        StoragePanelShow(expBarContainer, false);
        // The banner reads level 0 for these types whatever currLevel holds.
        StoragePanelText(BannerLabel, banner(0));
    } else if (type == "caterpillar" || type == "pupa") {
        StoragePanelShow(expBarContainer, true);
        StoragePanelShowPart(progressbar, true);
        StoragePanelShowPart(descIcon, false);
        StoragePanelShowPart(description, false);
        // Growth towards pupaMaxLevel is shown by the bar, while the banner stays at level 0.
        StoragePanelText(BannerLabel, banner(0));
        // A saved level outside the bar is drawn at its nearest end.
        const int level = std::clamp(record.currLevel, 0, VerrinConstants::pupaMaxLevel);
        // Text and slider both use the clamped level, so they agree even when the saved level is
        // out of range.
        StoragePanelText(progressLabel,
                         std::to_string(level) + "/" + std::to_string(VerrinConstants::pupaMaxLevel));
        if (slider != nullptr) {
            slider->setMinValue(0.0f);
            slider->setMaxValue(static_cast<float>(VerrinConstants::pupaMaxLevel));
            slider->setValueWithoutNotify(static_cast<float>(level));
        }
    }
}

}  // namespace VerrinGamePlatform::UI
