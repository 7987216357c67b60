#pragma once
// Stops and restarts up to three particle emitters of a garden creature's effect as the creature enters
// and leaves the perching, pre-hovering and hovering states. The emitters are those of the object's first
// three children; the creature is the nearest GameEntity on or above the object. It listens to the
// string bus's state messages (carrying the creature's GUID) for each state with at least one flag set,
// from its start; the handlers are bound to this component's handle, so once it is freed the bus skips
// them, and it stops listening when destroyed. Main thread only.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"
#include "platform/Entities/GameEntity.h"

namespace VerrinGamePlatform::Particles {

class HoveringSwitch : public eng::Component {
public:
    bool _stopHoverEmissionPs0 = true;
    bool _stopHoverEmissionPs1 = true;
    bool _stopHoverEmissionPs2 = true;
    bool _stopPreHoverEmissionPs0 = true;
    bool _stopPreHoverEmissionPs1 = true;
    bool _stopPreHoverEmissionPs2 = true;
    bool _stopPerchEmissionPs0 = true;
    bool _stopPerchEmissionPs1 = true;
    bool _stopPerchEmissionPs2 = true;

    eng::Ref<eng::ParticleSystem> _ps0;
    eng::Ref<eng::ParticleSystem> _ps1;
    eng::Ref<eng::ParticleSystem> _ps2;
    eng::Ref<Entities::GameEntity> _gameEntity;

    void StopEmissionPerch(std::string guid);
    void StartEmissionPerch(std::string guid);
    void StopEmissionPreHover(std::string guid);
    void StartEmissionPreHover(std::string guid);
    void StopEmissionHover(std::string guid);
    void StartEmissionHover(std::string guid);

    void StopEmission(const std::string& guid, bool stopEmissionPs0, bool stopEmissionPs1,
                      bool stopEmissionPs2);
    void StartEmission(const std::string& guid, bool stopEmissionPs0, bool stopEmissionPs1,
                       bool stopEmissionPs2);
    // The creature's GUID equals guid (exactly); false without a creature.
    bool CheckId(const std::string& guid) const;

    // Stops emitting (with the child emitters); live particles finish.
    static void StopEmitting(eng::ParticleSystem& ps);
    // Plays (with the child emitters) unless it is emitting and playing already.
    static void StartEmitting(eng::ParticleSystem& ps);

    // Which state messages it listens to.
    bool ListensToPerch() const { return _listensPerch; }
    bool ListensToPreHover() const { return _listensPreHover; }
    bool ListensToHover() const { return _listensHover; }

protected:
    void onStart() override;
    void onDestroy() override;
    // The emitters of the object's first, second and third child.
    void FindEmitters();

private:
    void Listen(bool listen);

    bool _listensPerch = false;
    bool _listensPreHover = false;
    bool _listensHover = false;
};

}  // namespace VerrinGamePlatform::Particles
