#pragma once
// The makers of the book's sections, one per kind, filled by the book scene's installer from the
// sections' factories and handed to the book, which makes each active kind once as it starts.
#include <functional>
#include <map>

#include "platform/Enumerations/PediaBookSection.h"

namespace VerrinGamePlatform::UI {

class MenuBookTemplateView;
class Section;

class BookSectionFactories {
public:
    using PediaBookSection = Enumerations::PediaBookSection;
    using Make = std::function<Section*(MenuBookTemplateView& view)>;

    void Set(PediaBookSection kind, Make make) { _makers[kind] = std::move(make); }
    const std::map<PediaBookSection, Make>& Makers() const { return _makers; }

private:
    std::map<PediaBookSection, Make> _makers;
};

}  // namespace VerrinGamePlatform::UI
