#pragma once
// Sprites from PNG files. Rows are turned bottom-up, as the UI's textures keep them.

#include <memory>
#include <string>

#include "engine/ui/sprite.h"

namespace engine {

// std::invalid_argument with the decoder's reason when the bytes are no readable PNG.
std::unique_ptr<Sprite> DecodePngSprite(const std::string& name, const std::string& bytes);

}  // namespace engine
