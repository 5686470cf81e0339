#pragma once
// Text measurement in the system font (DejaVu Sans), in content points.

#include <string>
#include <vector>

namespace eng {

struct TextSize {
    double w = 0, h = 0;
};

// The line box of a text: its advance width by the font's line height. Empty text: 0 x 0.
TextSize measureText(const std::string& text, double fontSize);
// Greedy word wrap of a text into lines at most `width` points wide (a longer word stands
// alone on its line).
std::vector<std::string> wrapText(const std::string& text, double fontSize, double width);

// Path of the system font file.
const std::string& systemFontPath();

} // namespace eng
