// The scripted player's social part: once per data folder a friend with a game of its own is made on the
// local server (its admin route, under a fixed friend code), the social menu is opened as the bottom
// bar's friends button opens it, the code is typed lower case into the add field as a person might and
// the add button tapped, the list's notice tapped away, the friend's row selected and the day's free gift
// sent with the send button; the point the gift earns is told.
//
// Once: the gift is recorded in the save by the gift manager only once the server took it, and a friend
// gifted today is on cooldown, so a later run (or a run after a kill) sends nothing more; a marker file
// in the data folder tells a later run that the part was played.
#include <optional>
#include <string>

#include "engine/Files/Storage.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextInput.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/MenuSocialTemplateView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::UI::MenuSocialTemplateView;

constexpr const char* FriendCode = "GARDENPAL";
constexpr const char* FriendName = "Garden Pal";
constexpr const char* FriendPicture = "Glissom_03";
// The marker file in the data folder, written once the gift went.
constexpr const char* SocialMarkerFile = "scripted-social-gift";
// Tries of a step (half a second each) before the part gives up, and taps before a press.
constexpr int SocialTries = 60;
constexpr int SocialTaps = 3;

VerrinGamePlatform::Managers::SocialPointsManager* SocialPoints() {
    auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    return container != nullptr ? container->tryResolve<VerrinGamePlatform::Managers::SocialPointsManager>()
                                : nullptr;
}

std::string PointsText() {
    const auto* social = SocialPoints();
    if (social == nullptr) return "unknown";
    return "level " + std::to_string(social->GetSocialScore()) + " with " +
           std::to_string(social->GetCurrentSocialLevelXP()) + " point(s)";
}

}  // namespace

bool ScriptedPlayer::PlaySocial() {
    if (_socialStep == SocialStep::Done) return false;
    const double now = eng::engine().time().time;
    if (_socialStep != SocialStep::Idle && now < _socialNextAt) return true;
    _socialNextAt = now + StepSeconds;
    auto* layer = eng::engine()
                      .sceneDirector()
                      .findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (layer == nullptr) return false;
    auto* view = eng::engine().sceneDirector().findFirstActiveComponent<MenuSocialTemplateView>();
    const auto giveUp = [this, layer](const std::string& what) {
        Say("Social: could not " + what + "; the menu closed");
        layer->OpenBottomButtons();
        _socialStep = SocialStep::Done;
        return true;
    };
    const auto waited = [this, &giveUp](const std::string& what) {
        return ++_socialTries > SocialTries ? giveUp(what) : true;
    };
    // A tap on the button, as a finger gives it; after a few that do not land, a press.
    const auto tapOrPress = [this](eng::Button& button) {
        if (++_socialTaps <= SocialTaps && TapButton(button.sceneObject())) return;
        button.invoke();
    };
    const auto next = [this](SocialStep step) {
        _socialStep = step;
        _socialTries = 0;
        _socialTaps = 0;
        return true;
    };
    switch (_socialStep) {
        case SocialStep::Idle: {
            if (adminFriendUrl.empty()) {
                _socialStep = SocialStep::Done;
                return false;
            }
            if (eng::engine().storage().readText(SocialMarkerFile)) {
                Say("Social: the daily gift went to " + std::string(FriendName) + " on an earlier run; " +
                    PointsText());
                _socialStep = SocialStep::Done;
                return false;
            }
            if (!layer->NoMenuShowing() || layer->ChangingLayer() || layer->DialogCount() > 0)
                return ++_socialTries <= SocialTries;
            _socialPointsBefore = PointsText();
            eng::json::Value profile = eng::json::Value::object();
            profile.set("saveVersion", 25);
            profile.set("score", 4);
            eng::json::Value request = eng::json::Value::object();
            request.set("code", FriendCode);
            request.set("display_name", FriendName);
            request.set("display_picture", FriendPicture);
            request.set("public", std::move(profile));
            eng::HttpRequest post;
            post.method = eng::HttpMethod::Post;
            post.url = adminFriendUrl;
            post.body = {eng::HttpBody::Kind::Json, request.dump()};
            const eng::Ref<ScriptedPlayer> self(*this);
            eng::httpClient().send(std::move(post), [self](const eng::HttpResponse& answer) {
                ScriptedPlayer* me = self.get();
                if (me == nullptr) return;
                const auto parsed = eng::json::Value::parse(answer.text);
                const eng::json::Value* id = parsed ? parsed->find("id") : nullptr;
                if (!answer.isSuccess() || id == nullptr || id->asString() == nullptr) {
                    eng::logWarning("[ScriptedPlayer] The friend could not be made: " +
                                    std::to_string(answer.status) + " " + answer.text);
                    me->Say("Social: the friend could not be made; no gift this run");
                    me->_socialStep = SocialStep::Done;
                    return;
                }
                me->_socialFriendID = *id->asString();
                me->Say("Social: " + std::string(FriendName) + " (user " + me->_socialFriendID +
                        ") is known to the local server by the code " + FriendCode);
                me->_socialStep = SocialStep::Opening;
                me->_socialTries = 0;
            });
            return next(SocialStep::Posting);
        }
        case SocialStep::Posting:
            return waited("make the friend");
        case SocialStep::Opening:
            if (view == nullptr) {
                if (_socialTries == 0) layer->OpenSocialMenu();
                return waited("open the social menu");
            }
            if (!view->IsOnline() || view->Refreshing() || layer->ChangingLayer())
                return waited("see the social menu online");
            if (view->GetFriend(_socialFriendID) != nullptr) return next(SocialStep::Sending);
            if (eng::TextInput* input = view->addFriendInputField.get()) {
                input->setText("");
                input->focus();
                input->typeText("gardenpal");
            }
            return next(SocialStep::Adding);
        case SocialStep::Adding: {
            if (view == nullptr) return giveUp("keep the social menu open");
            if (view->GetFriend(_socialFriendID) != nullptr) {
                Say("Social: " + std::string(FriendName) + " was added by the code typed as \"gardenpal\"");
                return next(SocialStep::Notice);
            }
            // The field is emptied once the server took the code: until then the add is tapped again now
            // and then, as a tap may not land.
            eng::TextInput* input = view->addFriendInputField.get();
            if (input != nullptr && !input->text().empty() && _socialTries % 4 == 0)
                if (eng::Button* add = view->addFriendCodeButton.get();
                    add != nullptr && add->isInteractable())
                    tapOrPress(*add);
            return waited("add the friend by code");
        }
        case SocialStep::Notice: {
            // The list's notice is tapped away at its shade, as a person would.
            auto* notice = eng::engine()
                               .sceneDirector()
                               .findFirstActiveComponent<VerrinGamePlatform::UI::BasicDialogView>();
            if (layer->DialogCount() == 0 || notice == nullptr) {
                if (layer->DialogCount() == 0) return next(SocialStep::Sending);
                return waited("see the list's notice");
            }
            if (notice->blocker)
                if (auto* shade = notice->blocker.get()->sceneObject().getComponent<eng::Button>())
                    tapOrPress(*shade);
            return waited("close the list's notice");
        }
        case SocialStep::Sending: {
            if (view == nullptr) return giveUp("keep the social menu open");
            auto* row = view->GetFriendButton(_socialFriendID);
            if (row == nullptr) return waited("see the friend's row");
            using State = VerrinGamePlatform::UI::SocialMenuFriendContainerTemplate::GiftState;
            if (row->CurrentGiftState == State::onCooldown) {
                Say("Social: " + std::string(FriendName) + " was gifted today already; nothing is sent");
                eng::engine().storage().writeText(SocialMarkerFile, _socialFriendID);
                layer->OpenBottomButtons();
                _socialStep = SocialStep::Done;
                return true;
            }
            if (view->currentlySelectedButtonID != _socialFriendID) {
                if (row->button) tapOrPress(*row->button);
                return waited("select the friend's row");
            }
            eng::Button* send = view->sendGiftButton.get();
            if (send == nullptr || !send->isInteractable()) return waited("reach the send button");
            _socialTaps = 0;
            tapOrPress(*send);
            return next(SocialStep::Sent);
        }
        case SocialStep::Sent: {
            auto* row = view != nullptr ? view->GetFriendButton(_socialFriendID) : nullptr;
            using State = VerrinGamePlatform::UI::SocialMenuFriendContainerTemplate::GiftState;
            if (row == nullptr || row->CurrentGiftState != State::onCooldown) {
                // A tap that did not land leaves the row as it was: it is pressed again.
                if (row != nullptr && row->CurrentGiftState == State::noPendingGift && _socialTries % 4 == 3)
                    if (eng::Button* send = view->sendGiftButton.get();
                        send != nullptr && send->isInteractable())
                        send->invoke();
                return waited("see the gift go");
            }
            Say("Social: the daily gift went to " + std::string(FriendName) +
                " through the send button; social " + _socialPointsBefore + " before, " + PointsText() +
                " now");
            eng::engine().storage().writeText(SocialMarkerFile, _socialFriendID);
            SaveProgress();
            layer->OpenBottomButtons();
            _socialStep = SocialStep::Done;
            return true;
        }
        case SocialStep::Done:
            return false;
    }
    return false;
}

}  // namespace Glissom::Managers
