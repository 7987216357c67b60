/*
 * Builds the chat screen and runs it. BuildScene makes the objects and stores them in the
 * component's references; onStart then takes the configuration and manager, wires the controls and
 * draws the first conversation. Afterwards the manager's signals redraw the bubbles or the error
 * label. The send button and the input's submit both lead through SubmitCurrentInput to
 * SendMessageAsync, with _isSending as the guard against a second send. References are tested
 * before use, so a screen lacking one of its parts still runs.
 */
#include "services/Zendesk/ZendeskChat.h"

#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Text/Strings.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "services/Zendesk/ZendeskGameConfig.h"
#include "services/Zendesk/ZendeskManager.h"
#include "services/Zendesk/ZendeskMessageBubble.h"
#include "services/Zendesk/ZendeskSceneContext.h"
#include "services/Zendesk/ZendeskScreenBuilder.h"

namespace Quorrel::Zendesk {

void ZendeskChat::BuildScene(eng::Scene& scene) {
    using B = ZendeskScreenBuilder;
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, "ZendeskMenuChat");
    auto& chat = root.addComponent<ZendeskChat>();
    chat.gameNameLabel = &B::MakeLabel(root, "GameName", {0.5f, 0.95f});
    B::MakeSupportText(root, "Title", "player-support", {0.5f, 0.9f});
    chat.closeButton = &B::MakeButton(root, "CloseButton", "X", {0.9f, 0.95f});
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000, 1400});
    chat.contentArea = content.getComponent<eng::UiRect>();
    eng::Label& error = B::MakeSupportText(root, "ErrorLabel", "error-message", {0.5f, 0.15f});
    // Keeps the scene object, not the label, because ShowError works by switching the object on
    // and off.
    chat.errorLabel = &error.sceneObject();
    chat.inputField = &eng::UiBuilder::makeInput(root, "Input", {0.4f, 0.07f});
    B::MakeSupportText(chat.inputField->sceneObject(), "Placeholder", "type-a-message", {0.5f, 0.5f});
    chat.sendButton = &B::MakeButton(root, "SendButton", ">", {0.85f, 0.07f});
    chat.attachButton = &B::MakeButton(root, "AttachButton", "+", {0.05f, 0.07f});
}

void ZendeskChat::onStart() {
    _config = ZendeskSceneContext::Config();
    _manager = ZendeskSceneContext::Manager();
    // Returning here leaves the controls unwired and _isChatAvailable false, so this view can send
    // nothing.
    if (_config == nullptr || _manager == nullptr) {
        eng::logError("Zendesk config or manager is missing");
        return;
    }
    if (eng::Label* label = gameNameLabel.get()) label->text = _config->GameDisplayName;
    if (eng::Button* button = closeButton.get()) button->onClick += eng::bind(this, &ZendeskChat::OnClose);
    if (eng::Button* button = attachButton.get()) {
        button->sceneObject().setActive(_config->AttachmentsEnabled);
        button->onClick += eng::bind(this, &ZendeskChat::OnAttach);
    }
    if (eng::Button* button = sendButton.get()) button->onClick += eng::bind(this, &ZendeskChat::OnSend);
    if (eng::TextInput* input = inputField.get()) input->onSubmit += eng::bind(this, &ZendeskChat::OnSubmit);
    // Both signals only announce a change; the handlers read the new state from the manager.
    _conversationChanged = _manager->ConversationChanged.connect([this] { RebuildConversation(); });
    _refreshFailedChanged = _manager->LastRefreshFailedChanged.connect([this] { UpdateError(); });
    // Read once per start. The value then decides the error label, the send button and the guard
    // in SubmitCurrentInput for as long as the view lives.
    _isChatAvailable = _manager->IsSupportChatAvailable();
    if (!_isChatAvailable) {
        eng::logWarning(
            "Zendesk support chat is unavailable: check Support Relay Base Url on the ZendeskGameConfig "
            "asset and "
            "that the game called SetCredentialsProvider.");
        SetSendInteractable(false);
    }
    // Draws what the manager already holds, without waiting for a signal.
    RebuildConversation();
    UpdateError();
}

void ZendeskChat::OnClose() {
    if (_manager != nullptr) _manager->CloseSupport();
}

void ZendeskChat::OnAttach() {
    eng::logInfo("Zendesk chat attach pressed (not implemented)");
}

void ZendeskChat::OnSend() {
    SubmitCurrentInput();
}

void ZendeskChat::OnSubmit(const std::string&) {
    SubmitCurrentInput();
}

void ZendeskChat::ShowError(bool show) {
    if (eng::SceneObject* label = errorLabel.get()) label->setActive(show);
}

void ZendeskChat::UpdateError() {
    // Two causes share one label: an unavailable chat keeps it on even when the last refresh went
    // well.
    ShowError(!_isChatAvailable || (_manager != nullptr && _manager->LastRefreshFailed()));
}

void ZendeskChat::SetSendInteractable(bool interactable) {
    if (eng::Button* button = sendButton.get()) button->interactable = interactable;
}

void ZendeskChat::ClearMessages() {
    // A bubble may already be gone, so each reference is tested. The component sits on the row
    // object, so destroying that takes the bubble image and label below it along.
    for (const eng::Ref<ZendeskMessageBubble>& bubble : _bubbles)
        if (ZendeskMessageBubble* shown = bubble.get()) shown->sceneObject().destroy();
    _bubbles.clear();
}

void ZendeskChat::RebuildConversation() {
    ClearMessages();
    if (_manager == nullptr) return;
    for (const SupportMessage& message : _manager->GetConversation())
        AddMessage(message.text, message.Sender());
    ScrollToLatest();
}

ZendeskMessageBubble* ZendeskChat::AddMessage(const std::string& text, ZendeskMessageSender sender) {
    eng::UiRect* content = contentArea.get();
    if (content == nullptr) {
        eng::logError("Zendesk chat is missing its message bubble prefab or content root");
        return nullptr;
    }
    using B = ZendeskScreenBuilder;
    eng::SceneObject& rowObject = eng::UiBuilder::makeRect(content->sceneObject(), "MessageRow", {0.5f, 0.0f},
                                                           {content->size().x, 120});
    eng::SceneObject& bubbleObject = eng::UiBuilder::makeRect(rowObject, "Bubble", {0.5f, 0.5f}, {0, 120});
    auto& image = bubbleObject.addComponent<eng::Image>();
    eng::Label& label = B::MakeLabel(bubbleObject, "Message", {0.5f, 0.5f});
    auto& bubble = rowObject.addComponent<ZendeskMessageBubble>();
    bubble.messageLabel = &label;
    bubble.background = &image;
    bubble.row = rowObject.getComponent<eng::UiRect>();
    bubble.bubble = bubbleObject.getComponent<eng::UiRect>();
    // The four references must be set by now, as Initialise is handed nothing but the text and the
    // sender.
    bubble.Initialise(text, sender);
    _bubbles.emplace_back(&bubble);
    return &bubble;
}

void ZendeskChat::ScrollToLatest() {
    if (eng::UiRect* content = contentArea.get()) content->refreshLayout();
}

void ZendeskChat::SubmitCurrentInput() {
    eng::TextInput* input = inputField.get();
    // A refused submit returns before the input is touched, so the typed text stays where it is.
    if (input == nullptr || _isSending || !_isChatAvailable || _manager == nullptr) return;
    const std::string text = eng::trim(input->text());
    if (text.empty()) return;
    // The bubble appears before the relay has answered. If the send fails, RebuildConversation
    // replaces it with what the manager holds.
    AddMessage(text, ZendeskMessageSender::User);
    ScrollToLatest();
    // Cleared at once, so that text found in the input after a failed send must be new typing,
    // which SendMessageAsync leaves alone.
    input->setTextWithoutNotify("");
    input->focus();
    Awaiting::Forget(startTask(SendMessageAsync(text)));
}

eng::Task<> ZendeskChat::SendMessageAsync(std::string text) {
    _isSending = true;
    SetSendInteractable(false);
    bool sent = false;
    try {
        sent = co_await _manager->SendMessage(text);
    } catch (...) {
        // A throw counts as a failed send, so the steps below still run and _isSending is
        // released; otherwise the chat would stay blocked.
        sent = false;
    }
    if (!sent) {
        eng::logWarning("Zendesk chat message failed to send.");
        RebuildConversation();
        // Shown directly and not through UpdateError, which looks at availability and the last
        // refresh and knows nothing of a send.
        ShowError(true);
        if (eng::TextInput* input = inputField.get(); input != nullptr && input->text().empty())
            input->setTextWithoutNotify(text);
    }
    _isSending = false;
    // The button goes back to the availability found at start, so the end of a send cannot enable
    // an unavailable chat.
    SetSendInteractable(_isChatAvailable);
}

}  // namespace Quorrel::Zendesk
