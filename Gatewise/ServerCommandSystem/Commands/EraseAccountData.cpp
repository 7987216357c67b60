/*
 * Requests the erasure and takes the server's answer as JsonData.
 */
#include "Gatewise/ServerCommandSystem/Commands/EraseAccountData.h"

#include "platform-server/IPlatformServer.h"

void EraseAccountData::DoExecute() {
    Server().EraseAccountData(ResponseHandler<Stagehold::JsonData>());
}
