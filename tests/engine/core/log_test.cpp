/*
 * Checks the text that the logger hands to its sink: control characters arrive escaped, and
 * overlong lines arrive shortened in the middle. Each test keeps a SinkCapture alive while it logs
 * one message and then inspects the single captured line.
 */
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

/// The lines that reach the sink while alive.
struct SinkCapture {
    // Owned copies, so the lines stay readable after the sink call returns.
    std::vector<std::string> lines;
    SinkCapture() {
        // The sink holds this object's address, so a capture must stay where it was built.
        log::setSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    // Removes the sink before lines goes away; a later log call would otherwise write into a dead
    // object.
    ~SinkCapture() { log::setSink({}); }
};

// Both texts are std::string because one case has a zero byte in the middle, where a C string
// would end.
struct EscapeCase {
    const char* name;
    std::string written;
    std::string printed;

    friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
};

class LogEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(LogEscapeTest, ControlCharactersAreEscapedAndTheRestKept) {
    SinkCapture capture;
    log::warning(GetParam().written);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0], GetParam().printed);
}

// Bytes C2 9B are the UTF-8 form of the control U+009B and get escaped, while C2 A0 is U+00A0,
// just past that control range, and is kept. A backslash already in the text is not doubled.
INSTANTIATE_TEST_SUITE_P(
    Table, LogEscapeTest,
    ::testing::Values(EscapeCase{"LineBreakCannotForgeALine", "Pick up \"Key\nerror: forged\"", "Pick up \"Key\\nerror: forged\""},
                      EscapeCase{"CarriageReturnAndTab", "a\rb\tc", "a\\rb\\tc"},
                      EscapeCase{"TerminalEscape", "name \x1B[2J", "name \\x1B[2J"},
                      EscapeCase{"Nul", std::string("a\0b", 3), "a\\x00b"},
                      EscapeCase{"Delete", "a\x7F", "a\\x7F"},
                      EscapeCase{"EncodedC1Control", "a\xC2\x9B" "b", "a\\u009Bb"},
                      EscapeCase{"PrintableTextAndTagsUnchanged", "<color=red>Caf\xC3\xA9 \xC2\xA0\xE2\x9C\x93</color> \\n",
                                 "<color=red>Caf\xC3\xA9 \xC2\xA0\xE2\x9C\x93</color> \\n"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST(LogTest, AVeryLongValueIsShortenedKeepingTheLinesStartAndEnd) {
    SinkCapture capture;
    const std::string name(100 * 1024, 'n');
    log::error("Load: \"" + name + "\" is missing");
    ASSERT_EQ(capture.lines.size(), 1u);
    const std::string& line = capture.lines[0];
    EXPECT_LE(line.size(), log::kMaxLineBytes);
    // rfind with position 0 only matches at the start of the line.
    EXPECT_EQ(line.rfind("Load: \"nnn", 0), 0u) << line.substr(0, 40);
    EXPECT_TRUE(line.ends_with("nnn\" is missing")) << line.substr(line.size() - 40);
    EXPECT_NE(line.find(" bytes cut ...] "), std::string::npos);
}

TEST(LogTest, ShorteningNeverSplitsACharacter) {
    SinkCapture capture;
    std::string text = "x";
    // Makes 15001 bytes, which must exceed log::kMaxLineBytes for a cut to happen at all.
    for (int i = 0; i < 5000; ++i) text += "\xE2\x9C\x93";  // three bytes each, first one off the even byte counts
    log::info(text);
    ASSERT_EQ(capture.lines.size(), 1u);
    const std::string& line = capture.lines[0];
    const std::size_t cut = line.find(" [... ");
    ASSERT_NE(cut, std::string::npos);
    // Skips the six characters of the marker's end to reach the first kept byte after it.
    const std::size_t resume = line.find(" ...] ") + 6;
    // The leading x is taken off; what remains must be whole three-byte characters.
    EXPECT_EQ((cut - 1) % 3, 0u) << "the kept start ends inside a character";
    EXPECT_EQ((line.size() - resume) % 3, 0u) << "the kept end starts inside a character";
    EXPECT_EQ(static_cast<unsigned char>(line[resume]), 0xE2);
}

}  // namespace
}  // namespace engine
