#pragma once
// The contents of a resource file that is not a template (.txt, .json, .bytes or no
// extension at all), as raw bytes and as text.

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/object.h"

namespace engine {

class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string contents) : name_(std::move(name)), contents_(std::move(contents)) {}

    // The file's name up to its first dot.
    const std::string& name() const { return name_; }
    const std::string& text() const { return contents_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(contents_.data()), contents_.size()};
    }

private:
    std::string name_;
    std::string contents_;
};

}  // namespace engine
