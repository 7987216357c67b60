#pragma once
// Views for the scene-loader and view tests: a view that counts its clean-ups and can hold one open.
#include <optional>
#include <string>

#include "Groundwell/UI/UIViewBase.h"
#include "engine/Tasks/Task.h"

namespace test {

class CountingView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    int cleanups = 0;
    // When set, clean-ups wait for it.
    std::optional<eng::TaskSource<>> pendingCleanup;

    eng::Task<> CleanupSelf() override {
        ++cleanups;
        if (pendingCleanup) return pendingCleanup->task();
        return eng::completedTask();
    }
};

// Another type, for a search that must not find the first.
class OtherView : public Quorrel::Groundwell::UI::UIViewBase {};

}  // namespace test
