/*
 * Checks what a type's describe function puts in its type table: the type name reported for a
 * field, the arity and kinds of a method, and what a derived type takes from its base. Types are
 * registered first, then read through the returned TypeDescriptor, and methods are called through
 * MethodInfo on a live component. Registering the same type under the same name recurs across
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/type_info.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

enum class Mood { Calm = 0, Angry = 3 };

}  // namespace

// The macro is used at global scope, between two blocks of the unnamed namespace; Mood is still
// visible here. Names are paired with explicit values because these have a gap, 0 and 3.
NAREI_ENUM(Mood, {"Calm", 0}, {"Angry", 3});

namespace {

struct Note {
    std::string text;
    static void describe(TypeInfo<Note>& t) { t.field("text", &Note::text); }
};

struct Catalogued : Behaviour {
    int count = 0;
    float speed = 1.5f;
    Mood mood = Mood::Calm;
    Ref<GameObject> target;
    std::vector<Note> notes;
    std::vector<std::string> calls;

    // The log entry holds both arguments, so a call that lost or swapped one would show in the
    // text.
    void Hurt(float amount, bool serious) { calls.push_back(std::to_string(amount) + (serious ? " serious" : "")); }
    void Ping() { calls.push_back("Ping"); }

    static void describe(TypeInfo<Catalogued>& t) {
        t.field("count", &Catalogued::count);
        t.saveable("speed", &Catalogued::speed);
        t.field("mood", &Catalogued::mood);
        t.field("target", &Catalogued::target);
        t.field("notes", &Catalogued::notes);
        t.method("Hurt", &Catalogued::Hurt);
        t.method("Ping", &Catalogued::Ping);
    }
};

struct Derived : Catalogued {
    // Derived registers nothing itself, so whatever is found on its descriptor came through the
    // base.
    static void describe(TypeInfo<Derived>& t) { t.base<Catalogued>(); }
};

TEST(TypeInfoTest, FieldsNameWhatTheyHold) {
    const TypeDescriptor& d = TypeRegistry::add<Catalogued>("Catalogued");
    TypeRegistry::add<Note>("Note");
    // The helper dereferences the field lookup directly, so it must be given only names that
    // Catalogued registers.
    auto typeOf = [&](const char* field) { return d.field(field)->typeName(); };
    EXPECT_EQ(typeOf("count"), "int");
    EXPECT_EQ(typeOf("speed"), "float");
    EXPECT_EQ(typeOf("mood"), "enum Mood (Calm, Angry)");
    EXPECT_EQ(typeOf("target"), "ref GameObject");
    EXPECT_EQ(typeOf("notes"), "list of record Note");
    EXPECT_TRUE(d.field("speed")->saveable);
}

TEST(TypeInfoTest, MethodOfTwoArgumentsIsCalledWithTwoValuesAndRefusesOne) {
    engine::testing::TestWorld tw;
    TypeRegistry::add<Catalogued>("Catalogued");
    const TypeDescriptor& d = TypeRegistry::add<Derived>("Derived");
    Derived& c = tw.create("Holder").addComponent<Derived>();
    const MethodInfo* hurt = d.method("Hurt");
    ASSERT_NE(hurt, nullptr) << "a base's two-argument method is inherited";
    EXPECT_EQ(hurt->arity, 2);
    EXPECT_EQ(hurt->argument, ValueKind::Float);
    EXPECT_EQ(hurt->secondArgument, ValueKind::Bool);
    EXPECT_EQ(d.method("Ping")->arity, 0);

    std::string error;
    // The call takes an untyped object pointer, which d.self makes from the component. The int 30
    // is converted to the float parameter.
    EXPECT_TRUE(hurt->invokeTwo(d.self(&c), Value(30), Value(true), error)) << error;
    // The first value fits and the second does not; the whole call is refused, with the reason in
    // the error string.
    EXPECT_FALSE(hurt->invokeTwo(d.self(&c), Value(30), Value("no"), error));
    EXPECT_NE(error.find("cannot pass string"), std::string::npos) << error;
    // messages and delayed calls carry one value: the method is not called with half of its arguments
    EXPECT_FALSE(tw.world().invoke(c, "Hurt", Value(5), true));
    // A single entry proves that neither refused call reached the body. std::to_string prints a
    // float with six decimals, hence 30.000000.
    EXPECT_EQ(c.calls, (std::vector<std::string>{"30.000000 serious"}));
}

TEST(TypeInfoTest, RegistryListsEveryRegisteredType) {
    TypeRegistry::add<Catalogued>("Catalogued");
    bool found = false;
    for (const TypeDescriptor* d : TypeRegistry::all()) found = found || d->name() == "Catalogued";
    EXPECT_TRUE(found);
}

}  // namespace
