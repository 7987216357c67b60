/*
 * Decides whether a cell's date opens or closes a zodiac sign and, if so, hangs the marker on that
 * cell. ChildToDayNode has to come first: it activates one half and stores the sign from which
 * GetIconPath builds the sprite's name. SetIcon then finds the half to fill by looking for the
 * active one.
 */
#include "platform/UI/CalendarView/CalendarZodiac.h"

#include <memory>
#include <utility>

#include "engine/Json/EnumNames.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/CalendarView/CalendarDayNode.h"
#include "platform/Utilities/DateUtils.h"

namespace VerrinGamePlatform::UI {

using Enumerations::ZodiacPhaseID;

namespace {

// Transparency is reset as well as activity, because the half is activated before its picture has
// arrived.
void ZodiacHalfHidden(const eng::Ref<eng::SceneObject>& half, const eng::Ref<eng::Image>& icon) {
    if (eng::SceneObject* object = half.get()) object->setActive(false);
    if (eng::Image* image = icon.get()) image->color.a = 0.0f;
}

}  // namespace

bool CalendarZodiac::ChildToDayNode(CalendarDayNode& dayNodeInGrid) {
    ZodiacHalfHidden(ZodiacStart, ZodiacStartIcon);
    ZodiacHalfHidden(ZodiacEnd, ZodiacEndIcon);
    if (!dayNodeInGrid.GridDay()) return false;
    const eng::DateTime& date = dayNodeInGrid.GridDay()->DateTime;
    const ZodiacPhaseID start = Utilities::DateUtils::IsZodiacStartDay(date);
    const ZodiacPhaseID end = Utilities::DateUtils::IsZodiacEndDay(date);
    // Leaving before setParent keeps a marker without a sign off the cell; whoever made it still
    // has to destroy it.
    if (start == ZodiacPhaseID::Nil && end == ZodiacPhaseID::Nil) return false;
    eng::SceneObject& marker = sceneObject();
    marker.setParent(&dayNodeInGrid.sceneObject());
    marker.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    const eng::UiRect* cell = dayNodeInGrid.sceneObject().getComponent<eng::UiRect>();
    if (eng::UiRect* rect = marker.getComponent<eng::UiRect>(); rect != nullptr && cell != nullptr)
        rect->setSizeDelta(cell->size());
    // The start takes precedence: a date that both ended one sign and began another would show
    // only the start half and store the starting sign.
    const bool starts = start != ZodiacPhaseID::Nil;
    if (eng::SceneObject* half = (starts ? ZodiacStart : ZodiacEnd).get()) half->setActive(true);
    _zodiacName = starts ? start : end;
    return true;
}

// A value listed with the text "Leo" would give "Calendar_Zodiac_Leo"; a value not in the list
// leaves just the prefix.
std::string CalendarZodiac::GetIconPath() const {
    std::string_view name;
    for (const auto& [value, text] : eng::json::EnumNames<ZodiacPhaseID>::names)
        if (value == _zodiacName) name = text;
    return "Calendar_Zodiac_" + std::string(name);
}

void CalendarZodiac::SetIcon(std::shared_ptr<eng::Sprite> imageSprite) {
    for (const auto& [half, icon] :
         {std::pair{ZodiacStart, ZodiacStartIcon}, std::pair{ZodiacEnd, ZodiacEndIcon}}) {
        eng::SceneObject* object = half.get();
        eng::Image* image = icon.get();
        // At most one half is active after ChildToDayNode. The loop returns after filling it, as
        // the sprite has been moved from by then.
        if (object == nullptr || image == nullptr || !object->activeSelf() || !image->enabled()) continue;
        image->sprite = std::move(imageSprite);
        image->color.a = 1.0f;
        return;
    }
}

void CalendarZodiac::BuildTemplate(eng::SceneObject& object) {
    if (object.getComponent<eng::UiRect>() == nullptr)
        object.addComponent<eng::UiRect>().setSizeDelta({120.0f, 120.0f});
    auto& marker = object.addComponent<CalendarZodiac>();
    eng::SceneObject& start = eng::UiBuilder::makeRect(object, "ZodiacStart", {0.5f, 0.5f}, {120.0f, 120.0f});
    marker.ZodiacStartIcon = start.addComponent<eng::Image>();
    eng::SceneObject& end = eng::UiBuilder::makeRect(object, "ZodiacEnd", {0.5f, 0.5f}, {120.0f, 120.0f});
    marker.ZodiacEndIcon = end.addComponent<eng::Image>();
    marker.ZodiacStart = start;
    marker.ZodiacEnd = end;
    // Both halves start inactive; the references stored above still let ChildToDayNode switch one
    // on.
    start.setActive(false);
    end.setActive(false);
}

}  // namespace VerrinGamePlatform::UI
