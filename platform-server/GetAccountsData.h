#pragma once
// The list of the player's accounts.
#include <functional>
#include <set>
#include <vector>

#include "platform-server/ReturnedData.h"
#include "platform-server/UserAccountStruct.h"

namespace Stagehold {

class GetAccountsData : public ReturnedData {
public:
    std::vector<UserAccountStruct> userAccounts;

    using GetAccountsDelegate = std::function<void(GetAccountsData&)>;

    explicit GetAccountsData(GetAccountsDelegate callback);
    // The request layer's callback (text body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    std::set<std::int32_t> GetAccountTypes() const;
    bool ContainsAccountType(std::int32_t type) const;

    static void describe(eng::json::Members<GetAccountsData>& m);

private:
    GetAccountsDelegate _callback;
};

}  // namespace Stagehold
