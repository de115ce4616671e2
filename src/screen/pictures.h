#pragma once
// Picture files: one image block each, drawn at a point. A file that is missing, unreadable,
// short, too large or that would not fit on the screen is drawn as a placeholder instead.

#include <optional>
#include <string>

#include "platform/image_block.h"
#include "shell/context.h"

namespace solis {

// Reads a picture file the way the program always has (size, buffer rounded down to 16 plus 16,
// whole file read); nullopt when it cannot be used.
std::optional<ImageBlock> load_picture(Context& c, const std::string& name);
// Draws the picture at (x, y), or the placeholder of size w x h when it cannot be used.
void draw_picture(Context& c, const std::string& name, int x, int y, int w, int h);

}  // namespace solis
