#pragma once
// One special creature's page of the book's creatures chapter: the creature it shows and its pictures,
// each named by the creature (or variant) it draws. The section fills the page; the container only holds
// it.
#include <string>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Image.h"
#include "platform/UI/Book/PageContainer.h"

namespace VerrinGamePlatform::UI {

class PageContainerCreature : public PageContainer {
public:
    class Factory : public eng::Factory<PageContainerCreature> {};

    struct CreatureImageContainer {
        std::string CreatureID;
        eng::Ref<eng::Image> CreatureImage;
        // The material of the look the section gave the picture last.
        std::string Material;
    };

    // The creature id of the page ("flowerFrog", "beeFly", ...).
    std::string CreatureType;
    std::vector<CreatureImageContainer> Images;

    PageContainerCreature& Setup() { return *this; }
};

}  // namespace VerrinGamePlatform::UI
