#pragma once
// The server client, the command factory and the save loop over the game's data are compiled once, in
// game/Injection/StageholdConcreteInstaller.cpp (which builds them); a unit that uses them includes this
// header so it does not compile their members again.
#include "Gatewise/Persistence/PersistenceManager.h"
#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "platform-server/PlatformServer.h"

extern template class Stagehold::PlatformServer<Glissom::Data::Server::GlissomGameData,
                                                Glissom::Data::Server::GlissomPublicData>;
extern template class Stagehold::ServerCommands::ServerCommandFactory<
    Glissom::Data::Server::GlissomGameData, Glissom::Data::Server::GlissomPublicData>;
extern template class Gatewise::PersistenceManager<Glissom::Data::Server::GlissomGameData,
                                                   Glissom::Data::Server::GlissomPublicData>;
