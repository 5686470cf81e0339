#pragma once
// Text measurement in the system font (DejaVu Sans), in content points.

#include <string>

namespace eng {

struct TextSize {
    double w = 0, h = 0;
};

// The line box of a text: its advance width by the font's line height. Empty text: 0 x 0.
TextSize measureText(const std::string& text, double fontSize);

// Path of the system font file.
const std::string& systemFontPath();

} // namespace eng
