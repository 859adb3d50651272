/*
 * Checks which JSON numbers a described integer or enum field accepts, and how a described method
 * turns a float argument into an int. Numbers registers its members by name; the tests look a
 * member up through TypeRegistry, write it with set or call it with invoke, and then read the
 * result back. A refused value must do two things: leave an error text and keep the old value.
 * Every test builds its own Numbers, so no case depends on another.
 */
#include "engine/core/field_codecs.hpp"
#include "engine/core/type_info.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace engine {
namespace {

// The one-byte underlying type matters to the table below: 257 cut down to 8 bits would be 1,
// which is Afraid, so the range has to be checked before narrowing.
enum class CodecMood : std::int8_t { Calm = 0, Afraid = 1 };

// The integers start at 7, a value no case writes, so a refused write that still zeroed or changed
// the field shows up.
struct Numbers {
    int count = 7;
    std::uint8_t level = 7;
    long long ticks = 7;
    std::uint64_t serial = 7;
    CodecMood mood = CodecMood::Calm;

    // Takes an int so that invoke has to convert the float it is given.
    void SetCount(int value) { count = value; }

    static void describe(TypeInfo<Numbers>& t) {
        t.field("count", &Numbers::count);
        t.field("level", &Numbers::level);
        t.field("ticks", &Numbers::ticks);
        t.field("serial", &Numbers::serial);
        t.field("mood", &Numbers::mood);
        t.method("SetCount", &Numbers::SetCount);
    }
};

/// The field's value read back as a JSON number text, for comparing every field type alike.
std::string valueOf(const Numbers& n, const std::string& field) {
    PathReferenceWriter writer;
    // Comparing dumped text keeps 18446744073709551615 exact, with no detour through a signed or
    // floating type.
    return TypeRegistry::get<Numbers>().field(field)->get(&n, writer).dump();
}

struct IntegerCase {
    const char* name;
    const char* field;
    // Kept as text so that a case can choose the number's form: "3" is parsed as an integer, "3.0"
    // as a float.
    const char* json;
    /// The value read back, or none when the number must be refused and the field left as it was.
    std::optional<const char*> expected;

    // GoogleTest finds this overload by argument lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.name; }
};

class FieldCodecIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(FieldCodecIntegerTest, IntegerFieldsTakeWholeNumbersInTheirRangeOnly) {
    const IntegerCase& c = GetParam();
    Numbers n;
    const std::string before = valueOf(n, c.field);
    NullReferenceReader reader;
    std::string error;
    const bool ok = TypeRegistry::get<Numbers>().field(c.field)->set(&n, Json::parse(c.json), reader, error);
    // Tests whether a text is present, not what it says; the comparison below is by content
    // because valueOf returns a std::string.
    if (c.expected) {
        EXPECT_TRUE(ok) << error;
        EXPECT_EQ(valueOf(n, c.field), *c.expected);
    } else {
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(valueOf(n, c.field), before);
    }
}

// Most cases sit on a limit or one past it. As a double the largest long long rounds up to 2^63,
// so comparing with <= against that rounded limit would let 9223372036854775808.0 in. The same
// 1e18 is refused by count and accepted by ticks, whose limit is about 9.22e18.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldCodecIntegerTest,
    ::testing::Values(IntegerCase{"IntLargest", "count", "2147483647", "2147483647"},
                      IntegerCase{"IntLowest", "count", "-2147483648", "-2147483648"},
                      IntegerCase{"IntJustAbove", "count", "2147483648", std::nullopt},
                      IntegerCase{"IntJustBelow", "count", "-2147483649", std::nullopt},
                      IntegerCase{"IntFromWholeFloat", "count", "3.0", "3"},
                      IntegerCase{"IntFromFraction", "count", "2.5", std::nullopt},
                      IntegerCase{"IntFromHugeFloat", "count", "1e300", std::nullopt},
                      IntegerCase{"IntFromFloatJustAbove", "count", "2147483648.0", std::nullopt},
                      IntegerCase{"IntFromFloat1e18", "count", "1e18", std::nullopt},
                      IntegerCase{"ByteLargest", "level", "255", "255"},
                      IntegerCase{"ByteJustAbove", "level", "256", std::nullopt},
                      IntegerCase{"ByteNegative", "level", "-1", std::nullopt},
                      IntegerCase{"ByteFromNegativeFloat", "level", "-1.0", std::nullopt},
                      IntegerCase{"LongFromFloat1e18", "ticks", "1e18", "1000000000000000000"},
                      IntegerCase{"LongLargest", "ticks", "9223372036854775807", "9223372036854775807"},
                      IntegerCase{"LongJustAbove", "ticks", "9223372036854775808", std::nullopt},
                      IntegerCase{"LongFromFloatTwoTo63", "ticks", "9223372036854775808.0", std::nullopt},
                      IntegerCase{"UnsignedLongLargest", "serial", "18446744073709551615", "18446744073709551615"},
                      IntegerCase{"UnsignedLongNegative", "serial", "-1", std::nullopt},
                      IntegerCase{"UnsignedLongFromFloatTwoTo64", "serial", "1.8446744073709552e19", std::nullopt},
                      IntegerCase{"EnumByNumber", "mood", "1", "1"},
                      IntegerCase{"EnumBeyondItsType", "mood", "257", std::nullopt}),
    [](const ::testing::TestParamInfo<IntegerCase>& info) { return std::string(info.param.name); });

// JSON text has no way to write these values, so they are built as doubles. NaN compares false
// with everything, so a check that only asks "too small or too large" would let it pass.
TEST(FieldCodecTest, IntegerFieldRefusesNaNAndInfinityBuiltInCode) {
    Numbers n;
    NullReferenceReader reader;
    const FieldInfo* count = TypeRegistry::get<Numbers>().field("count");
    for (double d : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        // Fresh in each round, so a message left by an earlier value cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(count->set(&n, Json(d), reader, error)) << d;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(n.count, 7);
}

TEST(FieldCodecTest, IntMethodTakesAFloatInTheIntRangeOnly) {
    Numbers n;
    const MethodInfo* setCount = TypeRegistry::get<Numbers>().method("SetCount");
    std::string error;
    // The fraction is cut towards zero: -2.75 becomes -2, where rounding would give -3. A JSON
    // field is stricter and refuses 2.5.
    ASSERT_TRUE(setCount->invoke(&n, Value(-2.75f), error)) << error;
    EXPECT_EQ(n.count, -2);
    // 2147483648.0f is exactly 2^31, one more than the largest int.
    for (float f : {1e30f, -1e30f, 2147483648.0f, std::numeric_limits<float>::quiet_NaN()}) {
        error.clear();
        EXPECT_FALSE(setCount->invoke(&n, Value(f), error)) << f;
        EXPECT_NE(error.find("as int"), std::string::npos) << error;
    }
    // Still the value of the accepted call, so none of the refused ones reached the setter.
    EXPECT_EQ(n.count, -2);
}

}  // namespace
}  // namespace engine
