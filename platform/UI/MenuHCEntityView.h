#pragma once
// The panel of the creature hired for hard currency, as far as its openers reach it: either its
// information page or its discounted hire offer, each in a block of its own (the other block hidden).
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuHCEntityView : public BasicView {
public:
    eng::Ref<eng::SceneObject> InfoBlock;
    eng::Ref<eng::SceneObject> DiscountBlock;
    // The localisation keys of the page shown.
    std::string header, title, description;
    std::shared_ptr<Managers::ShopViewItemDetail> shopItemDiscount, shopItemOriginal;
    std::function<void()> onHireClick;

    void SetUpDiscount(std::shared_ptr<Managers::ShopViewItemDetail> discount,
                       std::shared_ptr<Managers::ShopViewItemDetail> original, std::function<void()> onHire) {
        shopItemDiscount = std::move(discount);
        shopItemOriginal = std::move(original);
        onHireClick = std::move(onHire);
        ShowBlocks(false);
    }
    void SetUpInfo() {
        header = "HCENT_INFO_HEADER";
        title = "HCENT_INFO_TITLE";
        description = "HCENT_INFO_DESC";
        ShowBlocks(true);
    }

private:
    void ShowBlocks(bool info) {
        if (eng::SceneObject* block = InfoBlock.get()) block->setActive(info);
        if (eng::SceneObject* block = DiscountBlock.get()) block->setActive(!info);
    }
};

}  // namespace VerrinGamePlatform::UI
