#include "game/Managers/GameCalendarManager.h"
