#include "engine/assets.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace eng {

namespace {
// Beside the program (a build folder), or where an installation puts them: bin/fiftyrooms
// with share/fiftyrooms/assets, under whatever prefix it was installed to.
std::string& root() {
    static std::string r = [] {
#ifdef __EMSCRIPTEN__
        // The host says where the assets are (Node: the program's folder; a page: its own
        // file system's root).
        if (const char* env = std::getenv("FR_ASSET_ROOT"))
            return std::string(env);
#endif
        char* base = SDL_GetBasePath();
        std::string dir = base ? base : "./";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(dir + "assets", ec))
            return dir;
        const std::string installed = dir + "../share/fiftyrooms/";
        if (std::filesystem::is_directory(installed + "assets", ec))
            return installed;
        return dir;
    }();
    return r;
}
AssetProbe& probe() {
    static AssetProbe p;
    return p;
}
} // namespace

void setAssetProbe(AssetProbe p) {
    probe() = std::move(p);
}

AssetState assetState(const std::string& fullPath) {
    return probe() ? probe()(fullPath) : AssetState::Present;
}

const std::string& assetRoot() {
    return root();
}

void setAssetRoot(const std::string& r) {
    root() = r.empty() || r.back() == '/' ? r : r + "/";
}

std::string variantName(const std::string& path, int variant) {
    if (variant <= 1)
        return path;
    auto dot = path.find_last_of('.');
    auto slash = path.find_last_of('/');
    std::string suffix = "@" + std::to_string(variant) + "x";
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

std::string assetFile(const std::string& path, double scale) {
    int variant = scale >= 4 ? 4 : scale >= 2 ? 2 : 1;
    return root() + variantName(path, variant);
}

} // namespace eng
