#pragma once
// A symbol spot of the incubator, one per trait: shows the symbol of the trait its slot's flower asks
// for (a question mark for an empty slot). In the summon it spirals into the glow, comes back, spins
// through random symbols and stops on the trait the rolled species really has: green when the placed
// flower asked for that value, red when it did not, that flower then leaving its slot.
//
// The spin never shows one symbol on two ticks running; the redraw that ensures it is bounded, so a trait
// with a single symbol shows that symbol again rather than draw for ever.
//
// A component on a part of the incubator's template, given its services by the incubator; its moves and
// fades are its own routines, so none outlives it. Main thread only.
#include <memory>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/UI/Color.h"
#include "platform/Enumerations/SummonFlowerType.h"

namespace eng {
class SpriteRenderer;
}
namespace Gatewise {
class CoroutineManager;
}
namespace Quorrel::Audio {
class IAudioController;
}
namespace VerrinGamePlatform::Data {
class Reference;
class SummonFlowerItem;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Managers {
class EntityManager;
class SummonManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace Glissom::Entities {

class AttractionFlowerSymbolSpot : public eng::Component {
public:
    using FlowerType = VerrinGamePlatform::Enumerations::SummonFlowerType;
    using SummonManager = VerrinGamePlatform::Managers::SummonManager;
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using Reference = VerrinGamePlatform::Data::Reference;
    using EntityManager = VerrinGamePlatform::Managers::EntityManager;
    using IAudioController = Quorrel::Audio::IAudioController;

    // Stores the services and hides both renderers.
    void Init(SummonManager* summonManager, AssetLoader* assetLoader, Reference& reference,
              Gatewise::CoroutineManager* coroutineManager, EntityManager& entityManager,
              IAudioController& audioController);

    FlowerType _flowerType = FlowerType::Region;
    eng::Ref<eng::SpriteRenderer> _symbolSpriteRenderer, _symbolGlowSpriteRenderer;
    std::shared_ptr<VerrinGamePlatform::Data::SummonFlowerItem> _placedFlowerItem;
    std::string _symbolSpriteName, _symbolGlowSpriteName;
    eng::Vector3 _startPosition;
    eng::Vector3 _centralIncubatorSpot;

    // How often the spin may redraw to find a symbol unlike the last one.
    static constexpr int MaxRedraws = 16;

    void RefreshSymbolsPreSummon();
    void RefreshSymbolsPostSummon();
    void ActivateSymbolPreSummon(bool activate, bool displayTraitsImmediately);
    void ActivateSpinSequence(eng::Vector3 centralIncubatorSpot);
    // The ten ticks of random symbols, then the real trait and a pop.
    eng::Routine CycleThroughSymbols();
    bool SpinSequenceActive() const { return _spinSequenceActive; }

private:
    void ShowSymbol(const std::string& name, const std::string& glowName);
    void SetColour(eng::Color colour);
    void SpiralEnded();
    void ReturnEnded();

    SummonManager* _summonManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    Reference* _reference = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;
    EntityManager* _entityManager = nullptr;
    IAudioController* _audioController = nullptr;
    bool _spinSequenceActive = false;
};

}  // namespace Glissom::Entities
