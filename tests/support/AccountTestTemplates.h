#pragma once
// The login library's templates over the tests' account types are compiled once, in
// AccountTestTemplates.cpp; a test that uses them includes this header, so its own unit does not
// compile their members again.
#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "platform-server/PlatformServer.h"
#include "tests/support/AccountTestData.h"

extern template class Stagehold::PlatformServer<test::AccountGameData, test::AccountPublicData>;
extern template class Gatewise::AccountProvider<test::AccountGameData, test::AccountPublicData>;
extern template class Stagehold::ServerCommands::ServerCommandFactory<test::AccountGameData,
                                                                      test::AccountPublicData>;
