#pragma once
// The platform's activity feed: a placeholder. Every operation returns at once and calls no callback; no
// composition root binds it and nothing calls it. The social menu's activity tab is a static page.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}
namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::Managers {

class MiscManager;

class ActivityFeedManager {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using Action = std::function<void()>;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<MiscManager>,
                             eng::Optional<Data::Reference>, eng::Optional<IServerCommandFactory>>;
    void Init(ILocalisationProvider* localisationManager, MiscManager* miscManager,
              Data::Reference* reference, IServerCommandFactory* serverCommandFactory);

    std::map<std::string, std::string> eventTypes{{"", ""}};

    void AddActivity(const std::string& eventType, const std::string& eventData, Action optionalCallback);
    void GetActivityList(int limitCount, int limitDays, const std::vector<std::string>& listUsers,
                         Action callback);
    void CacheAndSendBackActivityList();
    void GetCachedActivityList();

private:
    ILocalisationProvider* _localisationManager = nullptr;
    MiscManager* _miscManager = nullptr;
    Data::Reference* _reference = nullptr;
    IServerCommandFactory* _serverCommandFactory = nullptr;
};

}  // namespace VerrinGamePlatform::Managers
