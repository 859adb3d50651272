/*
 * Pins the contract of the engine's JSON reader and writer: member order, indentation, failure
 * reasons, a nesting limit and the handling of invalid UTF-8. Parsing yields an optional and fills
 * an error string if one is passed.
 */
#include "engine/platform/json.hpp"

#include <gtest/gtest.h>

#include "engine/core/json.hpp"

namespace {

using engine::Json;

TEST(JsonTest, ParseKeepsMemberOrderAndDumpIndents) {
    const auto json = engine::parseJson(R"({"scene":"Level1","dateTime":"2024-01-02 03:04:05","a":[1,2.5]})");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(engine::dumpJson(*json, -1), R"({"scene":"Level1","dateTime":"2024-01-02 03:04:05","a":[1,2.5]})");
    // Without an indent argument the dump uses two spaces per level, while -1 above gives one
    // compact line. Putting z before a would expose a writer that sorts its keys.
    EXPECT_EQ(engine::dumpJson(Json{{"z", 1}, {"a", "x"}}), "{\n  \"z\": 1,\n  \"a\": \"x\"\n}");
}

TEST(JsonTest, BadTextGivesNoneAndAReason) {
    for (const char* text : {"", "{", R"({"a":1} trailing)", "[1,]", R"({"a": tru})", "\"unterminated"}) {
        std::string error;
        EXPECT_EQ(engine::parseJson(text, &error), std::nullopt) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_NE(error.front(), '[') << error;
    }
}

TEST(JsonTest, DeepNestingIsRejectedNotOverflowed) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string error;
    EXPECT_EQ(engine::parseJson(deep, &error), std::nullopt);
    EXPECT_NE(error.find("nesting"), std::string::npos);

    const int limit = engine::kMaxJsonDepth;
    // The limit is inclusive: exactly kMaxJsonDepth nested arrays still parse.
    EXPECT_TRUE(engine::parseJson(std::string(limit, '[') + std::string(limit, ']')).has_value());
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(engine::parseJson("[\"" + std::string(1000, '[') + "\\\"\"]").has_value());
}

TEST(JsonTest, DumpReplacesInvalidUtf8) {
    const Json json = {{"name", std::string("ok\xFF")}};
    const std::string text = engine::dumpJson(json, -1);
    // The byte 0xFF can't occur in UTF-8, so it comes out as U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(text, "{\"name\":\"ok\xEF\xBF\xBD\"}");
    EXPECT_TRUE(engine::parseJson(text).has_value());
}

}  // namespace
