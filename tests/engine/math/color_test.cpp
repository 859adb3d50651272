/*
 * Checks parsing of HTML colour text, hex output, byte conversion and the arithmetic on Color. Two
 * tables drive the parser: accepted text is compared with an expected colour, and rejected text
 * must leave the output argument as it was. The remaining tests work on fixed values, and one
 * feeds formatted text back into the parser so that both directions have to agree.
 */
#include "engine/math/color.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Channels are given as 0 to 255, with full alpha by default. The casts wrap modulo 256, so an
// argument of 256 would silently become 0.
Color fromBytes(int r, int g, int b, int a = 255)
{
    return Color::fromColor32(Color32(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                      static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)));
}

struct HtmlCase {
    // Ends up in the gtest name, so it must be unique within the table and hold just letters,
    // digits or underscores.
    std::string name;
    std::string text;
    Color expected;
};

class ColorHtmlParseTest : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(ColorHtmlParseTest, ParsesCodesAndNames)
{
    const HtmlCase& c = GetParam();
    // No row expects clear, so a parser that returned true without writing to out would fail the
    // comparison.
    Color out = Color::clear();
    ASSERT_TRUE(Color::tryParseHtml(c.text, out)) << '"' << c.text << '"';
    EXPECT_EQ(out, c.expected) << '"' << c.text << '"';
}

// A short code doubles its digits: #0F08 reads as 00 FF 00 88. The name green is the half-bright
// 00 80 00, while lime is the full 00 FF 00.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorHtmlParseTest,
    ::testing::Values(HtmlCase{"LongCode", "#FF0000", Color::red()},
                      HtmlCase{"LongCodeLowerCase", "#abcdef", fromBytes(0xab, 0xcd, 0xef)},
                      HtmlCase{"LongCodeWithAlpha", "#12345678", fromBytes(0x12, 0x34, 0x56, 0x78)},
                      HtmlCase{"ShortCode", "#f00", Color::red()},
                      HtmlCase{"ShortCodeWithAlpha", "#0F08", fromBytes(0x00, 0xff, 0x00, 0x88)},
                      HtmlCase{"Green", "green", fromBytes(0x00, 0x80, 0x00)},
                      HtmlCase{"LimeAnyCase", "LiMe", fromBytes(0x00, 0xff, 0x00)},
                      HtmlCase{"Orange", "orange", fromBytes(0xff, 0xa5, 0x00)},
                      HtmlCase{"Grey", "grey", fromBytes(0x80, 0x80, 0x80)},
                      HtmlCase{"Gray", "gray", fromBytes(0x80, 0x80, 0x80)},
                      HtmlCase{"LightBlue", "lightblue", fromBytes(0xad, 0xd8, 0xe6)},
                      HtmlCase{"Brown", "brown", fromBytes(0xa5, 0x2a, 0x2a)},
                      HtmlCase{"Aqua", "aqua", Color::cyan()},
                      HtmlCase{"Magenta", "magenta", Color::magenta()}),
    [](const ::testing::TestParamInfo<HtmlCase>& info) { return info.param.name; });

struct RejectCase {
    std::string name;
    std::string text;
};

class ColorHtmlRejectTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ColorHtmlRejectTest, RejectsAndLeavesOutputUntouched)
{
    const Color before(0.1f, 0.2f, 0.3f, 0.4f);
    Color out = before;
    EXPECT_FALSE(Color::tryParseHtml(GetParam().text, out)) << '"' << GetParam().text << '"';
    EXPECT_EQ(out, before);
}

// Accepted codes have 3, 4, 6 or 8 digits, and these rows probe the counts around them. Spaces are
// not trimmed, and a name must match as a whole.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorHtmlRejectTest,
    ::testing::Values(RejectCase{"Empty", ""}, RejectCase{"HashOnly", "#"}, RejectCase{"TwoDigits", "#12"},
                      RejectCase{"FiveDigits", "#12345"}, RejectCase{"SevenDigits", "#1234567"},
                      RejectCase{"NineDigits", "#123456789"}, RejectCase{"NotHex", "#GG0000"},
                      RejectCase{"CodeWithoutHash", "FF0000"}, RejectCase{"NamePrefix", "reddish"},
                      RejectCase{"LeadingSpace", " red"}, RejectCase{"TrailingSpace", "#ff0000 "},
                      RejectCase{"UnknownName", "pink"}),
    [](const ::testing::TestParamInfo<RejectCase>& info) { return info.param.name; });

TEST(ColorTest, HtmlOutputRoundTrips)
{
    // Times 255 the channels are 51, 102, 153 and 204, which is 33, 66, 99 and CC in hex, so no
    // precision is lost on the way through bytes.
    const Color c(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(c.toHtmlRGBA(), "336699CC");
    EXPECT_EQ(c.toHtmlRGB(), "336699");
    Color back;
    ASSERT_TRUE(Color::tryParseHtml("#" + c.toHtmlRGBA(), back));
    EXPECT_EQ(back.toColor32(), c.toColor32());
    EXPECT_EQ(back, c);

    // Out-of-range channels clamp; 127.5 rounds to the even 128.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f, 1.0f).toHtmlRGBA(), "FF0080FF");
}

TEST(ColorTest, Color32ConversionRounds)
{
    // 0.25 * 255 is 63.75, which rounds up to 64; truncation would give 63.
    EXPECT_EQ(Color(0.5f, 1.0f, 0.0f, 0.25f).toColor32(), Color32(128, 255, 0, 64));
    EXPECT_EQ(Color::fromColor32(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(ColorTest, LerpClampsAndArithmeticIsChannelWise)
{
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 4.0f), Color::white());
    // With t = 2 the step from black to gray is doubled, 2 * 0.5 = 1, while alpha stays at 1
    // because both ends are opaque.
    EXPECT_EQ(Color::lerpUnclamped(Color::black(), Color::gray(), 2.0f), Color::white());
    EXPECT_EQ(Color::red() * Color::yellow(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The scalar multiplies alpha as well as the colour channels.
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace engine
