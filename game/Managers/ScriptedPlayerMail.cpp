// The scripted player's mail: once per data folder an operator's mail (the server's own admin mail, with
// gems attached) is posted to the player through the local server's admin route; the next save's mailbox
// check brings it, its notice is tapped away as a person would, and the gift box it left is told of.
//
// Once: the post asks the server to send it once, so a post repeated after a kill that came before its
// answer pays nothing more; the mail's id goes to a marker file in the data folder, and a later run posts
// nothing. What pays is the mail manager's part: the mail's id is kept paid in the save, its box holds the
// gems in the save and pays them once when it opens.
#include <optional>
#include <string>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "engine/Files/Storage.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/Entities/GiftEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MailManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

// The operator's mail: its text shows as the notice, its gems go into the gift box.
constexpr const char* MailText = "Welcome to the garden! The garden keepers send you a few gems.";
constexpr const char* MailSender = "The garden keepers";
constexpr const char* MailItem = "HC";
constexpr int MailGems = 7;
// The marker file in the data folder: the posted mail's id, then " arrived" once it has come.
constexpr const char* MarkerFile = "scripted-admin-mail";
// A save is asked for this long after the last check could have run, so the throttled check runs again.
constexpr double SaveGapSeconds = VerrinGamePlatform::Managers::MailManager::CHECK_GAP_SECONDS + 1.0;
// A mail posted by an earlier run may have been paid then, its id since forgotten: it is waited for over
// this many answered mailbox checks (not a time: on a loaded machine a check's answer may take many
// frames), and then left.
constexpr std::size_t ResumedChecks = 3;
// Taps on the notice that do not land before its okay is pressed directly.
constexpr int MailTaps = 20;

template <class T>
T* GardenService() {
    auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    return container != nullptr ? container->tryResolve<T>() : nullptr;
}

bool IsOurs(const VerrinGamePlatform::Data::EntityDataItem& record) {
    if (record.senderName != MailSender || !record.attachments || record.attachments->size() != 1)
        return false;
    const Stagehold::MailAttachment& gems = record.attachments->front();
    return gems.itemName == MailItem && gems.itemQuantity == MailGems;
}

std::string MailBody() {
    eng::json::Value gems = eng::json::Value::object();
    gems.set("itemName", MailItem);
    gems.set("itemQuantity", MailGems);
    eng::json::Value attachments = eng::json::Value::array();
    attachments.push_back(std::move(gems));
    eng::json::Value body = eng::json::Value::object();
    body.set("mailType", 5);
    body.set("message", MailText);
    body.set("senderName", MailSender);
    body.set("attachments", std::move(attachments));
    return body.dump();
}

}  // namespace

std::string ScriptedPlayer::MailStepAwaited() const {
    switch (_mailStep) {
        case MailStep::Idle:
            return adminMailUrl.empty() ? std::string() : "the admin mail's post";
        case MailStep::Posting:
            return "the admin mail's post";
        case MailStep::Awaiting:
            return "the admin mail " + std::to_string(_mailID) + " from the next save's mailbox check";
        case MailStep::Arrived:
            return "the admin mail's gift";
        case MailStep::Done:
            return {};
    }
    return {};
}

bool ScriptedPlayer::PlayMail(VerrinGamePlatform::Managers::PlayerInventory& inventory,
                              VerrinGamePlatform::UI::StaticInterfaceLayer& layer, bool mayPost) {
    const double now = eng::engine().time().time;
    eng::Storage& storage = eng::engine().storage();
    switch (_mailStep) {
        case MailStep::Idle: {
            if (adminMailUrl.empty()) {
                _mailStep = MailStep::Done;
                return false;
            }
            // The marker is read once a run.
            const auto marker = _mailMarkerRead ? std::nullopt : storage.readText(MarkerFile);
            _mailMarkerRead = true;
            if (marker) {
                // Posted by an earlier run: nothing is posted again.
                _mailID = std::atoi(marker->c_str());
                if (marker->find("arrived") != std::string::npos || inventory.IsMailPaid(_mailID)) {
                    Say("Mail: the admin mail " + std::to_string(_mailID) + " came on an earlier run");
                    _mailStep = MailStep::Done;
                    return false;
                }
                Say("Mail: the admin mail " + std::to_string(_mailID) +
                    " was posted on an earlier run; it is awaited from the mailbox checks");
                _mailResumed = true;
                _mailSince = now;
                if (auto* mail = GardenService<VerrinGamePlatform::Managers::MailManager>())
                    _mailAnswersAtResume = mail->MailboxAnswers();
                _mailStep = MailStep::Awaiting;
                return false;
            }
            if (!mayPost) return false;
            auto* account = GardenService<Gatewise::IAccountProvider>();
            const std::string player = account != nullptr ? account->GetLocalSaveUserID().value_or("") : "";
            if (player.empty()) return false;
            eng::json::Value request = eng::json::Value::object();
            request.set("recipient", player);
            request.set("mailBody", *eng::json::Value::parse(MailBody()));
            request.set("once", true);
            eng::HttpRequest post;
            post.method = eng::HttpMethod::Post;
            post.url = adminMailUrl;
            post.body = {eng::HttpBody::Kind::Json, request.dump()};
            const eng::Ref<ScriptedPlayer> self(*this);
            eng::httpClient().send(std::move(post), [self, player](const eng::HttpResponse& answer) {
                ScriptedPlayer* me = self.get();
                if (me == nullptr) return;
                const auto parsed = eng::json::Value::parse(answer.text);
                const eng::json::Value* errors = parsed ? parsed->find("errors") : nullptr;
                const eng::json::Value* id = parsed ? parsed->find("id") : nullptr;
                const bool posted = answer.isSuccess() && errors != nullptr && errors->asArray() != nullptr &&
                                    errors->asArray()->empty() && id != nullptr && id->asInt64();
                if (!posted) {
                    eng::logWarning("[ScriptedPlayer] The admin mail could not be posted: " +
                                    std::to_string(answer.status) + " " + answer.text);
                    me->Say("Mail: the admin mail could not be posted; no mail this run");
                    me->_mailStep = MailStep::Done;
                    return;
                }
                me->_mailID = static_cast<std::int32_t>(*id->asInt64());
                if (!eng::engine().storage().writeText(MarkerFile, std::to_string(me->_mailID)))
                    eng::logWarning("[ScriptedPlayer] The admin mail's marker could not be written");
                me->Say("Mail: an admin mail (id " + std::to_string(me->_mailID) + ", " +
                        std::to_string(MailGems) + " " + MailItem + ") was posted to player " + player +
                        " through the local server's admin route; the next save's mailbox check brings it");
                me->_mailSince = eng::engine().time().time;
                me->_mailStep = MailStep::Awaiting;
            });
            _mailStep = MailStep::Posting;
            return false;
        }
        case MailStep::Posting:
            return false;
        case MailStep::Awaiting: {
            // The notice up in front is tapped away at its okay, as a person would.
            auto* notice = eng::engine()
                               .sceneDirector()
                               .findFirstActiveComponent<VerrinGamePlatform::UI::BasicDialogView>();
            const bool ours = notice != nullptr && notice->description &&
                              notice->description->text == MailText && notice->okayButton;
            if (ours && !layer.ChangingLayer()) {
                if (!_mailNoticeSeen) Say("Mail: the notice reads \"" + std::string(MailText) + "\"");
                _mailNoticeSeen = true;
                if (++_mailTries <= MailTaps && TapButton(notice->okayButton.get()->sceneObject()))
                    return true;
                if (_mailTries > MailTaps) notice->okayButton->invoke();
                return true;
            }
            if (inventory.IsMailPaid(_mailID)) {
                // Its notice closed (tapped here, or by another part's tap): the gift was handed over.
                Say(std::string("Mail: the admin mail ") + std::to_string(_mailID) + " arrived" +
                    (_mailNoticeSeen ? ", its notice tapped away" : ", its notice closed"));
                storage.writeText(MarkerFile, std::to_string(_mailID) + " arrived");
                _mailTries = 0;
                _mailStep = MailStep::Arrived;
                return false;
            }
            const auto* mail = GardenService<VerrinGamePlatform::Managers::MailManager>();
            if (_mailResumed && mail != nullptr && mail->MailboxAnswers() >= _mailAnswersAtResume + ResumedChecks &&
                !mail->IsProcessing()) {
                // The stopped run's last save checked the mailbox and handed the gift over, so the server
                // lists it no more: its box is looked for as after an arrival here.
                Say("Mail: the admin mail " + std::to_string(_mailID) +
                    " did not come again; it was paid on an earlier run");
                storage.writeText(MarkerFile, std::to_string(_mailID) + " arrived");
                _mailTries = 0;
                _mailStep = MailStep::Arrived;
                return false;
            }
            // The mailbox is checked before a save, once the gap since the last check has passed.
            if (now - std::max(_mailSince, _mailSaveAskedAt) >= SaveGapSeconds) {
                _mailSaveAskedAt = now;
                if (auto* persistence = GardenService<Gatewise::IPersistenceManager>())
                    persistence->QueueSave();
            }
            return false;
        }
        case MailStep::Arrived: {
            // The box is made in the frame the notice closes; it is opened as any other box is, by the
            // garden's own play (one box a run), and pays its gems then.
            using VerrinGamePlatform::Constants::VerrinConstants;
            auto* entities = GardenService<VerrinGamePlatform::Managers::EntityManager>();
            const Entities::GiftEntity* box = nullptr;
            if (entities != nullptr)
                for (auto* entity :
                     entities->GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_GIFT"), true))
                    if (auto* gift = dynamic_cast<Entities::GiftEntity*>(entity);
                        gift != nullptr && IsOurs(gift->data))
                        box = gift;
            std::size_t stored = 0;
            for (const auto& gift : inventory.GetStoredGifts())
                stored += gift.SenderName == MailSender && gift.Attachments &&
                          gift.Attachments->size() == 1 && gift.Attachments->front().itemQuantity == MailGems;
            if (box != nullptr)
                Say("Mail: the admin mail's gift box " + box->data.GUID.value_or("?") +
                    " lies in the garden from " + MailSender + ", holding " + std::to_string(MailGems) + " " +
                    MailItem + "; HC " + std::to_string(inventory.GetHC()));
            else if (stored > 0)
                Say("Mail: no gift slot was free; the admin mail's gift waits among the " +
                    std::to_string(inventory.GetStoredGifts().size()) + " stored gift(s)");
            else if (++_mailTries <= MailTaps)
                return false;
            else
                Say("Mail: the admin mail's gift is neither in the garden nor stored");
            SaveProgress();
            _mailStep = MailStep::Done;
            return false;
        }
        case MailStep::Done:
            return false;
    }
    return false;
}

}  // namespace Glissom::Managers
