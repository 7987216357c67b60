#pragma once
// The save loop as a flow that waits for saves sees it: the saves asked for, counted. The test writes a
// save itself (the platform server's save signal with the save's text) when it wants one on disk.
#include <string>

#include "Gatewise/Persistence/IPersistenceManager.h"

namespace test {

class QueuedSaves : public Gatewise::IPersistenceManager {
public:
    int queued = 0;
    bool IsSavingBlocked() const override { return false; }
    void QueueSave(eng::CancelToken) override { ++queued; }
    eng::Task<bool> SaveGameAsync(eng::CancelToken) override { co_return true; }
    void StartSaveLoop() override {}
    void StopSaveLoop() override {}
    void BlockSaving(const void*) override {}
    void UnblockSaving(const void*) override {}
    std::string GetUserID() const override { return "1"; }
    bool CheckAndHandleBrokenData() override { return false; }
};

}  // namespace test
