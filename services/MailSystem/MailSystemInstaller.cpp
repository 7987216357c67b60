/*
 * Binds the three mail classes, whose Inject lists name what each Init takes: the queue needs the
 * service, the controller needs both, and the platform server and configuration are not bound
 * here.
 */
#include "services/MailSystem/MailSystemInstaller.h"

#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "engine/Injection/BindingBuilder.h"
#include "engine/Injection/Container.h"
#include "platform-server/IPlatformServer.h"
#include "services/MailSystem/MailController.h"
#include "services/MailSystem/MailQueue.h"
#include "services/MailSystem/MailService.h"

namespace Quorrel::Groundwell::MailSystem {

void MailSystemInstaller::InstallBindings(eng::Container& container) {
    container.bind<MailService>();
    container.bind<MailQueue>();
    container.bind<MailController>();
}

}  // namespace Quorrel::Groundwell::MailSystem
