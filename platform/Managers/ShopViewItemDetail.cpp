#include "platform/Managers/ShopViewItemDetail.h"

namespace VerrinGamePlatform::Managers {

bool ShopViewItemDetail::IsLimited() const { return MaxNumPurchased > 0; }

bool ShopViewItemDetail::IsDailyLimited() const { return DailyMaxNumPurchased > 0; }

}  // namespace VerrinGamePlatform::Managers
