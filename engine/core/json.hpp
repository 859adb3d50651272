// The engine's JSON tree: ordered members, indented output, keyed access in constant time.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.hpp"
#include "engine/core/ordered_map.hpp"

// engine::Json (engine/core/json_fwd.hpp): objects keep their members in insertion order (files are
// written as they were built) and look members up through OrderedMap's index, so reading and filling
// large objects stays linear.
