/*
 * Keeps one process-wide table of sprites by name, together with an optional loader for names it
 * lacks. A lookup tries the table first, then the loader, and stores what the loader finds, so
 * later lookups of that name skip it.
 */
#include "engine/render/sprite_library.hpp"

#include <map>

#include "engine/core/log.hpp"

namespace engine {
namespace {

struct Library {
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    SpriteLibrary::Loader loader;
};

// Built on first use, so sprites can be added even while other globals are still being
// initialised.
Library& library() {
    static Library l;
    return l;
}

}  // namespace

void SpriteLibrary::add(std::string name, std::shared_ptr<Sprite> sprite) {
    library().sprites[std::move(name)] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteLibrary::find(std::string_view name) {
    Library& l = library();
    if (auto it = l.sprites.find(name); it != l.sprites.end()) return it->second;
    if (!l.loader) return nullptr;
    auto sprite = l.loader(name);
    // A miss is not stored: the loader is asked again the next time that name is looked up.
    if (sprite) l.sprites[std::string(name)] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> SpriteLibrary::load(std::string_view name) {
    auto sprite = find(name);
    if (!sprite) log::warning("No sprite resource named \"" + std::string(name) + "\".");
    return sprite;
}

std::vector<std::string> SpriteLibrary::names() {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : library().sprites) out.push_back(name);
    return out;
}

void SpriteLibrary::setLoader(Loader loader) { library().loader = std::move(loader); }

void SpriteLibrary::clear() {
    library().sprites.clear();
    library().loader = nullptr;
}

}  // namespace engine
