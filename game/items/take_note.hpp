// A journal or ward page lying in the level: taken by the player, or burnt.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class TakeNote : public engine::Behaviour {
public:
    /// 0-based journal page number.
    int pageNumber = 0;
    /// A ward page, not a journal page.
    bool hasYangireWard = false;
    /// The fire effect shown when the page burns.
    engine::Ref<engine::GameObject> fireObj;
    bool burntPage = false;

    void onFirstFrame() override;

    void UseObject() { TakePage(); }
    /// Takes the page, or says by a hint why not.
    void TakePage();
    /// Blackens and burns the page, which is hidden 2 s later.
    void SetPagesOnFire();
    void DestroyPage();
    void DestroyFireObj();

    static void describe(engine::TypeInfo<TakeNote>& t);
};
