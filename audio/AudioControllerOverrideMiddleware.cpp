/*
 * Keeps three views of the overrides in step: the database's stored entries, the lookup table
 * keyed by normalised id, and the editable list. Set-up and import copy from the database into the
 * other two, while a commit copies the list back into the database. The update signal refreshes
 * the lookup table only, so edits in progress in the list survive it. Without a database these
 * methods do nothing beyond logging or returning early, and set-up still runs the base controller.
 */
#include "audio/AudioControllerOverrideMiddleware.h"

#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Objects/Ref.h"
#include "engine/Text/Format.h"

namespace Quorrel::Audio {

void AudioControllerOverrideMiddleware::SetupController() {
    if (!_persistentDatabase) {
        eng::logWarning("Audio Controller: WARNING! AudioOverrideDatabase = null. Overrides disabled.");
    } else {
        // The delegate is made once and reused, so a second set-up offers addUnique the same
        // handler and onDestroy can remove that one.
        if (!_reloadHandler) {
            eng::Ref<AudioControllerOverrideMiddleware> self(this);
            _reloadHandler = eng::Delegate<>([self] {
                if (auto* controller = self.get()) controller->ReloadOverrideSettings();
            });
        }
        _persistentDatabase->OnDataUpdated.addUnique(_reloadHandler);
        LoadOverrideSettingsForInspector();
        LoadOverrideSettingsToCache();
    }
    // Runs last so that anything the base set-up starts already finds the overrides loaded.
    AudioControllerMiddleware::SetupController();
}

void AudioControllerOverrideMiddleware::onDestroy() {
    if (_persistentDatabase && _reloadHandler) _persistentDatabase->OnDataUpdated.remove(_reloadHandler);
    AudioControllerMiddleware::onDestroy();
}

void AudioControllerOverrideMiddleware::LoadOverrideSettingsToCache() {
    SharedAudioAssetData.clear();
    if (!_persistentDatabase) return;
    for (const auto& entry : _persistentDatabase->PersistentOverrides) {
        if (entry.AudioOverrideID.empty()) continue;
        // Ids that normalise to the same key share one slot and the later entry wins, so the
        // logged count can be lower than the number of stored entries.
        SharedAudioAssetData.insert_or_assign(NormaliseID(entry.AudioOverrideID), entry.OverrideData);
    }
    eng::logInfo(eng::format(
        "Audio Controller: Loaded SharedAudioAssetData.Count: {0} persistent audio overrides from database.",
        static_cast<int>(SharedAudioAssetData.size())));
}

void AudioControllerOverrideMiddleware::LoadOverrideSettingsForInspector() {
    if (!_persistentDatabase) return;
    AudioOverrides.clear();
    for (const auto& entry : _persistentDatabase->PersistentOverrides)
        AudioOverrides.push_back(AudioOverrideEntry{entry.AudioOverrideID, entry.OverrideData});
}

void AudioControllerOverrideMiddleware::CommitInspectorSettingsToDatabase() {
    if (!_persistentDatabase) {
        eng::logError("Audio Controller: Override Database is null. Save aborted.");
        return;
    }
    auto& stored = _persistentDatabase->PersistentOverrides;
    // The stored list is replaced, not merged: an entry deleted from the working copy disappears
    // from the database too. Entries without an id are dropped here.
    stored.clear();
    for (const auto& entry : AudioOverrides)
        if (!entry.AudioOverrideID.empty())
            stored.push_back(AudioOverrideEntry{entry.AudioOverrideID, entry.OverrideData});
    eng::logInfo(eng::format("Audio Controller: Override audio data Saved {0} entries to Database.",
                             static_cast<int>(stored.size())));
}

std::string AudioControllerOverrideMiddleware::GetAudioOverridesJson() const {
    if (!_persistentDatabase) return {};
    eng::json::WriteOptions options;
    options.pretty = true;
    // Serialises the database, not the working copy, so uncommitted edits are absent from the
    // text.
    return eng::json::toJsonField(*_persistentDatabase, options);
}

void AudioControllerOverrideMiddleware::ImportOverridesFromJson(const std::string& jsonContent) {
    if (!_persistentDatabase) {
        eng::logError("Audio Controller: Cannot import JSON. Override Database is null.");
        return;
    }
    if (const auto result = eng::json::fromJsonFieldOverwrite(jsonContent, *_persistentDatabase); !result) {
        // Not reported as imported: what was read before the error stays, and the copies are reloaded.
        eng::logError("Audio Controller: Cannot import JSON. " + result.message());
        LoadOverrideSettingsToCache();
        LoadOverrideSettingsForInspector();
        return;
    }
    // Both copies are rebuilt from the imported entries, which discards uncommitted edits in the
    // working copy.
    LoadOverrideSettingsToCache();
    LoadOverrideSettingsForInspector();
    eng::logInfo(
        "<color=cyan>Audio Controller: JSON data imported and overwrote the persistent database. Save the "
        "overrides "
        "to disk with the editor's save command to commit them to the asset file.</color>");
}

}  // namespace Quorrel::Audio
