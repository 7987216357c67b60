/*
 * Fills a chat bubble from a message and its sender, then fits its width to the text. Initialise
 * sets the text and colours first, because ApplyWidthClamp measures the label, and subscribes to
 * the row's size changes so the fit is redone whenever the row resizes.
 */
#include "services/Zendesk/ZendeskMessageBubble.h"

#include <algorithm>

#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiRect.h"

namespace Quorrel::Zendesk {

void ZendeskMessageBubble::onCreate() {
    if (eng::Label* label = messageLabel.get()) label->richText = false;
}

void ZendeskMessageBubble::Initialise(const std::string& text, ZendeskMessageSender sender) {
    _text = text;
    _sender = sender;
    if (eng::Label* label = messageLabel.get()) {
        // Messages always show as plain text.
        label->richText = false;
        label->text = text;
        // A notice shares the player's text colour.
        label->color = sender == ZendeskMessageSender::Support ? supportTextColour : userTextColour;
    }
    if (eng::Image* image = background.get()) {
        image->color = sender == ZendeskMessageSender::Support ? supportColour
                       : sender == ZendeskMessageSender::User  ? userColour
                                                               : eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
    _alignment = sender == ZendeskMessageSender::Support ? RowAlignment::UpperLeft
                 : sender == ZendeskMessageSender::User  ? RowAlignment::UpperRight
                                                         : RowAlignment::UpperCentre;
    if (eng::UiRect* rect = row.get()) {
        // Dropping the earlier connection keeps a reused bubble from clamping twice per resize.
        _rowResized.disconnect();
        _rowResized = rect->sizeChanged.connect([this] { ApplyWidthClamp(); });
    }
    ApplyWidthClamp();
}

void ZendeskMessageBubble::ApplyWidthClamp() {
    eng::UiRect* bubbleRect = bubble.get();
    eng::Label* label = messageLabel.get();
    eng::UiRect* rowRect = row.get();
    if (bubbleRect == nullptr || label == nullptr || rowRect == nullptr || label->text.empty()) return;
    float width = rowRect->size().x;
    // A row without a width yet leaves the bubble unchanged; the resize handler fits it later.
    if (width <= 0.0f) return;
    width =
        std::min(width * (_sender == ZendeskMessageSender::Notice ? noticeWidthFraction : maxWidthFraction),
                 maxWidthUnits);
    // With the defaults, a 1000-unit row limits a player's bubble to 750: text 300 wide gives 340,
    // text 900 wide is cut to 710 and gives 750.
    const float textWidth = std::min(label->preferredWidth(), std::max(width - bubblePadding, 0.0f));
    _preferredWidth = std::min(textWidth + bubblePadding, width);
    bubbleRect->setSizeDelta({_preferredWidth, bubbleRect->sizeDelta().y});
}

}  // namespace Quorrel::Zendesk
