#pragma once
// The answer of an account recovery by device: every account the server knows for the device, each
// with its user and user game. AsGeneric() hands the list over the generic public-data view.
#include <functional>
#include <vector>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/ReturnedData.h"
#include "platform-server/UserData.h"

namespace Stagehold {

template <class TPublicData>
class RecoveredUserData : public ReturnedData {
public:
    using ProcessRecoveredUsersDelegate = std::function<void(RecoveredUserData<IServerPublicData>&)>;

    std::vector<UserData<TPublicData>> users;

    explicit RecoveredUserData(ProcessRecoveredUsersDelegate callback = {})
        : _callback(std::move(callback)) {}

    // The request layer's callback (text body); calls the callback once, with AsGeneric().
    void ProcessResponse(const eng::HttpResponse& response);
    RecoveredUserData<IServerPublicData> AsGeneric() const;
    const ProcessRecoveredUsersDelegate& Callback() const { return _callback; }

    template <class = void>
    static void describe(eng::json::Members<RecoveredUserData>& m) {
        m.template base<ReturnedData>().member("users", &RecoveredUserData::users);
    }

private:
    ProcessRecoveredUsersDelegate _callback;
};

template <class TPublicData>
void RecoveredUserData<TPublicData>::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) {
        const eng::json::ReadResult read = eng::json::fromJsonOverwrite(BodyText(response), *this);
        if (!read.ok()) MarkUnreadable("RecoveredUserData", read.message());
    }
    RecoveredUserData<IServerPublicData> generic = AsGeneric();
    if (_callback) _callback(generic);
}

template <class TPublicData>
RecoveredUserData<IServerPublicData> RecoveredUserData<TPublicData>::AsGeneric() const {
    RecoveredUserData<IServerPublicData> generic(_callback);
    CopyOutcomeTo(generic);
    for (const UserData<TPublicData>& user : users) generic.users.push_back(user.AsGeneric());
    return generic;
}

}  // namespace Stagehold
