/*
 * Derives permission to continue from the decision, and formats the result as one log line even
 * when it has no snapshot.
 */
#include "services/AgeGating/AgeGateResult.h"

#include "services/AgeGating/EnumText.h"

namespace Quorrel::AgeGating {

bool AgeGateResult::CanContinue() const {
    switch (_decision) {
        case AgeGateDecision::AllowAdult:
        case AgeGateDecision::AllowMinorRestricted:
        case AgeGateDecision::AllowUnknownRestricted:
        case AgeGateDecision::AllowNotRequired:
            return true;
        // Refusal is the default, so a decision added later blocks until it is listed above.
        default:
            return false;
    }
}

std::string AgeGateResult::ToString() const {
    const AgeSignalSnapshot* s = _snapshot.get();
    // The parentheses are needed because + binds tighter than ?:. Without a snapshot, platform and
    // access stay empty.
    std::string text = "Decision=" + EnumText(_decision) + ", Platform=" + (s ? EnumText(s->Platform) : "") +
                       ", Access=" + (s ? EnumText(s->AccessStatus) : "") + ", ";
    text += "Range=[";
    // A lower bound of 13 alone gives "Range=[13,null]".
    text += s && s->HasLowerBound ? std::to_string(s->LowerBound) : "null";
    text += ",";
    text += s && s->HasUpperBound ? std::to_string(s->UpperBound) : "null";
    text += "], ";
    text += "Recovery=" + EnumText(_recoveryAction) + ", Reason=" + _debugReason;
    return text;
}

}  // namespace Quorrel::AgeGating
