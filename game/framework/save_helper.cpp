/*
 * Passes save and load requests to the components of one object as messages and holds the value
 * map they hand back through SetArray, which is kept a JSON object so that it can serve as a
 * record.
 */
#include "game/framework/save_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"

void SaveHelper::describe(engine::TypeInfo<SaveHelper>& t) {
    t.method("CallScriptGetValues", &SaveHelper::CallScriptGetValues);
    t.method("ValuesCount", &SaveHelper::ValuesCount);
}

void SaveHelper::CallScriptGetValues() {
    gameObject().sendMessage("OnSave");
}

void SaveHelper::LoadSavedValues(const engine::Json& record) {
    // The record travels as JSON text, so each receiver has to parse it again.
    gameObject().sendMessage("OnLoad", engine::Value(record.dump()));
}

void SaveHelper::SetArray(engine::Json map) {
    // The map becomes a save record, which is always an object.
    if (!map.is_object()) {
        engine::log::warning("SaveHelper on " + gameObject().name() + ": a value map must be a JSON object; it is left empty");
        map = engine::Json::object();
    }
    m_dictionaryArray = std::move(map);
}

int SaveHelper::ValuesCount() {
    return m_dictionaryArray.is_object() ? static_cast<int>(m_dictionaryArray.size()) : 0;
}
