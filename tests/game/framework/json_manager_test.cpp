/*
 * Exercises the JsonManager store from the document in memory down to the bytes on disk and back.
 * A test picks the folder and encryption through Settings, builds a document member by member with
 * UpdateArray, writes it directly or on a background task, and reads it back through
 * DeserializeData. The store and the application paths are static state, so the fixture resets
 * them around each test and gives it a folder of its own. Other tests cover value conversion, the
 * settings asset and decryption by an outside tool.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <ostream>
#include <string>

#include <unistd.h>

#include "engine/core/asset_types.hpp"
#include "engine/core/json.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/background_task.hpp"
#include "engine/platform/crypto.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/json_manager.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "tests/engine/platform/file_syscalls.hpp"

using Orvanthe::JsonManager::FilePath;
using Orvanthe::JsonManager::JsonManager;
namespace fs = std::filesystem;

namespace {

constexpr const char* kKey = "0123456789abcdef";  // 16 bytes: AES-128

// A file that cannot be opened gives an empty text, the same as an empty file. Binary mode keeps
// the bytes as they are, which the encrypted saves need.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// Application folders in a fresh temporary folder, and the store as in a new run.
struct JsonManagerTest : ::testing::Test {
    engine::testing::TestWorld tw;  // captures the log
    fs::path root;

    void SetUp() override {
        static std::atomic<int> counter{0};
        root = fs::temp_directory_path() / ("narei-json-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        fs::create_directories(root);
        engine::Application::resetForTests();
        engine::Application::setDataPath((root / "data").string());
        engine::Application::setDocumentsPath((root / "documents").string());
        JsonManager::resetForTests();
    }
    void TearDown() override {
        // The store, the task switch and the application paths are shared by the whole program, so
        // they go back before the next test. The folder goes last, and the error code keeps a
        // failed removal from throwing.
        JsonManager::resetForTests();
        engine::BackgroundTask::setRunInline(false);
        engine::Application::resetForTests();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path savesFolder() const { return root / "data" / "Data" / "SavedGame"; }

    // The key is passed on even when encryption is off. Its length is not checked here, which lets
    // a test set an unusable one and see the write refuse it.
    void useSettings(bool encrypt, std::string key = kKey, FilePath path = FilePath::GameSavesPath) {
        SaveLoadScriptable settings;
        settings.enableEncryption = encrypt;
        settings.filePath = path;
        settings.cipherKey = std::move(key);
        JsonManager::Settings(settings, true);
    }

    /// A document in the layout of a hand-over save.
    static void fillDocument(float health = 80.0f) {
        // UpdateArray refuses a name that is already present, so a refill has to start from an
        // empty document.
        JsonManager::ClearArray();
        ASSERT_TRUE(JsonManager::UpdateArray("playerData", engine::Json{{"playerHealth", health}}));
        ASSERT_TRUE(JsonManager::UpdateArray(
            "inventoryData",
            engine::Json{{"inv_slots_count", 2},
                         {"slotsData", engine::Json{{"inv_slot_0", "null"},
                                                    {"inv_slot_1", {{"slotID", 1}, {"itemID", 4}, {"itemAmount", 3}}}}}}));
    }
};

TEST_F(JsonManagerTest, FoldersFollowTheFilePathValue) {
    const std::string data = (root / "data").string();
    EXPECT_EQ(JsonManager::GetFilePath(FilePath::GameDataPath), data + "/Data/");
    EXPECT_EQ(JsonManager::GetFilePath(FilePath::GameSavesPath), data + "/Data/SavedGame/");
    EXPECT_EQ(JsonManager::GetFilePath(FilePath::DocumentsPath), (root / "documents").string() + "/Narei/SavedGame/");
    EXPECT_EQ(JsonManager::GetFilePath(static_cast<FilePath>(3)), "");
}

struct NameCase {
    const char* label;
    const char* name;
    const char* expected;  // relative to the folder; empty: refused
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class FileNameRuleTest : public JsonManagerTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FileNameRuleTest, NameWithoutPointGetsSavAndStoredNamesStayInTheFolder) {
    useSettings(false);
    const std::string folder = JsonManager::GetCurrentPath();
    // An empty expectation means refusal, so it must not have the folder put in front: an accepted
    // name yields the full path, a refused one an empty string.
    const std::string expected = *GetParam().expected ? folder + GetParam().expected : "";
    EXPECT_EQ(JsonManager::CheckFilename(GetParam().name), expected);
}

// Save3 has no point and gains .sav, while .dat is kept. A name with a slash is refused, whether
// it leads up to the parent or down to a subfolder.
INSTANTIATE_TEST_SUITE_P(Names, FileNameRuleTest,
                         ::testing::Values(NameCase{"HandOverFile", "_nextSceneData.dat", "_nextSceneData.dat"},
                                           NameCase{"SaveWithExtension", "Save0.sav", "Save0.sav"},
                                           NameCase{"NoPoint", "Save3", "Save3.sav"},
                                           NameCase{"ParentFolder", "../Save0.sav", ""},
                                           NameCase{"Subfolder", "x/Save0.sav", ""},
                                           NameCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(JsonManagerTest, DocumentIsIndentedJsonInTheOrderMembersWereAdded) {
    useSettings(false);
    JsonManager::ClearArray();
    // scene goes in ahead of dateTime and inventoryData, which sort before it, so a store that
    // ordered names alphabetically would fail the comparison below.
    ASSERT_TRUE(JsonManager::UpdateArray("scene", "Level1"));
    ASSERT_TRUE(JsonManager::UpdateArray("dateTime", "2024-01-02 03:04:05"));
    ASSERT_TRUE(JsonManager::UpdateArray("inventoryData", engine::Json{{"slotsData", {{"inv_slot_0", "null"}}}}));
    ASSERT_TRUE(JsonManager::SerializeJsonData("Save0", false));

    const std::string text = readFile(savesFolder() / "Save0.sav");
    // The exact layout: two spaces to a level and no line break after the last brace.
    EXPECT_EQ(text,
              "{\n"
              "  \"scene\": \"Level1\",\n"
              "  \"dateTime\": \"2024-01-02 03:04:05\",\n"
              "  \"inventoryData\": {\n"
              "    \"slotsData\": {\n"
              "      \"inv_slot_0\": \"null\"\n"
              "    }\n"
              "  }\n"
              "}");
    EXPECT_TRUE(tw.logContains("<color=green>Game Saved: </color> " + (savesFolder() / "Save0.sav").string()));
}

TEST(JsonManagerValueTest, VectorsAreObjectsColoursHexAndKeysNames) {
    EXPECT_EQ(JsonManager::saveValue(engine::Vector3(1, 2.5f, -3)), engine::Json::parse(R"({"x": 1, "y": 2.5, "z": -3})"));
    EXPECT_EQ(JsonManager::saveValue(engine::Vector2(4, 5)), engine::Json::parse(R"({"x": 4, "y": 5})"));
    EXPECT_EQ(JsonManager::saveValue(engine::Quaternion(0, 0, 0, 1)),
              engine::Json::parse(R"({"x": 0, "y": 0, "z": 0, "w": 1})"));
    // Red, green, blue and alpha, two hex digits each. The blue half is 0.5 * 255 = 127.5, rounded
    // up to 128, which is 80 in hex.
    EXPECT_EQ(JsonManager::saveValue(engine::Color(1, 0, 0.5f, 1)), "#FF0080FF");
    EXPECT_EQ(JsonManager::saveValue(engine::KeyCode::W), "W");

    // Readers take only the named members: derived members beside them are ignored.
    std::optional<engine::Vector3> v =
        JsonManager::readVector3(engine::Json::parse(R"({"x": 1, "y": 2, "z": 3, "magnitude": 3.74})"));
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, engine::Vector3(1, 2, 3));
    // A reader gives no value at all when a member is missing, is text rather than a number, or
    // when the value is not an object; there is no half-filled vector.
    EXPECT_FALSE(JsonManager::readVector3(engine::Json::parse(R"({"x": 1, "y": 2})")));
    EXPECT_FALSE(JsonManager::readVector2(engine::Json::parse(R"({"x": 1, "y": "2"})")));
    EXPECT_FALSE(JsonManager::readVector2(engine::Json::parse("[1, 2]")));
}

TEST_F(JsonManagerTest, MemberAddedTwiceIsRefusedAndKeepsTheFirstValue) {
    JsonManager::ClearArray();
    ASSERT_TRUE(JsonManager::UpdateArray("Crate", engine::Json{{"position", 1}}));
    EXPECT_FALSE(JsonManager::UpdateArray("Crate", engine::Json{{"position", 2}}));
    EXPECT_EQ(JsonManager::DimensionalArray["Crate"]["position"], 1);
    EXPECT_EQ(tw.logCount(engine::LogLevel::Error), 1);
}

TEST_F(JsonManagerTest, PlainWriteReadsBackMemberByMember) {
    useSettings(false);
    fillDocument(80.0f);
    ASSERT_TRUE(JsonManager::SerializeJsonData("Save0.sav", false));
    JsonManager::ClearArray();

    ASSERT_TRUE(JsonManager::DeserializeData("Save0.sav"));
    std::optional<engine::Json> tree = JsonManager::Json();
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["playerData"]["playerHealth"], 80.0);
    // An empty slot is a present member whose text is "null", not a JSON null.
    EXPECT_EQ((*tree)["inventoryData"]["slotsData"]["inv_slot_0"], "null");
    EXPECT_TRUE(tw.logContains("<color=green>Json string readed successfully</color>"));
}

TEST_F(JsonManagerTest, EncryptedSavesOfOneDocumentDifferAndDecryptToTheSameText) {
    useSettings(true);
    fillDocument();
    // The same two-space dump that a plain save holds, so decrypting must give back that text to
    // the byte.
    const std::string plain = engine::dumpJson(JsonManager::DimensionalArray, 2);
    ASSERT_TRUE(JsonManager::SerializeJsonData("Save0.sav", false));
    ASSERT_TRUE(JsonManager::SerializeJsonData("Save1.sav", false));

    const std::string first = readFile(savesFolder() / "Save0.sav");
    const std::string second = readFile(savesFolder() / "Save1.sav");
    EXPECT_NE(first, second);  // a fresh IV for every write
    EXPECT_EQ(first.find('{'), std::string::npos);
    EXPECT_EQ(first.find('\n'), std::string::npos);

    ASSERT_TRUE(JsonManager::DeserializeData("Save0.sav"));
    EXPECT_EQ(JsonManager::JsonOut(), plain);
    ASSERT_TRUE(JsonManager::DeserializeData("Save1.sav"));
    EXPECT_EQ(JsonManager::JsonOut(), plain);
}

// The key is 9 bytes long. The check must come before any file is touched: Save0 keeps its old
// content, no new or partly written file is left, and the background form gives no task at all.
TEST_F(JsonManagerTest, WrongKeyLengthLogsAnErrorAndLeavesTheFolderUnchanged) {
    useSettings(true, "short key");
    writeFile(savesFolder() / "Save0.sav", "kept");
    fillDocument();

    EXPECT_FALSE(JsonManager::SerializeJsonData("Save0.sav", false));
    EXPECT_FALSE(JsonManager::SerializeJsonData("Save1.sav", false));
    EXPECT_EQ(JsonManager::SerializeJsonDataAsync((savesFolder() / "Save2.sav").string(), false), nullptr);

    EXPECT_TRUE(tw.logContains("16, 24 or 32 bytes"));
    EXPECT_EQ(readFile(savesFolder() / "Save0.sav"), "kept");
    EXPECT_EQ(engine::files::listFiles(savesFolder().string()), std::vector<std::string>{"Save0.sav"});
}

struct BadFileCase {
    const char* label;
    bool encrypted;
    const char* content;  // null: no file
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.label; }

class FailedReadTest : public JsonManagerTest, public ::testing::WithParamInterface<BadFileCase> {};

// A good save is read first so that there is an old text to clear. Otherwise an empty JsonOut
// would prove nothing about the failed read.
TEST_P(FailedReadTest, ClearsTheLastTextAndReportsWithoutThrowing) {
    useSettings(GetParam().encrypted);
    fillDocument(42.0f);
    ASSERT_TRUE(JsonManager::SerializeJsonData("Save0.sav", false));
    ASSERT_TRUE(JsonManager::DeserializeData("Save0.sav"));
    ASSERT_FALSE(JsonManager::JsonOut().empty());
    if (GetParam().content) writeFile(savesFolder() / "Save1.sav", GetParam().content);
    tw.clearLog();

    EXPECT_FALSE(JsonManager::DeserializeData("Save1.sav"));
    EXPECT_EQ(JsonManager::JsonOut(), "");
    EXPECT_FALSE(JsonManager::Json());  // no member of Save0 can be read as if it were Save1's
    EXPECT_GE(tw.logCount(engine::LogLevel::Error), 1) << tw.logText();
}

// A text encrypted under another key of the right length.
std::string otherKeyText() {
    return engine::crypto::encryptToBase64("fedcba9876543210", "{\"scene\": \"Other\"}").value();
}

// The cases fail at different stages. AAAA is valid Base64 but decodes to 3 bytes, fewer than the
// 16 an IV takes. A null content leaves the file out, while an empty one creates it with nothing
// inside. Plain JSON under encryption must be refused too, and not read as it stands.
INSTANTIATE_TEST_SUITE_P(Files, FailedReadTest,
                         ::testing::Values(BadFileCase{"MissingFile", false, nullptr},
                                           BadFileCase{"MalformedJson", false, "{\"scene\": "},
                                           BadFileCase{"NotAnObject", false, "[1, 2]"},
                                           BadFileCase{"EmptyFile", false, ""},
                                           BadFileCase{"BadBase64", true, "this is not base64!"},
                                           BadFileCase{"TooShortForAnIv", true, "AAAA"},
                                           BadFileCase{"PlainTextWhileEncrypted", true, "{\"scene\": \"Level1\"}"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(JsonManagerTest, WrongKeyReadClearsTheLastText) {
    useSettings(true);
    fillDocument();
    ASSERT_TRUE(JsonManager::SerializeJsonData("Save0.sav", false));
    ASSERT_TRUE(JsonManager::DeserializeData("Save0.sav"));
    // This text has good Base64, an IV and a key of the right length behind it, so it passes the
    // outer checks, and only decrypting shows that it does not belong.
    writeFile(savesFolder() / "Save1.sav", otherKeyText());

    EXPECT_FALSE(JsonManager::DeserializeData("Save1.sav"));
    EXPECT_EQ(JsonManager::JsonOut(), "");
}

TEST_F(JsonManagerTest, FolderFormReadsThereWithoutMovingTheSaveFolder) {
    useSettings(false);
    // The file lies in Data, one level above the save folder, so finding it shows that the folder
    // argument was used.
    writeFile(root / "data" / "Data" / "_nextSceneData.dat", "{\"playerData\": {\"playerHealth\": 5}}");
    const std::string saves = JsonManager::GetCurrentPath();

    ASSERT_TRUE(JsonManager::DeserializeData(FilePath::GameDataPath, "_nextSceneData.dat"));
    EXPECT_EQ((*JsonManager::Json())["playerData"]["playerHealth"], 5);
    using Members = std::map<std::string, engine::Json>;
    EXPECT_EQ(JsonManager::Json<Members>()->size(), 1u);
    EXPECT_EQ(JsonManager::GetCurrentPath(), saves);
}

// The document is shared state, so the text has to be made before the call returns. A worker that
// read it later could write 99 instead of 10.
TEST_F(JsonManagerTest, BackgroundWriteKeepsTheTextTakenWhenItStarted) {
    useSettings(false);
    fillDocument(10.0f);
    const fs::path target = savesFolder() / "Save0.sav";
    std::shared_ptr<engine::BackgroundTask> task = JsonManager::SerializeJsonDataAsync(target.string(), false);
    ASSERT_TRUE(task);
    // The main thread refills the document while the worker may still be writing.
    fillDocument(99.0f);
    task->wait();

    // The wait ends only the worker's part. finishWrite then gives the result, and nothing is left
    // pending after it.
    EXPECT_TRUE(JsonManager::finishWrite(task));
    EXPECT_EQ(JsonManager::pendingWrite(), nullptr);
    std::optional<engine::Json> written = engine::parseJson(readFile(target));
    ASSERT_TRUE(written);
    EXPECT_EQ((*written)["playerData"]["playerHealth"], 10.0);
    EXPECT_TRUE(tw.logContains("<color=green>Game Saved: </color> " + target.string()));
}

TEST_F(JsonManagerTest, ReadAfterABackgroundWriteSeesTheWrittenFile) {
    useSettings(true);
    fillDocument(33.0f);
    // The task is not waited for here. The read itself has to let the pending write finish, or it
    // could meet a missing or unfinished file.
    ASSERT_TRUE(JsonManager::SerializeJsonDataAsync(JsonManager::CheckFilename("_nextSceneData.dat"), true));

    ASSERT_TRUE(JsonManager::DeserializeData("_nextSceneData.dat"));
    EXPECT_EQ((*JsonManager::Json())["playerData"]["playerHealth"], 33.0);
    EXPECT_EQ(JsonManager::pendingWrite(), nullptr);
}

TEST_F(JsonManagerTest, FailedBackgroundWriteIsReportedOnTheMainThread) {
    useSettings(false);
    // A plain file takes the name of the save folder, so the folder cannot be made. The call still
    // returns a task; the failure comes out through finishWrite.
    writeFile(root / "data" / "Data" / "SavedGame", "a file where the folder should be");
    fillDocument();
    std::shared_ptr<engine::BackgroundTask> task =
        JsonManager::SerializeJsonDataAsync((savesFolder() / "Save0.sav").string(), false);
    ASSERT_TRUE(task);
    task->wait();

    EXPECT_FALSE(JsonManager::finishWrite(task));
    EXPECT_TRUE(tw.logContains("<color=red>Save failed: </color>")) << tw.logText();
    EXPECT_FALSE(tw.logContains("Game Saved"));
}

// Both writers: the file is renamed into place, then its folder cannot be flushed.
TEST_F(JsonManagerTest, AFolderThatCannotBeFlushedAfterTheRenameStillCountsAsSaved) {
    // Once the rename is done the new file is in place, so a failed flush of the folder is a
    // warning and not a failed save. Both contents are read back to prove it: 12 from the
    // background write, 13 from the direct one.
    useSettings(false);
    std::vector<bool> reported;
    JsonManager::writeObserver = [&reported](const std::string&, bool ok, const std::string&) { reported.push_back(ok); };
    // Lives to the end of the test, so that both writes meet the folder error.
    platform_test::RecordFileSyscalls syscalls;
    syscalls->folderSyncError = EIO;

    fillDocument(12.0f);
    const fs::path target = savesFolder() / "Save0.sav";
    std::shared_ptr<engine::BackgroundTask> task = JsonManager::SerializeJsonDataAsync(target.string(), false);
    ASSERT_TRUE(task);
    task->wait();
    EXPECT_TRUE(JsonManager::finishWrite(task));
    fillDocument(13.0f);
    EXPECT_TRUE(JsonManager::SerializeJsonData("Save1.sav", false));

    // One entry for two saves: the observer is told of the background write alone.
    EXPECT_EQ(reported, std::vector<bool>{true}) << "the background write is a save, not a failed one";
    EXPECT_EQ(tw.logCount(engine::LogLevel::Warning), 2) << tw.logText();
    for (const char* name : {"Save0.sav", "Save1.sav"}) {
        EXPECT_TRUE(tw.logContains((savesFolder() / name).string() + " saved, but the folder could not be flushed: cannot flush"))
            << tw.logText();
    }
    EXPECT_FALSE(tw.logContains("Save failed")) << tw.logText();
    EXPECT_EQ((*engine::parseJson(readFile(target)))["playerData"]["playerHealth"], 12.0);
    EXPECT_EQ((*engine::parseJson(readFile(savesFolder() / "Save1.sav")))["playerData"]["playerHealth"], 13.0);
}

TEST_F(JsonManagerTest, ContentSettingsAssetLoadsThroughItsKind) {
    registerFrameworkTypes();
    const engine::AssetKindLoader* loader = engine::AssetTypes::find("SaveLoadScriptable");
    ASSERT_NE(loader, nullptr);
    // The path comes from a build definition and points to the content's own settings file, so an
    // edit there that makes it unloadable fails here.
    std::optional<std::string> text = engine::files::readText(std::string(NAREI_DEFAULT_CONTENT) + "/data/save_settings.json");
    ASSERT_TRUE(text);
    std::string error;
    auto asset = std::dynamic_pointer_cast<SaveLoadScriptable>((*loader)(*engine::parseJson(*text), error));
    ASSERT_TRUE(asset) << error;
    EXPECT_TRUE(asset->enableEncryption);
    EXPECT_EQ(asset->filePath, FilePath::GameSavesPath);
    EXPECT_EQ(asset->cipherKey.size(), 32u);
}

struct AssetCase {
    const char* label;
    const char* document;
    bool loads;
};

void PrintTo(const AssetCase& c, std::ostream* os) { *os << c.label; }

class SaveSettingsAssetTest : public ::testing::TestWithParam<AssetCase> {};

TEST_P(SaveSettingsAssetTest, LoaderAcceptsOnlyUsableSettings) {
    std::string error;
    std::shared_ptr<engine::Asset> asset = SaveLoadScriptable::load(*engine::parseJson(GetParam().document), error);
    EXPECT_EQ(asset != nullptr, GetParam().loads) << error;
    EXPECT_EQ(error.empty(), GetParam().loads);
}

// The folder is required, as a name or a number, while the flag may be left out. The key length is
// counted in bytes: 24 is accepted for AES-192, 3 is refused when encryption is on.
INSTANTIATE_TEST_SUITE_P(
    Documents, SaveSettingsAssetTest,
    ::testing::Values(
        AssetCase{"PlainByName", R"({"kind": "SaveLoadScriptable", "filePath": "GameDataPath"})", true},
        AssetCase{"ByNumber", R"({"filePath": 2, "enableEncryption": false})", true},
        AssetCase{"Aes192Key", R"({"filePath": 1, "enableEncryption": true, "cipherKey": "0123456789abcdef01234567"})", true},
        AssetCase{"MissingFolder", R"({"enableEncryption": false})", false},
        AssetCase{"UnknownFolder", R"({"filePath": 3})", false},
        AssetCase{"KeyOfWrongLength", R"({"filePath": 1, "enableEncryption": true, "cipherKey": "abc"})", false},
        AssetCase{"FlagNotBool", R"({"filePath": 1, "enableEncryption": "yes"})", false}),
    [](const auto& info) { return std::string(info.param.label); });

// Two digits for each byte, high half first, so 0x4f gives 4f. The bytes are unsigned, which keeps
// the shift within the 16 digits.
std::string hex(const std::uint8_t* bytes, std::size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// Checks the file format from outside, without the code that wrote it. A machine without the
// openssl command skips the test.
TEST_F(JsonManagerTest, EncryptedSaveDecodesWithTheOpensslTool) {
    if (std::system("command -v openssl > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl binary";
    useSettings(true);
    fillDocument(61.5f);
    ASSERT_TRUE(JsonManager::SerializeJsonData("Save0.sav", false));
    const fs::path save = savesFolder() / "Save0.sav";
    const fs::path raw = root / "raw.bin";
    const fs::path cipher = root / "cipher.bin";
    const fs::path plain = root / "plain.json";

    // -A makes the tool take the Base64 as one unbroken line, which is how the save is written.
    ASSERT_EQ(std::system(("openssl base64 -d -A -in '" + save.string() + "' -out '" + raw.string() + "'").c_str()), 0);
    const std::string bytes = readFile(raw);
    ASSERT_GT(bytes.size(), 16u);
    // The first 16 bytes are the IV, the rest is the cipher text. The tool takes the IV as an
    // argument, so it has to be cut off the input.
    writeFile(cipher, bytes.substr(16));
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::string key(kKey);
    // -K hands over the key bytes as they are, with no derivation from a password, so this works
    // only while the store uses the raw key too. CBC with the tool's default padding must match as
    // well.
    const std::string command = "openssl enc -d -aes-128-cbc -K " +
                                hex(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()) + " -iv " +
                                hex(data, 16) + " -in '" + cipher.string() + "' -out '" + plain.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::optional<engine::Json> tree = engine::parseJson(readFile(plain));
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["playerData"]["playerHealth"], 61.5);
    EXPECT_EQ((*tree)["inventoryData"]["slotsData"]["inv_slot_1"]["itemAmount"], 3);
}

}  // namespace
