/*
 * Builds and drives one reward of the path: its pictures, the segment behind it, the ready marker,
 * the count of waiting claims and the turning beams. BindData stores an index, and BoundNode looks
 * up the manager's record for it at each use. Bindings, points changes and claims all end in
 * RefreshNode, which works out the look from that record and starts the picture loads once per
 * binding. The loads run as tasks, and a load number keeps a late picture from replacing a newer
 * one. A tap goes to OnClicked, which claims an achieved reward or shows a tool tip for one not
 * yet achieved.
 */
#include "platform/UI/MiniEventRewardPathNode.h"

#include <cmath>
#include <exception>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/Rarity.h"
#include "platform/Enumerations/RarityOperations.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "platform/UI/RarityColours.h"
#include "platform/UI/RarityGraphicTinter.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

namespace {

using Enumerations::SheetItemCategories;

template <class T>
void NodeShowObjectOf(const eng::Ref<T>& component, bool shown) {
    // Switches the component's whole object, children included, not just the component.
    if (T* found = component.get()) found->sceneObject().setActive(shown);
}

void NodeShow(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

void NodeTint(const eng::Ref<eng::Image>& image, const eng::Color& colour) {
    if (eng::Image* found = image.get()) found->color = colour;
}

// The layout's colours of the egg's rarity mark.
const RarityColours& NodeRarityColours() {
    // Static because Build gives each tinter the address of this table, so it has to outlive the
    // nodes.
    static const RarityColours colours{{0.8f, 0.8f, 0.8f, 1.0f},
                                       {0.4f, 0.8f, 0.3f, 1.0f},
                                       {0.3f, 0.5f, 1.0f, 1.0f},
                                       {0.7f, 0.3f, 0.9f, 1.0f},
                                       {1.0f, 0.7f, 0.1f, 1.0f}};
    return colours;
}

eng::Image& NodeImage(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                      eng::Vector2 size) {
    auto& image = eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::Image>();
    // Pictures lie over the node's button, so they must let taps through to it.
    image.raycastTarget = false;
    return image;
}

eng::RichLabel& NodeText(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    auto& label =
        eng::UiBuilder::makeRect(parent, name, anchor, {80.0f, 40.0f}).addComponent<eng::RichLabel>();
    label.raycastTarget = false;
    return label;
}

}  // namespace

MiniEventRewardPathNode& MiniEventRewardPathNode::Build(eng::SceneObject& parent, const std::string& name,
                                                        eng::Vector3 position) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, {0.5f, 0.5f}, {160.0f, 160.0f});
    // Anchored at the parent's centre, so the position is an offset from there; its z is dropped.
    object.getComponent<eng::UiRect>()->setAnchoredPosition({position.x, position.y});
    auto& node = object.addComponent<MiniEventRewardPathNode>();

    // The segment behind the node, turned to the path's angle on showing.
    eng::SceneObject& segment = eng::UiBuilder::makeRect(object, "BackPath", {0.5f, 0.5f}, {240.0f, 40.0f});
    node.BackPathSlide = segment.addComponent<eng::Slider>();
    node.pathFillImage = NodeImage(segment, "Fill", {0.5f, 0.5f}, {240.0f, 40.0f});

    eng::SceneObject& glowBack = eng::UiBuilder::makeRect(object, "GlowBack", {0.5f, 0.5f}, {260.0f, 260.0f});
    NodeImage(glowBack, "Glow", {0.5f, 0.5f}, {260.0f, 260.0f});
    // The glows, the beams, the ready marker and the badge start hidden, as a node has no record
    // until it is bound.
    glowBack.setActive(false);
    node._glowBack = glowBack;
    eng::SceneObject& beams = eng::UiBuilder::makeRect(object, "BeamsBack", {0.5f, 0.5f}, {300.0f, 300.0f});
    for (int i = 0; i < 2; ++i)
        node._beams.push_back(NodeImage(beams, "Beam" + std::to_string(i), {0.5f, 0.5f}, {300.0f, 300.0f}));
    beams.setActive(false);
    node._beamsBack = beams;

    // The only image here left as a raycast target: it catches the taps for the button on the same
    // object.
    auto& backing = object.addComponent<eng::Image>();
    node.Backing = backing;
    node.button = object.addComponent<eng::Button>();
    auto& pressed = object.addComponent<ButtonDownStateHandler>();
    pressed.buttonTransform = object;
    node.downStateHandler = pressed;
    node.NormalGiftIcon = NodeImage(object, "NormalGiftIcon", {0.5f, 0.5f}, {120.0f, 120.0f});
    node.RewardItemIcon = NodeImage(object, "RewardItemIcon", {0.5f, 0.5f}, {120.0f, 120.0f});
    node.EggIcon = NodeImage(object, "EggIcon", {0.3f, 0.3f}, {70.0f, 70.0f});
    auto& rarity = NodeImage(object, "EggRarity", {0.8f, 0.2f}, {40.0f, 40.0f});
    auto& tinter = rarity.sceneObject().addComponent<RarityGraphicTinter>();
    tinter.graphic = rarity;
    tinter.rarityColors = &NodeRarityColours();
    node._eggRarityImage = tinter;
    node._decorRarityImage = NodeImage(object, "DecorRarity", {0.8f, 0.2f}, {40.0f, 40.0f}).sceneObject();

    eng::SceneObject& ready = eng::UiBuilder::makeRect(object, "ReadyToClaim", {0.5f, 0.1f}, {140.0f, 50.0f});
    node.ReadyToClaimObj = ready;
    node.ReadyToClaimText = NodeText(ready, "Text", {0.5f, 0.5f});
    ready.setActive(false);
    eng::SceneObject& badge = eng::UiBuilder::makeRect(object, "Notification", {0.9f, 0.9f}, {50.0f, 50.0f});
    NodeImage(badge, "Back", {0.5f, 0.5f}, {50.0f, 50.0f});
    node.NotificationText = NodeText(badge, "Count", {0.5f, 0.5f});
    badge.setActive(false);
    node.NotificationObject = badge;
    eng::SceneObject& glowFront =
        eng::UiBuilder::makeRect(object, "GlowFront", {0.5f, 0.5f}, {200.0f, 200.0f});
    NodeImage(glowFront, "Glow", {0.5f, 0.5f}, {200.0f, 200.0f});
    glowFront.setActive(false);
    node._glowFront = glowFront;

    // The handler holds a ref, not a raw pointer, so a click that comes after the node has gone
    // does nothing.
    const eng::Ref<MiniEventRewardPathNode> held(&node);
    node.button.get()->onClick += [held] {
        if (MiniEventRewardPathNode* tapped = held.get()) tapped->OnClicked();
    };
    return node;
}

// Only stores the services; nothing is drawn until the path calls BindData.
void MiniEventRewardPathNode::Init(Sprites::AssetLoader* assetLoader, Data::Reference* reference,
                                   Managers::PlayerInventory* playerInventory,
                                   StaticInterfaceLayer* staticInterfaceLayer,
                                   ILocalisationProvider* localisationProvider,
                                   Managers::CollectionManager* collectionManager,
                                   Managers::MiniEventManager* miniEventManager,
                                   Managers::IDecorationManager* decorationManager) {
    _assetLoader = assetLoader;
    _reference = reference;
    _playerInventory = playerInventory;
    _staticInterfaceLayer = staticInterfaceLayer;
    _localisationProvider = localisationProvider;
    _collectionManager = collectionManager;
    _miniEventManager = miniEventManager;
    _decorationManager = decorationManager;
}

void MiniEventRewardPathNode::Init(int backPathRotationZ) {
    if (eng::Slider* slide = BackPathSlide.get())
        slide->sceneObject().transform().setRotation(
            eng::Quaternion::euler(0.0f, 0.0f, static_cast<float>(backPathRotationZ)));
    // A half turn about z also puts the fill upside down. A further half turn about x undoes that:
    // a point (x, y) goes to (x, -y) and then to (-x, y), so the fill runs backwards but stays
    // upright.
    if (backPathRotationZ == 180)
        if (eng::Image* fill = pathFillImage.get())
            fill->sceneObject().transform().setLocalRotation(eng::Quaternion::euler(180.0f, 0.0f, 0.0f));
}

// Gives null without a manager, with a negative index, or when the event has fewer rewards than
// the path has nodes: with 12 rewards, nodes 12 to 15 get none. The pointer reaches into the
// manager's list, so look it up again rather than keep it.
Managers::MiniEventRewardNodeData* MiniEventRewardPathNode::BoundNode() const {
    if (_miniEventManager == nullptr || _boundIndex < 0) return nullptr;
    auto& nodes = _miniEventManager->RewardNodeList();
    return static_cast<std::size_t>(_boundIndex) < nodes.size()
               ? &nodes[static_cast<std::size_t>(_boundIndex)]
               : nullptr;
}

// Binding the same index again is not skipped, because a new event uses the same indexes for other
// rewards.
void MiniEventRewardPathNode::BindData(int index) {
    _boundIndex = index;
    // A new event's node pays something else: its pictures are loaded again.
    loaded = false;
    RefreshNode();
}

// The same test as thisCycle in RefreshNode, so a change to one belongs in both. Achieved() has to
// run before AchievedCount is read.
bool MiniEventRewardPathNode::IsNodeAchievedThisPrestige() {
    Managers::MiniEventRewardNodeData* node = BoundNode();
    if (node == nullptr || !node->Achieved || !node->Achieved()) return false;
    return node->AchievedCount > _miniEventManager->GetPrestigeCount() ||
           !_miniEventManager->IsPrestigeStarted();
}

// Picks the first egg and the first decoration of a reward and ignores the rest. Fields stay empty
// where nothing matched, and callers test for that.
MiniEventRewardPathNode::Gifts MiniEventRewardPathNode::AnalyseGifts(
    const std::vector<std::string>& giftContents, const Data::Reference* reference) {
    Gifts gifts;
    for (const std::string& item : giftContents) {
        // Matches lower-case "egg" anywhere in the id.
        if (gifts.egg.empty() && item.find("egg") != std::string::npos) gifts.egg = item;
        std::vector<std::string> groups;
        // Only the new decoration format counts here. A reward with just an older Decoration item
        // gets the plain gift icon, and so does one checked without a reference, unless it has an
        // egg.
        if (gifts.decoration.empty() && reference != nullptr &&
            reference->GetCategoryForItem(item, groups) == SheetItemCategories::DecorationNewFormat)
            gifts.decoration = item;
    }
    // The species is the part between the first two underscores, or all after the first if there
    // is no second. For "egg_blue_2", cut is 3 and next is 8, so four characters from 4 give
    // "blue". An id with no underscore leaves the species empty.
    if (const std::size_t cut = gifts.egg.find('_'); cut != std::string::npos) {
        const std::size_t next = gifts.egg.find('_', cut + 1);
        gifts.species =
            gifts.egg.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1);
    }
    return gifts;
}

void MiniEventRewardPathNode::RefreshNode() {
    Managers::MiniEventRewardNodeData* node = BoundNode();
    if (node == nullptr) return;
    // A record was found, so _miniEventManager is known to be set from here on.
    const int prestige = _miniEventManager->GetPrestigeCount();
    const bool prestigeStarted = _miniEventManager->IsPrestigeStarted();
    // Achieved() recounts AchievedCount, which everything below reads.
    const bool achieved = node->Achieved && node->Achieved();
    const bool claimed = node->Claimed && node->Claimed();
    // A reward achieved in an earlier cycle still counts as achieved, but its segment fills only
    // when reached again. With prestige started and a count of 1, AchievedCount 1 leaves it empty
    // and 2 fills it. Before prestige starts, being achieved is enough.
    const bool thisCycle = achieved && (node->AchievedCount > prestige || !prestigeStarted);
    const bool claimable = achieved && !claimed;

    if (eng::Slider* slide = BackPathSlide.get()) slide->setValue(thisCycle ? 1.0f : 0.0f);
    // Both sprites must be set, or the fill keeps the picture it has.
    if (OriginalRewardPathSprite && PrestigeRewardPathSprite)
        if (eng::Image* fill = pathFillImage.get())
            fill->sprite = thisCycle && prestige >= 1 && prestigeStarted ? PrestigeRewardPathSprite
                                                                         : OriginalRewardPathSprite;
    // The gifts are read only where they are needed: the refreshes of points changes skip them.
    const bool hides = _miniEventManager->HideSpeciesDetailsUntilDiscovered() ||
                       _miniEventManager->HideDecorDetailsUntilDiscovered();
    // Empty gifts do no harm on the skipped path: the tests below pass over empty ids, and
    // LoadIcons runs only when loaded was false, in which case the gifts were read.
    const Gifts gifts = !loaded || hides ? AnalyseGifts(node->giftContents, _reference) : Gifts{};
    bool dark = !achieved;
    // Where the event hides what the player has not discovered yet (not in this game), the icon stays dark.
    if (!gifts.species.empty() && _miniEventManager->HideSpeciesDetailsUntilDiscovered() &&
        _collectionManager != nullptr &&
        _collectionManager->GetHighestLevelOwnedSpeciesByID(gifts.species) < 0)
        dark = true;
    // An undiscovered decoration darkens the icon even when the reward is achieved.
    if (!gifts.decoration.empty() && _miniEventManager->HideDecorDetailsUntilDiscovered() &&
        _decorationManager != nullptr && !_decorationManager->GetIsDecorOwned(gifts.decoration))
        dark = true;
    NodeTint(RewardItemIcon, dark ? COLOR_UNCHIEVED : COLOR_ACHIEVED);
    NodeTint(NormalGiftIcon, dark ? COLOR_UNCHIEVED : COLOR_ACHIEVED);

    SetReadyToClaim(claimable);
    // Beams already turning for a reward still waiting turn on: a points change does not restart them.
    if (!claimable || !rotateGlowRoutine) {
        // Stopping before starting keeps two routines from turning the same beams.
        StopBeams();
        ActivateRewardHighlightAnimation(claimable);
    }
    // A tap on a fully claimed node does nothing, so its pressed look is turned off as well.
    if (ButtonDownStateHandler* pressed = downStateHandler.get())
        pressed->DisableDownState(achieved && claimed);

    if (NotificationObject || NotificationText) {
        const Data::MiniEventTarsuBucket* bucket =
            _playerInventory != nullptr ? _playerInventory->MiniEventBucket() : nullptr;
        // A claim list shorter than the node's place counts as no claims.
        int claims = 0;
        // The record's own index is used here, not _boundIndex, and it is checked against the list
        // before the read.
        if (bucket != nullptr && node->index >= 0 &&
            static_cast<std::size_t>(node->index) < bucket->rewardData.rewardClaimCounts.size())
            claims = bucket->rewardData.rewardClaimCounts[static_cast<std::size_t>(node->index)];
        // Achieved three times and claimed once leaves 2, so the badge shows "2". After another
        // claim 1 is left and the badge hides.
        const int pending = node->AchievedCount - claims;
        // A single pending cycle shows only the ready marker.
        NodeShow(NotificationObject, pending > 1);
        if (eng::RichLabel* text = NotificationText.get()) text->text = std::to_string(pending);
    }
    if (!loaded) LoadIcons(gifts);
}

void MiniEventRewardPathNode::LoadIcons(const Gifts& gifts) {
    // Set before the pictures arrive, so refreshes during a load, or after a failed one, do not
    // start another. The next BindData allows a new try.
    loaded = true;
    ++_iconLoads;
    const bool egg = !gifts.egg.empty();
    const bool decoration = !gifts.decoration.empty();
    NodeShowObjectOf(EggIcon, egg);
    // One icon serves both kinds of reward: the butterfly of an egg's species, or the decoration.
    NodeShowObjectOf(RewardItemIcon, egg || decoration);
    NodeShowObjectOf(NormalGiftIcon, !egg && !decoration);
    // Both marks go off first, so none stays from the last binding; the egg's is turned on again
    // by TrySetNodeRarityImage.
    NodeShowObjectOf(_eggRarityImage, false);
    NodeShow(_decorRarityImage, false);
    if (egg) TrySetNodeRarityImage(_eggRarityImage.get(), gifts.species);
    if (decoration) NodeShow(_decorRarityImage, true);
    if (_assetLoader == nullptr || (!egg && !decoration)) return;
    // The new number makes older loads stale: if load 1 is still waiting when load 2 starts, its
    // pictures are dropped on arrival.
    Quorrel::Awaiting::Forget(startTask(LoadIconSprites(gifts, ++_load)));
}

// Takes the gifts by value, since the task can outlive the refresh whose local they came from.
eng::Task<> MiniEventRewardPathNode::LoadIconSprites(Gifts gifts, std::uint32_t load) {
    // Each picture in turn; a failed one ends the loads and leaves what is set.
    const auto set = [this, load](const eng::Ref<eng::Image>& image, std::shared_ptr<eng::Sprite> sprite) {
        // The image is looked up after the wait, and a null sprite leaves the present picture in
        // place.
        if (eng::Image* found = image.get(); found != nullptr && sprite && load == _load)
            found->sprite = std::move(sprite);
    };
    try {
        if (!gifts.egg.empty()) {
            if (EggIcon)
                set(EggIcon, co_await _assetLoader->GetMiniEventEggSprite(gifts.species, destroyToken()));
            set(RewardItemIcon,
                co_await _assetLoader->GetSmallButterflySprite(gifts.species, destroyToken()));
        }
        // Comes after the egg, so for a reward with both the decoration's picture ends up in
        // RewardItemIcon.
        if (!gifts.decoration.empty())
            set(RewardItemIcon, co_await _assetLoader->GetDecorationSprite(gifts.decoration, destroyToken()));
    } catch (const eng::OperationCanceledException&) {
        // Kept apart from the failures below: a cancelled load ends the task without a warning.
        throw;
    } catch (const std::exception& error) {
        eng::logWarning("[MiniEventRewardPathNode] A reward picture of node " + std::to_string(_boundIndex) +
                        " did not load: " + error.what());
    }
}

void MiniEventRewardPathNode::TrySetNodeRarityImage(RarityGraphicTinter* rarityImage,
                                                    const std::string& speciesID) {
    // Without a reference the mark stays hidden, as LoadIcons left it.
    if (rarityImage == nullptr || _reference == nullptr) return;
    rarityImage->sceneObject().setActive(true);
    // A text that names no rarity reads as 0, which takes the common colour.
    auto rarity = static_cast<Enumerations::Rarity>(0);
    try {
        // Either the lookup or the parse may throw; both cases keep the value set above.
        rarity = Enumerations::RarityOperations::Parse(_reference->GetSpeciesRarityForID(speciesID));
    } catch (const std::exception&) {
    }
    try {
        // The mark is already showing, so a failure here is logged and does not stop the picture
        // loads that follow.
        rarityImage->SetRarity(rarity);
    } catch (const eng::InvalidOperationException& error) {
        eng::logWarning(std::string("[MiniEventRewardPathNode] The egg's rarity mark: ") + error.what());
    }
}

void MiniEventRewardPathNode::SetReadyToClaim(bool readyToClaim) {
    NodeShow(ReadyToClaimObj, readyToClaim);
    // In Build's layout the text is a child of the marker; switching both also suits a layout that
    // keeps them apart.
    NodeShowObjectOf(ReadyToClaimText, readyToClaim);
}

void MiniEventRewardPathNode::ActivateRewardHighlightAnimation(bool active) {
    if (!active) return;
    NodeShow(_glowFront, false);
    for (const eng::Ref<eng::Image>& held : _beams)
        if (eng::Image* beam = held.get()) beam->color.a = BEAMS_ALPHA;
    // Hidden and shown again, the front glow's own animation restarts.
    NodeShow(_glowFront, true);
    NodeShow(_glowBack, true);
    NodeShow(_beamsBack, true);
    // The routine starts only on an active node. Otherwise the handle stays empty, and a later
    // refresh of a claimable node tries again.
    if (!_beamsBack || !isActiveAndEnabled()) return;
    rotateGlowRoutine = startRoutine(
        RotateRepeat(_beamsBack, 360.0f, {0.0f, 0.0f, -1.0f}, BEAMS_TURN_SECONDS, eng::Ease::Linear));
}

// Turns the target a little each frame by the progress made since the last one, on top of the
// rotation it already has.
eng::Routine MiniEventRewardPathNode::RotateRepeat(eng::Ref<eng::SceneObject> target, float angle,
                                                   eng::Vector3 axis, float duration, eng::Ease ease) {
    float t = 0.0f;
    float turned = 0.0f;
    // Never ends by itself: the next refresh or the node's disabling stops it.
    while (true) {
        co_yield nullptr;
        // Read again after each yield, since the object may have gone between frames.
        eng::SceneObject* object = target.get();
        if (object == nullptr || duration <= 0.0f) co_return;
        t += eng::engine().time().delta;
        const float p = eng::evaluateEase(ease, t, duration, 0.0f);
        // Only the difference is applied. With an angle of 360, progress going from 0.25 to 0.26
        // gives 93.6 - 90 = 3.6 degrees.
        const float step = p * angle - turned;
        turned = p * angle;
        // The step's sign is dropped, so the axis alone sets the direction, even for an ease that
        // moves back.
        object->transform().setLocalRotation(object->transform().localRotation() *
                                             eng::Quaternion::angleAxis(std::fabs(step), axis));
    }
}

void MiniEventRewardPathNode::StopBeams() {
    if (rotateGlowRoutine) stopRoutine(*rotateGlowRoutine);
    // RefreshNode takes a set handle to mean that the beams are turning, so it must be emptied for
    // the next reward to start them.
    rotateGlowRoutine.reset();
}

// A handle left behind would keep RefreshNode from starting the beams after the node is enabled
// again.
void MiniEventRewardPathNode::onDisable() {
    // Routines stop with the node; the handle goes with them.
    rotateGlowRoutine.reset();
}

void MiniEventRewardPathNode::OnClicked() {
    Managers::MiniEventRewardNodeData* node = BoundNode();
    if (node == nullptr || !node->Achieved) return;
    // Asks the rules again rather than trust the look last drawn, which may be out of date.
    if (!node->Achieved()) {
        std::vector<std::string> groups;
        // The first item alone decides the tool tip. An empty reward or a missing reference gives
        // Unknown and so the "UNKNOWN" text.
        const SheetItemCategories category =
            node->giftContents.empty() || _reference == nullptr
                ? SheetItemCategories::Unknown
                : _reference->GetCategoryForItem(node->giftContents.front(), groups);
        std::string key = "UNKNOWN";
        eng::Vector2 offset{0.0f, 20.0f};
        if (category == SheetItemCategories::Egg_ID) {
            key = "BUTTERFLY";
        } else if (category == SheetItemCategories::Decoration ||
                   category == SheetItemCategories::DecorationNewFormat) {
            key = "DECORATION_TITLE";
            // Decorations get their tip 20 units further along y than the others.
            offset = {0.0f, 40.0f};
        }
        // The root shows one tool tip at a time.
        if (StaticInterfaceLayer* root = _staticInterfaceLayer.get())
            root->CreateToolTip(sceneObject(), Localise(key), offset, false);
        return;
    }
    if (node->Claimed && node->Claimed()) return;
    // The rules pay one cycle and check again: a tap with nothing left to claim pays nothing.
    if (node->ClaimRewardAction) node->ClaimRewardAction();
    // Looks the record up afresh, so nothing here depends on the old pointer once the claim has
    // run.
    RefreshNode();
}

// Without a provider the key itself is shown, so the tip is never blank for that reason.
std::string MiniEventRewardPathNode::Localise(const std::string& key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

}  // namespace VerrinGamePlatform::UI
