#pragma once
// The marker of a zodiac sign's first or last day on a calendar day cell: made by its factory for each
// cell of the shown month, it attaches itself to a cell whose date starts or ends a sign (else it stays
// unattached) and shows that half, transparent until its picture is set. The grid destroys its markers
// at each refresh. Main thread only.
#include <string>

#include "engine/Fwd.h"
#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform/Enumerations/ZodiacPhaseID.h"

namespace VerrinGamePlatform::UI {

class CalendarDayNode;

class CalendarZodiac : public eng::Component {
public:
    class Factory : public eng::Factory<CalendarZodiac> {};
    static constexpr const char* TemplateName = "CalendarZodiac";
    static constexpr const char* ZODIAC_IMAGE_PATH_PATTERN = "Calendar_Zodiac_{0}";

    eng::Ref<eng::SceneObject> ZodiacStart, ZodiacEnd;
    eng::Ref<eng::Image> ZodiacStartIcon, ZodiacEndIcon;
    Enumerations::ZodiacPhaseID _zodiacName = Enumerations::ZodiacPhaseID::Nil;

    // True when the marker attached itself to the cell.
    bool ChildToDayNode(CalendarDayNode& dayNodeInGrid);
    std::string GetIconPath() const;
    void SetIcon(std::shared_ptr<eng::Sprite> imageSprite);

    static void BuildTemplate(eng::SceneObject& object);
};

}  // namespace VerrinGamePlatform::UI
