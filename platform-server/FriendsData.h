#pragma once
// The friends answer: a list of friends. AsGeneric() hands the list over the generic public-data view.
#include <functional>
#include <vector>

#include "platform-server/FriendData.h"
#include "platform-server/ReturnedData.h"

namespace Stagehold {

template <class TPublicData>
class FriendsData : public ReturnedData {
public:
    using ProcessFriendsDelegate = std::function<void(FriendsData<IServerPublicData>&)>;

    std::vector<FriendData<TPublicData>> friends;

    explicit FriendsData(ProcessFriendsDelegate callback = {}) : _callback(std::move(callback)) {}

    // The request layer's callback (text body); calls the callback once, with AsGeneric(). A body
    // that does not read calls back with 40 (ERROR_DESERIALISING_ON_RESUME) appended.
    void ProcessResponse(const eng::HttpResponse& response);
    FriendsData<IServerPublicData> AsGeneric() const;
    const ProcessFriendsDelegate& Callback() const { return _callback; }

    static void describe(eng::json::Members<FriendsData>& m) {
        m.template base<ReturnedData>().member("friends", &FriendsData::friends);
    }

private:
    ProcessFriendsDelegate _callback;
};

}  // namespace Stagehold
