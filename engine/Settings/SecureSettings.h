#pragma once
// The platform's secure settings by name: on Android the system's per-device values such as
// "android_id", the device's id for this app. Headless, they hold what the app loop or a test sets,
// one set per engine (in its state slots). A name not set reads as empty. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class SecureSettings {
public:
    // The current engine's settings; the engine must exist.
    static SecureSettings& current();

    std::string get(std::string_view name) const;
    void set(std::string name, std::string value);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace eng
