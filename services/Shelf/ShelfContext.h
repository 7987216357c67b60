#pragma once
// Everything game-specific the games-page scene gets, filled by the game side. The interfaces are shared:
// the scene may outlive the game side's hold on them by the frame its unload takes, and asks the news
// for a check as it goes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Maths/Vector2.h"
#include "services/Shelf/IShelfAccount.h"
#include "services/Shelf/IShelfHost.h"
#include "services/Shelf/IShelfNews.h"
#include "services/Shelf/IShelfRewards.h"
#include "services/Shelf/ShelfPage.h"

namespace Quorrel::Shelf {

struct ShelfContext {
    // Required.
    std::shared_ptr<IShelfHost> Host;
    // Optional: without them the page goes without rewards, news checks or the newsletter.
    std::shared_ptr<IShelfRewards> Rewards;
    std::shared_ptr<IShelfNews> News;
    std::shared_ptr<IShelfAccount> Account;
    // Changed by page requests and reloads.
    ShelfPage Page = ShelfPage::Home;
    // Sizes of the page area in reference pixels; absent: the scene's own.
    std::optional<eng::Vector2> LandscapeSize;
    std::optional<eng::Vector2> PortraitSize;
    // The hosts whose https links the page may open in the browser; absent: the scene's own list.
    std::optional<std::vector<std::string>> AllowedLinkHosts;
};

}  // namespace Quorrel::Shelf
