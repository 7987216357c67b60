// The social menu's friend rows from one friends answer.
// Goal: an answer of 50 friends (the most a player may have) read and built into the menu's rows, each
// with its gift state, under 5 ms, and no more than 1.5 times a plain build of the same rows from the text
// read by nlohmann-json (about 1.1 times measured: the rows' objects cost the most either way).
#include <nlohmann/json.hpp>
#include <string>

#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Http/HttpResponse.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "fuzz/MiniEventInventory.h"
#include "fuzz/ServerAnswer.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "platform-server/FriendsData.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/UI/MenuSocialTemplateView.h"
#include "platform/UI/SocialMenuFriendContainerTemplate.h"

namespace {

using Row = VerrinGamePlatform::UI::SocialMenuFriendContainerTemplate;
constexpr int Friends = 50;
constexpr std::int64_t Now = 1'700'000'000;

std::string FriendsText() {
    std::string text = R"({"errors":[],"friends":[)";
    for (int i = 1; i <= Friends; ++i)
        text += (i == 1 ? "" : ",") + std::string(R"({"id":")") + std::to_string(100 + i) +
                R"(","public":{"lastGameStartTime":)" + std::to_string(Now - i * 1000) +
                R"(,"saveVersion":25,"score":)" + std::to_string(i) +
                R"(,"socialLevel":2},"display_name":"Friend )" + std::to_string(i) +
                R"(","display_picture":"Glissom_0)" + std::to_string(1 + i % 7) + R"("})";
    return text + "]}";
}

void BM_FriendRows(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    auto& audio = engine.createObject("Audio").addComponent<Quorrel::Audio::AudioControllerMiddleware>();
    fuzz::MiniEventInventory player{audio};
    player.time.SetEpoch(Now);
    // Every fifth friend was gifted an hour ago.
    for (int i = 5; i <= Friends; i += 5)
        player.save.playerBucket.sentGiftList.push_back({std::to_string(100 + i), Now - 3600, false});
    VerrinGamePlatform::Managers::SocialPointsManager social;
    VerrinGamePlatform::Managers::GiftManager gifts;
    gifts.Init(player.inventory, nullptr, &player.time);
    Row::TemplateMaker rows;
    auto& view = VerrinGamePlatform::UI::MenuSocialTemplateView::Build(engine.createObject("Menu"), true);
    view.Init(social, &player.inventory, nullptr, nullptr, nullptr, nullptr, &gifts, nullptr, &player.time,
              nullptr, nullptr, nullptr, &rows);
    view.customActions = {{"getUserID", [](const std::string&) { return "1"; }}};
    const std::string text = FriendsText();
    const eng::HttpResponse response = fuzz::answer(200, text);
    for (auto _ : state) {
        Stagehold::FriendsData<Glissom::Data::Server::GlissomPublicData> answer;
        answer.ProcessResponse(response);
        view.friendsList = answer.AsGeneric().friends;
        view.UpdateButtons();
        // The rows of the rebuild before go at the frame's end.
        engine.tick(1.0 / 60.0);
        benchmark::DoNotOptimize(view.friendsButtons.size());
    }
    if (view.friendsButtons.size() != Friends + 1) state.SkipWithError("not every friend has a row");
    bench::nanosecondsAtMost(state, 5'000'000, {{1.5, "BM_PlainFriendRows"}});
}
BENCHMARK(BM_FriendRows);

void BM_PlainFriendRows(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    eng::SceneObject& content = engine.createObject("Content");
    const std::string text = FriendsText();
    std::size_t made = 0;
    for (auto _ : state) {
        for (const auto& child : content.children()) child->destroy();
        const nlohmann::json answer = nlohmann::json::parse(text);
        made = 0;
        for (const auto& item : answer["friends"]) {
            eng::SceneObject& copy = engine.createObject(Row::TemplateName);
            Row::BuildTemplate(copy);
            Row& row = *copy.getComponentInChildren<Row>(true);
            row.SetName(item["display_name"].get<std::string>(),
                        std::to_string(item["public"]["score"].get<int>()));
            row.userID = item["id"].get<std::string>();
            row.SetAsNoPendingGift();
            copy.setParent(&content, false);
            ++made;
        }
        engine.tick(1.0 / 60.0);
        benchmark::DoNotOptimize(made);
    }
    if (made != Friends) state.SkipWithError("not every friend has a row");
}
BENCHMARK(BM_PlainFriendRows);

}  // namespace
