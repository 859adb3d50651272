// One entry of the input list asset: an input name and the key it is bound to by default.
#pragma once

#include <string>

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"

struct InputMaper {
    std::string InputName;
    engine::KeyCode DefaultKey = engine::KeyCode::None;

    static void describe(engine::TypeInfo<InputMaper>& t);
};
