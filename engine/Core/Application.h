#pragma once
// Facts about the running application that the game reads. The game runs as its Android build.
#include <string>

namespace eng {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

struct Application {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.0";
    std::string identifier = "com.pellumbra.glissom";
    bool isEditor = false;
    bool isDevelopmentBuild = false;
};

}  // namespace eng
