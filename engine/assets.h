#pragma once
// Where asset files are found: the folder that holds `assets/`, by default the program's own or,
// for an installed program, ../share/fiftyrooms beside its bin folder.

#include <string>

namespace eng {

const std::string& assetRoot();
void setAssetRoot(const std::string& root);
// The file for an asset path at a scale: the @4x variant from 4, @2x from 2, else the base.
std::string assetFile(const std::string& path, double scale);
std::string variantName(const std::string& path, int variant); // variant 1, 2 or 4

} // namespace eng
