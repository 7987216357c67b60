#pragma once
// Who wrote a support message: the player, the support team, or a local notice.
namespace Quorrel::Zendesk {

enum class ZendeskMessageSender { User = 0, Support = 1, Notice = 2 };

}  // namespace Quorrel::Zendesk
