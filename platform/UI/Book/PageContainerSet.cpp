/*
 * Shows one page of a set in the book: title, symbol, tile buttons, reward slots, and either a
 * locked notice or the unlocked state. Init supplies the services and Setup the page's data;
 * ManualStart then launches DisplaySet and one task per visible reward. These tasks can pause
 * while sprites load, and compare _displayGeneration on resuming so that a page started again
 * drops older work. A claim runs from a reticle through ClaimReward to the caller's callback,
 * which is followed by restyling the slot. Preload can create the buttons earlier, and DisplaySet
 * reuses them by position.
 */
#include "platform/UI/Book/PageContainerSet.h"

#include <algorithm>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/Vector3.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/VerticalLayout.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/TimeSpanExtension.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookLook.h"
#include "platform/UI/Book/BookParts.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/OnOffSpriteSwitcher.h"
#include "platform/UI/RewardIconUITemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Enumerations::SetType;
using SpritePtr = std::shared_ptr<eng::Sprite>;
using BookParts::BuildImage;
using BookParts::BuildLabel;
using BookParts::SetText;
using BookParts::Show;
using BookParts::ShowPart;

namespace {

float HeightOf(const eng::Ref<eng::UiRect>& rect) {
    return rect.get() != nullptr ? rect->sizeDelta().y : 0.0f;
}

// Each type's embellishment: offset, scale of the button container's size, alpha.
struct EmbellishmentRow {
    SetType type;
    eng::Vector2 offset;
    float scale;
    float alpha;
};
// A type without a row here gets no embellishment. SetUpBackingEmbellishment picks the sprite in a
// switch on the same type, so a row added here needs its own case there or it falls through to the
// event backing.
constexpr EmbellishmentRow kEmbellishments[] = {
    {SetType::FROG, {0.0f, 20.0f}, 0.9f, 0.5f},
    {SetType::BEEFLY, {-35.0f, 40.0f}, 1.2f, 0.5f},
    {SetType::LOCKED_SOCIAL, {0.0f, 50.0f}, 0.9f, 0.5f},
    {SetType::MINI_EVENT_REWARD, {0.0f, 0.0f}, 0.75f, 1.0f},
};

}  // namespace

// Page index and page total come before the callbacks here but last in Setup, and the three claim
// callbacks share one type, so the compiler won't catch a swap. The returned page holds its data
// but displays nothing until ManualStart.
PageContainerSet& PageContainerSet::Factory::Create(
    MenuBookTemplateView* menuBookView, Section* section, SetPtr setData, RowLayout updatedRowLookup,
    float totalHeight, int pageIndexWithinSet, int totalPagesInSet, OpenSpeciesAction openSpeciesSection,
    ClaimAction claimCompleteReward, ClaimAction claimMaxReward, ClaimAction claimSpecialReward) {
    return Create().Setup(menuBookView, section, std::move(setData), std::move(updatedRowLookup), totalHeight,
                          std::move(openSpeciesSection), std::move(claimCompleteReward),
                          std::move(claimMaxReward), std::move(claimSpecialReward), pageIndexWithinSet,
                          totalPagesInSet);
}

void PageContainerSet::BuildTemplate(eng::SceneObject& object) {
    BuildParts(object, object.addComponent<PageContainerSet>());
}

// Creates the child objects and ties them to the fields. slot.rewardIcon, _setLayoutGroup and
// _headerBuffer aren't assigned here, so code that uses them has to test for null.
void PageContainerSet::BuildParts(eng::SceneObject& object, PageContainerSet& set) {
    set.rect = object.addComponent<eng::UiRect>();
    eng::SceneObject& header = object.createChild("SetHeader");
    set.setHeader = header.addComponent<eng::UiRect>();
    set.setHeader->setSizeDelta({600.0f, 80.0f});
    set.headerBacking = header.addComponent<eng::Image>();
    set.titleLabel = BuildLabel(header, "Title");
    set.descLabel = BuildLabel(header, "Description");
    set.setIcon = BuildImage(header, "SetIcon");
    eng::SceneObject& buttons = object.createChild("Buttons");
    set.buttonContainer = buttons.addComponent<eng::UiRect>();
    set.backingEmbellishment = BuildImage(object, "BackingEmbellishment");
    set.dividerT = object.createChild("DividerTop");
    set.dividerB = object.createChild("DividerBottom");
    set.infoButton = object.createChild("InfoButton");
    eng::SceneObject& rewards = object.createChild("Rewards");
    set.decoContainer = rewards;
    // This is the slot order. SetUpRewardDisplay and ClaimReward turn a DecorationRewardTypes
    // value straight into an index, so these names, the enum and the rewards array in
    // CreateDecorationRewards must agree. The array also has to hold at least slots.size() names.
    const char* names[] = {"Complete", "Max", "Special", "MiniEvent"};
    for (std::size_t i = 0; i < set.slots.size(); ++i) {
        RewardSlot& slot = set.slots[i];
        eng::SceneObject& decor = rewards.createChild(names[i]);
        decor.addComponent<eng::UiRect>();
        slot.decor = decor;
        slot.icon = BuildImage(decor, "Icon");
        auto& switcher = decor.addComponent<OnOffSpriteSwitcher>();
        switcher.image = decor.addComponent<eng::Image>();
        slot.backingSwitcher = switcher;
        slot.reticleTarget = decor.createChild("ReticleTarget");
    }
    set.lockedSetContainer = object.createChild("LockedSet");
    set.lockedSetScoreLabel = BuildLabel(*set.lockedSetContainer, "Score");
    set.lockedEventSetContainer = object.createChild("LockedEventSet");
    set.lockedEventSetLabel = BuildLabel(*set.lockedEventSetContainer, "Label");
    set.lockedEventSetTimer = BuildLabel(*set.lockedEventSetContainer, "Timer");
}

// Stores the services as plain pointers that the page doesn't own. Each is tested for null where
// it is used, so a missing one costs only its feature: no button factory means no new buttons, no
// collection manager means the set shows as locked. Setup reads _reference, so Init has to run
// before it.
void PageContainerSet::Init(PageContainerSetButton::Factory* buttonFactory,
                            ReticleUITemplate::Factory* reticleFactory, IAudioController* audioController,
                            ILocalisationProvider* localisation,
                            Managers::IMiniEventManager* miniEventManager,
                            Managers::CollectionManager* collectionManager, Data::Reference* reference,
                            Sprites::AssetLoader* assetLoader, StaticInterfaceLayer* staticInterfaceLayer,
                            ZendeskManager* zendeskManager) {
    _buttonFactory = buttonFactory;
    _reticleFactory = reticleFactory;
    _audioController = audioController;
    _localisation = localisation;
    _miniEventManager = miniEventManager;
    _collectionManager = collectionManager;
    _reference = reference;
    _assetLoader = assetLoader;
    _staticInterfaceLayer = staticInterfaceLayer;
    _zendeskManager = zendeskManager;
}

PageContainerSet& PageContainerSet::Setup(MenuBookTemplateView* menuBookView, Section* section,
                                          SetPtr setData, RowLayout rowsForPage, float totalHeight,
                                          OpenSpeciesAction openSpeciesSection,
                                          ClaimAction claimCompleteReward, ClaimAction claimMaxReward,
                                          ClaimAction claimSpecialReward, int pageIndexWithinSet,
                                          int totalPagesInSet) {
    // A Ref is built from an object, so a null book has to become an empty Ref. The section stays
    // a plain pointer and must outlive the page's use of it.
    _menuBookView = menuBookView != nullptr ? eng::Ref<MenuBookTemplateView>(*menuBookView)
                                            : eng::Ref<MenuBookTemplateView>();
    _section = section;
    _setData = std::move(setData);
    // The record's own type is the fallback and has to be set first, since a throw from GetSetType
    // leaves it standing. A null set gives type 0.
    _setType = _setData ? _setData->setType : 0;
    if (_reference != nullptr && _setData) {
        try {
            _setType = _reference->GetSetType(_setData->setID);
        } catch (const std::out_of_range&) {
            // A set id the table holds more than once keeps its own record's type.
        }
    }
    _rows = std::move(rowsForPage);
    _totalHeight = totalHeight;
    _openSpeciesSection = std::move(openSpeciesSection);
    _claimCompleteReward = std::move(claimCompleteReward);
    _claimMaxReward = std::move(claimMaxReward);
    _claimSpecialReward = std::move(claimSpecialReward);
    _pageIndexWithinSet = pageIndexWithinSet;
    _totalPagesInSet = totalPagesInSet;
    return *this;
}

MenuBookTemplateView* PageContainerSet::Book() const {
    return _menuBookView.get();
}

std::string PageContainerSet::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

void PageContainerSet::ManualStart() {
    PageContainer::ManualStart();
    _slotReticles = {};
    ResetRewardPopUps();
    // Raised before either kind of task starts, because each task records the number as it begins.
    // Raised afterwards, it would make the new tasks take themselves for outdated ones and quit.
    ++_displayGeneration;
    Quorrel::Awaiting::Forget(startTask(DisplaySet()));
    CreateDecorationRewards();
}

void PageContainerSet::ResetRewardPopUps() {
    // Covers the complete, max and special slots. The mini event slot is left out; its reward
    // can't be claimed on this page.
    for (std::size_t i = 0; i < 3; ++i)
        if (RewardIconUITemplate* popUp = slots[i].rewardIcon.get()) popUp->ResetIcon();
}

eng::Task<> PageContainerSet::DisplaySet() {
    if (!_setData) co_return;
    // Both values are copied before the wait further down. If ManualStart runs again meanwhile,
    // the number no longer matches and this run ends there, leaving the lock state to the newer
    // run. The copied id stays valid even if Setup replaces _setData.
    const int generation = _displayGeneration;
    const std::string setID = _setData->setID;
    // Title.
    std::string title = Text(setID);
    // The index is zero-based, so page 0 of 2 reads "(1/2)"; a set on a single page gets no
    // suffix.
    if (_totalPagesInSet >= 2)
        title +=
            " (" + std::to_string(_pageIndexWithinSet + 1) + "/" + std::to_string(_totalPagesInSet) + ")";
    SetText(titleLabel, title);
    // Symbol.
    if (eng::Image* icon = setIcon.get(); icon != nullptr && _assetLoader != nullptr) {
        // Stays null when the lookup finds nothing, for example when the trait's symbols have no
        // "brown" entry. The icon object is then hidden instead of keeping an earlier set's
        // picture.
        SpritePtr symbol;
        if (_useSummonItemAsSetIcon) {
            symbol = _assetLoader->GetSummonItemSymbolForSet(setID);
        } else if (_reference != nullptr) {
            const auto symbols = _reference->GetSymbolsForSetFromTrait(
                VerrinConstants::summonTrait().at("SET"), std::to_string(_setData->traitIndex));
            if (auto brown = symbols.find("brown"); brown != symbols.end())
                symbol = _assetLoader->GetSetSymbol(brown->second);
        }
        icon->sprite = symbol;
        icon->sceneObject().setActive(symbol != nullptr);
    }
    // Sizes.
    const float headerHeight = HeightOf(setHeader);
    // The height is set before SetUpBackingEmbellishment runs, which sizes the embellishment from
    // this container.
    if (eng::UiRect* buttons = buttonContainer.get())
        buttons->setSizeDelta({buttons->sizeDelta().x, _totalHeight});
    // With a layout group, its spacing counts once after the header and once more after a buffer:
    // header 80, spacing 10, buffer 20 and rows 500 give 80 + 10 + 20 + 10 + 500 = 620.
    float ownHeight = headerHeight;
    if (eng::VerticalLayout* group = _setLayoutGroup.get()) {
        ownHeight += group->spacing;
        if (_headerBuffer.get() != nullptr) ownHeight += HeightOf(_headerBuffer) + group->spacing;
        ownHeight += _totalHeight;
    }
    if (eng::UiRect* own = rect.get()) own->setSizeDelta({own->sizeDelta().x, ownHeight});
    // Vertical spreading.
    const bool spread = AvailableVerticalSpace > _totalHeight;
    float rowHeightSum = 0.0f;
    for (const auto& [index, row] : _rows) rowHeightSum += row.Height;
    float spaceForRows = 0.0f;
    if (spread) {
        const auto rowCount = static_cast<float>(_rows.size());
        // Rows share what header and gaps leave over, in proportion to their own heights. Rows of
        // 100 and 200 with 690 available, a header of 80 and spacing of 10 leave 690 - 80 - 10 =
        // 600, so they get 200 and 400.
        spaceForRows = AvailableVerticalSpace - headerHeight - VerticalSpacing * (rowCount - 1.0f);
    }
    // Buttons, row by row.
    _displayedRowHeights.clear();
    float rowTop = 0.0f;
    int buttonIndex = 0;
    for (auto& [index, row] : _rows) {
        float rowHeight = row.Height;
        if (spread) {
            // The share is written back into the stored row, hence the non-const loop. The test
            // avoids dividing by zero when the heights sum to 0.
            row.ProportionOfPageHeight = rowHeightSum > 0.0f ? row.Height / rowHeightSum : 0.0f;
            rowHeight = spaceForRows * row.ProportionOfPageHeight;
        }
        _displayedRowHeights.push_back(rowHeight);
        for (std::size_t t = 0; t < row.Items.size(); ++t) {
            const float offset =
                spread ? GetVerticalOffset(row, row.Items[t], rowHeight, static_cast<int>(t)) : 0.0f;
            SetUpSpeciesButton(row.Items[t], offset, rowTop, buttonIndex);
        }
        // Tops run downwards as negative y: after a row 200 high with spacing 10, the next one
        // starts at -210.
        rowTop -= rowHeight + VerticalSpacing;
    }
    // A page used again may own more buttons than it now has tiles. The surplus is hidden, not
    // destroyed, and stays in the list for reuse: with 9 buttons and 6 tiles, positions 6 to 8 are
    // hidden.
    for (std::size_t i = static_cast<std::size_t>(buttonIndex); i < _speciesButtons.size(); ++i)
        if (PageContainerSetButton* extra = _speciesButtons[i].get()) Show(extra->Parent, false);
    // Header background by the mini events.
    const bool miniEventSet = _setType == static_cast<int>(SetType::MINI_EVENT_REWARD);
    const bool current = _miniEventManager != nullptr && _miniEventManager->IsCurrentMiniEventSet(setID);
    if (eng::Image* backing = headerBacking.get())
        backing->sprite =
            miniEventSet ? (current ? headerSpriteCurrentMiniEvent : headerSpriteMiniEvent) : headerSprite;
    co_await SetUpBackingEmbellishment();
    if (generation != _displayGeneration) co_return;
    // Ends a countdown left from an earlier display before ShowLocked decides whether to start a
    // new one.
    EndUpdate();
    if (_collectionManager != nullptr && _collectionManager->IsSetAvailable(setID))
        ShowUnlocked();
    else
        ShowLocked();
}

// Tells how far to push a tile down inside a row that was given extra height. Rows with too few
// tiles to stagger are centred as a whole: a row of 100 in a space of 200 moves by 50.
float PageContainerSet::GetVerticalOffset(const SetsLayout::Row& row, const SetsLayout::LayoutItem& tile,
                                          float rowAvailableHeight, int index) const {
    if (static_cast<int>(row.Items.size()) < _minimumInRowToStagger)
        return (rowAvailableHeight - row.Height) * 0.5f;
    // Even tiles take a quarter of the free space above them, odd ones three quarters. With 200
    // available, row height 100 and tile height 80, q is (200 - 80) * 0.25 = 30. Less half the gap
    // between row and tile, 10, the offsets are 20 and 80, which average the 50 of a centred row.
    // The clamp keeps q from going negative for a tile taller than the space.
    const float q = std::max(rowAvailableHeight - tile.Size.y, 0.0f) * 0.25f;
    const float stagger = index % 2 == 0 ? q : 3.0f * q;
    return stagger - (row.Height - tile.Size.y) * 0.5f;
}

// Creates a button, appends it to _speciesButtons and hangs it under the container. Because it
// appends, DisplaySet and Preload must walk the tiles in the same order, so that position i
// belongs to tile i. Without a factory it returns null and appends nothing.
PageContainerSetButton* PageContainerSet::MakeButton(const SetsLayout::LayoutItem& tile) {
    if (_buttonFactory == nullptr) return nullptr;
    const std::string setID = _setData ? _setData->setID : std::string();
    PageContainerSetButton* button = nullptr;
    // A tile is a decoration only when it has an id and no species. One with neither takes the
    // species path with null data.
    if (!tile.SpeciesData && !tile.DecorationID.empty()) {
        button = &_buttonFactory->CreateDecorationButton(Book(), _section, tile.DecorationID, setID);
    } else {
        button = &_buttonFactory->Create(Book(), _section, tile.SpeciesData, setID);
        button->OpenSpeciesPage = _openSpeciesSection;
    }
    _speciesButtons.emplace_back(*button);
    // A button that brings no Parent acts as its own, so later code can hide and move it through
    // Parent either way.
    if (button->Parent.get() == nullptr) button->Parent = button->sceneObject();
    if (eng::UiRect* buttons = buttonContainer.get())
        button->Parent->setParent(&buttons->sceneObject(), false);
    return button;
}

// Fills one tile, reusing the button at that position if it still exists. index is shared with
// DisplaySet and goes up even when no button could be made, so its final value is the number of
// tiles handled.
void PageContainerSet::SetUpSpeciesButton(const SetsLayout::LayoutItem& tile, float yOffset, float rowTop,
                                          int& index) {
    PageContainerSetButton* button = nullptr;
    const std::string setID = _setData ? _setData->setID : std::string();
    if (static_cast<std::size_t>(index) < _speciesButtons.size() && _speciesButtons[index].get() != nullptr) {
        button = _speciesButtons[index].get();
        if (!tile.SpeciesData && !tile.DecorationID.empty())
            button->SetupDecorationButton(Book(), tile.DecorationID, setID);
        else
            button->Setup(Book(), _section, tile.SpeciesData, setID);
        if (tile.SpeciesData) button->OpenSpeciesPage = _openSpeciesSection;
    } else {
        button = MakeButton(tile);
    }
    ++index;
    if (button == nullptr) return;
    const float containerWidth = buttonContainer.get() != nullptr ? buttonContainer->sizeDelta().x : 0.0f;
    if (eng::SceneObject* parent = button->Parent.get())
        parent->transform().setLocalPosition({-containerWidth * 0.5f, _totalHeight, 0.0f});
    // The offset is subtracted because down is negative y here: tile y 0, rowTop -210 and an
    // offset of 20 give -230.
    button->sceneObject().transform().setLocalPosition(
        {tile.Position.x, tile.Position.y + rowTop - yOffset, 0.0f});
    if (eng::UiRect* box = button->rect.get()) box->setSizeDelta(tile.Size);
    // With CustomGridLayout the tile position just set is dropped for the local origin.
    // ManualStart comes last, once data, size and place are in.
    if (button->CustomGridLayout) button->sceneObject().transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    button->ManualStart();
}

// Waits for the sprite first and touches the image only afterwards. The type is copied and row
// points into a constant table, so both stay valid across the wait.
eng::Task<> PageContainerSet::SetUpBackingEmbellishment() {
    const auto type = static_cast<SetType>(_setType);
    const EmbellishmentRow* row = nullptr;
    for (const EmbellishmentRow& candidate : kEmbellishments)
        if (candidate.type == type) row = &candidate;
    SpritePtr picture;
    if (row != nullptr && _assetLoader != nullptr) {
        switch (type) {
            case SetType::FROG:
                picture = co_await _assetLoader->GetCreatureIconSprite("frog", destroyToken());
                break;
            case SetType::BEEFLY:
                picture = co_await _assetLoader->GetCreatureIconSprite("Icon_BeeFly", destroyToken());
                break;
            case SetType::LOCKED_SOCIAL:
                picture = co_await _assetLoader->GetSocialHUDSprite("Backing_Social", destroyToken());
                break;
            // Of the types in the table, only MINI_EVENT_REWARD gets here. Without a configured
            // path the picture stays null.
            default:
                if (const std::string* path = VerrinConstants::addresses().find("eventBackingSpritePath"))
                    picture = co_await _assetLoader->GetSpriteByPathString(*path, destroyToken());
                break;
        }
    }
    eng::Image* embellishment = backingEmbellishment.get();
    if (embellishment == nullptr) co_return;
    // Hiding the image also removes an embellishment left from an earlier set.
    if (row == nullptr) {
        embellishment->sceneObject().setActive(false);
        co_return;
    }
    _embellishment = {row->offset, row->scale, row->alpha};
    if (eng::UiRect* box = embellishment->sceneObject().getComponent<eng::UiRect>()) {
        box->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The size follows the button container: 800 by 400 at the FROG scale of 0.9 gives 720 by
        // 360, placed at the row's offset from the centre anchor.
        const eng::Vector2 size =
            buttonContainer.get() != nullptr ? buttonContainer->sizeDelta() : eng::Vector2{};
        box->setSizeDelta(size * row->scale);
        box->setAnchoredPosition(row->offset);
    }
    embellishment->color.a = row->alpha;
    if (picture) embellishment->sprite = picture;
    embellishment->sceneObject().setActive(true);
    // Moves the locked notice to the last place among its siblings, so it comes after the
    // embellishment if they share a parent. With five children that is index 4; a notice without a
    // parent gets 0.
    if (eng::SceneObject* notice = lockedEventSetContainer.get())
        notice->setSiblingIndex(
            static_cast<int>(notice->parent() != nullptr ? notice->parent()->children().size() : 1) - 1);
}

// Hides the description and the rewards and asks for exactly one notice: the unlock score, or a
// text for frog, bee fly and mini event sets. It reads _setData without a null test, so a set must
// be present; the same holds for ShowUnlocked.
void PageContainerSet::ShowLocked() {
    const auto type = static_cast<SetType>(_setType);
    SetText(descLabel, "");
    ShowPart(descLabel, false);
    Show(decoContainer, false);
    const bool scoreNotice =
        type != SetType::FROG && type != SetType::BEEFLY && type != SetType::MINI_EVENT_REWARD;
    Show(lockedSetContainer, scoreNotice);
    if (scoreNotice) SetText(lockedSetScoreLabel, std::to_string(_setData->unlockScore));
    SetText(lockedEventSetTimer, "");
    const bool nextEventSet =
        _miniEventManager != nullptr && _miniEventManager->IsNextMiniEventSet(_setData->setID);
    switch (type) {
        case SetType::FROG:
            Show(lockedEventSetContainer, true);
            SetText(lockedEventSetLabel, Text("GLISSOMPEDIA_REQUIRES_FROG"));
            break;
        case SetType::BEEFLY:
            Show(lockedEventSetContainer, true);
            SetText(lockedEventSetLabel, Text("GLISSOMPEDIA_REQUIRES_BEE_FLY"));
            break;
        case SetType::MINI_EVENT_REWARD:
            Show(lockedEventSetContainer, true);
            SetText(lockedEventSetLabel, Text(nextEventSet ? "GLISSOMPEDIA_SET_UNLOCK_MINIEVENT"
                                                           : "GLISSOMPEDIA_SET_LOCKED_MINIEVENT"));
            SetText(descLabel, Text("GLISSOMPEDIA_OLD_EVENT"));
            break;
        default:
            Show(lockedEventSetContainer, false);
            break;
    }
    // Only the set of the next mini event counts down. self is looked up on each update, so
    // nothing happens once the page is gone. The inner callback can hold the plain pointer because
    // UpdateTimeLeft calls it before returning.
    if (nextEventSet) {
        const eng::Ref<PageContainerSet> self(*this);
        SetUpdatable([self] {
            PageContainerSet* set = self.get();
            if (set == nullptr || set->_miniEventManager == nullptr) return;
            UpdateTimeLeft(set->lockedEventSetTimer.get(),
                           set->_miniEventManager->GetTimeUntilNextMiniEvent(), [set] {
                               // The updates end first, since the time left stays below the limit
                               // and the calls below would otherwise be repeated on the next
                               // update.
                               set->EndUpdate();
                               if (StaticInterfaceLayer* root = set->_staticInterfaceLayer) {
                                   root->BlockerPressed();
                                   root->OpenBottomButtons();
                               }
                           });
        });
    }
    Show(infoButton, type != SetType::NORMAL);
}

void PageContainerSet::ShowUnlocked() {
    const auto type = static_cast<SetType>(_setType);
    // The fallback for types without a text of their own. For types outside the range tested
    // below, the label is filled but stays hidden.
    std::string key = "GLISSOMPEDIA_OLD_EVENT";
    switch (type) {
        case SetType::FROG:
            key = "FROG_TOOLTIP";
            break;
        case SetType::BEEFLY:
            key = "BEEFLY_TOOLTIP";
            break;
        case SetType::LUNAR:
            key = "LUNAR_TOOLTIP";
            break;
        case SetType::ZODIAC:
            key = "ZODIAC_TOOLTIP";
            break;
        case SetType::LOCKED_SOCIAL:
            key = "SOCIAL_TOOLTIP";
            break;
        default:
            break;
    }
    SetText(descLabel, Text(key));
    // This compares the enum's numeric values, so a type added or moved between FROG and
    // MINI_EVENT_REWARD changes which sets show a description. A completed set hides it as well.
    const bool special = _setType >= static_cast<int>(SetType::FROG) &&
                         _setType <= static_cast<int>(SetType::MINI_EVENT_REWARD);
    const bool completed =
        _collectionManager != nullptr && _collectionManager->IsSetCompleted(_setData->setID);
    ShowPart(descLabel, special && !completed);
    // Reverses what ShowLocked may have left, as one page object can show a locked set first and
    // an unlocked one later.
    Show(decoContainer, true);
    Show(lockedSetContainer, false);
    Show(lockedEventSetContainer, false);
}

// Writes the remaining time and fires the callback below one second: 0.9 fires, 1.0 does not. It
// fires on each call under that limit, so the callback has to stop the updates itself. A missing
// label doesn't hold it back.
void PageContainerSet::UpdateTimeLeft(eng::RichLabel* label, double timeLeft,
                                      const std::function<void()>& onTimerComplete) {
    if (label != nullptr)
        label->text =
            Quorrel::Extensions::TimeSpanExtension::ToPrettyString(eng::TimeSpan::FromSeconds(timeLeft));
    if (timeLeft < 1.0 && onTimerComplete) onTimerComplete();
}

// Decides for each slot whether it shows, and starts a loading task for those that do. The
// complete reward becomes claimable once the set is completed, the max reward once it is
// perfected. Without a set or a collection manager no slot shows.
void PageContainerSet::CreateDecorationRewards() {
    if (!_setData || _collectionManager == nullptr) {
        for (RewardSlot& slot : slots) {
            Show(slot.decor, false);
            Show(slot.reticleTarget, false);
            ShowPart(slot.rewardIcon, false);
        }
        return;
    }
    const std::string& setID = _setData->setID;
    const std::string* rewards[] = {&_setData->completeReward, &_setData->maxReward, &_setData->specialReward,
                                    &_setData->miniEventReward};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        RewardSlot& slot = slots[i];
        // The special reward is never claimable in this game.
        const bool hidden = rewards[i]->empty() || slot.icon.get() == nullptr || i == 2;
        if (hidden) {
            Show(slot.decor, false);
            Show(slot.reticleTarget, false);
            ShowPart(slot.rewardIcon, false);
            continue;
        }
        Show(slot.decor, true);
        ShowPart(slot.rewardIcon, true);
        const eng::Ref<PageContainerSet> self(*this);
        if (i == 0) {
            const bool claimed = _collectionManager->IsSetCompleteRewardClaimed(setID);
            // The backing is on while the reward is unclaimed; ClaimReward switches it off later.
            if (OnOffSpriteSwitcher* backing = slot.backingSwitcher.get()) backing->Set(!claimed);
            Quorrel::Awaiting::Forget(
                startTask(SetUpRewardDisplay(DecorationRewardTypes::Complete, *rewards[i], claimed,
                                             _collectionManager->IsSetCompleted(setID), [self] {
                                                 if (PageContainerSet* set = self.get())
                                                     set->ClaimCompleteReward();
                                             })));
        } else if (i == 1) {
            const bool claimed = _collectionManager->IsSetMaxRewardClaimed(setID);
            if (OnOffSpriteSwitcher* backing = slot.backingSwitcher.get()) backing->Set(!claimed);
            Quorrel::Awaiting::Forget(
                startTask(SetUpRewardDisplay(DecorationRewardTypes::Max, *rewards[i], claimed,
                                             _collectionManager->IsSetPerfected(setID), [self] {
                                                 if (PageContainerSet* set = self.get())
                                                     set->ClaimMaxReward();
                                             })));
        } else {
            // Passing false and an empty callback gives this slot its picture and its claimed or
            // locked look, but no reticle.
            Quorrel::Awaiting::Forget(startTask(
                SetUpRewardDisplay(DecorationRewardTypes::MiniEvent, *rewards[i],
                                   _collectionManager->IsSetMiniEventRewardClaimed(setID), false, {})));
        }
    }
}

// Takes the claimed or locked look from the book's materials and colours. The colour override
// applies to unclaimed icons only. Without a book the material is empty and the colour is the
// default one, unless the override sets it.
void PageContainerSet::SetIconLook(RewardSlot& slot, bool claimed) {
    eng::Image* icon = slot.icon.get();
    if (icon == nullptr) return;
    MenuBookTemplateView* book = Book();
    slot.iconMaterial = book == nullptr ? std::string()
                        : claimed       ? book->UnlockedMaterial
                                        : book->LockedMaterial;
    if (claimed)
        icon->color = book != nullptr ? book->UnLockedColour : eng::Color{};
    else if (_shouldOverrideLockedColour)
        icon->color = _lockedDecorationIconColour;
    else
        icon->color = book != nullptr ? book->LockedColour : eng::Color{};
}

// Loads the reward's sprite, then fills the slot and adds a reticle if the reward can be claimed.
// rewardID and claim are taken by value because the task may resume after the caller has returned.
eng::Task<> PageContainerSet::SetUpRewardDisplay(DecorationRewardTypes type, std::string rewardID,
                                                 bool claimed, bool claimable, std::function<void()> claim) {
    const int generation = _displayGeneration;
    const auto slotIndex = static_cast<std::size_t>(type);
    std::string decorationID = rewardID;
    // Drops everything up to the first underscore for the sprite lookup: "set_rose_red" becomes
    // "rose_red", and an id without an underscore is unchanged. The pop-up below still gets the
    // full rewardID.
    if (_useOldDecorIDStyle) {
        if (auto underscore = decorationID.find('_'); underscore != std::string::npos)
            decorationID = decorationID.substr(underscore + 1);
    }
    SpritePtr picture;
    if (_assetLoader != nullptr)
        picture = co_await _assetLoader->GetDecorationSprite(decorationID, destroyToken());
    // Without this check, a slow load from an earlier display could put the former set's picture
    // into the slot.
    if (generation != _displayGeneration) co_return;
    RewardSlot& slot = slots[slotIndex];
    if (!picture) {
        eng::logWarning("Couldn't get decoration sprite");
        co_return;
    }
    if (RewardIconUITemplate* popUp = slot.rewardIcon.get())
        popUp->SetUp(RewardIconUITemplate::Reward{rewardID, 1}, picture);
    if (eng::Image* icon = slot.icon.get()) {
        icon->sprite = picture;
        icon->color.a = 1.0f;
    }
    SetIconLook(slot, claimed);
    if (!claimable || claimed || !claim || _reticleFactory == nullptr) co_return;
    // A slot without its own reticle target falls back to its decor object.
    eng::SceneObject* anchor =
        slot.reticleTarget.get() != nullptr ? slot.reticleTarget.get() : slot.decor.get();
    if (anchor == nullptr) co_return;
    const eng::Ref<PageContainerSet> self(*this);
    // The action handed to the reticle claims first, then plays the sound and the particle effect
    // at the slot. It captures the slot's index and looks the page up through self, so it does
    // nothing once the page is gone.
    ReticleUITemplate& reticle = _reticleFactory->Create([self, claim, slotIndex] {
        PageContainerSet* set = self.get();
        if (set == nullptr) return;
        claim();
        if (set->_audioController != nullptr) set->_audioController->PlayAudioEvent(CLAIM_AUDIO);
        MenuBookTemplateView* book = set->Book();
        if (book != nullptr && book->particleEffectAction) {
            if (eng::SceneObject* decor = set->slots[slotIndex].decor.get())
                book->particleEffectAction(decor->transform(), eng::Vector3{0.0f, 0.0f, 0.0f});
        }
    });
    reticle.AddReticleToGameObject(*anchor, {0.0f, 0.0f, 0.0f}, ReticleUITemplate::ReticleMode::Attention);
    reticle.sceneObject().transform().setLocalScale(
        {_reticleScaleMultiplier, _reticleScaleMultiplier, _reticleScaleMultiplier});
    reticle.SetVisible(true, false);
    AddActiveReticle(reticle.sceneObject());
    // Kept so that SlotReticle can find it and ClaimReward or the next ManualStart can let go of
    // it.
    _slotReticles[slotIndex] = reticle;
}

ReticleUITemplate* PageContainerSet::SlotReticle(DecorationRewardTypes slot) const {
    return _slotReticles[static_cast<std::size_t>(slot)].get();
}

void PageContainerSet::ClaimCompleteReward() {
    ClaimReward(_claimCompleteReward, DecorationRewardTypes::Complete, true);
}
void PageContainerSet::ClaimMaxReward() {
    ClaimReward(_claimMaxReward, DecorationRewardTypes::Max, true);
}
void PageContainerSet::ClaimSpecialReward() {
    ClaimReward(_claimSpecialReward, DecorationRewardTypes::Special, false);
}

// Shared path of the three claims: forget the reticle, run the caller's callback with the set id,
// then restyle the slot. The claimed look is set directly, without asking the collection manager,
// so it doesn't depend on what the callback has updated.
void PageContainerSet::ClaimReward(const ClaimAction& claimReward, DecorationRewardTypes type,
                                   bool withBacking) {
    if (!_setData) return;
    const auto index = static_cast<std::size_t>(type);
    _slotReticles[index] = {};
    if (claimReward) claimReward(_setData->setID);
    RewardSlot& slot = slots[index];
    SetIconLook(slot, true);
    if (withBacking)
        if (OnOffSpriteSwitcher* backing = slot.backingSwitcher.get()) backing->Set(false);
    // By now the claim is done; a missing pop-up skips only the reward animation.
    RewardIconUITemplate* popUp = slot.rewardIcon.get();
    if (popUp == nullptr) return;
    if (_useSimplifiedRewardDisplayLogic) {
        popUp->ShowReward(_rewardFadeTime, _rewardHoldTime);
        return;
    }
    BookParts::FlyRewardIcon(*popUp, slot.icon.get(), 0.0f, 2.15f);
}

// Creates and fills buttons for the stored rows ahead of display and starts sprite loads. It needs
// Setup first, since it walks _rows, and goes through the tiles in DisplaySet's order so that the
// buttons are found again by position.
void PageContainerSet::Preload() {
    PageContainer::ManualStart();
    ResetRewardPopUps();
    int index = 0;
    for (const auto& [rowIndex, row] : _rows) {
        for (const SetsLayout::LayoutItem& tile : row.Items) {
            PageContainerSetButton* button = nullptr;
            if (static_cast<std::size_t>(index) < _speciesButtons.size() &&
                _speciesButtons[index].get() != nullptr) {
                button = _speciesButtons[index].get();
                button->Setup(Book(), _section, tile.SpeciesData, _setData ? _setData->setID : std::string());
            } else {
                button = MakeButton(tile);
            }
            ++index;
            if (button != nullptr) button->PreloadSprite();
        }
    }
    if (_assetLoader == nullptr || !_setData) return;
    for (const std::string* reward : {&_setData->completeReward, &_setData->maxReward,
                                      &_setData->specialReward, &_setData->miniEventReward})
        if (!reward->empty())
            Quorrel::Awaiting::Forget(startTask(_assetLoader->GetDecorationSprite(*reward, destroyToken())));
    Quorrel::Awaiting::Forget(startTask(_assetLoader->GetCreatureIconSprite("frog", destroyToken())));
    Quorrel::Awaiting::Forget(startTask(_assetLoader->GetCreatureIconSprite("beeflyb", destroyToken())));
    Quorrel::Awaiting::Forget(startTask(_assetLoader->GetSocialHUDSprite("Backing_Social", destroyToken())));
}

// Both social types share one article; a type without a case opens nothing.
void PageContainerSet::SetInfoButtonPressed() {
    if (_zendeskManager == nullptr) return;
    switch (static_cast<SetType>(_setType)) {
        case SetType::UNLOCKED_SOCIAL:
        case SetType::LOCKED_SOCIAL:
            _zendeskManager->OpenArticleByKey("article-SocialSetFlowers");
            break;
        case SetType::LUNAR:
            _zendeskManager->OpenArticleByKey("article-LunarSetFlowers");
            break;
        case SetType::ZODIAC:
            _zendeskManager->OpenArticleByKey("article-ZodiacSetFlowers");
            break;
        default:
            break;
    }
}

// Releases the callbacks and whatever they captured. ClaimReward tests its callback, so a claim
// after this point would skip the call.
void PageContainerSet::onDestroy() {
    _openSpeciesSection = nullptr;
    _claimCompleteReward = _claimMaxReward = _claimSpecialReward = nullptr;
}

}  // namespace VerrinGamePlatform::UI
