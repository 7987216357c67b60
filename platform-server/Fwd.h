#pragma once
// Forward declarations of the platform-server client, for headers that only name it.
namespace Stagehold {

class Constants;
class IPlatformServer;
class IServerGameData;
class ServerConstants;

}  // namespace Stagehold
