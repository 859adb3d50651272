// The mark that makes a public field part of full saves, stored and restored under its name.
#pragma once

#include "engine/core/type_info.hpp"

/// Fields carry the mark in their type's table: `t.saveable("isPlayed", &T::isPlayed)` registers a
/// field with it, `t.field(...)` without. The mark has no members of its own.
struct SaveableField {
    /// Whether a registered field carries the mark.
    static bool carries(const engine::FieldInfo& field) { return field.saveable; }

    static void describe(engine::TypeInfo<SaveableField>& t);
};
