#pragma once
// The mail library's installer: the controller, the service and the queue, one instance each, made by
// the container. A game that takes mail through the library binds its consumers and the loader itself.
#include "engine/Injection/Installer.h"

namespace Quorrel::Groundwell::MailSystem {

class MailSystemInstaller : public eng::Installer {
public:
    void InstallBindings(eng::Container& container) override;
};

}  // namespace Quorrel::Groundwell::MailSystem
