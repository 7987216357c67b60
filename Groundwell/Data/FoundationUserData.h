#pragma once
// The foundation's settings file "FoundationUserData.json": the spend-protection cancel window, the
// player's chosen language and a few preferences.
#include "Groundwell/Data/UserGameDataBase.h"
#include "engine/Json/Members.h"
#include "engine/Runtime/SystemLanguage.h"
#include "extensions/Lists/ObservableBool.h"
#include "extensions/Lists/ObservableFloat.h"

namespace Quorrel::Groundwell::Data {

class FoundationUserData : public UserGameDataBase {
public:
    FoundationUserData();
    explicit FoundationUserData(bool disableSave);

    Quorrel::Lists::ObservableFloat CancelSeconds{1.0f};
    Quorrel::Lists::ObservableBool HighGraphics{true};
    Quorrel::Lists::ObservableBool LimitFrameRate{false};
    Quorrel::Lists::ObservableBool IgnoreBackgroundAudio{false};
    bool ShouldCheckDeviceGraphicsCapabilities = true;
    // Unknown until the player chooses a language.
    eng::SystemLanguage UserSelectedLanguage = eng::SystemLanguage::Unknown;
    bool DontAskAgainPermissionStorageWrite = false;

    // Resets only the cancel window; the other members keep their values.
    void GenerateDefaultState() override;

    static void describe(eng::json::Members<FoundationUserData>& m);

protected:
    void AddDataBuckets() override {}
    std::string WriteMembers() const override;
    eng::json::ReadResult ReadMembers(std::string_view json) override;
};

}  // namespace Quorrel::Groundwell::Data
