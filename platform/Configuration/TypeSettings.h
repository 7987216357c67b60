/*
 * Keeps a flat table of configurable names and numeric codes behind inline getters and setters,
 * and translates between the kinds of EntityTypes and their configured names. Values arrive by
 * three routes: the JSON binding listed in describe, the setters, and, for the kind names,
 * ImportValuesFromVerrinConstants. All three write the same fields, so the last one to write a
 * field wins. The lookups work on the names held at the time of the call, so the fields must be
 * filled before kinds are turned into text or back. Nothing here takes a lock, so filling and
 * reading on different threads need ordering from outside.
 */
#pragma once
// The game's vocabulary in the per-game configuration: entity type names, traits, rarities, sizes,
// set types, menu scenes, map layers, hidden-bug species, reward and decoration types.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Configuration/EntityTypes.h"

namespace VerrinGamePlatform::Configuration {

// A plain value type. It declares no constructor, copy or destructor of its own, so the language
// supplies them: a new object starts with empty text, zero numbers and empty lists, and a copy
// owns its own strings, so a setter called on the copy leaves the source as it was. A new setting
// takes a private field, its accessors and an entry in describe. A new entity kind must also be
// covered by GetTypeString, ParseEntityType and the import, which promise to handle every kind.
class TypeSettings {
public:
    // The text getters return a reference to the field itself, not a copy. It stays valid only as
    // long as this object lives, and it shows later changes: a reference taken here reads the new
    // text after SetEgg or an import. A caller that needs the old value must copy it into a
    // std::string of its own.
    const std::string& Egg() const { return _egg; }
    // The text setters take their argument by value and move it into the field. A caller passing a
    // named string pays for one copy and keeps its own; a caller passing a temporary or
    // std::move(text) hands over the buffer with no copy of the characters. The text is stored as
    // given, empty text included, and replaces what was there.
    void SetEgg(std::string value) { _egg = std::move(value); }
    // This name is independent of Egg, and nothing here checks that the two differ. They have to
    // differ for parsing to work: if both held "egg", ParseEntityType("egg") would give Egg,
    // because the search starts at Egg and ends at the first match. The same holds for any two
    // kinds that share a name, where the earlier kind hides the later one.
    const std::string& EggFake() const { return _eggFake; }
    void SetEggFake(std::string value) { _eggFake = std::move(value); }
    const std::string& Caterpillar() const { return _caterpillar; }
    void SetCaterpillar(std::string value) { _caterpillar = std::move(value); }
    const std::string& Butterfly() const { return _butterfly; }
    void SetButterfly(std::string value) { _butterfly = std::move(value); }
    const std::string& ButterflyVisitor() const { return _butterflyVisitor; }
    void SetButterflyVisitor(std::string value) { _butterflyVisitor = std::move(value); }
    const std::string& Pupa() const { return _pupa; }
    void SetPupa(std::string value) { _pupa = std::move(value); }
    const std::string& CaterpillarLeaf() const { return _caterpillarLeaf; }
    void SetCaterpillarLeaf(std::string value) { _caterpillarLeaf = std::move(value); }
    const std::string& FrogFood() const { return _frogFood; }
    void SetFrogFood(std::string value) { _frogFood = std::move(value); }
    const std::string& PollenFlower() const { return _pollenFlower; }
    void SetPollenFlower(std::string value) { _pollenFlower = std::move(value); }
    const std::string& Pollen() const { return _pollen; }
    void SetPollen(std::string value) { _pollen = std::move(value); }
    const std::string& SummonFlower() const { return _summonFlower; }
    void SetSummonFlower(std::string value) { _summonFlower = std::move(value); }
    const std::string& MissionBird() const { return _missionBird; }
    void SetMissionBird(std::string value) { _missionBird = std::move(value); }
    // Here "Type" is part of the field's own name, _beeFlyType, which holds text like its
    // neighbours. It is not the numeric code returned by BeeFlySetType further down, and setting
    // one leaves the other alone.
    const std::string& BeeFlyType() const { return _beeFlyType; }
    void SetBeeFlyType(std::string value) { _beeFlyType = std::move(value); }
    const std::string& GrowSpot() const { return _growSpot; }
    void SetGrowSpot(std::string value) { _growSpot = std::move(value); }
    const std::string& Incubator() const { return _incubator; }
    void SetIncubator(std::string value) { _incubator = std::move(value); }
    const std::string& SpecialSpot() const { return _specialSpot; }
    void SetSpecialSpot(std::string value) { _specialSpot = std::move(value); }
    const std::string& FlowerSpot() const { return _flowerSpot; }
    void SetFlowerSpot(std::string value) { _flowerSpot = std::move(value); }
    const std::string& MissionSpot() const { return _missionSpot; }
    void SetMissionSpot(std::string value) { _missionSpot = std::move(value); }
    const std::string& PickupIcon() const { return _pickupIcon; }
    void SetPickupIcon(std::string value) { _pickupIcon = std::move(value); }
    const std::string& HiddenBug() const { return _hiddenBug; }
    void SetHiddenBug(std::string value) { _hiddenBug = std::move(value); }
    const std::string& ChaseFairySingle() const { return _chaseFairySingle; }
    void SetChaseFairySingle(std::string value) { _chaseFairySingle = std::move(value); }
    const std::string& ChaseFairyFull() const { return _chaseFairyFull; }
    void SetChaseFairyFull(std::string value) { _chaseFairyFull = std::move(value); }
    const std::string& ChasePetal() const { return _chasePetal; }
    void SetChasePetal(std::string value) { _chasePetal = std::move(value); }
    const std::string& ExpansionBlock() const { return _expansionBlock; }
    void SetExpansionBlock(std::string value) { _expansionBlock = std::move(value); }
    const std::string& Gift() const { return _gift; }
    void SetGift(std::string value) { _gift = std::move(value); }
    const std::string& Chest() const { return _chest; }
    void SetChest(std::string value) { _chest = std::move(value); }
    const std::string& SpecialBeetle() const { return _specialBeetle; }
    void SetSpecialBeetle(std::string value) { _specialBeetle = std::move(value); }
    const std::string& Bumblebee() const { return _bumblebee; }
    void SetBumblebee(std::string value) { _bumblebee = std::move(value); }
    const std::string& OfferBeetle() const { return _offerBeetle; }
    void SetOfferBeetle(std::string value) { _offerBeetle = std::move(value); }
    const std::string& WispBaby() const { return _wispBaby; }
    void SetWispBaby(std::string value) { _wispBaby = std::move(value); }
    const std::string& WispMother() const { return _wispMother; }
    void SetWispMother(std::string value) { _wispMother = std::move(value); }
    const std::string& FlowerFrog() const { return _flowerFrog; }
    void SetFlowerFrog(std::string value) { _flowerFrog = std::move(value); }
    // This name has two outside spellings that a rename must respect: "_midgroundRay" as the key
    // in describe, and "TYPE_MIDGROUND_RAY", with an underscore between the words, in the
    // constants table. ShareNews is in the same position.
    const std::string& MidgroundRay() const { return _midgroundRay; }
    void SetMidgroundRay(std::string value) { _midgroundRay = std::move(value); }
    const std::string& FyberCreature() const { return _fyberCreature; }
    void SetFyberCreature(std::string value) { _fyberCreature = std::move(value); }
    const std::string& ShareNews() const { return _shareNews; }
    void SetShareNews(std::string value) { _shareNews = std::move(value); }
    const std::string& DecorationSlot() const { return _decorationSlot; }
    void SetDecorationSlot(std::string value) { _decorationSlot = std::move(value); }
    const std::string& Glowbug() const { return _glowbug; }
    void SetGlowbug(std::string value) { _glowbug = std::move(value); }
    const std::string& CaterpillarBed() const { return _caterpillarBed; }
    void SetCaterpillarBed(std::string value) { _caterpillarBed = std::move(value); }
    const std::string& ScoreExpansion() const { return _scoreExpansion; }
    void SetScoreExpansion(std::string value) { _scoreExpansion = std::move(value); }
    const std::string& MissionExecutor() const { return _missionExecutor; }
    void SetMissionExecutor(std::string value) { _missionExecutor = std::move(value); }
    const std::string& Launchpad() const { return _launchpad; }
    void SetLaunchpad(std::string value) { _launchpad = std::move(value); }
    // Four other settings begin with the same word: MiniEventBonusChest and MiniEventMenu hold
    // text, while MiniEventRewardSetType and MiniEventDecorType hold numbers. Each has its own
    // field, so setting this one does not carry over to them.
    const std::string& MiniEvent() const { return _miniEvent; }
    void SetMiniEvent(std::string value) { _miniEvent = std::move(value); }
    const std::string& CarpenterBee() const { return _carpenterBee; }
    void SetCarpenterBee(std::string value) { _carpenterBee = std::move(value); }
    const std::string& MiniEventBonusChest() const { return _miniEventBonusChest; }
    void SetMiniEventBonusChest(std::string value) { _miniEventBonusChest = std::move(value); }
    const std::string& FlowerEvent() const { return _flowerEvent; }
    void SetFlowerEvent(std::string value) { _flowerEvent = std::move(value); }
    const std::string& WispEvent() const { return _wispEvent; }
    void SetWispEvent(std::string value) { _wispEvent = std::move(value); }
    const std::string& EggTrait() const { return _eggTrait; }
    // Writes _eggTrait. It shares its name with the getter SetEggTrait() below, which takes no
    // argument and reads a different field, _setEggTrait. The compiler picks between them by the
    // argument alone: after SetEggTrait("a"), EggTrait() returns "a", while SetEggTrait() still
    // returns whatever _setEggTrait held before.
    void SetEggTrait(std::string value) { _eggTrait = std::move(value); }
    // A getter in spite of its first word: "Set" belongs to the name of the field _setTrait. The
    // matching setter therefore carries the word twice, as SetSetTrait.
    const std::string& SetTrait() const { return _setTrait; }
    void SetSetTrait(std::string value) { _setTrait = std::move(value); }
    const std::string& RegionTrait() const { return _regionTrait; }
    void SetRegionTrait(std::string value) { _regionTrait = std::move(value); }
    const std::string& RarityTrait() const { return _rarityTrait; }
    void SetRarityTrait(std::string value) { _rarityTrait = std::move(value); }
    const std::string& SizeTrait() const { return _sizeTrait; }
    void SetSizeTrait(std::string value) { _sizeTrait = std::move(value); }
    // Reads _setEggTrait and changes nothing. It is an overload of the one-argument SetEggTrait
    // above, which writes _eggTrait, so the two are not a getter and setter pair. To change the
    // value returned here, call SetSetEggTrait.
    const std::string& SetEggTrait() const { return _setEggTrait; }
    // The doubled "Set" matters. Dropping one of them still compiles, because
    // SetEggTrait(std::string) exists, but the value would then land in _eggTrait and leave this
    // field unchanged.
    void SetSetEggTrait(std::string value) { _setEggTrait = std::move(value); }
    // The five rarities are separate texts with no rank stored beside them. Comparing two of them
    // with < compares characters, not rarity: if they held the words "legendary" and "rare",
    // "legendary" would sort before "rare". Code that needs an order has to bring its own.
    const std::string& Common() const { return _common; }
    void SetCommon(std::string value) { _common = std::move(value); }
    const std::string& Uncommon() const { return _uncommon; }
    void SetUncommon(std::string value) { _uncommon = std::move(value); }
    const std::string& Rare() const { return _rare; }
    void SetRare(std::string value) { _rare = std::move(value); }
    const std::string& Epic() const { return _epic; }
    void SetEpic(std::string value) { _epic = std::move(value); }
    const std::string& Legendary() const { return _legendary; }
    void SetLegendary(std::string value) { _legendary = std::move(value); }
    // As with the rarities, the sizes carry no order of their own. If the three held the words
    // "small", "medium" and "large", sorting the texts would give large, medium, small.
    const std::string& Small() const { return _small; }
    void SetSmall(std::string value) { _small = std::move(value); }
    const std::string& Medium() const { return _medium; }
    void SetMedium(std::string value) { _medium = std::move(value); }
    const std::string& Large() const { return _large; }
    void SetLarge(std::string value) { _large = std::move(value); }
    // This text and the two after it, BeeEater and Pitta, are stored apart from MissionBird above.
    // Changing MissionBird does not touch them, nor the other way round.
    const std::string& Hummingbird() const { return _hummingbird; }
    void SetHummingbird(std::string value) { _hummingbird = std::move(value); }
    const std::string& BeeEater() const { return _beeEater; }
    void SetBeeEater(std::string value) { _beeEater = std::move(value); }
    const std::string& Pitta() const { return _pitta; }
    void SetPitta(std::string value) { _pitta = std::move(value); }
    // From here to MiniEventRewardSetType the settings are numbers, returned by value, so a result
    // already fetched does not follow a later change. Until they are filled they are all 0 and
    // thus equal to each other: on a fresh object NormalSetType() == EventSetType() is true, and a
    // comparison against either one cannot tell the two apart.
    int NormalSetType() const { return _normalSetType; }
    // The numeric setters store any int, negative and repeated values included, without a range
    // check. Keeping the codes distinct is up to whoever supplies them: if normal and event sets
    // were both given 2, code comparing a set's type with these getters would take one for the
    // other.
    void SetNormalSetType(int value) { _normalSetType = value; }
    int EventSetType() const { return _eventSetType; }
    void SetEventSetType(int value) { _eventSetType = value; }
    // The unlocked and the locked social type are two separate codes, the second being
    // LockedSocialSetType below. Neither is worked out from the other, so code that wants to match
    // both states has to compare with both getters.
    int UnlockedSocialSetType() const { return _unlockedSocialSetType; }
    void SetUnlockedSocialSetType(int value) { _unlockedSocialSetType = value; }
    int FrogSetType() const { return _frogSetType; }
    void SetFrogSetType(int value) { _frogSetType = value; }
    int BeeFlySetType() const { return _beeFlySetType; }
    void SetBeeFlySetType(int value) { _beeFlySetType = value; }
    int LunarSetType() const { return _lunarSetType; }
    void SetLunarSetType(int value) { _lunarSetType = value; }
    int ZodiacSetType() const { return _zodiacSetType; }
    void SetZodiacSetType(int value) { _zodiacSetType = value; }
    int LockedSocialSetType() const { return _lockedSocialSetType; }
    void SetLockedSocialSetType(int value) { _lockedSocialSetType = value; }
    int MiniEventRewardSetType() const { return _miniEventRewardSetType; }
    void SetMiniEventRewardSetType(int value) { _miniEventRewardSetType = value; }
    // The settings turn back to text here and remain text as far as HCRewardType, so the notes on
    // the lifetime of returned references apply to them again.
    const std::string& FlowerPlacement() const { return _flowerPlacement; }
    void SetFlowerPlacement(std::string value) { _flowerPlacement = std::move(value); }
    const std::string& Storage() const { return _storage; }
    void SetStorage(std::string value) { _storage = std::move(value); }
    const std::string& PollenMenu() const { return _pollenMenu; }
    void SetPollenMenu(std::string value) { _pollenMenu = std::move(value); }
    const std::string& BasicDialog() const { return _basicDialog; }
    void SetBasicDialog(std::string value) { _basicDialog = std::move(value); }
    const std::string& BasicPrompt() const { return _basicPrompt; }
    void SetBasicPrompt(std::string value) { _basicPrompt = std::move(value); }
    const std::string& SwitchMission() const { return _switchMission; }
    void SetSwitchMission(std::string value) { _switchMission = std::move(value); }
    const std::string& EraseData() const { return _eraseData; }
    void SetEraseData(std::string value) { _eraseData = std::move(value); }
    // ShopDialog, Shop and ShopOffer are three independent texts, although the names are close and
    // they stand apart in the list. Passing the wrong one compiles without complaint, since they
    // share the type std::string.
    const std::string& ShopDialog() const { return _shopDialog; }
    void SetShopDialog(std::string value) { _shopDialog = std::move(value); }
    const std::string& SettingsSplash() const { return _settingsSplash; }
    void SetSettingsSplash(std::string value) { _settingsSplash = std::move(value); }
    const std::string& PediaMenu() const { return _pediaMenu; }
    void SetPediaMenu(std::string value) { _pediaMenu = std::move(value); }
    // This text is separate from DecorationSlot above and from the numeric decoration types near
    // the end of the accessors. Setting it changes none of those.
    const std::string& Decoration() const { return _decoration; }
    void SetDecoration(std::string value) { _decoration = std::move(value); }
    const std::string& DebugMenu() const { return _debugMenu; }
    void SetDebugMenu(std::string value) { _debugMenu = std::move(value); }
    const std::string& SettingsMenu() const { return _settingsMenu; }
    void SetSettingsMenu(std::string value) { _settingsMenu = std::move(value); }
    const std::string& QuorrelShelf() const { return _quorrelShelf; }
    void SetQuorrelShelf(std::string value) { _quorrelShelf = std::move(value); }
    const std::string& Shop() const { return _shop; }
    void SetShop(std::string value) { _shop = std::move(value); }
    const std::string& ShopOffer() const { return _shopOffer; }
    void SetShopOffer(std::string value) { _shopOffer = std::move(value); }
    // The accessor writes the first two letters in capitals, while the field and its key in
    // describe use lower case, "_hcEntityMenu". A configuration key has to be copied from
    // describe, not derived from the accessor. SCRewardType and HCRewardType follow the same
    // pattern.
    const std::string& HCEntityMenu() const { return _hcEntityMenu; }
    void SetHCEntityMenu(std::string value) { _hcEntityMenu = std::move(value); }
    const std::string& ConnectMenu() const { return _connectMenu; }
    void SetConnectMenu(std::string value) { _connectMenu = std::move(value); }
    const std::string& VideoMenu() const { return _videoMenu; }
    void SetVideoMenu(std::string value) { _videoMenu = std::move(value); }
    const std::string& QuorrelLogin() const { return _quorrelLogin; }
    void SetQuorrelLogin(std::string value) { _quorrelLogin = std::move(value); }
    const std::string& MiniEventMenu() const { return _miniEventMenu; }
    void SetMiniEventMenu(std::string value) { _miniEventMenu = std::move(value); }
    // The three name-editing menus, for display, bonded and remarkable names, each have their own
    // text and no shared fallback. One that was not filled returns an empty string, not the text
    // of another.
    const std::string& EditDisplayNameMenu() const { return _editDisplayNameMenu; }
    void SetEditDisplayNameMenu(std::string value) { _editDisplayNameMenu = std::move(value); }
    const std::string& EditBondedNameMenu() const { return _editBondedNameMenu; }
    void SetEditBondedNameMenu(std::string value) { _editBondedNameMenu = std::move(value); }
    const std::string& EditRemarkableNameMenu() const { return _editRemarkableNameMenu; }
    void SetEditRemarkableNameMenu(std::string value) { _editRemarkableNameMenu = std::move(value); }
    const std::string& Calendar() const { return _calendar; }
    void SetCalendar(std::string value) { _calendar = std::move(value); }
    const std::string& SocialMenu() const { return _socialMenu; }
    void SetSocialMenu(std::string value) { _socialMenu = std::move(value); }
    const std::string& NewsMenu() const { return _newsMenu; }
    void SetNewsMenu(std::string value) { _newsMenu = std::move(value); }
    const std::string& WebViewMenu() const { return _webViewMenu; }
    void SetWebViewMenu(std::string value) { _webViewMenu = std::move(value); }
    // The three layer IDs are text, not positions, so they say nothing about which layer lies
    // above another.
    const std::string& ButterflyLayerID() const { return _butterflyLayerID; }
    void SetButterflyLayerID(std::string value) { _butterflyLayerID = std::move(value); }
    const std::string& EntityLayerID() const { return _entityLayerID; }
    void SetEntityLayerID(std::string value) { _entityLayerID = std::move(value); }
    const std::string& EffectsLayerID() const { return _effectsLayerID; }
    void SetEffectsLayerID(std::string value) { _effectsLayerID = std::move(value); }
    const std::string& LeafbugSpeciesID() const { return _leafbugSpeciesID; }
    void SetLeafbugSpeciesID(std::string value) { _leafbugSpeciesID = std::move(value); }
    const std::string& BarkbugSpeciesID() const { return _barkbugSpeciesID; }
    void SetBarkbugSpeciesID(std::string value) { _barkbugSpeciesID = std::move(value); }
    // The accessor, the field and the key "_creepyBugID" all lack the word "Species" that the two
    // settings before it have. A configuration written by analogy, with "_creepyBugSpeciesID",
    // would not match the key registered in describe.
    const std::string& CreepyBugID() const { return _creepyBugID; }
    void SetCreepyBugID(std::string value) { _creepyBugID = std::move(value); }
    // The three expansion items are single fields and not a list, so they cannot be looped over
    // here, and a fourth would need its own field, accessors and describe entry.
    const std::string& ExpansionItemA() const { return _expansionItemA; }
    void SetExpansionItemA(std::string value) { _expansionItemA = std::move(value); }
    const std::string& ExpansionItemB() const { return _expansionItemB; }
    void SetExpansionItemB(std::string value) { _expansionItemB = std::move(value); }
    const std::string& ExpansionItemC() const { return _expansionItemC; }
    void SetExpansionItemC(std::string value) { _expansionItemC = std::move(value); }
    const std::string& SCRewardType() const { return _scRewardType; }
    void SetSCRewardType(std::string value) { _scRewardType = std::move(value); }
    const std::string& HCRewardType() const { return _hcRewardType; }
    void SetHCRewardType(std::string value) { _hcRewardType = std::move(value); }
    // This getter and the two after it that begin with "Set" only read: the word belongs to the
    // setting's name. The functions that write are SetSetCompleteDecorType, SetSetPerfectDecorType
    // and SetSetPerfectDuringEventDecorType. Calling one of the getters with a number does not
    // compile, because no one-argument overload of that name exists.
    int SetCompleteDecorType() const { return _setCompleteDecorType; }
    void SetSetCompleteDecorType(int value) { _setCompleteDecorType = value; }
    int SetPerfectDecorType() const { return _setPerfectDecorType; }
    void SetSetPerfectDecorType(int value) { _setPerfectDecorType = value; }
    // A code of its own, not a variation worked out from SetPerfectDecorType. Both are 0 until
    // they are filled, so they can only be told apart once different numbers have been supplied.
    int SetPerfectDuringEventDecorType() const { return _setPerfectDuringEventDecorType; }
    void SetSetPerfectDuringEventDecorType(int value) { _setPerfectDuringEventDecorType = value; }
    int ShopPurchaseDecorType() const { return _shopPurchaseDecorType; }
    void SetShopPurchaseDecorType(int value) { _shopPurchaseDecorType = value; }
    // Kept apart from ShopPurchaseDecorType: changing the code for ordinary shop purchases leaves
    // this one as it is, so a change meant for both needs two calls.
    int EventShopPurchaseDecorType() const { return _eventShopPurchaseDecorType; }
    void SetEventShopPurchaseDecorType(int value) { _eventShopPurchaseDecorType = value; }
    int CompleteMissionDecorType() const { return _completeMissionDecorType; }
    void SetCompleteMissionDecorType(int value) { _completeMissionDecorType = value; }
    int MasterMissionDecorType() const { return _masterMissionDecorType; }
    void SetMasterMissionDecorType(int value) { _masterMissionDecorType = value; }
    int ScoreMilestoneDecorType() const { return _scoreMilestoneDecorType; }
    void SetScoreMilestoneDecorType(int value) { _scoreMilestoneDecorType = value; }
    int MiniEventDecorType() const { return _miniEventDecorType; }
    void SetMiniEventDecorType(int value) { _miniEventDecorType = value; }
    int SocialMilestoneDecorType() const { return _socialMilestoneDecorType; }
    void SetSocialMilestoneDecorType(int value) { _socialMilestoneDecorType = value; }

    // The stored type name of a kind; empty for Undefined and numbers off the enumeration.
    const std::string& GetTypeString(EntityTypes type) const;
    // The first kind (from Egg on) whose name equals the text; Undefined when none does.
    EntityTypes ParseEntityType(std::string_view text) const;
    // Needs an object because the names live in its fields: the same kinds passed to two
    // differently configured TypeSettings can give different texts. The result is a new vector
    // with its own strings, so it belongs to the caller and does not follow later setters.
    std::vector<std::string> GetTypeStrings(const std::vector<EntityTypes>& types) const;
    // Builds the list again on each call from the stored kinds. If Egg is tracked and its name
    // changes from "a" to "b", the next call gives "b" without the kinds being set again, whereas
    // a list fetched earlier still says "a". Since each call makes a new vector of strings, a
    // caller that tests many items does better to fetch it once before the loop.
    std::vector<std::string> GetTrackedEntityTypeIDs() const { return GetTypeStrings(_trackedEntityTypes); }
    std::vector<std::string> GetStorableEntityTypeIDs() const { return GetTypeStrings(_storableEntityTypes); }
    // Takes kinds, although the matching getter gives back names. The new list replaces the old
    // one as a whole and is not merged with it, so adding one kind means passing the full list
    // again, and passing an empty vector clears it. No names are looked up here, so the call may
    // come before or after the names are filled.
    void SetTrackedEntityTypes(std::vector<EntityTypes> types) { _trackedEntityTypes = std::move(types); }
    // Independent of the tracked list: a kind may stand in both, in one or in neither, and neither
    // setter checks against the other.
    void SetStorableEntityTypes(std::vector<EntityTypes> types) { _storableEntityTypes = std::move(types); }

    // Sets every kind's name from the constants' entity-type table ("TYPE_" and the kind in capitals;
    // "TYPE_MIDGROUND_RAY", "TYPE_SHARE_NEWS"), in kind order. A key the table does not hold stops the
    // import there with std::out_of_range. Nothing else changes.
    void ImportValuesFromVerrinConstants();

    // Tells the JSON binder which key belongs to which field. It is static and works with pointers
    // to members, so one description serves any TypeSettings object, and as a member of the class
    // it can name the private fields. The template parameter is unused, and its default lets
    // describe be called without template arguments; as a template, the body is instantiated only
    // where it is used.
    template <class = void>
    static void describe(eng::json::Members<TypeSettings>& m) {
        // One chained expression with an entry for each private field, in the order of their
        // declaration. The quoted key, leading underscore included, is what configuration data
        // must use, and the compiler does not tie it to the field beside it. Renaming a field in
        // C++ therefore leaves the format alone as long as the string stays, while changing a
        // string stops existing data from matching. A new field without an entry here still
        // compiles but is unknown to the binder. New entries go before the semicolon that ends the
        // chain.
        m.member("_egg", &TypeSettings::_egg)
            .member("_eggFake", &TypeSettings::_eggFake)
            .member("_caterpillar", &TypeSettings::_caterpillar)
            .member("_butterfly", &TypeSettings::_butterfly)
            .member("_butterflyVisitor", &TypeSettings::_butterflyVisitor)
            .member("_pupa", &TypeSettings::_pupa)
            .member("_caterpillarLeaf", &TypeSettings::_caterpillarLeaf)
            .member("_frogFood", &TypeSettings::_frogFood)
            .member("_pollenFlower", &TypeSettings::_pollenFlower)
            .member("_pollen", &TypeSettings::_pollen)
            .member("_summonFlower", &TypeSettings::_summonFlower)
            .member("_missionBird", &TypeSettings::_missionBird)
            .member("_beeFlyType", &TypeSettings::_beeFlyType)
            .member("_growSpot", &TypeSettings::_growSpot)
            .member("_incubator", &TypeSettings::_incubator)
            .member("_specialSpot", &TypeSettings::_specialSpot)
            .member("_flowerSpot", &TypeSettings::_flowerSpot)
            .member("_missionSpot", &TypeSettings::_missionSpot)
            .member("_pickupIcon", &TypeSettings::_pickupIcon)
            .member("_hiddenBug", &TypeSettings::_hiddenBug)
            .member("_chaseFairySingle", &TypeSettings::_chaseFairySingle)
            .member("_chaseFairyFull", &TypeSettings::_chaseFairyFull)
            .member("_chasePetal", &TypeSettings::_chasePetal)
            .member("_expansionBlock", &TypeSettings::_expansionBlock)
            .member("_gift", &TypeSettings::_gift)
            .member("_chest", &TypeSettings::_chest)
            .member("_specialBeetle", &TypeSettings::_specialBeetle)
            .member("_bumblebee", &TypeSettings::_bumblebee)
            .member("_offerBeetle", &TypeSettings::_offerBeetle)
            .member("_wispBaby", &TypeSettings::_wispBaby)
            .member("_wispMother", &TypeSettings::_wispMother)
            .member("_flowerFrog", &TypeSettings::_flowerFrog)
            .member("_midgroundRay", &TypeSettings::_midgroundRay)
            .member("_fyberCreature", &TypeSettings::_fyberCreature)
            .member("_shareNews", &TypeSettings::_shareNews)
            .member("_decorationSlot", &TypeSettings::_decorationSlot)
            .member("_glowbug", &TypeSettings::_glowbug)
            .member("_caterpillarBed", &TypeSettings::_caterpillarBed)
            .member("_scoreExpansion", &TypeSettings::_scoreExpansion)
            .member("_missionExecutor", &TypeSettings::_missionExecutor)
            .member("_launchpad", &TypeSettings::_launchpad)
            .member("_miniEvent", &TypeSettings::_miniEvent)
            .member("_carpenterBee", &TypeSettings::_carpenterBee)
            .member("_miniEventBonusChest", &TypeSettings::_miniEventBonusChest)
            .member("_flowerEvent", &TypeSettings::_flowerEvent)
            .member("_wispEvent", &TypeSettings::_wispEvent)
            .member("_eggTrait", &TypeSettings::_eggTrait)
            .member("_setTrait", &TypeSettings::_setTrait)
            .member("_regionTrait", &TypeSettings::_regionTrait)
            .member("_rarityTrait", &TypeSettings::_rarityTrait)
            .member("_sizeTrait", &TypeSettings::_sizeTrait)
            .member("_setEggTrait", &TypeSettings::_setEggTrait)
            .member("_common", &TypeSettings::_common)
            .member("_uncommon", &TypeSettings::_uncommon)
            .member("_rare", &TypeSettings::_rare)
            .member("_epic", &TypeSettings::_epic)
            .member("_legendary", &TypeSettings::_legendary)
            .member("_small", &TypeSettings::_small)
            .member("_medium", &TypeSettings::_medium)
            .member("_large", &TypeSettings::_large)
            .member("_hummingbird", &TypeSettings::_hummingbird)
            .member("_beeEater", &TypeSettings::_beeEater)
            .member("_pitta", &TypeSettings::_pitta)
            .member("_normalSetType", &TypeSettings::_normalSetType)
            .member("_eventSetType", &TypeSettings::_eventSetType)
            .member("_unlockedSocialSetType", &TypeSettings::_unlockedSocialSetType)
            .member("_frogSetType", &TypeSettings::_frogSetType)
            .member("_beeFlySetType", &TypeSettings::_beeFlySetType)
            .member("_lunarSetType", &TypeSettings::_lunarSetType)
            .member("_zodiacSetType", &TypeSettings::_zodiacSetType)
            .member("_lockedSocialSetType", &TypeSettings::_lockedSocialSetType)
            .member("_miniEventRewardSetType", &TypeSettings::_miniEventRewardSetType)
            .member("_flowerPlacement", &TypeSettings::_flowerPlacement)
            .member("_storage", &TypeSettings::_storage)
            .member("_pollenMenu", &TypeSettings::_pollenMenu)
            .member("_basicDialog", &TypeSettings::_basicDialog)
            .member("_basicPrompt", &TypeSettings::_basicPrompt)
            .member("_switchMission", &TypeSettings::_switchMission)
            .member("_eraseData", &TypeSettings::_eraseData)
            .member("_shopDialog", &TypeSettings::_shopDialog)
            .member("_settingsSplash", &TypeSettings::_settingsSplash)
            .member("_pediaMenu", &TypeSettings::_pediaMenu)
            .member("_decoration", &TypeSettings::_decoration)
            .member("_debugMenu", &TypeSettings::_debugMenu)
            .member("_settingsMenu", &TypeSettings::_settingsMenu)
            .member("_quorrelShelf", &TypeSettings::_quorrelShelf)
            .member("_shop", &TypeSettings::_shop)
            .member("_shopOffer", &TypeSettings::_shopOffer)
            .member("_hcEntityMenu", &TypeSettings::_hcEntityMenu)
            .member("_connectMenu", &TypeSettings::_connectMenu)
            .member("_videoMenu", &TypeSettings::_videoMenu)
            .member("_quorrelLogin", &TypeSettings::_quorrelLogin)
            .member("_miniEventMenu", &TypeSettings::_miniEventMenu)
            .member("_editDisplayNameMenu", &TypeSettings::_editDisplayNameMenu)
            .member("_editBondedNameMenu", &TypeSettings::_editBondedNameMenu)
            .member("_editRemarkableNameMenu", &TypeSettings::_editRemarkableNameMenu)
            .member("_calendar", &TypeSettings::_calendar)
            .member("_socialMenu", &TypeSettings::_socialMenu)
            .member("_newsMenu", &TypeSettings::_newsMenu)
            .member("_webViewMenu", &TypeSettings::_webViewMenu)
            .member("_butterflyLayerID", &TypeSettings::_butterflyLayerID)
            .member("_entityLayerID", &TypeSettings::_entityLayerID)
            .member("_effectsLayerID", &TypeSettings::_effectsLayerID)
            .member("_leafbugSpeciesID", &TypeSettings::_leafbugSpeciesID)
            .member("_barkbugSpeciesID", &TypeSettings::_barkbugSpeciesID)
            .member("_creepyBugID", &TypeSettings::_creepyBugID)
            .member("_expansionItemA", &TypeSettings::_expansionItemA)
            .member("_expansionItemB", &TypeSettings::_expansionItemB)
            .member("_expansionItemC", &TypeSettings::_expansionItemC)
            .member("_scRewardType", &TypeSettings::_scRewardType)
            .member("_hcRewardType", &TypeSettings::_hcRewardType)
            .member("_setCompleteDecorType", &TypeSettings::_setCompleteDecorType)
            .member("_setPerfectDecorType", &TypeSettings::_setPerfectDecorType)
            .member("_setPerfectDuringEventDecorType", &TypeSettings::_setPerfectDuringEventDecorType)
            .member("_shopPurchaseDecorType", &TypeSettings::_shopPurchaseDecorType)
            .member("_eventShopPurchaseDecorType", &TypeSettings::_eventShopPurchaseDecorType)
            .member("_completeMissionDecorType", &TypeSettings::_completeMissionDecorType)
            .member("_masterMissionDecorType", &TypeSettings::_masterMissionDecorType)
            .member("_scoreMilestoneDecorType", &TypeSettings::_scoreMilestoneDecorType)
            .member("_miniEventDecorType", &TypeSettings::_miniEventDecorType)
            .member("_socialMilestoneDecorType", &TypeSettings::_socialMilestoneDecorType)
            .member("_trackedEntityTypes", &TypeSettings::_trackedEntityTypes)
            .member("_storableEntityTypes", &TypeSettings::_storableEntityTypes);
    }

private:
    // The strings need no initialiser, since std::string starts out empty. Empty text therefore
    // means that neither the binding, a setter nor the import has supplied a value, or that empty
    // text was supplied; the class does not distinguish the two.
    std::string _egg;
    std::string _eggFake;
    std::string _caterpillar;
    std::string _butterfly;
    std::string _butterflyVisitor;
    std::string _pupa;
    std::string _caterpillarLeaf;
    std::string _frogFood;
    std::string _pollenFlower;
    std::string _pollen;
    std::string _summonFlower;
    std::string _missionBird;
    std::string _beeFlyType;
    std::string _growSpot;
    std::string _incubator;
    std::string _specialSpot;
    std::string _flowerSpot;
    std::string _missionSpot;
    std::string _pickupIcon;
    std::string _hiddenBug;
    std::string _chaseFairySingle;
    std::string _chaseFairyFull;
    std::string _chasePetal;
    std::string _expansionBlock;
    std::string _gift;
    std::string _chest;
    std::string _specialBeetle;
    std::string _bumblebee;
    std::string _offerBeetle;
    std::string _wispBaby;
    std::string _wispMother;
    std::string _flowerFrog;
    std::string _midgroundRay;
    std::string _fyberCreature;
    std::string _shareNews;
    std::string _decorationSlot;
    std::string _glowbug;
    std::string _caterpillarBed;
    std::string _scoreExpansion;
    std::string _missionExecutor;
    std::string _launchpad;
    std::string _miniEvent;
    std::string _carpenterBee;
    std::string _miniEventBonusChest;
    std::string _flowerEvent;
    std::string _wispEvent;
    // The similar names are easy to mix up: _eggTrait, _setTrait and _setEggTrait are three
    // fields. The one-argument SetEggTrait writes the first, and the SetEggTrait without arguments
    // reads the third.
    std::string _eggTrait;
    std::string _setTrait;
    std::string _regionTrait;
    std::string _rarityTrait;
    std::string _sizeTrait;
    std::string _setEggTrait;
    std::string _common;
    std::string _uncommon;
    std::string _rare;
    std::string _epic;
    std::string _legendary;
    std::string _small;
    std::string _medium;
    std::string _large;
    std::string _hummingbird;
    std::string _beeEater;
    std::string _pitta;
    // The "= 0" is needed: without it, an int member of a default-initialised object would hold an
    // indeterminate value, and reading it before configuration had been loaded would be undefined
    // behaviour. The import from the constants sets kind names only, so these codes come from the
    // JSON binding or the setters.
    int _normalSetType = 0;
    int _eventSetType = 0;
    int _unlockedSocialSetType = 0;
    int _frogSetType = 0;
    int _beeFlySetType = 0;
    int _lunarSetType = 0;
    int _zodiacSetType = 0;
    int _lockedSocialSetType = 0;
    int _miniEventRewardSetType = 0;
    std::string _flowerPlacement;
    std::string _storage;
    std::string _pollenMenu;
    std::string _basicDialog;
    std::string _basicPrompt;
    std::string _switchMission;
    std::string _eraseData;
    std::string _shopDialog;
    std::string _settingsSplash;
    std::string _pediaMenu;
    std::string _decoration;
    std::string _debugMenu;
    std::string _settingsMenu;
    std::string _quorrelShelf;
    std::string _shop;
    std::string _shopOffer;
    std::string _hcEntityMenu;
    std::string _connectMenu;
    std::string _videoMenu;
    std::string _quorrelLogin;
    std::string _miniEventMenu;
    std::string _editDisplayNameMenu;
    std::string _editBondedNameMenu;
    std::string _editRemarkableNameMenu;
    std::string _calendar;
    std::string _socialMenu;
    std::string _newsMenu;
    std::string _webViewMenu;
    std::string _butterflyLayerID;
    std::string _entityLayerID;
    std::string _effectsLayerID;
    std::string _leafbugSpeciesID;
    std::string _barkbugSpeciesID;
    std::string _creepyBugID;
    std::string _expansionItemA;
    std::string _expansionItemB;
    std::string _expansionItemC;
    std::string _scRewardType;
    std::string _hcRewardType;
    // As with the set types, 0 is only the starting value and is shared by all the decoration
    // types until they are filled. It is not reserved either: a configuration may supply 0 as a
    // real code, and the getter cannot show which case applies.
    int _setCompleteDecorType = 0;
    int _setPerfectDecorType = 0;
    int _setPerfectDuringEventDecorType = 0;
    int _shopPurchaseDecorType = 0;
    int _eventShopPurchaseDecorType = 0;
    int _completeMissionDecorType = 0;
    int _masterMissionDecorType = 0;
    int _scoreMilestoneDecorType = 0;
    int _miniEventDecorType = 0;
    int _socialMilestoneDecorType = 0;
    // Holds kinds and not names, so a renamed kind stays in the list and its current name is
    // looked up when the IDs are asked for. The order and any repeats are kept as they were
    // supplied. It is bound to JSON in this form, under "_trackedEntityTypes", not as the texts
    // that GetTrackedEntityTypeIDs returns.
    std::vector<EntityTypes> _trackedEntityTypes;
    // Starts empty, like the tracked list, so nothing counts as storable until the binding or
    // SetStorableEntityTypes fills it. There is no getter for the kinds themselves; outside code
    // sees them only as names, through GetStorableEntityTypeIDs.
    std::vector<EntityTypes> _storableEntityTypes;
};

}  // namespace VerrinGamePlatform::Configuration
