/*
 * Keeps configuration values in memory as sections of keys and text, and mirrors them in one text
 * file. Choosing a file fills the store from it, and value lookups then read memory alone.
 * Serialize changes memory at once and returns a handle, while the file is rewritten at the end of
 * the running frame, so changes made in one frame share a write; outside a frame the write is
 * immediate. Removals rewrite the file straight away. The state is static, so the whole program
 * shares one store, one chosen file and one list of waiting handles.
 */
#include "game/framework/config_manager.hpp"

#include <set>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"

namespace Orvanthe::Configuration {
namespace {

constexpr std::string_view kNoSection = "<color=yellow>No section with this name found</color>";
constexpr std::string_view kNoKey = "<color=yellow>No key in this section found</color>";

// A rewrite asked for during a frame runs at that frame's end; these tell a lost one (the world
// went away before its end of frame) from one still due.
engine::World* gScheduledWorld = nullptr;
int gScheduledFrame = -1;
// Section, key and text of each bad value already reported, so that reportBadValue warns once for
// each.
std::set<std::string> gReportedValues;

constexpr std::string_view kExtension = ".cfg";

// The result is a view into the caller's text and must not outlive it.
std::string_view trimConfigText(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool isBlank(std::string_view text) { return trimConfigText(text).empty(); }

/// Lines ended by "\n", "\r" or "\r\n"; a last line without an end counts too.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the second half of a "\r\n" pair. Otherwise "a\r\nb" would give an extra
        // empty line and the line numbers in the warnings would drift.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text that ends in a line break adds no empty last line: "a\n" gives one line, and so does
    // "a".
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string_view firstLine(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

/// A line break inside a value would split its key line in two on the next read.
std::string oneLine(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' || value[i] == '\n') {
            // A "\r\n" pair becomes one space, so "a\r\nb" is written as "a b". The value in
            // memory keeps its break until the file is read again.
            if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += value[i];
        }
    }
    return out;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // "a/b/c.cfg" gives "a/b". A path without a slash gives an empty string, which tells writeFile
    // that there is no folder to create.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

// -- folder and file ------------------------------------------------------------------------------

void ConfigManager::SetFilePath(FilePath filePath) {
    folderPath = GetFolderPath(filePath);
    // Records that a folder was chosen, so SetFilename does not put the default in its place. The
    // file in use does not change until SetFilename runs.
    pathSet = true;
}

void ConfigManager::SetFilename(std::string_view name) {
    const std::string fileName = CheckExtension(name);
    // The empty name needs its own test because CheckExtension turns it into ".cfg". A refused
    // name leaves the path and the store as they were.
    if (name.empty() || !engine::files::isPlainFileName(fileName)) {
        engine::log::error("Config Error: \"" + std::string(name) +
                           "\" is not a plain file name; the config file in use stays \"" + fullPath + "\"");
        return;
    }
    // Changes still on their way to the file in use land there before another file is chosen.
    finishPendingWrite();
    if (!pathSet) folderPath = GetFolderPath(FilePath::GameDataPath);
    fullPath = folderPath + fileName;
    std::string error;
    if (!engine::files::createDirectory(folderPath, &error)) {
        // The failure is only logged: the path stays chosen, and writeFile tries to create the
        // folder again.
        engine::log::error("Config Error: cannot create the folder " + folderPath + ": " + error);
    }
    ReadFromConfig();
}

void ConfigManager::ReadFromConfig() {
    if (fullPath.empty()) return;
    // Memory is newer than the file while a rewrite is due; reading first would bring old values back.
    finishPendingWrite();
    // A missing file is no error here. The chosen path stays, and the first write creates the
    // file.
    if (!engine::files::exists(fullPath)) return;
    const std::optional<std::string> text = engine::files::readText(fullPath);
    if (!text) {
        engine::log::error("Config Error: cannot read " + fullPath);
        return;
    }
    std::string_view content = *text;
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);  // UTF-8 byte-order mark

    std::string section;
    int lineNumber = 0;
    for (std::string_view line : splitLines(content)) {
        ++lineNumber;
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']') {
            // The name is everything between the outer brackets, spaces included. "[]" gives an
            // empty name, so the key lines below it are skipped until the next section.
            section = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        if (line.find('"') == std::string_view::npos) {
            if (!isBlank(line)) {
                engine::log::warning("Config Warning: line " + std::to_string(lineNumber) + " of " + fullPath +
                                     " is neither a section nor a key line; skipped");
            }
            continue;
        }
        // The line speed "5" fast gives the key speed and the value 5; text after the second quote
        // is ignored. Without a second quote the value runs to the end of the line.
        const std::size_t open = line.find('"');
        const std::size_t close = line.find('"', open + 1);
        const std::string_view key = trimConfigText(line.substr(0, open));
        const std::string_view value =
            trimConfigText(close == std::string_view::npos ? line.substr(open + 1) : line.substr(open + 1, close - open - 1));
        // Key lines above the first section, and those with an empty key or value, are dropped
        // without a warning.
        if (section.empty() || key.empty() || value.empty()) continue;
        // Entries are merged into what memory already holds, and a later line with the same
        // section and key replaces the earlier value.
        UpdateDictionary(section, key, value);
        // One entry for each accepted key line, in reading order. Reading a file again appends its
        // keys again.
        ConfigKeysCache.emplace_back(key);
    }
}

// -- queries --------------------------------------------------------------------------------------

std::optional<std::string> ConfigManager::Deserialize(std::string_view section, std::string_view key) {
    const auto s = ConfigDictionary.find(std::string(section));
    if (s == ConfigDictionary.end()) {
        debug(kNoSection);
        return std::nullopt;
    }
    const auto k = s->second.find(std::string(key));
    if (k == s->second.end()) {
        debug(kNoKey);
        return std::nullopt;
    }
    // The text is copied out, so the result stays valid when the store changes, unlike the pointer
    // from DeserializeSection.
    return k->second;
}

const ConfigSection* ConfigManager::DeserializeSection(std::string_view section) {
    const auto s = ConfigDictionary.find(std::string(section));
    if (s == ConfigDictionary.end()) {
        debug(kNoSection);
        return nullptr;
    }
    return &s->second;
}

bool ConfigManager::ContainsSection(std::string_view section) {
    return ConfigDictionary.find(std::string(section)) != ConfigDictionary.end();
}

bool ConfigManager::ContainsSectionKey(std::string_view section, std::string_view key) {
    const auto s = ConfigDictionary.find(std::string(section));
    return s != ConfigDictionary.end() && s->second.find(std::string(key)) != s->second.end();
}

int ConfigManager::GetSectionKeys(std::string_view section) {
    const auto s = ConfigDictionary.find(std::string(section));
    if (s == ConfigDictionary.end()) {
        // A missing section is logged as an error even with debugging off. An existing section
        // without keys also returns 0, but logs nothing.
        engine::log::error("Config Error: there is no section \"" + std::string(section) + "\"");
        return 0;
    }
    return static_cast<int>(s->second.size());
}

// -- changes --------------------------------------------------------------------------------------

void ConfigManager::UpdateDictionary(std::string_view section, std::string_view key, std::string_view value) {
    // Creates the section and the key when they are missing and overwrites an old value. It
    // changes memory only; callers that want the file to follow must ask for a write themselves.
    ConfigDictionary[std::string(section)][std::string(key)] = std::string(value);
}

ConfigManager::WriteHandle ConfigManager::Serialize(std::string_view section, std::string_view key,
                                                    std::string_view value) {
    UpdateDictionary(section, key, value);
    return WriteConfig();
}

ConfigManager::WriteHandle ConfigManager::Serialize(std::string_view section, const ConfigSection& values) {
    if (values.empty()) {
        debug("<color=yellow>Dictionary is Empty!</color>");
        // No write follows, so the handle is returned already finished; otherwise a caller waiting
        // on it would wait for a write that was never asked for.
        auto nothing = std::make_shared<WriteOperation>();
        nothing->done_ = true;
        nothing->succeeded_ = true;
        return nothing;
    }
    // Every value goes into memory before the one rewrite is asked for, so the file gets the whole
    // set together.
    for (const auto& [key, value] : values) UpdateDictionary(section, key, value);
    return WriteConfig();
}

void ConfigManager::CreateSection(std::string_view section) {
    if (ContainsSection(section)) {
        engine::log::warning("Config Warning: section \"" + std::string(section) + "\" already exists");
        return;
    }
    // Indexing alone inserts the empty section. No write is asked for here, so its header reaches
    // the file with the next rewrite.
    ConfigDictionary[std::string(section)];
}

void ConfigManager::RemoveSectionKey(std::string_view section, std::string_view key) {
    const auto s = ConfigDictionary.find(std::string(section));
    if (s == ConfigDictionary.end()) {
        debug(kNoSection);
        return;
    }
    if (s->second.find(std::string(key)) == s->second.end()) return;
    engine::log::info(std::to_string(s->second.size()));
    // Removing the last key takes the section with it, so no bare header is left in the file.
    // After this erase the iterator s is invalid and must not be used again.
    if (s->second.size() == 1) {
        ConfigDictionary.erase(s);
    } else {
        s->second.erase(std::string(key));
    }
    ReplaceValues();
}

void ConfigManager::RemoveSection(std::string_view section) {
    const auto s = ConfigDictionary.find(std::string(section));
    // An unknown section returns before the rewrite and leaves the file untouched.
    if (s == ConfigDictionary.end()) return;
    ConfigDictionary.erase(s);
    ReplaceValues();
}

// -- rewrites -------------------------------------------------------------------------------------

bool ConfigManager::ReplaceValues() {
    // This rewrite holds every change a due one would have written, so it takes that one's place.
    writeScheduled_ = false;
    const bool ok = writeFile(false);
    // Handles from earlier Serialize calls in this frame get the result of this write. The
    // end-of-frame callback already registered still runs, but finds writeScheduled_ false and
    // returns.
    completeWaiting(ok);
    return ok;
}

ConfigManager::WriteHandle ConfigManager::WriteConfig() {
    auto operation = std::make_shared<WriteOperation>();
    // The handle has to be in the list before scheduleWrite runs. Outside a frame that call writes
    // at once and completes the list, and a handle added afterwards would stay unfinished until
    // some later write.
    waiting_.push_back(operation);
    scheduleWrite();
    return operation;
}

void ConfigManager::scheduleWrite() {
    engine::World* world = engine::World::current();
    if (writeScheduled_) {
        // A rewrite asked for in frame 120 is still due for another request in frame 120, which
        // then simply shares it. Seen from frame 121, or from another world, it was lost and is
        // made up for at once.
        const bool stillDue = world == gScheduledWorld && world != nullptr && world->inFrame() &&
                              world->timeState().frameCount == gScheduledFrame;
        if (stillDue) return;
        finishPendingWrite();  // its frame ended without it
    }
    // Set before either branch, because finishPendingWrite does nothing while the flag is false.
    writeScheduled_ = true;
    if (world != nullptr && world->inFrame()) {
        gScheduledWorld = world;
        gScheduledFrame = world->timeState().frameCount;
        world->atEndOfFrame([] { finishPendingWrite(); });
    } else {
        // With no frame end to wait for, the file is written now, and the handle is already
        // finished when WriteConfig returns it.
        finishPendingWrite();
    }
}

void ConfigManager::finishPendingWrite() {
    if (!writeScheduled_) return;
    writeScheduled_ = false;
    gScheduledWorld = nullptr;
    // A failed write is not scheduled again. The changes stay in memory and go out with the next
    // rewrite, but the handles waiting now report failure.
    completeWaiting(writeFile(true));
}

bool ConfigManager::writeFile(bool divided) {
    if (fullPath.empty()) {
        engine::log::error("Config Error: no config file has been chosen; the change stays in memory");
        return false;
    }
    // The divided layout parts sections by one empty line and opens with one exactly when the file
    // it replaces did not; the compact layout has no empty lines at all.
    bool divideSections = false;
    if (divided) {
        const std::optional<std::string> current = engine::files::readText(fullPath);
        // If the file begins with "[A]", the new text opens with an empty line; if it begins with
        // an empty line, or is empty or unreadable, the new text opens with the first section.
        // Later sections get their empty line either way.
        divideSections = current && !firstLine(*current).empty();
    }
    std::string text;
    for (const auto& [section, keys] : ConfigDictionary) {
        if (divided) {
            if (divideSections) text += '\n';
            divideSections = true;
        }
        // The text is built from memory alone, so lines that ReadFromConfig skipped are gone from
        // the file after a rewrite.
        text += '[' + section + "]\n";
        for (const auto& [key, value] : keys) text += key + " \"" + oneLine(value) + "\"\n";
    }
    std::string error;
    const std::string folder = folderOf(fullPath);
    // The file is written only when its folder exists or could be created; error holds the reason
    // from whichever step failed.
    if ((!folder.empty() && !engine::files::createDirectory(folder, &error)) ||
        !engine::files::writeText(fullPath, text, &error)) {
        engine::log::error("Config Error: cannot write " + fullPath + ": " + error);
        ++failedWrites;
        return false;
    }
    return true;
}

void ConfigManager::completeWaiting(bool succeeded) {
    // Takes the whole list, so each handle is completed once, by the first write attempt after it
    // was added, and all of them share its result.
    const std::vector<WriteHandle> done = std::move(waiting_);
    waiting_.clear();
    for (const WriteHandle& operation : done) {
        operation->done_ = true;
        operation->succeeded_ = succeeded;
    }
}

// -- files ----------------------------------------------------------------------------------------

bool ConfigManager::ExistFile(std::string_view file) {
    const std::string name = CheckExtension(file);
    // The name is judged before the disk is asked. The search is in folderPath, not beside the
    // file in use, so SetFilePath or SetFilename has to come first.
    const bool exists = engine::files::isPlainFileName(name) && engine::files::exists(folderPath + name);
    debug(std::string("<color=") + (exists ? "green" : "red") + ">" + folderPath + name + "</color> ");
    return exists;
}

std::string ConfigManager::CheckExtension(std::string_view file) {
    // A dot anywhere counts as an extension: "Options" becomes "Options.cfg", while "Options.v2"
    // stays as it is.
    if (file.find('.') != std::string_view::npos) return std::string(file);
    return std::string(file) + std::string(kExtension);
}

bool ConfigManager::ExistFileWithPath(std::string_view path, std::string_view file) {
    // Path and name are joined as they stand, so path has to end with a slash.
    return engine::files::exists(std::string(path) + CheckExtension(file));
}

// Removal and copies name their file with ".cfg" added whatever the name holds, unlike CheckExtension.
void ConfigManager::RemoveFile(FilePath filePath, std::string_view file) {
    // "Options" names "Options.cfg", and "Options.cfg" names "Options.cfg.cfg". The store is not
    // touched, so after removing the file in use the next write creates it again.
    const std::string name = std::string(file) + std::string(kExtension);
    const std::string path = GetFolderPath(filePath) + name;
    if (engine::files::isPlainFileName(name) && engine::files::exists(path) && engine::files::remove(path)) {
        debug("<color=red>Config File Removed:</color> " + path);
    } else {
        debug("<color=yellow>Config File Not Found:</color> " + path);
    }
}

void ConfigManager::DuplicateFile(FilePath filePath, std::string_view file, std::string_view duplicate) {
    const std::string folder = GetFolderPath(filePath);
    const std::string sourceName = CheckExtension(file);
    // The source goes through CheckExtension, so "a.cfg" copied to "b" reads "a.cfg" and writes
    // "b.cfg".
    const std::string targetName = std::string(duplicate) + std::string(kExtension);
    const std::string source = folder + sourceName;
    if (!engine::files::isPlainFileName(sourceName) || !engine::files::exists(source)) {
        debug("<color=yellow>Config File Not Found:</color> " + source);
        return;
    }
    if (!engine::files::isPlainFileName(targetName)) {
        engine::log::error("Config Error: \"" + std::string(duplicate) + "\" is not a plain file name");
        return;
    }
    if (source == fullPath) finishPendingWrite();  // the copy holds the latest store
    std::string error;
    if (!engine::files::copy(source, folder + targetName, true, &error)) {
        engine::log::error("Config Error: cannot copy " + source + ": " + error);
    }
}

std::string ConfigManager::GetFolderPath(FilePath filePath) {
    switch (filePath) {
        case FilePath::GameDataPath:
            // The folder ends with a slash because callers append the file name directly.
            return engine::Application::dataPath() + "/Data/";
        case FilePath::DocumentsPath:
            return engine::Application::documentsPath() + "/" + engine::Application::productName() + "/";
    }
    return engine::Application::dataPath() + "/Data/";
}

std::string ConfigManager::GetFilepathRoot(FilePath filePath) {
    switch (filePath) {
        case FilePath::GameDataPath:
            // The root has no slash added at its end, unlike GetFolderPath; GetFileAndPathFolder
            // puts in its own.
            return engine::Application::dataPath();
        case FilePath::DocumentsPath:
            return engine::Application::documentsPath();
    }
    return engine::Application::dataPath();
}

std::string ConfigManager::GetFileAndPath(FilePath filePath, std::string_view file) {
    return GetFolderPath(filePath) + CheckExtension(file);
}

std::string ConfigManager::GetFileAndPathFolder(FilePath filePath, std::string_view folder, std::string_view file) {
    return GetFilepathRoot(filePath) + "/" + std::string(folder) + "/" + CheckExtension(file);
}

void ConfigManager::EnableDebugging(bool enable) { enableDebug = enable; }

void ConfigManager::resetForTests() {
    folderPath.clear();
    fullPath.clear();
    enableDebug = false;
    pathSet = false;
    ConfigDictionary.clear();
    ConfigKeysCache.clear();
    // A due rewrite is dropped, not carried out, and its waiting handles are never marked done. A
    // callback still registered with a world then finds nothing to do.
    writeScheduled_ = false;
    waiting_.clear();
    gScheduledWorld = nullptr;
    gScheduledFrame = -1;
    gReportedValues.clear();
}

// -- private --------------------------------------------------------------------------------------

void ConfigManager::debug(std::string_view text) {
    if (enableDebug) engine::log::info(text);
}

void ConfigManager::reportBadValue(std::string_view section, std::string_view key, std::string_view text) {
    // Some readers ask every frame: one line per bad value is enough.
    std::string id = std::string(section) + '\n' + std::string(key) + '\n' + std::string(text);
    // insert reports whether the entry is new. The line breaks between the parts keep "a" with
    // "bc" apart from "ab" with "c", and a different bad text under the same key is reported
    // again.
    if (!gReportedValues.insert(std::move(id)).second) return;
    engine::log::warning("Config Warning: " + std::string(section) + "/" + std::string(key) + " holds \"" +
                         std::string(text) + "\", which cannot be read; using the default");
}

}  // namespace Orvanthe::Configuration
