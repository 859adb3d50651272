// The checks of input scripts' expect steps: one value read as the state dump writes it, compared.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/json_fwd.hpp"

namespace engine {

class GameObject;
class World;

/// `expectation` is an "expect" member already checked by InputScript::parse. Empty when it holds;
/// otherwise why not, naming the value and both sides ("PlayerController.currentBullets of 'Player'
/// is 3, expected 2").
std::string checkExpectation(World& world, const Json& expectation);

/// The object a check names (a name, or a path "A/B" from a root) in the loaded scenes: the first
/// active one, else the first inactive one, so a check can see that an object was switched off.
GameObject* findObjectForCheck(World& world, std::string_view nameOrPath);

}  // namespace engine
