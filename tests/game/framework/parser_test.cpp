/*
 * Checks how stored text becomes typed values. A table of cases goes through ConvertType, which
 * picks the conversion from a runtime type and answers with an optional variant; the plain tests
 * cover the typed Convert template, colours and vectors. Text that cannot be read gives nothing
 * and a warning, an unhandled type gives nothing without one, and a colour falls back to
 * transparent black. The test world is there to capture the log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/testing/test_world.hpp"
#include "game/framework/parser.hpp"

using Orvanthe::Helper::Parser::Parser;
using engine::Color;
using engine::KeyCode;

namespace {

struct ConvertCase {
    const char* name;
    std::type_index type;
    const char* text;
    std::optional<Parser::Value> expected;  // nothing: the text is refused
};

// The in-place tag fixes which alternative of the variant is filled. Without it the constructor
// would choose one from the argument, and the index check could no longer tell a wrong type from a
// wrong value.
template <class T>
ConvertCase ok(const char* name, const char* text, T value) {
    return {name, typeid(T), text, Parser::Value(std::in_place_type<T>, value)};
}
template <class T>
ConvertCase refused(const char* name, const char* text) {
    return {name, typeid(T), text, std::nullopt};
}

class ParserConvertTest : public ::testing::TestWithParam<ConvertCase> {
protected:
    engine::testing::TestWorld tw;  // captures the log
};

}  // namespace

TEST_P(ParserConvertTest, ReadsStoredText) {
    const ConvertCase& c = GetParam();
    const std::optional<Parser::Value> got = Parser::ConvertType(c.type, c.text);
    // Must be an ASSERT: if only one side held a value, the code below would dereference an empty
    // optional.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << "text \"" << c.text << "\"";
    if (got) {
        EXPECT_EQ(got->index(), c.expected->index());
        EXPECT_TRUE(*got == *c.expected) << "text \"" << c.text << "\"";
    } else {
        EXPECT_EQ(tw.logCount(engine::LogLevel::Warning), 1) << "a refused text is reported once";
    }
}

// The less obvious rows mark the limits. 12.5 becomes 13, which rounding half to even would not
// give. A single comma counts as a decimal separator, so "3,4" is 3.4 and rounds to 3, but a
// second comma is refused. 3000000000 is above the int32 maximum of 2147483647 yet fits uint32.
// 1e40 is beyond the float maximum of about 3.4e38. In the colour, the last pair 80 is hexadecimal
// for 128, hence an alpha of 128/255.
INSTANTIATE_TEST_SUITE_P(
    Types, ParserConvertTest,
    ::testing::Values(
        ok<std::int32_t>("Int", "42", 42), ok<std::int32_t>("IntNegativeWithSpaces", "  -7 ", -7),
        ok<std::int32_t>("IntLeadingPlus", "+5", 5),
        ok<std::int32_t>("IntFromSliderFractionRounds", "12.5", 13),
        ok<std::int32_t>("IntFromLocalisedFraction", "3,4", 3),
        refused<std::int32_t>("IntGarbage", "12abc"), refused<std::int32_t>("IntEmpty", ""),
        refused<std::int32_t>("IntSignTwice", "+-5"), refused<std::int32_t>("IntOverflow", "3000000000"),
        ok<std::uint32_t>("UInt", "3000000000", 3000000000u), refused<std::uint32_t>("UIntNegative", "-1"),
        ok<std::int64_t>("Int64", "-9000000000", -9000000000LL),
        ok<std::uint64_t>("UInt64", "18446744073709551615", UINT64_MAX),
        ok<float>("FloatInvariant", "0.75", 0.75f), ok<float>("FloatLocalisedComma", "0,75", 0.75f),
        ok<float>("FloatExponent", "1.5e2", 150.0f), ok<float>("FloatWhole", "2", 2.0f),
        refused<float>("FloatThousandsLike", "1,000,5"), refused<float>("FloatNaN", "nan"),
        refused<float>("FloatInfinity", "inf"), refused<float>("FloatOutOfRange", "1e40"),
        ok<double>("Double", "0.1", 0.1),
        ok<bool>("BoolAnyCase", "True", true), ok<bool>("BoolLower", " false ", false),
        refused<bool>("BoolNumber", "1"),
        ok<char>("Char", "q", 'q'), refused<char>("CharTooLong", "qq"),
        ok<std::int16_t>("Int16", "-32768", static_cast<std::int16_t>(-32768)),
        refused<std::int16_t>("Int16Overflow", "40000"),
        ok<std::uint8_t>("Byte", "255", static_cast<std::uint8_t>(255)), refused<std::uint8_t>("ByteOverflow", "256"),
        ok<KeyCode>("KeyByName", "LeftShift", KeyCode::LeftShift), ok<KeyCode>("KeyNone", "None", KeyCode::None),
        refused<KeyCode>("KeyNamesAreCaseSensitive", "leftshift"),
        ok<Color>("ColorRGBA", "#FF000080", Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f))),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParserTest, TypedConvertMatchesConvertType) {
    engine::testing::TestWorld tw;
    // 0.25 is exact in binary, so comparing with EXPECT_EQ needs no tolerance.
    EXPECT_EQ(Parser::Convert<float>("0,25"), 0.25f);
    EXPECT_EQ(Parser::Convert<int>("-3"), -3);
    EXPECT_EQ(Parser::Convert<KeyCode>("E"), KeyCode::E);
    EXPECT_EQ(Parser::Convert<bool>("maybe"), std::nullopt);
}

// The type is at fault here, not the text, so unlike a refused text it leaves no warning.
TEST(ParserTest, UnhandledTypeGivesNothingQuietly) {
    engine::testing::TestWorld tw;
    EXPECT_EQ(Parser::ConvertType(typeid(std::string), "text"), std::nullopt);
    EXPECT_EQ(tw.logCount(engine::LogLevel::Warning), 0);
}

TEST(ParserTest, ColourThatDoesNotParseIsTransparentBlack) {
    engine::testing::TestWorld tw;
    // The last two look nearly right: one has five digits after the hash, the other has six but
    // lacks the hash.
    for (const char* text : {"not a colour", "", "#12345", "FF0000"}) {
        const Color c = Parser::ParseColor(text);
        EXPECT_EQ(c, Color(0.0f, 0.0f, 0.0f, 0.0f)) << "\"" << text << "\"";
        EXPECT_EQ(c.a, 0.0f);
    }
    EXPECT_EQ(Parser::ParseColor("#00FF00FF"), Color(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST(ParserTest, VectorsParseEachComponentOrNothing) {
    engine::testing::TestWorld tw;
    EXPECT_EQ(Parser::ParseVector3("1.5", "-2", "3e1"), engine::Vector3(1.5f, -2.0f, 30.0f));
    // The number of arguments selects the overload: two strings give a Vector2, three a Vector3.
    EXPECT_EQ(Parser::Convert("0,5", "4"), engine::Vector2(0.5f, 4.0f));
    EXPECT_EQ(Parser::Convert("1", "2", "3"), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Parser::ParseVector4("1", "2", "3", "4"), engine::Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    const std::optional<engine::Quaternion> q = Parser::ParseQuaternion("0", "0", "0", "1");
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->w, 1.0f);

    // One unreadable component voids the whole vector; the two good ones are not returned. An
    // empty component counts as unreadable too.
    EXPECT_EQ(Parser::ParseVector3("1", "x", "3"), std::nullopt);
    EXPECT_EQ(Parser::ParseQuaternion("0", "0", "", "1"), std::nullopt);
    // The log quotes the offending component, so a reader can find which of them failed.
    EXPECT_TRUE(tw.logContains("\"x\""));
}
