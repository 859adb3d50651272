/*
 * Keeps one Shader object per name in a process-wide map, and load goes through find so that
 * documents and lookups share it.
 */
#include "engine/render/shader.hpp"

#include <map>

#include "engine/core/json.hpp"

namespace engine {

std::shared_ptr<Shader> Shader::find(std::string_view name) {
    // The map owns its shaders until the program ends. std::less<> allows lookup by string_view
    // without building a string.
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    auto it = shaders.find(name);
    if (it != shaders.end()) return it->second;
    auto shader = std::make_shared<Shader>(std::string(name));
    shaders.emplace(std::string(name), shader);
    return shader;
}

std::shared_ptr<Asset> Shader::load(const Json& document, std::string& error) {
    if (!document.is_object() || !document.contains("name") || !document["name"].is_string()) {
        error = "a shader needs a \"name\" string";
        return nullptr;
    }
    auto shader = find(document["name"].get<std::string>());
    if (document.contains("renderQueue")) {
        if (!document["renderQueue"].is_number_integer()) {
            error = "\"renderQueue\" must be an integer";
            return nullptr;
        }
        // The object is shared, so the new queue reaches every holder; a document without the key
        // leaves the value as it was.
        shader->renderQueue = document["renderQueue"].get<int>();
    }
    return shader;
}

}  // namespace engine
