// The static store of save-game documents: the document being built, the text read last, folders and cipher.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

class SaveLoadScriptable;
namespace engine {
class BackgroundTask;
}

namespace Orvanthe::JsonManager {

/// The folder of each value: the data path + "/Data/", the data path + "/Data/SavedGame/", and
/// documents + "/" + product name + "/SavedGame/".
enum class FilePath : int { GameDataPath = 0, GameSavesPath = 1, DocumentsPath = 2 };

/// One set of state for the whole run; main thread only, except the write handed to a worker.
/// Failures are logged and reported by the return value, never thrown.
class JsonManager {
public:
    /// Name of the level hand-over file, always in the GameDataPath folder.
    static constexpr std::string_view kNextSceneDataFile = "_nextSceneData.dat";

    inline static std::string folderPath;
    inline static std::string fullPath;
    inline static bool enableDebug = false;
    inline static bool enableEncryption = false;
    inline static bool pathSet = false;
    /// The document being built; members keep the order in which they were added.
    inline static engine::Json DimensionalArray = engine::Json::object();
    /// Text of the last file read; emptied by a failed read so no later read sees another file.
    inline static std::string jsonString;
    inline static std::string cipherKey;

    /// Copies the key and the encryption flag, and points folderPath at the asset's folder.
    static void Settings(const SaveLoadScriptable& settings, bool debug);
    /// The folder of that value, ending in "/"; empty for any other number.
    static std::string GetFilePath(FilePath Filepath);
    /// folderPath + the name, ".sav" appended to a name without "."; empty for a name that is not a
    /// plain file name (stored names never leave their folder).
    static std::string CheckFilename(std::string_view filename);
    static std::string GetCurrentPath();

    static void ClearArray();
    /// Appends a member; false (with an error line) when the name is already there.
    static bool UpdateArray(const std::string& Key, engine::Json Value);
    static std::string JsonOut();
    /// jsonString parsed anew on every call; none (with an error line) for empty or malformed text.
    static std::optional<engine::Json> Json();
    static std::optional<engine::Json> Json(std::string_view text);
    template <class T>
    static std::optional<T> Json();
    template <class T>
    static std::optional<T> JsonString(std::string_view json);

    /// The document as indented JSON, encrypted when encryption is on; none (logged) on failure.
    static std::optional<std::string> produceText();

    /// Starts the background write of the document to `path` (a file of an existing or creatable
    /// folder). The text is taken now, so later changes to the document do not reach this write.
    /// Null (logged) when the text cannot be produced; nothing is written then.
    static std::shared_ptr<engine::BackgroundTask> SerializeJsonDataAsync(const std::string& path, bool isHidden);
    /// Reports a finished background write on the main thread: the saved line, or the error.
    /// Returns whether the write succeeded; safe to call more than once.
    static bool finishWrite(const std::shared_ptr<engine::BackgroundTask>& task);
    /// Told of every background write as it is reported (success or failure, with the error), on
    /// the main thread; the runner follows the game's saves through it.
    inline static std::function<void(const std::string& path, bool ok, const std::string& error)> writeObserver;
    /// Tells the observer of a save refused before any write began (its reason logged already): it
    /// is a failed save as much as a write that failed.
    static void reportRefusedSave(const std::string& why);
    /// The write started last, while it has not been reported; null otherwise.
    static std::shared_ptr<engine::BackgroundTask> pendingWrite();
    /// Blocks until a write in progress has finished and reports it; used before any other file
    /// access, so reads and writes happen in the order they were asked for.
    static void waitForPendingWrite();

    /// Synchronous write of the document into folderPath; false (logged) on any failure.
    static bool SerializeJsonData(std::string_view filename, bool isHidden);
    /// The same into the given folder, which also becomes folderPath.
    static bool SerializeJsonData(FilePath filePath, std::string_view filename, bool isHidden);

    /// Reads a file of folderPath into jsonString; false (logged, jsonString emptied) on failure.
    static bool DeserializeData(std::string_view filename);
    /// Reads a file of the given folder; folderPath does not change.
    static bool DeserializeData(FilePath filePath, std::string_view filename);
    /// The text of the file at fullPath, decrypted when encryption is on; none on failure.
    static std::optional<std::string> DeserializeJsonData();

    /// Base64 of a fresh IV and the AES-CBC ciphertext; none (logged) for a bad key.
    static std::optional<std::string> EncryptData(std::string_view toEncrypt);
    static std::optional<std::string> DecryptString(std::string_view toDecrypt);

    // Value forms of the save document, shared by everything that writes or reads a member.
    /// Vectors and quaternions as objects of "x", "y", "z" (and "w"); colours as "#RRGGBBAA";
    /// key codes by name.
    static engine::Json saveValue(const engine::Vector2& value);
    static engine::Json saveValue(const engine::Vector3& value);
    static engine::Json saveValue(const engine::Vector4& value);
    static engine::Json saveValue(const engine::Quaternion& value);
    static engine::Json saveValue(const engine::Color& value);
    static engine::Json saveValue(engine::KeyCode value);
    /// Far beyond any position, angle or velocity of a level: a stored component above it is junk.
    static constexpr float kLargestStoredComponent = 1.0e6f;
    /// Readers take only the named members, each a finite number of at most kLargestStoredComponent
    /// either way; none for any other form.
    static std::optional<engine::Vector2> readVector2(const engine::Json& value);
    static std::optional<engine::Vector3> readVector3(const engine::Json& value);
    static std::optional<engine::Vector4> readVector4(const engine::Json& value);
    static std::optional<engine::Quaternion> readQuaternion(const engine::Json& value);

    /// Back to the state of a new run (tests).
    static void resetForTests();

private:
    static std::string folderOf(FilePath filePath);
    static bool writeText(const std::string& folder, std::string_view filename, bool isHidden);
    static bool readInto(const std::string& folder, std::string_view filename);
};

template <class T>
std::optional<T> JsonManager::Json() {
    return JsonString<T>(jsonString);
}

template <class T>
std::optional<T> JsonManager::JsonString(std::string_view json) {
    std::optional<engine::Json> tree = Json(json);
    if (!tree) return std::nullopt;
    try {
        return tree->template get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Orvanthe::JsonManager

NAREI_ENUM(Orvanthe::JsonManager::FilePath, {"GameDataPath", 0}, {"GameSavesPath", 1}, {"DocumentsPath", 2});
