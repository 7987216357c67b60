/*
 * Reads the player's account list from an answer and answers questions about the account types in
 * it. ProcessResponse() fills userAccounts before the callback runs, so both queries can be used
 * from inside the callback.
 */
#include "platform-server/GetAccountsData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/Populate.h"

namespace Stagehold {

GetAccountsData::GetAccountsData(GetAccountsDelegate callback) : _callback(std::move(callback)) {}

void GetAccountsData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) Populate(*this, BodyText(response), "GetAccountsData");
    if (_callback) _callback(*this);
}

// The set drops repeats and sorts: accounts of types 2, 1, 2 give {1, 2}.
std::set<std::int32_t> GetAccountsData::GetAccountTypes() const {
    std::set<std::int32_t> types;
    for (const UserAccountStruct& account : userAccounts) types.insert(account.account_type);
    return types;
}

// Stops at the first match without building a set; an empty list gives false.
bool GetAccountsData::ContainsAccountType(std::int32_t type) const {
    for (const UserAccountStruct& account : userAccounts) {
        if (account.account_type == type) return true;
    }
    return false;
}

void GetAccountsData::describe(eng::json::Members<GetAccountsData>& m) {
    m.base<ReturnedData>().member("userAccounts", &GetAccountsData::userAccounts);
}

}  // namespace Stagehold
