/*
 * Floating icons over marked objects are tested: who gets one, when it is hidden or dropped, and
 * where it is drawn. IconWorld wires the prefab, the container and the layer mask; tests then mark
 * objects, call begin(), change the scene and step a few frames before looking again. The result
 * is read from two sides, the manager's cache through followed() and the container's children
 * through liveIcons(), so an icon left on screen after the cache forgot it is noticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.hpp"
#include "game/items/floating_item_info.hpp"
#include "game/items/ui_floating_item.hpp"
#include "tests/game/items/drag_examine_fixture.hpp"

using namespace drag_test;

namespace {

/// The drag and examine level with the icon manager on the hub and marked things placed around.
struct IconWorld : DragWorld {
    UIFloatingItem& icons = hubObject.addComponent<UIFloatingItem>();
    engine::GameObject* container = nullptr;

    IconWorld() {
        engine::GameObject& icon = child(*templates, "FloatingIcon");
        icon.addComponent<engine::Image>();
        icon.addComponent<FloatingItemInfo>();
        icons.FloatingIconPrefab = &icon;
        container = &tw.create("FloatingIcons");
        icons.FloatingIconUI = &container->transform();
        icons.Layer = (1 << 0) | (1 << interact_test::kInteractLayer);
    }

    /// A marked thing with a mesh at the given place.
    engine::GameObject& marked(const std::string& name, engine::Vector3 at) {
        // The distance given to ahead() has no effect, since the position is replaced on the next
        // line.
        engine::GameObject& g = ahead(name, 0.0f);
        g.transform().setPosition(at);
        g.addComponent<engine::MeshRenderer>();
        icons.FloatingIcons.emplace_back(&g);
        return g;
    }

    /// The names of the objects that have a live icon, in the cache's order.
    std::vector<std::string> followed() const {
        std::vector<std::string> out;
        for (const engine::Ref<engine::GameObject>& icon : icons.ItemsFloatingCache) {
            const engine::GameObject* g = icon.get();
            // A destroyed icon lingers until a later step removes it, so pending ones are skipped
            // as if already gone.
            if (g == nullptr || g->isDestroyPending()) continue;
            const engine::GameObject* target = g->getComponent<FloatingItemInfo>()->ObjectToFollow.get();
            // An icon whose target has vanished is listed as "-", which makes the comparison fail
            // visibly instead of dereferencing null.
            out.push_back(target != nullptr ? target->name() : "-");
        }
        return out;
    }
    /// Icons in the container that are not on their way out.
    int liveIcons() const {
        int n = 0;
        for (int i = 0; i < container->transform().childCount(); ++i) {
            n += container->transform().getChild(i)->gameObject().isDestroyPending() ? 0 : 1;
        }
        return n;
    }
    bool shown(const engine::GameObject& object) {
        engine::GameObject* icon = icons.GetFloatingIcon(const_cast<engine::GameObject*>(&object)).get();
        // False means either hidden or without an icon. Tests that need to tell these apart also
        // look at followed().
        return icon != nullptr && icon->getComponent<FloatingItemInfo>()->isVisible;
    }
};

using Names = std::vector<std::string>;

TEST(UIFloatingItemTest, AnObjectExactlyFourMetresAwayHasNoIcon) {
    IconWorld w;
    // Measured from the origin, this is sqrt(1 + 13.69), about 3.83, just inside the limit of 4.
    w.marked("Near", {1.0f, 0.0f, 3.7f});
    w.marked("AtFour", {0.0f, 0.0f, 4.0f});
    w.marked("Far", {0.0f, 0.0f, 6.0f});
    w.begin();
    const float atFour = engine::Vector3::distance(w.named("AtFour")->transform().position(), w.player->transform().position());
    // Compared exactly on purpose: if rounding put the object slightly beyond 4, the missing icon
    // would say nothing about the limit itself.
    ASSERT_EQ(atFour, 4.0f);
    EXPECT_EQ(w.followed(), Names{"Near"});
    EXPECT_TRUE(w.shown(*w.named("Near")));
    // Now about 5.1 away, so its icon must leave the container as well as the cache, not merely
    // turn invisible.
    w.named("Near")->transform().setPosition({1.0f, 0.0f, 5.0f});
    w.tw.step(2);
    EXPECT_EQ(w.followed(), Names{});
    EXPECT_EQ(w.liveIcons(), 0);
}

TEST(UIFloatingItemTest, AWallBetweenCameraAndObjectHidesItsIconButKeepsIt) {
    IconWorld w;
    engine::GameObject& vase = w.marked("Vase", {0.0f, 0.0f, 3.0f});
    w.begin();
    ASSERT_TRUE(w.shown(vase));
    engine::GameObject& wall = w.tw.create("Wall");
    wall.transform().setPosition({0.0f, 0.0f, 2.0f});
    // A thin panel, 3 by 3 and 0.1 deep, at z = 2, which covers the line to the vase at z = 3.
    wall.addComponent<engine::BoxCollider>().setSize({3.0f, 3.0f, 0.1f});
    w.tw.step(2);
    EXPECT_EQ(w.followed(), Names{"Vase"});
    EXPECT_FALSE(w.shown(vase));
    engine::destroy(wall);
    w.tw.step(2);
    EXPECT_TRUE(w.shown(vase));
}

TEST(UIFloatingItemTest, DestroyingAMarkedObjectRebuildsTheOtherIconsWithoutDuplicates) {
    IconWorld w;
    engine::GameObject& left = w.marked("Left", {-1.0f, 0.0f, 2.0f});
    w.marked("Middle", {0.0f, 0.0f, 2.5f});
    w.marked("Right", {1.0f, 0.0f, 2.0f});
    w.begin();
    ASSERT_EQ(w.followed(), (Names{"Left", "Middle", "Right"}));
    engine::destroy(left);
    w.tw.step(3);
    // The remaining names keep the order in which they were marked, and each appears once although
    // the icons were rebuilt.
    EXPECT_EQ(w.followed(), (Names{"Middle", "Right"}));
    EXPECT_EQ(w.liveIcons(), 2);
    // The manager's own lists must shrink too, or the destroyed object would stay in them as a
    // dead entry.
    EXPECT_EQ(w.icons.FloatingIcons.size(), 2u);
    EXPECT_EQ(w.icons.ItemsInDistance.size(), 2u);
}

TEST(UIFloatingItemTest, NoIconShowsWhileAMarkedObjectIsExaminedAndTheyReturnOnPutBack) {
    IconWorld w;
    ExamineItem& vase = w.examinable("Vase", 1.5f);
    // Registered by hand because examinable() builds the object, whereas marked() would create a
    // plain one.
    w.icons.FloatingIcons.emplace_back(&vase.gameObject());
    engine::GameObject& other = w.marked("Other", {1.5f, 0.0f, 2.0f});
    w.begin();
    ASSERT_TRUE(w.shown(vase.gameObject()));
    ASSERT_TRUE(w.shown(other));
    w.tap(kGrab);
    w.tw.step(3);
    EXPECT_FALSE(w.icons.isVisible);
    EXPECT_FALSE(w.shown(vase.gameObject()));
    // The other object is not being examined, yet its icon goes too: hiding works through the
    // manager as a whole.
    EXPECT_FALSE(w.shown(other));
    w.tw.stepSeconds(0.6f);
    // The second tap puts the vase back, after which both icons have to return.
    w.tap(kGrab);
    w.tw.step(2);
    EXPECT_TRUE(w.shown(vase.gameObject()));
    EXPECT_TRUE(w.shown(other));
}

TEST(UIFloatingItemTest, AnIconInViewFollowsItsObjectOnTheScreen) {
    IconWorld w;
    engine::GameObject& vase = w.marked("Vase", {0.0f, 0.0f, 3.0f});
    w.begin();
    engine::GameObject* icon = w.icons.GetFloatingIcon(&vase).get();
    ASSERT_NE(icon, nullptr);
    const FloatingItemInfo& info = *icon->getComponent<FloatingItemInfo>();
    EXPECT_FALSE(info.isObjectOverflowing);
    const engine::Vector3 screen = w.mainCamera->worldToScreenPoint(vase.transform().position());
    // The icon's position is in screen coordinates, so it is compared with the camera's projection
    // of the object, not with its place in the world.
    EXPECT_NEAR(icon->transform().position().x, screen.x, 0.01f);
    EXPECT_NEAR(icon->transform().position().y, screen.y, 0.01f);
    EXPECT_TRUE(info.FloatingIcon->enabled());
}

}  // namespace
