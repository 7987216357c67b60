#pragma once
// A dialog manager that records what it was asked to open, for the interface root's and the entities'
// tests.
#include <string>
#include <utility>
#include <vector>

#include "platform/Data/MissionDetail.h"
#include "platform/UI/IDialogManager.h"

namespace test {

class RecordingDialogManager : public VerrinGamePlatform::UI::IDialogManager {
public:
    struct Opened {
        std::string text;
        Action confirm, cancel, close;
    };
    struct SwitchOffered {
        VerrinGamePlatform::Data::MissionDetail mission;
        Action confirm;
    };
    std::vector<Opened> opened;
    int buyHC = 0;
    int buySC = 0;
    std::vector<std::string> notices;
    std::vector<Action> noticeCloses;
    std::vector<std::string> thanks;
    std::vector<SwitchOffered> switches;

    void OpenBasicDialog(const std::string& text, Action confirm, Action cancel, Action close) override {
        opened.push_back({text, std::move(confirm), std::move(cancel), std::move(close)});
    }
    void OpenBuyHCDialog() override { ++buyHC; }
    void OpenBuySCDialog() override { ++buySC; }
    void OpenNoticeDialog(const std::string& notice) override { notices.push_back(notice); }
    // Kept open: the test closes it by running its action.
    void OpenNoticeDialogWithCallback(const std::string& notice, Action onClose) override {
        notices.push_back(notice);
        noticeCloses.push_back(std::move(onClose));
    }
    void OpenPurchaseThankYouDialog(const std::string& description, Action) override {
        thanks.push_back(description);
    }
    void OpenSwitchMissionDialog(const VerrinGamePlatform::Data::MissionDetail& mission,
                                 Action confirm) override {
        switches.push_back({mission, std::move(confirm)});
    }
};

}  // namespace test
