// A text asset: a string the game reads (tips, subtitle timings, data tables).
#pragma once

#include <string>

#include "engine/core/asset.hpp"

namespace engine {

class TextAsset : public Asset {
public:
    using Asset::Asset;
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace engine
