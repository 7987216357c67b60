/*
 * Fills the end-of-event summary from a copied end record and builds its scene in code. BuildScene
 * creates the parts and installs the context that injects the view; Init stores the three
 * services, each of which may be null; Setup can then run for one record after another on the same
 * view. Setup derives visibility from two facts, whether an offer came first and whether a medal
 * was earned, then calls AssignMedalImage and SetUpMiniEventTypeStatsContainer. Both read the
 * stored record rather than arguments, so it has to be in place before either runs.
 */
#include "platform/UI/MenuMiniEventEndSummaryView.h"

#include <memory>
#include <utility>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Installers/Menus/MenuMiniEventEndSummaryViewInstaller.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/BasicView.h"
#include "platform/UI/Book/BookParts.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/MiniEventSpecialRewardPanel.h"
#include "platform/UI/MiniEventTypeSummaryStatsContainer.h"

namespace VerrinGamePlatform::UI {

namespace {

// Takes the text by value and recases that copy. The badge key needs upper case and the award
// sprite lower case: "Gold" becomes "GOLD" for one and "gold" for the other.
std::string MedalCased(std::string text, bool upper) {
    // The cast to unsigned char matters because std::toupper and std::tolower are undefined for
    // negative values, which a plain char can hold.
    for (char& c : text)
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string MenuMiniEventEndSummaryView::MedalName(Enumerations::MiniEventMedalType medal) {
    using M = Enumerations::MiniEventMedalType;
    switch (medal) {
        case M::Bronze:
            return "Bronze";
        case M::Silver:
            return "Silver";
        case M::Gold:
            return "Gold";
        case M::Platinum:
            return "Platinum";
        // The None medal and any value without a case of its own end up here.
        default:
            return "None";
    }
}

void MenuMiniEventEndSummaryView::Init(Managers::MiniEventManager* miniEventManager,
                                       ILocalisationProvider* localisation,
                                       Sprites::AssetLoader* assetLoader) {
    _miniEventManager = miniEventManager;
    _localisation = localisation;
    _assetLoader = assetLoader;
    // The lookup must be filled before Init runs, as a panel added later would miss the asset
    // loader. Empty references are skipped.
    for (const EventTypeStatContainer& entry : _eventTypeStatsContainerLookup)
        if (MiniEventTypeSummaryStatsContainer* stats = entry.TypeSummaryStatsContainer.get())
            stats->Init(assetLoader);
    LoadOffScreen();
}

std::string MenuMiniEventEndSummaryView::Text(const std::string& key,
                                              const std::vector<std::string>& strings) const {
    // Without a localisation service the key itself is shown and the arguments are dropped.
    if (_localisation == nullptr) return key;
    // A list holding one empty string still counts as having arguments, so the finished sentence
    // takes the second overload even when no event name was found.
    return strings.empty() ? _localisation->GetString(key) : _localisation->GetString(key, strings);
}

void MenuMiniEventEndSummaryView::Setup(const Managers::MiniEventEndData& endData) {
    _miniEventEndData = endData;
    // Every statistics panel is hidden first, since an earlier record may have left another type's
    // panel open. The matching one comes back further down, and only with a medal.
    for (const EventTypeStatContainer& entry : _eventTypeStatsContainerLookup)
        BookParts::ShowPart(entry.TypeSummaryStatsContainer, false);
    // Kept in a local because the flag is cleared below while the first separator still depends on
    // it.
    const bool fromOffer = _miniEventEndData.OfferAvailable;
    if (fromOffer) {
        // From the declined offer, which told the event had finished.
        BookParts::ShowPart(_eventFinishedText, false);
        // Changes the view's copy only: EndData() reports no offer from here on, and the caller's
        // record is untouched.
        _miniEventEndData.OfferAvailable = false;
    } else {
        const std::string name = _miniEventManager != nullptr
                                     ? _miniEventManager->GetEventNameForType(_miniEventEndData.EventType)
                                     : "";
        BookParts::ShowPart(_eventFinishedText, true);
        BookParts::SetText(_eventFinishedText, Text("MINI_EVENT_FINISHED_GENERIC", {name}));
        BookParts::SetText(_titleText, Text("MINI_EVENT_FINISHED_TITLE"));
    }
    const bool medal = _miniEventEndData.MedalAchieved != Enumerations::MiniEventMedalType::None;
    // The scene is cached: what an earlier record hid is shown again when this one has it.
    BookParts::Show(_seperatorOne, medal && !fromOffer);
    for (const auto* object : {&_decorTop, &_decorMiddle, &_decorBottom, &_seperatorTwo})
        BookParts::Show(*object, medal);
    for (const auto* label :
         {&_congratulationsText, &_congratulationsTextEnd, &_collectedText, &_medalTypeText})
        BookParts::ShowPart(*label, medal);
    BookParts::ShowPart(_medalImage, medal);
    if (medal) {
        // A Platinum medal gives the key "MINIEVENT_BADGE_PLATINUM".
        BookParts::SetText(_medalTypeText, Text("MINIEVENT_BADGE_" +
                                                MedalCased(MedalName(_miniEventEndData.MedalAchieved), true)));
        AssignMedalImage();
        SetUpMiniEventTypeStatsContainer();
        BookParts::ShowPart(_specialRewardPanel, false);
    }
    Quorrel::Groundwell::Log::CLog::Log("Mini event summary: medal " +
                                        MedalName(_miniEventEndData.MedalAchieved));
    // Started last, so that the frame it waits begins after all texts and visibility are set. It
    // runs without a medal too, because hiding parts changes the layout as well.
    startRoutine(FixLayout());
}

void MenuMiniEventEndSummaryView::AssignMedalImage() {
    // The medal is checked again because this method is public and can be called without the test
    // in Setup.
    if (_miniEventEndData.MedalAchieved == Enumerations::MiniEventMedalType::None || _assetLoader == nullptr)
        return;
    if (eng::Image* image = _medalImage.get())
        image->sprite = _assetLoader->GetMiniEventCollectionAwardSprite(
            MedalCased(MedalName(_miniEventEndData.MedalAchieved), false));
}

// Shows and fills the first entry whose type matches the record, then stops, so a second entry of
// the same type would stay hidden. With no match all panels remain as Setup left them.
void MenuMiniEventEndSummaryView::SetUpMiniEventTypeStatsContainer() {
    for (const EventTypeStatContainer& entry : _eventTypeStatsContainerLookup) {
        if (entry.MiniEventType != _miniEventEndData.EventType) continue;
        if (MiniEventTypeSummaryStatsContainer* stats = entry.TypeSummaryStatsContainer.get()) {
            stats->sceneObject().setActive(true);
            stats->Setup(_miniEventEndData);
        }
        break;
    }
}

eng::Routine MenuMiniEventEndSummaryView::FixLayout() {
    // The statistics' sizes settle over a frame; the layout is redone once they have.
    co_yield nullptr;
    BasicView::RefreshRootLayout(*this);
}

// The order matters: every reference and the lookup are set on the view before the context is
// installed at the end, because Init walks the lookup when the view is injected.
MenuMiniEventEndSummaryView& MenuMiniEventEndSummaryView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuMiniEventEndSummaryView>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000, 1700});
    view.rootContainer = content;
    view.blocker =
        eng::UiBuilder::makeRect(root, "Shade", {0.5f, 0.5f}, {4000, 4000}).addComponent<eng::Image>();
    // Both helpers capture the content rectangle by reference, so they must not outlive this call.
    const auto label = [&content](const char* name, float y) {
        auto& made =
            eng::UiBuilder::makeRect(content, name, {0.5f, y}, {900, 80}).addComponent<eng::RichLabel>();
        made.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(made);
    };
    const auto object = [&content](const char* name, float y) {
        return eng::Ref<eng::SceneObject>(eng::UiBuilder::makeRect(content, name, {0.5f, y}, {900, 20}));
    };
    view._titleText = label("Title", 0.95f);
    view._eventFinishedText = label("EventFinished", 0.89f);
    view._seperatorOne = object("SeparatorOne", 0.86f);
    view._decorTop = object("DecorTop", 0.84f);
    view._congratulationsText = label("Congratulations", 0.8f);
    view._medalImage =
        eng::UiBuilder::makeRect(content, "Medal", {0.5f, 0.7f}, {200, 200}).addComponent<eng::Image>();
    view._decorMiddle = object("DecorMiddle", 0.62f);
    view._medalTypeText = label("MedalType", 0.6f);
    view._congratulationsTextEnd = label("CongratulationsEnd", 0.56f);
    view._collectedText = label("Collected", 0.52f);
    view._decorBottom = object("DecorBottom", 0.5f);
    view._seperatorTwo = object("SeparatorTwo", 0.48f);
    using Type = Data::MiniEventType;
    for (const auto& [type, name] :
         {std::pair{Type::Garden, "GardenStats"}, std::pair{Type::Capture, "CaptureStats"},
          std::pair{Type::Customer, "CustomerStats"}})
        view._eventTypeStatsContainerLookup.push_back(
            {type, MiniEventTypeSummaryStatsContainer::Build(content, name)});
    // Built under the root and not under the content rectangle, so it does not follow the
    // visibility of rootContainer.
    MiniEventSpecialRewardPanel& panel = MiniEventSpecialRewardPanel::Build(root);
    view._specialRewardPanel = panel;
    auto installer = std::make_unique<Installers::MenuMiniEventEndSummaryViewInstaller>();
    installer->view = root;
    installer->specialRewardPanel = panel.sceneObject();
    // Ownership of the installer moves to the context, so its fields have to be filled before this
    // line.
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
