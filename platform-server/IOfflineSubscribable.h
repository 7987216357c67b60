#pragma once
// What is told of every switch of the server connection between online and offline.
namespace Stagehold {

class IOfflineSubscribable {
public:
    virtual ~IOfflineSubscribable() = default;
    virtual void GoOnline() = 0;
    virtual void GoOffline() = 0;
};

}  // namespace Stagehold
