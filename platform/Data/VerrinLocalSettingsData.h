#pragma once
// The device's own settings "VerrinLocalSettingsData.json", never uploaded: camera zoom, local
// notification switches, graphics quality, screen orientation and the hard-currency spend guard. Each
// value is observable and stored as {"_d": value}.
#include "Groundwell/Data/UserGameDataBase.h"
#include "engine/Json/Members.h"
#include "extensions/Lists/ObservableBool.h"
#include "extensions/Lists/ObservableFloat.h"
#include "extensions/Lists/ObservableInt.h"

namespace VerrinGamePlatform::Data {

class VerrinLocalSettingsData : public Quorrel::Groundwell::Data::UserGameDataBase {
public:
    VerrinLocalSettingsData();
    explicit VerrinLocalSettingsData(bool disableSave);

    Quorrel::Lists::ObservableFloat ZoomLevel{0.5f};
    Quorrel::Lists::ObservableBool EggNotif{true};
    Quorrel::Lists::ObservableBool CoreNotif{true};
    Quorrel::Lists::ObservableBool FlowerNotif{true};
    Quorrel::Lists::ObservableBool SproutsNotif{true};
    // -1 until chosen.
    Quorrel::Lists::ObservableInt QualityLevel{-1};
    // 0 until chosen, 1 portrait only, 2 landscape allowed.
    Quorrel::Lists::ObservableInt OrientationSetting{0};
    Quorrel::Lists::ObservableBool HCSpendProtection{true};

    void GenerateDefaultState() override;

    static void describe(eng::json::Members<VerrinLocalSettingsData>& m);

protected:
    void AddDataBuckets() override {}
    std::string WriteMembers() const override;
    eng::json::ReadResult ReadMembers(std::string_view json) override;
};

}  // namespace VerrinGamePlatform::Data
