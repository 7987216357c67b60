#pragma once
// The support chat, the one view of the additive scene "ZendeskMenuChat": the conversation as message
// bubbles, an input field and a send button, and an error label for a chat that is unavailable or whose
// last refresh failed. It takes the configuration and the manager from ZendeskSceneContext when it
// starts and keeps nothing between openings: its bubbles are rebuilt from the manager's conversation.
//
// A press sends at most one message: while a send is under way nothing more is sent, and a send is
// never retried on its own. A failed send shows the error and puts the text back into the input, unless
// the player has typed something new meanwhile.
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "services/Zendesk/ZendeskMessageSender.h"

namespace eng {
class Button;
class Label;
class Scene;
class SceneObject;
class TextInput;
class UiRect;
}  // namespace eng

namespace Quorrel::Zendesk {

struct ZendeskGameConfig;
class ZendeskManager;
class ZendeskMessageBubble;

class ZendeskChat : public eng::Component {
public:
    static void BuildScene(eng::Scene& scene);

    void RebuildConversation();
    ZendeskMessageBubble* AddMessage(const std::string& text, ZendeskMessageSender sender);
    void ClearMessages();
    void ScrollToLatest();
    void SubmitCurrentInput();
    void ShowError(bool show);
    void UpdateError();
    void SetSendInteractable(bool interactable);

    const std::vector<eng::Ref<ZendeskMessageBubble>>& Bubbles() const { return _bubbles; }
    bool IsSending() const { return _isSending; }
    bool IsChatAvailable() const { return _isChatAvailable; }

    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Button> attachButton;
    eng::Ref<eng::Button> sendButton;
    eng::Ref<eng::TextInput> inputField;
    eng::Ref<eng::UiRect> contentArea;
    eng::Ref<eng::Label> gameNameLabel;
    eng::Ref<eng::SceneObject> errorLabel;

protected:
    void onStart() override;

private:
    eng::Task<> SendMessageAsync(std::string text);
    void OnClose();
    void OnAttach();
    void OnSend();
    void OnSubmit(const std::string&);

    const ZendeskGameConfig* _config = nullptr;
    ZendeskManager* _manager = nullptr;
    std::vector<eng::Ref<ZendeskMessageBubble>> _bubbles;
    bool _isSending = false;
    bool _isChatAvailable = false;
    eng::Connection _conversationChanged;
    eng::Connection _refreshFailedChanged;
};

}  // namespace Quorrel::Zendesk
