/*
 * Covers both ends of sharing. ShareProvider picks a provider for a platform and reports the
 * result to a callback before it returns. ShareCallbackObject receives a text from native code by
 * the name of its scene object, splits it into action, result, reason and data, and passes these
 * to its subscribers. Parsing is tested by calling the object directly, delivery through the fake
 * native share, which answers on a later tick.
 */
#include "services/Extensions/Social/ShareProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Sharing/FakeNativeShare.h"
#include "services/Extensions/Social/ShareCallbackObject.h"
#include "services/Extensions/Social/ShareProviderFacebook.h"
#include "tests/support/EngineTest.h"

namespace {
namespace share_provider_test {

using namespace Quorrel::Extensions::Social;

class ShareProviderTest : public test::EngineTest {};

// No provider is logged in for sharing in this build: every share ends at once, told once, and posts
// nothing.
TEST_F(ShareProviderTest, EveryShareEndsAtOnceWithItsResult) {
    struct Case {
        SharePlatform platform;
        ShareResult result;
        std::string message;
    };
    // Facebook and Twitter stop at the login check, while Instagram and Native are turned down as
    // not implemented.
    for (const Case& c :
         {Case{SharePlatform::Facebook, ShareResult::LogInError, "ShareProviderUser not logged in"},
          Case{SharePlatform::Twitter, ShareResult::LogInError, "ShareProviderUser not logged in"},
          Case{SharePlatform::Instagram, ShareResult::InvalidProvider,
               "Instagram share platform not implemented"},
          Case{SharePlatform::Native, ShareResult::InvalidProvider,
               "Native share platform not implemented"}}) {
        SCOPED_TRACE(c.message);
        // Collects the calls in a list so that a second call would be seen, not just overwrite the
        // first.
        std::vector<std::pair<ShareResult, std::string>> told;
        EXPECT_FALSE(ShareProvider::ShareLocalImage(
            c.platform, "/tmp/garden.png", "garden.png", "My garden", "#glissom",
            [&](ShareResult r, const std::string& m) { told.emplace_back(r, m); }));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].first, c.result);
        EXPECT_EQ(told[0].second, c.message);
    }
    EXPECT_FALSE(ShareProvider::ShareLocalImage(SharePlatform::Native, "", "", "", "", {}))
        << "no callback, no call";

    // Bypasses ShareProvider and its login check, so the result is InvalidProvider where the table
    // above has LogInError for the same platform.
    ShareProviderFacebook facebook;
    std::vector<ShareResult> told;
    EXPECT_FALSE(facebook.ShareLocalImage("", "", "", "",
                                          [&](ShareResult r, const std::string&) { told.push_back(r); }));
    EXPECT_EQ(told, std::vector<ShareResult>{ShareResult::InvalidProvider})
        << "asked directly, it is not supported";
}

class ShareCallbackObjectTest : public test::EngineTest {
protected:
    // Declared before the receiver because members are initialised in this order and the receiver
    // is added to this object. The object's name is the address that native code sends to.
    eng::SceneObject& object = engine.createObject("ShareReceiver");
    ShareCallbackObject<std::string>& receiver = object.addComponent<ShareCallbackObject<std::string>>();
};

TEST_F(ShareCallbackObjectTest, ResultTextsOfAnyFieldCountParse) {
    struct Case {
        std::string text;
        std::string action;
        ShareResult result;
        std::string reason;
        std::string data;
    };
    // Dashes separate up to four fields: action, result, reason, data. Letter case is ignored, and
    // an unknown or missing result becomes ServerPostError. Reason and data need their label and
    // exactly one colon: "Reason:" gives an empty reason, but "Cause:offline" and "Reason:a:b"
    // give "Invalid format". More than four fields discard the whole text, so the row ending in
    // "-extra" loses even its action.
    for (const Case& c : {
             Case{"", "", ShareResult::ServerPostError, "", ""},
             Case{"share", "share", ShareResult::ServerPostError, "", ""},
             Case{"share-CANCELLED", "share", ShareResult::Cancelled, "", ""},
             Case{"share-Success", "share", ShareResult::Success, "", ""},
             Case{"share-posted", "share", ShareResult::ServerPostError, "", ""},
             Case{"share-success-reason:offline", "share", ShareResult::Success, "offline", ""},
             Case{"share-cancelled-Cause:offline", "share", ShareResult::Cancelled, "Invalid format", ""},
             Case{"share-success-Reason:a:b", "share", ShareResult::Success, "Invalid format", ""},
             Case{"share-success-Reason:-Data:42", "share", ShareResult::Success, "", "42"},
             Case{"share-success-Reason:x-", "share", ShareResult::Success, "x", "Invalid format"},
             Case{"a-success-Reason:x-Data:y-extra", "", ShareResult::ServerPostError, "", ""},
             Case{"-----", "", ShareResult::ServerPostError, "", ""},
         }) {
        SCOPED_TRACE(c.text);
        // One receiver serves all rows, so each message must overwrite all four fields. The row
        // after "Invalid format" expects empty data and would fail on a leftover.
        receiver.OnResultCallback(c.text);
        EXPECT_EQ(receiver.ActionName, c.action);
        EXPECT_EQ(receiver.Result, c.result);
        EXPECT_EQ(receiver.Reason, c.reason);
        EXPECT_EQ(receiver.Data, c.data);
    }
    EXPECT_TRUE(log.contains("ShareCallbackObject received message \"share-CANCELLED\""));
    EXPECT_TRUE(log.contains("ShareCallbackObject:\nActionName:share\nResult:Cancelled\nReason:\nData:"));
}

TEST_F(ShareCallbackObjectTest, NativeCodeReachesTheReceiverByNameUntilItGoes) {
    eng::FakeNativeShare& share = eng::FakeNativeShare::current();
    std::vector<std::string> heard;
    // Kept in a variable because the same handler is needed again to unsubscribe.
    const ShareCallbackObject<std::string>::OnResultReceivedHandler handler(
        [&](const std::string& owner, const std::string& action, ShareResult result,
            const std::string& reason, const std::string&) {
            heard.push_back(owner + " " + action + " " + ShareResultName(result) + " " + reason);
        });
    // The name given here comes back to subscribers as the owner, the "garden" that opens the line
    // heard below.
    receiver.Initialise("garden");
    receiver.SubscribeOnResultReceived(handler);

    share.setScriptedResult("post-success-Reason:done");
    share.shareImage("ShareReceiver", "/tmp/garden.png", "My garden");
    EXPECT_TRUE(heard.empty()) << "native code answers later";
    engine.tick(0.02);
    EXPECT_EQ(heard, std::vector<std::string>{"garden post Success done"});

    receiver.UnsubscribeOnResultReceived(handler);
    // Delivery happens at once, without a tick. The receiver still parses the message, as its
    // result shows, but the removed handler hears nothing, so the count stays at one.
    EXPECT_TRUE(share.deliver("ShareReceiver", "post-cancelled"));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(receiver.Result, ShareResult::Cancelled);

    object.destroy();
    // The receiver's name is given up only once the destruction has been carried out, hence the
    // tick.
    engine.tick(0.02);
    EXPECT_FALSE(share.hasReceiver("ShareReceiver"));
    // Sharing to a name that no longer has a receiver must pass quietly: the call is recorded and
    // the answer finds no one.
    share.shareImage("ShareReceiver", "/tmp/garden.png", "again");
    engine.tick(0.02);
    EXPECT_EQ(share.calls().back(), "shareImage ShareReceiver /tmp/garden.png again");
}

}  // namespace share_provider_test
}  // namespace
