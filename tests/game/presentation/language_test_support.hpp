// Test helpers for the localisation tests: a preference store of their own and small language records.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/font.hpp"
#include "game/presentation/language_text.hpp"

namespace langtest {

/// Points the preference store at a fresh temporary folder, so no test reads or writes a real one.
class PreferenceSandbox {
public:
    PreferenceSandbox() {
        std::string pattern = (std::filesystem::temp_directory_path() / "narei-lang-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) root_ = made;
        engine::Application::resetForTests();
        engine::Application::setPersistentDataPath(root_);
        engine::Preferences::resetForTests();
    }
    ~PreferenceSandbox() {
        engine::Preferences::resetForTests();
        engine::Application::resetForTests();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    PreferenceSandbox(const PreferenceSandbox&) = delete;
    PreferenceSandbox& operator=(const PreferenceSandbox&) = delete;

private:
    std::string root_;
};

inline std::shared_ptr<engine::Font> font(const std::string& name) { return std::make_shared<engine::Font>(name); }

/// "<tag> <table> <i>" for i < count: every line says which record and table it came from.
inline std::vector<std::string> lines(const std::string& tag, const std::string& table, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(tag + " " + table + " " + std::to_string(i));
    return out;
}

/// A record whose every table has `count` lines tagged with `tag`, without fonts.
inline std::shared_ptr<LanguageText> record(const std::string& tag, int count = 4) {
    auto r = std::make_shared<LanguageText>(tag);
    r->languageName = tag;
    r->dialogues = lines(tag, "dialogue", count);
    r->mainMenu = lines(tag, "mainMenu", count);
    r->newmainmenu = lines(tag, "newmainmenu", count);
    r->tutorial = lines(tag, "tutorial", count);
    r->tutorialTags = lines(tag, "tag", count);
    r->videoSubtitles = lines(tag, "subtitle", count);
    r->roomSigns = lines(tag, "room", count);
    r->messages = lines(tag, "message", count);
    r->lockedEndingMessages = lines(tag, "locked", count);
    return r;
}

}  // namespace langtest
