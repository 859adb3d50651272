// A value map that the components of an object fill on "OnSave" and read back on "OnLoad".
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"

/// Receivers: "OnSave" (no argument) puts a new map into m_dictionaryArray through SetArray;
/// "OnLoad" gets the record as its JSON text (a string argument), since messages carry plain values.
class SaveHelper : public engine::Behaviour {
public:
    /// Member names to values; empty when created. A JSON object, so it has no field codec and is
    /// saved as the object's record rather than through the type table.
    engine::Json m_dictionaryArray = engine::Json::object();

    /// Sends "OnSave" to every component of this object.
    void CallScriptGetValues();
    /// Sends "OnLoad" with the record to every component of this object.
    void LoadSavedValues(const engine::Json& record);

    void SetArray(engine::Json map);
    const engine::Json& GetArray() const { return m_dictionaryArray; }
    int ValuesCount();

    static void describe(engine::TypeInfo<SaveHelper>& t);
};
