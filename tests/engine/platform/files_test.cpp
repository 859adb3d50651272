/*
 * Tests the files functions against real temporary folders: name patterns, listing, replacing
 * writes, copying, removal and confined joins. The write tests look at what is left on disk, and
 * RecordFileSyscalls also shows the order of fsync and rename or makes the folder flush fail.
 * Table-driven cases cover the pure name checks, which need no disk.
 */
#include "engine/platform/files.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "tests/engine/platform/file_syscalls.hpp"
#include "tests/engine/platform/platform_test_support.hpp"

namespace {

namespace files = engine::files;
using platform_test::RecordFileSyscalls;
using platform_test::TempFolder;

/// The pid of a process that has ended, as one that crashed while writing would leave.
pid_t endedProcess() {
    const pid_t child = ::fork();
    // _exit ends the child at once, without running exit handlers or flushing output buffers
    // copied from the test process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Already reaped by waitpid, so it is not a zombie, which would still count as an existing
    // process.
    return child;
}

// One name and pattern with the expected verdict; label becomes the test's name.
struct PatternCase {
    const char* label;
    const char* name;
    const char* pattern;
    bool matches;
};

struct FilesPatternTest : ::testing::TestWithParam<PatternCase> {};

TEST_P(FilesPatternTest, MatchesAsDocumented) {
    const auto& c = GetParam();
    EXPECT_EQ(files::matchesPattern(c.name, c.pattern), c.matches) << c.name << " against " << c.pattern;
}

// A '?' takes exactly one character and '*' any run, even an empty one, and the whole name must be
// used up. In "a*b*c" against "aXbYbc" the first star takes "X" and the second must grow past "Y"
// to "Yb" before the final "c" fits. The accented letter is two bytes but counts as one character.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilesPatternTest,
    ::testing::Values(PatternCase{"OneDigit", "Save3.sav", "Save?.sav", true},
                      PatternCase{"TwoDigitsAreNotOneCharacter", "Save10.sav", "Save?.sav", false},
                      PatternCase{"QuestionMarkNeedsACharacter", "Save.sav", "Save?.sav", false},
                      PatternCase{"CaseSensitive", "save3.sav", "Save?.sav", false},
                      PatternCase{"QuestionMarkIsOneUtf8Character", "Save\xC3\xA9.sav", "Save?.sav", true},
                      PatternCase{"StarMatchesEmptyRun", ".sav", "*.sav", true},
                      PatternCase{"StarBacktracks", "aXbYbc", "a*b*c", true},
                      PatternCase{"StarThenSuffixMustEnd", "abc", "a*b", false},
                      PatternCase{"StarAndQuestionNeedOne", "", "*?", false},
                      PatternCase{"ExtensionIsNotPrefix", "Save3.sav.bak", "Save?.sav", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FilesTest, ListFilesReturnsMatchingFileNamesInAscendingOrder) {
    TempFolder dir;
    // Created out of order, so the sorted result below cannot come from creation order.
    // Save10.sav, Save.sav and save3.sav each miss the pattern for a different reason: one
    // character too many, one too few, and wrong case.
    for (const char* name : {"Save2.sav", "Save0.sav", "Save10.sav", "Save.sav", "save3.sav", "Save1.sav",
                             "_nextSceneData.dat"}) {
        ASSERT_TRUE(files::writeText(dir.file(name), "{}"));
    }
    ASSERT_TRUE(files::createDirectory(dir.file("Save4.sav")));  // a folder is not a file

    EXPECT_EQ(files::listFiles(dir.path(), "Save?.sav"),
              (std::vector<std::string>{"Save0.sav", "Save1.sav", "Save2.sav"}));
    // Without a pattern the seven files are listed, and the folder is still left out.
    EXPECT_EQ(files::listFiles(dir.path()).size(), 7u);
    // A missing folder gives an empty list, the same as a folder with no match.
    EXPECT_TRUE(files::listFiles(dir.file("missing"), "*").empty());
}

TEST(FilesTest, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
    TempFolder dir;
    const auto path = dir.file("GameConfig.cfg");
    // Longer than the second text, so a write that did not truncate or replace would leave a
    // visible tail.
    ASSERT_TRUE(files::writeText(path, "old content that is longer"));
    ASSERT_TRUE(files::writeText(path, "new"));

    EXPECT_EQ(files::readText(path), "new");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"GameConfig.cfg"});
}

TEST(FilesTest, FailedReplaceKeepsTargetAndRemovesTemporaryFile) {
    TempFolder dir;
    const auto target = dir.file("Save0.sav");
    // A folder stands where the file should go. A file cannot be renamed over a folder, so the
    // replace has to fail.
    ASSERT_TRUE(files::createDirectory(target));
    ASSERT_TRUE(files::writeText(target + "/inside.txt", "kept"));

    std::string error;
    EXPECT_FALSE(files::writeText(target, "text", &error));
    EXPECT_FALSE(error.empty());
    // The overwrite flag permits replacing a file, not a folder.
    EXPECT_FALSE(files::copy(target + "/inside.txt", target, true));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Save0.sav"});
    EXPECT_EQ(files::readText(target + "/inside.txt"), "kept");

    EXPECT_FALSE(files::writeText(dir.file("missing/x.txt"), "text", &error));
    // Writing does not create missing parent folders; createDirectory is there for that.
    EXPECT_FALSE(files::exists(dir.file("missing")));
}

TEST(FilesTest, WriteFlushesTheFileThenRenamesThenFlushesTheFolder) {
    TempFolder dir;
    // Made after the temporary folder and destroyed before it, so setting up and cleaning up that
    // folder are not recorded.
    RecordFileSyscalls syscalls;
    ASSERT_TRUE(files::writeText(dir.file("Save0.sav"), "{}"));
    ASSERT_TRUE(files::copy(dir.file("Save0.sav"), dir.file("Save1.sav"), false));
    // The order is what protects the data: the content must reach the disk before the rename gives
    // it the final name, and the folder flush then makes the rename itself last. In another order
    // a crash could leave the name pointing at incomplete content.
    const std::vector<std::string> oneWrite{"fsync file", "rename", "fsync folder"};
    std::vector<std::string> expected = oneWrite;
    expected.insert(expected.end(), oneWrite.begin(), oneWrite.end());
    // The write and the copy each take the same three steps, so six calls are expected.
    EXPECT_EQ(syscalls->calls, expected);
}

TEST(FilesTest, AFolderThatCannotBeFlushedFailsTheWrite) {
    TempFolder dir;
    RecordFileSyscalls syscalls;
    // Only folder syncs get this error; the file's own fsync and the rename still run for real.
    syscalls->folderSyncError = EIO;
    std::string error;
    bool inPlace = false;
    // A false result does not by itself mean the old content is still there; inPlace tells the two
    // cases apart.
    EXPECT_FALSE(files::writeText(dir.file("Save0.sav"), "{}", &error, &inPlace));
    EXPECT_NE(error.find("cannot flush the folder " + dir.path()), std::string::npos) << error;
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Save0.sav"});  // no temporary is left
    EXPECT_TRUE(inPlace) << "the file took its place before the folder flush failed";
    EXPECT_EQ(files::readText(dir.file("Save0.sav")), "{}");

    // a write that fails before its rename leaves the target as it was, and says so
    EXPECT_FALSE(files::writeText(dir.file("missing/Save1.sav"), "{}", &error, &inPlace));
    // The flag was left true by the call above, so this also shows that a failing write sets it
    // anew.
    EXPECT_FALSE(inPlace);
}

TEST(FilesTest, StaleTemporariesOfTheTargetAreRemovedBeforeItIsWritten) {
    TempFolder dir;
    const std::string self = std::to_string(::getpid());
    const std::string ended = std::to_string(endedProcess());
    // An earlier run with this pid crashed while writing, in both the old and the current naming.
    const std::vector<std::string> stale{".prefs.json.tmp" + self + "-0", ".prefs.json.tmp" + self + "-1",
                                         ".prefs.json.tmp-" + self + "-0123456789abcdef-0",
                                         ".prefs.json.tmp-" + ended + "-0123456789abcdef-3"};
    // Not stale: a writer that still runs (pid 1), another target's temporary, files of other forms.
    const std::vector<std::string> kept{".prefs.json.tmp-1-0123456789abcdef-0", ".other.json.tmp" + self + "-0",
                                        ".prefs.json.tmpnotes", "prefs.json.bak"};
    // Written directly, so the writer's own counter stays where a new run starts it.
    for (const auto& name : stale) std::ofstream(dir.file(name)) << "partial";
    // These must survive the clean-up, which shows that it matches the full form of a temporary's
    // name and not just its beginning.
    for (const auto& name : kept) std::ofstream(dir.file(name)) << "other";

    std::string error;
    ASSERT_TRUE(files::writeText(dir.file("prefs.json"), "{}", &error)) << error;
    // What remains is the kept files and the new target; a stale name still present would make the
    // lists differ.
    std::vector<std::string> expected = kept;
    expected.push_back("prefs.json");
    std::vector<std::string> entries = dir.entries();
    // Both lists are sorted, so the comparison does not rest on the order in which entries()
    // returns names.
    std::sort(expected.begin(), expected.end());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(files::readText(dir.file("prefs.json")), "{}");
}

TEST(FilesTest, BytesRoundTripIncludingNulAndEmpty) {
    TempFolder dir;
    // The zero bytes would cut the data short if it were handled as a C string, and 0x0A would
    // show any newline translation.
    const std::vector<std::uint8_t> bytes{0x00, 0xFF, 0x0A, 0x00, 0x7F};
    ASSERT_TRUE(files::writeBytes(dir.file("b.bin"), bytes));
    EXPECT_EQ(files::readBytes(dir.file("b.bin")), bytes);
    ASSERT_TRUE(files::writeText(dir.file("empty.txt"), ""));
    EXPECT_EQ(files::readText(dir.file("empty.txt")), "");
    // A missing file and a folder both read as nullopt, which a caller can tell from a file
    // without content.
    EXPECT_EQ(files::readText(dir.file("none.txt")), std::nullopt);
    EXPECT_EQ(files::readText(dir.path()), std::nullopt);
}

TEST(FilesTest, CopyHonoursOverwriteAndRemoveReportsWhatItDid) {
    TempFolder dir;
    ASSERT_TRUE(files::writeText(dir.file("a.cfg"), "A"));
    ASSERT_TRUE(files::writeText(dir.file("b.cfg"), "B"));

    // A refused copy returns false and leaves the existing target untouched.
    EXPECT_FALSE(files::copy(dir.file("a.cfg"), dir.file("b.cfg"), false));
    EXPECT_EQ(files::readText(dir.file("b.cfg")), "B");
    EXPECT_TRUE(files::copy(dir.file("a.cfg"), dir.file("b.cfg"), true));
    EXPECT_EQ(files::readText(dir.file("b.cfg")), "A");
    EXPECT_TRUE(files::copy(dir.file("a.cfg"), dir.file("c.cfg"), false));
    // Overwriting does not excuse a missing source: the copy fails.
    EXPECT_FALSE(files::copy(dir.file("none.cfg"), dir.file("d.cfg"), true));

    EXPECT_TRUE(files::remove(dir.file("c.cfg")));
    // Nothing is left to remove the second time, so the result is false.
    EXPECT_FALSE(files::remove(dir.file("c.cfg")));
    // Just a.cfg and b.cfg: c.cfg is gone and the failed copy did not create d.cfg.
    EXPECT_EQ(dir.entries().size(), 2u);
    EXPECT_TRUE(files::setHidden(dir.file("a.cfg"), true));
}

TEST(FilesTest, CreateDirectoryMakesParents) {
    TempFolder dir;
    const auto nested = dir.file("Narei/SavedGame/deep");
    EXPECT_TRUE(files::createDirectory(nested));
    EXPECT_TRUE(files::isDirectory(nested));
    EXPECT_TRUE(files::createDirectory(nested));  // already there
    ASSERT_TRUE(files::writeText(dir.file("plain"), "x"));
    // A plain file already has that name, so this fails and the file stays in place, unlike the
    // repeated call on a folder.
    EXPECT_FALSE(files::createDirectory(dir.file("plain")));
    EXPECT_FALSE(files::isDirectory(dir.file("plain")));
    EXPECT_TRUE(files::exists(dir.file("plain")));
}

// name is a std::string, not a char pointer as in PatternCase, so that it can carry a zero byte
// inside.
struct ConfinedCase {
    const char* label;
    std::string name;
    bool plain;
};

struct FilesConfinedTest : ::testing::TestWithParam<ConfinedCase> {};

TEST_P(FilesConfinedTest, OnlyPlainNamesJoin) {
    const auto& c = GetParam();
    EXPECT_EQ(files::isPlainFileName(c.name), c.plain);
    // The base ends in a slash, so an accepted name must follow it without a second one.
    const auto joined = files::joinConfined("/data/SavedGame/", c.name);
    if (c.plain) {
        EXPECT_EQ(joined, "/data/SavedGame/" + c.name);
    } else {
        EXPECT_EQ(joined, std::nullopt);
    }
}

// A name is refused if it is empty, consists of dots alone, or holds a slash, backslash or zero
// byte; a leading dot is fine. The zero-byte case passes the length 3, since building the string
// from the literal alone would stop at "a", as would a system call given the path.
INSTANTIATE_TEST_SUITE_P(Cases, FilesConfinedTest,
                         ::testing::Values(ConfinedCase{"SaveFile", "Save3.sav", true},
                                           ConfinedCase{"HandOverFile", "_nextSceneData.dat", true},
                                           ConfinedCase{"LeadingDotName", ".hidden", true},
                                           ConfinedCase{"ParentEscape", "../x", false},
                                           ConfinedCase{"SubFolder", "a/b", false},
                                           ConfinedCase{"BackSlash", "a\\b", false},
                                           ConfinedCase{"Empty", "", false},
                                           ConfinedCase{"Dot", ".", false},
                                           ConfinedCase{"DotDot", "..", false},
                                           ConfinedCase{"DotsOnly", "...", false},
                                           ConfinedCase{"EmbeddedNul", std::string("a\0b", 3), false},
                                           ConfinedCase{"Absolute", "/etc/passwd", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The result is the same whether or not the base already ends in a slash.
TEST(FilesTest, JoinConfinedAddsOneSeparator) {
    EXPECT_EQ(files::joinConfined("/data", "Save0.sav"), "/data/Save0.sav");
    EXPECT_EQ(files::joinConfined("/data/", "Save0.sav"), "/data/Save0.sav");
}

}  // namespace
