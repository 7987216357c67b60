/*
 * Instantiates the account templates that the header declares extern; without them, tests using
 * those members can fail to link.
 */
#include "tests/support/AccountTestTemplates.h"

template class Stagehold::PlatformServer<test::AccountGameData, test::AccountPublicData>;
template class Gatewise::AccountProvider<test::AccountGameData, test::AccountPublicData>;
template class Stagehold::ServerCommands::ServerCommandFactory<test::AccountGameData,
                                                               test::AccountPublicData>;
