#pragma once
// The decoration menu's world: the real decoration and ability rules over the player inventory
// fixture's save and the decoration table below, an interface root loading the menu's code-built scene
// through the real scene loader into a container holding the menu's services, and helpers to give,
// place, open and read. The clock follows the frames. A platform fixture.
//
// The table: "DECOR_033A" (no ability, set S001), "DECOR_040A" (the self ability "ABILITY_GLOW": an
// hour's cool-down, level 2), "DECOR_051C" (the self ability "ABILITY_RAIN": level 1, its description
// text "Rains"), "DECOR_060A" (no English name, no set), and "070B", a record whose id lacks the prefix.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/UI/SceneLoader.h"
#include "engine/Injection/Container.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/DecorData.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/Decoration/MenuDecorationView.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/StartedBuffs.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace test {

class DecorationMenuFixture : public GameEntityFixture {
protected:
    using MenuDecorationView = VerrinGamePlatform::UI::MenuDecorationView;
    using DecorData = VerrinGamePlatform::Data::DecorData;
    static constexpr double kFrame = 1.0 / 60.0;

    DecorationMenuFixture() {
        Record("DECOR_033A", "S001", "-");
        Record("DECOR_040A", "S002", "ABILITY_GLOW");
        Record("DECOR_051C", "S003", "ABILITY_RAIN");
        Record("DECOR_060A", "", "-");
        Record("070B", "S004", "-");
        reference.ManualStart();
        buffs.Start(time, reference, inventory.get(), build);
        Ability("ABILITY_GLOW", 3600, 2);
        Ability("ABILITY_RAIN", 600, 1);
        abilityRules.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);
        decorations.Init(nullptr, reference, *inventory, localisation, buffs.buffs, time, misc, abilityRules);
        setMisc({{"decorSlotUnlockCosts", "[0, 100]"}});
        decorations.ManualStart();
        localisation.texts = {{"DECOR_033A", "Mossy stone"},   {"DECOR_040A", "Birch arch"},
                              {"DECOR_051C", "Acorn lantern"}, {"070B", "Fern bench"},
                              {"ABILITY_GLOW_DESC", "Glows"},  {"ABILITY_RAIN_DESC", "Rains"},
                              {"DECORATION_PLACE", "Place"},   {"DECORATION_SWAP", "Swap"}};

        eng::SceneObject& loaderObject = engine.createObject("SceneLoader");
        engine.sceneDirector().keepAcrossLoads(loaderObject);
        menus.Init(loaderObject.addComponent<Quorrel::Groundwell::UI::SceneLoader>(), inventory.get());
        root.Init(nullptr, nullptr, &menus, &localisation, &loader, inventory.get(), &reference, &audio,
                  nullptr, nullptr);
        game.bindInstance<VerrinGamePlatform::Managers::DecorationManager>(decorations);
        game.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        game.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(localisation);
        game.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(root);
        game.bindInstance<VerrinGamePlatform::Managers::EntityManager>(registry);
        game.bindInstance<Quorrel::Audio::IAudioController>(audio);
        game.bindInstance<VerrinGamePlatform::Sprites::AssetLoader>(loader);
        game.build();
        menus.SetSceneContainer(&game);
        MenuSceneController::RegisterMenuScenes();
        engine.tick(kFrame);
        root.GameSceneLoaded = true;
    }
    ~DecorationMenuFixture() override {
        if (MenuDecorationView* menu = opened.get()) menu->sceneObject().destroy();
        engine.tick(kFrame);
        menus.SetSceneContainer(nullptr);
    }

    // A stored piece of the decoration, its id as the save numbers it; seen already unless told.
    std::string Give(const std::string& decorID, bool seen = true) {
        inventory->AddToDecorInventory(decorID);
        if (seen) decorations.ClearUnseenDecorations();
        return *save.decorationBucket.decorInventory.back().id;
    }
    // Uncovers the spot and places the stored piece there through the rules.
    void PlaceOn(const std::string& spot, const std::string& pieceID) {
        inventory->AddToSlotsUnlocked(spot);
        for (DecorData& piece : save.decorationBucket.decorStorage)
            if (piece.id == pieceID) return decorations.PlaceDecorOnSlot(spot, &piece);
    }
    // Opens the menu as the bar or a spot does, with the opener's actions, and waits until it shows.
    MenuDecorationView* Open(bool fromHUD, std::function<void()> onChange = nullptr,
                             std::function<void()> onClose = nullptr) {
        root.OpenDecorationMenu("", std::move(onChange), std::move(onClose), fromHUD);
        const bool shown = engine.runUntil(
            [&] {
                Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
                if (!menus.IsMenuShowing("DECORATION", &view)) return false;
                opened = dynamic_cast<MenuDecorationView*>(view);
                return opened && !root.ChangingLayer();
            },
            600, 60.0, kFrame);
        if (!shown) ADD_FAILURE() << "the decoration menu did not open:\n" << log.tail();
        return shown ? opened.get() : nullptr;
    }
    void Close() {
        root.OpenBottomButtons();
        engine.runUntil([&] { return !menus.IsMenuShowing("DECORATION") && !root.ChangingLayer(); }, 600);
    }
    // The shown pieces' decoration ids, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const DecorData& piece : opened->ShowingDecorItems()) ids.push_back(piece.decorID.value_or(""));
        return ids;
    }
    // How often the piece is held in storage and on the spots, and in the inventory.
    std::pair<int, int> Held(const std::string& pieceID) const {
        const auto& bucket = save.decorationBucket;
        int placedOrStored = 0, owned = 0;
        for (const DecorData& piece : bucket.decorStorage) placedOrStored += piece.id == pieceID;
        for (const auto& [spot, piece] : bucket.decorPlaced) placedOrStored += piece.id == pieceID;
        for (const DecorData& piece : bucket.decorInventory) owned += piece.id == pieceID;
        return {placedOrStored, owned};
    }

    StartedBuffs buffs;
    VerrinGamePlatform::Managers::AbilityManager abilityRules;
    VerrinGamePlatform::Managers::DecorationManager decorations;
    VerrinGamePlatform::UI::MenuSceneController menus;
    VerrinGamePlatform::UI::StaticInterfaceLayer& root = *BuildPanelRoot(engine, "EntityStatusMoth").root;
    eng::Container game;
    eng::Ref<MenuDecorationView> opened;

private:
    using MenuSceneController = VerrinGamePlatform::UI::MenuSceneController;
    void Record(const char* id, const char* set, const char* ability) {
        auto record = std::make_shared<VerrinGamePlatform::Data::DecorationItem>();
        record->id = id;
        record->setName = set;
        record->decorType = 1;
        record->abilityID = ability;
        record->spriteName = id;
        table<VerrinGamePlatform::Data::DecorationItem>().items.push_back(record);
    }
    void Ability(const char* id, int cooldown, int level) {
        auto ability = std::make_shared<VerrinGamePlatform::Data::AbilityItem>();
        ability->id = id;
        ability->abilityType = VerrinGamePlatform::Managers::AbilityManager::SelfType;
        ability->cooldown = cooldown;
        ability->abilityLevel = level;
        abilityRules._Abilities[ability->id] = ability;
    }
};

}  // namespace test
