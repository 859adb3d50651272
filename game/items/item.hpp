// One runtime record of the item database; its ID is its index in the database.
#pragma once

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"

struct Item {
    int ID = 0;

    static void describe(engine::TypeInfo<Item>& t) { t.field("ID", &Item::ID); }
};
