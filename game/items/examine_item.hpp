// Makes a world object examinable: picked up to the camera, turned and read.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class ExamineItem : public engine::Behaviour {
public:
    /// The name shown while it is examined; a dropped sack gets "Sack of " and its item's title.
    std::string examineObjectName;
    /// The player has examined it; kept by the object's saves.
    bool isExamined = false;
    /// It can be used (taken) from the examine view.
    bool isUsable = false;

    static void describe(engine::TypeInfo<ExamineItem>& t) {
        t.field("examineObjectName", &ExamineItem::examineObjectName);
        t.field("isExamined", &ExamineItem::isExamined);
        t.field("isUsable", &ExamineItem::isUsable);
    }
};
