// The friends answer's body, read as the friends call reads it (the game's public profiles) and built into
// the social menu's rows as a refresh builds them: any bytes run without a crash; one row per distinct
// friend id and one for the player; each row's state is a gift state the row knows; a row's picture key
// has no "/".
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VerrinGamePlatform::UI::MenuSocialTemplateView;
    eng::Engine& engine = fuzz::serverEngine();
    static fuzz::MiniEventInventory* held =
        new fuzz::MiniEventInventory(fuzz::miniEventServices(engine).audio);
    static VerrinGamePlatform::Managers::SocialPointsManager social;
    static VerrinGamePlatform::Managers::GiftManager gifts;
    static Row::TemplateMaker rows;
    static MenuSocialTemplateView* view = [] {
        gifts.Init(held->inventory, nullptr, &held->time);
        MenuSocialTemplateView& made =
            MenuSocialTemplateView::Build(eng::engine().createObject("Menu"), true);
        made.Init(social, &held->inventory, nullptr, nullptr, nullptr, nullptr, &gifts, nullptr, &held->time,
                  nullptr, nullptr, nullptr, &rows);
        made.customActions = {{"getUserID", [](const std::string&) { return "1"; }}};
        return &made;
    }();
    // Gifts to two of the ids an answer may name, one a day old, so the rows take every state.
    held->time.SetEpoch(1'700'000'000);
    held->save.playerBucket.sentGiftList = {{"2", 1'700'000'000 - 3600, false},
                                            {"3", 1'700'000'000 - 90'000, false}};

    Stagehold::FriendsData<Glissom::Data::Server::GlissomPublicData> answer;
    answer.ProcessResponse(fuzz::answer(200, fuzz::textOf(data, size)));
    view->friendsList = answer.AsGeneric().friends;
    view->UpdateButtons();

    std::set<std::string> ids{"1"};
    for (const auto& friendData : view->friendsList) ids.insert(friendData.id);
    FUZZ_CHECK(view->friendsButtons.size() == ids.size());
    for (const auto& [id, ref] : view->friendsButtons) {
        const Row* row = ref.get();
        FUZZ_CHECK(row != nullptr);
        FUZZ_CHECK(static_cast<int>(row->CurrentGiftState) >= 0 &&
                   static_cast<int>(row->CurrentGiftState) <= 4);
    }
    for (const auto& friendData : view->friendsList)
        FUZZ_CHECK(MenuSocialTemplateView::PictureKey(friendData.display_picture).find('/') ==
                   std::string::npos);
    // The rows made here go at the frame's end, as a rebuild's do.
    engine.tick(1.0 / 60.0);
    return 0;
}
