/*
 * Fills the cards of up to two reward species and a decoration in two separate passes.
 * InitRewardNodes reads the ids and loads the pictures as a coroutine, at Init and at each started
 * event. RefreshRewardNodes works from the stored ids, setting colours, names and reveal flags at
 * ShowBlock and on each points change. Both reach a species' elements through Parts, a bundle of
 * references to the block's own members. The _readings counter ties each load to the reading that
 * began it, so late pictures of an earlier event are dropped. Init has to come before ShowBlock,
 * as the ids and services come from it.
 */
#include "platform/UI/MiniEventSpecialRewardBlock.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/Rarity.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookParts.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "platform/UI/RarityGraphicTinter.h"

namespace VerrinGamePlatform::UI {

using BookParts::SetText;
using BookParts::Show;
using BookParts::ShowPart;

// One reward species' elements.
struct MiniEventSpecialRewardBlock::SpeciesParts {
    // References rather than copies: Build fills the block's fields through them, and
    // RefreshSpecies stores its flag through revealed.
    eng::Ref<eng::SceneObject>& obj;
    eng::Ref<ButtonDownStateHandler>& downState;
    eng::Ref<eng::Image>&bird, &shadow, &egg, &nodeEgg, &nodeFace;
    eng::Ref<RarityGraphicTinter>& rarityGlow;
    eng::Ref<eng::RichLabel>& name;
    // Follows the member, so after a new event it names the new species; the loads therefore carry
    // their own copy of the id.
    const std::string& id;
    bool& revealed;
};

// Any value other than 1 gives the second species. The initialisers must keep the field order of
// SpeciesParts: the five images share one type, so swapping two of them would still compile.
MiniEventSpecialRewardBlock::SpeciesParts MiniEventSpecialRewardBlock::Parts(int which) {
    if (which == 1)
        return {Species1Obj,  Species1DownState, Species1Bird,     Species1Shadow,
                Species1Egg,  Species1NodeEgg,   Species1NodeFace, Species1RarityGlow,
                Species1Name, _species1ID,       _species1Revealed};
    return {Species2Obj,  Species2DownState, Species2Bird,     Species2Shadow,
            Species2Egg,  Species2NodeEgg,   Species2NodeFace, Species2RarityGlow,
            Species2Name, _species2ID,       _species2Revealed};
}

// The reference data is required and kept as a pointer, so it has to outlive the block. Each of
// the other services may be null and is checked where it is used.
void MiniEventSpecialRewardBlock::Init(Data::Reference& reference, Sprites::AssetLoader* assetLoader,
                                       ILocalisationProvider* localisation,
                                       Managers::MiniEventManager* miniEventManager,
                                       Managers::DecorationManager* decorationManager,
                                       Managers::CollectionManager* collectionManager) {
    _reference = &reference;
    _assetLoader = assetLoader;
    _localisation = localisation;
    _miniEventManager = miniEventManager;
    _decorationManager = decorationManager;
    _collectionManager = collectionManager;
    // This first reading covers an event that is already running; the connection below covers
    // those that start later. Init does not wait for the pictures.
    Quorrel::Awaiting::Forget(startTask(InitRewardNodes()));
    if (_miniEventManager != nullptr)
        _eventStarted = _miniEventManager->OnMiniEventStarted.connect(
            [this](bool) { Quorrel::Awaiting::Forget(startTask(InitRewardNodes())); });
}

void MiniEventSpecialRewardBlock::BindActions(DisplayAction displaySpeciesAction,
                                              DisplayAction displayDecorAction) {
    _displaySpeciesAction = std::move(displaySpeciesAction);
    _displayDecorAction = std::move(displayDecorAction);
}

// Without a localisation provider the key itself is shown.
std::string MiniEventSpecialRewardBlock::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

// ---- The rewards ----

eng::Task<> MiniEventSpecialRewardBlock::InitRewardNodes() {
    // Counted before the early return, so that even a reading that finds no nodes makes the loads
    // still under way stale.
    const unsigned reading = ++_readings;
    if (_miniEventManager == nullptr || _miniEventManager->RewardNodeList().empty()) co_return;
    _species1ID = _miniEventManager->GetRewardSpecies1();
    _species2ID = _miniEventManager->GetRewardSpecies2();
    _decorID = _miniEventManager->GetRewardDecor();
    // An empty id means the event does not give that reward, and its card is hidden.
    Show(Species1Obj, !_species1ID.empty());
    Show(Species2Obj, !_species2ID.empty());
    Show(DecorObj, !_decorID.empty());
    // This label takes the place of the cards, so it shows only when all three ids are empty.
    ShowPart(AllSpeciesCollected, _species1ID.empty() && _species2ID.empty() && _decorID.empty());
    SetFinishTip();
    if (_decorID.empty()) {
        // A present stands in for the decoration this event does not give.
        Show(AbilityIconObj, false);
        SetText(AbilityDescrition, "");
    } else if (_decorationManager != nullptr) {
        SetText(AbilityDescrition, _decorationManager->GetDecorAbilityNameByID(_decorID));
    }
    // Copies, because a newer event can overwrite the members while this coroutine waits for a
    // picture.
    const std::string species1 = _species1ID, species2 = _species2ID, decor = _decorID;
    // The loads run one after another: the second species starts when the first is done, and the
    // decoration comes last.
    if (!species1.empty()) co_await LoadSpecies(1, species1, reading);
    if (!species2.empty()) co_await LoadSpecies(2, species2, reading);
    if (_assetLoader == nullptr || reading != _readings) co_return;
    std::shared_ptr<eng::Sprite> decorSprite;
    if (decor.empty())
        decorSprite = co_await _assetLoader->GetShopSprite("ShopPresent", destroyToken());
    else
        decorSprite = co_await _assetLoader->GetDecorationSprite(decor, destroyToken());
    // A newer reading may have begun during the wait just ended, so the number is compared again
    // before the picture is set. Any new co_await here or in LoadSpecies needs the same check
    // after it.
    if (reading != _readings) co_return;
    if (eng::Image* icon = DecorIcon.get()) icon->sprite = std::move(decorSprite);
}

// Takes the id by value, so the coroutine keeps its own string across its waits whatever happens
// to the caller's.
eng::Task<> MiniEventSpecialRewardBlock::LoadSpecies(int which, std::string speciesID, unsigned reading) {
    if (reading != _readings) co_return;
    // The parts name this block's own members, which stay where they are across the loads.
    const SpeciesParts parts = Parts(which);
    if (RarityGraphicTinter* glow = parts.rarityGlow.get()) {
        const std::string rarity = _reference->GetSpeciesRarityForID(speciesID);
        // An index of 0 or less is not passed on, and the glow keeps the look it had.
        if (const int index = _reference->GetTraitIndexFromRarity(rarity); index > 0)
            glow->SetRarity(static_cast<Enumerations::Rarity>(index));
    }
    // Uses the flag stored by the last refresh, which is false at first, so the name reads as
    // UNKNOWN until RefreshSpecies sets it anew.
    SetText(parts.name, GetSpeciesString(parts.revealed, speciesID));
    if (_assetLoader == nullptr) co_return;
    std::shared_ptr<eng::Sprite> large =
        co_await _assetLoader->GetLargeButterflySprite(speciesID, destroyToken());
    if (reading != _readings) co_return;
    // The bird and its shadow share one sprite; RefreshSpecies tells them apart by colour and
    // visibility.
    if (eng::Image* bird = parts.bird.get()) bird->sprite = large;
    if (eng::Image* shadow = parts.shadow.get()) shadow->sprite = large;
    // This game sizes the large picture and its shadow to the species' own proportions.
    const eng::Vector2 size = _assetLoader->GetSpriteSizeForSpeciesID(speciesID);
    // Both rects get the same doubled size so the shadow keeps matching the bird: a species size
    // of 90 by 120 gives 180 by 240, in place of the 200 by 200 set in Build.
    for (const eng::Ref<eng::Image>* image : {&parts.bird, &parts.shadow})
        if (eng::Image* shown = image->get())
            if (auto* rect = shown->sceneObject().getComponent<eng::UiRect>())
                rect->setSizeDelta({size.x * 2.0f, size.y * 2.0f});
    std::shared_ptr<eng::Sprite> egg =
        co_await _assetLoader->GetMiniEventEggSprite(speciesID, destroyToken());
    if (reading != _readings) co_return;
    if (eng::Image* image = parts.egg.get()) image->sprite = egg;
    if (eng::Image* image = parts.nodeEgg.get()) image->sprite = egg;
    std::shared_ptr<eng::Sprite> face =
        co_await _assetLoader->GetSmallButterflySprite(speciesID, destroyToken());
    if (reading != _readings) co_return;
    // The face goes to one image and can be moved, while the egg above is copied because two
    // images share it.
    if (eng::Image* image = parts.nodeFace.get()) image->sprite = std::move(face);
}

// ---- The reveal ----

bool MiniEventSpecialRewardBlock::NodeAchieved(int index) const {
    if (_miniEventManager == nullptr) return false;
    auto& nodes = _miniEventManager->RewardNodeList();
    // The negative test has to come before the cast, which would turn -1 into a huge index. A path
    // shorter than expected counts as not achieved: with 10 nodes, index 9 is the last and index
    // 15 gives false.
    if (index < 0 || static_cast<std::size_t>(index) >= nodes.size()) return false;
    auto& node = nodes[static_cast<std::size_t>(index)];
    // Achieved is a callable that may be unset, so it is tested before it is called; an unset one
    // counts as not achieved.
    return node.Achieved && node.Achieved();
}

// Unless the event hides its species until discovered, the answer is true for any id. When it
// does, an owned level of 0 already counts as discovered and a negative one does not; without a
// collection manager the species stays hidden.
bool MiniEventSpecialRewardBlock::ShouldShowSpeciesRevealed(const std::string& speciesID) const {
    if (_miniEventManager == nullptr || !_miniEventManager->HideSpeciesDetailsUntilDiscovered()) return true;
    return _collectionManager != nullptr &&
           _collectionManager->GetHighestLevelOwnedSpeciesByID(speciesID) >= 0;
}

// An event that hides its decoration makes the player wait for index 15 instead of index 9.
// Indexes count from 0, so these are the sixteenth and the tenth node. Without an event manager
// NodeAchieved gives false and the decoration stays dark.
bool MiniEventSpecialRewardBlock::ShouldShowDecorRevealed() const {
    const bool hidden = _miniEventManager != nullptr && _miniEventManager->HideDecorDetailsUntilDiscovered();
    return NodeAchieved(hidden ? DECOR_INDEX : DECOR_REVEAL_INDEX);
}

std::string MiniEventSpecialRewardBlock::GetSpeciesString(bool speciesRevealed,
                                                          const std::string& speciesID) const {
    return speciesRevealed ? Text(speciesID) : Text("UNKNOWN");
}

// Runs after each reading and at the end of each refresh, so the text changes over once the event
// is completed while the block is shown. The tip is hidden when the event gives no decoration.
void MiniEventSpecialRewardBlock::SetFinishTip() {
    ShowPart(FinisheEventTip, !_decorID.empty());
    if (_decorID.empty()) return;
    const bool completed = _miniEventManager != nullptr && _miniEventManager->IsMiniEventCompleted();
    SetText(FinisheEventTip,
            Text(completed ? "MINI_EVENT_REWARD_COMPLETE_TEXT" : "MINIEVENT_FINISH_EVENT_TIP"));
}

// The refresh comes first because points changes are not followed while the block is hidden, and
// the stored look may be out of date.
void MiniEventSpecialRewardBlock::ShowBlock() {
    RefreshRewardNodes();
    if (_miniEventManager != nullptr)
        _pointsChanged = _miniEventManager->OnPointsChangedAction.connect(
            [this](int basePoints, int buffPoints) { RefreshRewardNodes(basePoints, buffPoints); });
}

// Only the points are let go. The event connection stays, so a new event's rewards are read even
// while the block is hidden.
void MiniEventSpecialRewardBlock::HideBlock() {
    _pointsChanged.disconnect();
}

// The points themselves are ignored: a change only prompts a refresh, which asks the manager about
// the nodes again.
void MiniEventSpecialRewardBlock::RefreshRewardNodes(int, int) {
    RefreshRewardNodes();
}

void MiniEventSpecialRewardBlock::RefreshSpecies(int which, bool revealed) {
    SpeciesParts parts = Parts(which);
    // Writes through the reference into the block's own flag, which DisplaySpecies2 and
    // LoadSpecies read later.
    parts.revealed = revealed;
    const eng::Color look = revealed ? ACTIVE_COLOR : DISACTIVE_COLOR;
    if (eng::Image* bird = parts.bird.get()) bird->color = look;
    if (eng::Image* egg = parts.egg.get()) egg->color = look;
    // A hidden species is itself drawn as a dark, half-transparent shape, so its shadow is
    // switched off.
    ShowPart(parts.shadow, revealed);
    if (eng::Image* face = parts.nodeFace.get()) face->color = revealed ? ACTIVE_COLOR : COLOR_UNACHIEVED;
    SetText(parts.name, GetSpeciesString(revealed, parts.id));
}

void MiniEventSpecialRewardBlock::RefreshRewardNodes() {
    if (!_species1ID.empty()) {
        const bool revealed = ShouldShowSpeciesRevealed(_species1ID);
        // The press effect is turned off while the first species is hidden and comes back with the
        // reveal. No node is asked for here, unlike the second species, which needs its node as
        // well.
        if (ButtonDownStateHandler* press = Species1DownState.get()) press->DisableDownState(!revealed);
        RefreshSpecies(1, revealed);
    }
    // The second species can be tapped also while hidden: its panel shows the silhouette.
    if (!_species2ID.empty())
        RefreshSpecies(2, NodeAchieved(SPECIES2_REVEAL_INDEX) && ShouldShowSpeciesRevealed(_species2ID));
    _decorRevealed = ShouldShowDecorRevealed();
    if (_decorID.empty()) {
        // With no decoration to show, the card holds only the present picture; it gets no press
        // effect, and DisplayDecor ignores its tap.
        if (ButtonDownStateHandler* press = DecorDownState.get()) press->DisableDownState(true);
    } else {
        Show(AbilityIconObj, _decorRevealed);
    }
    if (eng::Image* icon = DecorIcon.get()) icon->color = _decorRevealed ? ACTIVE_COLOR : DISACTIVE_COLOR;
    // Starts from the general hint, which stays in place when the decoration is hidden, absent or
    // has no name to be found.
    std::string name = Text("SPECIAL_ABILITY_DECORATION");
    if (_decorRevealed && !_decorID.empty()) {
        // The decoration comes from the event's saved gifts: a string that names nothing keeps the hint.
        try {
            name = _reference->GetLocalisedNameForItem(std::optional<std::string>(_decorID));
        } catch (const std::exception& error) {
            eng::logWarning("[MiniEventSpecialRewardBlock] No name for '" + _decorID + "': " + error.what());
        }
    }
    SetText(DecorName, name);
    SetFinishTip();
}

// ---- The taps ----

void MiniEventSpecialRewardBlock::DisplaySpecies1() {
    // Works the answer out anew at the tap. DisplaySpecies2 passes the stored flag instead,
    // because that one also includes the node condition, which ShouldShowSpeciesRevealed does not
    // know.
    if (_displaySpeciesAction) _displaySpeciesAction(_species1ID, ShouldShowSpeciesRevealed(_species1ID));
}

void MiniEventSpecialRewardBlock::DisplaySpecies2() {
    if (_displaySpeciesAction) _displaySpeciesAction(_species2ID, _species2Revealed);
}

void MiniEventSpecialRewardBlock::DisplayDecor() {
    if (_decorID.empty() || !_displayDecorAction) return;
    _displayDecorAction(_decorID, _decorRevealed);
}

// ---- The elements ----

MiniEventSpecialRewardBlock& MiniEventSpecialRewardBlock::Build(eng::SceneObject& parent) {
    eng::SceneObject& root =
        eng::UiBuilder::makeRect(parent, "SpecialRewardBlock", {0.5f, 0.2f}, {1000, 400});
    auto& block = root.addComponent<MiniEventSpecialRewardBlock>();
    // The click handlers below keep this Ref instead of a bare pointer, so a click that comes
    // after the block is gone finds null and does nothing.
    const eng::Ref<MiniEventSpecialRewardBlock> held(&block);
    const auto image = [](eng::SceneObject& under, const char* name, eng::Vector2 at, eng::Vector2 size) {
        return eng::Ref<eng::Image>(
            eng::UiBuilder::makeRect(under, name, at, size).addComponent<eng::Image>());
    };
    const auto label = [](eng::SceneObject& under, const char* name, eng::Vector2 at) {
        auto& made = eng::UiBuilder::makeRect(under, name, at, {300, 60}).addComponent<eng::RichLabel>();
        made.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(made);
    };
    // A reward's button: its press effect and its tap.
    const auto reward = [&](const char* name, float x, void (MiniEventSpecialRewardBlock::*tap)(),
                            eng::Ref<ButtonDownStateHandler>& downState) -> eng::SceneObject& {
        eng::SceneObject& object = eng::UiBuilder::makeRect(root, name, {x, 0.55f}, {300, 300});
        object.addComponent<eng::Image>();
        auto& press = object.addComponent<ButtonDownStateHandler>();
        press.buttonTransform = object;
        downState = press;
        // Copies held and tap into the handler, which outlives this function; capturing them by
        // reference would leave it with dangling names.
        object.addComponent<eng::Button>().onClick += [held, tap] {
            if (MiniEventSpecialRewardBlock* shown = held.get()) (shown->*tap)();
        };
        return object;
    };
    // Parts returns references, so each assignment here lands in the new block's Species1 or
    // Species2 fields, and which also picks the matching tap method.
    const auto species = [&](int which, const char* name, float x) {
        SpeciesParts parts = block.Parts(which);
        eng::SceneObject& object = reward(name, x,
                                          which == 1 ? &MiniEventSpecialRewardBlock::DisplaySpecies1
                                                     : &MiniEventSpecialRewardBlock::DisplaySpecies2,
                                          parts.downState);
        parts.obj = object;
        // Stands 0.02 off the bird on both axes, which is 6 units on a card of 300.
        parts.shadow = image(object, "Shadow", {0.52f, 0.58f}, {200, 200});
        parts.bird = image(object, "Bird", {0.5f, 0.6f}, {200, 200});
        parts.egg = image(object, "Egg", {0.2f, 0.2f}, {80, 80});
        parts.nodeEgg = image(object, "NodeEgg", {0.8f, 0.2f}, {60, 60});
        parts.nodeFace = image(object, "NodeFace", {0.8f, 0.35f}, {60, 60});
        parts.name = label(object, "Name", {0.5f, 0.05f});
    };
    // The cards are 300 wide in a block of 1000, so centres at 0.2, 0.5 and 0.8 make them span 50
    // to 350, 350 to 650 and 650 to 950: edge to edge, with no overlap.
    species(1, "Species1", 0.2f);
    species(2, "Species2", 0.5f);
    eng::SceneObject& decor =
        reward("Decor", 0.8f, &MiniEventSpecialRewardBlock::DisplayDecor, block.DecorDownState);
    block.DecorObj = decor;
    block.DecorIcon = image(decor, "Icon", {0.5f, 0.6f}, {200, 200});
    block.DecorName = label(decor, "Name", {0.5f, 0.05f});
    eng::SceneObject& ability = eng::UiBuilder::makeRect(decor, "AbilityIcon", {0.85f, 0.85f}, {60, 60});
    ability.addComponent<eng::Image>();
    block.AbilityIconObj = ability;
    block.AbilityDescrition = label(decor, "AbilityDescription", {0.5f, -0.1f});
    // This tip and the label after it hang under the root and not under a card, so they can show
    // while the cards are hidden.
    block.FinisheEventTip = label(root, "FinishEventTip", {0.5f, 0.95f});
    block.AllSpeciesCollected = label(root, "AllSpeciesCollected", {0.5f, 0.5f});
    return block;
}

}  // namespace VerrinGamePlatform::UI
