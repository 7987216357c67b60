/*
 * A database record for one news item: text, links, two switches and two numbers, bound to JSON by
 * name and found by its id.
 */
#pragma once
// A news item shape of the data format.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class CustomNewsItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string discussLink;
    std::string imageUrl;
    // Off by default, so an item whose data lacks this key stays inactive.
    bool isActive = false;
    bool isEmailSignUp = false;
    // Kept as the raw text; nothing in this class splits or checks it.
    std::string claimItems;
    int repushDelay = 0;
    int activeScore = 0;
    std::string title;
    std::string body;

    // Gives out the member itself, so the reference must not outlive the record.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<CustomNewsItem>& m) {
        // Each string must match its key in the data; a mismatch leaves the field at its default.
        m.member("id", &CustomNewsItem::id)
            .member("discussLink", &CustomNewsItem::discussLink)
            .member("imageUrl", &CustomNewsItem::imageUrl)
            .member("isActive", &CustomNewsItem::isActive)
            .member("isEmailSignUp", &CustomNewsItem::isEmailSignUp)
            .member("claimItems", &CustomNewsItem::claimItems)
            .member("repushDelay", &CustomNewsItem::repushDelay)
            .member("activeScore", &CustomNewsItem::activeScore)
            .member("title", &CustomNewsItem::title)
            .member("body", &CustomNewsItem::body);
    }
};

}  // namespace VerrinGamePlatform::Data
