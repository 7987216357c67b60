#pragma once
// Facts about the running application that the game reads. The game runs as its Android build.
#include <string>

#include "engine/Core/SystemLanguage.h"

namespace eng {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

struct Application {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.0";
    std::string identifier = "com.pellumbra.glissom";
    bool isEditor = false;
    bool isDevelopmentBuild = false;
    // The device language, as the platform reports it.
    SystemLanguage systemLanguage = SystemLanguage::English;
};

}  // namespace eng
