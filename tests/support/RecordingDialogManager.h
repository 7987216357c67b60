#pragma once
// A dialog manager that records what it was asked to open, for the interface root's and the entities'
// tests.
#include <string>
#include <utility>
#include <vector>

#include "platform/UI/IDialogManager.h"

namespace test {

class RecordingDialogManager : public VerrinGamePlatform::UI::IDialogManager {
public:
    struct Opened {
        std::string text;
        Action confirm, cancel, close;
    };
    std::vector<Opened> opened;
    int buyHC = 0;

    void OpenBasicDialog(const std::string& text, Action confirm, Action cancel, Action close) override {
        opened.push_back({text, std::move(confirm), std::move(cancel), std::move(close)});
    }
    void OpenBuyHCDialog() override { ++buyHC; }
};

}  // namespace test
