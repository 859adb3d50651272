// Reading the members every clip-like asset document shares ("name", "length").
#pragma once

#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"

namespace engine::assetjson {

/// The document must be an object; `what` names the asset kind in the error ("an audio clip").
bool requireObject(const Json& doc, const char* what, std::string& error);
/// An optional "name" string becomes the asset's name; false when it is not a string.
bool readName(const Json& doc, Asset& asset, std::string& error);
/// The required "length" in seconds: finite, 0 or more.
bool readLength(const Json& doc, double& seconds, std::string& error);

}  // namespace engine::assetjson
