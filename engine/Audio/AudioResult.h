#pragma once
// What an audio call reports. Ok is success; every other value names why the call did nothing.
namespace eng {

enum class AudioResult {
    Ok = 0,
    EventNotFound = 1,
    BusNotFound = 2,
    ParameterNotFound = 3,
    InvalidHandle = 4,
    Failed = 5
};

// "Ok", "EventNotFound", ...: the text written into log lines.
const char* audioResultName(AudioResult result);

}  // namespace eng
