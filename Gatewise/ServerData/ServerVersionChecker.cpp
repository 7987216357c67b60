/*
 * Sets the build number against the two version limits from the platform settings and picks which
 * update event to raise.
 */
#include "Gatewise/ServerData/ServerVersionChecker.h"

#include "build-settings/BuildConfiguration.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"
#include "platform-server/PlatformSettingsManager.h"

namespace Gatewise {

bool ServerVersionChecker::HasSettings() const {
    // The pointer is tested first, so this can be asked before Init; the version getters
    // dereference their pointers unchecked.
    return _platformSettingsManager && _platformSettingsManager->Data;
}

std::int32_t ServerVersionChecker::CurrentVersion() const {
    return _buildConfiguration->BuildNumber();
}

float ServerVersionChecker::RecommendedVersion() const {
    return _platformSettingsManager->RecommendedVersion();
}

float ServerVersionChecker::RequiredVersion() const {
    return _platformSettingsManager->MinVersion();
}

bool ServerVersionChecker::IsUpdateRecommended() const {
    // With build 120, a recommended 121 gives true and a recommended 120 gives false.
    return RecommendedVersion() > static_cast<float>(CurrentVersion());
}

bool ServerVersionChecker::IsUpdateRequired() const {
    return RequiredVersion() > static_cast<float>(CurrentVersion());
}

void ServerVersionChecker::NotifyUpdate() {
    // Required wins when both apply. With neither due, OnUpdateRecommended is still raised, so ask
    // IsUpdateAvailable first.
    if (IsUpdateRequired())
        OnUpdateRequired();
    else
        OnUpdateRecommended();
}

void ServerVersionChecker::PrintVersions() const {
    eng::logInfo(
        eng::format("Current version is ({0}), Recommended Version is ({1}), Required Version is ({2})",
                    CurrentVersion(), RecommendedVersion(), RequiredVersion()));
}

}  // namespace Gatewise
