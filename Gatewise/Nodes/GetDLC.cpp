/*
 * Works in two stages joined by callbacks: OnExecute requests the manifest, then OnManifest
 * settles the listed entries, some at once and others when their download answers. Settled entries
 * go through FinishEntry, which ends the step when successes and failures add up to the entry
 * count. _run numbers the executions and Guard wraps the download callbacks, so a late answer
 * cannot alter the counters of a newer run.
 */
#include "Gatewise/Nodes/GetDLC.h"

#include "Gatewise/Core/Downloads/DLCManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Files/SafeFileName.h"
#include "engine/Logging/Log.h"
#include "platform-server/PlatformSettingsManager.h"

namespace Gatewise::Nodes {

using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

namespace {
const std::string ManifestName = "_manifest.json";
}

// Binds the action to the current _run by value. The lifetime test must stay first: it uses only
// the captured token, while the other two read members of a step that may be gone. For example, a
// callback made in run 1 finds _run at 2 after the step was entered again, and does nothing.
std::function<void()> GetDLC::Guard(std::function<void()> action) {
    return [this, life = lifetimeToken(), run = _run, action = std::move(action)] {
        if (life.isCancellationRequested() || run != _run || !IsRunning()) return;
        action();
    };
}

void GetDLC::OnExecute() {
    BaseNode::OnExecute();
    // Raised before any Guard call, so this run's callbacks carry the new number.
    ++_run;
    _entries = _succeeded = _failed = 0;
    if (EventBus* bus = Service<EventBus>("EventBus"))
        bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    auto* settings = Service<Stagehold::PlatformSettingsManager>("PlatformSettingsManager");
    auto* build = Service<Quorrel::Forgewright::BuildConfiguration>("BuildConfiguration");
    DLCManager* manager = Service<DLCManager>("DLCManager");
    std::optional<std::string> endPoint;
    if (settings && build) endPoint = settings->GetDLCEndPoint(static_cast<float>(build->BuildNumber()));
    if (!manager || !endPoint) {
        EndActionWithMessage(false, "No download address for this build");
        return;
    }
    dlcEndPoint = *endPoint;
    const std::string address = dlcEndPoint + "/" + ManifestName;
    eng::logInfo("Downloading DLC manifest " + address + ".");
    manager->DoRetrieveFileSSL(address, ManifestName, Guard([this] { OnManifest(true); }),
                               Guard([this] { OnManifest(false); }));
}

void GetDLC::OnManifest(bool fetched) {
    DLCManager* manager = Service<DLCManager>("DLCManager");
    if (!fetched) {
        if (auto* analytics = _analyticsManager())
            analytics->LogEvent("LoginCore_DLCDownloadFailed", {{"DLCName", ManifestName}});
        eng::logInfo("DLC Download Failed");
        EndActionWithMessage(false, "Manifest download failed");
        return;
    }
    eng::logInfo("DLC manifest downloaded successfully.");
    auto manifest = manager->GetManifestDataFromFilepath(ManifestName);
    if (!manifest) {
        EndActionWithMessage(false, "Manifest unreadable");
        return;
    }
    eng::logInfo("downloading DLC");
    _entries = manifest->Items.size();
    // With no entries FinishEntry would never be called, so the step has to end here.
    if (_entries == 0) {
        EndActionWithMessage(true, "DLC retrieved [0/0] files successfully");
        return;
    }
    const unsigned run = _run;
    for (const ManifestDataItem& item : manifest->Items) {
        // If the step was stopped or entered again during an earlier turn, the counters no longer
        // belong to this loop, so it leaves the remaining entries alone.
        if (run != _run || !IsRunning()) return;
        // The name comes from the manifest and becomes both a local file name and part of an
        // address, so it is tested before either use. A refused entry counts as failed: the others
        // still go on, but the step cannot succeed.
        if (!eng::isSafeFileName(item.file) || !eng::isSafeFileName(item.file + ".json")) {
            eng::logError("Refusing the DLC entry with the unsafe file name '" + item.file + "'");
            FinishEntry(false);
            continue;
        }
        const std::string destination = item.file + ".json";
        // A missing file or one with another digest falls through to the download.
        if (manager->GetDataAsStringFromFilepath(destination) && CheckDigest(item, destination)) {
            FinishEntry(true);
            continue;
        }
        eng::logInfo("[Attempting to download item: " + item.file + "]");
        // The callbacks hold copies of the item's data, because the manifest is local to this
        // method and may be gone when they run.
        manager->DoRetrieveFileSSL(
            dlcEndPoint + "/" + destination, destination, Guard([this, item, destination] {
                eng::logInfo("LoginCore_DLCDownloadSuccess: " + item.file);
                FinishEntry(CheckDigest(item, destination));
            }),
            Guard([this, file = item.file] {
                if (auto* analytics = _analyticsManager())
                    analytics->LogEvent("LoginCore_DLCDownloadFailed", {{"DLCName", file}});
                FinishEntry(false);
            }));
    }
}

bool GetDLC::CheckDigest(const ManifestDataItem& item, const std::string& destination) {
    DLCManager* manager = Service<DLCManager>("DLCManager");
    return manager && DLCManager::CalculateMD5(manager->GetDataAsStringFromFilepath(destination)) == item.md5;
}

void GetDLC::FinishEntry(bool success) {
    (success ? _succeeded : _failed)++;
    // A failure does not end the step early. With 5 entries, 3 good and 1 failed, 4 < 5 keeps it
    // waiting; a good fifth then ends it as unsuccessful with [4/5].
    if (_succeeded + _failed < _entries) return;
    const std::string counts = "[" + std::to_string(_succeeded) + "/" + std::to_string(_entries) + "]";
    if (_failed == 0)
        EndActionWithMessage(true, "DLC retrieved " + counts + " files successfully");
    else
        EndActionWithMessage(false, "DLC retrieved " + counts + " files unsuccessfully");
}

}  // namespace Gatewise::Nodes
