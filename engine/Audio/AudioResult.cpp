/*
 * Gives each result code its enumerator's spelling as a string literal, so the caller has nothing
 * to free.
 */
#include "engine/Audio/AudioResult.h"

namespace eng {

const char* audioResultName(AudioResult result) {
    switch (result) {
        case AudioResult::Ok:
            return "Ok";
        case AudioResult::EventNotFound:
            return "EventNotFound";
        case AudioResult::BusNotFound:
            return "BusNotFound";
        case AudioResult::ParameterNotFound:
            return "ParameterNotFound";
        case AudioResult::InvalidHandle:
            return "InvalidHandle";
        case AudioResult::Failed:
            return "Failed";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "Unknown";
}

}  // namespace eng
