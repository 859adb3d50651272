// Must not compile: a method reached by name cannot take a Vector2. Built only by its CTest case.
#include "engine/core/game_object.hpp"
#include "engine/core/type_info.hpp"

struct Aimer : engine::Behaviour {
    void Aim(engine::Vector2) {}
    static void describe(engine::TypeInfo<Aimer>& t) { t.method("Aim", &Aimer::Aim); }
};

const engine::TypeDescriptor& aimer = engine::TypeRegistry::add<Aimer>("Aimer");
