// A trigger zone that makes one full save when the player first walks into it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"

class SaveGameHandler;

class Autosave : public engine::Behaviour {
public:
    /// The zone has saved; kept by its SaveObject so a loaded level does not save here again.
    bool isPlayed = false;
    /// The hub object "GAMEMANAGER".
    engine::Ref<engine::GameObject> gamemanager;
    engine::Ref<SaveGameHandler> saveGame;

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeInfo<Autosave>& t);

private:
    engine::Sequence autoSave();
    /// A save of this zone is being made; the zone does not start another meanwhile.
    bool saving_ = false;
};
