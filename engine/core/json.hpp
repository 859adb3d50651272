// The engine's JSON tree: ordered members, indented output, keyed access.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}
