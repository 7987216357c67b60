// The game mail's pools from one mailbox answer.
// Goal: an answer of 200 mails of every kind read and sorted into the four pools under 2 ms, and no more
// than 2.5 times nlohmann-json reading the same text into plain records and pooling them by kind (about
// 1.5 times measured: the game's records read more fields and check each mail).
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Groundwell/Localisation/LocalisationProvider.h"
#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Http/HttpResponse.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "fuzz/MiniEventInventory.h"
#include "platform-server/MailboxData.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/MailManager.h"
#include "platform/UI/DialogManager.h"

namespace {

// Times two ways of turning one generated mailbox answer into four pools: through the game's
// mailbox reader and mail manager, and through nlohmann-json into plain records. Both read the
// same text inside the timed loop and start each pass with empty pools, so their times can be
// compared. After its loop each benchmark reports an error unless the last pass pooled all the
// mails.
constexpr int Mails = 200;

// 200 mails: gifts from players, the server's messages with attachments, admin mail and coupons.
std::string MailboxText() {
    std::string text = R"({"errors":[],"mailItems":[)";
    for (int i = 1; i <= Mails; ++i) {
        // The kinds take turns by i % 4: mail 1 is kind 1, mail 2 kind 5, mail 3 kind 6, mail 4
        // kind 0. Over 200 mails that makes 50 of each, and the ids 1 to 200 never repeat, so the
        // duplicate check in the plain version drops none.
        const int kind = std::vector<int>{0, 1, 5, 6}[i % 4];
        text +=
            (i == 1 ? "" : ",") + std::string(R"({"id":)") + std::to_string(i) +
            R"(,"createdTime":1700000000,)" + R"("sender":")" + (kind == 0 ? "1042" : "Quorrel") +
            R"(","mailBody":{"mailType":)" + std::to_string(kind) + R"(,"senderName":"Friend )" +
            std::to_string(i) +
            R"(","message":"Hello","attachments":[{"itemName":"SC","itemQuantity":50,"extraInfo":""}],)" +
            R"("miscData":{"glissomCouponData":{"giftID":"HC_2","fromName":"Quorrel","messageText":"C"}}}})";
    }
    return text + "]}";
}

// Puts the same body in both the bytes and the text, so a reader may use either.
eng::HttpResponse Answer(const std::string& body) {
    eng::HttpResponse response;
    response.status = 200;
    response.bytes.assign(body.begin(), body.end());
    response.text = body;
    return response;
}

void BM_MailboxIntoPools(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    auto& audio = engine.createObject("Audio").addComponent<Quorrel::Audio::AudioControllerMiddleware>();
    fuzz::MiniEventInventory player{audio};
    Quorrel::Groundwell::Localisation::LocalisationProvider texts;
    VerrinGamePlatform::UI::DialogManager dialogs;
    VerrinGamePlatform::Managers::GiftManager gifts;
    gifts.Init(player.inventory);
    const eng::HttpResponse response = Answer(MailboxText());
    std::size_t pooled = 0;
    for (auto _ : state) {
        // A new box and a new manager for each pass: the pools start empty, and the list moved out
        // of the box is not read again.
        Stagehold::MailboxData box(nullptr);
        box.ProcessResponse(response);
        VerrinGamePlatform::Managers::MailManager mail;
        mail.Init(player.commands, texts, player.time, dialogs, gifts, player.inventory);
        mail.QueueMailItems(std::move(box.mailItems));
        pooled = mail.GiftPoolSize() + mail.MailPoolSize() + mail.AdminPoolSize() + mail.CouponPoolSize();
        benchmark::DoNotOptimize(pooled);
    }
    if (pooled != Mails) state.SkipWithError("not every mail was pooled");
    // The limit is in nanoseconds, so 2'000'000 is 2 ms; the string has to match the name the
    // plain benchmark is registered under.
    bench::nanosecondsAtMost(state, 2'000'000, {{2.5, "BM_PlainMailboxIntoPools"}});
}
BENCHMARK(BM_MailboxIntoPools);

struct PlainMail {
    int id = 0;
    int kind = 0;
    std::string sender, senderName, message;
    std::vector<std::pair<std::string, int>> attachments;
};

void BM_PlainMailboxIntoPools(benchmark::State& state) {
    const std::string text = MailboxText();
    std::size_t pooled = 0;
    for (auto _ : state) {
        // On a const json, operator[] needs its key to be present, so each name read below has to
        // be one that MailboxText writes.
        const nlohmann::json answer = nlohmann::json::parse(text);
        std::deque<PlainMail> pools[4];
        for (const auto& item : answer["mailItems"]) {
            PlainMail mail;
            mail.id = item["id"].get<int>();
            mail.sender = item["sender"].get<std::string>();
            const auto& body = item["mailBody"];
            mail.kind = body["mailType"].get<int>();
            mail.senderName = body["senderName"].get<std::string>();
            mail.message = body["message"].get<std::string>();
            for (const auto& a : body["attachments"])
                mail.attachments.emplace_back(a["itemName"].get<std::string>(), a["itemQuantity"].get<int>());
            // Kind 0 goes to pool 0, kind 5 to pool 2, kind 6 to pool 3, and any other kind, here
            // 1, to pool 1.
            auto& pool = pools[mail.kind == 6 ? 3 : mail.kind == 5 ? 2 : mail.kind == 0 ? 0 : 1];
            bool queued = false;
            // Each mail is compared with all those already in its pool; at 50 mails a pool that is
            // 0 + 1 + ... + 49 = 1,225 comparisons.
            for (const PlainMail& held : pool) queued = queued || held.id == mail.id;
            if (!queued) pool.push_back(std::move(mail));
        }
        pooled = pools[0].size() + pools[1].size() + pools[2].size() + pools[3].size();
        benchmark::DoNotOptimize(pooled);
    }
    if (pooled != Mails) state.SkipWithError("not every mail was pooled");
}
BENCHMARK(BM_PlainMailboxIntoPools);

}  // namespace
