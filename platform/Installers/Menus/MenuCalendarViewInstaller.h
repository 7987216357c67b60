#pragma once
// The calendar menu scene's installer: binds the scene's MenuCalendarView into the menu scene's container
// (a child of the game scene's), which injects it and its month grid as the scene is built (the grid hands
// its cells the buff rules and their moon pictures the game's data), and the factories of the month grid's
// event cards and zodiac markers, each from its kind's template. It names every service the views take, so
// only the view's scene builder includes it.
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/LunarPhaseManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ZodiacPhaseManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/CalendarView/CalendarEventCard.h"
#include "platform/UI/CalendarView/CalendarZodiac.h"
#include "platform/UI/CalendarView/MenuCalendarDateView.h"
#include "platform/UI/CalendarView/MenuCalendarView.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Installers {

class MenuCalendarViewInstaller : public eng::Installer {
public:
    // The objects carrying the view and its month grid.
    eng::Ref<eng::SceneObject> view, dateView;

    void InstallBindings(eng::Container& container) override {
        using namespace UI;
        BindTemplateFactory<CalendarEventCard::Factory>(
            container, ObjectTemplate{CalendarEventCard::TemplateName, &CalendarEventCard::BuildTemplate},
            CalendarEventCard::TemplateName);
        BindTemplateFactory<CalendarZodiac::Factory>(
            container, ObjectTemplate{CalendarZodiac::TemplateName, &CalendarZodiac::BuildTemplate},
            CalendarZodiac::TemplateName);
        BindMenuView<MenuCalendarView>(container, view);
        BindMenuView<MenuCalendarDateView>(container, dateView);
    }
};

}  // namespace VerrinGamePlatform::Installers
