/*
 * Finds a folder that holds the game's catalogued pictures at the wanted variants, and paints
 * substitutes when the real folder lacks even one of them. The catalogue gives paths and sizes; a
 * path is hashed into a seed, the seed drives the painted shapes, and the result is saved as PNG
 * or JPEG. Painting depends on path, size and variant alone, so a rerun gives the same pixels. A
 * manifest beside the substitutes carries their sizes from one run to the next, so unchanged files
 * are not painted again.
 */
#include "bench/standin_pictures.h"

#include "engine/assets.h"
#include "rooms/asset_catalog.h"
#include "shell/startup.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

namespace bench {

namespace fs = std::filesystem;

namespace {

// Xorshift generator: the state must start nonzero, since zero shifts and xors to zero for ever.
struct Random {
    std::uint32_t s;
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // The low 24 bits over 2^24, so 0 is possible and 1 is not.
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
};

// 32-bit FNV-1a over the bytes; a zero result becomes 1 so that it can seed Random.
std::uint32_t hashOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h ? h : 1;
}

bool endsWithPng(const std::string& p) {
    return p.size() > 4 && p.compare(p.size() - 4, 4, ".png") == 0;
}

// A stand-in of w x h points at `variant` pixels per point: a shaded ground, a dozen
// shapes, a little grain; PNGs have a soft-edged oval of content on transparency.
SDL_Surface* standIn(const std::string& path, double w, double h, int variant) {
    // Rounded to whole pixels and at least 1 a side: 33.5 points at variant 2 give 67 pixels.
    const int pw = std::max(1, static_cast<int>(std::lround(w * variant)));
    const int ph = std::max(1, static_cast<int>(std::lround(h * variant)));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s)
        return nullptr;
    // Seeded by path without the variant, and shapes are kept in points, so the variants of a
    // picture show the same design. The order of the draws below is part of the result: moving one
    // changes every later shape and colour.
    Random rnd{hashOf(path)};
    struct Shape {
        double x0, y0, x1, y1;
        bool oval;
        std::uint8_t r, g, b;
    };
    std::vector<Shape> shapes;
    for (int i = 0; i < 12; ++i) {
        double x = rnd.unit() * w, y = rnd.unit() * h;
        double sw = (0.1 + rnd.unit() * 0.4) * w, sh = (0.1 + rnd.unit() * 0.4) * h;
        shapes.push_back({x - sw / 2, y - sh / 2, x + sw / 2, y + sh / 2, (rnd.next() & 1) != 0,
                          std::uint8_t(rnd.next()), std::uint8_t(rnd.next()),
                          std::uint8_t(rnd.next())});
    }
    const int top[3] = {int(rnd.next() & 255), int(rnd.next() & 255), int(rnd.next() & 255)};
    const int bottom[3] = {int(rnd.next() & 255), int(rnd.next() & 255), int(rnd.next() & 255)};
    const bool alpha = endsWithPng(path);
    Random grain{hashOf(path) ^ 0x9e3779b9u};
    for (int y = 0; y < ph; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch;
        const double py = (y + 0.5) / variant, t = py / h;
        for (int x = 0; x < pw; ++x) {
            const double px = (x + 0.5) / variant;
            int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = int(top[k] + (bottom[k] - top[k]) * t);
            // No break on a hit: a later shape paints over an earlier one.
            for (auto& sh : shapes) {
                if (px < sh.x0 || px > sh.x1 || py < sh.y0 || py > sh.y1)
                    continue;
                if (sh.oval) {
                    double nx = (px - (sh.x0 + sh.x1) / 2) / ((sh.x1 - sh.x0) / 2);
                    double ny = (py - (sh.y0 + sh.y1) / 2) / ((sh.y1 - sh.y0) / 2);
                    if (nx * nx + ny * ny > 1)
                        continue;
                }
                c[0] = sh.r, c[1] = sh.g, c[2] = sh.b;
            }
            // From -4 to 4, one draw for all three channels, so the grain changes brightness
            // rather than hue.
            const int noise = int(grain.next() % 9) - 4;
            std::uint8_t* p = row + x * 4;
            for (int k = 0; k < 3; ++k)
                p[k] = std::uint8_t(std::clamp(c[k] + noise, 0, 255));
            double a = 1;
            if (alpha) {
                double nx = (px - w / 2) / (w * 0.47), ny = (py - h / 2) / (h * 0.47);
                // Roughly the distance to the oval's edge in pixels, so the edge fades over about
                // one pixel at any variant. For 100 x 100 points at variant 2 the factor is 94:
                // half a pixel inside, d is 0.5 and alpha 128.
                double d = (1 - std::sqrt(nx * nx + ny * ny)) * std::min(w, h) * 0.47 * variant;
                a = std::clamp(d, 0.0, 1.0);
            }
            p[3] = std::uint8_t(std::lround(a * 255));
        }
    }
    return s;
}

bool writeStandIn(const std::string& file, const std::string& path, double w, double h,
                  int variant) {
    fs::create_directories(fs::path(file).parent_path());
    SDL_Surface* s = standIn(path, w, h, variant);
    if (!s)
        return false;
    bool ok;
    if (endsWithPng(path)) {
        ok = IMG_SavePNG(s, file.c_str()) == 0;
    } else {
        // JPEG has no alpha, and these pictures were painted opaque, so dropping it loses nothing.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        ok = rgb && IMG_SaveJPG(rgb, file.c_str(), 90) == 0;
        SDL_FreeSurface(rgb);
    }
    SDL_FreeSurface(s);
    return ok;
}

} // namespace

std::string pictureRoot(const std::string& root, const std::string& standIns,
                        const std::vector<int>& variants, std::ostream& log) {
    auto withSlash = [](std::string r) { return r.empty() || r.back() == '/' ? r : r + "/"; };
    const std::string real = withSlash(root), stand = withSlash(standIns);
    std::vector<game::AssetEntry> pictures;
    for (auto& e : game::collectAssets(game::catalogScenes()))
        if (!e.sound && !e.sizes.empty())
            pictures.push_back(e);

    std::size_t missing = 0;
    std::string firstMissing;
    for (auto& e : pictures)
        for (int v : variants)
            if (!fs::exists(real + eng::variantName(e.path, v))) {
                if (!missing++)
                    firstMissing = eng::variantName(e.path, v);
            }
    if (!missing) {
        log << "pictures: the generated ones under " << real << "\n";
        return real;
    }

    // What was written before, by file: its size, so that a size changed in the game's list
    // makes the stand-in anew.
    const std::string manifestPath = stand + "stand-ins.txt";
    std::map<std::string, std::string> made;
    {
        // A line is the size, a space, then the file name to the end of the line, so names may
        // contain spaces. Without a manifest the loop does not run and the map stays empty.
        std::ifstream in(manifestPath);
        for (std::string size, file; in >> size && std::getline(in >> std::ws, file);)
            made[file] = size;
    }
    std::size_t written = 0;
    for (auto& e : pictures) {
        const auto [w, h] = e.sizes.front(); // the size it is first drawn at
        for (int v : variants) {
            const std::string name = eng::variantName(e.path, v);
            const std::string file = stand + name;
            const std::string size =
                std::to_string(std::lround(w * v)) + "x" + std::to_string(std::lround(h * v));
            // Kept only if the listed size matches and the file is still there; deleting a picture
            // is enough to have it painted again.
            if (made[name] == size && fs::exists(file))
                continue;
            if (!writeStandIn(file, e.path, w, h, v))
                log << "pictures: cannot write " << file << ": " << SDL_GetError() << "\n";
            made[name] = size;
            ++written;
        }
    }
    {
        // Rewrites the whole manifest from the map, including entries read earlier that the
        // catalogue no longer lists.
        std::ofstream out(manifestPath);
        for (auto& [file, size] : made)
            out << size << " " << file << "\n";
    }
    std::error_code ec;
    // The caller gets a single root, so the sounds must be found there too; copies that are
    // already up to date are left alone.
    if (fs::is_directory(real + "assets/audio", ec)) {
        fs::create_directories(stand + "assets/audio");
        for (auto& f : fs::directory_iterator(real + "assets/audio"))
            fs::copy_file(f.path(), stand + "assets/audio/" + f.path().filename().string(),
                          fs::copy_options::update_existing, ec);
    }
    log << "pictures: " << missing << " of the game's pictures are not under " << real
        << " (first: " << firstMissing << "); measuring with stand-ins of the listed sizes under "
        << stand << " (" << written << " written now)\n";
    return stand;
}

} // namespace bench
