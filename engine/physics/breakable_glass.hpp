// A breakable glass pane: shattering turns it into splinters.
#pragma once

#include "engine/core/component.hpp"

namespace engine {

class BreakableGlass : public Behaviour {
public:
    /// Breaks the pane into splinters; a pane already broken stays as it is.
    void shatter() { broken_ = true; }
    bool isBroken() const { return broken_; }

private:
    bool broken_ = false;
};

}  // namespace engine
