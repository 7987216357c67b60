#pragma once
// The foundation library's project-wide composition root: binds every foundation service once, as a
// single instance of the project container. The configuration assets are members, filled before the
// container is built (the game reads them from its packaged configuration); the container hands out
// references to them, so the installer must outlive the container's use (a container that owns the
// installer keeps it until its own end).
//
// Bound here, in this order: ServerConstants (the member asset), ISceneLoader (a UI::SceneLoader on a new
// persistent scene object "SceneLoader", when first needed; the object is destroyed with the container),
// FoundationCore, FoundationUserData, AnalyticsManager, EventBus,
// TimeManager (new, when first needed), FoundationConfiguration (the member asset), DLCDataManager and
// AssetLoader (made when the container is built), the container's eng::ObjectInjector (when first
// needed), one IDatabaseTable<T> per configured table whose record type was registered (made when the
// container is built), LocalisationConfiguration (the member asset) and ILocalisationProvider (the
// pass-through provider when the configuration's GracefulLocalisation is set; new, when first needed). The
// DLCDataManager needs a Forgewright::BuildConfiguration bound in the same container chain.
//
// Installing also registers the builder of the scene "FoundationCoreView" (its root object with the
// bootstrap's view) unless a scene of that name is registered already.
//
// A configured table whose record type is not registered is left unbound, with the logged error
// "Unable to create {DBName} database" and the reason on the next line.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/Database/DatabaseConfiguration.h"
#include "Groundwell/Database/DatabaseTable.h"
#include "Groundwell/Localisation/LocalisationConfiguration.h"
#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/Installer.h"
#include "platform-server/ServerConstants.h"

namespace Quorrel::Groundwell::Injection {

class GroundwellGlobalInstaller : public eng::Installer {
public:
    Configuration::FoundationConfiguration FoundationConfiguration;
    Data::DatabaseConfiguration DatabaseConfiguration;
    Stagehold::ServerConstants ServerConstantsInstance;
    Localisation::LocalisationConfiguration LocalisationConfiguration;

    void InstallBindings(eng::Container& container) override;

    // Lets a configured table name T by recordType (DatabaseConfigurationItem::RecordType).
    template <class T>
    void RegisterRecordType(const std::string& recordType) {
        _tableBinders[recordType] = [](eng::Container& container, const std::string& addressablePath) {
            container.bind<Data::IDatabaseTable<T>, Data::DatabaseTable<T>>()
                .fromFactory([addressablePath](eng::Container& owner) {
                    return std::make_unique<Data::DatabaseTable<T>>(&owner.resolve<DLC::DLCDataManager>(),
                                                                    owner.resolve<Utilities::AssetLoader>(),
                                                                    addressablePath);
                })
                .eager();
        };
    }

private:
    void BindDatabaseTables(eng::Container& container);

    std::map<std::string, std::function<void(eng::Container&, const std::string&)>> _tableBinders;
};

}  // namespace Quorrel::Groundwell::Injection
