// The game manager's small managers (goals, calendar, gifts, leaderboards, statistics), each started and
// cleaned at its step, and the adaptive music.
#include <algorithm>
#include <cmath>
#include <string>

#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Text/Format.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Entities/CaterpillarEntity.h"
#include "game/Managers/GameGiftManager.h"
#include "game/Managers/GameGoalsManager.h"
#include "game/Managers/GameLeaderBoardManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SceneComponent.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EventManager.h"
#include "platform/Managers/MailManager.h"
#include "platform/Managers/SoftGuidanceManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/StatsManager.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/Utilities/RandomUtils.h"
#include "platform/Tutorials/TutorialManager.h"

namespace Glissom::Managers {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

namespace {

// "volume01" to "volume07": Choir1, Wind, Choir2, Choir3, Twinkle, Bong, Vocal.
constexpr const char* LayerParameters[7] = {"volume01", "volume02", "volume03", "volume04",
                                            "volume05", "volume06", "volume07"};

}  // namespace

// Fills the pointers that the steps below work with. Those steps test their pointer before use, so
// a null one skips its own step and leaves the others running. Run this before any of them.
void GameManager::InjectSmallManagersFrom(eng::Container& container) {
    _small.audio = SceneComponent<Quorrel::Audio::IAudioController>(container, "audio controller");
    _small.goals = SceneComponent<GameGoalsManager>(container, "goals");
    _small.leaderboards = SceneComponent<GameLeaderBoardManager>(container, "leaderboards");
    _small.gifts = SceneComponent<GameGiftManager>(container, "gifts");
    _small.calendar = SceneComponent<VerrinGamePlatform::Managers::CalendarManager>(container, "calendar");
    _small.mail = SceneComponent<VerrinGamePlatform::Managers::MailManager>(container, "mail");
    _small.events = SceneComponent<VerrinGamePlatform::Managers::EventManager>(container, "set events");
    _small.stats = SceneComponent<VerrinGamePlatform::Managers::StatsManager>(container, "statistics");
    _small.hints = SceneComponent<VerrinGamePlatform::Managers::SoftGuidanceManager>(container, "hints");
    _small.tutorials = SceneComponent<VerrinGamePlatform::Tutorials::TutorialManager>(container, "tutorials");
}

// ---- Start-up steps ----

void GameManager::StartGoals() {
    if (_small.goals == nullptr) return;
    _small.goals->ManualStart();
    Step("Goals started");
}

// Starts the loading and returns without waiting for it, so later steps can't rely on the events
// being there yet. The token is moved into the task and must not be used here afterwards.
void GameManager::StartSetEvents(eng::CancelToken token) {
    if (_small.events == nullptr) return;
    Quorrel::Awaiting::Forget(_small.events->ManualStart(std::move(token)));
    // The rows may come in a later frame; the manager logs their count when they have.
    Step("Set events loading");
}

// Calendar, mail and gifts are started in that order, each under its own test, so a missing one
// doesn't hold back the next. The calendar's state is read for the log only after its ManualStart.
void GameManager::StartCalendarAndGifts() {
    if (VerrinGamePlatform::Managers::CalendarManager* calendar = _small.calendar) {
        calendar->ManualStart();
        Step(std::string("Calendar started: today's reward ") + (calendar->HasTodayRewardClaimed() ? "claimed" : "open"));
        Step("Calendar streak: " + std::to_string(calendar->GetLoginStreakDays(false, true)) +
             " day(s) claimed before today, the beetle bank holding " + calendar->GetBettleBankSavingString() + " HC");
        // Without a time manager the events are checked against time 0; this affects only the log
        // line below.
        const std::int64_t now = _s.timeManager != nullptr ? _s.timeManager->GetCurrentTimestamp() : 0;
        std::string running;
        int count = 0;
        for (const char* type : {"event", "miniEvent", "weekendBonus"})
            for (const auto& item : calendar->GetAllEventsOfType(type))
                if (item.IsActiveAt(now)) {
                    // The separator depends on the count before it is raised, so the first item
                    // gets none: two running items read "a (event), b (miniEvent)".
                    running += (count++ == 0 ? "" : ", ") + item.id + " (" + item.type + ")";
                }
        Step("Calendar events running: " + (count == 0 ? std::string("none") : running));
    }
    if (_small.mail != nullptr) {
        _small.mail->ManualStart();
        Step("Mail started: the mailbox is checked before saves");
    }
    if (_small.gifts != nullptr) {
        _small.gifts->ManualStart();
        Step("Gifts started");
    }
}

void GameManager::StartLeaderboards() {
    if (_small.leaderboards == nullptr) return;
    _small.leaderboards->ManualStart();
    Step("Leaderboards started");
}

// Registers the listeners before looking at the score, so a player who starts below 1 still gets
// music later, through HandleMusicOnPediaClaimed. For the others the layers are sent before
// PlayMusic, so that playback begins with this garden's mix.
void GameManager::StartMusic() {
    RegisterModifyMusicVarationLevels();
    if (_s.playerInventory->GetPlayerScore() < 1) return;
    // A negative value is not an awakeness but a request to count the garden; see
    // CalculateAudioMusicAndAmbienceLayers.
    CalculateAudioMusicAndAmbienceLayers(-1.0f);
    if (_small.audio != nullptr) _small.audio->PlayMusic();
    // Set even without an audio controller. It keeps a later pedia claim from calling PlayMusic a
    // second time.
    musicEventStarted = true;
    Step("Music started: awakeness " + eng::format("{0:0.##}", lastAwakeness));
}

void GameManager::StartStats() {
    if (_small.stats == nullptr) return;
    _small.stats->ManualStart();
}

// ---- Clean-up steps ----

void GameManager::CleanUpLeaderboards() {
    if (_small.leaderboards == nullptr) return;
    _small.leaderboards->CleanupManager();
    Step("Cleaned up: GameLeaderBoardManager");
}

// Needs both the calendar and the bar, so call it once both are set; if either is null, no hook is
// set and nothing is subscribed.
void GameManager::SetCalendarHooks() {
    VerrinGamePlatform::Managers::CalendarManager* calendar = _small.calendar;
    VerrinGamePlatform::UI::BottomButtonsLayerTemplate* bar = _s.bottomButtons;
    if (calendar == nullptr || bar == nullptr) return;
    // The calendar is the scene container's and outlives the bar's start-up; the bar's own handler is
    // bound on the bar, so it is skipped once the bar is gone.
    bar->hooks.HasTodayRewardClaimed = [calendar] { return calendar->HasTodayRewardClaimed(); };
    bar->hooks.CalendarUnlocked = [calendar] { calendar->CalendarUnlocked(); };
    bar->hooks.HandleRewardRefreshTimerSetUp = [calendar](bool available) {
        calendar->HandleRewardRefreshTimerSetUp(available);
    };
    // The link runs the other way from the hooks above: the calendar tells the bar, which works
    // out its attention badge again after a daily refresh.
    calendar->OnDailyRewardRefreshed.add(
        eng::bind(bar, &VerrinGamePlatform::UI::BottomButtonsLayerTemplate::CalculateCalendarAttentionBadge));
}

void GameManager::CleanUpCalendar() {
    if (_small.calendar == nullptr) return;
    _small.calendar->CleanupManager();
    Step("Cleaned up: CalendarManager");
}

void GameManager::CleanUpGoalsAndGifts() {
    if (_small.goals != nullptr) {
        _small.goals->CleanupManager();
        Step("Cleaned up: GameGoalsManager");
    }
    if (_small.gifts != nullptr) {
        _small.gifts->CleanupManager();
        Step("Cleaned up: GameGiftManager");
    }
}

void GameManager::CleanUpStats() {
    if (_small.stats == nullptr) return;
    _small.stats->CleanUpManager();
    Step("Cleaned up: StatsManager");
}

// Passes 0 rather than a negative value, so the garden isn't counted and the mix is worked out for
// a sleeping one. The parameters are sent before the stop. Clearing the flag lets a later pedia
// claim start the music again.
void GameManager::QuietenMusic() {
    CalculateAudioMusicAndAmbienceLayers(0.0f);
    musicEventStarted = false;
    if (_small.audio != nullptr) _small.audio->StopMusic();
}

// ---- Adaptive music ----

std::optional<int> GameManager::BaseSelectionFor(float ratio) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // ratios. No value means that there is no base to select.
    if (!(ratio > 0.0f)) return std::nullopt;
    // Rounds to the nearest step, with halves going to the even number in the default rounding
    // mode: 0.5 gives 2.5 and so 2, while 1.0 gives 5. A small ratio such as 0.05 rounds to 0 and
    // is lifted to 1 below, so any positive ratio selects a base.
    const int x = static_cast<int>(std::nearbyint(ratio * 5.0f));
    return x > 0 ? x : 1;
}

// Turns awakeness and score into one ratio, then derives from it the base selection and the total
// loudness to share among seven layers. The shares are random, so two calls with the same
// arguments can give different layers.
GameManager::MusicLayers GameManager::MusicLayersFor(float awakeness, std::int32_t score) {
    MusicLayers music;
    // A negative score counts as 0 and one above the maximum counts as the maximum, which keeps
    // progress between 0 and 1.
    const float capped = std::min(static_cast<float>(std::max(score, 0)), VerrinConstants::MAX_SCORE_FOR_MUSIC_PURPOSES);
    // The two factors multiply, so both are needed for full music: awakeness 0.5 at half the
    // maximum score gives 0.25, and either one at zero gives silence.
    const float progress = std::clamp(awakeness, 0.0f, 1.0f) * capped / VerrinConstants::MAX_SCORE_FOR_MUSIC_PURPOSES;
    const float ratio = std::pow(progress, VerrinConstants::MUSIC_RAMPUP_EXPONENT);
    music.baseSelection = BaseSelectionFor(ratio);
    music.total = VerrinConstants::MAX_MUSIC_INTENSITY * ratio * 7.0f;
    // Silence needs no split: its limit of 1 / 0 would make every portion undefined.
    if (!(music.total > 0.0f)) return music;
    // The limit keeps a portion from pushing its layer above full volume. With a total of 3.5 it
    // is about 0.286, and a portion of that size times 3.5 gives 1.
    const std::vector<float> portions =
        VerrinGamePlatform::Utilities::RandomUtils::RandomPortionsWithIndividualLimit(7, 1.0f / music.total);
    // Stops at the shorter of the two lists, so a short result leaves the remaining layers
    // untouched. The cap at 1 also catches a product that rounding has pushed slightly over.
    for (std::size_t i = 0; i < music.layers.size() && i < portions.size(); ++i)
        music.layers[i] = std::min(1.0f, music.total * portions[i]);
    return music;
}

// Gives the share of the garden's creatures that are ready, from 0 to 1. With eight creatures,
// three still timing and one finished caterpillar outside the incubator, four are awake and the
// result is 0.5.
float GameManager::CalculateForestAwakenessLevels() const {
    const auto& types = VerrinConstants::entityTypes();
    const std::string* caterpillarType = types.find("TYPE_CATERPILLAR");
    // Two keys may map to the same type text. Each text is kept once, as a repeated one would have
    // its creatures visited and counted twice.
    std::vector<std::string> kinds;
    for (const char* key :
         {"TYPE_EGG", "TYPE_EGGFAKE", "TYPE_CATERPILLAR", "TYPE_BUTTERFLY", "TYPE_PUPA", "TYPE_POLLENFLOWER"})
        if (const std::string* type = types.find(key);
            type != nullptr && std::find(kinds.begin(), kinds.end(), *type) == kinds.end())
            kinds.push_back(*type);
    int all = 0;
    int awake = 0;
    // Kind by kind from the manager's lists by type: a garden sends cues every few frames, so this count
    // reads only its creatures, and asks only a caterpillar where it lies.
    for (const std::string& kind : kinds) {
        const bool caterpillars = caterpillarType != nullptr && kind == *caterpillarType;
        _s.entityManager->VisitEntitiesOfTypeUnordered(
            kind, true, [&](VerrinGamePlatform::Entities::GameEntity& entity) {
                // Counted before the tests below, so a creature that isn't ready still lowers the
                // share.
                ++all;
                if (entity.timeLeft > 0) return true;
                // A fed caterpillar counts once it lies in the incubator.
                if (caterpillars) {
                    // The cast can fail for an entity of this type that is not a
                    // CaterpillarEntity; it then counts as awake by its timer alone.
                    if (const auto* caterpillar = dynamic_cast<const Entities::CaterpillarEntity*>(&entity);
                        caterpillar != nullptr && !caterpillar->IsCaterpillarInIncubator())
                        return true;
                }
                ++awake;
                return true;
            });
    }
    // An empty garden gives 0 instead of dividing by zero.
    return all > 0 ? static_cast<float>(awake) / static_cast<float>(all) : 0.0f;
}

// A value below zero asks for the garden to be counted; zero or more is used as given. The last
// awakeness, base selection and time are recorded even without an audio controller. Each call
// draws new random shares, so calling it again changes the mix even in an unchanged garden.
void GameManager::CalculateAudioMusicAndAmbienceLayers(float awakeness) {
    if (awakeness < 0.0f) awakeness = CalculateForestAwakenessLevels();
    const MusicLayers music = MusicLayersFor(awakeness, _s.playerInventory->GetPlayerScore());
    if (_small.audio != nullptr) {
        // Only the wind of the ambience table is sent.
        _small.audio->SetControllerParameter("gusts_of_wind", 1.0f);
        // In silence there is no selection to send, so the controller keeps the one it had, and
        // _lastBaseSelection below does likewise.
        if (music.baseSelection)
            _small.audio->SetControllerParameter("baseSelection", static_cast<float>(*music.baseSelection));
        // Layer and parameter are paired by index, so LayerParameters needs a name for each layer;
        // change both sizes together.
        for (std::size_t i = 0; i < music.layers.size(); ++i)
            _small.audio->SetControllerParameter(LayerParameters[i], music.layers[i]);
    }
    if (music.baseSelection) _lastBaseSelection = music.baseSelection;
    lastAwakeness = awakeness;
    lastMusicChangeTimestamp = static_cast<float>(_s.timeManager->GetCurrentTimestamp());
}

// A pedia claim has its own handler because it may also have to start the music. The other cues
// share one handler that gathers them per frame. StartMusic calls this, so the cues are heard even
// before any music plays.
void GameManager::RegisterModifyMusicVarationLevels() {
    auto& bus = MessagePost<std::string>::Instance();
    bus.Listen(MessageIDs::OnPediaClaimed, eng::bind(this, &GameManager::HandleMusicOnPediaClaimed));
    for (MessageIDs cue : {MessageIDs::OnScoreChanged, MessageIDs::OnEntityReadyToBeFed,
                           MessageIDs::OnEntityReadyToCollectYield, MessageIDs::OnEntityReadyToFuse,
                           MessageIDs::OnEntityReadyToHatch, MessageIDs::OnEntityReadyToMove,
                           MessageIDs::OnPlantHarvested, MessageIDs::OnEntityCollectYield})
        bus.Listen(cue, eng::bind(this, &GameManager::HandleMusicCue));
    startRoutine(MusicVariation());
}

// Starts the music if StartMusic held it back or QuietenMusic stopped it. The flag makes further
// claims only refresh the layers, and they do so at once, not at the frame's end. The message's
// text isn't used.
void GameManager::HandleMusicOnPediaClaimed(std::string) {
    if (!musicEventStarted) {
        if (_small.audio != nullptr) _small.audio->PlayMusic();
        musicEventStarted = true;
    }
    CalculateAudioMusicAndAmbienceLayers(-1.0f);
}

// A garden of many creatures sends many cues in one frame (each creature that gets ready sends one), and
// each would count the whole garden again: the frame's cues are answered once, at its end.
void GameManager::HandleMusicCue(std::string) {
    // While the routine from an earlier cue is pending, further ones are dropped without loss, as
    // the count still to come reads the garden as it is then. Ten creatures getting ready in one
    // frame lead to one count.
    if (eng::engine().routines().isRunning(_musicCue)) return;
    _musicCue = startRoutine(MusicCueAtFrameEnd());
}

eng::Routine GameManager::MusicCueAtFrameEnd() {
    const eng::WaitForEndOfFrame endOfFrame;
    // The count must stay after this yield; before it, changes made later in the frame would be
    // missed.
    co_yield endOfFrame;
    CalculateAudioMusicAndAmbienceLayers(-1.0f);
}

// Refreshes the mix without any cue from the garden: it waits for a random time between the two
// limits, recalculates and ends. Because the shares are drawn anew, the layers can shift even if
// no creature has changed.
eng::Routine GameManager::MusicVariation() {
    const eng::WaitForSeconds wait{
        eng::Rng::shared().range(VerrinConstants::MUSIC_VARIATION_TIME_MIN, VerrinConstants::MUSIC_VARIATION_TIME_MAX)};
    co_yield wait;
    CalculateAudioMusicAndAmbienceLayers(-1.0f);
}

}  // namespace Glissom::Managers
