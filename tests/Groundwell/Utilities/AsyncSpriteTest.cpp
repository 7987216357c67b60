// The components that show a sprite loaded by address, over each target (the world sprite renderer, the
// interface image): which handle they hold, when they let go of it, and what a failed, canceled or
// abandoned load leaves behind. Where the two differ (what the sprite property does to the held handle,
// what an atlas without the sprite does) the case says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Game/AsyncSpriteRenderer.h"
#include "Groundwell/UI/AsyncImage.h"
#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Image.h"
#include "tests/support/ContentTest.h"

namespace {
// The file's own names, kept apart from those of the test files compiled in one unit with it.
namespace async_sprite_test {

eng::SpriteDefinition named(const std::string& name) {
    eng::SpriteDefinition definition;
    definition.name = name;
    definition.rect = {0, 0, 1, 1};
    return definition;
}

struct SpriteRendererCase {
    using Component = Quorrel::Groundwell::Game::AsyncSpriteRenderer;
    using Target = eng::SpriteRenderer;
    static constexpr const char* kName = "AsyncSpriteRenderer";
    static constexpr bool kPropertyReleasesTheHandle = true;
    static constexpr bool kMissingAtlasSpriteRaises = false;
    static Target* target(const Component& component) { return component.SpriteRenderer(); }
};

struct ImageCase {
    using Component = Quorrel::Groundwell::UI::AsyncImage;
    using Target = eng::Image;
    static constexpr const char* kName = "AsyncImage";
    static constexpr bool kPropertyReleasesTheHandle = false;
    static constexpr bool kMissingAtlasSpriteRaises = true;
    static Target* target(const Component& component) { return component.Image(); }
};

const char* kSprite = R"({"texture": {"width": 4, "height": 4, "fill": [255, 255, 255, 255]}})";
const char* kAtlas = R"({"texture": {"width": 8, "height": 8, "fill": [0, 0, 0, 255]},
  "sprites": [{"name": "Leaf", "rect": [0, 0, 4, 4]}, {"name": "Egg", "rect": [4, 4, 4, 4]}]})";

template <class Case>
class AsyncSpriteTest : public test::ContentTest {
protected:
    using Component = typename Case::Component;
    using Target = typename Case::Target;

    AsyncSpriteTest() {
        content.addAsset("Sprite_A", eng::AssetType::Sprite, kSprite);
        content.addAsset("Sprite_B", eng::AssetType::Sprite, kSprite);
        content.addAsset("Atlas_Garden", eng::AssetType::Atlas, kAtlas);
    }

    // An object with the target and the component, the component given the asset loader.
    struct Holder {
        Target& target;
        Component& component;
        std::string spriteName() const { return target.sprite ? target.sprite->name() : "(none)"; }
    };
    Holder makeHolder(const std::string& name) {
        eng::SceneObject& object = engine.createObject(name);
        Target& target = object.addComponent<Target>();
        Component& component = object.addComponent<Component>();
        component.Init(loader);
        return {target, component};
    }

    std::string spriteName() const { return holder.spriteName(); }

    Quorrel::Groundwell::Utilities::AssetLoader loader;
    Holder holder = makeHolder("holder");
    Target& target = holder.target;
    Component& component = holder.component;
};

using Cases = ::testing::Types<SpriteRendererCase, ImageCase>;
class CaseNames {
public:
    template <class Case>
    static std::string GetName(int) {
        return Case::kName;
    }
};
TYPED_TEST_SUITE(AsyncSpriteTest, Cases, CaseNames);

TYPED_TEST(AsyncSpriteTest, TakesTheTargetOfItsObjectAndShowsWhatItLoadsHoldingItsHandle) {
    auto& content = this->content;
    auto& component = this->component;
    EXPECT_EQ(TypeParam::target(component), &this->target);
    auto load = component.LoadSpriteAsync("Sprite_A");
    this->engine.tickFrames(2);
    ASSERT_TRUE(load.isCompletedSuccessfully()) << this->errorText(load);
    EXPECT_EQ(this->spriteName(), "Sprite_A");
    EXPECT_EQ(component.sprite(), this->target.sprite);
    EXPECT_EQ(content.referenceCount("Sprite_A"), 1);

    // The next load releases the handle it replaces.
    auto next = component.LoadSpriteAsync("Sprite_B");
    this->engine.tickFrames(2);
    EXPECT_EQ(this->spriteName(), "Sprite_B");
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0);
    EXPECT_EQ(content.referenceCount("Sprite_B"), 1);

    // The sprite property: the renderer's is SetSprite, the image's keeps the handle.
    auto hand = std::make_shared<eng::Sprite>(named("Hand"), std::make_shared<eng::Texture>("T", 1, 1));
    component.set_sprite(hand);
    EXPECT_EQ(this->target.sprite, hand);
    EXPECT_EQ(component.sprite(), hand);
    EXPECT_EQ(content.referenceCount("Sprite_B"), TypeParam::kPropertyReleasesTheHandle ? 0 : 1);

    // SetSprite lets go of what is held, whatever set the picture before.
    auto again = component.LoadSpriteAsync("Sprite_A");
    this->engine.tickFrames(2);
    ASSERT_TRUE(again.isCompletedSuccessfully()) << this->errorText(again);
    EXPECT_EQ(content.referenceCount("Sprite_A"), 1);
    EXPECT_EQ(content.referenceCount("Sprite_B"), 0);
    component.SetSprite(nullptr);
    EXPECT_EQ(this->target.sprite, nullptr);
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0);
    EXPECT_FALSE(component.HeldHandle().isValid());
}

TYPED_TEST(AsyncSpriteTest, AnAtlasSpriteIsShownAndAMissingOneLeavesThePicture) {
    auto& content = this->content;
    auto& component = this->component;
    auto leaf = component.LoadSpriteFromAtlasAsync("Atlas_Garden", "Leaf");
    this->engine.tickFrames(2);
    ASSERT_TRUE(leaf.isCompletedSuccessfully()) << this->errorText(leaf);
    EXPECT_EQ(this->spriteName(), "Leaf");
    EXPECT_EQ(content.referenceCount("Atlas_Garden"), 1);

    // The renderer passes over a sprite the atlas lacks; the image raises, naming the key.
    auto stone = component.LoadSpriteFromAtlasAsync("Atlas_Garden", "Stone");
    this->engine.tickFrames(2);
    if (TypeParam::kMissingAtlasSpriteRaises) {
        EXPECT_EQ(this->errorText(stone),
                  "Sprite with name: (Stone) not found in atlas at addressable path: (Atlas_Garden)");
    } else {
        EXPECT_TRUE(stone.isCompletedSuccessfully()) << this->errorText(stone);
    }
    EXPECT_EQ(this->spriteName(), "Leaf") << "the picture stays";
    EXPECT_EQ(content.referenceCount("Atlas_Garden"), 1)
        << "the shown sprite's handle is kept, once; the new one let go";

    auto missing = component.LoadSpriteFromAtlasAsync("Atlas_Missing", "Leaf");
    this->engine.tickFrames(2);
    EXPECT_NE(this->errorText(missing).find("Could not load asset of type"), std::string::npos)
        << this->errorText(missing);
    EXPECT_EQ(this->spriteName(), "Leaf");

    // A key that holds a sprite, not an atlas, fails its load, which raises.
    auto notAtlas = component.LoadSpriteFromAtlasAsync("Sprite_A", "Leaf");
    this->engine.tickFrames(2);
    EXPECT_TRUE(notAtlas.isFaulted());
    EXPECT_EQ(this->spriteName(), "Leaf");
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0);
}

TYPED_TEST(AsyncSpriteTest, DestroyingTheComponentCancelsItsLoadAndReleasesWhatItHeld) {
    // What is shown first (a sprite of its own or of an atlas), and whether frames pass between the
    // start of the abandoned load and the destroy.
    struct Shown {
        const char* key;
        const char* atlasSprite;  // null for a sprite asset
        int framesBeforeDestroy;
    };
    const std::vector<Shown> cases = {{"Sprite_A", nullptr, 2}, {"Atlas_Garden", "Leaf", 0}};
    auto& content = this->content;
    for (const Shown& shown : cases) {
        SCOPED_TRACE(shown.key);
        auto holder = this->makeHolder(std::string("destroyed ") + shown.key);
        auto first = shown.atlasSprite
                         ? holder.component.LoadSpriteFromAtlasAsync(shown.key, shown.atlasSprite)
                         : holder.component.LoadSpriteAsync(shown.key);
        this->engine.tickFrames(2);
        ASSERT_TRUE(first.isCompletedSuccessfully()) << this->errorText(first);
        ASSERT_EQ(content.referenceCount(shown.key), 1);
        content.holdKey("Sprite_B");
        auto pending = holder.component.LoadSpriteAsync("Sprite_B");
        this->engine.tickFrames(shown.framesBeforeDestroy);
        holder.component.destroy();
        this->engine.tick(0.016);
        EXPECT_EQ(content.referenceCount(shown.key), 0)
            << "the shown sprite's handle goes with the component";
        content.completeHeld("Sprite_B");
        this->engine.tickFrames(3);
        EXPECT_TRUE(pending.isCanceled());
        EXPECT_EQ(content.referenceCount("Sprite_B"), 0) << "the asset loader released the abandoned load";
        EXPECT_EQ(holder.spriteName(), shown.atlasSprite ? shown.atlasSprite : shown.key)
            << "nothing new is shown";
    }
}

TYPED_TEST(AsyncSpriteTest, ACanceledTokenEndsTheLoadCanceledWithNothingShown) {
    eng::CancelSource cancel;
    auto load = this->component.LoadSpriteAsync("Sprite_A", cancel.token());
    cancel.cancel();
    this->engine.tickFrames(2);
    EXPECT_TRUE(load.isCanceled());
    EXPECT_EQ(this->target.sprite, nullptr);
    EXPECT_EQ(this->content.referenceCount("Sprite_A"), 0);

    // Fire and forget: the failure goes to the log, not the caller.
    this->component.LoadSpriteAsyncVoid("Sprite_Missing");
    this->engine.tickFrames(2);
    EXPECT_TRUE(this->log.contains("Sprite_Missing"));
    EXPECT_EQ(this->target.sprite, nullptr);
}

TYPED_TEST(AsyncSpriteTest, TheLoadThatCompletesLastDecidesWhatIsShown) {
    this->content.delayKey("Sprite_A", 4);
    this->content.delayKey("Sprite_B", 1);
    auto slow = this->component.LoadSpriteAsync("Sprite_A");
    auto quick = this->component.LoadSpriteAsync("Sprite_B");
    this->engine.tickFrames(6);
    EXPECT_TRUE(slow.isCompletedSuccessfully());
    EXPECT_TRUE(quick.isCompletedSuccessfully());
    EXPECT_EQ(this->spriteName(), "Sprite_A");
    EXPECT_EQ(this->content.referenceCount("Sprite_A"), 1);
    EXPECT_EQ(this->content.referenceCount("Sprite_B"), 0) << "the earlier picture's handle was let go";
}

TYPED_TEST(AsyncSpriteTest, WithoutAnAssetLoaderALoadFails) {
    eng::SceneObject& bare = this->engine.createObject("bare");
    bare.addComponent<typename TypeParam::Target>();
    auto& unready = bare.addComponent<typename TypeParam::Component>();
    auto load = unready.LoadSpriteAsync("Sprite_A");
    EXPECT_EQ(this->errorText(load), std::string(TypeParam::kName) + " has no asset loader.");
}

using AsyncImageTest = AsyncSpriteTest<ImageCase>;

TEST_F(AsyncImageTest, TheColourIsTheImages) {
    component.setColor({1, 0, 0, 0.5f});
    EXPECT_EQ(target.color, (eng::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(component.color(), target.color);
}

}  // namespace async_sprite_test
}  // namespace
