#pragma once
// The friends answer: a list of friends. AsGeneric() hands the list over the generic public-data view.
#include <functional>
#include <vector>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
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

    template <class = void>
    static void describe(eng::json::Members<FriendsData>& m) {
        m.template base<ReturnedData>().member("friends", &FriendsData::friends);
    }

private:
    ProcessFriendsDelegate _callback;
};

template <class TPublicData>
void FriendsData<TPublicData>::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) {
        const eng::json::ReadResult read = eng::json::fromJsonOverwrite(BodyText(response), *this);
        if (!read.ok()) MarkUnreadable("FriendsData", read.message());
    }
    FriendsData<IServerPublicData> generic = AsGeneric();
    if (_callback) _callback(generic);
}

template <class TPublicData>
FriendsData<IServerPublicData> FriendsData<TPublicData>::AsGeneric() const {
    FriendsData<IServerPublicData> generic(_callback);
    CopyOutcomeTo(generic);
    for (const FriendData<TPublicData>& f : friends) {
        FriendData<IServerPublicData> g;
        g.id = f.id;
        g.public_ = f.public_;
        g.display_name = f.display_name;
        g.display_picture = f.display_picture;
        generic.friends.push_back(std::move(g));
    }
    return generic;
}

}  // namespace Stagehold
