#pragma once
// One message of the chat as a bubble in its row: support replies on the left in the support colour,
// the player's on the right, a notice centred and transparent. The text is always plain (markup shows
// as written). A bubble takes at most maxWidthFraction of its row (noticeWidthFraction for a notice)
// and never more than maxWidthUnits.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Color.h"
#include "services/Zendesk/ZendeskMessageSender.h"

namespace eng {
class Image;
class Label;
class UiRect;
}  // namespace eng

namespace Quorrel::Zendesk {

class ZendeskMessageBubble : public eng::Component {
public:
    enum class RowAlignment { UpperLeft, UpperRight, UpperCentre };

    void Initialise(const std::string& text, ZendeskMessageSender sender);
    void ApplyWidthClamp();

    eng::Ref<eng::Label> messageLabel;
    eng::Ref<eng::Image> background;
    // The row across the chat, and the bubble inside it.
    eng::Ref<eng::UiRect> row;
    eng::Ref<eng::UiRect> bubble;
    float bubblePadding = 40.0f;

    eng::Color userColour{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color supportColour{0.147f, 0.6843666f, 0.833f, 1.0f};
    eng::Color userTextColour{0.51f, 0.51f, 0.51f, 1.0f};
    eng::Color supportTextColour{1.0f, 1.0f, 1.0f, 1.0f};
    float maxWidthFraction = 0.75f;
    float noticeWidthFraction = 0.9f;
    float maxWidthUnits = 2000.0f;

    ZendeskMessageSender Sender() const { return _sender; }
    const std::string& Text() const { return _text; }
    RowAlignment Alignment() const { return _alignment; }
    // The bubble's width as last clamped.
    float PreferredWidth() const { return _preferredWidth; }

protected:
    void onCreate() override;

private:
    ZendeskMessageSender _sender = ZendeskMessageSender::User;
    std::string _text;
    RowAlignment _alignment = RowAlignment::UpperRight;
    float _preferredWidth = 0.0f;
    eng::Connection _rowResized;
};

}  // namespace Quorrel::Zendesk
