// Post-processing profile assets: the effect settings a volume applies.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/log.hpp"
#include "engine/render/post_process_effects.hpp"

namespace engine {

/// At most one settings object per effect type. Settings are shared: whoever holds one from
/// getSetting() changes the profile itself.
class PostProcessProfile : public Asset {
public:
    using Asset::Asset;

    std::vector<std::shared_ptr<PostProcessEffectSettings>> settings;

    template <class T>
    bool tryGetSettings(T*& out) const {
        out = getSetting<T>().get();
        return out != nullptr;
    }
    template <class T>
    std::shared_ptr<T> getSetting() const {
        for (const auto& s : settings) {
            if (auto t = std::dynamic_pointer_cast<T>(s)) return t;
        }
        return nullptr;
    }
    template <class T>
    bool hasSettings() const {
        return getSetting<T>() != nullptr;
    }
    /// A new settings object of the type (the existing one, with a warning, when there is one).
    template <class T>
    std::shared_ptr<T> addSettings() {
        if (auto existing = getSetting<T>()) {
            log::warning("Post-processing profile '" + name() + "' already has " + existing->settingsName());
            return existing;
        }
        auto s = std::make_shared<T>();
        settings.push_back(s);
        return s;
    }
    template <class T>
    bool removeSettings() {
        return std::erase_if(settings, [](const auto& s) { return std::dynamic_pointer_cast<T>(s) != nullptr; }) > 0;
    }
    /// The settings object whose type has this name, or null.
    std::shared_ptr<PostProcessEffectSettings> findSettings(std::string_view typeName) const;

    /// A deep copy named "<name> (Instance)": its settings are new objects.
    std::shared_ptr<PostProcessProfile> instantiate() const;
    Json toJson() const;

    /// Loader of kind "PostProcessProfile": {"name", "settings": [{"type": "ColorGrading", "enabled":
    /// true, "saturation": -100, ...}, ...]}; a parameter is a plain value or {"overrideState", "value"}.
    static std::shared_ptr<Asset> load(const Json& document, std::string& error);

    /// Makes effect type T available to profiles by name.
    template <class T>
    static void registerEffect(std::string name) {
        TypeRegistry::add<T>(name);
        addFactory(std::move(name), [] { return std::shared_ptr<PostProcessEffectSettings>(std::make_shared<T>()); });
    }
    static std::shared_ptr<PostProcessEffectSettings> createEffect(std::string_view typeName);

private:
    static void addFactory(std::string name, std::function<std::shared_ptr<PostProcessEffectSettings>()> factory);
};

}  // namespace engine
