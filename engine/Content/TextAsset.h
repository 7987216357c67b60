#pragma once
// A text asset: the whole content of a text file (JSON tables, string tables, the map).
#include <cstdint>
#include <span>
#include <string>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"

namespace eng {

class TextAsset : public Asset {
public:
    static constexpr AssetType Type = AssetType::Text;

    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
    }

private:
    std::string text_;
};

}  // namespace eng
