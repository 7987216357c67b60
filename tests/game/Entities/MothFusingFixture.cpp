/*
 * Sets up a garden where butterflies come out of the marker manager's own creation path while
 * their movement requests collect in a recorder. The constructor registers the butterfly factory,
 * loads the garden and then subscribes to the fusing messages. A test makes butterflies, ends
 * their flights by hand and reads back the message counts, the fused pairs and the saved records.
 */
#include "tests/game/Entities/MothFusingFixture.h"

#include "engine/Runtime/Engine.h"
#include "platform/Data/LayEggRarityCost.h"
#include "platform/Data/SetDetailsItem.h"

namespace test::fusing {

// Requests are appended, so the search runs from the back. The pointer leads into the vector and
// may dangle once another request is recorded.
RecordingMovement::Migration* RecordingMovement::Newest(const std::string& guid) {
    for (auto it = migrations.rbegin(); it != migrations.rend(); ++it)
        if (it->guid == guid) return &*it;
    return nullptr;
}

bool RecordingMovement::Finish(const std::string& guid) {
    Migration* migration = Newest(guid);
    if (migration == nullptr || !migration->onFinish) return false;
    // The action leaves the record before it runs, because it may request a new migration, and
    // that append can move the vector's storage.
    const Action onFinish = std::move(migration->onFinish);
    // Emptied explicitly, so a second call for the same migration returns false instead of running
    // the action again.
    migration->onFinish = {};
    onFinish();
    return true;
}

// Finished migrations stay in the list, so they count too.
std::size_t RecordingMovement::CountFor(const std::string& guid) const {
    std::size_t n = 0;
    for (const Migration& migration : migrations) n += migration.guid == guid ? 1 : 0;
    return n;
}

MothFusingFixture::MothFusingFixture() {
    markers.SetKindFactory("TYPE_BUTTERFLY", [this]() -> GameEntity* {
        const auto from = MothEntity::Template();
        eng::SceneObject& copy = engine.createObject(from.name);
        from.build(copy);
        MothEntity& moth = *copy.getComponentInChildren<MothEntity>(true);
        moth.Init(markers, nullptr, *rooms, &forest, nullptr, nullptr, nullptr, nullptr, &persistence, map.manager, registry, time,
                  *rooms, *runner, localisation, toasts, bubbles, *touches, *interfaceRoot.root, *entityAnimator, moves,
                  reticles, rewardIcons, *inventory, expansions, misc, dialogs, pollen, noSummons, reference,
                  miniEvents, events, decorations, abilities, effects, rules, remarkables, audio, analytics, creatures);
        return &moth;
    });
    Load();
    // A common egg costs 6 HC to lay.
    for (auto& set : table<VerrinGamePlatform::Data::SetDetailsItem>().items) set->layMulti = 1;
    VerrinGamePlatform::Data::LayEggRarityCost common;
    common.rarity = "COMMON";
    common.cost = 6;
    // This replaces the whole list, so COMMON is the one rarity with a cost here.
    misc.miscDict->layEggRarityCost = {common};
    using VerrinGamePlatform::Managers::MessagePost;
    for (MessageIDs id : {MessageIDs::OnEntityReadyToFuse, MessageIDs::OnEntityCannotFuse, MessageIDs::OnEntityChoosingFuse,
                          MessageIDs::OnEntityStartMoveToFuse, MessageIDs::OnEggLayed}) {
        MessagePost<std::string>::Instance().Listen(id, [this, id](const std::string&) { ++_heard[id]; });
    }
    MessagePost<std::pair<std::string, std::string>>::Instance().Listen(
        MessageIDs::OnEntityFused, [this](std::pair<std::string, std::string> pair) { fused.push_back(pair); });
}

MothFusingFixture::~MothFusingFixture() {
    // The butterflies go while the counts their messages reach still exist.
    registry.CleanupManager();
    // This frame runs in the destructor body, while the recorder and the counts are still alive.
    engine.tick(1.0 / 60.0);
}

MothFusingFixture::MothEntity& MothFusingFixture::Moth(eng::Vector3 at, const std::string& species, int fuseLevel,
                                                       int level) {
    auto* moth = dynamic_cast<MothEntity*>(markers.CreateNewMoth(at, species, 0.0f, std::nullopt, std::nullopt, -1));
    EXPECT_NE(moth, nullptr);
    moth->data.fuseLevel = fuseLevel;
    moth->data.currLevel = level;
    // The levels were set after creation, so the saved record has to be brought up to date with
    // them.
    inventory->UpdateCreatureRecord(moth->data);
    Seconds(0.1);
    return *moth;
}

std::optional<MothFusingFixture::EntityDataItem> MothFusingFixture::SavedRecord(const std::string& guid) const {
    for (const auto& record : inventory->GetCreatures())
        if (record.GUID == guid) return record;
    return std::nullopt;
}

int MothFusingFixture::Heard(MessageIDs id) const {
    // A lookup that doesn't insert keeps this const; a message not heard yet reads as 0.
    const auto found = _heard.find(id);
    return found == _heard.end() ? 0 : found->second;
}

}  // namespace test::fusing
