#pragma once
// One shop slot showing one pack of a list; its id is the integer `id` as decimal text.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class ShopListItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    int id = 0;
    std::vector<std::string> packs;
    std::string sortStyle;
    // After load: packs with blanks removed from both ends of every id.
    std::vector<std::string> Packs;

    // The id as decimal text.
    const std::string& ID() const override { return _idText; }

    // After each read: Packs from packs.
    void OnAfterDeserialize();

    template <class = void>
    static void describe(eng::json::Members<ShopListItem>& m) {
        m.member("id", &ShopListItem::id)
            .member("packs", &ShopListItem::packs)
            .member("sortStyle", &ShopListItem::sortStyle);
    }

private:
    std::string _idText = "0";
};

}  // namespace VerrinGamePlatform::Data
