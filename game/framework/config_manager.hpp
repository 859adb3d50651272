// The run-wide configuration store: sections of key/value texts mirrored in "GameConfig.cfg".
#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/async_operation.hpp"
#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/ordered_map.hpp"
#include "engine/core/type_info.hpp"
#include "game/framework/parser.hpp"

namespace Orvanthe::Configuration {

/// Which folder holds the configuration file.
enum class FilePath : int { GameDataPath = 0, DocumentsPath = 1 };

/// One section's keys and values, in first-insertion order, compared exactly.
using ConfigSection = engine::OrderedMap<std::string, std::string>;
/// Every section by name, in first-insertion order.
using ConfigSections = engine::OrderedMap<std::string, ConfigSection>;

/// Static, main thread only, never cleared during a run.
///
/// File format: UTF-8 lines; "[Name]" opens a section; a key line is `Key "Value"`; empty lines
/// are ignored. Every change through Serialize rewrites the whole file from a snapshot of the
/// store. Rewrites are serialised: the ones asked for within one frame are done once, at the end
/// of that frame (at once when no frame is running), and each goes to a temporary file renamed
/// over the target, so the file always holds one whole store and ends holding the latest one.
class ConfigManager {
public:
    /// Done once the rewrite that includes the change that asked for it has finished.
    class WriteOperation : public engine::AsyncOperation {
    public:
        bool isDone() const override { return done_; }
        /// Meaningful once done: false when the file could not be written (logged).
        bool succeeded() const { return succeeded_; }

    private:
        friend class ConfigManager;
        bool done_ = false;
        bool succeeded_ = false;
    };
    using WriteHandle = std::shared_ptr<WriteOperation>;

    /// The folder in use, ending in "/".
    inline static std::string folderPath;
    /// The file in use: folderPath + file name.
    inline static std::string fullPath;
    /// Writes the store's diagnostic lines.
    inline static bool enableDebug = false;
    /// A folder has been chosen with SetFilePath.
    inline static bool pathSet = false;
    /// Writes of the file that failed, each logged "Config Error: cannot write ..."; a count over the
    /// whole process, which the runner reads for its exit status.
    inline static int failedWrites = 0;
    inline static ConfigSections ConfigDictionary;
    /// Every key line read from a file, in reading order, duplicates kept; never cleared.
    inline static std::vector<std::string> ConfigKeysCache;

    // -- folder and file --
    static void SetFilePath(FilePath filePath);
    /// Chooses the file in the folder in use (the data folder when none was chosen), creating the
    /// folder when missing, and merges the file into memory. A name that is not a plain file name
    /// is refused with a log line and the file in use stays.
    static void SetFilename(std::string_view name);
    /// Merges the file at fullPath into memory; nothing when there is no such file.
    static void ReadFromConfig();

    // -- queries --
    /// None when the section or the key is missing.
    static std::optional<std::string> Deserialize(std::string_view section, std::string_view key);
    /// The stored text read by the shared parser: bool, integers, float, KeyCode, Color, or
    /// std::string as stored. T{} (false, 0, None) when the section or key is missing or the text
    /// does not parse (logged).
    template <class T>
    static T Deserialize(std::string_view section, std::string_view key);
    /// The section's own map, valid until the store next changes; null when missing.
    static const ConfigSection* DeserializeSection(std::string_view section);
    static bool ContainsSection(std::string_view section);
    /// False when the section is missing.
    static bool ContainsSectionKey(std::string_view section, std::string_view key);
    /// Number of keys of the section; 0 (logged) when the section is missing.
    static int GetSectionKeys(std::string_view section);

    // -- changes --
    /// Sets the key's value, adding the key, and the section, when missing. Memory only.
    static void UpdateDictionary(std::string_view section, std::string_view key, std::string_view value);
    /// UpdateDictionary, then a rewrite of the file (see the class comment); returns at once.
    static WriteHandle Serialize(std::string_view section, std::string_view key, std::string_view value);
    /// Numbers and flags are stored in the invariant format: '.' decimals in the shortest text
    /// that reads back the same, "True" / "False" for flags.
    template <class T>
        requires std::is_arithmetic_v<T>
    static WriteHandle Serialize(std::string_view section, std::string_view key, T value) {
        return Serialize(section, key, std::string_view(ToText(value)));
    }
    /// Every pair in the map's order, then one rewrite; an empty map changes nothing.
    static WriteHandle Serialize(std::string_view section, const ConfigSection& values);
    /// Adds an empty section; refused (logged) when the name exists.
    static void CreateSection(std::string_view section);
    /// Removes the key (the whole section when it was the only key), then ReplaceValues.
    static void RemoveSectionKey(std::string_view section, std::string_view key);
    /// Removes the section when present, then ReplaceValues.
    static void RemoveSection(std::string_view section);

    // -- rewrites --
    /// Rewrites the file now, without empty lines; a rewrite asked for earlier is taken into it.
    static bool ReplaceValues();
    /// Asks for a rewrite of the file with one empty line between sections (see the class comment).
    static WriteHandle WriteConfig();

    // -- files --
    static bool ExistFile(std::string_view file);
    /// The name unchanged when it holds a '.', else the name + ".cfg".
    static std::string CheckExtension(std::string_view file);
    static bool ExistFileWithPath(std::string_view path, std::string_view file);
    static void RemoveFile(FilePath filePath, std::string_view file);
    static void DuplicateFile(FilePath filePath, std::string_view file, std::string_view duplicate);
    /// The application data folder + "/Data/", or the documents folder + "/" + product + "/".
    static std::string GetFolderPath(FilePath filePath);
    /// The application data folder, or the documents folder.
    static std::string GetFilepathRoot(FilePath filePath);
    static std::string GetFileAndPath(FilePath filePath, std::string_view file);
    static std::string GetFileAndPathFolder(FilePath filePath, std::string_view folder, std::string_view file);
    static void EnableDebugging(bool enable);

    /// The invariant text of a number or flag, as Serialize stores it.
    template <class T>
        requires std::is_arithmetic_v<T>
    static std::string ToText(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        }
    }

    /// Empties the store and forgets the file and any rewrite asked for, for tests.
    static void resetForTests();

private:
    static void debug(std::string_view text);
    static void reportBadValue(std::string_view section, std::string_view key, std::string_view text);
    static void scheduleWrite();
    static void finishPendingWrite();
    /// The whole store to the file in use, in the divided (WriteConfig) or compact layout.
    static bool writeFile(bool divided);
    static void completeWaiting(bool succeeded);

    inline static bool writeScheduled_ = false;
    inline static std::vector<WriteHandle> waiting_;
};

template <class T>
T ConfigManager::Deserialize(std::string_view section, std::string_view key) {
    const std::optional<std::string> text = Deserialize(section, key);
    if constexpr (std::is_same_v<T, std::string>) {
        return text.value_or(std::string());
    } else {
        if (!text) return T{};
        const std::optional<T> value = Orvanthe::Helper::Parser::Parser::Convert<T>(*text);
        if (!value) {
            reportBadValue(section, key, *text);
            return T{};
        }
        return *value;
    }
}

}  // namespace Orvanthe::Configuration

NAREI_ENUM(Orvanthe::Configuration::FilePath, {"GameDataPath", 0}, {"DocumentsPath", 1});
