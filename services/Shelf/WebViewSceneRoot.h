#pragma once
// The games-page scene's root: builds the page address from the context, loads it in a web view with
// time-outs and bounded retries (a spinner meanwhile, a panel when it gives up), hooks the page's window
// messages after each load and routes them, frees the web view when the app loses the focus and rebuilds
// it when the focus returns, and follows rotation with a fixed-size layout.
//
// Only a page on the base address's origin is heard: a message that comes while the view shows another
// origin is dropped, and an external link opens only when it is https on an allowed host.
//
// A load cycle is identified by its cancellation source: a reload, a focus loss or a failed attempt
// replaces it, and every step of an older cycle stops quietly. Its waits are tasks of this component, so
// nothing outlives it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "services/Shelf/IMenuSceneRoot.h"
#include "services/Shelf/IShelfMessages.h"
#include "services/Shelf/ShelfContext.h"
#include "services/Shelf/ShelfLocalisation.h"

namespace eng {
class CanvasScaler;
class CanvasWebView;
class Label;
class Scene;
class SceneObject;
class UiRect;
}  // namespace eng

namespace Quorrel::Shelf {

class WebViewSceneRoot : public eng::Component, public IMenuSceneRoot, public IShelfMessages {
public:
    // The scene the game's launcher loads additively.
    static constexpr const char* SCENE_NAME = "WebViewScene";
    static constexpr std::int32_t InitTimeoutSeconds = 2;
    static constexpr std::int32_t InitTimeoutGiveUpSeconds = 5;
    static constexpr std::int32_t PageLoadTimeoutSeconds = 10;
    static constexpr std::int32_t JavaScriptTimeoutSeconds = 5;
    static constexpr const char* EarlyAccessRewardClaimed = "EAR_claimed";
    static constexpr float OrientationSettleSeconds = 0.1f;
    static constexpr float OffScreenOffset = 10000.0f;
    static constexpr float MatchHeightAboveRatio = 0.65f;
    // A retired web view is destroyed this long after it was replaced.
    static constexpr float RetiredWebViewSeconds = 10.0f;

    enum class LoadOutcome : std::int32_t { Loaded = 0, TimedOut = 1, Abandoned = 2 };

    // Registers the scene's builder under SCENE_NAME: a canvas with the page area, the spinner, the
    // time-out panel and its label, and this root; the strings from the packaged "Shelf/ShelfStrings.json".
    static void RegisterScene();
    static void BuildScene(eng::Scene& scene);

    // The whole text is an e-mail address the newsletter takes (letter case ignored).
    static bool IsValidEmail(const std::string& email);
    static const char* EmailPattern();
    // An https address whose host is one of the hosts (letter case ignored).
    static bool IsAllowedExternalLink(const std::string& url, const std::vector<std::string>& hosts);

    // ---- Settings, set in the scene ----
    eng::Ref<eng::UiRect> _webViewContainer;
    eng::Ref<eng::SceneObject> _spinnerContainer;
    eng::Ref<eng::SceneObject> _timeoutContainer;
    eng::Ref<eng::Label> _timeoutLabel;
    std::optional<std::string> _localisation;
    bool _native2DMode = true;
    eng::Ref<eng::UiRect> _orientationTarget;
    eng::Vector2 _landscapeSize{1560.0f, 1560.0f};
    eng::Vector2 _portraitSize{820.0f, 1560.0f};
    std::vector<std::string> _allowedLinkHosts;

    // ---- IMenuSceneRoot ----
    void Initialise(ShelfContext context) override;
    void Preload(ShelfContext context) override;
    void Show() override;
    void GoTo(ShelfPage page) override;
    // Bound to the scene's close button.
    void OnCloseButtonPressed();

    // ---- IShelfMessages ----
    void OnLog(const std::string& message) override;
    void OnGameVisited(const std::string& gameId) override;
    void OnEmailEntered(const std::string& email) override;
    void OnExternalLink(const std::string& url) override;
    void OnPageRequested(const std::string& pageName) override;
    void OnSpecial(const std::string& value) override;

    // ---- Read by tests ----
    const ShelfContext* Context() const { return _context ? &*_context : nullptr; }
    eng::CanvasWebView* CurrentWebView() const;
    bool IsLoading() const { return _isLoading; }
    std::int32_t CurrentInitTimeoutSeconds() const { return _initTimeoutSeconds; }
    bool IsShown() const;
    bool TimeoutPanelShown() const;
    bool SpinnerShown() const;
    const ShelfLocalisation& Strings() const { return _strings; }

    void ApplyLayout(ShelfOrientation orientation);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void CreateWebView();
    void RetireWebView();
    void DisposeWebView();
    void StartLoadCycle();
    eng::Task<> LoadUrl();
    eng::Task<LoadOutcome> TryLoadOnce(eng::CancelToken token);
    eng::Task<bool> WithTimeout(eng::Task<> task, double seconds, eng::CancelToken token);
    eng::Task<> SetUpMessageBridge(eng::CancelToken token);
    bool PrepareRetry();
    void Reload(ShelfPage page);
    void ShowSpinner(bool show);
    void SubscribeWebViewEvents(eng::CanvasWebView& view);
    void OnPageMessage(const std::string& text);
    void HandleAppFocusChange(bool isFocused);
    void HandleOrientationChange(ShelfOrientation orientation);
    eng::Routine SettleOrientation(ShelfOrientation orientation);
    bool CurrentCycleIs(const std::shared_ptr<eng::CancelSource>& source) const;
    void NewCancellation();
    eng::CanvasScaler* Scaler();
    eng::UiRect* OwnRect() const;

    std::optional<ShelfContext> _context;
    ShelfLocalisation _strings;
    eng::Ref<eng::CanvasWebView> _webView;
    std::shared_ptr<eng::CancelSource> _cancellation;
    std::int32_t _initTimeoutSeconds = InitTimeoutSeconds;
    bool _isLoading = false;
    std::optional<eng::RoutineHandle> _orientationRoutine;
    eng::Ref<eng::CanvasScaler> _canvasScaler;
    bool _disposedOnFocusLoss = false;
    bool _hasInitialisedOnce = false;
    // The origin of the base address, the only one whose messages are heard.
    std::string _pageOrigin;
    std::vector<eng::Connection> _hostConnections;
    std::vector<eng::Connection> _webViewConnections;
};

}  // namespace Quorrel::Shelf
