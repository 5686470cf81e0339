#pragma once
// Pictures to measure with: the generated ones when they are all there, else stand-ins of the
// listed sizes, so that decoding and drawing costs can be measured before the art exists.

#include <ostream>
#include <string>
#include <vector>

namespace bench {

// The asset root to measure with. `root` when every picture the game lists exists there at
// each of `variants` (1, 2, 4); otherwise `standIns`, where every listed picture is written
// (JPEG or PNG, by its name, at the first size listed for it; noisy, shaded, with shapes, so that
// it decodes like art rather than like a flat colour) unless already there, and the sounds are
// copied from `root`. Says on `log` which root it chose and why.
std::string pictureRoot(const std::string& root, const std::string& standIns,
                        const std::vector<int>& variants, std::ostream& log);

} // namespace bench
