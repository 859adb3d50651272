/*
 * Checks and reads the members asset documents share; a failed check returns false with a message
 * in `error` and leaves the asset or `seconds` as it was.
 */
#include "engine/core/asset_json.hpp"

#include <cmath>

#include "engine/core/json.hpp"

namespace engine::assetjson {

bool requireObject(const Json& doc, const char* what, std::string& error) {
    if (doc.is_object()) return true;
    error = std::string(what) + " must be a JSON object";
    return false;
}

bool readName(const Json& doc, Asset& asset, std::string& error) {
    auto n = doc.find("name");
    if (n == doc.end() || n->is_null()) return true;
    if (!n->is_string()) {
        error = "\"name\" must be a string";
        return false;
    }
    asset.setName(n->get<std::string>());
    return true;
}

bool readLength(const Json& doc, double& seconds, std::string& error) {
    auto len = doc.find("length");
    // The order counts: the iterator may be dereferenced only after the end test, and
    // get<double>() needs the number test first.
    if (len == doc.end() || !len->is_number() || !std::isfinite(len->get<double>()) || len->get<double>() < 0.0) {
        error = "\"length\" must be a number of seconds, 0 or more";
        return false;
    }
    seconds = len->get<double>();
    return true;
}

}  // namespace engine::assetjson
