// The engine's JSON tree declared without the library's body: for headers that pass it by reference
// or return it from functions defined elsewhere. Sources that build, read or write one include
// engine/core/json.hpp.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
// Its default arguments are given where it is defined (engine/core/ordered_map.hpp).
template <class Key, class T, class IgnoredLess, class Allocator>
class OrderedMap;

using Json = nlohmann::basic_json<OrderedMap>;
}  // namespace engine
