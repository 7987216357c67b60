#pragma once
// The save loop as the game sees it: when the save is written and uploaded, who may block it, and
// what it reports. Main thread only.
#include <string>

#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace Gatewise {

class IPersistenceManager {
public:
    virtual ~IPersistenceManager() = default;

    eng::Multicast<> OnSavingStarted;
    eng::Multicast<> OnSavingStopped;
    eng::Multicast<> OnPreSave;
    eng::Multicast<bool> OnPostSave;
    eng::Multicast<std::string> OnUnusualSaveErrorFound;
    eng::Multicast<> OnDataWipeRecoveryFailed;

    virtual bool IsSavingBlocked() const = 0;
    // Starts a save now, or marks one as queued for the loop while another runs.
    virtual void QueueSave(eng::CancelToken cancellationToken = {}) = 0;
    // One save attempt; true when the upload succeeded. Only one attempt uploads at a time: an attempt
    // made while another uploads waits for it, then builds its save from the data as it is then.
    virtual eng::Task<bool> SaveGameAsync(eng::CancelToken cancellationToken = {}) = 0;

    // The saves the game makes on purpose rather than on the loop's timers.
    enum class DeliberateSave {
        // Before the game is taken down (a restart, a language change): made while the loop is stopped,
        // from the data as it is at the call, before the tear-down takes it back to its defaults. It
        // carries a garden without progress too (a new player's first steps), but never one that the
        // wipe check would take for a wipe.
        TearDown,
        // The player's save was reset: the reset garden is uploaded though it holds no progress, and is
        // no wipe to recover from.
        Reset,
    };
    // A save of that kind, through the same upload as every other (offline: the local copy).
    virtual eng::Task<bool> SaveDeliberatelyAsync(DeliberateSave kind, eng::CancelToken cancellationToken = {}) {
        (void)kind;
        return SaveGameAsync(cancellationToken);
    }
    virtual void StartSaveLoop() = 0;
    virtual void StopSaveLoop() = 0;
    // The caller is compared by address; it must remove its own block.
    virtual void BlockSaving(const void* caller) = 0;
    virtual void UnblockSaving(const void* caller) = 0;
    virtual std::string GetUserID() const = 0;
    virtual bool CheckAndHandleBrokenData() = 0;
};

}  // namespace Gatewise
