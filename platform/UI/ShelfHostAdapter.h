#pragma once
// The web shelf's view of the game: the services the shelf's page reaches (the player's inventory and
// decorations, dialogs, orientation, texts, the platform settings, server commands and the foundation),
// the player's user id, and the close request the shelf runs when its page asks to be closed. Made by
// the interface root for the shelf's launcher; the services outlive it. The news manager joins the list
// with the news screens.
#include <functional>
#include <string>

#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "platform-server/Fwd.h"
#include "platform/Fwd.h"

namespace VerrinGamePlatform::Managers {
class IDecorationManager;
class OrientationHandler;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class ShelfHostAdapter {
public:
    // Each may be missing; the shelf then goes without what needs it.
    struct Services {
        Managers::PlayerInventory* playerInventory = nullptr;
        Managers::IDecorationManager* decorationManager = nullptr;
        IDialogManager* dialogManager = nullptr;
        Managers::OrientationHandler* orientationHandler = nullptr;
        Quorrel::Groundwell::Localisation::ILocalisationProvider* localisationProvider = nullptr;
        Stagehold::PlatformSettingsManager* platformSettingsManager = nullptr;
        Stagehold::ServerCommands::IServerCommandFactory* serverCommandFactory = nullptr;
        Quorrel::Groundwell::Core::FoundationCore* foundationCore = nullptr;
    };

    ShelfHostAdapter(Services services, std::string userId, std::function<void()> requestClose);

    const Services& GetServices() const { return _services; }
    const std::string& UserId() const { return _userId; }
    // The shelf's page asked to be closed.
    void RequestClose() const;

private:
    Services _services;
    std::string _userId;
    std::function<void()> _requestClose;
};

}  // namespace VerrinGamePlatform::UI
