#pragma once
// The one service through which interface and world code gets its pictures: sprites and atlases of the
// always-loaded lookups, atlases and sprites in addressable content loaded by address (the address keys
// of VerrinConstants::addresses), the skeletal-animation atlases of animated entities, and the pixel
// sizes of the collection book's species images (the packaged "spriteSizes" text).
//
// The game scene's container makes it and calls Init once; it keeps the database, the static lookups and
// the buff manager by pointer (all of them live in that container). Addressable atlases and sprites it
// loads stay loaded for the run. A picture that cannot be found is null, never an error; a key missing
// from the address table fails the task (std::out_of_range), except for TryGetSpriteFromAtlas and the
// lenient getters. A cancelled token ends a load, once the content load has ended, with
// eng::OperationCanceledException("Cancellation requested during asset load."), except for the set and
// sketch atlases, which give null.
//
// The tasks touch the loader only before their first wait (the skeletal-atlas cache is shared with its
// loads), so a loader torn down with its scene leaves no task holding it. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Animation/SkeletonAtlasAsset.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform/Sprites/LevelLockState.h"

namespace eng {
class Image;
class SpriteRenderer;
}  // namespace eng

namespace VerrinGamePlatform::Data {
class Reference;
class SpeciesItem;
class SummonFlowerItem;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Managers {
class IBuffManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Enumerations {
enum class Rarity : std::int32_t;
enum class Size : std::int32_t;
}  // namespace VerrinGamePlatform::Enumerations

namespace VerrinGamePlatform::Sprites {

class AddressableSpriteAtlasLookup;
class AddressableSpriteLookup;
class SkeletonScaleLookup;
class StaticSpriteAtlasLookup;
class StaticSpriteLookup;

class AssetLoader {
public:
    using SpriteTask = eng::Task<std::shared_ptr<eng::Sprite>>;
    using AtlasTask = eng::Task<std::shared_ptr<eng::SpriteAtlas>>;
    using SkeletonAtlasTask = eng::Task<std::shared_ptr<eng::SkeletonAtlasAsset>>;
    using SpriteSizes = std::map<std::string, std::pair<int, int>, std::less<>>;

    static constexpr std::string_view SPRITE_SIZE_FILENAME = "spriteSizes";

    using Inject = eng::Deps<Data::Reference&, AddressableSpriteLookup&, AddressableSpriteAtlasLookup&,
                             StaticSpriteAtlasLookup&, StaticSpriteLookup&,
                             eng::Optional<Managers::IBuffManager>, eng::Optional<SkeletonScaleLookup>>;

    AssetLoader();

    // Keeps the services (the two addressable lookups are not kept) and reads the sprite sizes.
    void Init(Data::Reference& reference, AddressableSpriteLookup& addressableSpriteLookup,
              AddressableSpriteAtlasLookup& addressableSpriteAtlases,
              StaticSpriteAtlasLookup& staticSpriteAtlases, StaticSpriteLookup& staticSpriteLookup,
              Managers::IBuffManager* buffManager, SkeletonScaleLookup* skeletonScaleLookup);

    // The "spriteSizes" text: {"<path>": {"Item1": width, "Item2": height}, ...}. Nothing when the text
    // is not such an object; a member whose value is not such a pair is left out.
    static std::optional<SpriteSizes> ParseSpriteSizes(std::string_view text);

    // ---- Shared primitives ----
    // atlasAddress is an address key; one the table lacks gives null.
    SpriteTask TryGetSpriteFromAtlas(std::string spriteName, std::string atlasAddress,
                                     eng::CancelToken token);
    // atlasKey is the atlas's address itself.
    static SpriteTask GetSpriteFromAtlasOrNull(std::string spriteName, std::string atlasKey,
                                               eng::CancelToken token);
    static SpriteTask GetSpriteFromAtlasOrNull(std::string_view spriteName,
                                               const std::shared_ptr<eng::SpriteAtlas>& atlas);
    // The sprite named speciesID + suffix in the species' set atlas.
    SpriteTask GetSpeciesSprite(std::string speciesID, eng::CancelToken token, std::string_view suffix = {});
    SpriteTask GetSpriteByPathString(std::string imageFullPath, eng::CancelToken token);
    // What every strict getter does: the sprite from the atlas at the key's address; a key the table
    // lacks faults the task with std::out_of_range.
    static SpriteTask FromAddressKey(std::string_view addressKey, std::string spriteName,
                                     eng::CancelToken token);

    // ---- Set atlases ----
    AtlasTask GetGlissompediaSetAtlas(std::string setID, eng::CancelToken token);
    AtlasTask GetSetAtlasForSpeciesID(std::string speciesID, eng::CancelToken token);

    // ---- Animated entities ----
    AtlasTask GetAnimatedEntityAtlas(std::string entityName, std::string skinName, eng::CancelToken token);
    // One load per address however many ask, kept once loaded. A failed load is not kept (the next
    // request tries again), and each caller's own token decides whether it ends cancelled.
    SkeletonAtlasTask GetAnimatedEntitySpineAtlasAsset(std::string entityName, std::string skinName,
                                                       eng::CancelToken token);

    // ---- Sizes ----
    eng::Vector2 GetSpriteSizeForAddressablePath(std::string_view addressablePath) const;
    eng::Vector2 GetSpriteSizeForSpeciesID(std::string_view speciesID) const;

    // ---- Static atlas getters ----
    std::shared_ptr<eng::Sprite> GetFriendAvatar(std::string_view key) const;
    std::shared_ptr<eng::Sprite> GetLayerEntitySprite(std::string_view key) const;
    std::shared_ptr<eng::Sprite> GetSetSymbol(std::string_view symbolName) const;
    std::shared_ptr<eng::Sprite> GetGoalsMedalSprite(std::string_view key) const;
    std::shared_ptr<eng::Sprite> GetMiniEventCollectionAwardSprite(std::string_view key) const;
    std::shared_ptr<eng::Sprite> GetButtonSprite(std::string_view spriteName) const;
    std::shared_ptr<eng::Sprite> GetBackingSprite(std::string_view spriteName) const;
    std::shared_ptr<eng::Sprite> GetSystemDialogSprite(std::string_view spriteName) const;
    std::shared_ptr<eng::Sprite> GetLunarSymbolSprite(std::string_view spriteName) const;
    std::shared_ptr<eng::Sprite> GetZodiacSymbolSprite(std::string_view spriteName) const;
    std::shared_ptr<eng::Sprite> GetMiniEventDecorationSprite(std::string_view spriteName) const;
    std::shared_ptr<eng::Sprite> GetLunarPhaseSprite(std::string_view spriteName) const;
    std::shared_ptr<eng::Sprite> GetMushroomSprite(std::string_view spriteName) const;
    std::shared_ptr<eng::Sprite> GetGlissompediaIconSprite(std::string_view spriteName) const;
    // std::out_of_range for a state outside the three.
    std::shared_ptr<eng::Sprite> GetLevelIndicatorSprite(LevelLockState lockState, int level) const;
    std::shared_ptr<eng::Sprite> GetFullLevelIndicatorSprite() const;
    std::shared_ptr<eng::Sprite> GetRemarkableLevelIndicatorSprite() const;
    std::shared_ptr<eng::Sprite> GetFlowerSprite(const Data::SummonFlowerItem& flowerItem) const;
    std::shared_ptr<eng::Sprite> GetFlowerSprite(const std::string& flowerID) const;
    std::shared_ptr<eng::Sprite> GetEggRaritySprite(const Data::SpeciesItem& speciesItem) const;
    std::shared_ptr<eng::Sprite> GetEggRaritySprite(std::string_view speciesID) const;
    std::shared_ptr<eng::Sprite> GetStaticAtlasSprite(std::string_view atlasKey,
                                                      std::string_view spriteKey) const;
    bool TryGetStaticAtlas(std::string_view atlasKey, std::shared_ptr<eng::SpriteAtlas>& outAtlas) const;
    std::shared_ptr<eng::Sprite> GetLevelSprite(std::string_view key) const;
    std::shared_ptr<eng::Sprite> GetRarityItemSprite(Enumerations::Rarity rarity) const;
    std::shared_ptr<eng::Sprite> GetSizeItemSprite(Enumerations::Size size) const;
    std::shared_ptr<eng::Sprite> GetSummonItemSymbolForSet(std::string_view setID) const;

    // ---- Addressable atlas getters (strict key unless said) ----
    SpriteTask GetDecorationSprite(std::string decorID, eng::CancelToken token = {});
    SpriteTask GetGiftSprite(std::string giftPartID, eng::CancelToken token = {});
    SpriteTask GetCalendarSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetBuffSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetShopSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetSetBackingSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetMiniEventSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetMiniEventPlantSprite(std::string spriteName, eng::CancelToken token = {});
    // The seed table's sprite name when it holds spriteName, else spriteName itself.
    SpriteTask GetMiniEventSeedSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetMiniEventOrderItemSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetMiniEventOrderCustomerSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetMiniEventRoomSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetFrogRoomThemingSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetGlissompediaChapterPageSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetPanelSprite(std::string spriteName, eng::CancelToken token = {});
    // Lenient: a missing key gives null.
    SpriteTask GetSocialHUDSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetCreatureIconSprite(std::string spriteName, eng::CancelToken token = {});
    SpriteTask GetPanelDecorSprite(int index, std::string_view suffix, eng::CancelToken token = {});
    SpriteTask GetPanelDecorSprite(int index, eng::CancelToken token = {});

    // ---- Species sprites ----
    SpriteTask GetSmallButterflySprite(std::string speciesID, eng::CancelToken token = {});
    SpriteTask GetLargeButterflySprite(std::string speciesID, eng::CancelToken token = {});
    SpriteTask GetPortraitButterflySprite(std::string speciesID, eng::CancelToken token = {});
    SpriteTask GetCaterpillarSprite(std::string speciesID, eng::CancelToken token = {});
    SpriteTask GetPupaSprite(std::string speciesID, eng::CancelToken token = {});

    // ---- Creature sprites (lenient; the name and key follow the game id) ----
    SpriteTask GetBeeFlySprite(eng::CancelToken token = {});
    SpriteTask GetBeeFlyIconSprite(eng::CancelToken token = {});
    SpriteTask GetCarpenterBeeSprite(eng::CancelToken token = {});
    SpriteTask GetCarpenterBeeIconSprite(eng::CancelToken token = {});
    SpriteTask GetBumbleBeeSprite(eng::CancelToken token = {});
    SpriteTask GetBumbleBeeIconSprite(eng::CancelToken token = {});
    SpriteTask GetGlowBugSprite(eng::CancelToken token = {});
    SpriteTask GetGlowBugIconSprite(eng::CancelToken token = {});

    // ---- Sprites by formatted address (strict key) ----
    SpriteTask GetGlissompediaSprite(std::string_view imageRelativePath, eng::CancelToken token = {});
    SpriteTask GetRewardWedgeSprite(std::string_view imageRelativePath, eng::CancelToken token = {});
    SpriteTask GetMiniEventRoomAddressableSprite(std::string_view spriteName, eng::CancelToken token = {});

    // The atlas of key "sketchesAtlasPath"; a cancelled load gives null.
    AtlasTask GetSketchAtlas(eng::CancelToken token = {});
    // The atlas's sprite named entityType alone, or else entityType_1, _2, ... up to the first gap.
    eng::Task<std::vector<std::shared_ptr<eng::Sprite>>> GetCreatureRoomThemingSprites(
        std::string atlasKey, std::string entityType, eng::CancelToken token = {});

    // ---- Item sprites ----
    // The picture of an item string, by its category; null (with an error line) when it has none.
    SpriteTask GetItemSprite(std::string itemString, eng::CancelToken token = {});
    // Started without waiting: sets the target's sprite to the result (null included) unless the token
    // was cancelled; a target freed meanwhile is left alone. release has no effect.
    void SetItemSprite(eng::Ref<eng::Image> image, std::string itemID, eng::CancelToken token,
                       bool release = false);
    void SetItemSprite(eng::Ref<eng::SpriteRenderer> spriteRenderer, std::string itemID,
                       eng::CancelToken token, bool release = false);
    SpriteTask GetEggSprite(std::string_view speciesID, eng::CancelToken token = {});
    SpriteTask GetMiniEventEggSprite(std::string speciesID, eng::CancelToken token = {});

    const SpriteSizes& spriteSizes() const { return _spriteSizes; }
    bool HasSkeletonScaleLookup() const { return _skeletonScaleLookup != nullptr; }
    // Loads of skeletal-animation atlases under way, and those kept.
    std::size_t PendingSkeletonAtlasLoads() const;
    std::size_t LoadedSkeletonAtlases() const;

private:
    struct SkeletonAtlasCache;

    static SkeletonAtlasTask LoadSharedSkeletonAtlas(std::shared_ptr<SkeletonAtlasCache> cache,
                                                     std::string address);
    static SkeletonAtlasTask AwaitSharedSkeletonAtlas(SkeletonAtlasTask load, eng::CancelToken token);
    static eng::Task<std::shared_ptr<eng::SpriteAtlas>> LoadAtlas(std::string address, eng::CancelToken token,
                                                                  bool ignoreWarning);
    static SpriteTask SpriteFromAtlasTask(AtlasTask atlas, std::string spriteName);
    static SpriteTask LogIfMissing(SpriteTask request, std::string itemString);
    SpriteTask CreatureSprite(std::string_view lowName, std::string_view otherName, eng::CancelToken token);
    SpriteTask ItemSpriteByCategory(const std::string& itemString, eng::CancelToken token);
    std::shared_ptr<eng::Sprite> StaticSprite(std::string_view key) const;
    const std::string& SubstitutedName(const std::string& itemString) const;

    std::shared_ptr<SkeletonAtlasCache> _animatedEntityAtlasAssets;
    SpriteSizes _spriteSizes;
    std::map<LevelLockState, std::string> _lockStatePrefixes;
    std::map<std::string, std::string, std::less<>> _itemSpriteNameSubstitutions;
    Data::Reference* _reference = nullptr;
    StaticSpriteAtlasLookup* _staticSpriteAtlases = nullptr;
    StaticSpriteLookup* _staticSpriteLookup = nullptr;
    Managers::IBuffManager* _buffManager = nullptr;
    SkeletonScaleLookup* _skeletonScaleLookup = nullptr;
};

}  // namespace VerrinGamePlatform::Sprites
