// The mask once taken off: it falls from the face and its light dies out.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class BurnoutMask : public engine::Behaviour {
public:
    /// Unparents the mask, lets it fall and starts its light discharge.
    void StartBurnOut();

    static void describe(engine::TypeInfo<BurnoutMask>& t) { t.method("StartBurnOut", &BurnoutMask::StartBurnOut); }
};
