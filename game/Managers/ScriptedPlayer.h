#pragma once
// The person at the headless game. Each frame it looks at the login screens that are up (their interface
// scenes, labels and buttons), and once it has read the one in front for a moment it taps the button a
// person would, through the input script at the button's middle, as a finger does: it accepts the privacy
// policy, confirms the server error screen (a retry, or a restart where the screen asks for one, and the
// download error's dismissal), skips a recommended update, opens the store for a required one, and starts
// a new game when asked for an account. A button under another screen is not pressed. After a press it
// waits for that screen to go, and presses again only when it is still up a while later.
//
// In the garden it plays the first run's way to the first room, as the tutorial's expansion step and the
// expansion block would, once per game scene, a moment after the game's start-up has ended: the
// incubator's room (the expansion of set 1, order 1), when still closed, is chopped through its block
// (a tap opens the block's panel, each press of its chop button is paid and counted by the block), until
// it opens. A player with less soft currency than the
// remaining chops cost is first given that whole sum, and given it again before a chop it cannot pay, so
// the balance never goes below zero. The save is then queued. Everything it
// changes comes from the save's own counts and happens in one frame, so a run killed before the save was
// written leaves the save as it was and the next run does it once, and one killed after finds the room
// open and chops nothing. It then reports the rooms and which of them are open.
//
// Beside the life cycle it works the pollen flower of the first room: an idle flower gets the first
// shift, as the flower's menu would launch it; the ready flower is tapped, and its nectar bursts out; once
// the life cycle is through, a butterfly is dragged over the nectar and back to its perch. The run is not
// through before that has been done once (a flower saved mid-shift goes on with its own shift; one with
// more than ten minutes of it left runs on after the run).
//
// In the opened room it then plays on from whatever garden the save holds, by the game's rules, as a finger
// would, through the touch routing and the status panels' buttons. Each step is chosen from the garden as
// it stands (`RunGoal`): it taps a butterfly perching with its yield ready; it raises the young creature
// (taps the ready egg through the incubator, which hands the tap on; taps the hatched caterpillar,
// presses the panel's move button and taps the lit grow spot; drags each leaf that grows onto the
// caterpillar until it pupates; taps the ready pupa); and while the population cap leaves a place it
// summons the next egg (taps the incubator and presses the panel's attract), until it has raised two
// butterflies (fewer when the garden holds some: one, on a later run), each having paid its first yield. At
// the cap it chops the next room open while its soft currency pays the chop, or puts a butterfly in storage
// once storing is unlocked; with neither open the run ends there. The goal line
// ("the run ends when ...") is told at the start and at each change; at the end the save is written,
// awaited, and the player is through. A creature the save holds part-way (a feeding, a hatch, an
// emergence) goes on from there. It reports the summoned egg, the hatch, each feeding with the SC it
// paid, the pupa, the butterfly and each yield, each naming the creature, and each game minute a census
// of the garden in words with a plan of the open rooms (the ids and states go to the log); the first
// census, before anything is done, is the garden as the save restored it. A step not reached within
// StepTimeoutSeconds of game time ends the play with an error naming it.
//
// A component of a persistent object; it takes no services (the garden's managers are looked up in the
// game scene's container when it acts) and holds the screen and the game manager it looks at by
// handle. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "game/Managers/GardenCensus.h"
#include "game/Managers/RunGoal.h"

namespace eng {
class Button;
class RichLabel;
class SceneObject;
}
namespace Gatewise {
class IPersistenceManager;
}
namespace VerrinGamePlatform::Managers {
class DecorationManager;
class EntityManager;
class ExpansionManager;
class MiniEventManager;
class PlayerInventory;
class PollenManager;
class RoomManager;
class ShopViewItemDetail;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::UI {
class MenuBookTemplateView;
class MenuMiniEventView;
class StaticInterfaceLayer;
class TopLeftButtonsLayerTemplate;
}  // namespace VerrinGamePlatform::UI
namespace Glissom::Entities {
class PollenFlowerEntity;
}

namespace Glissom::Entities {
class GiftEntity;
class HiddenBugEntity;
class IncubatorEntity;
class MothEntity;
class WispBabyEntity;
}  // namespace Glissom::Entities

namespace VerrinGamePlatform::Entities {
class MiniEventEntity;
}
namespace VerrinGamePlatform::Tutorials {
class TutorialSelector;
}

namespace Glissom::Managers {

class GameManager;

class ScriptedPlayer : public eng::Component {
public:
    // How long a screen is read before its button is pressed, in seconds of unscaled time.
    static constexpr double ReadingSeconds = 0.5;
    // How long a pressed screen may stay up before the press is tried again.
    static constexpr double PatienceSeconds = 3.0;

    // What the player has pressed so far, one line per press, naming the screen and the button.
    const std::vector<std::string>& Answers() const { return _answers; }
    // The scene name of the login screen in front, or empty when none is up.
    std::string ShownScreen() const;

    using Report = std::function<void(const std::string&)>;
    // Told each garden step (the top-up, each chop, the rooms); may be empty.
    Report report;
    // Off, the garden is left alone.
    bool opensFirstRoom = true;
    // How long the garden is looked at after the start-up ends before the first room is opened.
    static constexpr double LookingSeconds = 0.5;
    // Whether the garden of the game scene up now has been tended.
    bool HasTendedGarden() const;
    // Off, the life cycle is left alone after the first room opens.
    bool playsFirstLifeCycle = true;
    // Game seconds between two of the life cycle's steps, so each tap's effects show before the next.
    static constexpr double StepSeconds = 0.5;
    // Game seconds between two looks at the garden's state: a person takes in the garden a few times a
    // second, and reading it all (its counts, its goal, what each step awaits) every frame costs more than
    // the frame's own work.
    static constexpr double ThinkSeconds = 0.25;
    // Game seconds the first census may wait for the restored garden to settle.
    static constexpr double SettlingSeconds = 5.0;
    // Game seconds between two censuses.
    static constexpr double CensusSeconds = 60.0;
    // How long, in game seconds, a step of the life cycle may be awaited before the play ends with an error.
    double StepTimeoutSeconds = 30.0 * 60.0;
    // Whether the prize wheel's part is played once the life cycle is through (its menu closes back to the
    // bottom bar).
    bool playsPrizeWheel = true;
    // The local server's admin mail route; when set, an admin mail is posted to the player through it once
    // per data folder, its notice tapped away and its gift box told of (ScriptedPlayerMail.cpp).
    std::string adminMailUrl;
    // The local server's route that makes a friend; when set, a friend is added by code through the social
    // menu once per data folder and sent the day's free gift (ScriptedPlayerSocial.cpp).
    std::string adminFriendUrl;
    // Whether the collection book is opened once the life cycle is through, its pages turned by button,
    // swipe and tab, and closed again (ScriptedPlayerBook.cpp).
    bool playsBook = true;
    // Whether the storage menu's part is played after the calendar's (ScriptedPlayerStorage.cpp); off by
    // default, as it sells a butterfly, so a run's garden keeps its creatures unless asked.
    bool playsStorage = false;
    // The longest rest of a pollen flower's shift the run waits for.
    static constexpr std::int64_t FlowerShiftWaitSeconds = 10 * 60;
    // The butterflies a first run raises.
    static constexpr int FirstRunButterflies = 2;
    // Whether the life cycle is through: the butterflies raised, each raised here having paid a yield,
    // and the save after it written.
    bool HasPlayedLifeCycle() const { return _lifeCycleDone; }
    // The step that was not reached in time, or empty.
    const std::string& FailedStep() const { return _failedStep; }
    // The censuses printed so far, the restored garden's first.
    const std::vector<GardenCensus>& Censuses() const { return _censuses; }
    // The garden now, as a census would print it; nothing is printed or kept.
    static GardenCensus CensusNow();
    // A screen point of the object's hit box with no interface over it, its middle first: the touch
    // routing drops a touch that lands on the interface, and a corner of the garden can lie under the
    // top-left buttons (a mini event's label among them). None when all of it is covered. The point may
    // lie beyond the screen's edge, where the headless camera still sees the world.
    static std::optional<eng::Vector2> ClearTapPoint(const eng::Component& on);
    // A point of it where a press reaches the object itself, not what lies over it (nectar on the
    // ground, a butterfly); none while it is all covered.
    static std::optional<eng::Vector2> ReachingTapPoint(const eng::Component& on);
    // The goal lines told so far, the first at the start.
    const std::vector<std::string>& Goals() const { return _goals; }
    // What the run did: "2 butterflies raised, 1 restored, saved" (restored: the creatures the save held at
    // the start); empty before the play has started.
    std::string Summary() const;

    // The first room's way open, as above; the chops made (none when the room is open or the map has
    // no such expansion). The persistence manager, when given, has the save queued after a change.
    // Without `topsUp` the player chops with what it holds (the tutorial's expansion step gave the coins).
    static int OpenFirstRoom(VerrinGamePlatform::Managers::ExpansionManager& expansions,
                             VerrinGamePlatform::Managers::PlayerInventory& inventory,
                             VerrinGamePlatform::Managers::EntityManager& entities,
                             Gatewise::IPersistenceManager* persistence, const Report& report, bool topsUp = true);
    // The first room opened as the tutorial's expansion step shows it when the step runs (its coins, its
    // pointer on the foliage), else as above (ScriptedPlayerTutorial.cpp).
    int OpenFirstRoomWithTheTutorial(VerrinGamePlatform::Managers::ExpansionManager& expansions,
                                     VerrinGamePlatform::Managers::PlayerInventory& inventory,
                                     VerrinGamePlatform::Managers::EntityManager& entities,
                                     Gatewise::IPersistenceManager* persistence);
    // "Rooms: <count>, open: <ids>" of the room manager.
    static std::string DescribeRooms(const VerrinGamePlatform::Managers::RoomManager& rooms);
    // What a held label reads, or empty without one.
    static std::string LabelText(const eng::Ref<eng::RichLabel>& label);

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    struct Shown {
        const char* screen = nullptr;
        const char* button = nullptr;
        eng::SceneObject* root = nullptr;
    };
    static Shown Front();
    void Press(const Shown& shown);
    void TendGarden();
    // Works the garden mini event's plant spots as its garden page would: harvests the ripe spots,
    // claims the free pack when ready, opens the packs held, plants the seeds held on the empty spots
    // (the rarest first) and fertilises a growing garden; tells what it did and the event's points.
    void PlayGardenEvent();
    // Watches the mini event's entity in the garden (ScriptedPlayerMiniEvent.cpp) and tells each step of
    // its presentation: hidden, presenting, ready.
    void WatchMiniEventEntity();
    // The wisp event (ScriptedPlayerMiniEventWisps.cpp), once its entity is ready: taps the ready wisp
    // mother, as a person would, and tells the burst her claim queued and each burst that comes into
    // the garden.
    void PlayWispEvent();
    // A wisp event's wisps (ScriptedPlayerWisp.cpp): a floating wisp tapped through the touch routing, as
    // a finger would, and the tap capture of the panel it opens pressed, one wisp at a time.
    void PlayWisps();
    // A customer orders event (ScriptedPlayerOrders.cpp), once its entity is ready: the customer page
    // opened once the items held make the first orders achievable, and one order served item by item,
    // each dragged from its slot onto the card; tells the order's points.
    void PlayOrders();
    // The orders lesson as the player follows it (ScriptedPlayerMiniEventTutorial.cpp): the order the
    // lesson leads to while it runs, OrdersLessonPending while its start is due (the page waits for it),
    // else OrdersLessonNone.
    static constexpr int OrdersLessonNone = -1;
    static constexpr int OrdersLessonPending = -2;
    int OrdersLessonOrder();
    // The end screens of a mini event (ScriptedPlayerMiniEventEnd.cpp), whenever one shows: the offer
    // told and declined through its button, the summary's medal and milestones told and the summary
    // closed as a press beside it closes it.
    void WatchMiniEventEnd();
    // Watches the garden's hints, a look each step (ScriptedPlayerHints.cpp): each hint that shows is told
    // with its word and what it is on, its arrow while its toast is off screen, and its end; while the
    // score holds hints back, each new number of them ready to show.
    void WatchHints();
    // Tells each garden tutorial step's begin and completion as the tutorial reports them
    // (ScriptedPlayerTutorial.cpp).
    void WatchGardenTutorial();
    void FollowFrogFoodStep();
    // The garden tutorial's step that holds the tutorial, followed as a player would (its pointer's tap,
    // drag or menu press; ScriptedPlayerGardenTutorial.cpp). True when it acted this step.
    bool FollowGardenStep();
    // Whether the tutorial's expansion step is about to begin (its previous step done); the first room
    // waits for it, TutorialWaitSeconds at the most.
    bool TutorialExpansionPending() const;
    static constexpr double TutorialWaitSeconds = 10.0;
    // Uncovers the first covered decoration spot of the open rooms, as a tap on it and its panel's unlock
    // button would (the first spot is free); nothing when every spot is uncovered or the SC falls short.
    void UnlockDecorationSpot();
    // Opens the help centre once, tells how many sections it shows, and closes it again.
    eng::Task<> VisitHelpCentre();
    void Say(const std::string& line) const;
    // Taps the button of a shown screen or panel at its middle; false when it cannot be reached.
    static bool TapButton(eng::SceneObject& object);
    // Whether a tap at the point lands on the object (or something of it), not on what lies over it.
    static bool TapLands(const eng::SceneObject& target, eng::Vector2 point);
    // One step of the life cycle, when the last one's taps have been played.
    void PlayLifeCycle();
    bool PressPanelButton(eng::SceneObject* layer, std::size_t slot);
    void OnEggSummoned(std::string guid);
    void OnEggHatched(std::string guid);
    void OnEntityFed(std::string guid);
    void OnBecamePupa(std::string guid);
    void OnPupaBecameMoth(std::string guid);
    void OnEntityCollectYield(std::string guid);
    // The pollen flower's part of a run: a shift launched on the idle flower through its menu, the flower
    // tapped once ready, and a butterfly dragged over the nectar it laid, once the life cycle is through.
    // True when it acted this step.
    bool PlayPollenFlower(VerrinGamePlatform::Managers::PlayerInventory& inventory, bool lifeCycleThrough);
    // The flower's step this run waits on, or empty when it is through (or there is no flower); the drag
    // is waited for only once the life cycle is through.
    std::string FlowerStepAwaited(bool lifeCycleThrough) const;
    // The first shift launched on the idle flower through its menu (ScriptedPlayerPollen.cpp): the flower
    // tapped, its menu awaited, the shift's button pressed. True while under way or launched; false (told)
    // when the nectar cap or the soft currency refuses it, or the menu does not come.
    bool LaunchFirstShift(Entities::PollenFlowerEntity& flower,
                          VerrinGamePlatform::Managers::PollenManager& rules,
                          VerrinGamePlatform::Managers::PlayerInventory& inventory);
    // Tells of the shift the menu launched, once, and readies the next launch; true.
    bool TellShiftLaunched(const Entities::PollenFlowerEntity& flower,
                           const VerrinGamePlatform::Managers::PlayerInventory& inventory);
    // A finger drags from one screen point to another over `distance` world units, holds, and, when given,
    // goes back and holds again.
    // A perching butterfly dragged over the nectar and back to its perch; false when either is off screen.
    static bool DragMothOver(const Entities::MothEntity& moth, const eng::Component& nectar);
    static void DragOver(eng::Vector2 from, eng::Vector2 to, std::optional<eng::Vector2> back,
                         float distance);
    // The bee-fly's part of a run, once the pollen flower's is through: the bee-fly dragged over the nectar
    // on the ground (another first shift launched while none lies there) until it is full, then tapped; it
    // pops once a run. True when it acted this step.
    bool PlayBeeFly(VerrinGamePlatform::Managers::PlayerInventory& inventory, bool flowerThrough);
    // The bee-fly's step this run waits on, or empty when there is none (or no bee-fly).
    std::string BeeFlyStepAwaited(bool flowerThrough) const;
    // The mission's part of a run, once missions are unlocked and the life cycle is through: a qualified
    // butterfly dragged onto the launch pad, the mission started on the bird's panel, its end waited for
    // and the butterfly claimed back at the bird. A garden that has won a mission before only goes on with
    // one the save holds under way. True when it acted this step.
    bool PlayMission(bool lifeCycleThrough);
    // The mission's step this run waits on, or empty when there is none to play.
    std::string MissionStepAwaited(bool lifeCycleThrough) const;
    // The frog's part of a run, once the life cycle is through: its corner opened when the score allows,
    // a food bought on its panel when the cage is empty and the HC pays one, a caged food dragged onto
    // it, and its flower waited for. Once a run. True when it acted this step.
    bool PlayFrog(bool lifeCycleThrough);
    // The frog's step this run waits on, or empty when it is through or cannot be played.
    std::string FrogStepAwaited(bool lifeCycleThrough) const;
    // A gift box in the garden is opened and a hidden bug that is out is tapped, each at most once a run
    // and only when one is there (nothing waits for them); each is told once its tap has landed, with what
    // it paid. True when it tapped this step.
    bool PlayGiftAndHiddenBug();
    // The goals met are claimed, as their list's claim button does; a decoration the player owns whose
    // ability is ready goes on an uncovered spot that is empty or holds one cooling down (the decoration
    // menu's part); a placed decoration's ready ability is used from its panel, on the first legal target
    // its check lists ("OTHER") or on its spot ("SELF"). Twice a run at most. True when it acted this step.
    bool PlayDecoration();
    // The placement through the decoration menu (ScriptedPlayerDecorations.cpp): the menu opened from the
    // spot's panel, the piece's button and Place pressed, the lit spot tapped, the placement told. A step a
    // call; true while under way.
    bool StartDecorationMenu(const std::string& spotGUID, const std::string& pieceID, const std::string& held);
    bool StepDecorationMenu(VerrinGamePlatform::Managers::DecorationManager& decorations,
                            VerrinGamePlatform::Managers::EntityManager* entities);
    // The prize wheel's part of a run, once the life cycle is through and the rewarded videos have
    // started: the video menu opened as the snail's tap opens it, a video watched (the ads stand-in is
    // scripted to have one and to play it through), the claim button pressed, the spin's grant told and
    // the menu closed; a claim an earlier run left is spun without a video. Once a run. True while it is
    // under way (nothing else is tapped then, so no tap reaches the open menu).
    bool PlayPrizeWheel(bool lifeCycleThrough);
    // The wheel's step this run waits on, or empty when it is through or cannot be played.
    std::string PrizeWheelStepAwaited(bool lifeCycleThrough) const;
    // The shop's part of a run, once the store has answered: the first pack the shop's rows offer for real
    // money, for hard currency and for soft currency, neither sold out nor bought before, each bought once
    // a run, as the block's buy button and the confirmation's okay would: the store's first (the stand-in
    // pays), its delivery waited for, then the others, the coins short exchanged for gems first. True when
    // it bought this step.
    bool PlayShop(VerrinGamePlatform::Managers::PlayerInventory& inventory);
    // The store's delivery this run waits on, or empty.
    std::string ShopStepAwaited() const;
    // The exchange's part of a run, once the shop's part is through: the shop's exchange dialog opened
    // as the shop's exchange block opens it, its slider moved to a few gems, its buy button and the
    // confirmation's okay pressed, and the exchange told with the currencies before and after. Once a
    // run. True while it is under way (nothing else is tapped then, so no tap closes the dialog).
    bool PlayExchange(VerrinGamePlatform::Managers::PlayerInventory& inventory);
    // The exchange's step this run waits on, or empty when it is through or cannot be played.
    std::string ExchangeStepAwaited() const;
    // The gem pack's purchase through the shop menu: the shop opened at its gem packs, the pack's block's
    // buy button pressed once the column is built, the confirmation's okay pressed, the menu closed; the
    // store stand-in pays and the delivery is awaited as the shop's part awaits it. True while the menu
    // is open (nothing else is tapped then).
    bool PlayShopMenu();
    // The calendar's part of a run, once a run, as the run's last part (the others through) and once its
    // button on the bottom bar is unlocked and no menu shows: the calendar opened through that button, today's reward claimed through today's cell while
    // it is open (the coins paid and the beetle bank before and after told), the coins' flight waited
    // for and the menu closed; today claimed already is told and the menu closed. Its own file
    // (ScriptedPlayerCalendar.cpp). True while it is under way (nothing else is tapped then).
    bool PlayCalendar();
    // The storage menu's part, after the calendar's, once a run while storage is unlocked and two
    // butterflies live in the garden: both stored at once, one returned, the other sold, a slot bought,
    // each told (ScriptedPlayerStorage.cpp). True while it is under way.
    bool PlayStorage();
    // The display name's part, once a data folder, after the calendar's (ScriptedPlayerNames.cpp). True
    // while it is under way.
    bool PlayDisplayName();
    // The social menu's part, once a data folder, after the display name's (ScriptedPlayerSocial.cpp).
    // True while it is under way.
    bool PlaySocial();
    // The settings part, once a run after the social one: the settings home and view, then the account
    // menu and the maker's login screen, opened and closed (ScriptedPlayerSettings.cpp). True while under
    // way.
    bool PlaySettings();
    // The mini-event menu's part (ScriptedPlayerMiniEventMenu.cpp), while a garden event runs: the menu
    // opened once a run through the top-left layer's mini-event button, as a player would, what it shows
    // told, and the menu closed by its close button. True while the menu is open (nothing else is tapped
    // then).
    bool PlayMiniEventMenu(const VerrinGamePlatform::Managers::MiniEventManager* events,
                           VerrinGamePlatform::UI::StaticInterfaceLayer* layer,
                           VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate* hud,
                           VerrinGamePlatform::UI::MenuMiniEventView* menu);
    // The seed page's part, inside the open mini-event menu (ScriptedPlayerMiniEventSeeds.cpp): the page
    // shown, a due free pack claimed through its button, the basic packs opened through theirs and each
    // opened and closed on the reveal panel, what they held told, the page hidden. True while under way.
    bool PlayMiniEventSeeds(VerrinGamePlatform::UI::MenuMiniEventView& menu);
    // The menu's garden page (ScriptedPlayerMiniEventGarden.cpp): the reveal tapped away, a seed dragged
    // onto a free spot, the fertiliser tapped and the ripe plant harvested. True while under way.
    bool PlayMiniEventGarden(VerrinGamePlatform::UI::MenuMiniEventView& menu,
                             const VerrinGamePlatform::Managers::MiniEventManager& events);
    // The menu's reward page (ScriptedPlayerMiniEventRewards.cpp): reached by the tab, a node with a
    // reward waiting claimed by a tap (debug points pressed first while none waits) and its reveal tapped
    // away. True while under way.
    bool PlayMiniEventRewards(VerrinGamePlatform::UI::MenuMiniEventView& menu,
                              const VerrinGamePlatform::Managers::MiniEventManager& events);
    // The collection book's part (ScriptedPlayerBook.cpp): opened, its pages read, a page turned by the
    // next-page button, one by a swipe, the chapters changed by their tabs, the sets' pages leafed through
    // and told, closed. Once a run. True while the book is open (nothing else is tapped then).
    bool PlayBook(bool lifeCycleThrough);
    // The book's step this run waits on, or empty when it is through or not played.
    std::string BookStepAwaited(bool lifeCycleThrough) const;
    // The book's species step (ScriptedPlayerBookSpecies.cpp): a species whose levels wait opened and its
    // markers pressed until its claims are made; true once the step is through.
    bool PlayBookSpecies(VerrinGamePlatform::UI::MenuBookTemplateView& book);
    // The creatures, decorations and missions chapters' part of the book's play, before the book closes
    // (ScriptedPlayerBookSections.cpp); true while it takes the frame.
    bool PlayBookSections(VerrinGamePlatform::UI::MenuBookTemplateView& book);
    // Before the book closes (ScriptedPlayerBookGoals.cpp): the first announced goal's page opened and
    // its claim button pressed. True while it has a move left.
    bool PlayBookGoals(VerrinGamePlatform::UI::MenuBookTemplateView& book);
    // The flower placement menu's part before a garden's second summon (ScriptedPlayerFlowers.cpp): a
    // flower bought, a pair fused, three flowers placed. True while the menu is open.
    bool PlayFlowers(const VerrinGamePlatform::Managers::PlayerInventory& garden);
    // The tutorial's flower step before the first attract (ScriptedPlayerTutorial.cpp); true while it
    // has the summon (awaited, its flowers placed as its pointer shows, the attract pressed).
    bool FollowTutorialFlowers(Entities::IncubatorEntity& incubator, VerrinGamePlatform::UI::StaticInterfaceLayer& layer);
    bool _tutorialFlowersToldWaiting = false, _tutorialFlowersGivenUp = false;
    // Game time the flower step was first awaited.
    double _tutorialFlowersWaitSince = 0;
    // The review prompt that the first feed after the attract step brings is read and declined
    // (ScriptedPlayerTutorial.cpp).
    void AnswerReviewPrompt();
    eng::Ref<eng::SceneObject> _reviewPromptSeen;
    // Tells each tutorial step's begin and completion as the tutorial makes them (ScriptedPlayerTutorial.cpp).
    void WatchTutorial();
    eng::Ref<VerrinGamePlatform::Tutorials::TutorialSelector> _tutorialSelector;
    std::string _tutorialToldBegun;
    std::ptrdiff_t _tutorialCompleteTold = -1;
    double _reviewPromptSince = -1;
    // A leaf nearer its caterpillar on screen than this is drawn away first, so the move counts as a drag.
    static constexpr float ShortDragPixels = 80.0f;
    enum class FlowerMenuStep { Idle, Opening, Buying, Fusing, Placing, Closing, Done };
    FlowerMenuStep _flowerMenuStep = FlowerMenuStep::Idle;
    int _flowerMenuTries = 0, _flowerMenuTab = 0, _flowerHeldBefore = -1;
    std::int64_t _flowerHCBefore = 0;
    // The admin mail's part (ScriptedPlayerMail.cpp): posted once per data folder (only with `mayPost`,
    // once the rest of the run is through), awaited from the mailbox checks (a save asked for once the
    // check's gap has passed), its notice tapped away, its gift box told of; a mail an earlier
    // run posted is awaited from the start. True when it tapped this step.
    bool PlayMail(VerrinGamePlatform::Managers::PlayerInventory& inventory,
                  VerrinGamePlatform::UI::StaticInterfaceLayer& layer, bool mayPost);
    // The mail's step this run waits on, or empty.
    std::string MailStepAwaited() const;
    // At the cap: one chop of the next room, or a butterfly to storage.
    void ChopNextRoom(const std::string& room);
    void StoreButterfly();
    // Ends the play: the save, awaited, unless nothing changed.
    void Finish(const std::string& line);
    // Has the save queued after a step of the life cycle, so a later kill keeps it.
    void SaveProgress();
    eng::Task<> SaveFinally(Gatewise::IPersistenceManager& persistence);
    void TakeCensus(double now);
    // The steps awaited now, each since it was first awaited; one awaited too long ends the play.
    bool StepsInTime(const std::vector<std::string>& awaited, double now);

    eng::Ref<eng::SceneObject> _seen;
    double _seenSince = 0;
    eng::Ref<eng::SceneObject> _pressedOn;
    double _pressedAt = 0;
    std::vector<std::string> _answers;
    // The game manager whose garden was tended, and the one seen started, since when.
    eng::Ref<GameManager> _tended;
    eng::Ref<GameManager> _started;
    double _startedSince = 0;
    // The life cycle: when the next step may come, the balance before a drag or tap that pays.
    double _nextStepAt = 0;
    double _nextThinkAt = 0;
    std::int64_t _scBeforeFeeding = 0;
    std::int64_t _scBeforeYield = 0;
    bool _lifeCycleStarted = false;
    bool _lifeCycleDone = false;
    // The butterflies the run raises: two on a first run, one more than the garden held on a later one.
    int _toRaise = FirstRunButterflies;
    // The creatures that became butterflies in this run, and those of them that have paid a yield.
    std::set<std::int32_t> _bornHere;
    std::set<std::int32_t> _yielded;
    std::map<std::string, double> _awaitedSince;
    std::string _failedStep;
    double _nextCensusAt = 0;
    double _lookingSince = -1;
    std::vector<GardenCensus> _censuses;
    bool _finalSaveAsked = false;
    std::vector<std::string> _goals;
    // The creatures the save held at the start; whether this run changed the garden; how the save went.
    int _restored = 0;
    bool _changed = false;
    bool _saved = false;
    // The butterfly last tapped for its yield.
    std::int32_t _harvesting = 0;
    // The pupa last told of as tapped.
    std::int32_t _tappedPupa = 0;
    // The pollen flower's part: its shift seen under way this run, its harvest, the drag and what the
    // garden held before it.
    bool _flowerShiftRun = false;
    bool _flowerHarvested = false;
    bool _nectarDragged = false;
    bool _dragToldOf = false;
    int _nectarBeforeDrag = 0;
    // The pollen-flower menu's steps tried so far, and the player's SC before the shift's press.
    int _pollenMenuTries = 0;
    int _pollenShiftTaps = 0;
    std::int64_t _scBeforeShift = -1;
    // The mission's part: claimed in this run, when the butterfly was last dragged to the pad, the step
    // last told of.
    bool _missionClaimed = false;
    double _padDragAt = -1;
    std::int64_t _scBeforeClaim = 0;
    std::string _missionToldOf;
    // The bee-fly's part: popped in this run, told of, what the player held before the pop.
    bool _beeFlyPopped = false;
    bool _beeFlyToldOf = false;
    // Taps on the full bee-fly that did not pop it, and how many the run tries.
    int _beeFlyTapsMissed = 0;
    static constexpr int BeeFlyTaps = 5;
    std::int64_t _hcBeforePop = 0;
    int _flowersBeforePop = 0;
    // The frog's part: fed in this run, the food dragged and the flowers held before it.
    bool _frogFed = false;
    std::string _frogFood;
    int _flowersBeforeFrog = 0;
    double _frogStepAt = -1;
    int _frogTries = 0;
    // The gift box and the hidden bug last tapped, the currencies before, and whether each was told of.
    eng::Ref<Entities::GiftEntity> _giftTapped;
    eng::Ref<Entities::HiddenBugEntity> _bugTapped;
    std::int64_t _scBeforeFind = 0;
    std::int64_t _hcBeforeFind = 0;
    bool _giftOpened = false;
    bool _bugFound = false;
    // The taps tried on a gift box and on hidden bugs this run.
    int _giftTaps = 0;
    int _bugTaps = 0;
    // The decorations placed and their abilities used this run.
    int _decorationPlacements = 0;
    int _decorationAbilityUses = 0;
    // The decoration menu's part of a placement: its step, the spot, the piece and the piece it replaces.
    enum class DecorMenuStep { Idle, Opening, Tapping };
    DecorMenuStep _decorMenuStep = DecorMenuStep::Idle;
    std::string _decorMenuSpot, _decorMenuPiece, _decorMenuHeld;
    int _decorMenuTries = 0;
    // The prize wheel's part: its step, the ads stand-in's plays seen before the watch, the currencies
    // before the spin, the taps tried on the current step.
    enum class WheelStep { Idle, Opening, Watching, Claiming, Spinning, Closing, Done };
    WheelStep _wheelStep = WheelStep::Idle;
    std::size_t _wheelShowsBefore = 0;
    std::int64_t _scBeforeSpin = 0;
    std::int64_t _hcBeforeSpin = 0;
    int _wheelTries = 0;
    static constexpr int DecorationSteps = 2;
    // The shop's part: played this run, the store's pack awaited and the player's HC before it.
    bool _shopPlayed = false;
    std::shared_ptr<VerrinGamePlatform::Managers::ShopViewItemDetail> _storePack;
    std::int64_t _hcBeforeStore = 0;
    // The shop menu's part: its step and the tries of the current one.
    enum class ShopMenuStep { Idle, Opening, Confirming, Closing, Done };
    ShopMenuStep _shopMenuStep = ShopMenuStep::Idle;
    int _shopMenuTries = 0;
    // The mini-event menu's part: its step and the frames the current one has waited.
    enum class MiniEventMenuStep { Idle, Opening, Seeds, Garden, Rewards, Closing, Done };
    MiniEventMenuStep _miniEventMenuStep = MiniEventMenuStep::Idle;
    int _miniEventMenuTries = 0;
    // The seed page's part: its step and the frames the current one has waited.
    enum class MiniEventSeedsStep { Showing, Shown, Claiming, Opening, Revealing, Closing, Done };
    MiniEventSeedsStep _miniEventSeedsStep = MiniEventSeedsStep::Showing;
    int _miniEventSeedsTries = 0;
    // Whether the seed page was asked to show (a reveal the garden page started comes first).
    bool _miniEventSeedsPageAsked = false;
    enum class MiniEventGardenStep { Reveal, Plant, Grow, Harvest, Done };
    MiniEventGardenStep _miniEventGardenStep = MiniEventGardenStep::Reveal;
    int _miniEventGardenTries = 0, _miniEventGardenSpot = -1, _miniEventGardenPoints = -1;
    bool _miniEventGardenBoughtPack = false;
    int _miniEventGardenFertiliserBought = 0;
    enum class MiniEventRewardsStep { Tab, Claim, Reveal, Done };
    MiniEventRewardsStep _miniEventRewardsStep = MiniEventRewardsStep::Tab;
    int _miniEventRewardsTries = 0, _miniEventRewardsPresses = 0, _miniEventRewardsNode = -1,
        _miniEventRewardsClaims = -1;
    static constexpr int FindTaps = 3;
    // The exchange's part: its step, the currencies before it, the taps tried on the current step, and
    // the exchanges made this run (gems, coins) for the census.
    // Leaving: given up with its dialog open, what is left over the garden is closed before the part ends.
    enum class ExchangeStep { Idle, Opening, Buying, Confirming, Exchanging, Leaving, Done };
    ExchangeStep _exchangeStep = ExchangeStep::Idle;
    std::int64_t _hcBeforeExchange = 0;
    std::int64_t _scBeforeExchange = 0;
    int _exchangeTries = 0;
    // The book's part: its step, the frames tried on it, where the page stood before the last move, and
    // the chapters' page counts read when it opened (for the census).
    enum class BookStep { Idle, Opening, ByButton, BySwipe, ByTab, Leafing, Claiming, Species, Closing, Done };
    BookStep _bookStep = BookStep::Idle;
    bool _bookSwipedBack = false;
    int _bookTries = 0;
    std::string _bookBefore;
    int _bookSwipes = 0;
    // The finished set whose reward the book's part claims, once its page is open.
    std::string _bookClaimSet;
    // The species whose levels the book's part claims, and its claimed stage before.
    std::string _bookClaimSpecies;
    int _bookSpeciesStageBefore = 0;
    bool _bookSpeciesPressed = false;
    std::vector<std::pair<std::string, int>> _bookPages;
    // The book's tab badges as last read (chapter and count), its chapters' part's step and frames waited.
    std::vector<std::pair<std::string, int>> _bookBadges;
    int _bookSectionsStep = 0;
    int _bookSectionsTries = 0;
    // The goal the book's part claims once its page is open, and whether that part is through.
    std::string _bookClaimGoal;
    bool _bookGoalsDone = false;
    // Game time before which the exchange does not start; below 0 until the part may start.
    double _exchangeNotBefore = -1;
    static constexpr double ExchangeWaitSeconds = 3.0;
    std::vector<std::pair<std::int64_t, std::int64_t>> _exchanges;
    // The calendar's part: its step, the tries of the current one, the currencies before the claim.
    enum class CalendarStep { Idle, Opening, Claiming, Closing, Done };
    CalendarStep _calendarStep = CalendarStep::Idle;
    int _calendarTries = 0;
    double _calendarNextAt = 0;
    int _calendarWaits = 0;
    std::int64_t _scBeforeCalendar = 0;
    int _bankBeforeCalendar = 0;
    // The storage menu's part: its step, tries, the two butterflies it stored and what it told.
    int _storageStep = 0;
    int _storageTries = 0;
    double _storageNextAt = 0;
    int _storageCountBefore = 0, _storageSlotsBefore = 0;
    std::int64_t _storageScBefore = 0, _storageHcBefore = 0;
    std::vector<std::string> _storageGuids, _storageLines;
    // The display name's part: its step, the tries of the current one, the editor's sends before the
    // tap, the avatar sent.
    enum class NameStep { Idle, Opening, Tapped, Sent, Done };
    NameStep _nameStep = NameStep::Idle;
    int _nameTries = 0;
    int _nameSentBefore = 0;
    double _nameNextAt = 0;
    std::string _nameAvatar;
    // The social part: its step, the tries and taps of the current one, the friend's user id, the social
    // points before the gift.
    enum class SocialStep { Idle, Posting, Opening, Adding, Notice, Sending, Sent, Done };
    SocialStep _socialStep = SocialStep::Idle;
    int _socialTries = 0;
    enum class SettingsStep { Idle, Home, View, HomeAgain, Account, Login, Back, Done };
    SettingsStep _settingsStep = SettingsStep::Idle;
    int _settingsTries = 0;
    double _settingsNextAt = 0;
    // The button the settings part pressed last, pressed again while its step waits.
    eng::Ref<eng::Button> _settingsPressed;
    int _socialTaps = 0;
    double _socialNextAt = 0;
    std::string _socialFriendID;
    std::string _socialPointsBefore;
    // The gems the scripted exchange asks for, at most.
    static constexpr std::int64_t ExchangeGems = 3;
    // The admin mail's part: its step, the mail's id, since when it is awaited, the last save asked for,
    // whether an earlier run posted it and the marker file was read, the tries of the current step, and
    // the mailbox answers taken when the awaiting of an earlier run's mail began.
    enum class MailStep { Idle, Posting, Awaiting, Arrived, Done };
    MailStep _mailStep = MailStep::Idle;
    std::int32_t _mailID = 0;
    double _mailSince = 0;
    double _mailSaveAskedAt = 0;
    bool _mailResumed = false;
    std::size_t _mailAnswersAtResume = 0;
    bool _mailMarkerRead = false;
    bool _mailNoticeSeen = false;
    int _mailTries = 0;
    // The mini event's entity's presentation step last told; None before the entity is seen.
    enum class MiniEventEntityStep { None, Hidden, Presenting, Ready };
    MiniEventEntityStep _miniEventEntityStep = MiniEventEntityStep::None;
    eng::Ref<VerrinGamePlatform::Entities::MiniEventEntity> _miniEventEntity;
    // The wisp event's play: when it last looked, and its watch on the bursts that come in.
    double _wispEventLookedAt = -1;
    eng::Connection _wispBirths;
    // Game time of the last search for the entity while none was found.
    double _miniEventEntitySoughtAt = -1;
    double _wispTriedAt = -1;
    int _wispTries = 0;
    double _ordersLookedAt = -1;
    bool _orderServed = false;
    bool _ordersLessonReopened = false;
    // The wisp tapped, when, and whether its panel's tap capture has been pressed.
    eng::Ref<Entities::WispBabyEntity> _wispTapped;
    double _wispTappedAt = -1;
    bool _wispPressed = false;
    // Game time of the last look for an end screen; the screen last told.
    double _miniEventEndLookedAt = -1;
    eng::Ref<eng::Object> _miniEventEndTold;
    // The hint last told shown ("<hint id> <entity id>"; empty: none), whether its arrow was told, the
    // number of held-back hints last told, and the game time of the last look.
    std::string _hintTold;
    bool _hintArrowTold = false;
    std::size_t _hintsHeldBackTold = 0;
    double _hintsLookedAt = -1;
    // The tutorial manager told of, and its two reports heard.
    const void* _tutorialWatched = nullptr;
    eng::Connection _tutorialBegun, _tutorialCompleted;
    // The garden step last followed, the game time of its last act (it is given time to land) and of its
    // first look.
    std::string _gardenStepFollowed;
    double _gardenStepActedAt = -1, _gardenStepSince = -1;
    // The object of the frog-feeding step last seen holding the tutorial (0: none).
    int _frogStepSeen = 0;
};

}  // namespace Glissom::Managers
