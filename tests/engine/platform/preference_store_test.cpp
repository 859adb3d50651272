/*
 * Exercises the preference store against real files in a temporary folder, with log lines captured
 * so that silence can be tested as well as warnings. A typical test writes or saves prefs.json,
 * loads it into a store, then saves and loads again through a second store, which shows what
 * reached the disk rather than what stayed in memory. Unreadable files and bad single entries are
 * run as parameterised cases. The last fixture covers the static Preferences front, which finds
 * its folder through Application and so needs both reset around a test.
 */
#include "engine/platform/preference_store.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/preferences.hpp"
#include "tests/engine/platform/platform_test_support.hpp"

namespace {

using engine::PreferenceStore;
using platform_test::LogCapture;
using platform_test::TempFolder;

// Gives a test its own folder and a log capture that is already running when the test body starts.
// The capture is declared last, so it is destroyed first and the log sink is released before the
// folder is removed.
struct PreferenceStoreTest : ::testing::Test {
    TempFolder dir;
    LogCapture logs;

    std::string prefsFile() const { return dir.file("prefs.json"); }
};

// Values that a careless text round trip would lose: inexact fractions, the sign of zero, both
// ends of the range, and infinities and NaN, which JSON numbers can't express.
const float kFloats[] = {0.1f,
                         1.0f / 3.0f,
                         -0.0f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN(),
                         std::bit_cast<float>(0x15ae43fdu)};  // its shortest decimal, read as a double, rounds away

// The first store lives in an inner block, so it is gone before the second one loads. Whatever the
// second store knows must have come from the file.
TEST_F(PreferenceStoreTest, ValuesAndTypesSurviveARestartBitForBit) {
    {
        PreferenceStore store;
        store.load(dir.path());
        store.setInt("QualitySettings", 3);
        store.setInt("min", std::numeric_limits<int>::min());
        store.setFloat("MasterVolume", 0.8f);
        // The keys are f0 to f8, in array order, and the reading loop below builds the same names.
        for (std::size_t i = 0; i < std::size(kFloats); ++i) store.setFloat("f" + std::to_string(i), kFloats[i]);
        store.setString("LevelToLoad", "Level \"1\" caf\xC3\xA9\n");
        store.setString("empty", "");
        ASSERT_TRUE(store.save());
    }

    PreferenceStore store;
    EXPECT_EQ(store.load(dir.path()), PreferenceStore::LoadResult::Loaded);
    EXPECT_EQ(store.getInt("QualitySettings"), 3);
    EXPECT_EQ(store.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat("MasterVolume")), std::bit_cast<std::uint32_t>(0.8f));
    for (std::size_t i = 0; i < std::size(kFloats); ++i) {
        // The default 99 is not in the table, so a lost entry can't pass for a stored value.
        const float read = store.getFloat("f" + std::to_string(i), 99.0f);
        // NaN compares unequal to itself and its payload bits are not part of the contract, so it
        // is enough that a NaN comes back.
        if (std::isnan(kFloats[i])) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            // Comparing bits rather than floats tells -0.0 from 0.0, which == treats as equal.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(kFloats[i])) << kFloats[i];
        }
    }
    EXPECT_EQ(store.getString("LevelToLoad"), "Level \"1\" caf\xC3\xA9\n");
    // An empty string is a stored value, distinct from a missing key. getString alone would not
    // show the difference if the default is empty too.
    EXPECT_TRUE(store.hasKey("empty"));
    // The type came back too: an int is not readable as a float, nor a float as an int.
    EXPECT_EQ(store.getFloat("QualitySettings", -1.0f), -1.0f);
    EXPECT_EQ(store.getInt("MasterVolume", -1), -1);
    EXPECT_TRUE(logs.lines().empty());
    // Saving must leave nothing else behind in the folder, such as a temporary file; entries()
    // lists hidden names too.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"});
    // The file is meant to be readable: a float is written as its short decimal 0.8, not as the
    // longer 0.800000011920929 that widening it to double would give.
    const auto text = engine::files::readText(prefsFile());
    EXPECT_NE(text->find(R"("MasterVolume": {
    "type": "float",
    "value": 0.8
  })"), std::string::npos) << *text;
}

// Setting a key again with another type replaces the entry, so the int 2 is gone once "two" is
// stored. A read with the wrong type gives the caller's default and does no conversion.
TEST_F(PreferenceStoreTest, AnEntryHasOneTypeAndWrongTypeReadsGiveTheDefault) {
    PreferenceStore store;
    store.load(dir.path());
    store.setInt("Language", 2);
    EXPECT_EQ(store.getString("Language", "none"), "none");
    store.setString("Language", "two");
    EXPECT_EQ(store.getInt("Language", 7), 7);
    EXPECT_EQ(store.getString("Language"), "two");
    EXPECT_FALSE(store.hasKey("missing"));
    EXPECT_EQ(store.getFloat("missing", 2.0f), 2.0f);
    EXPECT_EQ(store.getInt("missing"), 0);

    store.deleteKey("Language");
    EXPECT_FALSE(store.hasKey("Language"));
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.deleteAll();
    // Saving after deleteAll must write the empty state out; the fresh store below would otherwise
    // still find old entries in the file.
    ASSERT_TRUE(store.save());

    PreferenceStore reread;
    reread.load(dir.path());
    EXPECT_FALSE(reread.hasKey("a"));
}

TEST_F(PreferenceStoreTest, MissingFileStartsEmptySilently) {
    PreferenceStore store;
    // A missing folder is the normal first run, so it has its own result and logs nothing.
    EXPECT_EQ(store.load(dir.file("not-yet")), PreferenceStore::LoadResult::Missing);
    EXPECT_FALSE(store.hasKey("intro"));
    EXPECT_TRUE(logs.lines().empty());
    store.setInt("intro", 1);
    EXPECT_TRUE(store.save());  // creates the folder
    EXPECT_TRUE(engine::files::exists(dir.file("not-yet/prefs.json")));
}

TEST_F(PreferenceStoreTest, SaveFailureIsLoggedAndReported) {
    // A plain file sits where the store expects its folder, so prefs.json can't be created below
    // it. This makes the save fail without relying on file permissions.
    ASSERT_TRUE(engine::files::writeText(dir.file("blocker"), "a file where the folder should be"));
    PreferenceStore store;
    store.load(dir.file("blocker"));
    store.setInt("intro", 1);
    EXPECT_FALSE(store.save());
    // Load and save together give a single line, the error. A path blocked like this is not
    // reported twice.
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, engine::LogLevel::Error);
}

// One kind of unreadable file: the label becomes the test's name suffix and the content is written
// to prefs.json as it stands.
struct UnreadableCase {
    const char* label;
    const char* content;
};

// Combines the folder and log fixture with a parameter, so each case runs with a new folder and an
// empty log.
struct PreferenceStoreUnreadableTest : PreferenceStoreTest, ::testing::WithParamInterface<UnreadableCase> {};

// Follows a file that can't be parsed through load, change and two saves. The store starts empty
// with a warning, and the user's original text must survive as prefs.json.bad before anything
// overwrites prefs.json.
TEST_P(PreferenceStoreUnreadableTest, StartsEmptyWithOneWarningAndKeepsTheFileAsideBeforeTheFirstSave) {
    const std::string content = GetParam().content;
    ASSERT_TRUE(engine::files::writeText(prefsFile(), content));

    PreferenceStore store;
    EXPECT_EQ(store.load(dir.path()), PreferenceStore::LoadResult::Malformed);
    EXPECT_FALSE(store.hasKey("intro"));
    EXPECT_FALSE(store.hasKey("MasterVolume"));
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, engine::LogLevel::Warning);
    // The warning has to name both the damaged file and the place where it will be kept, so that a
    // user can recover it.
    EXPECT_NE(logs.lines()[0].text.find(prefsFile()), std::string::npos) << logs.lines()[0].text;
    EXPECT_NE(logs.lines()[0].text.find("prefs.json.bad"), std::string::npos) << logs.lines()[0].text;

    store.setInt("joystick", 1);
    // Neither loading nor setting a value touches the disk; the damaged file stays in place until
    // save is called.
    EXPECT_EQ(engine::files::readText(prefsFile()), content);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(engine::files::readText(dir.file("prefs.json.bad")), content);
    // Kept once: a later save does not replace the kept file with the store's own.
    store.setInt("joystick", 2);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(engine::files::readText(dir.file("prefs.json.bad")), content);

    PreferenceStore reread;
    EXPECT_EQ(reread.load(dir.path()), PreferenceStore::LoadResult::Loaded);
    EXPECT_EQ(reread.getInt("joystick"), 2);
    // The count is still the one warning from the first load: the saves and the second load, which
    // reads a sound file, added nothing.
    EXPECT_EQ(logs.lines().size(), 1u);
}

// The cases cover plain text, a file cut off in the middle of an entry, an empty file, and valid
// JSON whose root is an array. In the truncated case MasterVolume is complete, yet it is not
// salvaged: a file that doesn't parse as a whole gives no entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceStoreUnreadableTest,
    ::testing::Values(UnreadableCase{"NotJson", "this is not json"},
                      UnreadableCase{"Truncated", "{\n  \"MasterVolume\": {\"type\": \"float\", \"value\": 0.8},\n  \"intro\": {\"ty"},
                      UnreadableCase{"Empty", ""},
                      UnreadableCase{"NotAnObject", "[1, 2]"}),
    [](const auto& info) { return std::string(info.param.label); });

// If the backup can't be made, save must fail and leave the original alone, since replacing it
// would destroy the one copy of the user's data.
TEST_F(PreferenceStoreTest, AFileThatCannotBeKeptAsideIsNotReplaced) {
    const std::string content = "not json";
    ASSERT_TRUE(engine::files::writeText(prefsFile(), content));
    ASSERT_TRUE(engine::files::createDirectory(dir.file("prefs.json.bad")));  // in the way of the copy
    PreferenceStore store;
    store.load(dir.path());
    store.setInt("intro", 1);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(engine::files::readText(prefsFile()), content);
    // The first line is the warning from load, the second the error from the failed save.
    ASSERT_EQ(logs.lines().size(), 2u);
    EXPECT_EQ(logs.lines()[1].level, engine::LogLevel::Error);
}

// One damaged entry in an otherwise sound file. The why text must follow the entry's name directly
// in the log line.
struct BadEntryCase {
    const char* label;
    const char* entry;  // the "intro" member
    const char* why;
};

// Shares the folder and log fixture with the other store tests, but feeds it single bad entries
// instead of whole bad files.
struct PreferenceStoreBadEntryTest : PreferenceStoreTest, ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(PreferenceStoreBadEntryTest, DropsOnlyThatEntryWithALineNamingIt) {
    // The bad entry stands between two good ones, so the test shows that reading goes on after it
    // as well as that earlier entries are kept.
    const std::string content = std::string(R"({"MasterVolume": {"type": "float", "value": 0.5}, "intro": )") +
                                GetParam().entry + R"(, "LevelToLoad": {"type": "string", "value": "Level1"}})";
    ASSERT_TRUE(engine::files::writeText(prefsFile(), content));

    PreferenceStore store;
    // The result is Loaded, not Malformed: a bad entry costs that entry alone and does not condemn
    // the file.
    EXPECT_EQ(store.load(dir.path()), PreferenceStore::LoadResult::Loaded);
    EXPECT_FALSE(store.hasKey("intro"));
    EXPECT_EQ(store.getFloat("MasterVolume"), 0.5f);
    EXPECT_EQ(store.getString("LevelToLoad"), "Level1");
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(logs.lines()[0].text.find("entry \"intro\" " + std::string(GetParam().why)), std::string::npos)
        << logs.lines()[0].text;

    ASSERT_TRUE(store.save());
    PreferenceStore reread;
    EXPECT_EQ(reread.load(dir.path()), PreferenceStore::LoadResult::Loaded);
    EXPECT_EQ(reread.getFloat("MasterVolume"), 0.5f);
    EXPECT_EQ(reread.getString("LevelToLoad"), "Level1");
    EXPECT_FALSE(reread.hasKey("intro"));
    // No copy is kept aside here. That is reserved for files that can't be read as a whole, so the
    // dropped entry is gone after this save.
    EXPECT_FALSE(engine::files::exists(dir.file("prefs.json.bad")));
}

// The number cases sit just outside what a type can hold. 4294967296 is 2^32, which would turn
// into 0 if cut to 32 bits, 1.5 would lose its fraction, and 1e300 is far above the largest float,
// about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceStoreBadEntryTest,
    ::testing::Values(BadEntryCase{"BareValue", "1", "is not a {type, value} record"},
                      BadEntryCase{"UnknownType", R"({"type": "bool", "value": true})", "has unknown type \"bool\""},
                      BadEntryCase{"IntOutOfRange", R"({"type": "int", "value": 4294967296})", "is not a 32-bit integer"},
                      BadEntryCase{"FractionalInt", R"({"type": "int", "value": 1.5})", "is not a 32-bit integer"},
                      BadEntryCase{"FloatOutOfRange", R"({"type": "float", "value": 1e300})", "is not a float"},
                      BadEntryCase{"StringOfWrongType", R"({"type": "string", "value": 3})", "is not a string"}),
    [](const auto& info) { return std::string(info.param.label); });

// Points the process-wide preferences at the test's folder. The state is static, so it is reset
// before the test as well as after it, and no test sees another's values.
struct PreferencesTest : PreferenceStoreTest {
    void SetUp() override {
        engine::Application::resetForTests();
        // The path is set after the Application reset, and the preferences are reset last, so
        // their next read starts from this folder.
        engine::Application::setPersistentDataPath(dir.path());
        engine::Preferences::resetForTests();
    }
    // Runs before the fixture's members are destroyed, so the shared state is reset while the
    // folder still exists.
    void TearDown() override {
        engine::Preferences::resetForTests();
        engine::Application::resetForTests();
    }
};

TEST_F(PreferencesTest, SharedStoreReadsLazilyFromThePersistentDataPath) {
    ASSERT_TRUE(engine::files::writeText(prefsFile(), R"({"mouseSensitive": {"type": "float", "value": 2}})"));
    // Asking for the store must not load it. The first read does, which leaves time to set the
    // data path at startup.
    EXPECT_FALSE(engine::Preferences::store().isLoaded());
    // The file holds the bare integer 2, but its declared type is float, so it reads as 2.0f.
    EXPECT_EQ(engine::Preferences::getFloat("mouseSensitive"), 2.0f);
    EXPECT_TRUE(engine::Preferences::store().isLoaded());

    engine::Preferences::setString("GameConfig", "GameConfig");
    ASSERT_TRUE(engine::Preferences::save());
    // Drops the values held in memory, so the reads below have to load the file again. They find
    // the new string and also the entry that was there before the save.
    engine::Preferences::resetForTests();
    EXPECT_EQ(engine::Preferences::getString("GameConfig"), "GameConfig");
    EXPECT_EQ(engine::Preferences::getFloat("mouseSensitive"), 2.0f);
}

}  // namespace
