// Makes a world object examinable: picked up to the camera, turned, named and, for a paper, read.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

class ExamineItem : public engine::Behaviour {
public:
    /// Not read: papers are told by their tag.
    enum class type : int { Object = 0, Paper = 1 };

    type examineType = type::Object;
    /// Metres from the camera at which the object is held.
    float examineDistance = 0.0f;
    /// Played when examining starts; may be empty.
    std::shared_ptr<engine::AudioClip> examineSound;
    /// It can be used (taken) from the examine view.
    bool isUsable = false;
    /// The name shown while it is examined; a dropped sack gets "Sack of " and its item's title.
    std::string examineObjectName;
    /// A paper's text and its font size.
    std::string paperReadText;
    int textSize = 0;
    /// A paper's turn, Euler degrees, relative to facing the camera.
    engine::Vector3 paperRotation;
    /// The name has been shown once, so later examinations show it at once. The component does not
    /// save it itself; the object's SaveObject keeps it.
    bool isExamined = false;

    static void describe(engine::TypeInfo<ExamineItem>& t);
};

NAREI_ENUM(ExamineItem::type, {"Object", 0}, {"Paper", 1});
