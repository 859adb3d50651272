/*
 * Builds post-processing profiles from JSON and copies them. Effect types enter a process-wide
 * factory table through registerEffect, and load looks each entry's "type" up there, so a type
 * must be registered before a profile naming it loads. One bad entry fails the whole load.
 */
#include "engine/render/post_process_profile.hpp"

#include <map>

#include "engine/core/json.hpp"

namespace engine {
namespace {

using Factory = std::function<std::shared_ptr<PostProcessEffectSettings>()>;

// A function-local static is built on first use, so registering during static initialisation works
// in any order. std::less<> allows lookup by string_view without building a string.
std::map<std::string, Factory, std::less<>>& factories() {
    static std::map<std::string, Factory, std::less<>> f;
    return f;
}

}  // namespace

// Registering a name again replaces its earlier factory.
void PostProcessProfile::addFactory(std::string name, Factory factory) { factories()[std::move(name)] = std::move(factory); }

std::shared_ptr<PostProcessEffectSettings> PostProcessProfile::createEffect(std::string_view typeName) {
    auto it = factories().find(typeName);
    return it == factories().end() ? nullptr : it->second();
}

std::shared_ptr<PostProcessEffectSettings> PostProcessProfile::findSettings(std::string_view typeName) const {
    for (const auto& s : settings) {
        if (s->settingsName() == typeName) return s;
    }
    return nullptr;
}

// Copying an instance adds the suffix again: "Fog (Instance) (Instance)".
std::shared_ptr<PostProcessProfile> PostProcessProfile::instantiate() const {
    auto copy = std::make_shared<PostProcessProfile>(name() + " (Instance)");
    for (const auto& s : settings) copy->settings.push_back(s->clone());
    return copy;
}

Json PostProcessProfile::toJson() const {
    Json list = Json::array();
    for (const auto& s : settings) list.push_back(s->toJson());
    return Json{{"name", name()}, {"settings", list}};
}

std::shared_ptr<Asset> PostProcessProfile::load(const Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a post-processing profile is a JSON object";
        return nullptr;
    }
    auto profile = std::make_shared<PostProcessProfile>(document.value("name", std::string("PostProcessProfile")));
    // A missing list is valid and gives an empty profile.
    if (!document.contains("settings")) return profile;
    const Json& list = document["settings"];
    if (!list.is_array()) {
        error = "\"settings\" must be a list of effect settings";
        return nullptr;
    }
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            error = "each effect needs a \"type\" name";
            return nullptr;
        }
        const std::string type = entry["type"].get<std::string>();
        auto effect = createEffect(type);
        if (!effect) {
            error = "unknown effect type \"" + type + "\"";
            return nullptr;
        }
        // This must run before the push_back below, or the effect would find itself.
        if (profile->findSettings(type)) {
            error = "effect " + type + " is listed twice";
            return nullptr;
        }
        // fromJson fills in error; the partly built profile is dropped on return.
        if (!effect->fromJson(entry, error)) return nullptr;
        profile->settings.push_back(std::move(effect));
    }
    return profile;
}

}  // namespace engine
