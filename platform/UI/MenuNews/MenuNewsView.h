#pragma once
// The news menu (menu key "NEWS", scene "MenuNews"): one of the game's news items at a time with its
// title, date, body and picture, arrows to page through the active items, a button that opens the item's
// link and one that claims its reward (once: the news manager records the claim with the payment).
// Opening it marks the item at the manager's index read.
//
// Pictures download over HTTP as the engine's texture files; each id is tried once while the view lives
// (a failure caches an empty picture) and a late picture shows only while its item is still the current
// one. The downloads are the view's own tasks, ended with it. BuildScene makes the scene by code, its
// view injected as it is built. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "platform-server/NewsItem.h"
#include "platform/Managers/NewsManager.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
class SceneObject;
class Sprite;
class Texture;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace VerrinGamePlatform::UI {

class ButtonDownStateHandler;
class SpinnerUI;

class MenuNewsView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "MenuNews";
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    static constexpr float _shadowInactiveAlpha = 0.1f;
    static constexpr double PollSeconds = 0.033;

    eng::Ref<eng::RichLabel> titleLabel, dateLabel, newsTextLabel, claimButtonLabel;
    eng::Ref<eng::Image> newsImage;
    eng::Ref<eng::Button> leftButton, rightButton, claimButton;
    eng::Ref<eng::SceneObject> goButton;
    eng::Ref<ButtonDownStateHandler> leftDownState, rightDownState;
    eng::Ref<SpinnerUI> loadingSpinner;
    eng::Ref<eng::Image> _leftShadow, _rightShadow, _claimShadow, _goShadow;

    using Inject = eng::Deps<eng::Optional<Managers::NewsManager>, eng::Optional<ILocalisationProvider>>;
    void Init(Managers::NewsManager* newsManager, ILocalisationProvider* localisationProvider);

    void SetCurrentNewsItem(bool noNews);
    void SetChangeNewsButtons();
    void SetLinkRewardButtons();
    // Starts the picture without waiting.
    void SetNewsImage();
    void SetButtonImageShadows(eng::Image* shadow, bool active);
    bool HasValidRewardData() const;
    bool HasLink() const;
    // The picture at the address, or null on a connection or protocol error or a body that is no texture.
    eng::Task<std::shared_ptr<eng::Texture>> GetRemoteTexture(std::string url);

    // Bound to the scene's buttons.
    void OpenLink();
    void TryClaimReward();
    void OnNextNewsPressed();
    void OnLastNewsPressed();

    const Stagehold::NewsItem* CurrentNewsItem() const {
        return _currentNewsItem ? &*_currentNewsItem : nullptr;
    }
    bool IsLoadingPicture() const { return !loadingIds.empty(); }

    static MenuNewsView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;

private:
    eng::Task<> LoadNewsImage(std::int32_t id, std::string url);
    void ShowPicture(const std::shared_ptr<eng::Sprite>& picture);

    std::optional<Stagehold::NewsItem> _currentNewsItem;
    std::map<std::int32_t, std::shared_ptr<eng::Sprite>> _imageCache;
    std::vector<std::int32_t> loadingIds;
    Managers::NewsManager* _newsManager = nullptr;
    ILocalisationProvider* _localisationManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
