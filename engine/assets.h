#pragma once
// Where asset files are found: the folder that holds `assets/`, by default the program's own or,
// for an installed program, ../share/fiftyrooms beside its bin folder.

#include <functional>
#include <string>

namespace eng {

const std::string& assetRoot();
void setAssetRoot(const std::string& root);
// The file for an asset path at a scale: the @4x variant from 4, @2x from 2, else the base.
std::string assetFile(const std::string& path, double scale);
std::string variantName(const std::string& path, int variant); // variant 1, 2 or 4

// Whether an asset file can be read now. A host that fetches files on demand (a browser)
// answers Pending for one on its way, so that it is asked for again later instead of being
// taken for missing. Without a probe every file counts as present.
enum class AssetState { Present, Pending, Absent };
using AssetProbe = std::function<AssetState(const std::string& fullPath)>;
void setAssetProbe(AssetProbe probe);
AssetState assetState(const std::string& fullPath);

} // namespace eng
