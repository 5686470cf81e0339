// assetgen: draws every picture of the game's asset list, at its base size and as @2x and
// @4x variants, under OUTDIR (OUTDIR/assets/...).
//
//   assetgen OUTDIR [--jobs N] [--only TEXT] [--describe]
//   assetgen OUTDIR --app-icons
//
// --jobs N     threads to draw with (0, the default: the processor count, at most 4)
// --only TEXT  draw only the pictures whose path holds TEXT
// --describe   print what would be drawn (sizes, spots, clues) and draw nothing
// --app-icons  draw only the game's icon, OUTDIR/icons/hicolor/NxN/apps/fiftyrooms.png

#include "engine/assets.h"
#include "rooms/asset_catalog.h"
#include "shell/startup.h"
#include "tools/assetgen/app_icon.h"
#include "tools/assetgen/clues.h"
#include "tools/assetgen/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The parsed command line. An empty outDir means none was given, which main accepts only together
// with --describe; an empty only lets every picture through.
struct Options {
    std::string outDir;
    int jobs = 0;
    std::string only;
    bool describe = false;
    bool appIcons = false;
};

// Returns 2 so that main can return the result directly; a bad command line thus differs from a
// failed run, which exits with 1.
int usage(const char* why) {
    std::cerr << "assetgen: " << why << "\n"
              << "usage: assetgen OUTDIR [--jobs N] [--only TEXT] [--describe]\n"
              << "       assetgen OUTDIR --app-icons\n";
    return 2;
}

// Filters by the same path test as the drawing loop in main, so it lists the pictures a real run
// would draw.
void describe(const assetgen::Plan& plan, const std::string& only) {
    for (auto& p : plan.pictures) {
        const game::AssetEntry& e = *p.entry;
        if (!only.empty() && e.path.find(only) == std::string::npos)
            continue;
        std::cout << e.path << "  " << p.w << "x" << p.h << (e.view ? "  view" : "")
                  << (e.exitView ? " exit" : "") << (e.label.empty() ? "" : "  label=" + e.label)
                  << "\n";
        for (auto& s : e.spots)
            std::cout << "    spot x " << s.x1 << "-" << s.x2 << ", y " << s.y1 << "-" << s.y2
                      << "  " << s.hint << "\n";
        for (auto& c : e.clues) {
            std::cout << "    clue " << game::room::clueKindName(c.kind);
            for (auto& t : c.things)
                std::cout << " " << t;
            for (auto& t : c.worldText)
                std::cout << " \"" << t << "\"";
            std::cout << "\n";
        }
    }
}

// One output file: a picture at one variant. The pointer refers into plan.pictures, so the plan
// must outlive the tasks and that vector must not grow meanwhile.
struct Task {
    const assetgen::Picture* picture;
    int variant;
    long long pixels;
};

// Goes on after a size that cannot be written, so one run reports each failure, and returns the
// process exit code. It shuts the libraries down itself because main returns straight after it.
int drawAppIcons(const std::string& outDir) {
    int failed = 0;
    for (int size : assetgen::appIconSizes()) {
        const std::string n = std::to_string(size);
        const std::string file = outDir + "/icons/hicolor/" + n + "x" + n + "/apps/fiftyrooms.png";
        if (!assetgen::writeAppIcon(size, file)) {
            std::cerr << "assetgen: cannot write " << file << ": " << SDL_GetError() << "\n";
            ++failed;
        }
    }
    IMG_Quit();
    TTF_Quit();
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--jobs" && i + 1 < argc) {
            o.jobs = std::atoi(argv[++i]);
            if (o.jobs < 0)
                return usage("--jobs needs a number (0: automatic)");
        } else if (a == "--only" && i + 1 < argc) {
            o.only = argv[++i];
        } else if (a == "--describe") {
            o.describe = true;
        } else if (a == "--app-icons") {
            o.appIcons = true;
        } else if (!a.empty() && a[0] == '-') {
            return usage(("unknown option " + a).c_str());
        } else if (o.outDir.empty()) {
            o.outDir = a;
        } else {
            return usage("only one OUTDIR");
        }
    }
    if (o.outDir.empty() && !o.describe)
        return usage("OUTDIR missing");
    // hardware_concurrency may return 0 when the count is unknown, and the clamp turns that into
    // 1; 2 processors give 2 threads and 16 give 4. A number given with --jobs is not capped.
    if (o.jobs == 0)
        o.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));

    auto start = std::chrono::steady_clock::now();
    if (TTF_Init() != 0) {
        std::cerr << "assetgen: " << TTF_GetError() << "\n";
        return 1;
    }
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    if (o.appIcons)
        return drawAppIcons(o.outDir);

    assetgen::Plan plan = assetgen::makePlan(game::collectAssets(game::catalogScenes()));
    // Every clue must be drawable before anything is drawn.
    bool drawable = true;
    // Covers the whole plan, whatever --only selects, and goes on after a bad clue so that each
    // one is listed before the run stops.
    for (auto& p : plan.pictures)
        for (auto& clue : p.entry->clues)
            try {
                assetgen::checkClue(clue);
            } catch (const assetgen::ClueError& e) {
                std::cerr << "assetgen: " << p.entry->path << ": " << e.what() << "\n";
                drawable = false;
            }
    if (!drawable)
        return 1;
    if (o.describe) {
        describe(plan, o.only);
        return 0;
    }

    std::vector<Task> tasks;
    for (auto& p : plan.pictures) {
        if (!o.only.empty() && p.entry->path.find(o.only) == std::string::npos)
            continue;
        for (int v : {1, 2, 4}) {
            int w = 0, h = 0;
            assetgen::pixelSize(p, v, w, h);
            // The cast widens w before multiplying, so the product is computed in long long. A 320
            // by 360 picture makes tasks of 115200, 460800 and 1843200 pixels.
            tasks.push_back({&p, v, static_cast<long long>(w) * h});
        }
    }
    // The largest first, so the threads finish together; the files do not depend on order.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const Task& a, const Task& b) { return a.pixels > b.pixels; });

    // The threads share this counter, the error list and its mutex; the tasks and the plan are
    // only read once they run.
    std::atomic<std::size_t> next{0};
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    auto work = [&] {
        // fetch_add hands each index to exactly one thread. With 5 tasks, indices 0 to 4 are
        // drawn, and a thread that gets 5 or more ends.
        for (std::size_t i; (i = next.fetch_add(1)) < tasks.size();) {
            const Task& t = tasks[i];
            int w = 0, h = 0;
            assetgen::pixelSize(*t.picture, t.variant, w, h);
            // A JPEG holds no transparency, so its canvas starts opaque dark grey; other pictures
            // start fully transparent.
            bool jpeg = assetgen::isJpeg(t.picture->entry->path);
            assetgen::Canvas canvas(w, h, t.variant,
                                    jpeg ? assetgen::Rgba{0.16, 0.17, 0.2, 1}
                                         : assetgen::Rgba{0, 0, 0, 0});
            std::string file = o.outDir + "/" + eng::variantName(t.picture->entry->path, t.variant);
            if (canvas.surface())
                assetgen::drawPicture(canvas, *t.picture);
            if (!canvas.surface() || !assetgen::savePicture(canvas, file)) {
                std::lock_guard<std::mutex> lock(errorsMutex);
                // The message is read here, on the drawing thread, because SDL keeps its last
                // error per thread.
                errors.push_back(file + ": " + SDL_GetError());
            }
        }
    };
    // Every drawer is a thread of its own: its fonts close when it ends, before the font
    // library does.
    std::vector<std::thread> threads;
    for (int j = 0; j < o.jobs; ++j)
        threads.emplace_back(work);
    for (auto& t : threads)
        t.join();

    // Threads add failures in whatever order they meet them; sorting keeps the report's order
    // independent of thread timing.
    std::sort(errors.begin(), errors.end());
    for (auto& e : errors)
        std::cerr << "assetgen: cannot write " << e << "\n";
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Each selected picture pushed three tasks, one per variant, so 12 tasks are 4 pictures.
    std::printf("assetgen: %zu files of %zu pictures in %.1f s (%d threads)\n", tasks.size(),
                tasks.size() / 3, secs, o.jobs);
    IMG_Quit();
    TTF_Quit();
    return errors.empty() ? 0 : 1;
}
