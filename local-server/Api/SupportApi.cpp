#include "local-server/Api/SupportApi.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/Json/Value.h"
#include "local-server/Api/Answers.h"
#include "local-server/Api/ErrorCode.h"
#include "local-server/Http/FormText.h"
#include "local-server/Store/ServerStore.h"

namespace glissom::server {

namespace {

std::optional<std::int64_t> number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

eng::json::Value emptyList(const char* key) {
    eng::json::Value body = eng::json::Value::object();
    body.set(key, eng::json::Value::array());
    if (std::string_view(key) == "articles") body.set("next_page", nullptr);
    return body;
}

std::string nowText() {
    return std::to_string(Answers::now());
}

}  // namespace

SupportApi::SupportApi() {
    sections_ = {{360100, "Getting started"}, {360200, "Butterflies"}, {360300, "Account and settings"}};
    articles_ = {
        {360101, 360100, "What is the book?",
         "<p>The book keeps every species you have raised.</p><p>Open it from the bottom bar.</p>"},
        {360102, 360100, "What are summon flowers?",
         "<p>Summon flowers call a species to the incubator.</p><ul><li>Place up to four.</li></ul>"},
        {360201, 360200, "Food flowers", "<p>Caterpillars eat leaves &amp; grow into pupae.</p>"},
        {360202, 360200, "Social set flowers", "<p>Friends&#39; gifts bring the social sets.</p>"},
        {360301, 360300, "Moving your garden to a new phone",
         "<p>Connect an account in Settings.<br>Then sign in on the new phone.</p>"},
    };
    autoResponseBody_ =
        "<p>en-us: Thanks for writing! We will reply within two days.</p>"
        "<p>fr: Merci de votre message ! Nous répondrons sous deux jours.</p>"
        "<p>de: Danke für deine Nachricht! Wir antworten innerhalb von zwei Tagen.</p>";
}

void SupportApi::addGeneratedArticles(int count, std::size_t bodyBytes) {
    std::lock_guard lock(mutex_);
    std::string body;
    while (body.size() < bodyBytes) body += "<p>Tend the garden &amp; the butterflies come back.</p>";
    const std::int64_t first = 370000 + static_cast<std::int64_t>(articles_.size());
    for (int i = 0; i < count; ++i)
        articles_.push_back({first + i, sections_.front().id, "Garden tip " + std::to_string(i + 1), body});
}

void SupportApi::addSupportReply(const std::string& deviceId, const std::string& text,
                                 const std::string& status) {
    std::lock_guard lock(mutex_);
    Conversation& conversation = conversations_[deviceId];
    conversation.messages.push_back({"reply-" + std::to_string(nextReply_++), text, "support", nowText()});
    conversation.status = status;
}

void SupportApi::setStatus(const std::string& deviceId, const std::string& status) {
    std::lock_guard lock(mutex_);
    conversations_[deviceId].status = status;
}

ServerResponse SupportApi::helpCenter(const ServerRequest& request, std::string_view route,
                                      const std::string& base) {
    if (request.method != "GET") return Answers::errors(405, {kErrorUnknown});
    // "/api/v2/help_center/{locale}/categories/{id}/{resource}"
    constexpr std::string_view prefix = "/api/v2/help_center/";
    if (route.substr(0, prefix.size()) != prefix) return Answers::errors(404, {kErrorUnknown});
    std::vector<std::string_view> parts;
    std::string_view rest = route.substr(prefix.size());
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        parts.push_back(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    if (parts.size() != 4 || parts[1] != "categories") return Answers::errors(404, {kErrorUnknown});
    const std::string locale(parts[0]);
    const std::optional<std::int64_t> category = number(parts[2]);
    if (!category) return Answers::errors(404, {kErrorUnknown});
    const std::map<std::string, std::string> query = FormText::parse(request.query);

    std::lock_guard lock(mutex_);
    if (parts[3] == "sections.json") {
        if (*category != kCategoryId || locale != "en-us") return Answers::json(200, emptyList("sections"));
        eng::json::Value list = eng::json::Value::array();
        for (const Section& section : sections_) {
            eng::json::Value entry = eng::json::Value::object();
            entry.set("id", section.id);
            entry.set("name", section.name);
            entry.set("description", "");
            list.push_back(std::move(entry));
        }
        eng::json::Value body = eng::json::Value::object();
        body.set("sections", std::move(list));
        return Answers::json(200, body);
    }
    if (parts[3] != "articles.json") return Answers::errors(404, {kErrorUnknown});
    if (*category == kAutoResponseCategoryId && locale == "en-us") {
        eng::json::Value entry = eng::json::Value::object();
        entry.set("id", 369001);
        entry.set("section_id", 369000);
        entry.set("title", "Auto responses");
        entry.set("body", autoResponseBody_);
        eng::json::Value body = eng::json::Value::object();
        body.set("articles", eng::json::Value::array());
        body["articles"].push_back(std::move(entry));
        body.set("next_page", nullptr);
        return Answers::json(200, body);
    }
    if (*category != kCategoryId || locale != "en-us") return Answers::json(200, emptyList("articles"));
    const auto perPageText = query.find("per_page");
    const auto pageText = query.find("page");
    const std::int64_t perPage = std::clamp<std::int64_t>(
        perPageText != query.end() ? number(perPageText->second).value_or(30) : 30, 1, 100);
    const std::int64_t page =
        std::max<std::int64_t>(pageText != query.end() ? number(pageText->second).value_or(1) : 1, 1);
    const std::int64_t from = (page - 1) * perPage;
    eng::json::Value list = eng::json::Value::array();
    for (std::int64_t i = from; i < from + perPage && i < static_cast<std::int64_t>(articles_.size()); ++i) {
        const Article& article = articles_[static_cast<std::size_t>(i)];
        eng::json::Value entry = eng::json::Value::object();
        entry.set("id", article.id);
        entry.set("section_id", article.sectionId);
        entry.set("title", article.title);
        entry.set("body", article.body);
        entry.set("html_url", base + "/articles/" + std::to_string(article.id));
        list.push_back(std::move(entry));
    }
    eng::json::Value body = eng::json::Value::object();
    body.set("articles", std::move(list));
    if (from + perPage < static_cast<std::int64_t>(articles_.size())) {
        body.set("next_page", base + std::string(prefix) + locale + "/categories/" +
                                  std::to_string(*category) + "/articles.json?per_page=" +
                                  std::to_string(perPage) + "&page=" + std::to_string(page + 1));
    } else {
        body.set("next_page", nullptr);
    }
    return Answers::json(200, body);
}

ServerResponse SupportApi::conversationAnswer(const Conversation& conversation) const {
    eng::json::Value list = eng::json::Value::array();
    for (const Message& message : conversation.messages) {
        eng::json::Value entry = eng::json::Value::object();
        entry.set("id", message.id);
        entry.set("text", message.text);
        entry.set("sender", message.sender);
        entry.set("createdAt", message.createdAt);
        list.push_back(std::move(entry));
    }
    eng::json::Value body = eng::json::Value::object();
    body.set("messages", std::move(list));
    body.set("status", conversation.status);
    return Answers::json(200, body);
}

ServerResponse SupportApi::relay(const ServerRequest& request, ServerStore& store) {
    const std::string deviceId = request.header("device-id");
    const std::string authorization = request.header("Authorization");
    constexpr std::string_view bearer = "Bearer ";
    if (deviceId.empty() || authorization.size() <= bearer.size() ||
        std::string_view(authorization).substr(0, bearer.size()) != bearer ||
        !store.userOfToken(std::string_view(authorization).substr(bearer.size()), deviceId, Answers::now()))
        return Answers::errors(401, {kErrorUnknown});
    const std::map<std::string, std::string> query = FormText::parse(request.query);
    const auto op = query.find("op");
    std::lock_guard lock(mutex_);
    Conversation& conversation = conversations_[deviceId];
    if (op != query.end() && op->second == "conversation" && request.method == "GET")
        return conversationAnswer(conversation);
    if (op == query.end() || op->second != "message" || request.method != "POST")
        return Answers::errors(404, {kErrorUnknown});
    const std::optional<eng::json::Value> body = eng::json::Value::parse(request.body);
    const eng::json::Value* text = body ? body->find("text") : nullptr;
    const eng::json::Value* clientId = body ? body->find("clientMessageId") : nullptr;
    if (text == nullptr || !text->isString() || clientId == nullptr || !clientId->isString() ||
        text->asString()->empty() || clientId->asString()->empty())
        return Answers::errors(400, {kErrorUnknown});
    const std::string& id = *clientId->asString();
    const bool kept = std::any_of(conversation.messages.begin(), conversation.messages.end(),
                                  [&](const Message& message) { return message.id == id; });
    if (!kept) {
        conversation.messages.push_back({id, *text->asString(), "player", nowText()});
        conversation.status = "open";
    }
    return conversationAnswer(conversation);
}

}  // namespace glissom::server
