// The label on a key lying in the world: its id, the room it was made for and the text on its tag.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/text_label.hpp"
#include "game/world/ai_interactible_object.hpp"

/// No behaviour: the characters who look for, steal, hide and hang keys read and write it. The key
/// object also carries an InventoryItem whose InventoryID is the key id.
class KeyNameTag : public engine::Behaviour {
public:
    /// The room name the key was made for (the label when the key has no sign name).
    std::string roomName;
    int keyId = 0;
    /// The label on the key.
    engine::Ref<engine::TextLabel> textMesh;
    /// The key hook it hangs on.
    engine::Ref<AIInteractibleObject> keyHolder;
    /// The antagonist knows where this key lies.
    bool aiKnowsPos = false;
    bool pickedUp = false;

    static void describe(engine::TypeInfo<KeyNameTag>& t);
};
