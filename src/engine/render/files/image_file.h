#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace Engine {

/// These throw `ContentError` for a corrupt file.
Shared<Sprite> ReadSvg(const std::string& bytes);
Shared<Sprite> ReadPng(const std::string& bytes);

/// Writes the colours of an RGBA texture, without its alpha. Throws when the file cannot be written.
void WritePng(const Texture& image, const std::string& file);

} // namespace Engine
