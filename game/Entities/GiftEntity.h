#pragma once
// A wrapped gift box in a gift slot, carrying a gift that reached the player (a friend's or the game's,
// an event present, or a copy an ability made). A tap opens it: a gift whose first attachment names an
// item shakes first, then the four wrapping parts burst apart and one reward icon rises for each reward.
//
// The opening decides everything saved in one frame: every reward is drawn (event presents from their
// pools, an unknown item as a basic gift, an attachment below quantity 1 as nothing) and granted, and the
// box's record leaves the save, before any animation. A kill at any later frame so finds each reward
// granted once and no box left to open again; the icons, the burst and the clean-up only show it. Once
// the last icon has faded the box is gone and the oldest stored gift is received again into the free
// slot.
//
// A component on its entity's object, made by its kind's template factory; its handlers are bound to it
// and its waits are its own routines and tasks, so none outlives it. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class RichLabel;
class SpriteRenderer;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class GiftManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Entities {

class GiftEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<GiftEntity> {};
    using GiftManager = VerrinGamePlatform::Managers::GiftManager;
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using ReceivedGiftItemData = VerrinGamePlatform::Data::ReceivedGiftItemData;

    enum class GiftSize : std::int32_t { Small = 0, Large = 1 };

    // Without the gift rules a basic gift is plain soft currency and no stored gift follows; without the
    // loader no wrapping or portrait shows; without the particles no sparkles.
    using Inject = EntityDeps<eng::Optional<GiftManager>, eng::Optional<Managers::GameParticleManager>,
                              eng::Optional<AssetLoader>>;
    template <class... Base>
    void Init(GiftManager* giftManager, Managers::GameParticleManager* gameParticleManager,
              AssetLoader* assetLoader, Base&&... base) {
        InitOwn(giftManager, gameParticleManager, assetLoader);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(GiftManager* giftManager, Managers::GameParticleManager* gameParticleManager,
                 AssetLoader* assetLoader);

    // The kind's shipped template: the entity and its touch box on the root; "GiftContainer" with the four
    // wrapping sprites; the portrait (backing, picture, frame) and the name and score labels.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // The wrapping parts in load order: top, bottom, string, flower.
    using Parts = std::array<std::string, 4>;
    static const Parts& SmallParts();
    static const Parts& LargeParts();
    // The parts of a typed box; none for a type outside the nine kinds (the template's parts stay).
    static std::optional<Parts> TypedParts(const std::string& giftType, const std::string& firstItem,
                                           bool assigned);
    // The item strings an event present turns into, one drawn with equal weight; none for another item.
    static const std::vector<std::string>* RewardPool(const std::string& itemName);

    // One reward as the opening grants it.
    struct Reward {
        std::string itemName;
        std::int32_t itemQuantity = 1;
        std::string extraInfo;
        bool operator==(const Reward&) const = default;
    };
    // What a gift record gives, drawn now: the pools drawn, an item of no known kind replaced by the basic
    // reward, an attachment below quantity 1 giving nothing (logged); a gift without attachments gives
    // one basic reward.
    static std::vector<Reward> DrawRewards(const VerrinGamePlatform::Data::EntityDataItem& record,
                                           const VerrinGamePlatform::Data::Reference& reference,
                                           const std::function<std::string()>& basicReward);
    // The icon's horizontal place: the icons fan out from the centre, 2.5 apart (0 without a list).
    static float IconOffset(int index, std::optional<int> count);
    // The icon's label from the item's display name.
    static std::string RewardLabel(const std::string& localisedName, const std::string& itemName,
                                   std::int32_t itemQuantity, bool multipleItems);

    eng::Ref<eng::SceneObject> giftContainer;
    eng::Ref<eng::SpriteRenderer> spriteBottom;
    eng::Ref<eng::SpriteRenderer> spriteTop;
    eng::Ref<eng::SpriteRenderer> spriteString;
    eng::Ref<eng::SpriteRenderer> spriteFlower;
    eng::Ref<eng::RichLabel> scoreLabel;
    eng::Ref<eng::SceneObject> portraitContainer;
    eng::Ref<eng::SpriteRenderer> portraitBacking;
    eng::Ref<eng::SpriteRenderer> portrait;
    eng::Ref<eng::SpriteRenderer> portraitFrame;
    eng::Ref<eng::RichLabel> nameLabel;
    bool assignedGift = false;
    bool typedGift = false;
    GiftSize giftSize = GiftSize::Small;

    // Right after creation: the gift and its rotation into the record; not interactable until born.
    void SetupGift(const ReceivedGiftItemData& receivedGiftItemData, float rotation);
    // Grows the box from nothing over 0.25 s, then makes it interactable and runs onComplete.
    void ScaleBirth(Action onComplete);
    // Opens the gift; a second call, or one on a gift already opening, does nothing.
    void ProcessGift();
    // Announces a copy of this gift (the same sender, type and attachments), which the game places or
    // stores.
    void DuplicateGift();
    bool IsSmallGift() const { return giftSize == GiftSize::Small; }
    bool IsLargeGift() const { return giftSize == GiftSize::Large; }
    bool IsBasicGift() const;
    bool IsOpening() const { return _opened; }
    // The rewards the opening drew and granted, in attachment order.
    const std::vector<Reward>& GrantedRewards() const { return _rewards; }

    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchUp(eng::Vector2 touchPosition);

protected:
    void onStart() override;

private:
    void InitialiseGift();
    void ChooseParts();
    void SetUpPortrait();
    void PlacePortrait();
    eng::Task<> RefreshSpriteParts(Parts parts);
    void Hatch();
    void Burst(const eng::Ref<eng::SpriteRenderer>& part, float directionDegrees, float duration);
    eng::Routine FadeLater(eng::Ref<eng::SpriteRenderer> part, float delay, float duration);
    eng::Routine NameLabelRoutine();
    eng::Task<> ShowReward(Reward reward, int index, bool multipleItems, bool last);
    void FinishOpening();
    void OnCleanupGift();

    GiftManager* _giftManager = nullptr;
    Managers::GameParticleManager* _gameParticleManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    eng::Connection _abilityConnection;
    std::vector<Reward> _rewards;
    bool _opened = false;
    bool _finished = false;
};

}  // namespace Glissom::Entities
