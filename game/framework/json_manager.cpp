/*
 * Builds a save document in memory, writes it to disk as JSON, encrypted on request, and reads
 * such files back as text. The calls are linked by static state: Settings fixes the folder and
 * cipher, UpdateArray fills DimensionalArray, a write turns that into text, and a read fills
 * jsonString, which Json() then parses. At most one background write is on record at a time, and
 * it stays there until finishWrite takes it out and reports it. New writes and readInto first wait
 * for that record, so a read meets the finished file.
 */
#include "game/framework/json_manager.hpp"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/background_task.hpp"
#include "engine/platform/crypto.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "game/framework/save_load_scriptable.hpp"

namespace Orvanthe::JsonManager {

namespace {

// The write started last and whether its outcome still has to be logged on the main thread.
struct PendingWrite {
    // Null while no background write awaits its report.
    std::shared_ptr<engine::BackgroundTask> task;
    std::string path;
    // The value of enableDebug when the write started, so a later change of settings does not
    // affect its log line.
    bool debug = false;
    /// Set by the worker when the file is in place but its folder could not be flushed: why.
    std::shared_ptr<std::string> unflushed;
};

// The file is whole and in place, so it is a save; only its survival of a power cut is in doubt.
void reportUnflushed(const std::string& path, const std::string& why) {
    engine::log::warning("<color=yellow>Save: </color> " + path + " saved, but the folder could not be flushed: " + why);
}
PendingWrite& pending() {
    static PendingWrite p;
    return p;
}

// The length test keeps a lone "/" intact: "/games//" becomes "/games", while "/" stays "/".
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// AES takes keys of 128, 192 or 256 bits. The size counts bytes, so a key with non-ASCII
// characters reaches these lengths with fewer characters.
bool validKeyLength(const std::string& key) {
    return key.size() == 16 || key.size() == 24 || key.size() == 32;
}

std::string keyLengthError(const std::string& key) {
    return "<color=red>Cipher key error: </color> the key text must be 16, 24 or 32 bytes of UTF-8, not " +
           std::to_string(key.size());
}

// The file-name rule: a name with "." is kept, any other gets ".sav"; only plain names are accepted.
std::optional<std::string> fileIn(const std::string& folder, std::string_view filename) {
    if (!engine::files::isPlainFileName(filename)) return std::nullopt;
    std::string name(filename);
    if (name.find('.') == std::string::npos) name += ".sav";
    // Plain concatenation, so the folder must already end in "/", as those from folderOf do:
    // "/g/Data/" and "Save1" give "/g/Data/Save1.sav", while "_nextSceneData.dat" keeps its
    // ending.
    return folder + name;
}

std::string parentFolder(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

}  // namespace

void JsonManager::Settings(const SaveLoadScriptable& settings, bool debug) {
    // The key length is not checked here; a wrong one first shows when a text is encrypted or
    // decrypted.
    cipherKey = settings.cipherKey;
    enableEncryption = settings.enableEncryption;
    folderPath = GetFilePath(settings.filePath);
    enableDebug = debug;
    // From now on SerializeJsonData without a folder argument writes to folderPath; before this it
    // falls back to the GameSavesPath folder.
    pathSet = true;
}

std::string JsonManager::GetFilePath(FilePath Filepath) {
    return folderOf(Filepath);
}

std::string JsonManager::folderOf(FilePath filePath) {
    switch (filePath) {
        case FilePath::GameDataPath:
            return withoutTrailingSlash(engine::Application::dataPath()) + "/Data/";
        case FilePath::GameSavesPath:
            return withoutTrailingSlash(engine::Application::dataPath()) + "/Data/SavedGame/";
        case FilePath::DocumentsPath:
            return withoutTrailingSlash(engine::Application::documentsPath()) + "/" +
                   engine::Application::productName() + "/SavedGame/";
    }
    // Reached only by a number cast to FilePath that matches no enumerator. writeText and readInto
    // treat the empty folder as a refusal.
    return {};
}

std::string JsonManager::CheckFilename(std::string_view filename) {
    return fileIn(folderPath, filename).value_or(std::string());
}

std::string JsonManager::GetCurrentPath() {
    return folderPath;
}

// Also forgets the text read last, so Json() fails until another read succeeds.
void JsonManager::ClearArray() {
    DimensionalArray = engine::Json::object();
    jsonString.clear();
}

bool JsonManager::UpdateArray(const std::string& Key, engine::Json Value) {
    // Members can only be added to an object, so any other value found here is dropped and the
    // document starts empty.
    if (!DimensionalArray.is_object()) DimensionalArray = engine::Json::object();
    // The first value wins: adding "a" with 1 and then "a" with 2 leaves 1 in the document and
    // returns false the second time.
    if (DimensionalArray.contains(Key)) {
        engine::log::error("<color=red>Save error: </color> the save document already has a member named \"" + Key +
                           "\"; every uniqueName must be unique and differ from the document's own members");
        return false;
    }
    DimensionalArray[Key] = std::move(Value);
    return true;
}

std::string JsonManager::JsonOut() {
    return jsonString;
}

std::optional<engine::Json> JsonManager::Json() {
    return Json(jsonString);
}

std::optional<engine::Json> JsonManager::Json(std::string_view text) {
    if (text.empty()) {
        engine::log::error("<color=red>Json parse error: </color> there is no text to read");
        return std::nullopt;
    }
    std::string error;
    std::optional<engine::Json> tree = engine::parseJson(text, &error);
    if (!tree) {
        engine::log::error("<color=red>Json parse error: </color> " + error);
        return std::nullopt;
    }
    // Only an object counts as a document, so callers can look up members without testing the
    // root; the text "[1]" parses but still gives none.
    if (!tree->is_object()) {
        engine::log::error("<color=red>Json parse error: </color> the text is not a JSON object");
        return std::nullopt;
    }
    return tree;
}

// With encryption on, a bad key gives none, and both kinds of write stop there before touching the
// disk.
std::optional<std::string> JsonManager::produceText() {
    std::string text = engine::dumpJson(DimensionalArray, 2);
    if (!enableEncryption) return text;
    return EncryptData(text);
}

std::shared_ptr<engine::BackgroundTask> JsonManager::SerializeJsonDataAsync(const std::string& path, bool isHidden) {
    // There is a single record for background writes, so an earlier one must be finished and
    // reported before its entry is overwritten below.
    waitForPendingWrite();
    // Serialising and encrypting stay on the calling thread because they read static state that
    // the main thread may change while the worker runs.
    std::optional<std::string> text = produceText();
    if (!text) return nullptr;
    // The worker owns copies of everything it touches: the main thread may refill the document or
    // change the settings at once.
    auto unflushed = std::make_shared<std::string>();
    // The string behind unflushed is shared with the record: the worker fills it, and finishWrite
    // reads it after the task has ended.
    auto work = [path, isHidden, content = std::move(*text), unflushed] {
        std::string error;
        const std::string folder = parentFolder(path);
        if (!engine::files::isDirectory(folder) && !engine::files::createDirectory(folder, &error)) {
            // Nothing is logged from the worker. The exception becomes the task's failure, which
            // finishWrite logs on the main thread.
            throw std::runtime_error("cannot create the folder " + folder + ": " + error);
        }
        // A write can report an error although the file is already in place. Only this flag
        // separates that case, a save with a warning, from a lost write.
        bool inPlace = false;
        if (!engine::files::writeText(path, content, &error, &inPlace)) {
            if (!inPlace) throw std::runtime_error("cannot write " + path + ": " + error);
            *unflushed = error;
        }
        if (isHidden) engine::files::setHidden(path, true);
    };
    PendingWrite& p = pending();
    p.path = path;
    p.debug = enableDebug;
    p.unflushed = unflushed;
    p.task = engine::BackgroundTask::run(std::move(work));
    return p.task;
}

// Expects a task that has ended, because it reads the outcome without waiting; waitForPendingWrite
// waits first for that reason.
bool JsonManager::finishWrite(const std::shared_ptr<engine::BackgroundTask>& task) {
    if (!task) return false;
    PendingWrite& p = pending();
    if (p.task != task) return !task->failed();  // reported already
    // The record is taken out before anything is reported, so an observer that starts a new write
    // finds the place free, and the new record is not wiped when this call goes on.
    PendingWrite done = std::move(p);
    // Moving leaves debug as it was and the path in an unspecified state, so the record is reset
    // explicitly.
    p = PendingWrite{};
    if (done.task->failed()) {
        engine::log::error("<color=red>Save failed: </color> " + done.path + ": " + done.task->error());
        if (writeObserver) writeObserver(done.path, false, done.task->error());
        return false;
    }
    if (done.unflushed && !done.unflushed->empty()) reportUnflushed(done.path, *done.unflushed);
    if (done.debug) engine::log::info("<color=green>Game Saved: </color> " + done.path);
    if (writeObserver) writeObserver(done.path, true, {});
    return true;
}

// No file was begun, so the observer gets an empty path along with the reason.
void JsonManager::reportRefusedSave(const std::string& why) {
    if (writeObserver) writeObserver({}, false, why);
}

std::shared_ptr<engine::BackgroundTask> JsonManager::pendingWrite() {
    return pending().task;
}

void JsonManager::waitForPendingWrite() {
    // A copy of its own keeps the task alive while finishWrite clears the record.
    std::shared_ptr<engine::BackgroundTask> task = pending().task;
    if (!task) return;
    task->wait();
    finishWrite(task);
}

bool JsonManager::SerializeJsonData(std::string_view filename, bool isHidden) {
    return writeText(pathSet ? folderPath : folderOf(FilePath::GameSavesPath), filename, isHidden);
}

bool JsonManager::SerializeJsonData(FilePath filePath, std::string_view filename, bool isHidden) {
    folderPath = folderOf(filePath);
    return writeText(folderPath, filename, isHidden);
}

bool JsonManager::writeText(const std::string& folder, std::string_view filename, bool isHidden) {
    waitForPendingWrite();
    std::optional<std::string> path = fileIn(folder, filename);
    if (folder.empty() || !path) {
        engine::log::error("<color=red>Save error: </color> \"" + std::string(filename) +
                           "\" is not a file name in a save folder");
        return false;
    }
    // The text is produced before the folder is created, so a bad key leaves no empty folder
    // behind.
    std::optional<std::string> text = produceText();
    if (!text) return false;
    std::string error;
    if (!engine::files::isDirectory(folder) && !engine::files::createDirectory(folder, &error)) {
        engine::log::error("<color=red>Save failed: </color> cannot create the folder " + folder + ": " + error);
        return false;
    }
    // Set only once the name and text are good, so a refused save leaves fullPath at the file used
    // before.
    fullPath = *path;
    bool inPlace = false;
    if (!engine::files::writeText(fullPath, *text, &error, &inPlace)) {
        if (!inPlace) {
            engine::log::error("<color=red>Save failed: </color> " + fullPath + ": " + error);
            return false;
        }
        reportUnflushed(fullPath, error);
    }
    if (isHidden) engine::files::setHidden(fullPath, true);
    if (enableDebug) engine::log::info("<color=green>Game Saved: </color> " + fullPath);
    return true;
}

bool JsonManager::DeserializeData(std::string_view filename) {
    return readInto(folderPath, filename);
}

bool JsonManager::DeserializeData(FilePath filePath, std::string_view filename) {
    return readInto(folderOf(filePath), filename);
}

bool JsonManager::readInto(const std::string& folder, std::string_view filename) {
    waitForPendingWrite();
    // Whatever happens below, no later Json() may answer with the members of the file read before.
    jsonString.clear();
    std::optional<std::string> path = fileIn(folder, filename);
    if (folder.empty() || !path) {
        engine::log::error("File (" + folder + std::string(filename) + ") is not a file name in a save folder!");
        return false;
    }
    // DeserializeJsonData takes its file from fullPath, so this must come before that call.
    fullPath = *path;
    if (!engine::files::exists(fullPath)) {
        engine::log::error("File (" + fullPath + ") does not exist!");
        return false;
    }
    std::optional<std::string> text = DeserializeJsonData();
    if (!text) return false;
    std::string error;
    // This parse only validates: the tree is dropped, and Json() parses the text again when asked.
    // After a read, jsonString is therefore either empty or the text of a JSON object.
    std::optional<engine::Json> tree = engine::parseJson(*text, &error);
    if (!tree || !tree->is_object()) {
        engine::log::error("<color=red>Json parse error: </color> " + fullPath + ": " +
                           (tree ? std::string("the text is not a JSON object") : error));
        return false;
    }
    jsonString = std::move(*text);
    return true;
}

std::optional<std::string> JsonManager::DeserializeJsonData() {
    // For a direct caller a missing file is an ordinary outcome, logged only with debug on,
    // whereas readInto logs it as an error before coming here.
    if (!engine::files::exists(fullPath)) {
        if (enableDebug) engine::log::warning("<color=red>File does not exist: </color> " + fullPath);
        return std::nullopt;
    }
    std::optional<std::string> text = engine::files::readText(fullPath);
    if (!text) {
        engine::log::error("<color=red>File read error: </color> " + fullPath);
        return std::nullopt;
    }
    // The file itself does not say whether it is encrypted, so the flag and key in force now must
    // match those it was written with.
    if (enableEncryption) {
        text = DecryptString(*text);
        if (!text) return std::nullopt;
    }
    if (enableDebug) engine::log::info("<color=green>Json string readed successfully</color>");
    return text;
}

std::optional<std::string> JsonManager::EncryptData(std::string_view toEncrypt) {
    // Checking the length first gives a wrong key a message of its own, apart from other cipher
    // errors.
    if (!validKeyLength(cipherKey)) {
        engine::log::error(keyLengthError(cipherKey));
        return std::nullopt;
    }
    engine::crypto::Result<std::string> result = engine::crypto::encryptToBase64(cipherKey, toEncrypt);
    if (!result) {
        engine::log::error("<color=red>Encryption error: </color> " + result.error());
        return std::nullopt;
    }
    return std::move(result).value();
}

std::optional<std::string> JsonManager::DecryptString(std::string_view toDecrypt) {
    if (!validKeyLength(cipherKey)) {
        engine::log::error(keyLengthError(cipherKey));
        return std::nullopt;
    }
    engine::crypto::Result<std::string> result = engine::crypto::decryptFromBase64(cipherKey, toDecrypt);
    if (!result) {
        engine::log::error("<color=red>Decryption error: </color> " + fullPath + ": " + result.error());
        return std::nullopt;
    }
    return std::move(result).value();
}

engine::Json JsonManager::saveValue(const engine::Vector2& value) {
    return engine::Json{{"x", value.x}, {"y", value.y}};
}

engine::Json JsonManager::saveValue(const engine::Vector3& value) {
    return engine::Json{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

engine::Json JsonManager::saveValue(const engine::Vector4& value) {
    return engine::Json{{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}};
}

engine::Json JsonManager::saveValue(const engine::Quaternion& value) {
    return engine::Json{{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}};
}

engine::Json JsonManager::saveValue(const engine::Color& value) {
    return "#" + value.toHtmlRGBA();
}

engine::Json JsonManager::saveValue(engine::KeyCode value) {
    return std::string(engine::keyCodeName(value));
}

namespace {

// Copies the named members into the given floats and stops at the first one that is missing, not a
// number or out of range. Earlier floats are already written by then: with x = 1 and a text for y,
// x holds 1 when false is returned, so the callers discard the whole value.
bool readComponents(const engine::Json& value, std::initializer_list<std::pair<const char*, float*>> members) {
    if (!value.is_object()) return false;
    for (const auto& [name, out] : members) {
        auto it = value.find(name);
        if (it == value.end() || !it->is_number()) return false;
        const float f = static_cast<float>(it->get<double>());
        // The limit itself passes: 1000000 is accepted and -2000000 is refused. The finite test is
        // needed besides the limit because a comparison with NaN is false, so NaN would get past
        // the second test alone.
        if (!std::isfinite(f) || std::fabs(f) > JsonManager::kLargestStoredComponent) return false;
        *out = f;
    }
    return true;
}

}  // namespace

std::optional<engine::Vector2> JsonManager::readVector2(const engine::Json& value) {
    engine::Vector2 v;
    if (!readComponents(value, {{"x", &v.x}, {"y", &v.y}})) return std::nullopt;
    return v;
}

std::optional<engine::Vector3> JsonManager::readVector3(const engine::Json& value) {
    engine::Vector3 v;
    if (!readComponents(value, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}})) return std::nullopt;
    return v;
}

std::optional<engine::Vector4> JsonManager::readVector4(const engine::Json& value) {
    engine::Vector4 v;
    if (!readComponents(value, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}})) return std::nullopt;
    return v;
}

std::optional<engine::Quaternion> JsonManager::readQuaternion(const engine::Json& value) {
    // The start values are the identity rotation, but they are never returned: success overwrites
    // all four, and failure gives none.
    float x = 0, y = 0, z = 0, w = 1;
    if (!readComponents(value, {{"x", &x}, {"y", &y}, {"z", &z}, {"w", &w}})) return std::nullopt;
    return engine::Quaternion(x, y, z, w);
}

void JsonManager::resetForTests() {
    std::shared_ptr<engine::BackgroundTask> task = pending().task;
    // The worker must end before the state is cleared, but its outcome is dropped, with no log
    // line and no observer call, unlike in waitForPendingWrite.
    if (task) task->wait();
    pending() = PendingWrite{};
    folderPath.clear();
    fullPath.clear();
    enableDebug = false;
    enableEncryption = false;
    pathSet = false;
    DimensionalArray = engine::Json::object();
    jsonString.clear();
    cipherKey.clear();
    writeObserver = nullptr;
}

}  // namespace Orvanthe::JsonManager
