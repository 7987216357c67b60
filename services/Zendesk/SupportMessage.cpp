/*
 * Classifies a message's sender by exact, case-sensitive match, so "Support" counts as the player.
 */
#include "services/Zendesk/SupportMessage.h"

namespace Quorrel::Zendesk {

ZendeskMessageSender SupportMessage::Sender() const {
    if (sender == "support") return ZendeskMessageSender::Support;
    if (sender == "notice") return ZendeskMessageSender::Notice;
    return ZendeskMessageSender::User;
}

}  // namespace Quorrel::Zendesk
