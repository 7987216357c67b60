// The scene-object helpers: fading, switching optional pieces on and off, finding and clearing children,
// absent references, the sibling sorter and the small value helpers.
#include <gtest/gtest.h>

#include "engine/Signals/Connection.h"

#include <memory>
#include <vector>

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/Animation/AnimationEventBridge.h"
#include "extensions/Extensions/Attributes/RequiredFieldAttribute.h"
#include "extensions/Extensions/ColorExtensions.h"
#include "extensions/Extensions/GameObjectExtension.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "extensions/Extensions/NullExtensions.h"
#include "extensions/Extensions/RectTransformExtensions.h"
#include "extensions/Extensions/RectTransformPositionExtensions.h"
#include "extensions/Extensions/SceneExtensions.h"
#include "extensions/Extensions/Sorting/GameObjectSorter.h"
#include "extensions/Extensions/Vector2Extension.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Extensions::ColorExtensions;
using Quorrel::Extensions::GameObjectExtension;
using Quorrel::Extensions::NullExtensions;
using Quorrel::Extensions::SceneExtensions;
using Quorrel::Extensions::Vector2Extension;

class SceneObjectExtensionsTest : public test::EngineTest {};

TEST_F(SceneObjectExtensionsTest, SetAlphaChangesOnlyTheOpacity) {
    eng::SceneObject& object = engine.createObject("fading");
    const eng::Color red{1, 0, 0, 1};
    auto& image = object.addComponent<eng::Image>();
    auto& label = object.addComponent<eng::Label>();
    auto& rich = object.addComponent<eng::RichLabel>();
    auto& renderer = object.addComponent<eng::SpriteRenderer>();
    image.color = renderer.color = rich.color = red;
    const eng::Color labelColour = label.color;
    GraphicExtensions::SetAlpha(image, 0.5f);
    GraphicExtensions::SetAlpha(renderer, 0.25f);
    GraphicExtensions::SetAlpha(rich, 0.0f);
    GraphicExtensions::SetAlpha(label, 0.75f);
    EXPECT_EQ(image.color, (eng::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(renderer.color, (eng::Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(rich.color, (eng::Color{1, 0, 0, 0.0f}));
    EXPECT_EQ(label.color, (eng::Color{labelColour.r, labelColour.g, labelColour.b, 0.75f}));
}

TEST_F(SceneObjectExtensionsTest, SwitchingAMissingTargetDoesNothing) {
    eng::SceneObject& panel = engine.createObject("panel");
    auto& image = panel.addComponent<eng::Image>();
    GameObjectExtension::SetActiveIfNotNull(static_cast<eng::SceneObject*>(nullptr), false);
    GameObjectExtension::SetActiveIfNotNull(static_cast<eng::Component*>(nullptr), false);
    GameObjectExtension::SetEnabledIfNotNull(nullptr, false);

    GameObjectExtension::SetEnabledIfNotNull(eng::Ref<eng::Image>(image), false);
    EXPECT_FALSE(image.enabled());
    GameObjectExtension::SetActiveIfNotNull(&image, false);
    EXPECT_FALSE(panel.activeSelf()) << "a component switches its object";
    GameObjectExtension::SetActiveIfNotNull(eng::Ref<eng::SceneObject>(panel), true);
    EXPECT_TRUE(panel.activeSelf());

    // Once freed, the handles read as missing and the calls pass by.
    eng::Ref<eng::SceneObject> gone(panel);
    eng::Ref<eng::Image> goneImage(image);
    panel.destroy();
    EXPECT_FALSE(NullExtensions::IsUNull(gone)) << "still there until the frame ends";
    engine.tick(0.016);
    EXPECT_TRUE(NullExtensions::IsUNull(gone));
    EXPECT_TRUE(NullExtensions::IsUNull(goneImage));
    GameObjectExtension::SetActiveIfNotNull(gone, true);
    GameObjectExtension::SetEnabledIfNotNull(goneImage, true);

    EXPECT_TRUE(NullExtensions::IsUNull(static_cast<const eng::Image*>(nullptr)));
    EXPECT_TRUE(NullExtensions::IsUNull(std::shared_ptr<int>()));
    EXPECT_FALSE(NullExtensions::IsUNull(std::make_shared<int>(1)));
}

TEST_F(SceneObjectExtensionsTest, ARecursiveSearchTriesEachChildsSubtreeBeforeTheNextChild) {
    eng::SceneObject& root = engine.createObject("root");
    eng::SceneObject& a = root.createChild("A");
    eng::SceneObject& deepB = a.createChild("B");
    eng::SceneObject& b = root.createChild("B");
    deepB.addComponent<eng::Image>();
    EXPECT_EQ(GameObjectExtension::SearchForNamedChild(root, "B", true), &deepB);
    EXPECT_EQ(GameObjectExtension::SearchForNamedChild(root, "B", false), &b);
    EXPECT_EQ(GameObjectExtension::SearchForNamedChild(root, "b", true), nullptr)
        << "names are case-sensitive";
    EXPECT_EQ(GameObjectExtension::SearchForNamedChild(root, "root", true), nullptr)
        << "the target is not a child";
    EXPECT_NE(GameObjectExtension::SearchForNamedChild<eng::Image>(root, "B", true), nullptr);
    EXPECT_EQ(GameObjectExtension::SearchForNamedChild<eng::Image>(root, "B", false), nullptr);
    EXPECT_EQ(GameObjectExtension::SearchForNamedChild<eng::Image>(root, "C", true), nullptr);
}

TEST_F(SceneObjectExtensionsTest, DestroyAllChildrenFreesThemAtTheEndOfTheFrame) {
    eng::SceneObject& list = engine.createObject("list");
    for (const char* name : {"one", "two", "three"}) list.createChild(name);
    EXPECT_EQ(&GameObjectExtension::DestroyAllChildren(list), &list);
    EXPECT_EQ(list.childCount(), 3u) << "destroyed children still count until the frame ends";
    for (const auto& child : list.children()) EXPECT_TRUE(child->isPendingDestroy());
    GameObjectExtension::DestroyAllChildren(list);  // asking twice is harmless
    engine.tick(0.016);
    EXPECT_EQ(list.childCount(), 0u);
    EXPECT_FALSE(list.isPendingDestroy());
}

TEST_F(SceneObjectExtensionsTest, GetOrAddComponentAddsOnlyOnce) {
    eng::SceneObject& object = engine.createObject("holder");
    auto& first = GameObjectExtension::GetOrAddComponent<eng::Image>(object);
    auto& second = GameObjectExtension::GetOrAddComponent<eng::Image>(first);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(object.getComponents<eng::Image>().size(), 1u);
}

TEST_F(SceneObjectExtensionsTest, FindObjectOfTypeInRootLooksAtRootsOnly) {
    eng::SceneObject& first = engine.createObject("first");
    first.createChild("child").addComponent<eng::Image>();
    EXPECT_EQ(SceneExtensions::FindObjectOfTypeInRoot<eng::Image>(engine.activeScene()), nullptr);
    eng::SceneObject& second = engine.createObject("second");
    auto& image = second.addComponent<eng::Image>();
    engine.createObject("third").addComponent<eng::Image>();
    EXPECT_EQ(SceneExtensions::FindObjectOfTypeInRoot<eng::Image>(engine.activeScene()), &image);
}

struct Sortable : Quorrel::Extensions::Sorting::ISortableGameObject {
    Sortable(int order, eng::SceneObject& object) : order_(order), object_(&object) {}
    int SortOrder() const override { return order_; }
    eng::SceneObject& transform() const override { return *object_; }
    int order_;
    eng::SceneObject* object_;
};

TEST_F(SceneObjectExtensionsTest, TheSorterPlacesSiblingsByOrderKeepingEqualOnesInInputOrder) {
    eng::SceneObject& parent = engine.createObject("parent");
    eng::SceneObject& three = parent.createChild("three");
    eng::SceneObject& firstOne = parent.createChild("firstOne");
    eng::SceneObject& secondOne = parent.createChild("secondOne");
    Sortable a{3, three}, b{1, firstOne}, c{1, secondOne};
    Quorrel::Extensions::Sorting::GameObjectSorter<Sortable>::Sort({&a, nullptr, &b, &c});
    EXPECT_EQ(firstOne.siblingIndex(), 0);
    EXPECT_EQ(secondOne.siblingIndex(), 1);
    EXPECT_EQ(three.siblingIndex(), 2);
    std::vector<Sortable*> none{nullptr};
    EXPECT_EQ(Quorrel::Extensions::Sorting::GameObjectSorter<Sortable>::GetMinItem(none), nullptr);
}

TEST_F(SceneObjectExtensionsTest, VectorAndColourHelpers) {
    EXPECT_EQ(Vector2Extension::Half, (eng::Vector2{0.5f, 0.5f}));
    const eng::Vector2 turned = Vector2Extension::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    const eng::Vector2 back = Vector2Extension::Rotate({0, 2}, -90);
    EXPECT_NEAR(back.x, 2.0f, 1e-6f);
    EXPECT_NEAR(back.y, 0.0f, 1e-6f);
    EXPECT_EQ(Vector2Extension::ToVector3({1, 2}, 3), (eng::Vector3{1, 2, 3}));
    float x = 0, y = 0;
    Vector2Extension::Deconstruct({4, 5}, x, y);
    EXPECT_EQ(x, 4.0f);
    EXPECT_EQ(y, 5.0f);

    struct Case {
        float a;
        float b;
        bool same;
    };
    // 0.5 and 0.501 both scale to 128; 0.504 to 129; 0.501953125 (128.5) rounds to even 128.
    for (const Case c : {Case{0.5f, 0.501f, true}, Case{0.5f, 0.504f, false}, Case{0.5f, 0.501953125f, true},
                         Case{0.0f, 0.001f, true}, Case{1.0f, 0.99f, false}}) {
        EXPECT_EQ(ColorExtensions::IsApproximately({c.a, 0, 0, 1}, {c.b, 0, 0, 1}), c.same)
            << c.a << " " << c.b;
        EXPECT_EQ(ColorExtensions::IsApproximately({0, 0, 0, c.a}, {0, 0, 0, c.b}), c.same) << "alpha too";
    }
    EXPECT_EQ(ColorExtensions::WithAlpha({0.1f, 0.2f, 0.3f, 1}, 0.4f), (eng::Color{0.1f, 0.2f, 0.3f, 0.4f}));

    using Quorrel::Extensions::Attributes::RequiredFieldAttribute;
    using Quorrel::Extensions::Attributes::RequiredFieldColor;
    EXPECT_EQ(RequiredFieldAttribute().Color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(RequiredFieldAttribute(RequiredFieldColor::Yellow).Color,
              (eng::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(RequiredFieldAttribute(static_cast<RequiredFieldColor>(9)).Color, (eng::Color{1, 0, 0, 1}));
}

TEST_F(SceneObjectExtensionsTest, RectanglesStretchByAnchorsAndOffsets) {
    using Quorrel::Extensions::RectTransformPositionExtensions;
    eng::UiRect& rect = engine.createObject("panel").addComponent<eng::UiRect>();
    rect.setPivot({0.25f, 0.75f});
    rect.setAnchoredPosition({7, 9});
    struct Case {
        const char* name;
        eng::UiRect& (*apply)(eng::UiRect&);
        eng::Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"full",
         [](eng::UiRect& r) -> eng::UiRect& { return RectTransformPositionExtensions::ExpandRectFull(r); },
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0}},
        {"full with margins",
         [](eng::UiRect& r) -> eng::UiRect& {
             return RectTransformPositionExtensions::ExpandRectFull(r, 1, 2, 3, 4);
         },
         {0, 0},
         {1, 1},
         {2, 1},
         {4, -3}},
        {"top",
         [](eng::UiRect& r) -> eng::UiRect& {
             return RectTransformPositionExtensions::ExpandRectTop(r, 5, 10, 6, 40);
         },
         {0, 1},
         {1, 1},
         {5, -50},
         {6, -10}},
        {"bottom",
         [](eng::UiRect& r) -> eng::UiRect& {
             return RectTransformPositionExtensions::ExpandRectBottom(r, 5, 30, 6);
         },
         {0, 1},
         {1, 1},
         {5, -30},
         {6, 0}},
        {"middle keeps its heights",
         [](eng::UiRect& r) -> eng::UiRect& {
             return RectTransformPositionExtensions::ExpandRectMiddle(r, 8, 9);
         },
         {0, 0.5f},
         {1, 0.5f},
         {8, -30},
         {9, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(&c.apply(rect), &rect);
        EXPECT_EQ(rect.anchorMin(), c.anchorMin) << c.name;
        EXPECT_EQ(rect.anchorMax(), c.anchorMax) << c.name;
        EXPECT_EQ(RectTransformPositionExtensions::OffsetMin(rect), c.offsetMin) << c.name;
        EXPECT_EQ(RectTransformPositionExtensions::OffsetMax(rect), c.offsetMax) << c.name;
        EXPECT_EQ(rect.pivot(), (eng::Vector2{0.25f, 0.75f})) << c.name;
    }
    RectTransformPositionExtensions::SetPivot(rect, 3, 4);
    EXPECT_EQ(rect.anchoredPosition(), (eng::Vector2{3, 4}));
    EXPECT_EQ(rect.pivot(), (eng::Vector2{0.25f, 0.75f})) << "SetPivot moves the position, not the pivot";

    eng::display().setSize(1000, 500);
    Quorrel::Extensions::RectTransformExtensions::Resize(rect, {100, 50, 400, 200});
    EXPECT_EQ(rect.anchorMin(), (eng::Vector2{0.1f, 0.1f}));
    EXPECT_EQ(rect.anchorMax(), (eng::Vector2{0.5f, 0.5f}));
}

TEST_F(SceneObjectExtensionsTest, FindOrBuildPanelMakesAPanelOnce) {
    using Quorrel::Extensions::RectTransformExtensions;
    eng::SceneObject& root = engine.createObject("root");
    root.createChild("Plain");  // a child of that name without a rectangle is not a panel
    eng::UiRect& first = RectTransformExtensions::FindOrBuildPanel(root, "Panel");
    eng::UiRect& second = RectTransformExtensions::FindOrBuildPanel(root, "Panel");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.sceneObject().name(), "Panel");
    EXPECT_EQ(first.sceneObject().parent(), &root);
    EXPECT_EQ(root.childCount(), 2u);
    eng::UiRect& inner = RectTransformExtensions::FindOrBuildPanel(first, "Inner");
    EXPECT_EQ(&inner.sceneObject(), first.sceneObject().child(0)) << "the rectangle form acts on its object";
}

TEST_F(SceneObjectExtensionsTest, AnAnimationEventFiresTheBridgesHandlers) {
    auto& bridge =
        engine.createObject("animated").addComponent<Quorrel::Extensions::Animation::AnimationEventBridge>();
    int fired = 0;
    bridge.FireEvent();  // nothing set: nothing happens
    eng::Connection connection = bridge.FiredEvent.connect([&] { ++fired; });
    bridge.FireEvent();
    EXPECT_EQ(fired, 1);
}

}  // namespace
