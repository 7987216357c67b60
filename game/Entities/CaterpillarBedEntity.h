#pragma once
// One half, front or back, of the bed the incubator opens around what it holds. The incubator makes
// both halves hidden when it starts and drives their clips; a half shows on its first open or idle clip
// and hides again once it has closed.
//
// A component on its entity's object, made by its kind's template factory. Main thread only.
#include <utility>

#include "engine/Injection/Factory.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Installers/ObjectTemplate.h"

namespace Glissom::Managers {
class GameMarkerManager;
}

namespace Glissom::Entities {

class CaterpillarBedEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<CaterpillarBedEntity> {};

    using Inject = EntityDeps<Managers::GameMarkerManager&>;
    template <class... Base>
    void Init(Managers::GameMarkerManager& gameMarkerManager, Base&&... base) {
        _gameMarkerManager = &gameMarkerManager;
        GameEntity::Init(std::forward<Base>(base)...);
    }

    // The kind's shipped template: the bed's skeleton with its four clips.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    static constexpr const char* _animationName = "CaterpillarBed";

    void PlayFrontIdleSequence();
    void PlayBackIdleSequence();
    void PlayFrontOpenSequence();
    void PlayBackOpenSequence();
    void PlayFrontCloseSequence();
    void PlayBackCloseSequence();
    // Once per bed: the animator on the bed's skeleton, in its one skin.
    void InitAnimator();

protected:
    void onStart() override;

private:
    // Shows the bed and plays the clips (name, speed) one after the other, each once.
    void Play(std::initializer_list<std::pair<const char*, float>> clips, bool hideAfter);
    void Hide();

    Managers::GameMarkerManager* _gameMarkerManager = nullptr;
    bool inited = false;
};

}  // namespace Glissom::Entities
