#include "engine/input/input_types.hpp"

namespace engine {

// Key codes and cursor modes reach the codecs through their enum tables; no component type lives
// here yet, so there is nothing to add. The hook stays so start-up code need not change later.
void registerInputTypes() {}

}  // namespace engine
