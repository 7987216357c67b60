#pragma once
// The display name editor (key "EDIT_DISPLAYNAME", scene "MenuEditDisplayName"): the player types a
// display name and picks an avatar from a scrolling grid, and the pair goes to the platform server. The
// name is cleaned of emoji and held to the length limits, the markup test, the maker's name and the
// profanity list before anything is sent; a refused name shows its reason in the title for 5 s and sends
// nothing. Offline the done button is off. After a change the server took, the account record takes the
// name and avatar through the friends actions and the social menu opens; a failed change only logs.
//
// The view of its menu scene (BuildScene), injected by the scene's installer; every service is
// optional. The avatar options and the profanity list stay for the view's life. Main thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Tasks/Task.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/UI/DisplayImageOptionTemplate.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class TextInput;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Stagehold {
class IPlatformServer;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class EditDisplayNameView : public UIViewVGP, public Stagehold::IOfflineSubscribable {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using ProfileAction = std::function<std::string(const std::string&)>;

    static constexpr const char* SceneName = "MenuEditDisplayName";
    static constexpr const char* AvatarTemplateName = "DisplayImageOption";
    static constexpr float ErrorSeconds = 5.0f;

    std::map<std::string, ProfileAction> customActions;
    std::string selectedAvatar;
    int minNameLength = 2;
    int maxNameLength = 15;
    std::vector<std::string> swears;
    std::map<std::string, eng::Ref<DisplayImageOptionTemplate>> AvatarButtons;

    eng::Ref<eng::SceneObject> panelContainer, scrollviewWindow;
    eng::Ref<eng::RichLabel> placeholderText, titleText, tutorialText;
    eng::Ref<eng::TextInput> inputField;
    eng::Ref<eng::Button> doneButton;

    using Inject =
        eng::Deps<eng::Optional<DisplayImageOptionTemplate::Factory>, eng::Optional<Sprites::AssetLoader>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<IServerCommandFactory>,
                  eng::Optional<StaticInterfaceLayer>, eng::Optional<Stagehold::IPlatformServer>>;
    void Init(DisplayImageOptionTemplate::Factory* avatarFactory, Sprites::AssetLoader* assetLoader,
              ILocalisationProvider* localisationProvider, IServerCommandFactory* serverCommandFactory,
              StaticInterfaceLayer* staticInterfaceLayer, Stagehold::IPlatformServer* platformServer);

    void RefreshMenu();
    void OnAvatarButtonPressed(const std::string& avatarID);
    void OnDoneButtonPressed();
    void GoOnline() override { SetUpMenuOnlineStatus(true); }
    void GoOffline() override { SetUpMenuOnlineStatus(false); }
    void SetUpMenuOnlineStatus(bool isOnline);

    static std::string RemoveEmojis(std::string_view text);
    // The key of the message that refuses the name (emoji removed already), or nothing for a name that
    // may be sent: profanity wins, then markup, the maker's name, too long and too short in that order.
    static std::optional<std::string> InvalidNameMessage(std::string_view name,
                                                         const std::vector<std::string>& swears,
                                                         std::size_t minLength, std::size_t maxLength);

    // What tests and the headless player read: whether a profanity list load is under way, the grid's
    // scroll once it has moved, and the changes sent so far.
    bool LoadingSwears() const { return _loadingSwears; }
    int ChangesSent() const { return _changesSent; }

    void Dispose();

    static EditDisplayNameView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    std::string Text(const std::string& key) const;
    void SetTitle(const std::string& text);
    void MakeAvatarOption(const std::string& backingKey, const std::string& avatarID);
    eng::Routine ScrollToAvatar(std::string avatarID);
    eng::Routine PutInstructionBack();
    eng::Task<> LoadSwears();
    void OnDisplayDetailsSet(const std::string& name, const std::string& avatar);

    DisplayImageOptionTemplate::Factory* _avatarFactory = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    IServerCommandFactory* _serverCommandFactory = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    std::optional<eng::RoutineHandle> flashRoutine;
    bool _subscribed = false;
    bool _loadingSwears = false;
    bool _online = false;
    int _changesSent = 0;
};

}  // namespace VerrinGamePlatform::UI
