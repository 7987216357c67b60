/*
 * Holds both new-user switches in one struct in the current engine's state and returns references
 * into it, so a write through an accessor is what the analytics manager reads next.
 */
#include "Groundwell/Analytics/AnalyticsConstants.h"

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace Quorrel::Groundwell::Managers::Analytics {

namespace {
struct NewUserSwitches {
    bool IsNewUser = false;
    bool EnableNewUserAnalytics = false;
};
}  // namespace

bool& AnalyticsConstants::IsNewUser() {
    return eng::engine().state().get<NewUserSwitches>().IsNewUser;
}

bool& AnalyticsConstants::ENABLE_NEW_USER_ANALYTICS() {
    return eng::engine().state().get<NewUserSwitches>().EnableNewUserAnalytics;
}

}  // namespace Quorrel::Groundwell::Managers::Analytics
