/*
 * Keeps the ids and the check it was built with, and asks the check afresh on each CheckValid.
 */
#include "platform/Entities/EntityFSMTransition.h"

#include <utility>

namespace VerrinGamePlatform::Entities {

EntityFSMTransition::EntityFSMTransition(std::string transitionID, std::string fromState, std::string toState,
                                         ValidityCheck validityCheck)
    : _transtionID(std::move(transitionID)),
      _validityCheck(std::move(validityCheck)),
      _fromState(std::move(fromState)),
      _toState(std::move(toState)) {}

// The function is tested first, since calling an empty one throws.
bool EntityFSMTransition::CheckValid() const { return _validityCheck && _validityCheck(); }

}  // namespace VerrinGamePlatform::Entities
