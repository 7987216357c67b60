#include "engine/GamesService/GamesService.h"

#include "engine/GamesService/FakeGamesService.h"
#include "engine/Runtime/ServiceSlot.h"

namespace eng {

// Process-wide on a phone; here each engine has its own.
GamesService& gamesService() {
    return slotService<GamesService, FakeGamesService>();
}

void setGamesService(std::unique_ptr<GamesService> service) {
    setSlotService(std::move(service), "setGamesService");
}

}  // namespace eng
