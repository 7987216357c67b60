#pragma once
// Downloads the user, the user game and its buckets (the server's copy or the local one, whichever
// has the higher save sequence).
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
};

}  // namespace Stagehold::ServerCommands
