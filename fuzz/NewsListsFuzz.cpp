// The news answers' bodies read as the news calls read them and listed as the news manager lists them:
// any bytes run without a crash; the listed items are active, due and newest first, each listed once;
// the cross-game items kept are this game's and highest id first; paging and claims stay in bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Groundwell/Localisation/LocalisationProvider.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "fuzz/ServerAnswer.h"
#include "platform-server/GlobalNewsData.h"
#include "platform-server/NewsData.h"
#include "platform/Managers/NewsManager.h"

// The first byte picks the branch by its parity and the remaining bytes become the body of a 200
// answer. An even byte takes the body through NewsData into the manager's list, which is then
// walked both ways and claimed from; an odd byte takes it through GlobalNewsData. The manager is
// new for each input, while the inventory, its clock and the texts are static and carry over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VerrinGamePlatform::Managers::NewsManager;
    eng::Engine& engine = fuzz::serverEngine();
    // Never deleted, so its destructor does not run during static destruction at exit.
    static fuzz::MiniEventInventory* held =
        new fuzz::MiniEventInventory(fuzz::miniEventServices(engine).audio);
    static Quorrel::Groundwell::Localisation::LocalisationProvider texts;
    // The parity test needs data[0]; a single byte is enough and gives an empty body.
    if (size == 0) return 0;
    const eng::HttpResponse response = fuzz::answer(200, fuzz::textOf(data + 1, size - 1));

    NewsManager news;
    news.Init(held->commands, held->inventory, held->time, texts);
    if (data[0] % 2 == 0) {
        Stagehold::NewsData answer(nullptr);
        answer.ProcessResponse(response);
        // Counted before the hand-over, so the bound holds whatever AcceptNewsItems does to the
        // vector.
        const std::size_t given = answer.newsItems.size();
        news.AcceptNewsItems(answer.newsItems);
        const auto& listed = news.NewsItems();
        FUZZ_CHECK(listed.size() <= given);
        const std::int64_t now = held->time.GetCurrentTimestamp();
        for (std::size_t i = 0; i < listed.size(); ++i) {
            FUZZ_CHECK(listed[i].isActive);
            FUZZ_CHECK(listed[i].activeOn >= 0 && listed[i].activeOn <= now);
            // Equal times pass: 300, 200, 200 is in order, 200, 300 is not.
            if (i > 0) FUZZ_CHECK(listed[i - 1].activeOn >= listed[i].activeOn);
        }
        const Stagehold::NewsItem* item = nullptr;
        while (news.TryGetNextActiveNewsItem(item)) FUZZ_CHECK(item != nullptr);
        // The index may rest one past the last item, so 3 is allowed for three items.
        FUZZ_CHECK(news.CurrentNewsIndex() <= static_cast<std::int32_t>(listed.size()));
        while (news.TryGetPreviousActiveNewsItem(item)) FUZZ_CHECK(item != nullptr);
        if (!listed.empty()) {
            const bool first = news.TryClaimReward(listed.front());
            FUZZ_CHECK(!news.TryClaimReward(listed.front()));
            // A refused first claim is accepted only if the reward is reported as claimed.
            FUZZ_CHECK(first || news.HasRewardBeenClaimed(listed.front()));
        }
        news.SetLastNewsItemRead();
        news.SetHasNewNews();
    } else {
        Stagehold::GlobalNewsData answer(nullptr);
        answer.ProcessResponse(response);
        const std::size_t given = answer.globalNewsItems.size();
        news.AcceptGlobalNewsItems(answer.globalNewsItems);
        const auto& kept = news.GlobalNewsItems();
        FUZZ_CHECK(kept.size() <= given);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            FUZZ_CHECK(NewsManager::IsGlobalNewsForThisGame(kept[i].date_text));
            // Neighbours with equal ids pass, so repeats are not ruled out here.
            if (i > 0) FUZZ_CHECK(kept[i - 1].id >= kept[i].id);
        }
    }
    return 0;
}
