// Shared helpers of the scene tests: a content folder of their own in a temporary directory.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/json.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"

namespace scenetest {

/// A temporary content folder, removed with everything in it when the test ends.
class TempContent {
public:
    TempContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "narei-scene-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) root_ = made;
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::string& root() const { return root_; }
    std::string path(std::string_view relative) const { return root_ + "/" + std::string(relative); }

    /// Writes a file under the folder, making its parent folders.
    void write(std::string_view relative, std::string_view text) const {
        const std::filesystem::path p = path(relative);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    }
    void writeJson(std::string_view relative, const engine::Json& json) const { write(relative, std::string_view(json.dump(2))); }

    engine::Json readJson(std::string_view relative) const {
        auto text = engine::files::readText(path(relative));
        if (!text) return nullptr;
        auto json = engine::parseJson(*text);
        return json ? *json : engine::Json();
    }

private:
    std::string root_;
};

}  // namespace scenetest
