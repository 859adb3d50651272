// The state dump: every object of the running scenes with its transform and every registered field.
#pragma once

#include <functional>
#include <string>

#include "engine/core/json_fwd.hpp"

namespace engine {

class Component;
class GameObject;
class World;
struct FieldInfo;

/// {"scene", "time", "frame", "objects": [{"name", "path", "active", "tag", "layer", "position",
/// "eulerAngles", "components": [{"type", "enabled", "fields": {...}}]}]} over every object of the
/// loaded scenes and the surviving ones, in creation order; prefab templates are left out. "active"
/// is the object's own flag; position and angles are world values; references are written as
/// object paths and asset paths, enumerations by name, floats in their shortest exact form.
/// After "objects" come the sections modules added (debug lines, the debug panel), each only when it
/// has something to show.
Json stateDump(World& world);

/// Adds a section written under `name` by `write`; a null or empty result leaves it out of the dump.
/// Adding a name again replaces its writer.
void addStateDumpSection(std::string name, std::function<Json(World&)> write);

/// Writes the dump (indented) atomically, creating the folder. False with the reason in `error`, or
/// as an error line when no `error` is given. A relative path is taken from the current folder.
bool writeStateDump(World& world, const std::string& file, std::string* error = nullptr);

// The parts of the dump, for checks that read one value as the dump writes it.
/// {"scene", "time", "frame"}.
Json dumpHeader(World& world);
/// An object's entry without its "components".
Json objectMembers(const GameObject& object);
/// {"type", "enabled", "fields"} of one component.
Json componentDump(const Component& component);
/// One registered field of the component; throws what the field's reader throws.
Json fieldDump(const Component& component, const FieldInfo& field);

}  // namespace engine
