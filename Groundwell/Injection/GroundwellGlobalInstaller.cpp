#include "Groundwell/Injection/GroundwellGlobalInstaller.h"

#include <exception>
#include <stdexcept>

#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/LocalisationProvider.h"
#include "Groundwell/Localisation/PassthroughLocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Core/Log.h"
#include "engine/Injection/ObjectInjector.h"

namespace Quorrel::Groundwell::Injection {

void GroundwellGlobalInstaller::InstallBindings(eng::Container& container) {
    container.bindInstance<Stagehold::ServerConstants>(ServerConstantsInstance);
    container.bind<Data::FoundationUserData>();
    container.bind<Core::Events::EventBus>();
    container.bind<Managers::TimeManager>();
    container.bindInstance<Configuration::FoundationConfiguration>(FoundationConfiguration);
    container.bind<DLC::DLCDataManager>().eager();
    container.bind<Utilities::AssetLoader>().eager();
    // The container's own injector of objects made from templates (AddressablePrefabFactory).
    container.bind<eng::ObjectInjector>().fromFactory(
        [](eng::Container& owner) { return std::make_unique<eng::ObjectInjector>(owner); });
    BindDatabaseTables(container);
    container.bindInstance<Localisation::LocalisationConfiguration>(LocalisationConfiguration);
    if (LocalisationConfiguration.GracefulLocalisation) {
        container.bind<Localisation::ILocalisationProvider, Localisation::PassthroughLocalisationProvider>();
    } else {
        container.bind<Localisation::ILocalisationProvider, Localisation::LocalisationProvider>();
    }
}

void GroundwellGlobalInstaller::BindDatabaseTables(eng::Container& container) {
    for (const auto& item : DatabaseConfiguration.DatabaseTables) {
        try {
            auto binder = _tableBinders.find(item.RecordType);
            if (binder == _tableBinders.end()) {
                throw std::invalid_argument("No table maker for the record type '" + item.RecordType + "'");
            }
            binder->second(container, item.AddressablePath());
        } catch (const std::exception& e) {
            eng::logError("Unable to create " + item.DBName + " database\n" + e.what());
        }
    }
}

}  // namespace Quorrel::Groundwell::Injection
