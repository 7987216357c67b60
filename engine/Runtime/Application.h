#pragma once
// Facts about the running application that the game reads, and what the platform tells it: focus, pause,
// quit and low memory. Nothing here fires by itself; the app loop or a test fires them through the fire
// calls, which store the new state first and then call the event's handlers (see Multicast.h for timing).
// Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "engine/Runtime/SystemLanguage.h"
#include "engine/Signals/Multicast.h"

namespace eng {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

struct Application {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.0";
    std::string identifier = "com.pellumbra.glissom";
    // The device model, as the platform reports it.
    std::string deviceModel = "Headless";
    bool isEditor = false;
    // False only in the editor outside play mode.
    bool isPlaying = true;
    bool isDevelopmentBuild = false;

    bool isFocused = true;
    bool isPaused = false;
    bool isQuitting = false;

    // The app gained (true) or lost (false) the input focus.
    Multicast<bool> focusChanged;
    // The app went to the background (true) or came back (false).
    Multicast<bool> pauseChanged;
    // The app is about to quit.
    Multicast<> quitting;
    // The system asks the app to free memory.
    Multicast<> lowMemory;

    void fireFocus(bool hasFocus) {
        isFocused = hasFocus;
        focusChanged(hasFocus);
    }
    void firePause(bool paused) {
        isPaused = paused;
        pauseChanged(paused);
    }
    void fireQuit() {
        isQuitting = true;
        quitting();
    }
    void fireLowMemory() { lowMemory(); }
    // Opens an address in the system's browser; headless, the address is only recorded.
    void openUrl(std::string url) { openedUrls.push_back(std::move(url)); }
    std::vector<std::string> openedUrls;
    // Opens the system's notification settings of the app; headless, only counted.
    void openNotificationSettings() { ++notificationSettingsOpened; }
    int notificationSettingsOpened = 0;
    // The device language, as the platform reports it.
    SystemLanguage systemLanguage = SystemLanguage::English;
};

}  // namespace eng
