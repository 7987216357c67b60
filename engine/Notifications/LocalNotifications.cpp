#include "engine/Notifications/LocalNotifications.h"

#include "engine/Notifications/FakeLocalNotifications.h"
#include "engine/Runtime/ServiceSlot.h"

namespace eng {

// The device's service is process-wide in a real game; here each engine has its own.
LocalNotifications& localNotifications() {
    return slotService<LocalNotifications, FakeLocalNotifications>();
}

void setLocalNotifications(std::unique_ptr<LocalNotifications> notifications) {
    setSlotService(std::move(notifications), "setLocalNotifications");
}

}  // namespace eng
