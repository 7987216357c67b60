#pragma once
// Downloads the user, the user game and its buckets (the server's copy or the local one, whichever
// has the higher save sequence). The local copy given beside a refused answer (40) is a good load:
// the command succeeds with it, and the error stays in its answer for the caller to see.
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/PersistenceCommand.h"

namespace Stagehold::ServerCommands {

template <class TGameData, class TPublicData>
class GetUser : public PersistenceCommand<TGameData, TPublicData> {
public:
    using Base = PersistenceCommand<TGameData, TPublicData>;
    using Base::Base;

protected:
    void DoExecute() override {
        this->Client().GetUser(this->template ResponseHandler<typename Base::UserDataResponse>());
    }
    bool HasOnlineError(const ReturnedData* response) const override {
        const auto* data = dynamic_cast<const typename Base::UserDataResponse*>(response);
        if (data == nullptr || !data->localCopy) return Base::HasOnlineError(response);
        ReturnedData withoutRefusal = *response;
        std::erase(withoutRefusal.errors, 40);
        return Base::HasOnlineError(&withoutRefusal);
    }
};

}  // namespace Stagehold::ServerCommands
