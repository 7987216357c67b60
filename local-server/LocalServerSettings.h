#pragma once
// The local server's settings. The OAuth client it accepts is configuration with a default; none of
// these values is ever logged.
#include <cstdint>
#include <string>

#include "engine/Store/StoreReceipt.h"
#include "local-server/LocalServerCalendar.h"

namespace glissom::server {

struct LocalServerSettings {
    // Fills {0} of the platform paths; the default is the name the shipped game speaks (its
    // "APINAME" in content/resources/Configuration/ServerConstants.json).
    std::string apiName = "glissom";
    std::string oauthClientId = "corvane-staging";
    std::string oauthClientSecret = "bG9jYWwtc3RhZ2luZy1rZXk=";
    std::string dataDir;      // folder of the database file; empty: everything in memory
    std::string downloadDir;  // files served under "/platform/download/"; empty: none
    std::uint16_t port = 0;   // 0: a free port chosen by the system
    std::int64_t accessTokenSeconds = 7 * 24 * 3600;
    std::int64_t makerTokenSeconds = 3600;
    std::int64_t makerRefreshSeconds = 30 * 24 * 3600;
    std::int32_t serverVersion = 1;
    std::string redirectUri = "glissom://oauth/callback";
    std::string language = "en";
    // The games' event calendars served in the settings ("platformSettings": one object per game with
    // its "calendar" list), as JSON text; text that does not read serves no calendar.
    std::string platformSettingsJson = DefaultPlatformSettingsJson;
    // Adds to this game's calendar a garden mini event of GardenMiniEventDays days around the answer's
    // time: its start the last multiple of that length since the epoch, its id made from its start, so
    // every answer within one stretch names the same event.
    bool gardenMiniEventAroundToday = false;
    // With the garden event around today: its stretch's event ends early, at the first answer that has
    // this set (a later run on the same database), and the next event of the length starts there; the
    // moment is kept in the database, so every later answer names the same two events.
    bool gardenMiniEventEndsEarly = false;
    // With the garden event ended early: the event that follows it is a wisp capture event (a Capture
    // mini event of the same length, its id "capture_" and its start) in place of the next garden event.
    bool captureMiniEventAfterEarlyEnd = false;
    // The same, a customer orders event (a Customer mini event, its id "customer_" and its start); it
    // takes the place of the capture event when both are asked for.
    bool customerMiniEventAfterEarlyEnd = false;
    // With the capture event after the garden event's early end: that capture event ends early in its
    // turn, at the first answer of a run after the one that ended the garden event, and a customer orders
    // event of the same length follows it (its id "customer_" and its start).
    bool customerMiniEventAfterCaptureEarlyEnd = false;
    // Adds to this game's calendar a set event running from yesterday to tomorrow, an environment
    // theming of today and a weekend bonus of the two days after tomorrow (UTC days of the answer's time,
    // their ids made from the day).
    bool calendarItemsAroundToday = false;
    // The downloaded-data versions by build ({"maxBuild", "dlcVersion"} pairs), served for every store, as
    // JSON text; text that is not a list serves none.
    std::string dlcVersionsJson = "[]";
    // What the settings answer says of the game, for every store: in maintenance, and the build numbers
    // below which an update is required or recommended (0: none).
    // What the error reports may keep (anyone may send them): each device's (by its "device-id" header;
    // reports without one share a bound) and all of them, in reports and in bytes of body. Past a bound
    // the oldest go first, counted (ServerStore::errorReportsDropped).
    std::int64_t errorReportsPerDevice = 100;
    std::int64_t errorReportBytesPerDevice = 1 << 20;
    std::int64_t errorReportsInAll = 10'000;
    std::int64_t errorReportBytesInAll = std::int64_t{64} << 20;
    // The key the device's store signs its receipts with; a confirmation whose receipt it did not sign is
    // refused (803).
    std::string storeReceiptKey = eng::StoreReceipt::DefaultKey();
    // Serves "POST .../api/admin/mail" and "POST .../api/admin/friend" without a login, by which a test or
    // the headless run sends the server's own mail (admin, coupon, server gifts) to a player, or makes a
    // player known by a friend code. Off unless set.
    bool adminRoutes = false;
    // The game's news holds the two sample items (each with a picture under "/news-images/") when it
    // holds nothing at the start.
    bool seedNews = false;
    bool maintenance = false;
    float minVersion = 0.0f;
    float recommendedVersion = 0.0f;
};

}  // namespace glissom::server
