#pragma once
// Answers its fixed snapshot (shared, not copied) every time.
#include "services/AgeGating/IAgeSignalProvider.h"

namespace Quorrel::AgeGating {

class MockAgeSignalProvider : public IAgeSignalProvider {
public:
    explicit MockAgeSignalProvider(AgeSignalSnapshotPtr snapshot) : _snapshot(std::move(snapshot)) {}

    eng::Task<AgeSignalSnapshotPtr> RequestAsync(const AgeGatePolicy& policy,
                                                 eng::CancelToken cancellationToken) override;

private:
    AgeSignalSnapshotPtr _snapshot;
};

}  // namespace Quorrel::AgeGating
