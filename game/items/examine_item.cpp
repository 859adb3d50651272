/*
 * Registers each ExamineItem field under its member's name; all but isExamined describe the
 * object, while that one is state which ExamineManager sets once the name has been shown after its
 * delay.
 */
#include "game/items/examine_item.hpp"

#include "engine/core/field_codecs.hpp"

void ExamineItem::describe(engine::TypeInfo<ExamineItem>& t) {
    t.field("examineType", &ExamineItem::examineType);
    t.field("examineDistance", &ExamineItem::examineDistance);
    t.field("examineSound", &ExamineItem::examineSound);
    t.field("isUsable", &ExamineItem::isUsable);
    t.field("examineObjectName", &ExamineItem::examineObjectName);
    t.field("paperReadText", &ExamineItem::paperReadText);
    t.field("textSize", &ExamineItem::textSize);
    t.field("paperRotation", &ExamineItem::paperRotation);
    t.field("isExamined", &ExamineItem::isExamined);
}
