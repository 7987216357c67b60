#pragma once
// The middleware controller whose play requests pass through persistent overrides: at set-up it loads
// the override asset's entries into SharedAudioAssetData (again whenever the asset raises
// OnDataUpdated), and it offers a working copy of the entries with commit, JSON export and import for
// editing tools. The asset must outlive this component; its handler holds a handle to the component.
#include <string>
#include <vector>

#include "audio/AudioControllerMiddleware.h"
#include "audio/AudioOverrideDatabase.h"
#include "audio/AudioOverrideEntry.h"

namespace Quorrel::Audio {

class AudioControllerOverrideMiddleware : public AudioControllerMiddleware {
public:
    // The working copy an editor changes.
    std::vector<AudioOverrideEntry> AudioOverrides;

    AudioOverrideDatabase* DatabaseReference() const { return _persistentDatabase; }
    void SetDatabaseReference(AudioOverrideDatabase* database) { _persistentDatabase = database; }

    void SetupController() override;
    void ReloadOverrideSettings() { LoadOverrideSettingsToCache(); }
    void LoadOverrideSettingsToCache();
    void LoadOverrideSettingsForInspector();
    void CommitInspectorSettingsToDatabase();
    void SaveOverrides() { CommitInspectorSettingsToDatabase(); }
    std::string GetAudioOverridesJson() const;
    void ImportOverridesFromJson(const std::string& jsonContent);

protected:
    void onDestroy() override;

private:
    AudioOverrideDatabase* _persistentDatabase = nullptr;
    eng::Delegate<> _reloadHandler;
};

}  // namespace Quorrel::Audio
