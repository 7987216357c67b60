#pragma once
// Forward declarations of the local server's types.

namespace glissom::server {

class AuthApi;
class BodyLimits;
class DataFolderLock;
class Database;
class FaultSwitches;
class LocalServer;
class PlatformApi;
class RequestLog;
class RequestRouter;
class ServerStore;
class Statement;
class StoreBusy;
struct LocalServerSettings;
struct RouteFault;
struct ServerRequest;
struct ServerResponse;
struct UserRow;

}  // namespace glissom::server
