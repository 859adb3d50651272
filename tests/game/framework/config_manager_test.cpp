/*
 * Exercises the static configuration store: parsing a file into memory, writing changes back,
 * converting values to and from text, and turning names into paths. Tests usually start with open
 * or openWith, which choose the folder and then the name, the step that reads the file; they then
 * compare the dumped store, the file text and the log. Because the store is static and reading
 * merges into it, a test that must prove what the file alone holds calls resetForTests before
 * opening it again. Changes made outside a frame are written at once, while those made inside one
 * wait for its end, which is what DuringFrame is for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/config_manager.hpp"
#include "tests/game/framework/config_test_support.hpp"

using namespace engine;
using Orvanthe::Configuration::ConfigManager;
using Orvanthe::Configuration::ConfigSection;
using ConfigFilePath = Orvanthe::Configuration::FilePath;
using config_test::dumpStore;

namespace {

struct ConfigManagerTest : ::testing::Test {
    // Built before the world and destroyed after it, so components never outlive the folders and
    // the store state they work on.
    config_test::Sandbox box;
    engine::testing::TestWorld tw;

    /// Chooses the default file in the data folder and reads it, as a handler's creation does.
    void open(const std::string& name = "GameConfig") {
        // The folder has to be chosen first, because SetFilename reads the file from whichever
        // folder is current.
        ConfigManager::SetFilePath(ConfigFilePath::GameDataPath);
        ConfigManager::SetFilename(name);
    }
    void openWith(const std::string& text) {
        // The text must be on disk before open, which does the reading.
        box.writeConfig(text);
        open();
    }
    // Compares whole lines, not parts of them. A search for "1" as a substring would also match
    // longer messages that happen to contain that digit.
    bool loggedExactly(const std::string& text) const {
        for (const auto& line : tw.log()) {
            if (line.text == text) return true;
        }
        return false;
    }
};

// Runs a piece of code inside a frame, where rewrites wait for the end of the frame.
struct DuringFrame : Behaviour {
    std::function<void()> action;
    void onFrame() override {
        if (action) action();
        // Cleared after one run, so further frames do not repeat the changes.
        action = nullptr;
    }
};

}  // namespace

// A file that begins with a section header gains an empty line at the top when rewritten, and the
// next rewrite takes it away again. The empty line between sections appears in both forms.
TEST_F(ConfigManagerTest, RewriteOfAFileOpeningWithASectionAlternatesTheLeadingEmptyLine) {
    openWith("[Game]\nVolume \"0.8\"\nSensitivity \"2\"\n[Graphic]\nPostP_Grain \"True\"\n");

    ConfigManager::Serialize("Game", "Volume", "0.5");
    const std::string first = "\n[Game]\nVolume \"0.5\"\nSensitivity \"2\"\n\n[Graphic]\nPostP_Grain \"True\"\n";
    EXPECT_EQ(box.readConfig(), first);

    // Writes the same value again, so the leading line is the one thing that can differ between
    // the two texts.
    ConfigManager::Serialize("Game", "Volume", "0.5");
    const std::string second = "[Game]\nVolume \"0.5\"\nSensitivity \"2\"\n\n[Graphic]\nPostP_Grain \"True\"\n";
    EXPECT_EQ(box.readConfig(), second);

    // Both layouts must read back to the same store. Without the reset, values still in memory
    // would hide a key that the file failed to deliver.
    for (const std::string& text : {first, second}) {
        ConfigManager::resetForTests();
        openWith(text);
        EXPECT_EQ(dumpStore(), "Game/Volume=0.5\nGame/Sensitivity=2\nGraphic/PostP_Grain=True\n");
    }
}

struct ReadCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold just
    // letters, digits or underscores.
    std::string name;
    // GoogleTest finds this friend through the argument's type and prints the name in place of the
    // raw bytes of the struct.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
    std::string file;
    // Expected contents in the form dumpStore gives, so an empty string means that nothing was
    // stored.
    std::string store;
    // Keys accepted while reading, in file order. A key that appears twice in the file is listed
    // twice, although the store keeps one value.
    std::vector<std::string> keysRead;
};

struct ConfigReadTest : ConfigManagerTest, ::testing::WithParamInterface<ReadCase> {};

TEST_P(ConfigReadTest, ReadsTheStoreTheFormatDescribes) {
    openWith(GetParam().file);
    EXPECT_EQ(dumpStore(), GetParam().store) << tw.logText();
    EXPECT_EQ(ConfigManager::ConfigKeysCache, GetParam().keysRead);
}

// A header counts when the brackets are the first and last characters of its line; in the first
// case neither header does, so both keys have no section and are dropped. A value runs from the
// first quote to the second, or to the end of the line if there is no second, and is then trimmed:
// "  0.8 " gives 0.8, and two blanks give nothing. In the string literals a hex escape takes in
// all hex digits that follow, so the character after one must not be such a digit.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigReadTest,
    ::testing::Values(
        ReadCase{"BlankBeforeOrAfterABracketIsNoSection", " [Game]\nVolume \"1\"\n[Game] \nSensitivity \"2\"\n", "", {}},
        ReadCase{"KeyBeforeAnySectionIsDropped", "Volume \"1\"\n[Game]\nSensitivity \"2\"\n", "Game/Sensitivity=2\n",
                 {"Sensitivity"}},
        ReadCase{"EmptyValueIsDropped", "[Game]\nVolume \"\"\nSensitivity \"  \"\n", "", {}},
        ReadCase{"ThreeQuotesKeepTheFirstValue", "[Game]\nVolume \"0.8\"junk\"\n", "Game/Volume=0.8\n", {"Volume"}},
        ReadCase{"SectionWithoutKeysLeavesNothing", "[Graphic]\n\n[Game]\nVolume \"1\"\n", "Game/Volume=1\n", {"Volume"}},
        ReadCase{"KeyAndValueAreTrimmedNamesAreNot", "[ Game ]\n \t Volume  \"  0.8 \"\n", " Game /Volume=0.8\n",
                 {"Volume"}},
        ReadCase{"EveryLineEndIsAccepted", "[Game]\r\nVolume \"1\"\rSensitivity \"2\"\n\r\n", "Game/Volume=1\nGame/Sensitivity=2\n",
                 {"Volume", "Sensitivity"}},
        ReadCase{"LaterDuplicateWinsAndBothAreRead", "[Game]\nVolume \"1\"\nVolume \"2\"", "Game/Volume=2\n",
                 {"Volume", "Volume"}},
        ReadCase{"ByteOrderMarkIsSkipped", "\xEF\xBB\xBF[Game]\nVolume \"1\"\n", "Game/Volume=1\n", {"Volume"}},
        ReadCase{"LinesThatAreNotKeyLinesAreSkipped", "[Game]\ngarbage\n   \n\x01\xff\nVolume \"1\"\nKey \"unterminated",
                 "Game/Volume=1\nGame/Key=unterminated\n", {"Volume", "Key"}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST_F(ConfigManagerTest, ReadingMergesIntoMemoryAndTwiceKeepsEveryValue) {
    // Volume is in the file too and changes from 0.1 to 0.8, while Input/Use is not and stays.
    // Sensitivity joins the existing Game section, ahead of Input in store order.
    ConfigManager::UpdateDictionary("Game", "Volume", "0.1");
    ConfigManager::UpdateDictionary("Input", "Use", "E");
    openWith("[Game]\nVolume \"0.8\"\nSensitivity \"2\"\n");
    EXPECT_EQ(dumpStore(), "Game/Volume=0.8\nGame/Sensitivity=2\nInput/Use=E\n");

    // A second read leaves the store as it was but appends to the list of keys read, which grows
    // from two entries to four.
    ConfigManager::ReadFromConfig();
    EXPECT_EQ(dumpStore(), "Game/Volume=0.8\nGame/Sensitivity=2\nInput/Use=E\n");
    EXPECT_EQ(ConfigManager::ConfigKeysCache,
              (std::vector<std::string>{"Volume", "Sensitivity", "Volume", "Sensitivity"}));
}

TEST_F(ConfigManagerTest, RemovingTheOnlyKeyRemovesTheSectionFromMemoryAndFile) {
    openWith("[Game]\nVolume \"0.8\"\n\n[Input]\nUse \"E\"\nFire \"Mouse0\"\n");

    ConfigManager::RemoveSectionKey("Game", "Volume");
    EXPECT_FALSE(ConfigManager::ContainsSection("Game"));
    // The number is the section's key count before the removal: 1 for Game here, 2 for Input
    // below.
    EXPECT_TRUE(loggedExactly("1")) << "the key count, as a bare number";
    EXPECT_EQ(box.readConfig(), "[Input]\nUse \"E\"\nFire \"Mouse0\"\n");

    ConfigManager::RemoveSectionKey("Input", "Use");
    EXPECT_TRUE(loggedExactly("2"));
    EXPECT_EQ(box.readConfig(), "[Input]\nFire \"Mouse0\"\n");

    // Removing an unknown key or section must leave the file identical byte for byte. The
    // dereference relies on the file existing, which the removals above ensure.
    const std::string before = *box.readConfig();
    ConfigManager::RemoveSectionKey("Input", "Missing");
    ConfigManager::RemoveSectionKey("Nowhere", "Use");
    ConfigManager::RemoveSection("Nowhere");
    EXPECT_EQ(box.readConfig(), before);
}

TEST_F(ConfigManagerTest, RemoveSectionRewritesWithoutEmptyLinesAndValuesStayOnOneLine) {
    open();
    ConfigManager::Serialize("Game", "Volume", "1");
    // A line end inside a value would break its line in two when the file is read. Each becomes
    // one space, and "\r\n" counts as a single line end, not two.
    ConfigManager::Serialize("Graphic", "Note", "two\nlines\r\nand\rmore");
    ConfigManager::Serialize("Input", "Use", "E");
    // Three writes in a row: the first creates the file without a leading empty line, the second
    // adds one and the third drops it, so the text begins at [Game].
    EXPECT_EQ(box.readConfig(), "[Game]\nVolume \"1\"\n\n[Graphic]\nNote \"two lines and more\"\n\n[Input]\nUse \"E\"\n");

    // A removal writes the sections directly below each other, unlike Serialize, which puts an
    // empty line between them.
    ConfigManager::RemoveSection("Input");
    EXPECT_EQ(box.readConfig(), "[Game]\nVolume \"1\"\n[Graphic]\nNote \"two lines and more\"\n");
}

TEST_F(ConfigManagerTest, BurstOfChangesInOneFrameLeavesOneWholeFileOfTheFinalStore) {
    open();
    // Made outside a frame, so the file exists at once and gives the burst a known text to be
    // compared with.
    ConfigManager::Serialize("Game", "Volume", "1");
    const std::string before = *box.readConfig();

    std::vector<ConfigManager::WriteHandle> writes;
    std::string seenDuringFrame;
    auto& frame = tw.create("Options").addComponent<DuringFrame>();
    frame.action = [&] {
        // Forty changes fall on 17 keys, so each key is written two or three times and its last
        // value has to win.
        for (int i = 0; i < 40; ++i) writes.push_back(ConfigManager::Serialize("Input", "Key" + std::to_string(i % 17), std::to_string(i)));
        // The section overload merges as well: Volume is replaced and Sensitivity is added.
        writes.push_back(ConfigManager::Serialize("Game", ConfigSection{{"Volume", "0.25"}, {"Sensitivity", "3"}}));
        seenDuringFrame = *box.readConfig();
        EXPECT_FALSE(writes.front()->isDone());
    };
    tw.step();

    EXPECT_EQ(seenDuringFrame, before) << "the file is rewritten once, at the end of the frame";
    // Handles of changes that were overwritten later in the same frame also report success, since
    // one rewrite serves them all.
    for (const auto& w : writes) {
        ASSERT_TRUE(w->isDone());
        EXPECT_TRUE(w->succeeded());
    }
    const std::string file = *box.readConfig();
    // Empties memory, so the comparison below rests on what reached the file.
    ConfigManager::resetForTests();
    openWith(file);
    std::string expected = "Game/Volume=0.25\nGame/Sensitivity=3\n";
    for (int k = 0; k < 17; ++k) {
        // Finds the largest i below 40 with i % 17 == k. For k = 5, (39 - 5) / 17 is 2 and the
        // result 39; for k = 6, 33 / 17 is 1 and the result 23.
        const int last = k + 17 * ((39 - k) / 17);
        expected += "Input/Key" + std::to_string(k) + "=" + std::to_string(last) + "\n";
    }
    EXPECT_EQ(dumpStore(), expected);
    EXPECT_EQ(box.entryCount(), 1) << "no temporary file is left beside the configuration";
}

TEST_F(ConfigManagerTest, ReadingDuringAFrameFirstWritesTheChangesStillDue) {
    openWith("[Game]\nVolume \"0.8\"\n");
    auto& frame = tw.create("Options").addComponent<DuringFrame>();
    frame.action = [&] {
        ConfigManager::Serialize("Game", "Volume", "0.3");
        // Choosing a name reads the file again, and file values replace those in memory. If the
        // pending change were not written first, the old 0.8 would overwrite 0.3.
        ConfigManager::SetFilename("GameConfig");  // another handler created in the same frame
    };
    tw.step();
    EXPECT_EQ(ConfigManager::Deserialize("Game", "Volume"), "0.3");
    EXPECT_NE(box.readConfig()->find("Volume \"0.3\""), std::string::npos);
}

TEST_F(ConfigManagerTest, NumbersAndFlagsAreStoredInTheInvariantFormat) {
    open();
    ConfigManager::Serialize("Game", "Volume", 0.8f);
    ConfigManager::Serialize("Game", "Sensitivity", 2.0f);
    ConfigManager::Serialize("Graphic", "GraphicQuality", 3);
    ConfigManager::Serialize("Graphic", "PostP_Grain", true);
    ConfigManager::Serialize("Graphic", "ShadowProjecion", "1");
    // Whole floats lose their decimals, 2.0f becoming "2", and flags are spelled "True" with a
    // capital. The decimal sign is a point.
    EXPECT_EQ(dumpStore(),
              "Game/Volume=0.8\nGame/Sensitivity=2\nGraphic/GraphicQuality=3\nGraphic/PostP_Grain=True\n"
              "Graphic/ShadowProjecion=1\n");

    EXPECT_FLOAT_EQ(ConfigManager::Deserialize<float>("Game", "Volume"), 0.8f);
    EXPECT_EQ(ConfigManager::Deserialize<int>("Graphic", "GraphicQuality"), 3);
    EXPECT_TRUE(ConfigManager::Deserialize<bool>("Graphic", "PostP_Grain"));
    EXPECT_EQ(ConfigManager::Deserialize<std::string>("Graphic", "ShadowProjecion"), "1");
}

struct BadValueCase {
    std::string name;
    friend void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
};

struct ConfigBadValueTest : ConfigManagerTest, ::testing::WithParamInterface<BadValueCase> {};

// Three rounds of three typed reads make nine failed conversions of one stored text. Each gives
// the zero value of its type, and together they may log a single line.
TEST_P(ConfigBadValueTest, UnreadableTextGivesTheDefaultAndOneLogLine) {
    open();
    // Puts the text straight into memory, because reading a file drops empty values and the empty
    // case would never arrive.
    ConfigManager::UpdateDictionary("Graphic", "Value", GetParam().text);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(ConfigManager::Deserialize<int>("Graphic", "Value"), 0);
        EXPECT_FALSE(ConfigManager::Deserialize<bool>("Graphic", "Value"));
        EXPECT_EQ(ConfigManager::Deserialize<float>("Graphic", "Value"), 0.0f);
    }
    int contextLines = 0;
    // Matches the section and key at the start of the line, so other messages are not counted.
    for (const auto& line : tw.log()) contextLines += line.text.starts_with("Config Warning: Graphic/Value") ? 1 : 0;
    EXPECT_EQ(contextLines, 1) << "one line per bad value, not one per read\n" << tw.logText();
}

INSTANTIATE_TEST_SUITE_P(Values, ConfigBadValueTest,
                         ::testing::Values(BadValueCase{"Text", "high"}, BadValueCase{"Empty", ""},
                                           BadValueCase{"TwoPoints", "1.2.3"}),
                         [](const ::testing::TestParamInfo<BadValueCase>& info) { return info.param.name; });

// 40.6 gives 41; cutting off the fraction would give 40, and treating the text as unreadable would
// give 0.
TEST_F(ConfigManagerTest, AFractionReadAsAnIntegerIsRounded) {
    open();
    ConfigManager::Serialize("Graphic", "ShadowDistance", 40.6f);
    EXPECT_EQ(ConfigManager::Deserialize<int>("Graphic", "ShadowDistance"), 41);
}

TEST_F(ConfigManagerTest, MissingSectionsAndKeysReadAsNothingWithDebugLines) {
    open();
    ConfigManager::UpdateDictionary("Game", "Volume", "1");
    // The untyped read can tell a missing value from a stored one through nullopt. The typed reads
    // below give 0 for a missing key, so they cannot.
    EXPECT_EQ(ConfigManager::Deserialize("Nowhere", "Volume"), std::nullopt);
    EXPECT_EQ(ConfigManager::Deserialize<int>("Game", "Missing"), 0);
    EXPECT_FALSE(ConfigManager::ContainsSectionKey("Nowhere", "Volume"));
    // Has to come before debugging is switched on, as the same kinds of lookup then write log
    // lines.
    EXPECT_EQ(tw.logCount(LogLevel::Info), 0) << "debug lines only with debugging on";

    ConfigManager::EnableDebugging(true);
    EXPECT_EQ(ConfigManager::DeserializeSection("Nowhere"), nullptr);
    EXPECT_EQ(ConfigManager::Deserialize<float>("Game", "Missing"), 0.0f);
    EXPECT_TRUE(tw.logContains("<color=yellow>No section with this name found</color>"));
    EXPECT_TRUE(tw.logContains("<color=yellow>No key in this section found</color>"));

    // There may be no file at this point. The placeholder lets the comparison below cover that
    // case too, where an empty section must not bring one into being.
    const std::string before = box.readConfig().value_or("<none>");
    // With nothing to write, the caller still gets a handle, and it is already done.
    const auto nothing = ConfigManager::Serialize("Game", ConfigSection{});
    EXPECT_TRUE(nothing->isDone());
    EXPECT_TRUE(tw.logContains("<color=yellow>Dictionary is Empty!</color>"));
    EXPECT_EQ(box.readConfig().value_or("<none>"), before);
}

TEST_F(ConfigManagerTest, CreatedSectionIsWrittenEmptyAndNotReadBack) {
    open();
    ConfigManager::CreateSection("Input");
    // The repeat is logged and leaves the section as it was, with no keys.
    ConfigManager::CreateSection("Input");
    EXPECT_TRUE(tw.logContains("already exists"));
    EXPECT_EQ(ConfigManager::GetSectionKeys("Input"), 0);
    ConfigManager::Serialize("Game", "Volume", "1");
    EXPECT_EQ(box.readConfig(), "[Input]\n\n[Game]\nVolume \"1\"\n");

    ConfigManager::resetForTests();
    open();
    // A header without keys is written but not stored on reading. dumpStore would show an empty
    // section as "Input/", so its absence here is a real check.
    EXPECT_EQ(dumpStore(), "Game/Volume=1\n");
}

TEST_F(ConfigManagerTest, AFailedRewriteKeepsTheChangeInMemoryAndTheOldFile) {
    open();
    ConfigManager::Serialize("Game", "Volume", "1");
    // A directory in the file's place makes the rewrite fail whatever rights the test runs with,
    // which permission bits would not do for a privileged user.
    std::filesystem::remove(box.configFile());
    std::filesystem::create_directories(box.configFile());  // a folder where the file should be

    const auto write = ConfigManager::Serialize("Game", "Volume", "0.5");
    // Outside a frame the attempt is over when Serialize returns. Being done says nothing about
    // success, so the two are checked separately.
    ASSERT_TRUE(write->isDone());
    EXPECT_FALSE(write->succeeded());
    EXPECT_TRUE(tw.logContains("Config Error: cannot write " + box.configFile()));
    EXPECT_EQ(ConfigManager::Deserialize("Game", "Volume"), "0.5");
    EXPECT_TRUE(std::filesystem::is_directory(box.configFile()));
}

TEST_F(ConfigManagerTest, FileNamesStayInsideTheConfigurationFolder) {
    EXPECT_EQ(ConfigManager::CheckExtension("GameConfig"), "GameConfig.cfg");
    // A name that already has an extension keeps it; ".cfg" is added to names without one.
    EXPECT_EQ(ConfigManager::CheckExtension("Settings.ini"), "Settings.ini");

    // Sets a known path first, since a refused name must leave the previous path in place instead
    // of clearing it.
    open();
    EXPECT_EQ(ConfigManager::fullPath, box.dataFolder() + "/GameConfig.cfg");
    for (const char* hostile : {"../x", "/etc/passwd", "a/b", "..", ""}) {
        ConfigManager::SetFilename(hostile);
        EXPECT_EQ(ConfigManager::fullPath, box.dataFolder() + "/GameConfig.cfg") << hostile;
        EXPECT_FALSE(ConfigManager::ExistFile(hostile)) << hostile;
    }
    EXPECT_TRUE(tw.logContains("Config Error: \"../x\" is not a plain file name"));
}

TEST_F(ConfigManagerTest, FolderHelpersAndFileCopies) {
    Application::setProductName("Narei");
    // Folder paths end in a slash so that a file name can be appended directly; the root path
    // below has none.
    EXPECT_EQ(ConfigManager::GetFolderPath(ConfigFilePath::GameDataPath), Application::dataPath() + "/Data/");
    EXPECT_EQ(ConfigManager::GetFolderPath(ConfigFilePath::DocumentsPath), Application::documentsPath() + "/Narei/");
    EXPECT_EQ(ConfigManager::GetFilepathRoot(ConfigFilePath::DocumentsPath), Application::documentsPath());
    EXPECT_EQ(ConfigManager::GetFileAndPath(ConfigFilePath::GameDataPath, "A"), Application::dataPath() + "/Data/A.cfg");
    // Here the given folder replaces "Data" and the file name is used as it stands, with no ".cfg"
    // added.
    EXPECT_EQ(ConfigManager::GetFileAndPathFolder(ConfigFilePath::GameDataPath, "Sub", "A.txt"),
              Application::dataPath() + "/Sub/A.txt");

    ConfigManager::EnableDebugging(true);
    open();
    ConfigManager::Serialize("Game", "Volume", "1");
    EXPECT_TRUE(ConfigManager::ExistFile("GameConfig"));
    EXPECT_TRUE(tw.logContains("<color=green>" + box.dataFolder() + "/GameConfig.cfg</color> "));
    EXPECT_TRUE(ConfigManager::ExistFileWithPath(box.dataFolder() + "/", "GameConfig"));

    ConfigManager::DuplicateFile(ConfigFilePath::GameDataPath, "GameConfig", "Backup");
    EXPECT_EQ(box.readConfig("Backup.cfg"), box.readConfig());
    // A missing source is reported in the log and does not throw.
    ConfigManager::DuplicateFile(ConfigFilePath::GameDataPath, "Missing", "Other");
    EXPECT_TRUE(tw.logContains("<color=yellow>Config File Not Found:</color> " + box.dataFolder() + "/Missing.cfg"));

    ConfigManager::RemoveFile(ConfigFilePath::GameDataPath, "Backup");
    EXPECT_FALSE(std::filesystem::exists(box.configFile("Backup.cfg")));
    EXPECT_TRUE(tw.logContains("<color=red>Config File Removed:</color> " + box.dataFolder() + "/Backup.cfg"));
}

// Unlike the names the store opens, the copy and the removal always add ".cfg", dotted names included.
TEST_F(ConfigManagerTest, CopiesAndRemovalsAddTheExtensionToDottedNamesToo) {
    ConfigManager::EnableDebugging(true);
    open();
    ConfigManager::Serialize("Game", "Volume", "1");
    ConfigManager::DuplicateFile(ConfigFilePath::GameDataPath, "GameConfig", "Backup.v1");
    EXPECT_EQ(box.readConfig("Backup.v1.cfg"), box.readConfig());
    EXPECT_FALSE(std::filesystem::exists(box.configFile("Backup.v1")));

    // "Old.cfg" is copied to Old.cfg.cfg and "Old" to Old.cfg. Removing "Old.cfg" therefore
    // deletes Old.cfg.cfg, and removing "Old" deletes the file that is left.
    ConfigManager::DuplicateFile(ConfigFilePath::GameDataPath, "GameConfig", "Old.cfg");
    ConfigManager::DuplicateFile(ConfigFilePath::GameDataPath, "GameConfig", "Old");
    ConfigManager::RemoveFile(ConfigFilePath::GameDataPath, "Old.cfg");
    EXPECT_TRUE(std::filesystem::exists(box.configFile("Old.cfg"))) << "the removal looks for Old.cfg.cfg";
    EXPECT_FALSE(std::filesystem::exists(box.configFile("Old.cfg.cfg")));
    EXPECT_TRUE(tw.logContains("<color=red>Config File Removed:</color> " + box.dataFolder() + "/Old.cfg.cfg"));
    ConfigManager::RemoveFile(ConfigFilePath::GameDataPath, "Old");
    EXPECT_FALSE(std::filesystem::exists(box.configFile("Old.cfg")));
}
