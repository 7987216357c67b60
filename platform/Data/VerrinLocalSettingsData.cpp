/*
 * Keeps its values as direct members instead of buckets, so AddDataBuckets is empty and the table
 * from describe alone decides what WriteMembers stores and ReadMembers restores.
 */
#include "platform/Data/VerrinLocalSettingsData.h"

#include "engine/Json/Json.h"

namespace VerrinGamePlatform::Data {

VerrinLocalSettingsData::VerrinLocalSettingsData() {
    // The name belongs to the base class, so it is assigned in the body, and in both constructors
    // because neither calls the other.
    SAVE_FILE_NAME = "VerrinLocalSettingsData.json";
}

VerrinLocalSettingsData::VerrinLocalSettingsData(bool disableSave) : UserGameDataBase(disableSave) {
    SAVE_FILE_NAME = "VerrinLocalSettingsData.json";
}

void VerrinLocalSettingsData::GenerateDefaultState() {
    // A newly constructed object holds 0.5 here, so -1 shows up only once the default state has
    // been generated or read back.
    ZoomLevel.SetValue(-1.0f);
    EggNotif.SetValue(true);
    CoreNotif.SetValue(true);
    FlowerNotif.SetValue(true);
    SproutsNotif.SetValue(true);
    HCSpendProtection.SetValue(true);
    QualityLevel.SetValue(-1);
    OrientationSetting.SetValue(0);
}

void VerrinLocalSettingsData::describe(eng::json::Members<VerrinLocalSettingsData>& m) {
    using S = VerrinLocalSettingsData;
    const auto in = eng::json::MemberFlags::Include;
    // A new setting needs a line here to be stored, and one in GenerateDefaultState to be reset
    // with the others.
    m.options(eng::json::RecordOptions::OptIn)
        .member("ZoomLevel", &S::ZoomLevel, in)
        .member("EggNotif", &S::EggNotif, in)
        .member("CoreNotif", &S::CoreNotif, in)
        .member("FlowerNotif", &S::FlowerNotif, in)
        .member("SproutsNotif", &S::SproutsNotif, in)
        .member("QualityLevel", &S::QualityLevel, in)
        .member("OrientationSetting", &S::OrientationSetting, in)
        .member("HCSpendProtection", &S::HCSpendProtection, in);
}

std::string VerrinLocalSettingsData::WriteMembers() const {
    return eng::json::toJson(*this);
}

eng::json::ReadResult VerrinLocalSettingsData::ReadMembers(std::string_view json) {
    return eng::json::fromJsonOverwrite(json, *this);
}

}  // namespace VerrinGamePlatform::Data
