#pragma once
// One way out of a state of an entity's state machine: a name, the states it leaves and enters, and the
// check that says whether it fires now. Built once by its owner and never changed; it owns its check,
// which may read only what lives as long as the owner. Main thread only.
#include <functional>
#include <string>

namespace VerrinGamePlatform::Entities {

class EntityFSMTransition {
public:
    using ValidityCheck = std::function<bool()>;

    // By convention the id is the from-state, "To" and the to-state ("PreHoverToFlyToLocation").
    EntityFSMTransition(std::string transitionID, std::string fromState, std::string toState,
                        ValidityCheck validityCheck);

    const std::string& GetTransitionID() const { return _transtionID; }
    const std::string& GetFromStateID() const { return _fromState; }
    const std::string& GetToStateID() const { return _toState; }
    // Runs the check; a transition built without one never fires.
    bool CheckValid() const;

private:
    std::string _transtionID;
    ValidityCheck _validityCheck;
    std::string _fromState;
    std::string _toState;
};

}  // namespace VerrinGamePlatform::Entities
