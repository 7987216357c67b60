/*
 * Turns item, species, creature and event names into sprites, atlases and sizes. Init has to run
 * before the getters that use the reference data or the static lookups, because it stores the
 * pointers they follow. The static getters answer at once, while the others build an address, load
 * through AddressableUtility and hand back a task. GetItemSprite chooses between these two routes
 * by item category and logs a request that ends without a sprite. Skeleton atlases pass through a
 * shared cache, so that simultaneous requests for one address wait on a single load.
 */
#include "platform/Sprites/AssetLoader.h"

#include <climits>
#include <cstdint>
#include <stdexcept>

#include "Groundwell/Utilities/AddressableUtility.h"
#include "engine/Content/PackagedResources.h"
#include "engine/Content/TextAsset.h"
#include "engine/Json/ReadResult.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"
#include "engine/UI/Image.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/SpriteAtlasExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Enumerations/Rarity.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Enumerations/Size.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Sprites/SkeletonScaleLookup.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"

namespace VerrinGamePlatform::Sprites {

using Constants::VerrinConstants;
using Enumerations::SheetItemCategories;
using Quorrel::Extensions::SpriteAtlasExtensions;
using Quorrel::Groundwell::Utilities::AddressableUtility;
using SpritePtr = std::shared_ptr<eng::Sprite>;
using AtlasPtr = std::shared_ptr<eng::SpriteAtlas>;
using SkeletonAtlasPtr = std::shared_ptr<eng::SkeletonAtlasAsset>;

// Shared between the loader and its loads, so a load that ends after the loader leaves nothing dangling.
struct AssetLoader::SkeletonAtlasCache {
    // Finished atlases, keyed by the fully formatted address. Null results are not stored, so a
    // load that found nothing is tried again on the next request.
    std::map<std::string, SkeletonAtlasPtr, std::less<>> loaded;
    // Loads still under way, under the same keys as the finished ones. PendingEntry removes an
    // entry when its load ends, whether or not it succeeded.
    std::map<std::string, SkeletonAtlasTask, std::less<>> pending;
};

namespace {

// Message of the exception a caller receives when its own token was cancelled while it waited for
// a shared skeleton load.
constexpr const char* CancelledLoad = "Cancellation requested during asset load.";

// Splits the game types into two naming schemes: values below 2 take one set of creature and seed
// names, and 2 or above take the other.
bool LowGameId() {
    return static_cast<int>(VerrinConstants::GAME_TYPE) < 2;
}

// Strict lookup for a key that has to exist. Callers that return a task wrap it in a try block
// where the failure should reach the awaiting code rather than be thrown straight at the caller.
const std::string& Address(std::string_view key) {
    return VerrinConstants::addresses().at(key);
}

// The first two pieces of the text split at every "_" (empty when missing).
std::pair<std::string, std::string> FirstParts(const std::string& text) {
    // For "ab_cd_ef" the underscores are at 2 and 5, so the second piece starts at 3 and has 5 - 2
    // - 1 = 2 characters, "cd"; the rest is dropped. Text without an underscore comes back whole
    // as the first piece.
    const auto first = text.find('_');
    if (first == std::string::npos) return {text, {}};
    const auto second = text.find('_', first + 1);
    return {text.substr(0, first),
            text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

// Takes the pending entry out however the shared load ends (also when its frame goes unfinished).
class PendingEntry {
public:
    // The owner is held weakly and the map by plain pointer, so this object does not prolong the
    // cache's life by itself. The owner must be the object that contains the map, otherwise the
    // check in the destructor proves nothing.
    PendingEntry(std::weak_ptr<void> owner,
                 std::map<std::string, AssetLoader::SkeletonAtlasTask, std::less<>>* pending,
                 std::string address)
        : owner_(std::move(owner)), pending_(pending), address_(std::move(address)) {}
    // A copy would erase the same address a second time, and by then that key could belong to a
    // newer load.
    PendingEntry(const PendingEntry&) = delete;
    PendingEntry& operator=(const PendingEntry&) = delete;
    ~PendingEntry() {
        // The map pointer is valid only while its owner exists, so the owner is checked before the
        // map is touched.
        if (owner_.lock()) pending_->erase(address_);
    }

private:
    std::weak_ptr<void> owner_;
    std::map<std::string, AssetLoader::SkeletonAtlasTask, std::less<>>* pending_;
    std::string address_;
};

}  // namespace

// Creates the cache and the fixed name tables; the sprite sizes stay empty until Init. The cache
// sits behind a shared pointer because running loads hold it too.
AssetLoader::AssetLoader()
    : _animatedEntityAtlasAssets(std::make_shared<SkeletonAtlasCache>()),
      _lockStatePrefixes{{LevelLockState::Locked, "indicator_Locked_"},
                         {LevelLockState::Empty, "indicator_Empty_"},
                         {LevelLockState::Full, "indicator_Full_"}},
      _itemSpriteNameSubstitutions{{"seedPackA", "SeedBag_Basic_Closed"},
                                   {"seedPackB", "SeedBag_Premium_Closed"}} {}

// Keeps pointers to the arguments, not copies, so they have to outlive this loader. The buff
// manager and the skeleton scale lookup may be null: without them buff items get no sprite and
// species sizes are left unscaled.
void AssetLoader::Init(Data::Reference& reference, AddressableSpriteLookup&, AddressableSpriteAtlasLookup&,
                       StaticSpriteAtlasLookup& staticSpriteAtlases, StaticSpriteLookup& staticSpriteLookup,
                       Managers::IBuffManager* buffManager, SkeletonScaleLookup* skeletonScaleLookup) {
    _reference = &reference;
    _staticSpriteAtlases = &staticSpriteAtlases;
    _staticSpriteLookup = &staticSpriteLookup;
    _buffManager = buffManager;
    _skeletonScaleLookup = skeletonScaleLookup;
    // When the size file is absent the table simply stays as it is, without a warning. The warning
    // is kept for a file that loads but cannot be parsed.
    if (auto text = eng::PackagedResources::load<eng::TextAsset>(SPRITE_SIZE_FILENAME)) {
        if (auto sizes = ParseSpriteSizes(text->text()))
            _spriteSizes = std::move(*sizes);
        else
            eng::logWarning("[AssetLoader] The sprite sizes could not be read; every size is (0, 0).");
    }
}

// Reads an object that maps each path to a size object, with the width in "Item1" and the height
// in "Item2". Unparsable text or a top level that is not an object gives nullopt, whereas a bad
// entry is skipped on its own. For example, {"a.png":{"Item1":64,"Item2":32},"b.png":{"Item1":64}}
// yields just a.png with (64, 32).
std::optional<AssetLoader::SpriteSizes> AssetLoader::ParseSpriteSizes(std::string_view text) {
    eng::json::ReadResult result;
    const auto value = eng::json::Value::parse(text, &result);
    if (!value || !value->isObject()) return std::nullopt;
    // A member of the size that holds a 32-bit whole number, into `out`.
    const auto readInt = [](const eng::json::Value& size, const char* name, int& out) {
        // An entry that is not an object is treated like one with a missing member, so a single
        // check below covers both.
        const eng::json::Value* item = size.isObject() ? size.find(name) : nullptr;
        if (item == nullptr) return false;
        const std::optional<std::int64_t> number = item->asInt64();
        // The range is tested before narrowing: 2147483648 fits the 64-bit value but not an int,
        // so it is rejected rather than changed into another number.
        if (!number.has_value() || *number < INT32_MIN || *number > INT32_MAX) return false;
        out = static_cast<int>(*number);
        return true;
    };
    SpriteSizes sizes;
    for (const auto& member : *value->asObject()) {
        int width = 0;
        int height = 0;
        // Both numbers are required; an entry with one of them is left out instead of being stored
        // with a zero side.
        if (!readInt(member.value, "Item1", width) || !readInt(member.value, "Item2", height)) continue;
        // A path listed twice keeps its first size.
        sizes.emplace(member.key, std::pair<int, int>{width, height});
    }
    return sizes;
}

// ---- Shared primitives ----

AssetLoader::SpriteTask AssetLoader::TryGetSpriteFromAtlas(std::string spriteName, std::string atlasAddress,
                                                           eng::CancelToken token) {
    // The argument is a key into the address table, not an address. A key this game does not
    // define gives a finished task holding null, unlike FromAddressKey, which reports the same
    // case as an exception.
    const std::string* address = VerrinConstants::addresses().find(atlasAddress);
    if (address == nullptr) return SpriteTask::fromResult(nullptr);
    return GetSpriteFromAtlasOrNull(std::move(spriteName), *address, std::move(token));
}

// Common route for the addressable atlases in this class. Callers choose whether to pass
// ignoreWarning: the set atlases and the sketch atlas do, the others do not.
eng::Task<AtlasPtr> AssetLoader::LoadAtlas(std::string address, eng::CancelToken token, bool ignoreWarning) {
    return AddressableUtility::GetAssetAsync<eng::SpriteAtlas>(std::move(address), false, std::move(token),
                                                               ignoreWarning);
}

// The task and the name are taken by value because the coroutine still needs them after it has
// been suspended, when the caller's own strings may be gone.
AssetLoader::SpriteTask AssetLoader::SpriteFromAtlasTask(AtlasTask atlas, std::string spriteName) {
    AtlasPtr loaded = co_await atlas;
    co_return SpriteAtlasExtensions::GetSpriteCached(loaded, spriteName);
}

// Here atlasKey is the resolved address and goes to the loader unchanged, so callers translate
// table keys beforehand.
AssetLoader::SpriteTask AssetLoader::GetSpriteFromAtlasOrNull(std::string spriteName, std::string atlasKey,
                                                              eng::CancelToken token) {
    return SpriteFromAtlasTask(LoadAtlas(std::move(atlasKey), std::move(token), false),
                               std::move(spriteName));
}

// For an atlas that is already in hand: nothing is awaited, the task is complete on return, and a
// null atlas gives a null sprite.
AssetLoader::SpriteTask AssetLoader::GetSpriteFromAtlasOrNull(std::string_view spriteName,
                                                              const AtlasPtr& atlas) {
    return SpriteTask::fromResult(atlas ? SpriteAtlasExtensions::GetSpriteCached(atlas, spriteName)
                                        : nullptr);
}

AssetLoader::SpriteTask AssetLoader::GetSpeciesSprite(std::string speciesID, eng::CancelToken token,
                                                      std::string_view suffix) {
    // The name has to be built before the next statement moves speciesID away; in the other order
    // the suffix would be added to a moved-from string.
    std::string name = speciesID + std::string(suffix);
    return SpriteFromAtlasTask(GetSetAtlasForSpeciesID(std::move(speciesID), std::move(token)),
                               std::move(name));
}

// Takes a complete address and loads the image by itself, with no atlas and no address table
// involved.
AssetLoader::SpriteTask AssetLoader::GetSpriteByPathString(std::string imageFullPath,
                                                           eng::CancelToken token) {
    return AddressableUtility::GetAssetAsync<eng::Sprite>(std::move(imageFullPath), false, std::move(token),
                                                          false);
}

// ---- Set atlases ----

AssetLoader::AtlasTask AssetLoader::GetGlissompediaSetAtlas(std::string setID, eng::CancelToken token) {
    // The set ID serves as both folder and file name: set "S1" becomes the sets path followed by
    // "/S1/S1.spriteatlas".
    std::string address = eng::format("{0}/{1}/{1}.spriteatlas", Address("glissompediaSetsPath"), setID);
    return LoadAtlas(std::move(address), std::move(token), true);
}

AssetLoader::AtlasTask AssetLoader::GetSetAtlasForSpeciesID(std::string speciesID, eng::CancelToken token) {
    // The set is looked up before the load begins, so the reference data is read during the call
    // and not later from inside the task.
    return GetGlissompediaSetAtlas(_reference->GetSetIDForSpeciesID(speciesID), std::move(token));
}

// ---- Animated entities ----

AssetLoader::AtlasTask AssetLoader::GetAnimatedEntityAtlas(std::string entityName, std::string skinName,
                                                           eng::CancelToken token) {
    // The table entry is itself a format string, filled with the entity name first and the skin
    // name second; swapping the two would ask for a different asset.
    std::string address = eng::format(Address("animationSpriteAtlasPath"), entityName, skinName);
    return LoadAtlas(std::move(address), std::move(token), false);
}

// Tries three sources in order: a finished atlas, a load already running for the same address,
// then a new load. A finished atlas is returned at once without looking at the token; the other
// two go through AwaitSharedSkeletonAtlas, which applies the caller's token.
AssetLoader::SkeletonAtlasTask AssetLoader::GetAnimatedEntitySpineAtlasAsset(std::string entityName,
                                                                             std::string skinName,
                                                                             eng::CancelToken token) {
    std::string address;
    try {
        address = eng::format(Address("animationSpineAtlasAssetPath"), entityName, skinName);
    } catch (...) {
        return SkeletonAtlasTask::fromException(std::current_exception());
    }
    SkeletonAtlasCache& cache = *_animatedEntityAtlasAssets;
    if (auto loaded = cache.loaded.find(address); loaded != cache.loaded.end())
        return SkeletonAtlasTask::fromResult(loaded->second);
    // Joining the running load keeps two callers that ask for the same entity and skin from
    // loading the asset twice.
    if (auto pending = cache.pending.find(address); pending != cache.pending.end())
        return AwaitSharedSkeletonAtlas(pending->second, std::move(token));
    // The shared load watches no caller's token: each caller's own token decides its outcome.
    SkeletonAtlasTask load = LoadSharedSkeletonAtlas(_animatedEntityAtlasAssets, address);
    // A load can finish before it returns here, and its PendingEntry has then already done its
    // erase. Inserting it now would leave an entry that nothing removes, so just the unfinished
    // loads are recorded.
    if (!load.isCompleted()) cache.pending.insert_or_assign(address, load);
    return AwaitSharedSkeletonAtlas(std::move(load), std::move(token));
}

// Holds the cache by shared pointer for as long as the load runs, which lets it store its result
// even if the loader has been destroyed in the meantime.
AssetLoader::SkeletonAtlasTask AssetLoader::LoadSharedSkeletonAtlas(std::shared_ptr<SkeletonAtlasCache> cache,
                                                                    std::string address) {
    // Created before the first suspension, so the pending entry is also cleared when the load
    // throws.
    PendingEntry entry(cache, &cache->pending, address);
    // The address is copied into the call because it is needed again as the cache key afterwards.
    // The empty token keeps one caller's cancellation from stopping a load that others await.
    SkeletonAtlasPtr asset =
        co_await AddressableUtility::GetAssetAsync<eng::SkeletonAtlasAsset>(address, true, {}, false);
    // Stored while the pending entry still stands, so a request arriving around this moment finds
    // the address in one of the two maps and starts no second load.
    if (asset) cache->loaded.insert_or_assign(address, asset);
    co_return asset;
}

// Gives each caller its own outcome from the shared load. The token is checked after the load
// ends, so a cancelled caller waits as long as the others and then gets the exception while they
// get the atlas. If the load itself fails, its error is what the caller sees, cancelled or not.
AssetLoader::SkeletonAtlasTask AssetLoader::AwaitSharedSkeletonAtlas(SkeletonAtlasTask load,
                                                                     eng::CancelToken token) {
    SkeletonAtlasPtr asset = co_await load;
    if (token.isCancellationRequested()) throw eng::OperationCanceledException(CancelledLoad);
    co_return asset;
}

// Counts addresses, not callers: three callers waiting on one address add one.
std::size_t AssetLoader::PendingSkeletonAtlasLoads() const {
    return _animatedEntityAtlasAssets->pending.size();
}
std::size_t AssetLoader::LoadedSkeletonAtlases() const {
    return _animatedEntityAtlasAssets->loaded.size();
}

// ---- Sizes ----

eng::Vector2 AssetLoader::GetSpriteSizeForAddressablePath(std::string_view addressablePath) const {
    // An unlisted path gives (0, 0), so callers cannot tell it apart from an entry whose stored
    // size is zero.
    auto it = _spriteSizes.find(addressablePath);
    if (it == _spriteSizes.end()) return {0.0f, 0.0f};
    return {static_cast<float>(it->second.first), static_cast<float>(it->second.second)};
}

// Rebuilds the path of the species image and uses it as the key into the size table, so this text
// has to match the paths in the size file exactly, including ".png". The result is scaled per
// axis: a stored (100, 50) with a scale of (0.5, 2) gives (50, 100).
eng::Vector2 AssetLoader::GetSpriteSizeForSpeciesID(std::string_view speciesID) const {
    const std::string setID = _reference->GetSetIDForSpeciesID(speciesID);
    const std::string path =
        Address("glissompediaSetsPath") + "/" + setID + "/" + std::string(speciesID) + ".png";
    eng::Vector2 size = GetSpriteSizeForAddressablePath(path);
    // Without a scale lookup the stored size is returned as it is.
    if (_skeletonScaleLookup == nullptr) return size;
    const eng::Vector2 scale = _skeletonScaleLookup->GetScaleForSpecies(speciesID);
    return {size.x * scale.x, size.y * scale.y};
}

// ---- Static atlas getters ----

SpritePtr AssetLoader::GetFriendAvatar(std::string_view key) const {
    // This getter and its neighbours differ just in the atlas key they pass. They ask the static
    // lookup directly, so there is no task to await and no token to cancel.
    return _staticSpriteAtlases->GetSprite("FriendAvatars", key);
}
SpritePtr AssetLoader::GetLayerEntitySprite(std::string_view key) const {
    return _staticSpriteAtlases->GetSprite("LayerEntity1", key);
}
SpritePtr AssetLoader::GetSetSymbol(std::string_view symbolName) const {
    return _staticSpriteAtlases->GetSprite("SetSymbols", symbolName);
}
SpritePtr AssetLoader::GetGoalsMedalSprite(std::string_view key) const {
    return _staticSpriteAtlases->GetSprite("GoalsPage", key);
}
SpritePtr AssetLoader::GetMiniEventCollectionAwardSprite(std::string_view key) const {
    return _staticSpriteAtlases->GetSprite("CollectionAwards", key);
}
SpritePtr AssetLoader::GetButtonSprite(std::string_view spriteName) const {
    return _staticSpriteAtlases->GetSprite("Buttons", spriteName);
}
SpritePtr AssetLoader::GetBackingSprite(std::string_view spriteName) const {
    return _staticSpriteAtlases->GetSprite("Backings", spriteName);
}
SpritePtr AssetLoader::GetSystemDialogSprite(std::string_view spriteName) const {
    return _staticSpriteAtlases->GetSprite("SystemDialogs", spriteName);
}
SpritePtr AssetLoader::GetLunarSymbolSprite(std::string_view spriteName) const {
    return _staticSpriteAtlases->GetSprite("LunarSymbols", spriteName);
}
SpritePtr AssetLoader::GetZodiacSymbolSprite(std::string_view spriteName) const {
    return _staticSpriteAtlases->GetSprite("ZodiacSymbols", spriteName);
}
SpritePtr AssetLoader::GetMiniEventDecorationSprite(std::string_view spriteName) const {
    return _staticSpriteAtlases->GetSprite("MiniEventDecoration", spriteName);
}
SpritePtr AssetLoader::GetLunarPhaseSprite(std::string_view spriteName) const {
    return _staticSpriteAtlases->GetSprite("LunarPhases", spriteName);
}
SpritePtr AssetLoader::GetMushroomSprite(std::string_view spriteName) const {
    return _staticSpriteAtlases->GetSprite("SmallMushrooms", spriteName);
}
SpritePtr AssetLoader::GetGlissompediaIconSprite(std::string_view spriteName) const {
    return _staticSpriteAtlases->GetSprite("GlissompediaIcons", spriteName);
}

// Joins the state's prefix and the level number: Locked at level 7 asks for "indicator_Locked_7".
// A state without a prefix throws instead of returning null, so a new lock state needs its own
// entry in the constructor's table.
SpritePtr AssetLoader::GetLevelIndicatorSprite(LevelLockState lockState, int level) const {
    auto prefix = _lockStatePrefixes.find(lockState);
    if (prefix == _lockStatePrefixes.end())
        throw std::out_of_range("The given key '" + std::to_string(static_cast<int>(lockState)) +
                                "' was not present in the dictionary.");
    return _staticSpriteAtlases->GetSprite("LevelIndicator", prefix->second + std::to_string(level));
}
// This name has neither a level nor a trailing underscore, so it is a different sprite from the
// numbered ones built with the "indicator_Full_" prefix.
SpritePtr AssetLoader::GetFullLevelIndicatorSprite() const {
    return _staticSpriteAtlases->GetSprite("LevelIndicator", "indicator_Full");
}
SpritePtr AssetLoader::GetRemarkableLevelIndicatorSprite() const {
    return _staticSpriteAtlases->GetSprite("LevelIndicator", "indicator_Remarkable");
}

// The sprite name comes from the item's flowerSprite field, which need not equal the flower ID
// taken by the other overload.
SpritePtr AssetLoader::GetFlowerSprite(const Data::SummonFlowerItem& flowerItem) const {
    return _staticSpriteAtlases->GetSprite("AttractionFlowers", flowerItem.flowerSprite);
}
SpritePtr AssetLoader::GetFlowerSprite(const std::string& flowerID) const {
    // An ID without flower data gives null, and the trait getters below inherit that result
    // because they build an ID and come through here.
    auto flower = _reference->GetFlowerDataItemForFlowerID(flowerID);
    return flower ? GetFlowerSprite(*flower) : nullptr;
}

// Rarity is lowercased to fit the sprite names, so "Rare" asks for "Egg_Rarity_rare" whatever
// casing the data uses.
SpritePtr AssetLoader::GetEggRaritySprite(const Data::SpeciesItem& speciesItem) const {
    return _staticSpriteAtlases->GetSprite("EggRaritySymbols",
                                           "Egg_Rarity_" + eng::toLowerInvariant(speciesItem.rarity));
}
SpritePtr AssetLoader::GetEggRaritySprite(std::string_view speciesID) const {
    // An unknown species gives null without asking the atlas.
    auto species = _reference->GetSpecies(speciesID);
    return species ? GetEggRaritySprite(*species) : nullptr;
}

SpritePtr AssetLoader::GetStaticAtlasSprite(std::string_view atlasKey, std::string_view spriteKey) const {
    return _staticSpriteAtlases->GetSprite(atlasKey, spriteKey);
}
bool AssetLoader::TryGetStaticAtlas(std::string_view atlasKey, AtlasPtr& outAtlas) const {
    return _staticSpriteAtlases->TryGetAsset(atlasKey, outAtlas);
}
SpritePtr AssetLoader::GetLevelSprite(std::string_view key) const {
    return _staticSpriteAtlases->GetSpriteFromLevelAssets(key);
}

// Builds a flower ID, not a sprite name, from the trait, the enum's number and "_100"; a rarity
// with value 3 ends in "_3_100". The numeric enum values are therefore part of the ID, and
// renumbering them would select other items.
SpritePtr AssetLoader::GetRarityItemSprite(Enumerations::Rarity rarity) const {
    return GetFlowerSprite(VerrinConstants::summonTrait().at("RARITY") + "_" +
                           std::to_string(static_cast<int>(rarity)) + "_100");
}
// Same ID scheme as for rarity, with the size trait and the number behind the size value.
SpritePtr AssetLoader::GetSizeItemSprite(Enumerations::Size size) const {
    return GetFlowerSprite(VerrinConstants::summonTrait().at("SIZE") + "_" +
                           std::to_string(static_cast<int>(size)) + "_100");
}
SpritePtr AssetLoader::GetSummonItemSymbolForSet(std::string_view setID) const {
    // Special sets use another trait than ordinary ones, so two sets with the same trait index can
    // still lead to different flowers.
    const std::string& trait =
        VerrinConstants::summonTrait().at(_reference->GetIsSpecialSet(setID) ? "SETEGG" : "SET");
    auto set = _reference->GetSetDetails(setID);
    // The trait index comes from the set details, so no ID can be formed without them and the
    // result is null. With an index of 4 the ID ends in "_4_100".
    if (!set) return nullptr;
    return GetFlowerSprite(trait + "_" + std::to_string(set->traitIndex) + "_100");
}

// ---- Addressable atlas getters ----

AssetLoader::SpriteTask AssetLoader::FromAddressKey(std::string_view addressKey, std::string spriteName,
                                                    eng::CancelToken token) {
    // Strict counterpart of TryGetSpriteFromAtlas. A key missing from the address table gives a
    // failed task, so the error shows up where the sprite is awaited and not in the middle of the
    // call.
    const std::string* address = VerrinConstants::addresses().find(addressKey);
    if (address == nullptr) {
        try {
            // Repeats the lookup for the sake of the exception it raises, which is then placed in
            // the task. The dereference after this block relies on that exception for a missing
            // key.
            Address(addressKey);
        } catch (...) {
            return SpriteTask::fromException(std::current_exception());
        }
    }
    return GetSpriteFromAtlasOrNull(std::move(spriteName), *address, std::move(token));
}

// This getter and those after it bind one address key each, and a key the game does not define
// arrives as a failed task. The getters that use TryGetSpriteFromAtlas instead give null in that
// case.
AssetLoader::SpriteTask AssetLoader::GetDecorationSprite(std::string decorID, eng::CancelToken token) {
    return FromAddressKey("decorationPath", std::move(decorID), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetGiftSprite(std::string giftPartID, eng::CancelToken token) {
    return FromAddressKey("giftPath", std::move(giftPartID), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetCalendarSprite(std::string spriteName, eng::CancelToken token) {
    return FromAddressKey("calendarPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetBuffSprite(std::string spriteName, eng::CancelToken token) {
    return FromAddressKey("buffAtlasPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetShopSprite(std::string spriteName, eng::CancelToken token) {
    return FromAddressKey("shopAtlasPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetSetBackingSprite(std::string spriteName, eng::CancelToken token) {
    return FromAddressKey("setOverviewBackingsAtlas", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetMiniEventSprite(std::string spriteName, eng::CancelToken token) {
    return FromAddressKey("miniEventAtlasPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetMiniEventPlantSprite(std::string spriteName, eng::CancelToken token) {
    return FromAddressKey("miniEventPlantAtlasPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetMiniEventSeedSprite(std::string spriteName, eng::CancelToken token) {
    // A listed name is replaced by its table value and an unlisted one is used unchanged, so
    // callers may pass a seed name or a finished sprite name. A finished name that is also a key
    // in the table would be translated once more.
    if (const std::string* seed = VerrinConstants::seedSprites().find(spriteName)) spriteName = *seed;
    return FromAddressKey("miniEventPlantAtlasPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetMiniEventOrderItemSprite(std::string spriteName,
                                                                 eng::CancelToken token) {
    return FromAddressKey("miniEventWispPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetMiniEventOrderCustomerSprite(std::string spriteName,
                                                                     eng::CancelToken token) {
    return FromAddressKey("miniEventCustomerPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetMiniEventRoomSprite(std::string spriteName, eng::CancelToken token) {
    return FromAddressKey("miniEventBackgroundAtlasPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetFrogRoomThemingSprite(std::string spriteName,
                                                              eng::CancelToken token) {
    return FromAddressKey("frogRoomThemingAtlasPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetGlissompediaChapterPageSprite(std::string spriteName,
                                                                      eng::CancelToken token) {
    return FromAddressKey("glissompediaChapterPageAtlasPath", std::move(spriteName), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetPanelSprite(std::string spriteName, eng::CancelToken token) {
    return FromAddressKey("panelAtlasPath", std::move(spriteName), std::move(token));
}
// Uses the lenient lookup: a game without this atlas key yields null, which callers have to
// expect.
AssetLoader::SpriteTask AssetLoader::GetSocialHUDSprite(std::string spriteName, eng::CancelToken token) {
    return TryGetSpriteFromAtlas(std::move(spriteName), "socialHUDAtlasPath", std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetCreatureIconSprite(std::string spriteName, eng::CancelToken token) {
    return TryGetSpriteFromAtlas(std::move(spriteName), "creatureIcons", std::move(token));
}
// Index 2 with suffix "Top" asks for "EntityStatus_Decor2_Top"; the underscore before the suffix
// is added here, so the suffix should not bring its own.
AssetLoader::SpriteTask AssetLoader::GetPanelDecorSprite(int index, std::string_view suffix,
                                                         eng::CancelToken token) {
    return GetPanelSprite("EntityStatus_Decor" + std::to_string(index) + "_" + std::string(suffix),
                          std::move(token));
}
// Kept apart from the overload with a suffix because an empty suffix there would still leave a
// trailing underscore in the name.
AssetLoader::SpriteTask AssetLoader::GetPanelDecorSprite(int index, eng::CancelToken token) {
    return GetPanelSprite("EntityStatus_Decor" + std::to_string(index), std::move(token));
}

// ---- Species sprites ----

AssetLoader::SpriteTask AssetLoader::GetSmallButterflySprite(std::string speciesID, eng::CancelToken token) {
    // Passes no suffix and so takes the declared default. The getters below read the same set
    // atlas and differ just in the suffix added to the species ID.
    return GetSpeciesSprite(std::move(speciesID), std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetLargeButterflySprite(std::string speciesID, eng::CancelToken token) {
    return GetSpeciesSprite(std::move(speciesID), std::move(token),
                            VerrinConstants::largeButterlySpriteSuffix);
}
AssetLoader::SpriteTask AssetLoader::GetPortraitButterflySprite(std::string speciesID,
                                                                eng::CancelToken token) {
    return GetSpeciesSprite(std::move(speciesID), std::move(token),
                            VerrinConstants::portraitButterlySpriteSuffix);
}
AssetLoader::SpriteTask AssetLoader::GetCaterpillarSprite(std::string speciesID, eng::CancelToken token) {
    return GetSpeciesSprite(std::move(speciesID), std::move(token), VerrinConstants::caterpillarSpriteSuffix);
}
AssetLoader::SpriteTask AssetLoader::GetPupaSprite(std::string speciesID, eng::CancelToken token) {
    return GetSpeciesSprite(std::move(speciesID), std::move(token), VerrinConstants::pupaSpriteSuffix);
}

// ---- Creature sprites ----

AssetLoader::SpriteTask AssetLoader::CreatureSprite(std::string_view lowName, std::string_view otherName,
                                                    eng::CancelToken token) {
    // Low game types read the "creatureIcons" atlas with the first name, the rest read "creatures"
    // with the second. Asking for the carpenter bee thus means "Carpenterbee" in one and
    // "Carpenterbee_HUD" in the other. Both atlas keys are looked up leniently, so a missing one
    // gives null.
    if (LowGameId()) return TryGetSpriteFromAtlas(std::string(lowName), "creatureIcons", std::move(token));
    return TryGetSpriteFromAtlas(std::string(otherName), "creatures", std::move(token));
}
// The name is the same for both groups of games, yet the atlas it is taken from still differs.
AssetLoader::SpriteTask AssetLoader::GetBeeFlySprite(eng::CancelToken token) {
    return CreatureSprite("beeflyb", "beeflyb", std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetBeeFlyIconSprite(eng::CancelToken token) {
    return CreatureSprite("Icon_BeeFly", "BeeFly", std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetCarpenterBeeSprite(eng::CancelToken token) {
    return CreatureSprite("Carpenterbee", "Carpenterbee_HUD", std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetCarpenterBeeIconSprite(eng::CancelToken token) {
    return CreatureSprite("Icon_Carpenterbee", "Carpenterbee", std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetBumbleBeeSprite(eng::CancelToken token) {
    return CreatureSprite("bumbleBee", "Bumblebee_HUD", std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetBumbleBeeIconSprite(eng::CancelToken token) {
    return CreatureSprite("Icon_Bumblebee", "Bumblebee", std::move(token));
}
// The names for higher game types share nothing with the low ones, so neither can be derived from
// the other and both have to be kept up to date.
AssetLoader::SpriteTask AssetLoader::GetGlowBugSprite(eng::CancelToken token) {
    return CreatureSprite("Glowbug_Stage1", "HCEntity_HUD", std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetGlowBugIconSprite(eng::CancelToken token) {
    return CreatureSprite("Glowbug_Stage3", "HCEntity", std::move(token));
}

// ---- Sprites by formatted address ----

namespace {

// Fills the address while the call is still running, so the views passed in need not outlive it;
// the load owns the finished string. Errors from the table lookup or the formatting are returned
// as a failed task.
eng::Task<SpritePtr> ByFormattedAddress(std::string_view addressKey, std::string_view argument,
                                        eng::CancelToken token) {
    std::string address;
    try {
        address = eng::format(Address(addressKey), argument);
    } catch (...) {
        return eng::Task<SpritePtr>::fromException(std::current_exception());
    }
    return AddressableUtility::GetAssetAsync<eng::Sprite>(std::move(address), false, std::move(token), false);
}

}  // namespace

AssetLoader::SpriteTask AssetLoader::GetGlissompediaSprite(std::string_view imageRelativePath,
                                                           eng::CancelToken token) {
    return ByFormattedAddress("glissompediaPath", imageRelativePath, std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetRewardWedgeSprite(std::string_view imageRelativePath,
                                                          eng::CancelToken token) {
    return ByFormattedAddress("rewardWheelPath", imageRelativePath, std::move(token));
}
AssetLoader::SpriteTask AssetLoader::GetMiniEventRoomAddressableSprite(std::string_view spriteName,
                                                                       eng::CancelToken token) {
    return ByFormattedAddress("miniEventThemePath", spriteName, std::move(token));
}

AssetLoader::AtlasTask AssetLoader::GetSketchAtlas(eng::CancelToken token) {
    // Looks the key up without throwing first and raises the exception just when it is missing, so
    // callers get a failed task as with FromAddressKey.
    const std::string* address = VerrinConstants::addresses().find("sketchesAtlasPath");
    if (address == nullptr) {
        try {
            Address("sketchesAtlasPath");
        } catch (...) {
            return AtlasTask::fromException(std::current_exception());
        }
    }
    return LoadAtlas(*address, std::move(token), true);
}

namespace {

// Collects the sprites for one entity type. A sprite with exactly that name wins and is returned
// alone; otherwise the numbered ones are gathered in ascending order. A missing atlas or no match
// gives an empty list, not an error.
eng::Task<std::vector<SpritePtr>> ThemingSprites(eng::Task<AtlasPtr> load, std::string entityType) {
    AtlasPtr atlas = co_await load;
    std::vector<SpritePtr> sprites;
    if (!atlas) co_return sprites;
    if (SpritePtr plain = atlas->getSprite(entityType)) {
        // The sprite is given the name it was requested by, so callers can identify it by that
        // name.
        plain->setName(entityType);
        sprites.push_back(std::move(plain));
        co_return sprites;
    }
    // Counting starts at 1 and stops at the first gap: with "Rug_1", "Rug_2" and "Rug_4" present,
    // the list holds the first two. The numbers in the atlas therefore have to be continuous.
    for (int n = 1;; ++n) {
        std::string name = entityType + "_" + std::to_string(n);
        SpritePtr numbered = atlas->getSprite(name);
        if (!numbered) break;
        numbered->setName(name);
        sprites.push_back(std::move(numbered));
    }
    co_return sprites;
}

}  // namespace

eng::Task<std::vector<SpritePtr>> AssetLoader::GetCreatureRoomThemingSprites(std::string atlasKey,
                                                                             std::string entityType,
                                                                             eng::CancelToken token) {
    std::string address;
    try {
        // The atlas key is used twice, as folder and as file name, so "A" ends in
        // "/A/A.spriteatlas".
        address = Address("creatureRoomThemingPath") + "/" + atlasKey + "/" + atlasKey + ".spriteatlas";
    } catch (...) {
        return eng::Task<std::vector<SpritePtr>>::fromException(std::current_exception());
    }
    return ThemingSprites(LoadAtlas(std::move(address), std::move(token), false), std::move(entityType));
}

// ---- Item sprites ----

const std::string& AssetLoader::SubstitutedName(const std::string& itemString) const {
    // The result refers either to the argument or to a value in the table, so it must not be kept
    // longer than the string passed in.
    auto it = _itemSpriteNameSubstitutions.find(itemString);
    return it == _itemSpriteNameSubstitutions.end() ? itemString : it->second;
}

SpritePtr AssetLoader::StaticSprite(std::string_view key) const {
    return _staticSpriteLookup->Item(key);
}

// Maps an item to its sprite. Static sprites come back in finished tasks and the rest start a
// load, the only place the token is used. This is a plain function, not a coroutine, so it may
// throw directly; GetItemSprite catches that.
AssetLoader::SpriteTask AssetLoader::ItemSpriteByCategory(const std::string& itemString,
                                                          eng::CancelToken token) {
    const std::string& name = SubstitutedName(itemString);
    std::vector<std::string> groups;
    // The category is decided from the original item string, not the substituted name. The call
    // also receives groups, whose first entry is used below as the species ID for eggs and adults.
    const SheetItemCategories category = _reference->GetCategoryForItem(itemString, groups);
    // The pieces come from the original string too, so a branch that needs a substituted piece has
    // to ask for it itself.
    const auto [firstPart, secondPart] = FirstParts(itemString);
    auto ready = [](SpritePtr sprite) { return SpriteTask::fromResult(std::move(sprite)); };
    switch (category) {
        // Amounts do not change the picture, so numbered and plain variants share one sprite.
        // FB_Num is drawn with the HC sprite, just as HD_Num below uses the SC one.
        case SheetItemCategories::HC:
        case SheetItemCategories::HC_Num:
        case SheetItemCategories::FB_Num:
            return ready(StaticSprite("HC"));
        case SheetItemCategories::SC:
        case SheetItemCategories::SC_Num:
        case SheetItemCategories::HD_Num:
            return ready(StaticSprite("SC"));
        case SheetItemCategories::AC:
        case SheetItemCategories::AC_Num:
            return ready(StaticSprite("AC"));
        case SheetItemCategories::Ability:
            return ready(StaticSprite("Ability"));
        case SheetItemCategories::CarpenterBee:
            return ready(StaticSprite("CarpenterBee"));
        case SheetItemCategories::BumbleBee:
            return ready(StaticSprite("BumbleBee"));
        // The amount is replaced by a fixed "01": for an item "x_3" the key is "x01", the same one
        // the unnumbered case builds from "x".
        case SheetItemCategories::Fly_Num:
            return ready(StaticSprite(firstPart + "01"));
        case SheetItemCategories::Fly:
            return ready(StaticSprite(itemString + "01"));
        case SheetItemCategories::Decoration:
        case SheetItemCategories::DecorationNewFormat:
            return GetDecorationSprite(name, std::move(token));
        // Here the second piece matters and the first is dropped, so "x_12" asks for
        // "EXPDRESC_12".
        case SheetItemCategories::StorageExpandRes_Num:
            return ready(StaticSprite("EXPDRESC_" + secondPart));
        case SheetItemCategories::StorageExpandRes:
        case SheetItemCategories::FrogRays:
            return ready(StaticSprite(name));
        case SheetItemCategories::AttractBasicFlower:
        case SheetItemCategories::AttractEggFlower:
        case SheetItemCategories::AttractSetEggFlower:
            return ready(GetFlowerSprite(name));
        case SheetItemCategories::Buff: {
            // Without a buff manager there is no icon name to look up, so the result is null and
            // LogIfMissing reports it.
            if (_buffManager == nullptr) return ready(nullptr);
            auto buff = _buffManager->GetBuffDetail(itemString);
            return GetBuffSprite(buff ? buff->iconName : std::string(), std::move(token));
        }
        case SheetItemCategories::GlowBug:
            return ready(StaticSprite("GlowBug"));
        // The substitution table holds names without amounts. "seedPackA_5" as a whole would not
        // be found, but its first piece "seedPackA" becomes "SeedBag_Basic_Closed".
        case SheetItemCategories::SeedPack_Num:
            return GetMiniEventSprite(SubstitutedName(firstPart), std::move(token));
        case SheetItemCategories::SeedPack:
        case SheetItemCategories::Fertiliser:
        case SheetItemCategories::WispNets:
        case SheetItemCategories::WispBurst:
        case SheetItemCategories::WispHurryItem:
            return GetMiniEventSprite(name, std::move(token));
        case SheetItemCategories::Seed: {
            std::string seedName = name;
            // For low game types the seed has to be in the table, and a missing one is an error.
            // Other games pass the name on and let GetMiniEventSeedSprite translate it if it can.
            if (LowGameId()) seedName = VerrinConstants::seedSprites().at(name);
            return GetMiniEventSeedSprite(std::move(seedName), std::move(token));
        }
        // The amount is cut off and the first piece is used without substitution, unlike the
        // numbered seed packs above.
        case SheetItemCategories::Fertiliser_Num:
        case SheetItemCategories::WispNets_Num:
        case SheetItemCategories::WispBurst_Num:
        case SheetItemCategories::WispHurryItem_Num:
            return GetMiniEventSprite(firstPart, std::move(token));
        case SheetItemCategories::Egg_Rarity:
            return ready(StaticSprite(itemString));
        // An egg with a species ID is shown as that species' caterpillar, while an egg given by
        // rarity uses a static sprite under its full item string.
        case SheetItemCategories::Egg_ID:
            return GetCaterpillarSprite(groups.empty() ? std::string() : groups.front(), std::move(token));
        case SheetItemCategories::Score:
            return ready(StaticSprite("Score"));
        case SheetItemCategories::Question:
            return ready(StaticSprite("Question"));
        case SheetItemCategories::Adult:
            return GetSmallButterflySprite(groups.empty() ? std::string() : groups.front(), std::move(token));
        // Categories without a case end as null, which the caller logs; a new category needs its
        // own branch here to get a picture.
        default:
            return ready(nullptr);
    }
}

AssetLoader::SpriteTask AssetLoader::LogIfMissing(SpriteTask request, std::string itemString) {
    // A failed or cancelled request throws here and skips the log, so the message is limited to
    // requests that ended normally with null. The null is still passed on to the caller.
    SpritePtr sprite = co_await request;
    if (!sprite)
        eng::logError("Couldn't get sprite for itemID: " + itemString +
                      ". Either there is no case for its type, or the asset couldn't be found.");
    co_return sprite;
}

AssetLoader::SpriteTask AssetLoader::GetItemSprite(std::string itemString, eng::CancelToken token) {
    SpriteTask request;
    try {
        // Errors raised before any task exists, such as a seed missing from the table, are turned
        // into a failed task, so callers have one place to handle them.
        request = ItemSpriteByCategory(itemString, std::move(token));
    } catch (...) {
        return SpriteTask::fromException(std::current_exception());
    }
    // The string may be moved now because the lookup above has returned and used it just by
    // reference during the call.
    return LogIfMissing(std::move(request), std::move(itemString));
}

namespace {

// Waits for the sprite and writes it to the target, provided the caller has not cancelled and the
// target still exists by then. A null result is written as well, which clears the previous
// picture.
template <class Target>
eng::Task<> PutItemSprite(eng::Task<SpritePtr> request, eng::Ref<Target> target, eng::CancelToken token) {
    SpritePtr sprite = co_await request;
    // Checked after the wait, because a cancellation can come while the sprite is loading; the
    // late result is then dropped and the target keeps what it shows.
    if (token.isCancellationRequested()) co_return;
    if (Target* still = target.get()) still->sprite = std::move(sprite);
}

}  // namespace

// Returns before the sprite is set, and the caller gets no task to await. The token goes to both
// the load and the later write, so it is copied; moving it into one of them could leave the other
// without it.
void AssetLoader::SetItemSprite(eng::Ref<eng::Image> image, std::string itemID, eng::CancelToken token,
                                bool) {
    Quorrel::Awaiting::Forget(
        PutItemSprite(GetItemSprite(std::move(itemID), token), std::move(image), token));
}

// Same path as for images, with the shared template writing to the renderer's sprite.
void AssetLoader::SetItemSprite(eng::Ref<eng::SpriteRenderer> spriteRenderer, std::string itemID,
                                eng::CancelToken token, bool) {
    Quorrel::Awaiting::Forget(
        PutItemSprite(GetItemSprite(std::move(itemID), token), std::move(spriteRenderer), token));
}

// Builds an item string from the rarity and takes the normal item route, so the category rules and
// the missing-sprite log apply. The rarity keeps its casing here, in contrast to
// GetEggRaritySprite.
AssetLoader::SpriteTask AssetLoader::GetEggSprite(std::string_view speciesID, eng::CancelToken token) {
    auto species = _reference->GetSpecies(speciesID);
    return GetItemSprite("egg_" + (species ? species->rarity : std::string()), std::move(token));
}

AssetLoader::SpriteTask AssetLoader::GetMiniEventEggSprite(std::string speciesID, eng::CancelToken token) {
    // The picture for an event egg depends on the game type: 7 shows the species' caterpillar, 11
    // the static rarity symbol in an already finished task, and the others the egg item for the
    // species' rarity.
    switch (static_cast<int>(VerrinConstants::GAME_TYPE)) {
        case 7:
            return GetCaterpillarSprite(std::move(speciesID), std::move(token));
        case 11:
            return SpriteTask::fromResult(GetEggRaritySprite(speciesID));
        default:
            return GetEggSprite(speciesID, std::move(token));
    }
}

}  // namespace VerrinGamePlatform::Sprites
