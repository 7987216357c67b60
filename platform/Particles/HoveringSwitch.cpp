/*
 * Stops and restarts up to three particle emitters as the owning creature enters and leaves its
 * perching, pre-hovering and hovering phases. onStart finds the entity and the emitters, then
 * subscribes to the message pairs that have at least one stop flag set. The messages carry a GUID
 * and reach every subscribed switch, so each handler first checks that its own entity is meant.
 * onDestroy takes the same subscriptions back.
 */
#include "platform/Particles/HoveringSwitch.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Particles/ParticleUtils.h"

namespace VerrinGamePlatform::Particles {

using Managers::MessageIDs;
using Bus = Managers::MessagePost<std::string>;

// The child's index ties an emitter to its flags: child 0 follows the flags ending in Ps0, and so
// on, so reordering the children changes which emitter a flag stops.
void HoveringSwitch::FindEmitters() {
    _ps0 = ParticleUtils::EmitterOfChild(sceneObject(), 0);
    _ps1 = ParticleUtils::EmitterOfChild(sceneObject(), 1);
    _ps2 = ParticleUtils::EmitterOfChild(sceneObject(), 2);
}

void HoveringSwitch::onStart() {
    // Without an entity above it the switch still subscribes, but CheckId then refuses each
    // message.
    if (auto* entity = sceneObject().getComponentInParent<Entities::GameEntity>())
        _gameEntity = eng::Ref(*entity);
    FindEmitters();
    // Recorded once, so that onDestroy removes exactly what was added even if a stop flag changes
    // in between. With only _stopHoverEmissionPs1 set, just the two hover messages are listened
    // to.
    _listensPerch = _stopPerchEmissionPs0 || _stopPerchEmissionPs1 || _stopPerchEmissionPs2;
    _listensPreHover = _stopPreHoverEmissionPs0 || _stopPreHoverEmissionPs1 || _stopPreHoverEmissionPs2;
    _listensHover = _stopHoverEmissionPs0 || _stopHoverEmissionPs1 || _stopHoverEmissionPs2;
    Listen(true);
}

void HoveringSwitch::onDestroy() {
    // Without this the bus would keep delegates bound to a destroyed object.
    Listen(false);
}

void HoveringSwitch::Listen(bool listen) {
    Bus& bus = Bus::Instance();
    // Adding and removing share one path, so the pairs of message and handler cannot drift apart.
    // Removal builds a new delegate from the same object and method as the one that was added.
    auto subscribe = [&](bool wanted, MessageIDs enter, MessageIDs exit, auto stop, auto start) {
        if (!wanted) return;
        if (listen) {
            bus.Listen(enter, eng::bind(this, stop));
            bus.Listen(exit, eng::bind(this, start));
        } else {
            bus.Unlisten(enter, eng::bind(this, stop));
            bus.Unlisten(exit, eng::bind(this, start));
        }
    };
    subscribe(_listensPerch, MessageIDs::OnEnterPerching, MessageIDs::OnExitPerching,
              &HoveringSwitch::StopEmissionPerch, &HoveringSwitch::StartEmissionPerch);
    subscribe(_listensPreHover, MessageIDs::OnEnterPreHovering, MessageIDs::OnExitPreHovering,
              &HoveringSwitch::StopEmissionPreHover, &HoveringSwitch::StartEmissionPreHover);
    subscribe(_listensHover, MessageIDs::OnEnterHovering, MessageIDs::OnExitHovering,
              &HoveringSwitch::StopEmissionHover, &HoveringSwitch::StartEmissionHover);
}

void HoveringSwitch::StopEmissionPerch(std::string guid) {
    StopEmission(guid, _stopPerchEmissionPs0, _stopPerchEmissionPs1, _stopPerchEmissionPs2);
}
// Takes the stop flags too: leaving a phase restarts the emitters that entering it stopped. An
// emitter flagged for two phases follows whichever message came last.
void HoveringSwitch::StartEmissionPerch(std::string guid) {
    StartEmission(guid, _stopPerchEmissionPs0, _stopPerchEmissionPs1, _stopPerchEmissionPs2);
}
void HoveringSwitch::StopEmissionPreHover(std::string guid) {
    StopEmission(guid, _stopPreHoverEmissionPs0, _stopPreHoverEmissionPs1, _stopPreHoverEmissionPs2);
}
void HoveringSwitch::StartEmissionPreHover(std::string guid) {
    StartEmission(guid, _stopPreHoverEmissionPs0, _stopPreHoverEmissionPs1, _stopPreHoverEmissionPs2);
}
void HoveringSwitch::StopEmissionHover(std::string guid) {
    StopEmission(guid, _stopHoverEmissionPs0, _stopHoverEmissionPs1, _stopHoverEmissionPs2);
}
void HoveringSwitch::StartEmissionHover(std::string guid) {
    StartEmission(guid, _stopHoverEmissionPs0, _stopHoverEmissionPs1, _stopHoverEmissionPs2);
}

void HoveringSwitch::StopEmission(const std::string& guid, bool stopEmissionPs0, bool stopEmissionPs1,
                                  bool stopEmissionPs2) {
    if (!CheckId(guid)) return;
    const bool flags[3] = {stopEmissionPs0, stopEmissionPs1, stopEmissionPs2};
    const eng::Ref<eng::ParticleSystem>* emitters[3] = {&_ps0, &_ps1, &_ps2};
    // Flags and emitters are matched by index: false, true, false stops only _ps1. A missing
    // emitter is passed over.
    for (int i = 0; i < 3; ++i)
        if (eng::ParticleSystem* ps = emitters[i]->get(); ps != nullptr && flags[i]) StopEmitting(*ps);
}

void HoveringSwitch::StartEmission(const std::string& guid, bool stopEmissionPs0, bool stopEmissionPs1,
                                   bool stopEmissionPs2) {
    if (!CheckId(guid)) return;
    const bool flags[3] = {stopEmissionPs0, stopEmissionPs1, stopEmissionPs2};
    const eng::Ref<eng::ParticleSystem>* emitters[3] = {&_ps0, &_ps1, &_ps2};
    for (int i = 0; i < 3; ++i)
        if (eng::ParticleSystem* ps = emitters[i]->get(); ps != nullptr && flags[i]) StartEmitting(*ps);
}

// An entity that has no GUID matches no message, not even one with an empty text.
bool HoveringSwitch::CheckId(const std::string& guid) const {
    const Entities::GameEntity* entity = _gameEntity.get();
    return entity != nullptr && entity->data.GUID && *entity->data.GUID == guid;
}

void HoveringSwitch::StopEmitting(eng::ParticleSystem& ps) {
    ps.stop(true, eng::ParticleStopBehavior::StopEmitting);
}

void HoveringSwitch::StartEmitting(eng::ParticleSystem& ps) {
    // AuraEmissionSwitch calls this on each frame below its threshold; the test keeps a running
    // emitter from being played again every time.
    if (ps.isEmitting() && ps.isPlaying()) return;
    ps.play(true);
}

}  // namespace VerrinGamePlatform::Particles
