// Checks the pictures of a build against the game's asset list: every picture listed by
// `fiftyrooms --list-assets` exists at base size, @2x and @4x, the variants are exactly two
// and four times the base, and the base has the shape of one of the sizes it is drawn at; every
// sound listed exists and begins as its kind of file does (an Ogg page, an ADTS frame).
//
//   asset_check FIFTYROOMS ASSET_ROOT

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string variant(const std::string& path, int v) {
    if (v == 1)
        return path;
    auto dot = path.find_last_of('.');
    return path.substr(0, dot) + "@" + std::to_string(v) + "x" + path.substr(dot);
}

bool pixelSize(const std::string& file, int& w, int& h) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s)
        return false;
    w = s->w, h = s->h;
    SDL_FreeSurface(s);
    return true;
}

// Why the sound file cannot be what its name says, or "".
std::string soundProblem(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[4] = {0, 0, 0, 0};
    if (!in || !in.read(reinterpret_cast<char*>(head), sizeof head))
        return "missing or unreadable";
    const std::string ext = file.substr(file.find_last_of('.') + 1);
    if (ext == "ogg")
        return std::string(head, head + 4) == "OggS" ? "" : "not an Ogg stream";
    if (ext == "aac")
        return head[0] == 0xff && (head[1] & 0xf6) == 0xf0 ? "" : "not an ADTS stream";
    return "not a kind of sound the game plays";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: asset_check FIFTYROOMS ASSET_ROOT\n");
        return 2;
    }
    std::string command = "'" + std::string(argv[1]) + "' --list-assets";
    std::FILE* list = popen(command.c_str(), "r");
    if (!list) {
        std::fprintf(stderr, "cannot run %s\n", command.c_str());
        return 1;
    }
    // path -> its listed sizes, in the order first listed
    std::vector<std::string> order, sounds;
    std::map<std::string, std::vector<std::pair<double, double>>> sizes;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, list)) {
        std::string line(buf);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        auto space = line.find_last_of(' ');
        double w = 0, h = 0;
        if (space == std::string::npos ||
            std::sscanf(line.c_str() + space + 1, "%lfx%lf", &w, &h) != 2) {
            sounds.push_back(line); // a sound
            continue;
        }
        std::string path = line.substr(0, space);
        if (!sizes.count(path))
            order.push_back(path);
        sizes[path].push_back({w, h});
    }
    if (pclose(list) != 0) {
        std::fprintf(stderr, "%s failed\n", command.c_str());
        return 1;
    }
    if (order.empty() || sounds.empty()) {
        std::fprintf(stderr, "the asset list holds no %s\n", order.empty() ? "pictures" : "sounds");
        return 1;
    }

    const std::string root = std::string(argv[2]) + "/";
    int failures = 0;
    auto fail = [&](const std::string& path, const std::string& why) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
        ++failures;
    };
    for (auto& path : order) {
        int w[3] = {0, 0, 0}, h[3] = {0, 0, 0};
        bool present = true;
        for (int k = 0; k < 3; ++k) {
            std::string file = variant(path, 1 << k);
            if (!pixelSize(root + file, w[k], h[k])) {
                fail(file, "missing or unreadable");
                present = false;
            }
        }
        if (!present)
            continue;
        if (w[1] != 2 * w[0] || h[1] != 2 * h[0] || w[2] != 4 * w[0] || h[2] != 4 * h[0]) {
            std::ostringstream why;
            why << "variants disagree: " << w[0] << "x" << h[0] << ", @2x " << w[1] << "x" << h[1]
                << ", @4x " << w[2] << "x" << h[2];
            fail(path, why.str());
        }
        bool shaped = false;
        for (auto& [lw, lh] : sizes[path]) {
            double want = lw / lh, got = double(w[0]) / h[0];
            // The base is a whole number of pixels: allow its rounding.
            double slack = 1.0 / std::min(w[0], h[0]) + 1e-3;
            shaped = shaped || std::abs(got - want) / want <= slack;
        }
        if (!shaped) {
            std::ostringstream why;
            why << "shape " << w[0] << "x" << h[0] << " matches none of its listed sizes";
            fail(path, why.str());
        }
    }
    for (auto& path : sounds)
        if (std::string why = soundProblem(root + path); !why.empty())
            fail(path, why);
    std::printf("%zu pictures and %zu sounds checked, %d problems\n", order.size(), sounds.size(),
                failures);
    return failures ? 1 : 0;
}
