#pragma once
// The local server's help centre and support relay.
//
// Help centre, under "/helpcenter" (anonymous GETs): "/api/v2/help_center/{locale}/categories/{id}/
// sections.json" and ".../articles.json" (100 to a page by default, "per_page" and "page" in the query,
// each page naming the next in "next_page" until the last). The game's category has its sections and
// articles in "en-us" only, so other locales answer empty lists; the auto-response category holds one
// article whose lines give a reply text per locale. Unknown categories answer empty lists.
//
// Relay, under "/support/relay" ("op" conversation with GET, message with POST): the caller is the
// player of the "device-id" header whose bearer "Authorization" token the store knows, else 401. A
// conversation answers the player's messages and the ticket status ("none" before the first message);
// a message is kept once per client message id (a repeat of one already kept changes nothing) and opens
// or re-opens the ticket. Conversations live as long as the server, in memory.
//
// Shared by every lane: its own lock guards the conversations. Tests reach it through the router to add
// support replies, set a ticket's status or grow the category's article list.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "local-server/Http/ServerRequest.h"
#include "local-server/Http/ServerResponse.h"

namespace glissom::server {

class ServerStore;

class SupportApi {
public:
    static constexpr std::int64_t kCategoryId = 360001;
    static constexpr std::int64_t kAutoResponseCategoryId = 360009;

    SupportApi();

    // `route` is the path after "/helpcenter"; `base` the address the pages' "next_page" starts with.
    ServerResponse helpCenter(const ServerRequest& request, std::string_view route, const std::string& base);
    ServerResponse relay(const ServerRequest& request, ServerStore& store);

    // Adds `count` generated articles to the first section, each with a body of about `bodyBytes`.
    void addGeneratedArticles(int count, std::size_t bodyBytes = 600);
    // A reply of the support team to the device's player; the ticket becomes "open" unless `status` says.
    void addSupportReply(const std::string& deviceId, const std::string& text,
                         const std::string& status = "open");
    void setStatus(const std::string& deviceId, const std::string& status);

private:
    struct Section {
        std::int64_t id;
        std::string name;
    };
    struct Article {
        std::int64_t id;
        std::int64_t sectionId;
        std::string title;
        std::string body;
    };
    struct Message {
        std::string id;
        std::string text;
        std::string sender;
        std::string createdAt;
    };
    struct Conversation {
        std::vector<Message> messages;
        std::string status = "none";
    };

    ServerResponse conversationAnswer(const Conversation& conversation) const;

    std::mutex mutex_;
    std::vector<Section> sections_;
    std::vector<Article> articles_;
    std::string autoResponseBody_;
    std::map<std::string, Conversation> conversations_;
    std::int64_t nextReply_ = 1;
};

}  // namespace glissom::server
