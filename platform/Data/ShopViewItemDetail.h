#pragma once
// One offered shop pack as the dialogs read it: its price in US dollars. The shop's catalogue owns the
// records (shared with whoever shows an offer) and grows them with the rest of a pack. Plain data.

namespace VerrinGamePlatform::Data {

struct ShopViewItemDetail {
    float RealUSD = 0.0f;
};

}  // namespace VerrinGamePlatform::Data
