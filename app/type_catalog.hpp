// Discovery for script writers: the registered component types, and one type's fields and methods.
#pragma once

#include <string>

namespace narei {

/// Every registered component type, one name a line, sorted. Types must be registered first.
std::string listComponentTypes();

/// The fields (type, default, whether saves store it), methods (argument kinds) and sequences of a
/// registered type, as text. False when no type has that name; the text then names close matches.
bool describeType(const std::string& name, std::string& text);

}  // namespace narei
