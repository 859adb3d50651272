// Builds the objects of a scene file's or prefab's "objects" list through the type tables.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json_fwd.hpp"
#include "engine/scene/content_reference_reader.hpp"

namespace engine {

class AssetRegistry;
class Component;
class GameObject;
class Scene;
class World;

/// Every fault of the content (a malformed entry, an unknown component type or field, a value of the
/// wrong kind, a broken reference) is one error line naming the file, the object and the component
/// and field; the rest of the list is still built.
class SceneBuilder {
public:
    /// `source` names the file in error lines; `assets` may be null (then assets and prefabs fail).
    SceneBuilder(World& world, AssetRegistry* assets, std::string source);

    /// Creates every object of the list in the scene, then parents them, then writes every field and
    /// calls onFieldsChanged on each component. The caller holds the world's lifecycle around it, so
    /// no onCreate runs before the whole list is built. Returns the root objects made, in file order.
    std::vector<GameObject*> build(const Json& objects, Scene& scene);

    int errorCount() const { return errors_; }

    /// Checks the top level of a scene file. False, with the reason, when it cannot load: not an
    /// object, no "objects" list, or "name" / "settings" of the wrong kind. Members other than "name",
    /// "settings", "objects" and comments are faults of the file too, listed in `unknown`; the scene
    /// still loads without them.
    static bool checkSceneDocument(const Json& document, std::string& error, std::vector<std::string>& unknown);

private:
    struct ObjectEntry {
        const Json* json = nullptr;
        int inlineParent = -1;  // index of the entry whose "children" list holds this one
        int overrideOf = -1;    // index of the prefab instance whose "overrides" list holds this one
        GameObject* object = nullptr;
        std::string where;
    };
    struct ComponentEntry {
        Component* component = nullptr;
        const Json* fields = nullptr;
        std::string where;
    };

    void flatten(const Json& list, int parent);
    void createObject(ObjectEntry& entry);
    /// Finds the object an entry of an instance's "overrides" list names inside that instance.
    void findOverridden(ObjectEntry& entry);
    void applyObjectValues(ObjectEntry& entry);
    void addComponents(ObjectEntry& entry, bool isInstance);
    void applyParent(ObjectEntry& entry);
    void applyFields(const ComponentEntry& entry, ContentReferenceReader& reader);
    void registerId(const Json& id, Object* object, const std::string& where);
    void report(const std::string& where, const std::string& message);

    World& world_;
    AssetRegistry* assets_;
    std::string source_;
    std::vector<ObjectEntry> entries_;
    std::vector<ComponentEntry> components_;
    std::vector<Component*> touched_;
    ContentReferenceReader::IdMap ids_;
    int errors_ = 0;
};

}  // namespace engine
