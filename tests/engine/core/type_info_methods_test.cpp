// Type tables: which member functions register, how they are called by name, and name clashes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/field_codecs.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// The methods cover the signature shapes a member can have: by value, by const reference, const,
// noexcept and both together. Each body leaves a trace in a field, which is how a test tells that
// a call by name really arrived.
struct Panel : Behaviour {
    std::string lastName;
    int reads = 0;
    int resets = 0;
    float volume = 0.0f;

    // The view is copied into an owned string because its characters belong to the caller and may
    // be gone once the call returns.
    void ShowView(std::string_view name) { lastName = std::string(name); }
    void ShowLine(const std::string& line) noexcept { lastName = line; }
    // A const method must still leave a trace, so it writes through a const_cast. That is defined
    // behaviour only as long as the Panel object itself is not declared const.
    int ReadCount() const { return ++const_cast<Panel*>(this)->reads; }
    void Reset() const noexcept { ++const_cast<Panel*>(this)->resets; }
    void SetVolume(const float& v) { volume = v; }
    // The parameter is taken by value so that the text lives in the coroutine frame; a view or
    // reference could dangle after the first suspension.
    Sequence Blink(std::string what) const {
        const_cast<Panel*>(this)->lastName = "blink " + std::string(what);
        co_await nextFrame();
    }
    static void describe(TypeInfo<Panel>& t) {
        t.method("ShowView", &Panel::ShowView);
        t.method("ShowLine", &Panel::ShowLine);
        t.method("ReadCount", &Panel::ReadCount);
        t.method("Reset", &Panel::Reset);
        t.method("SetVolume", &Panel::SetVolume);
        t.sequence("Blink", &Panel::Blink);
    }
};

/// A method of a base type registered on the derived one.
struct FancyPanel : Panel {
    static void describe(TypeInfo<FancyPanel>& t) {
        t.base<Panel>();
        // The member pointer has type "member of Panel", not of FancyPanel, so registration has to
        // accept a pointer to a base's member. The new name sits beside the inherited ShowView and
        // does not replace it.
        t.method("ShowTitle", &Panel::ShowView);
    }
};

struct TypeInfoMethodTest : ::testing::Test {
    engine::testing::TestWorld tw;
    Panel* panel = nullptr;
    // The type is registered before a component of it is added. The log is cleared last, so the
    // exact error counts in the tests start from zero.
    void SetUp() override {
        TypeRegistry::add<Panel>("Panel");
        panel = &tw.create("panel").addComponent<Panel>();
        tw.clearLog();
    }
};

struct CallCase {
    const char* name;
    const char* method;
    Value argument;
    ValueKind kind;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

class TypeInfoCallTest : public TypeInfoMethodTest, public ::testing::WithParamInterface<CallCase> {};

}  // namespace

TEST_P(TypeInfoCallTest, MemberRegistersWithItsArgumentKindAndIsCallable) {
    const CallCase& c = GetParam();
    const MethodInfo* m = panel->type().method(c.method);
    // An assertion that ends the test, because the next line dereferences the pointer.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->argument, c.kind);
    EXPECT_TRUE(tw.world().invoke(*panel, c.method, c.argument, true)) << tw.logText();
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

// A method without a parameter is expected to report ValueKind::None and is called with an empty
// Value. The first field also becomes the test's name suffix, so it must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Members, TypeInfoCallTest,
    ::testing::Values(CallCase{"StringView", "ShowView", Value("Options"), ValueKind::String},
                      CallCase{"Noexcept", "ShowLine", Value("line"), ValueKind::String},
                      CallCase{"Const", "ReadCount", Value(), ValueKind::None},
                      CallCase{"ConstNoexcept", "Reset", Value(), ValueKind::None},
                      CallCase{"ConstReference", "SetVolume", Value(0.5f), ValueKind::Float}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypeInfoMethodTest, CallsByNameReachTheMembers) {
    tw.world().invoke(*panel, "ShowView", Value("Options"), true);
    EXPECT_EQ(panel->lastName, "Options") << "the view must outlive the conversion from the value";
    tw.world().invoke(*panel, "Reset", Value(), true);
    tw.world().invoke(*panel, "ReadCount", Value(7), true);  // a method without a parameter takes any value
    EXPECT_EQ(panel->resets, 1);
    EXPECT_EQ(panel->reads, 1);
    // An int is accepted where a float is wanted: Value(2) arrives as 2.0f.
    tw.world().invoke(*panel, "SetVolume", Value(2), true);
    EXPECT_EQ(panel->volume, 2.0f);

    // The conversion does not go from int to string: the call returns false and the reason is
    // logged.
    EXPECT_FALSE(tw.world().invoke(*panel, "ShowView", Value(3), true));
    EXPECT_TRUE(tw.logContains("cannot pass int 3 as string")) << tw.logText();
}

TEST_F(TypeInfoMethodTest, ConstSequenceStartsByName) {
    tw.step();
    // No step follows this call, yet lastName is already set below: the body runs up to its first
    // co_await inside startSequence, then stays suspended there, which counts as running.
    SequenceHandle h = panel->startSequence(std::string_view("Blink"), Value("eyes"));
    EXPECT_TRUE(h.isRunning());
    EXPECT_EQ(panel->lastName, "blink eyes");
}

TEST_F(TypeInfoMethodTest, BaseMemberRegistersOnTheDerivedType) {
    auto& fancy = tw.create("fancy").addComponent<FancyPanel>();
    EXPECT_NE(fancy.type().method("ShowView"), nullptr);
    EXPECT_TRUE(tw.world().invoke(fancy, "ShowTitle", Value("Title"), true));
    EXPECT_EQ(fancy.lastName, "Title");
}

TEST_F(TypeInfoMethodTest, SecondTypeUnderATakenNameIsAnErrorAtRegistration) {
    struct OtherPanel : Behaviour {};
    // The clash is logged, but the second type still gets a descriptor of its own. Lookup by name
    // keeps giving Panel, while lookup by type_index gives the new one.
    const TypeDescriptor& d = TypeRegistry::add<OtherPanel>("Panel");
    EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();
    EXPECT_TRUE(tw.logContains("Type name 'Panel' is already registered")) << tw.logText();
    EXPECT_EQ(TypeRegistry::find("Panel"), &panel->type()) << "the first type keeps the name";
    EXPECT_EQ(TypeRegistry::find(std::type_index(typeid(OtherPanel))), &d);

    TypeRegistry::add<Panel>("Panel");  // the same type again is no clash
    EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();
}

TEST(TypeInfoArgumentTest, SupportedArgumentKindsAreExactlyTheNamedOnes) {
    // These are compile-time checks, so a wrong answer stops the build instead of failing a test.
    static_assert(NamedArgument<std::string_view> && NamedArgument<const std::string&> && NamedArgument<int> &&
                  NamedArgument<bool> && NamedArgument<Space> && NamedArgument<const Vector3&> &&
                  NamedArgument<Ref<GameObject>> && NamedArgument<Transform*>);
    // Vector2 is refused although a const Vector3& is accepted, and a plain pointer such as int*
    // is refused although Transform* passes.
    static_assert(!NamedArgument<Vector2> && !NamedArgument<const char*> && !NamedArgument<std::vector<int>> &&
                  !NamedArgument<Color> && !NamedArgument<int*>);
    SUCCEED();
}
