#pragma once
// A dialog manager that records what it was asked to open, for the interface root's, the entities' and
// the storage menu's tests. The storage dialogs are listed among the basic ones by their text key, okay
// as confirm and the closing action as close; a sale also keeps its amount and currency.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Data/EntityDataItem.h"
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
    bool refuseNotices = false;
    std::vector<std::string> thanks;
    // The milestones' title, text, item and item text.
    std::vector<std::vector<std::string>> milestones;
    // The error panels' titles and texts.
    std::vector<std::pair<std::string, std::string>> errors;
    std::vector<SwitchOffered> switches;
    struct Sale {
        VerrinGamePlatform::Data::EntityDataItem record;
        int amount = 0;
        std::string currency;
        bool special = false;
    };
    std::vector<Sale> sales;
    // The numbers the storage confirmations and the slot purchases showed.
    std::vector<int> counts;

    void OpenBasicDialog(const std::string& text, Action confirm, Action cancel, Action close) override {
        opened.push_back({text, std::move(confirm), std::move(cancel), std::move(close)});
    }
    void OpenBuyHCDialog() override { ++buyHC; }
    void OpenBuySCDialog() override { ++buySC; }
    void OpenNoticeDialog(const std::string& notice) override { notices.push_back(notice); }
    // Kept open: the test closes it by running its action.
    // Refused while refuseNotices is set, as the interface refuses one while a menu loads.
    bool OpenNoticeDialogWithCallback(const std::string& notice, Action onClose) override {
        if (refuseNotices) return false;
        notices.push_back(notice);
        noticeCloses.push_back(std::move(onClose));
        return true;
    }
    void OpenErrorDialogWithText(const std::optional<std::string>& title, const std::string& body) override {
        errors.emplace_back(title.value_or(""), body);
    }
    void OpenBasicMilestone(const std::string& title, const std::string& description, const std::string& itemId,
                            const std::string& itemText) override {
        milestones.push_back({title, description, itemId, itemText});
    }
    void OpenPurchaseThankYouDialog(const std::string& description, Action) override {
        thanks.push_back(description);
    }
    void OpenSwitchMissionDialog(const VerrinGamePlatform::Data::MissionDetail& mission,
                                 Action confirm) override {
        switches.push_back({mission, std::move(confirm)});
    }
    void OpenStorageMultipleSelectDialog(const std::string&, const std::string&, Action callback) override {
        opened.push_back({"STORAGE_MULTISELECT", std::move(callback), nullptr, nullptr});
    }
    using IDialogManager::OpenStorageConfirmationDialog;
    void OpenStorageConfirmationDialog(const std::string& storeRelease, int numItemsSelected, Action callback,
                                       Action onClosed) override {
        counts.push_back(numItemsSelected);
        opened.push_back({storeRelease, std::move(callback), nullptr, std::move(onClosed)});
    }
    void OpenStorageBuyExpansionDialog(int expansionCost, Action callback) override {
        counts.push_back(expansionCost);
        opened.push_back({"STORAGE_BUYMORE", std::move(callback), nullptr, nullptr});
    }
    void OpenSellEntityDialog(const VerrinGamePlatform::Data::EntityDataItem& record, int amount,
                              const std::string& currency, bool, Action callback, bool special, bool,
                              Action onClosed) override {
        sales.push_back({record, amount, currency, special});
        opened.push_back({"STORAGE_SELL_FOR", std::move(callback), nullptr, std::move(onClosed)});
    }
};

}  // namespace test
