// The server answers read whole into one record by the general reader: session, subscription, friend
// code, the maker-account login, code and bind answers, the friends list and the recovered users. The
// first byte's low three bits pick the record and its next two the status ('@' to 'G' are the records
// answered with 200); the rest is the body. Each record calls back exactly once and writes what it read
// as text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Http/HttpResponse.h"
#include "fuzz/ServerAnswer.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "platform-server/FriendCodeData.h"
#include "platform-server/FriendsData.h"
#include "platform-server/QuorrelBindData.h"
#include "platform-server/QuorrelLoginData.h"
#include "platform-server/QuorrelLoginGetCodeData.h"
#include "platform-server/RecoveredUserData.h"
#include "platform-server/SessionData.h"
#include "platform-server/SubscriptionData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::serverEngine();
    if (size == 0) return 0;
    const int statuses[] = {200, 400, 500, 0};
    const eng::HttpResponse response =
        fuzz::answer(statuses[(data[0] >> 3) % 4], fuzz::textOf(data + 1, size - 1));

    using namespace Stagehold;
    using Glissom::Data::Server::GlissomPublicData;
    using Reader = void (*)(const eng::HttpResponse&);
    const Reader readers[] = {
        &fuzz::readAndRoundTrip<SessionData>,
        &fuzz::readAndRoundTrip<SubscriptionData>,
        &fuzz::readAndRoundTrip<FriendCodeData>,
        &fuzz::readAndRoundTrip<QuorrelLoginData>,
        &fuzz::readAndRoundTrip<QuorrelLoginGetCodeData>,
        &fuzz::readAndRoundTrip<QuorrelBindData>,
        &fuzz::readAndRoundTrip<FriendsData<GlissomPublicData>>,
        &fuzz::readAndRoundTrip<RecoveredUserData<GlissomPublicData>>,
    };
    readers[data[0] % 8](response);
    return 0;
}
