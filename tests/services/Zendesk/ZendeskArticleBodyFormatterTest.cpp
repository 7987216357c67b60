/*
 * Pins the plain text that article HTML turns into and, separately, how the entity decoder treats
 * broken or out-of-range references.
 */
#include "services/Zendesk/ZendeskArticleBodyFormatter.h"

#include <gtest/gtest.h>

#include <string>

#include "services/Zendesk/HtmlEntityDecoder.h"

namespace {
namespace zendesk_test {

using Quorrel::Zendesk::HtmlEntityDecoder;
using Quorrel::Zendesk::ZendeskArticleBodyFormatter;

TEST(ZendeskArticleBodyFormatterTest, ParagraphsListsAndBreaksBecomePlainText) {
    // Tags go before entities are decoded, so the escaped b tags survive as visible text. Four
    // line breaks in a row shrink to one blank line, and breaks at the end are trimmed.
    const struct {
        const char* body;
        const char* shown;
    } cases[] = {
        {"<p>One</p><p>Two</p><ul><li>A</li></ul>", "One\n\nTwo\n\n\u2022 A"},
        {"a<br>b<br/>c<br />d", "a\nb\nc\nd"},
        {"<P>Upper</P>kept", "Upperkept"},
        {"<p>x</p>\n\n\n\n<p>y</p>", "x\n\ny"},
        {"  <div>&lt;b&gt;bold&lt;/b&gt; &amp; &#8364;&#x20AC;</div>  ", "<b>bold</b> & \u20AC\u20AC"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZendeskArticleBodyFormatter::ToDisplayText(c.body), c.shown) << c.body;
}

TEST(ZendeskArticleBodyFormatterTest, BrokenOrUnknownReferencesStayAsWritten) {
    // An unresolvable reference is copied unchanged, but a number that names no valid character,
    // such as 0 or the surrogate D800, becomes U+FFFD.
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"&amp", "&amp"},         {"&;", "&;"},
        {"&#;", "&#;"},           {"&#x;", "&#x;"},
        {"&nosuch;", "&nosuch;"}, {"&#0;", "\uFFFD"},
        {"&#xD800;", "\uFFFD"},   {"&#99999999999;", "\uFFFD"},
        {"&&amp;&", "&&&"},       {"&hellip;&nbsp;", "\u2026\u00A0"},
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlEntityDecoder::Decode(c.text), c.decoded) << c.text;
}

}  // namespace zendesk_test
}  // namespace
