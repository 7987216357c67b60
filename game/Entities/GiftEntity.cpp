/*
 * Runs a gift box from its birth in a slot to its opening. SetupGift fills the saved record, and
 * onStart dresses the box from it: parts, sender portrait and name. A tap reaches ProcessGift,
 * which draws the rewards, grants them and removes the record at once; Hatch then merely shows the
 * result, after a shake if the gift has a named first item. The last reward icon ends in
 * FinishOpening, which cleans the box up and lets a stored gift take the slot. _opened and
 * _finished keep the granting and the clean-up from happening twice.
 */
#include "game/Entities/GiftEntity.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Rect.h"
#include "engine/UI/RichLabel.h"
#include "extensions/Extensions/Easing.h"
#include "game/Entities/ShakeTurns.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SlotType.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Enumerations::SheetItemCategories;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

void SetAlpha(eng::RichLabel* label, float alpha) {
    if (label != nullptr) label->color.a = alpha;
}

// Only the first attachment decides how the box looks. The static empty string gives the
// no-attachment case something that outlives the call, since a reference is returned.
const std::string& FirstItemOf(const VerrinGamePlatform::Data::EntityDataItem& record) {
    static const std::string none;
    return record.attachments && !record.attachments->empty() ? record.attachments->front().itemName : none;
}

}  // namespace

VerrinGamePlatform::Installers::ObjectTemplate GiftEntity::Template() {
    return {"Gift", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<GiftEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {2.0f, 2.0f};
                box.offset = {0.0f, 1.0f};
                eng::SceneObject& container = root.createChild("GiftContainer");
                entity.giftContainer = container;
                // The four parts hang under GiftContainer, so ScaleBirth grows them together by
                // scaling that one object. The portrait and the labels sit outside it and keep
                // their size.
                const auto part = [&container](const char* name) {
                    return eng::Ref<eng::SpriteRenderer>(
                        container.createChild(name).addComponent<eng::SpriteRenderer>());
                };
                entity.spriteBottom = part("Bottom");
                entity.spriteTop = part("Top");
                entity.spriteString = part("String");
                entity.spriteFlower = part("Flower");
                eng::SceneObject& portrait = root.createChild("PortraitContainer");
                entity.portraitContainer = portrait;
                entity.portraitBacking = portrait.createChild("Backing").addComponent<eng::SpriteRenderer>();
                entity.portrait = portrait.createChild("Portrait").addComponent<eng::SpriteRenderer>();
                entity.portraitFrame = portrait.createChild("Frame").addComponent<eng::SpriteRenderer>();
                entity.nameLabel = root.createChild("NameLabel").addComponent<eng::RichLabel>();
                entity.scoreLabel = root.createChild("ScoreLabel").addComponent<eng::RichLabel>();
            }};
}

// Each of the three may be null: without the gift manager a basic reward is "SC" and no stored
// gift follows, without the particles there is no sparkle, and without the loader the box gets no
// sprites.
void GiftEntity::InitOwn(GiftManager* giftManager, Managers::GameParticleManager* gameParticleManager,
                         AssetLoader* assetLoader) {
    _giftManager = giftManager;
    _gameParticleManager = gameParticleManager;
    _assetLoader = assetLoader;
}

// ---- Tables ----

const GiftEntity::Parts& GiftEntity::SmallParts() {
    // The order is top, bottom, string, flower. RefreshSpriteParts pairs the names with its
    // renderers by index, so each Parts value in these tables must keep it.
    static const Parts parts{"GiftBoxSmallNutTop", "GiftBoxSmallNutBottom", "GiftBoxSmallNutString",
                             "GiftBoxSmallNutFlower"};
    return parts;
}

const GiftEntity::Parts& GiftEntity::LargeParts() {
    static const Parts parts{"GiftBoxLargeNutTop", "GiftBoxLargeNutBottom", "GiftBoxLargeNutString",
                             "GiftBoxLargeNutFlower"};
    return parts;
}

// Has three kinds of answer. A known type gives its sprite names; a known type with an item it
// does not list gives four empty names, which clears the box's sprites; an unknown type gives
// nullopt, and ChooseParts then leaves the sprites as they are. An empty name inside a set means
// the box has no such part.
std::optional<GiftEntity::Parts> GiftEntity::TypedParts(const std::string& giftType, const std::string& item,
                                                        bool assigned) {
    const auto in = [&item](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&item](const char* name) { return item == name; });
    };
    const Parts empty{};
    if (giftType == "XmasGift") {
        // The item's name is the stem of the sprite names: "xmasPrezA" gives xmasPrezA1,
        // xmasPrezA2, xmasPrezA1 and xmasPrezA2, while "xmasPrezD" gives the endings 1, 2, 2 and
        // 4.
        if (in({"xmasPrezA", "xmasPrezB", "xmasPrezC"}))
            return Parts{item + "1", item + "2", item + "1", item + "2"};
        if (in({"xmasPrezD", "xmasPrezE"})) return Parts{item + "1", item + "2", item + "2", item + "4"};
        return empty;
    }
    if (giftType == "HalloweenChest") {
        if (assigned)
            return Parts{"GiftBoxLargeHalloweenTop", "GiftBoxLargeHalloweenBottom", "",
                         "GiftBoxLargeHalloweenFlower"};
        return Parts{"GiftBoxSmallHalloweenTop", "GiftBoxSmallHalloweenBottom", "",
                     "GiftBoxSmallHalloweenFlower"};
    }
    if (giftType == "EasterGift") {
        if (in({"easterEggA", "easterEggB", "easterEggC"}))
            return Parts{item + "1", item + "2", item + "3", item + "4"};
        return empty;
    }
    if (giftType == "HiddenEasterGift") return Parts{"hiddenEgg1", "hiddenEgg2", "hiddenEgg3", "hiddenEgg4"};
    if (giftType == "EquinoxGift") return Parts{"equinoxGift1", "equinoxGift2", "", "equinoxGift3"};
    if (giftType == "FyberGift") return Parts{"fyberGift1", "fyberGift2", "", "fyberGift3"};
    if (giftType == "EmailChest")
        return Parts{"GiftBoxLargeEmailTop", "GiftBoxLargeEmailBottom", "GiftBoxLargeEmailString", ""};
    if (giftType == "ChinaGift") {
        if (in({"chinaPrezA", "chinaPrezB"})) return Parts{item + "1", item + "2", "", ""};
        return empty;
    }
    if (giftType == "QixiGift")
        return Parts{"Qixigift_Top", "Qixigift_Bottom", "Qixigift_Ribbons", "Qixigift_TopStar"};
    return std::nullopt;
}

// Maps a present's item name to the items it may turn into; null means the item is no such present
// and is given as it is. The pools are static, so the returned pointer stays valid. DrawRewards
// picks by index, so an entry listed twice would be twice as likely.
const std::vector<std::string>* GiftEntity::RewardPool(const std::string& itemName) {
    using Pool = std::vector<std::string>;
    static const Pool eggA{"rarity_3|020", "rarity_4|010", "rarity_5|010", "FlyThin", "HC_3", "HC_4"};
    static const Pool eggB{"FlyThin", "EXPDRESC_A", "EXPDRESC_B", "EXPDRESC_C", "HC_2"};
    static const Pool eggC{"HC_1", "size_1|050", "size_2|020", "size_3|010", "rarity_1|020", "rarity_2|010"};
    static const std::map<std::string, Pool, std::less<>> pools{
        // The Chinese presents first, then the Easter eggs, then the Christmas presents.
        {"chinaPrezA", {"rarity_3|020", "rarity_4|010", "rarity_5|010", "FlyThin", "HC_3", "SC_888"}},
        {"chinaPrezB",
         {"HC_1", "size_1|050", "size_2|020", "size_3|010", "rarity_1|020", "rarity_2|010", "FlyThin",
          "EXPDRESC_A", "EXPDRESC_B", "EXPDRESC_C", "HC_2"}},
        {"easterEggA", eggA},
        {"easterEggB", eggB},
        {"easterEggC", eggC},
        {"xmasPrezA", eggA},
        {"xmasPrezB", eggB},
        {"xmasPrezC", eggC},
        {"xmasPrezD", eggC},
        {"xmasPrezE", {"FlyThin", "FlyThin", "FlyThin"}},
    };
    const auto found = pools.find(itemName);
    return found == pools.end() ? nullptr : &found->second;
}

// Turns the record's attachments into the list of items to give, without giving them. A gift with
// no attachments yields a single basic reward, marked "basicGift". The list can be shorter than
// the attachments, or even empty, because entries with a quantity below 1 are skipped; Hatch
// handles the empty case.
std::vector<GiftEntity::Reward> GiftEntity::DrawRewards(
    const VerrinGamePlatform::Data::EntityDataItem& record,
    const VerrinGamePlatform::Data::Reference& reference, const std::function<std::string()>& basicReward) {
    const auto basic = [&basicReward] { return basicReward ? basicReward() : std::string("SC"); };
    std::vector<Reward> rewards;
    if (!record.attachments || record.attachments->empty()) {
        rewards.push_back({basic(), 1, "basicGift"});
        return rewards;
    }
    std::vector<std::string> groups;
    for (const Stagehold::MailAttachment& attachment : *record.attachments) {
        if (attachment.itemQuantity < 1) {
            eng::logError("[GiftEntity] The gift " + record.GUID.value_or("") + " holds \"" +
                          attachment.itemName + "\" in quantity " + std::to_string(attachment.itemQuantity) +
                          ": it gives nothing");
            continue;
        }
        std::string item = attachment.itemName;
        // One draw serves the whole attachment: three of "easterEggB" become three of the same
        // drawn item. Quantity and extra info stay those of the attachment.
        if (const std::vector<std::string>* pool = RewardPool(item); pool != nullptr && !pool->empty())
            item = (*pool)[static_cast<std::size_t>(
                eng::Rng::shared().range(0, static_cast<int>(pool->size())))];
        // Checked after the draw, so it covers pool entries as well: an item the reference data
        // has no category for is swapped for a basic reward instead of being granted under an
        // unknown name.
        if (reference.GetCategoryForItem(item, groups) == SheetItemCategories::Unknown) item = basic();
        rewards.push_back({std::move(item), attachment.itemQuantity, attachment.extraInfo});
    }
    return rewards;
}

// Spreads the icons 2.5 apart around the middle, alternating right and left. With 3 items, indices
// 0, 1 and 2 land at 0, -2.5 and 2.5; with 4 items they go to 1.25, -1.25, 3.75 and -3.75. Without
// a count the icon stays in the middle.
float GiftEntity::IconOffset(int index, std::optional<int> count) {
    if (!count) return 0.0f;
    const float k = static_cast<float>(index / 2);
    const bool even = *count % 2 == 0;
    if (index % 2 == 0) return even ? 2.5f * (k + 0.5f) : 2.5f * k;
    return even ? -2.5f * (k + 0.5f) : -2.5f * (k + 1.0f);
}

// Items with one of the four listed prefixes show the piece after the first underscore instead of
// their name: "HC_3" reads "3", or "x3" when the gift holds several items. Other items, such as
// "FlyThin", keep the localised name. From a quantity of 2 on, a lone item gets it appended, as in
// "name x2", while in a gift of several the label becomes just "x2".
std::string GiftEntity::RewardLabel(const std::string& localisedName, const std::string& itemName,
                                    std::int32_t itemQuantity, bool multipleItems) {
    std::string text = localisedName;
    const std::size_t cut = itemName.find('_');
    if (cut != std::string::npos) {
        const std::string first = itemName.substr(0, cut);
        if (first == "HC" || first == "SC" || first == "FB" || first == "HD") {
            const std::size_t next = itemName.find('_', cut + 1);
            text = itemName.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1);
            if (multipleItems) text = "x" + text;
        }
    }
    if (itemQuantity >= 2)
        text =
            multipleItems ? "x" + std::to_string(itemQuantity) : text + " x" + std::to_string(itemQuantity);
    return text;
}

// Not the plain opposite of assignedGift: a gift whose first attachment has an empty item name is
// neither basic nor assigned.
bool GiftEntity::IsBasicGift() const {
    return !data.attachments || data.attachments->empty();
}

// ---- Start-up ----

void GiftEntity::onStart() {
    // 1.
    if (eng::RichLabel* label = nameLabel.get()) label->setEnabled(false);
    SetAlpha(scoreLabel.get(), 0.0f);
    // 2. and 4.
    OnCleanup.add(eng::bind(this, &GiftEntity::OnCleanupGift));
    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpAbility));
    // 3.
    const int priority = VerrinConstants::touchPriorityEntity;
    // The touch manager is used without a null check, so it must be injected before the component
    // starts.
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &GiftEntity::OnTouchDown),
                                            priority);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &GiftEntity::OnTouchUp),
                                          priority);
    // 5.
    InitialiseGift();
}

// Taking the gift out of its slot here is what frees the slot for the gift that FinishOpening asks
// for next. The ability signal is static and can outlive the box, so the connection is cut as
// well.
void GiftEntity::OnCleanupGift() {
    if (auto* rooms = dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(_roomManager))
        rooms->RemoveEntityFromSlot(*this, SlotType::gift, std::nullopt, false, false, false);
    _abilityConnection.disconnect();
}

// The order matters: ChooseParts reads the two flags, and PlacePortrait scales the portrait by the
// sprite that SetUpPortrait has just given it. It must also follow onStart's switching off of the
// name label, which it turns on again for a named sender.
void GiftEntity::InitialiseGift() {
    assignedGift = !FirstItemOf(data).empty();
    typedGift = data.giftType && !data.giftType->empty();
    SetUpPortrait();
    PlacePortrait();
    ChooseParts();
    if (data.senderName && !data.senderName->empty()) {
        if (eng::RichLabel* label = nameLabel.get()) {
            label->setEnabled(true);
            label->text = *data.senderName;
        }
    }
}

void GiftEntity::ChooseParts() {
    std::optional<Parts> parts;
    // The gift type takes precedence over the items: a typed gift never falls back to the standard
    // small or large box, and giftSize is left untouched for it.
    if (typedGift) {
        parts = TypedParts(*data.giftType, FirstItemOf(data), assignedGift);
    } else if (assignedGift) {
        // Every event dressing of this game is "-", so the standard large parts show for every item.
        giftSize = GiftSize::Large;
        parts = LargeParts();
    } else {
        giftSize = GiftSize::Small;
        parts = SmallParts();
    }
    if (parts) startTask(RefreshSpriteParts(*parts));
}

// The names are taken by value because the task goes on after ChooseParts has returned and its
// local copy is gone.
eng::Task<> GiftEntity::RefreshSpriteParts(Parts parts) {
    if (_assetLoader == nullptr) co_return;
    const std::array<eng::Ref<eng::SpriteRenderer>, 4> targets{spriteTop, spriteBottom, spriteString,
                                                               spriteFlower};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Each part shows as soon as it arrives; a missing sprite leaves its part empty.
        std::shared_ptr<eng::Sprite> sprite =
            parts[i].empty() ? nullptr : co_await _assetLoader->GetGiftSprite(parts[i], destroyToken());
        // The renderer is looked up again after each load, since it may have been destroyed during
        // the wait.
        if (eng::SpriteRenderer* renderer = targets[i].get()) renderer->sprite = std::move(sprite);
    }
}

// Chooses between four looks by the sender's picture key: backing alone, portrait alone, avatar
// over its background, or no portrait. Without an asset loader each avatar comes back null and the
// part stays empty.
void GiftEntity::SetUpPortrait() {
    eng::SceneObject* container = portraitContainer.get();
    if (container == nullptr) return;
    const std::string picture = data.senderPicUrl.value_or("");
    const auto avatar = [this](std::string_view key) {
        return _assetLoader != nullptr ? _assetLoader->GetFriendAvatar(key) : nullptr;
    };
    const auto show = [](const eng::Ref<eng::SpriteRenderer>& part, std::shared_ptr<eng::Sprite> sprite) {
        if (eng::SpriteRenderer* renderer = part.get()) renderer->sprite = std::move(sprite);
    };
    if (!picture.empty() && picture == VerrinConstants::QUORREL_NAME) {
        show(portraitBacking, avatar(picture));
        if (eng::SpriteRenderer* renderer = portrait.get()) renderer->setEnabled(false);
        return;
    }
    if (!picture.empty() && picture == VerrinConstants::FROG_NAME) {
        show(portrait, avatar(picture));
        if (eng::SpriteRenderer* renderer = portraitBacking.get()) renderer->setEnabled(false);
        container->setActive(true);
        return;
    }
    if (!picture.empty()) {
        // Each entry pairs a background key with the avatars that belong on it. The first entry
        // that lists the picture supplies the backing.
        for (const auto& [background, avatars] : VerrinConstants::Avatars()) {
            if (std::find(avatars.begin(), avatars.end(), picture) == avatars.end()) continue;
            container->setActive(true);
            show(portraitBacking, avatar(background));
            show(portrait, avatar(picture));
            return;
        }
    }
    // No sender picture, or one that matches no avatar: no portrait.
    container->setActive(false);
}

// Keeps the portrait upright and above the box however the gift is turned, by setting world
// rotation and position rather than local ones.
void GiftEntity::PlacePortrait() {
    eng::SceneObject* container = portraitContainer.get();
    if (container == nullptr) return;
    float size = 0.0f;
    if (const eng::SpriteRenderer* top = spriteTop.get(); top != nullptr && top->sprite != nullptr) {
        const eng::Rect bounds = top->sprite->bounds();
        size = std::max(bounds.width, bounds.height);
    }
    eng::Transform& transform = container->transform();
    transform.setRotation(eng::Quaternion::identity());
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added 360 to become 270.
    float degrees = std::fmod(data.rotation, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    const float theta = degrees * std::numbers::pi_v<float> / 180.0f;
    const eng::Vector3 at = sceneObject().transform().position();
    // The height falls as the box turns over. With a top sprite of size 2 the portrait sits 3
    // above the gift's position at 0 degrees (2 + 1), and 1 above it both at 90 (1 + 0) and at 180
    // (0 + 1). Without a top sprite size is 0 and just the cosine term remains.
    const float y = at.y + 0.5f * size * (1.0f - std::cos(theta + std::numbers::pi_v<float>)) +
                    std::fabs(std::cos(theta));
    transform.setPosition({at.x, y, transform.position().z});
    if (eng::SpriteRenderer* picture = portrait.get(); picture != nullptr && picture->sprite != nullptr) {
        // Brings every portrait to a width of 1.6 whatever its sprite measures: a width of 3.2
        // gets scale 0.5. A sprite without width is left alone to avoid dividing by zero.
        const float width = picture->sprite->bounds().width;
        if (width > 0.0f)
            picture->sceneObject().transform().setLocalScale({1.6f / width, 1.6f / width, 1.0f});
    }
}

// ---- Birth ----

void GiftEntity::SetupGift(const ReceivedGiftItemData& receivedGiftItemData, float rotation) {
    // Switched off until ScaleBirth has finished, which turns it on again. InitialiseGift reads
    // the fields below when the component starts, so they have to be filled before that for the
    // box to show them.
    manualInteractable = false;
    data.rotation = rotation;
    data.senderName = receivedGiftItemData.SenderName;
    data.senderPicUrl = receivedGiftItemData.SenderPicUrl;
    data.giftType = receivedGiftItemData.GiftType;
    data.attachments = receivedGiftItemData.Attachments;
    // The saved record holds the gift from this frame on.
    _playerInventory->UpdateCreatureRecord(data);
    TieRecordToLife();
}

// Grows the box from nothing in a quarter of a second. The gift is held by a Ref and tested at the
// end, because it may be gone by then; onComplete is called in either case.
void GiftEntity::ScaleBirth(Action onComplete) {
    const eng::Ref<GiftEntity> self(*this);
    startRoutine(CoroutineUtils::ScaleTransform(
        giftContainer, 0.25f, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f},
        [self, onComplete = std::move(onComplete)] {
            if (GiftEntity* gift = self.get()) gift->manualInteractable = true;
            if (onComplete) onComplete();
        },
        ::Easing::Sinusoidal::Out));
}

// ---- Touch ----

bool GiftEntity::OnTouchDown(eng::Vector2) {
    return GameEntityInteractable();
}

bool GiftEntity::OnTouchUp(eng::Vector2) {
    // Asked again on release, because the answer may have changed since the finger went down.
    if (!GameEntityInteractable()) return false;
    // A pending ability gets the tap first; the gift opens only if the ability does not take it.
    if (!TakeTapAsAbilityTarget()) ProcessGift();
    return true;
}

// ---- Opening ----

void GiftEntity::ProcessGift() {
    // Guards the granting below: a second call would give the rewards again.
    if (_opened) return;
    _opened = true;
    // 1.
    if (eng::SceneObject* container = portraitContainer.get()) container->setActive(false);
    manualInteractable = false;
    // Everything saved changes now, in one frame: the rewards granted and the box's record gone.
    _rewards = DrawRewards(data, *_reference, [this] {
        return _giftManager != nullptr ? _giftManager->CalculateBasicGiftReward() : std::string("SC");
    });
    for (const Reward& reward : _rewards)
        _playerInventory->GiveItems(reward.itemName, reward.itemQuantity, reward.extraInfo);
    _playerInventory->RemoveFromCreatures(data);
    eng::logInfo("[GiftEntity] Gift " + data.GUID.value_or("") +
                 " opened: " + std::to_string(_rewards.size()) + " reward(s)");
    // 2.
    if (assignedGift) {
        _touchManager->EnableTouches(false);
        _staticInterfaceLayer->PanCameraToEntity(*this, false);
        const eng::Ref<GiftEntity> self(*this);
        startRoutine(ShakeTurns::Shake(eng::Ref<eng::SceneObject>(&sceneObject()), [self] {
            GiftEntity* gift = self.get();
            if (gift == nullptr) return;
            gift->_touchManager->EnableTouches(true);
            gift->Hatch();
        }));
    } else {
        Hatch();
    }
    // 3.
    _audioController->PlayAudioEvent("Player/Receive_Reward");
}

void GiftEntity::Hatch() {
    // 1. The icons show what the opening granted.
    if (data.senderName && !data.senderName->empty()) startRoutine(NameLabelRoutine());
    // Counts the attachments, not the rewards, so a gift of two items with one skipped still uses
    // the labels of a gift of several.
    const bool multipleItems = data.attachments && data.attachments->size() > 1;
    // With nothing to show, no icon animation would ever report back, so the opening is finished
    // directly.
    if (_rewards.empty() || _rewardIconFactory == nullptr) {
        FinishOpening();
    } else {
        // Just the last index is told to finish the opening; the other icons end without touching
        // the box.
        for (std::size_t i = 0; i < _rewards.size(); ++i)
            startTask(ShowReward(_rewards[i], static_cast<int>(i), multipleItems, i + 1 == _rewards.size()));
    }
    // 2. and 3.
    Burst(spriteFlower, 0.0f, 4.0f);
    Burst(spriteTop, 0.0f, 2.0f);
    Burst(spriteBottom, -180.0f, 2.0f);
    startRoutine(CoroutineUtils::FadeSprite(spriteString, 0.1f, 0.0f));
}

// Throws a part 5 units outwards while it spins by a random angle of up to a full turn either way.
// Direction 0 moves it right, -180 left, and 90 would move it down because the sine is negated.
// The fade fills the second half: a 4 second flight is fully visible for 2 seconds and fades over
// the next 2.
void GiftEntity::Burst(const eng::Ref<eng::SpriteRenderer>& part, float directionDegrees, float duration) {
    eng::SpriteRenderer* renderer = part.get();
    if (renderer == nullptr) return;
    const eng::Ref<eng::SceneObject> object(&renderer->sceneObject());
    const float a = directionDegrees * std::numbers::pi_v<float> / 180.0f;
    startRoutine(CoroutineUtils::MoveBy(object, duration, {5.0f * std::cos(a), -5.0f * std::sin(a)}, {},
                                        ::Easing::Sinusoidal::Out));
    startRoutine(CoroutineUtils::RotateBy(
        object, duration, {0.0f, 0.0f, -1.0f}, eng::Rng::shared().range(-360.0f, 360.0f),
        eng::Ref<eng::SceneObject>(&sceneObject()), {}, ::Easing::Sinusoidal::Out));
    startRoutine(FadeLater(part, duration / 2.0f, duration / 2.0f));
}

// The part is passed by value, so the routine holds its own Ref through the delay instead of a
// reference into the caller.
eng::Routine GiftEntity::FadeLater(eng::Ref<eng::SpriteRenderer> part, float delay, float duration) {
    co_yield eng::WaitForSeconds{delay};
    eng::Routine fade = CoroutineUtils::FadeSprite(part, duration, 0.0f, {}, ::Easing::Sinusoidal::Out);
    co_yield std::move(fade);
}

// Takes 2.4 seconds in all: 0.2 to fade in, 2 to be read and 0.2 to fade out.
eng::Routine GiftEntity::NameLabelRoutine() {
    const eng::Ref<eng::Graphic> label(nameLabel.get());
    if (eng::RichLabel* shown = nameLabel.get()) {
        shown->setEnabled(true);
        shown->text = data.senderName.value_or("");
    }
    eng::Routine fadeIn = CoroutineUtils::FadeGraphic(label, 0.2f, 1.0f);
    co_yield std::move(fadeIn);
    co_yield eng::WaitForSeconds{2.0f};
    eng::Routine fadeOut = CoroutineUtils::FadeGraphic(label, 0.2f, 0.0f);
    co_yield std::move(fadeOut);
}

// Hatch calls this only when the icon factory exists, so it is not tested again here. The label is
// set first, then the icon and the rays are awaited, and only then does the icon rise, so that it
// does not move half loaded.
eng::Task<> GiftEntity::ShowReward(Reward reward, int index, bool multipleItems, bool last) {
    VerrinGamePlatform::UI::RewardIconTemplate& icon = _rewardIconFactory->Create();
    icon.AddRewardIconToGameObject(sceneObject(), {0.0f, 0.0f, 0.0f});
    const std::optional<int> count =
        data.attachments ? std::optional<int>(static_cast<int>(data.attachments->size())) : std::nullopt;
    const float x = IconOffset(index, count);
    const eng::Vector3 start{x, 0.0f, -1.0f};
    const eng::Vector3 end{x, 3.5f, -1.0f};
    const std::string text = RewardLabel(_reference->GetLocalisedNameForItem(reward.itemName),
                                         reward.itemName, reward.itemQuantity, multipleItems);
    icon.SetUpLabel(text, {x, 2.0f, -1.0f}, {4.0f, 1.0f});
    // The icon can be destroyed while its sprites load, so after each wait it is reached through
    // this Ref, not through the reference above.
    const eng::Ref<VerrinGamePlatform::UI::RewardIconTemplate> held(icon);
    co_await icon.SetUpIcon(reward.itemName, start, destroyToken());
    if (assignedGift && held) co_await held->SetUpRays(std::string("FrogRays"), start);
    VerrinGamePlatform::UI::RewardIconTemplate* still = held.get();
    if (still == nullptr) {
        // The last icon carries the end of the opening. If it has vanished, the box must still be
        // finished here, or it would stay in its slot although its record is gone.
        if (last) FinishOpening();
        co_return;
    }
    const eng::Ref<GiftEntity> self(*this);
    const auto done = [self, last] {
        if (GiftEntity* gift = self.get(); gift != nullptr && last) gift->FinishOpening();
    };
    still->AnimateScaleToPoint(start, end, {0.1f, 0.1f, 0.1f}, {1.0f, 1.0f, 1.0f}, 0.6f, 0.15f, 0.0f, 0.0f,
                               2.0f, 0.6f, 0.1f, 1.9f, 0.0f, assignedGift ? 0.25f : 0.0f, 0.0f, {}, {}, {},
                               done, ::Easing::Elastic::Out, ::Easing::Sinusoidal::Out,
                               ::Easing::Sinusoidal::InOut);
    if (assignedGift && _gameParticleManager != nullptr)
        _gameParticleManager->CreateGenericSparkle(sceneObject().transform().position());
}

// Ends the opening once, however many paths lead here.
void GiftEntity::FinishOpening() {
    if (_finished) return;
    _finished = true;
    // Copied out first so that no member is read after Cleanup.
    GiftManager* gifts = _giftManager;
    Cleanup();
    // The slot is free again: the oldest stored gift comes into it.
    if (gifts != nullptr) gifts->UnstoreGift();
}

// Sends a copy of this gift through the normal receiving path and leaves the original as it is.
// The attachments are copied undrawn, so each of the two draws its own rewards when opened and
// they may differ.
void GiftEntity::DuplicateGift() {
    if (_giftManager == nullptr) return;
    ReceivedGiftItemData copy;
    copy.RelatedMailID = 1;
    copy.SenderName = data.senderName;
    copy.SenderPicUrl = data.senderPicUrl;
    copy.GiftType = data.giftType;
    copy.Attachments = data.attachments;
    copy.Timestamp = _timeManager->GetCurrentTimestamp();
    _giftManager->OnReceiveGift(copy);
}

}  // namespace Glissom::Entities
