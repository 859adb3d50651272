// Floating HUD icons over the marked objects that lie near the player and in sight.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/sprite.hpp"

class ZEMT_GameManager;
class FloatingItemInfo;

/// On the object of the level's ZEMT_GameManager; one icon per marked object, made on demand.
class UIFloatingItem : public engine::Behaviour {
public:
    /// The marked objects; filled in the scene.
    std::vector<engine::Ref<engine::GameObject>> FloatingIcons;
    /// Marked objects within distanceDraw of the player.
    std::vector<engine::Ref<engine::GameObject>> ItemsInDistance;
    /// The icon objects that exist, at most one per marked object.
    std::vector<engine::Ref<engine::GameObject>> ItemsFloatingCache;
    /// Layers the line of sight hits: the marked objects and whatever may hide them.
    int Layer = 0;
    /// The icon template and the HUD container the icons go under.
    engine::Ref<engine::GameObject> FloatingIconPrefab;
    engine::Ref<engine::Transform> FloatingIconUI;
    /// Metres from the player within which icons exist.
    float distanceDraw = 4.0f;
    /// Icons may be shown at all.
    bool isVisible = false;
    /// False only while the lists are being cleared.
    bool isCleared = false;
    engine::Ref<ZEMT_GameManager> gameManager;
    // kept for the scene; nothing reads them
    engine::KeyCode UseKey = engine::KeyCode::None;
    std::shared_ptr<engine::Sprite> FloatingIcon;
    std::shared_ptr<engine::Sprite> DefaultFloatingIcon;
    engine::Vector2 DefaultFloatingSize;
    float distanceShow = 3.0f;
    float distance = 0.0f;

    void onFirstFrame() override;
    void onFrame() override;

    /// When the object has an icon: the manager's and that icon's isVisible become `Visible`
    /// (the manager's flag gates every icon).
    void SetItemVisible(engine::Ref<engine::GameObject> object, bool Visible);
    void SetItemsVisibe(bool state);
    /// A line cast from the main camera to the object on Layer meets the object itself first.
    bool GetItemVisible(engine::Ref<engine::GameObject> object);
    bool ContainsFloatingIcon(engine::Ref<engine::GameObject> object);
    engine::Ref<engine::GameObject> GetFloatingIcon(engine::Ref<engine::GameObject> object);
    /// The object's icon, removed from the cache and destroyed; none when it has none.
    engine::Ref<engine::GameObject> GetAndDestroyFloatingIcon(engine::Ref<engine::GameObject> object);
    void InstantiateFloatingIcon(engine::Ref<engine::GameObject> object);
    /// Drops destroyed objects from FloatingIcons and clears the near list and the icons.
    void RemoveNullElements();
    /// Unmarks the object (clearing the lists when it was marked) and destroys it in every case.
    void RemoveFloatingObject(engine::Ref<engine::GameObject> object);
    /// True when FloatingIcons lists the object.
    bool IsMarked(const engine::GameObject& object) const;

    static void describe(engine::TypeInfo<UIFloatingItem>& t);

private:
    FloatingItemInfo* iconOf(const engine::GameObject& object) const;
    void clearLists();
};
