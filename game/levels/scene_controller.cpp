// A room's lights, curtains and windows for scripted scenes.
#include "game/levels/scene_controller.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/math/color.hpp"

// Animation events call these methods by the quoted names, so a string changed here must be
// changed in the clips too.
void SceneController::describe(engine::TypeInfo<SceneController>& t) {
    t.field("sceneLight", &SceneController::sceneLight);
    t.field("lightMat", &SceneController::lightMat);
    t.field("curtains", &SceneController::curtains);
    t.field("windows", &SceneController::windows);
    t.method("TurnOffLight", &SceneController::TurnOffLight);
    t.method("TurnOnLight", &SceneController::TurnOnLight);
    t.method("TurnOnOrangeLight", &SceneController::TurnOnOrangeLight);
    t.method("ChangeCurtain", &SceneController::ChangeCurtain);
    t.method("CloseWindows", &SceneController::CloseWindows);
}

namespace {

// An index past the end is logged, while an empty reference within the list is skipped silently.
void show(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t index, bool shown) {
    if (index >= objects.size()) {
        engine::log::warning("SceneController: no object " + std::to_string(index) + " to switch");
        return;
    }
    if (engine::GameObject* o = objects[index].get()) o->setActive(shown);
}

// The material itself is changed, not a copy, so everything drawn with it lights up or goes dark
// together.
void emit(const std::vector<std::shared_ptr<engine::Material>>& mats, std::size_t index, bool lit) {
    if (index >= mats.size() || !mats[index]) {
        engine::log::warning("SceneController: no light material " + std::to_string(index));
        return;
    }
    mats[index]->setColor("_EmissionColor", lit ? engine::Color::white() : engine::Color::black());
}

// Hiding everything first means the caller needn't know which one was showing. With three objects,
// 1 leaves only the second visible, and -1 or 3 leaves none; that is a valid request, so nothing
// is logged.
void showOnly(const std::vector<engine::Ref<engine::GameObject>>& objects, int index) {
    for (const auto& o : objects)
        if (engine::GameObject* go = o.get()) go->setActive(false);
    if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return;
    if (engine::GameObject* go = objects[static_cast<std::size_t>(index)].get()) go->setActive(true);
}

// The orange light at index 3 and its material are left alone. With only two lights listed, both
// still switch and index 2 is logged.
void roomLights(SceneController& c, bool on) {
    for (std::size_t i = 0; i < 3; ++i) show(c.sceneLight, i, on);
    emit(c.lightMat, 0, on);
}

}  // namespace

void SceneController::TurnOffLight() { roomLights(*this, false); }
void SceneController::TurnOnLight() { roomLights(*this, true); }

void SceneController::TurnOnOrangeLight(int t) {
    if (t > 0) show(sceneLight, 3, true);
    emit(lightMat, 1, t > 0);
}

void SceneController::ChangeCurtain(int i) { showOnly(curtains, i); }
void SceneController::CloseWindows(int i) { showOnly(windows, i); }
