// A plank nailed across a door; the interaction ray offers to remove it.
#pragma once

#include "engine/core/component.hpp"

class DynamicObjectPlank : public engine::Behaviour {};
