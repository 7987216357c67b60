#include "Groundwell/Data/FoundationUserData.h"

#include "engine/Json/Json.h"

namespace Quorrel::Groundwell::Data {

FoundationUserData::FoundationUserData() {
    SAVE_FILE_NAME = "FoundationUserData.json";
}

FoundationUserData::FoundationUserData(bool disableSave) : UserGameDataBase(disableSave) {
    SAVE_FILE_NAME = "FoundationUserData.json";
}

void FoundationUserData::GenerateDefaultState() {
    CancelSeconds.SetValue(1.0f);
}

void FoundationUserData::describe(eng::json::Members<FoundationUserData>& m) {
    using F = FoundationUserData;
    const auto in = eng::json::MemberFlags::Include;
    m.options(eng::json::RecordOptions::OptIn)
        .member("CancelSeconds", &F::CancelSeconds, in)
        .member("HighGraphics", &F::HighGraphics, in)
        .member("LimitFrameRate", &F::LimitFrameRate, in)
        .member("IgnoreBackgroundAudio", &F::IgnoreBackgroundAudio, in)
        .member("ShouldCheckDeviceGraphicsCapabilities", &F::ShouldCheckDeviceGraphicsCapabilities, in)
        .member("UserSelectedLanguage", &F::UserSelectedLanguage, in)
        .member("DontAskAgainPermissionStorageWrite", &F::DontAskAgainPermissionStorageWrite, in);
}

std::string FoundationUserData::WriteMembers() const {
    return eng::json::toJson(*this);
}

eng::json::ReadResult FoundationUserData::ReadMembers(std::string_view json) {
    return eng::json::fromJsonOverwrite(json, *this);
}

}  // namespace Quorrel::Groundwell::Data
