/*
 * Drives one symbol through a summon as a chain of timed routines, each started by the end of the
 * one before: glow, spiral in, return, random spin, verdict. ActivateSymbolPreSummon comes first,
 * because it records the position the symbol later returns to. The verdict reads the species from
 * the incubator and compares it with the placed flower. The name of the symbol on show is shared
 * state: ShowSymbol writes it and the spin starts from it.
 */
#include "game/Entities/AttractionFlowerSymbolSpot.h"

#include <string_view>

#include "audio/IAudioController.h"
#include "engine/Json/EnumNames.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "extensions/Extensions/Easing.h"
#include "game/Entities/EggEntity.h"
#include "game/Entities/IncubatorEntity.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Enumerations/SummonTrait.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Enumerations::SummonTrait;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// A value missing from the enum's name table gives "Special", so the question mark becomes
// QuestionMarkSpecial and its glow QuestionMarkSpecial_Glow.
std::string TypeName(AttractionFlowerSymbolSpot::FlowerType type) {
    for (const auto& [value, name] : eng::json::EnumNames<AttractionFlowerSymbolSpot::FlowerType>::names)
        if (value == type) return std::string(name);
    return "Special";
}

// A flower without a "white" entry gives an empty name, not an error.
std::string WhiteSymbol(const VerrinGamePlatform::Data::SummonFlowerItem& flower) {
    auto found = flower.flowerSymbols.find("white");
    return found != flower.flowerSymbols.end() ? found->second : std::string();
}

}  // namespace

void AttractionFlowerSymbolSpot::Init(SummonManager* summonManager, AssetLoader* assetLoader, Reference& reference,
                                      Gatewise::CoroutineManager* coroutineManager, EntityManager& entityManager,
                                      IAudioController& audioController) {
    _summonManager = summonManager;
    _assetLoader = assetLoader;
    _reference = &reference;
    _coroutineManager = coroutineManager;
    _entityManager = &entityManager;
    _audioController = &audioController;
    // Hidden by alpha alone, so the later fades can bring them back. The renderer references must
    // be set before Init for this to reach them.
    for (auto* renderer : {_symbolSpriteRenderer.get(), _symbolGlowSpriteRenderer.get()})
        if (renderer != nullptr) renderer->color.a = 0.0f;
}

// The names are stored even when a renderer or the asset loader is missing, since the spin relies
// on them to avoid repeats. The colour is left alone, so a hidden symbol stays hidden.
void AttractionFlowerSymbolSpot::ShowSymbol(const std::string& name, const std::string& glowName) {
    _symbolSpriteName = name;
    _symbolGlowSpriteName = glowName;
    if (auto* renderer = _symbolSpriteRenderer.get())
        renderer->sprite = _assetLoader != nullptr ? _assetLoader->GetSetSymbol(name) : nullptr;
    if (auto* renderer = _symbolGlowSpriteRenderer.get())
        renderer->sprite = _assetLoader != nullptr ? _assetLoader->GetSetSymbol(glowName) : nullptr;
}

// Sets alpha as well as tint on both renderers: alpha 0 hides them and alpha 1 shows them at once,
// without a fade.
void AttractionFlowerSymbolSpot::SetColour(eng::Color colour) {
    for (auto* renderer : {_symbolSpriteRenderer.get(), _symbolGlowSpriteRenderer.get()})
        if (renderer != nullptr) renderer->color = colour;
}

void AttractionFlowerSymbolSpot::RefreshSymbolsPreSummon() {
    // Wipes the green or red of an earlier verdict and leaves both renderers transparent; the
    // caller fades the symbol in.
    SetColour({1.0f, 1.0f, 1.0f, 0.0f});
    const std::string type = TypeName(_flowerType);
    std::string name = eng::format("QuestionMark{0}", type);
    std::string glow = eng::format("QuestionMark{0}_Glow", type);
    std::shared_ptr<VerrinGamePlatform::Data::SummonFlowerItem> placed;
    if (_summonManager != nullptr && _summonManager->TryGetPlacedFlower(_flowerType, placed) && placed != nullptr) {
        _placedFlowerItem = placed;
        name = WhiteSymbol(*placed);
        glow = name + "_Glow";
    }
    ShowSymbol(name, glow);
}

// Shows the real trait and judges the placed flower. This is more than a redraw: it plays a sound
// and, on a miss, takes the flower out of its slot.
void AttractionFlowerSymbolSpot::RefreshSymbolsPostSummon() {
    std::string speciesID;
    const std::string incubatorType = VerrinConstants::entityTypes().at("TYPE_INCUBATOR");
    for (auto* entity : _entityManager->GetEntitiesOfTypeList(incubatorType, false)) {
        auto* incubator = dynamic_cast<IncubatorEntity*>(entity);
        if (incubator == nullptr) continue;
        // Assigned afresh for each incubator, so with several the last in the list decides. An
        // incubator with no summon under way falls back to the species of the egg lying in it.
        speciesID = incubator->GetSpeciesBeingSummoned();
        if (speciesID.empty())
            if (EggEntity* egg = incubator->GetEggInIncubator()) speciesID = egg->data.speciesIdentifier.value_or("");
    }
    const auto species = _reference->GetSpecies(speciesID);
    // With no known species there is no verdict: symbol, colour and flower all stay as they are.
    if (species == nullptr) return;
    std::string trait;
    switch (_flowerType) {
        case FlowerType::Region:
            trait = species->region;
            break;
        case FlowerType::Size:
            trait = species->size;
            break;
        case FlowerType::Rarity:
            trait = species->rarity;
            break;
        case FlowerType::Special:
            break;
    }
    // A region called Forest would show ForestWhite and ForestWhite_Glow. The Special slot has no
    // trait of its own and keeps its symbol.
    if (_flowerType != FlowerType::Special) ShowSymbol(trait + "White", trait + "White_Glow");

    std::shared_ptr<VerrinGamePlatform::Data::SummonFlowerItem> placed;
    // An empty slot shows the real trait but gets no colour change and no sound.
    if (_summonManager == nullptr || !_summonManager->TryGetPlacedFlower(_flowerType, placed) || placed == nullptr)
        return;
    // The flower's own trait type picks the value to compare, with "set" standing for the region.
    // Any other type leaves this empty, which counts as a miss.
    std::optional<std::string> asked;
    if (placed->traitType == "set") asked = species->region;
    if (placed->traitType == "size") asked = species->size;
    if (placed->traitType == "rarity") asked = species->rarity;
    // Picks the win sound by slot: a Size spot plays the event ending in Win2, a Special one Win0.
    const int sound = _flowerType == FlowerType::Region ? 1
                      : _flowerType == FlowerType::Size ? 2
                      : _flowerType == FlowerType::Rarity ? 3
                                                          : 0;
    if (asked && *asked == placed->traitString) {
        SetColour({0.0f, 1.0f, 0.0f, 1.0f});
        _audioController->PlayAudioEvent("Incubator/Incubator_Attract_Sequence_Win" + std::to_string(sound));
    } else {
        SetColour({1.0f, 0.0f, 0.0f, 1.0f});
        _audioController->PlayAudioEvent("Incubator/Incubator_Attract_Sequence_Fail");
        _summonManager->RemoveFlower(_flowerType);
    }
}

void AttractionFlowerSymbolSpot::ActivateSymbolPreSummon(bool activate, bool displayTraitsImmediately) {
    // The return flight after the spiral ends here, so call this while the symbol is at rest.
    _startPosition = sceneObject().transform().localPosition();
    if (activate) {
        RefreshSymbolsPreSummon();
        // Only the symbol fades in; the glow stays transparent until the spin sequence.
        startRoutine(CoroutineUtils::FadeSprite(_symbolSpriteRenderer, 0.5f, 1.0f));
    } else {
        startRoutine(CoroutineUtils::FadeSprite(_symbolSpriteRenderer, 0.5f, 0.0f));
        startRoutine(CoroutineUtils::FadeSprite(_symbolGlowSpriteRenderer, 0.5f, 0.0f));
    }
    // Skips the spin and gives the verdict at once, with its sound and the possible loss of the
    // flower.
    if (displayTraitsImmediately) RefreshSymbolsPostSummon();
}

void AttractionFlowerSymbolSpot::ActivateSpinSequence(eng::Vector3 centralIncubatorSpot) {
    // The flag stays set until the glow has faded at the very end, so a second call cannot start a
    // rival set of moves. For a Region spot that is about 0.5 + 2 + 0 + 1 + 5 + 0.5 = 9 s; Size
    // adds 1 s and Rarity 2 s.
    if (_spinSequenceActive) return;
    _centralIncubatorSpot = centralIncubatorSpot;
    _spinSequenceActive = true;
    const eng::Ref<eng::SceneObject> self(sceneObject());
    startRoutine(CoroutineUtils::FadeSprite(_symbolGlowSpriteRenderer, 0.5f, 1.0f, [this, self] {
        const eng::Vector3 scale = sceneObject().transform().localScale();
        // Scaling runs alongside the spiral: 0.5 s of growth and 1.1 s of shrinking make 1.6 s, so
        // the symbol has vanished before the 2 s spiral ends.
        startRoutine(CoroutineUtils::ScaleTransform(
            self, 0.5f, scale, {1.3f, 1.3f, 1.3f},
            [this, self] {
                startRoutine(CoroutineUtils::DelayAction(
                    0.3f, [this] { _audioController->PlayAudioEvent("Incubator/Incubator_Spiral_In"); }));
                startRoutine(CoroutineUtils::ScaleTransform(self, 1.1f, sceneObject().transform().localScale(),
                                                            {0.0f, 0.0f, 0.0f}, {}, &::Easing::Sinusoidal::In));
            },
            &::Easing::Sinusoidal::InOut));
        startRoutine(CoroutineUtils::SpiralMoveToCenterPoint(self, 2.0f, 0.2f,
                                                             {_centralIncubatorSpot.x, _centralIncubatorSpot.y}, -60.0f,
                                                             [this] { SpiralEnded(); }, &::Easing::Sinusoidal::In));
    }));
}

void AttractionFlowerSymbolSpot::SpiralEnded() {
    // The three traits land one after another: region, then size, then rarity.
    const float delay = _flowerType == FlowerType::Region   ? 0.0f
                        : _flowerType == FlowerType::Rarity ? 2.0f
                        : _flowerType == FlowerType::Size   ? 1.0f
                                                            : 0.5f;
    // The gaps match the spin: a Region symbol is back after 1 s and spins for about 1 s, just as
    // the Size symbol, held back 1 s, arrives.
    const eng::Ref<eng::SceneObject> self(sceneObject());
    startRoutine(CoroutineUtils::DelayAction(delay, [this, self] {
        const eng::Vector3 at = sceneObject().transform().localPosition();
        startRoutine(CoroutineUtils::MoveToPosition(self, 1.0f, {at.x, at.y}, {_startPosition.x, _startPosition.y}, {},
                                                    &::Easing::Sinusoidal::Out));
        // Starts from zero because the spiral left the symbol shrunk to nothing. Move and scale
        // take the same 1 s, so the end of the scale alone can launch the spin.
        startRoutine(CoroutineUtils::ScaleTransform(self, 1.0f, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f},
                                                    [this] { ReturnEnded(); }, &::Easing::Sinusoidal::Out));
    }));
}

void AttractionFlowerSymbolSpot::ReturnEnded() {
    startRoutine(CycleThroughSymbols());
    // Counted from the return, not from the verdict: after about 1 s of spin and 0.4 s of pop, the
    // coloured glow stays some 3.6 s before it fades. The symbol itself keeps its colour.
    startRoutine(CoroutineUtils::DelayAction(5.0f, [this] {
        startRoutine(CoroutineUtils::FadeSprite(_symbolGlowSpriteRenderer, 0.5f, 0.0f,
                                                [this] { _spinSequenceActive = false; }));
    }));
}

eng::Routine AttractionFlowerSymbolSpot::CycleThroughSymbols() {
    // The Special slot has no case of its own and draws from the Region flowers.
    const SummonTrait trait = _flowerType == FlowerType::Rarity ? SummonTrait::Rarity
                              : _flowerType == FlowerType::Size ? SummonTrait::Size
                                                                : SummonTrait::Region;
    // Starting from the symbol on show makes the first tick a change too.
    std::string last = _symbolSpriteName;
    co_yield eng::WaitForSeconds{0.1f};
    for (int i = 0; i < 10; ++i) {
        std::string symbol = last;
        // A null draw uses up one of the tries, so the loop ends even when no flower is ever
        // found; the last symbol then stays.
        for (int draw = 0; draw < MaxRedraws && symbol == last; ++draw) {
            const auto flower = _reference->GetRandomSummonFlower(trait);
            if (flower == nullptr) continue;
            symbol = WhiteSymbol(*flower);
        }
        ShowSymbol(symbol, symbol + "_Glow");
        last = symbol;
        // Ticks 0 to 5 click, 6 to 8 are silent and 9 plays the stop. One wait before the loop and
        // nine inside it make about 1 s.
        if (i <= 5) _audioController->PlayAudioEvent("Incubator/Incubator_Spin");
        if (i == 9) _audioController->PlayAudioEvent("Incubator/Incubator_Spin_Stop");
        if (i < 9) co_yield eng::WaitForSeconds{0.1f};
    }
    // No wait follows the last tick, so the verdict comes in the same step as the stop sound.
    RefreshSymbolsPostSummon();
    const eng::Ref<eng::SceneObject> self(sceneObject());
    const eng::Vector3 scale = sceneObject().transform().localScale();
    startRoutine(CoroutineUtils::ScaleTransform(
        self, 0.2f, scale, scale * 1.2f,
        [this, self, scale] {
            // Returns to the scale saved before the pop, not to a computed one, so repeated spins
            // do not make the symbol creep in size: 1 goes to 1.2 and back to 1.
            startRoutine(CoroutineUtils::ScaleTransform(self, 0.2f, sceneObject().transform().localScale(), scale, {},
                                                        &::Easing::Sinusoidal::InOut));
        },
        &::Easing::Sinusoidal::InOut));
}

}  // namespace Glissom::Entities
