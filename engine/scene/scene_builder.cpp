/*
 * Turns a JSON list of objects into live objects in several passes over flat lists. build first
 * flattens nested children and overrides into entries_, then creates each entry's object with its
 * values and components, then sets parents, then writes component fields, and last calls
 * onFieldsChanged. The order matters: ids_ must be full before parents and field references are
 * looked up, so an entry may refer to one further down the file. Entries hold pointers into the
 * caller's JSON, which must stay alive and unchanged until build returns. Faults found while
 * building go through report, and work goes on with the next value or entry.
 */
#include "engine/scene/scene_builder.hpp"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/game_object.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/json.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/asset_registry.hpp"
#include "engine/scene/scene_system.hpp"

namespace engine {
namespace {

// Comment keys are accepted at the top level and in object, override and component entries. Inside
// "fields" a key is looked up as a field name instead.
bool isComment(const std::string& key) { return key == "comment" || key.starts_with("//"); }

// Decides only what is reported: an unknown key costs an error line and the entry is still built.
bool knownObjectKey(const std::string& key) {
    static const char* const kKeys[] = {"id",         "name",     "tag",    "layer",    "active",
                                        "parent",     "position", "rotation", "scale",  "components",
                                        "children",   "prefab",   "overrides"};
    return std::any_of(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; }) || isComment(key);
}

// An override names an object the prefab already has: it changes that object, it makes none.
bool knownOverrideKey(const std::string& key) {
    // "name", "parent", "children" and "prefab" are absent, so an override that uses one gets an
    // error line and the member has no effect.
    static const char* const kKeys[] = {"path",     "id",       "tag",   "layer",
                                        "active",   "position", "rotation", "scale", "components"};
    return std::any_of(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; }) || isComment(key);
}

bool knownComponentKey(const std::string& key) {
    return key == "type" || key == "enabled" || key == "id" || key == "fields" || isComment(key);
}

// Writes the name to the object and to the components it has at this moment; components added
// afterwards are not covered by this call.
void rename(GameObject& g, const std::string& name) {
    g.setName(name);
    for (const auto& c : g.components()) c->setName(name);
}

// A vector holds no references, so a null reader is enough. Callers pass a local copy as out and
// store it only on success, so a bad value leaves the transform as it was.
bool readVector3(const Json& json, Vector3& out, std::string& error) {
    NullReferenceReader none;
    return fieldFromJson(out, json, none, error);
}

}  // namespace

SceneBuilder::SceneBuilder(World& world, AssetRegistry* assets, std::string source)
    : world_(world), assets_(assets), source_(std::move(source)) {}

// error must be empty on entry, because the result is read from it at the end. unknown is appended
// to, not cleared.
bool SceneBuilder::checkSceneDocument(const Json& document, std::string& error, std::vector<std::string>& unknown) {
    if (!document.is_object()) {
        error = "not a JSON object";
        return false;
    }
    for (auto it = document.begin(); it != document.end(); ++it) {
        const std::string& key = it.key();
        if (key != "name" && key != "settings" && key != "objects" && !isComment(key)) unknown.push_back(key);
    }
    // The first fault found wins: a document with a numeric "name" and no "objects" gets only the
    // message about "objects".
    if (!document.contains("objects")) error = "without an \"objects\" list";
    else if (!document["objects"].is_array()) error = "\"objects\" is not an array";
    else if (document.contains("name") && !document["name"].is_string()) error = "\"name\" is not a string";
    else if (document.contains("settings") && !document["settings"].is_object()) error = "\"settings\" is not an object";
    return error.empty();
}

// build does not reset errors_, so the count adds up over several builds with one builder. With an
// empty where the line holds just the source and the message.
void SceneBuilder::report(const std::string& where, const std::string& message) {
    ++errors_;
    if (SceneSystem* scenes = world_.findSystem<SceneSystem>()) scenes->countContentError();
    log::error(source_ + ": " + (where.empty() ? std::string() : where + ": ") + message);
}

// Walks depth first, so a parent stands before its children and an instance before its overrides.
// An instance A with one override and one child B gives entry 0 for A, entry 1 for the override
// (overrideOf 0) and entry 2 for B (inlineParent 0).
void SceneBuilder::flatten(const Json& list, int parent) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        ObjectEntry entry;
        entry.json = &e;
        entry.inlineParent = parent;
        // The number counts the entries so far, overrides and nested children included, so it can
        // differ from the position in the JSON list.
        std::string label = "object " + std::to_string(entries_.size());
        if (e.is_object()) {
            if (e.contains("name") && e["name"].is_string()) label = "object '" + e["name"].get<std::string>() + "'";
            else if (e.contains("prefab") && e["prefab"].is_string()) label = "instance of '" + e["prefab"].get<std::string>() + "'";
            if (e.contains("id")) label += " (id " + e["id"].dump() + ")";
        }
        entry.where = label;
        entries_.push_back(std::move(entry));
        // Kept as an index and not as a reference, because the pushes below and the recursion can
        // reallocate entries_.
        const int self = static_cast<int>(entries_.size()) - 1;
        if (e.is_object() && e.contains("overrides")) {
            const Json& overrides = e["overrides"];
            if (!e.contains("prefab")) {
                report(entries_[static_cast<std::size_t>(self)].where, "\"overrides\" belong to prefab instances");
            } else if (!overrides.is_array()) {
                report(entries_[static_cast<std::size_t>(self)].where, "\"overrides\" must be an array");
            } else {
                for (const Json& o : overrides) {
                    ObjectEntry inner;
                    inner.json = &o;
                    inner.overrideOf = self;
                    const std::string path = o.is_object() && o.contains("path") && o["path"].is_string()
                                                 ? o["path"].get<std::string>()
                                                 : std::string("?");
                    inner.where = "override '" + path + "' of " + entries_[static_cast<std::size_t>(self)].where;
                    entries_.push_back(std::move(inner));
                }
            }
        }
        if (e.is_object() && e.contains("children")) {
            if (e["children"].is_array()) flatten(e["children"], self);
            else report(entries_[static_cast<std::size_t>(self)].where, "\"children\" must be an array");
        }
    }
}

// The first holder of an id keeps it: emplace does not replace, so a second use is reported and
// lookups go on finding the first object.
void SceneBuilder::registerId(const Json& id, Object* object, const std::string& where) {
    if (!id.is_number_integer()) {
        report(where, "\"id\" must be an integer, got " + id.dump());
        return;
    }
    const long long key = id.get<long long>();
    if (!ids_.emplace(key, object).second) report(where, "id " + std::to_string(key) + " is used twice in this file");
}

std::vector<GameObject*> SceneBuilder::build(const Json& objects, Scene& scene) {
    entries_.clear();
    components_.clear();
    touched_.clear();
    ids_.clear();
    // Leaves before the active scene is switched, so there is nothing to restore on this path.
    if (!objects.is_array()) {
        report("", "\"objects\" must be an array");
        return {};
    }
    // instances of prefabs land in the active scene: make it the one being built
    Scene& previous = world_.activeScene();
    world_.setActiveScene(scene);

    flatten(objects, -1);
    for (ObjectEntry& e : entries_) {
        // A throwing entry does not stop the list. If its object was already stored in the entry,
        // the later passes still parent it and write the fields collected up to then.
        try {
            createObject(e);
        } catch (const std::exception& ex) {
            report(e.where, std::string("malformed entry: ") + ex.what());
        }
    }
    for (ObjectEntry& e : entries_) {
        if (e.object) applyParent(e);
    }
    ContentReferenceReader reader(&ids_, assets_);
    for (const ComponentEntry& c : components_) applyFields(c, reader);
    // Runs after the last field of the last component is written, so a hook that looks at another
    // component of the list finds its fields in place. Components whose entry had no "fields" are
    // called too.
    for (Component* c : touched_) {
        world_.guarded(c, "onFieldsChanged", [&] { c->onFieldsChanged(); });
    }

    world_.setActiveScene(previous);

    std::vector<GameObject*> roots;
    std::unordered_set<GameObject*> seen;
    for (const ObjectEntry& e : entries_) {
        // Roots are read from the live hierarchy, not from the entries: an object whose parent
        // failed or was refused is still a root and is returned. seen keeps an object held by
        // several entries from being listed twice.
        if (e.object && e.object->transform().parent() == nullptr && seen.insert(e.object).second) roots.push_back(e.object);
    }
    return roots;
}

void SceneBuilder::findOverridden(ObjectEntry& entry) {
    const Json& j = *entry.json;
    if (!j.is_object()) {
        report(entry.where, "an override must be a JSON object, got " + j.dump());
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!knownOverrideKey(it.key())) report(entry.where, "unknown member \"" + it.key() + "\"");
    }
    // The instance stands before its overrides in entries_, so its creation has already been tried
    // when this runs.
    GameObject* instance = entries_[static_cast<std::size_t>(entry.overrideOf)].object;
    if (!instance) return;  // the instance failed and was reported
    if (!j.contains("path") || !j["path"].is_string() || j["path"].get<std::string>().empty()) {
        report(entry.where, "an override needs the \"path\" of an object below the instance's root");
        return;
    }
    const std::string path = j["path"].get<std::string>();
    // Parents from the file are applied in a later pass, so the path is searched in the clone as
    // the prefab made it; objects from the entry's own "children" list are not below it yet.
    Transform* found = instance->transform().find(path);
    if (!found) {
        report(entry.where, "no object '" + path + "' in the instance");
        return;
    }
    entry.object = &found->gameObject();
    // An id given here makes an object inside the instance reachable from the rest of the file,
    // for example as the "parent" of another entry.
    if (j.contains("id")) registerId(j["id"], entry.object, entry.where);
    applyObjectValues(entry);
    addComponents(entry, true);
}

void SceneBuilder::createObject(ObjectEntry& entry) {
    if (entry.overrideOf >= 0) {
        findOverridden(entry);
        return;
    }
    const Json& j = *entry.json;
    if (!j.is_object()) {
        report(entry.where, "an object entry must be a JSON object, got " + j.dump());
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!knownObjectKey(it.key())) report(entry.where, "unknown member \"" + it.key() + "\"");
    }
    if (j.contains("name") && !j["name"].is_string()) report(entry.where, "\"name\" must be a string");

    bool isInstance = false;
    if (j.contains("prefab")) {
        if (!j["prefab"].is_string()) {
            report(entry.where, "\"prefab\" must be a content path");
            return;
        }
        std::string error;
        // Without a registry error stays empty, which selects the fixed message below.
        GameObject* templ = assets_ ? assets_->prefab(j["prefab"].get<std::string>(), error) : nullptr;
        if (!templ) {
            report(entry.where, error.empty() ? "prefabs cannot be used here" : error);
            return;
        }
        GameObject& clone = world_.instantiate(*templ);
        // The clone takes the template's name first; a valid "name" in the entry replaces it
        // further down, and one of the wrong kind leaves the template's name.
        rename(clone, templ->name());
        entry.object = &clone;
        isInstance = true;
    } else {
        const std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "GameObject";
        entry.object = &world_.createObject(name, &world_.activeScene());
    }
    if (isInstance && j.contains("name") && j["name"].is_string()) rename(*entry.object, j["name"].get<std::string>());
    if (j.contains("id")) registerId(j["id"], entry.object, entry.where);
    applyObjectValues(entry);
    addComponents(entry, isInstance);
}

// Shared by new objects, instances and overrides. Only members present in the entry are written,
// so an instance keeps the prefab's values for the rest. Transform values are local ones, set
// before applyParent runs.
void SceneBuilder::applyObjectValues(ObjectEntry& entry) {
    const Json& j = *entry.json;
    GameObject& g = *entry.object;
    if (j.contains("tag")) {
        if (j["tag"].is_string()) g.setTag(j["tag"].get<std::string>());
        else report(entry.where, "\"tag\" must be a string");
    }
    if (j.contains("layer")) {
        const Json& l = j["layer"];
        // The range is tested as long long before the value is narrowed to int: 31 passes, while
        // 32 and 4294967296 are refused rather than wrapped into a valid layer.
        if (l.is_number_integer() && l.get<long long>() >= 0 && l.get<long long>() < 32) {
            g.setLayer(l.get<int>());
        } else if (l.is_string()) {
            const int layer = LayerMask::nameToLayer(l.get<std::string>());
            if (layer >= 0) g.setLayer(layer);
            else report(entry.where, "unknown layer \"" + l.get<std::string>() + "\" (name it in project.json)");
        } else {
            report(entry.where, "\"layer\" must be 0 to 31 or a layer name, got " + l.dump());
        }
    }
    Transform& t = g.transform();
    std::string error;
    if (j.contains("position")) {
        Vector3 p = t.localPosition();
        if (readVector3(j["position"], p, error)) t.setLocalPosition(p);
        else report(entry.where, "position: " + error);
    }
    if (j.contains("rotation")) {
        const Json& r = j["rotation"];
        // error is shared by the transform members. Without this, the message of a failed position
        // would show up in the rotation's line.
        error.clear();
        if (r.is_object() && r.contains("quaternion")) {
            Quaternion q = t.localRotation();
            NullReferenceReader none;
            // With a second member beside "quaternion" the size is 2, the read is skipped and
            // error stays empty, so the line says "unexpected members".
            if (r.size() == 1 && fieldFromJson(q, r["quaternion"], none, error)) t.setLocalRotation(q);
            else report(entry.where, "rotation: " + (error.empty() ? std::string("unexpected members") : error));
        } else {
            Vector3 euler;
            if (readVector3(r, euler, error)) t.setLocalRotation(Quaternion::euler(euler));
            else report(entry.where, "rotation: expected [x, y, z] in degrees or {\"quaternion\": [x, y, z, w]}");
        }
    }
    if (j.contains("scale")) {
        error.clear();
        Vector3 s = t.localScale();
        if (readVector3(j["scale"], s, error)) t.setLocalScale(s);
        else report(entry.where, "scale: " + error);
    }
    if (j.contains("active")) {
        if (j["active"].is_boolean()) g.setActive(j["active"].get<bool>());
        else report(entry.where, "\"active\" must be true or false");
    }
}

void SceneBuilder::addComponents(ObjectEntry& entry, bool isInstance) {
    const Json& j = *entry.json;
    if (!j.contains("components")) return;
    const Json& list = j["components"];
    if (!list.is_array()) {
        report(entry.where, "\"components\" must be an array");
        return;
    }
    GameObject& g = *entry.object;
    // an instance's entries override the prefab's components of the same type, in order
    std::vector<Component*> unclaimed;
    // For a new object the list stays empty, so its entries add components, apart from the
    // transform.
    if (isInstance) {
        for (const auto& c : g.components()) unclaimed.push_back(c.get());
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        std::string where = entry.where + ", component " + std::to_string(i);
        if (!c.is_object()) {
            report(where, "a component entry must be a JSON object");
            continue;
        }
        if (!c.contains("type") || !c["type"].is_string()) {
            report(where, "a component needs a \"type\" name");
            continue;
        }
        const std::string typeName = c["type"].get<std::string>();
        where = entry.where + ", component " + typeName;
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (!knownComponentKey(it.key())) report(where, "unknown member \"" + it.key() + "\"");
        }
        const TypeDescriptor* type = TypeRegistry::find(typeName);
        if (!type) {
            report(entry.where, "unknown component type '" + typeName + "'");
            continue;
        }
        if (!type->isComponent()) {
            report(entry.where, "'" + typeName + "' is not a component type");
            continue;
        }
        Component* component = nullptr;
        // Matches the exact type by its descriptor's address. If the prefab has two components of
        // a type and the entry lists three, the first two entries claim those in order and the
        // third adds a new one. Each call starts a fresh list, so two overrides of one path claim
        // the same component.
        auto claimed = std::find_if(unclaimed.begin(), unclaimed.end(), [&](Component* u) { return &u->type() == type; });
        if (claimed != unclaimed.end()) {
            component = *claimed;
            unclaimed.erase(claimed);
        } else if (type == &g.transform().type()) {
            // The object already has its transform, so an entry of that type edits it and adds no
            // second one.
            component = &g.transform();
        } else {
            component = g.addComponent(*type);
            if (!component) {
                report(entry.where, "component type '" + typeName + "' cannot be built");
                continue;
            }
        }
        if (c.contains("enabled")) {
            if (!c["enabled"].is_boolean()) {
                report(where, "\"enabled\" must be true or false");
            } else if (auto* b = dynamic_cast<Behaviour*>(component)) {
                // Only a Behaviour can be switched. For other components "enabled": true changes
                // nothing and passes without a line, while false is reported.
                b->setEnabled(c["enabled"].get<bool>());
            } else if (!c["enabled"].get<bool>()) {
                report(where, "this component has no enabled flag");
            }
        }
        if (c.contains("id")) registerId(c["id"], component, where);
        // Several entries can reach one component, such as two overrides of the same path; the
        // search keeps its onFieldsChanged to one call.
        if (std::find(touched_.begin(), touched_.end(), component) == touched_.end()) touched_.push_back(component);
        if (c.contains("fields")) {
            // Only the pointer is kept here. Values wait until all entries are created, since a
            // field may refer to an id that is not registered yet.
            if (c["fields"].is_object()) components_.push_back(ComponentEntry{component, &c["fields"], where});
            else report(where, "\"fields\" must be an object of field names");
        }
    }
}

void SceneBuilder::applyParent(ObjectEntry& entry) {
    if (entry.overrideOf >= 0) return;  // an overridden object keeps its place in the instance
    const Json& j = *entry.json;
    GameObject* parent = nullptr;
    if (entry.inlineParent >= 0) {
        parent = entries_[static_cast<std::size_t>(entry.inlineParent)].object;
        if (!parent) return;  // the parent entry failed and was reported
        // Reported, but the nesting wins: the object still goes under the entry whose list holds
        // it.
        if (j.contains("parent")) report(entry.where, "an object in a \"children\" list takes no \"parent\"");
    } else if (j.contains("parent")) {
        const Json& p = j["parent"];
        // Returns before ids_ is asked, so an object registered with id 0 cannot be chosen as a
        // parent this way.
        if (p.is_null() || (p.is_number_integer() && p.get<long long>() == 0)) return;  // 0: a root
        if (!p.is_number_integer()) {
            report(entry.where, "\"parent\" must be an object id, got " + p.dump());
            return;
        }
        auto it = ids_.find(p.get<long long>());
        if (it != ids_.end()) {
            // Components share the id map with objects, so a component's id is accepted too and
            // stands for the object that carries it.
            if (auto* g = dynamic_cast<GameObject*>(it->second)) parent = g;
            else if (auto* c = dynamic_cast<Component*>(it->second)) parent = &c->gameObject();
        }
        if (!parent) {
            report(entry.where, "parent " + p.dump() + " is no object of this file");
            return;
        }
    } else {
        return;
    }
    // Checked against the parents set so far. If A names B as parent and B names A, A goes under B
    // first; then B's parent A is found below B, the line is reported and B stays a root.
    if (parent == entry.object || parent->transform().isChildOf(entry.object->transform())) {
        report(entry.where, "parent " + parent->name() + " would make a loop");
        return;
    }
    entry.object->transform().setParent(&parent->transform(), false);
}

// Called in the order the component entries were collected, so when two entries set the same field
// of one component, the later one is written last.
void SceneBuilder::applyFields(const ComponentEntry& entry, ContentReferenceReader& reader) {
    Component& c = *entry.component;
    const TypeDescriptor& type = c.type();
    void* self = type.self(&c);
    for (auto it = entry.fields->begin(); it != entry.fields->end(); ++it) {
        const FieldInfo* field = type.field(it.key());
        if (!field) {
            report(entry.where, "unknown field '" + it.key() + "'");
            continue;
        }
        std::string error;
        bool ok = false;
        // The catch sits inside the loop, so a value that throws costs that one field and the
        // remaining fields are still written.
        try {
            ok = field->set(self, it.value(), reader, error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        // A setter may refuse a value without giving a reason; the fixed text then keeps the line
        // from ending empty.
        if (!ok) report(entry.where + ", field '" + it.key() + "'", error.empty() ? "value not accepted" : error);
    }
}

}  // namespace engine
