// Floating icons: which marked objects are near and in sight, and their icons made, shown, hidden and destroyed.
#include "game/items/ui_floating_item.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/floating_item_info.hpp"

namespace {

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

// Removes references that no longer lead to an object, those never set included; the order of the
// rest is kept.
void dropDestroyed(ObjectList& list) {
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& o) { return o.get() == nullptr; });
}

// Compares by address, so an entry whose object is gone yields null and cannot match a live
// object.
bool listed(const ObjectList& list, const engine::GameObject& object) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<engine::GameObject>& o) { return o.get() == &object; });
}

}  // namespace

// A manager set beforehand is kept; otherwise it is looked for on this same object. If neither
// gives one, onFrame stops before measuring any distance. isCleared must start true, because
// onFrame does nothing while it is false.
void UIFloatingItem::onFirstFrame() {
    if (!gameManager) gameManager = getComponent<ZEMT_GameManager>();
    isVisible = true;
    isCleared = true;
}

bool UIFloatingItem::IsMarked(const engine::GameObject& object) const { return listed(FloatingIcons, object); }

// The link runs through the icon's ObjectToFollow, not through list positions, so the lists need
// not be in the same order. An icon without a FloatingItemInfo is not found, and neither is one
// whose followed object is gone.
FloatingItemInfo* UIFloatingItem::iconOf(const engine::GameObject& object) const {
    for (const engine::Ref<engine::GameObject>& icon : ItemsFloatingCache) {
        engine::GameObject* g = icon.get();
        FloatingItemInfo* info = g != nullptr ? g->getComponent<FloatingItemInfo>() : nullptr;
        if (info != nullptr && info->ObjectToFollow.get() == &object) return info;
    }
    return nullptr;
}

// Works in two stages: distance decides which marked objects are in ItemsInDistance, then sight
// decides whether each of those shows its icon. Leaving the range destroys the icon, while losing
// sight only hides it for reuse.
void UIFloatingItem::onFrame() {
    // One destroyed mark is enough to reset all icons. The lists are ready again on return, so the
    // rest of this same frame builds them anew for the objects still marked.
    if (std::any_of(FloatingIcons.begin(), FloatingIcons.end(), [](const auto& o) { return o.get() == nullptr; })) {
        RemoveNullElements();
    }
    if (!isCleared || FloatingIcons.empty()) return;
    dropDestroyed(ItemsInDistance);
    dropDestroyed(ItemsFloatingCache);
    ZEMT_GameManager* gm = gameManager.get();
    engine::GameObject* player = gm != nullptr ? gm->Player.get() : nullptr;
    if (player == nullptr) return;
    const engine::Vector3 from = player->transform().position();
    for (const engine::Ref<engine::GameObject>& marked : FloatingIcons) {
        engine::GameObject* object = marked.get();
        if (object == nullptr) continue;
        const float d = engine::Vector3::distance(object->transform().position(), from);
        if (d <= distanceDraw && !listed(ItemsInDistance, *object)) ItemsInDistance.emplace_back(object);
        // at exactly distanceDraw both rules apply in this order, so the object ends outside
        if (d >= distanceDraw && listed(ItemsInDistance, *object)) {
            std::erase_if(ItemsInDistance, [&](const engine::Ref<engine::GameObject>& o) { return o.get() == object; });
            GetAndDestroyFloatingIcon(object);
        }
    }
    // A copy, so that a change to ItemsInDistance during the loop cannot break the iteration.
    const ObjectList near = ItemsInDistance;
    for (const engine::Ref<engine::GameObject>& entry : near) {
        engine::GameObject* object = entry.get();
        if (object == nullptr) continue;
        if (GetItemVisible(object) && isVisible) {
            if (!ContainsFloatingIcon(object)) InstantiateFloatingIcon(object);
            // Looked up again rather than assumed, because without a prefab no icon was made.
            if (FloatingItemInfo* icon = iconOf(*object)) icon->SetVisible(true);
        } else if (FloatingItemInfo* icon = iconOf(*object)) {
            icon->SetVisible(false);
        }
    }
}

// Does nothing for an object without an icon. Otherwise it also writes the shared isVisible, which
// onFrame applies to all near objects, not just to this one.
void UIFloatingItem::SetItemVisible(engine::Ref<engine::GameObject> object, bool Visible) {
    engine::GameObject* g = object.get();
    FloatingItemInfo* icon = g != nullptr ? iconOf(*g) : nullptr;
    if (icon == nullptr) return;
    isVisible = Visible;
    icon->SetVisible(Visible);
}

// Touches no icon itself; onFrame applies the new state the next time it gets to the near objects.
void UIFloatingItem::SetItemsVisibe(bool state) { isVisible = state; }

// The line from the main camera must hit the object itself, so the object needs a collider on a
// layer in Layer; hitting nothing counts as not visible. The camera's viewing direction is not
// tested, so an object behind it can still count as visible.
bool UIFloatingItem::GetItemVisible(engine::Ref<engine::GameObject> object) {
    engine::GameObject* g = object.get();
    engine::Camera* cam = engine::Camera::main();
    if (g == nullptr || cam == nullptr) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::linecast(cam->transform().position(), g->transform().position(), hit, Layer)) return false;
    return hit.gameObject() == g;
}

bool UIFloatingItem::ContainsFloatingIcon(engine::Ref<engine::GameObject> object) {
    engine::GameObject* g = object.get();
    return g != nullptr && iconOf(*g) != nullptr;
}

engine::Ref<engine::GameObject> UIFloatingItem::GetFloatingIcon(engine::Ref<engine::GameObject> object) {
    engine::GameObject* g = object.get();
    FloatingItemInfo* icon = g != nullptr ? iconOf(*g) : nullptr;
    return icon != nullptr ? engine::Ref<engine::GameObject>(&icon->gameObject()) : engine::Ref<engine::GameObject>();
}

// The icon leaves the cache before it is destroyed, so later searches cannot find it. The returned
// reference leads to an icon already given up for destruction, so do not build on it; it is empty
// when there was none.
engine::Ref<engine::GameObject> UIFloatingItem::GetAndDestroyFloatingIcon(engine::Ref<engine::GameObject> object) {
    engine::Ref<engine::GameObject> icon = GetFloatingIcon(object);
    if (engine::GameObject* g = icon.get()) {
        std::erase_if(ItemsFloatingCache, [&](const engine::Ref<engine::GameObject>& o) { return o.get() == g; });
        engine::destroy(*g);
    }
    return icon;
}

// Makes no check for an existing icon, so test ContainsFloatingIcon first, as onFrame does. The
// prefab must carry a FloatingItemInfo: without it iconOf never finds the new icon, and onFrame
// would add another each frame.
void UIFloatingItem::InstantiateFloatingIcon(engine::Ref<engine::GameObject> object) {
    engine::GameObject* template_ = FloatingIconPrefab.get();
    if (template_ == nullptr || !object) return;
    engine::GameObject& icon = gameObject().world().instantiate(*template_, FloatingIconUI.get());
    ItemsFloatingCache.emplace_back(&icon);
    if (FloatingItemInfo* info = icon.getComponent<FloatingItemInfo>()) info->ObjectToFollow = object;
}

// Destroys the icons but leaves FloatingIcons alone, so onFrame can rebuild everything from the
// marks. isCleared is false while the lists are being emptied, which keeps onFrame off them.
void UIFloatingItem::clearLists() {
    isCleared = false;
    for (const engine::Ref<engine::GameObject>& icon : ItemsFloatingCache) {
        if (engine::GameObject* g = icon.get()) engine::destroy(*g);
    }
    ItemsFloatingCache.clear();
    ItemsInDistance.clear();
    isCleared = true;
}

// The whole cache goes because iconOf cannot find the icon of a destroyed object, so it could not
// be picked out alone.
void UIFloatingItem::RemoveNullElements() {
    dropDestroyed(FloatingIcons);
    clearLists();
}

// Destroys the object itself, marked or not. The mark and the icons go first, so this object
// leaves no dead entry behind for onFrame to clear up.
void UIFloatingItem::RemoveFloatingObject(engine::Ref<engine::GameObject> object) {
    engine::GameObject* g = object.get();
    if (g == nullptr) return;
    if (IsMarked(*g)) {
        std::erase_if(FloatingIcons, [&](const engine::Ref<engine::GameObject>& o) { return o.get() == g; });
        clearLists();
    }
    engine::destroy(*g);
}

void UIFloatingItem::describe(engine::TypeInfo<UIFloatingItem>& t) {
    using U = UIFloatingItem;
    t.field("FloatingIcons", &U::FloatingIcons);
    t.field("ItemsInDistance", &U::ItemsInDistance);
    t.field("ItemsFloatingCache", &U::ItemsFloatingCache);
    t.field("Layer", &U::Layer);
    t.field("FloatingIconPrefab", &U::FloatingIconPrefab);
    t.field("FloatingIconUI", &U::FloatingIconUI);
    t.field("distanceDraw", &U::distanceDraw);
    t.field("isVisible", &U::isVisible);
    t.field("isCleared", &U::isCleared);
    t.field("gameManager", &U::gameManager);
    t.field("UseKey", &U::UseKey);
    t.field("FloatingIcon", &U::FloatingIcon);
    t.field("DefaultFloatingIcon", &U::DefaultFloatingIcon);
    t.field("DefaultFloatingSize", &U::DefaultFloatingSize);
    t.field("distanceShow", &U::distanceShow);
    t.field("distance", &U::distance);
    t.method("SetItemsVisibe", &U::SetItemsVisibe);
    t.method("GetItemVisible", &U::GetItemVisible);
    t.method("ContainsFloatingIcon", &U::ContainsFloatingIcon);
    t.method("GetFloatingIcon", &U::GetFloatingIcon);
    t.method("GetAndDestroyFloatingIcon", &U::GetAndDestroyFloatingIcon);
    t.method("InstantiateFloatingIcon", &U::InstantiateFloatingIcon);
    t.method("RemoveNullElements", &U::RemoveNullElements);
    t.method("RemoveFloatingObject", &U::RemoveFloatingObject);
    t.method("SetItemVisible", &U::SetItemVisible);
}
