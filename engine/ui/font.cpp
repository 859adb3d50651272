/*
 * Builds a Font from a JSON document, checking each value before it is used; on bad input it fills
 * `error` and returns null.
 */
#include "engine/ui/font.hpp"

#include "engine/core/json.hpp"

namespace engine {

std::shared_ptr<Asset> Font::load(const Json& document, std::string& error) {
    if (!document.is_object() || !document.contains("name") || !document["name"].is_string()) {
        error = "a font needs a \"name\" string";
        return nullptr;
    }
    auto font = std::make_shared<Font>(document["name"].get<std::string>());
    // A missing size keeps the default of 16; a present but invalid one, such as 0 or "12", fails
    // the load.
    if (document.contains("fontSize")) {
        if (!document["fontSize"].is_number_integer() || document["fontSize"].get<int>() < 1) {
            error = "\"fontSize\" must be a whole number of at least 1";
            return nullptr;
        }
        font->fontSize = document["fontSize"].get<int>();
    }
    return font;
}

}  // namespace engine
