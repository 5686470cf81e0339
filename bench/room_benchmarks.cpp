#include "bench/room_benchmarks.h"

#include "bench/floors.h"
#include "bench/session.h"
#include "bench/summary.h"
#include "game/gamesettings.h"
#include "runner/state.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace bench {

namespace {
// Room-entry floors by room and scale, for the worst touch of the same room.
std::map<std::pair<int, int>, double>& entryFloors() {
    static std::map<std::pair<int, int>, double> m;
    return m;
}

const std::string& pictureFile(const eng::Node& n) {
    static const std::string none;
    if (n.kind == eng::Kind::Image)
        return n.file;
    return n.pictureFill ? n.pictureFill->file : none;
}

void reach(const EntryPlan& plan) {
    if (plan.reached > 0)
        game::gamesettings()["lastLevelOpened"] = plan.reached;
}

} // namespace

// ---- room entry ----

void roomEntry(benchmark::State& st, const Config& cfg, const EntryPlan& plan, int scale) {
    Frame frame(scale);
    const std::string data = cfg.memDir + "/entry";
    std::vector<double> figures, floors, steps, afterFrame;
    double made = 0;
    // The pictures of the room's first frame, found once.
    std::vector<Placement> placed;
    {
        GameSession s(data);
        reach(plan);
        for (auto& c : plan.before)
            play(s, c, {});
        s.runner().step(plan.enter);
        placed = picturesOf(runner::visibleObjects(s.engine()), scale);
    }
    const std::size_t pictures = placed.size();
    long iteration = 0;
    double lastFigure = 0;
    for (auto _ : st) {
        GameSession s(data);
        reach(plan);
        for (auto& c : plan.before)
            play(s, c, {});
        // The screen before the entry is drawn and the player's pause spent as in play, so
        // the cache holds what the room left behind holds; nothing of the room entered.
        frame.renderer().cache().clear();
        frame.draw(s.engine());
        if (cfg.thinkMs > 0)
            frame.think(s.engine(), cfg.thinkMs);

        // Game and floor take turns, one an iteration, each from this same state: whichever
        // ran second would find the memory the other had just freed and fault in less.
        if (iteration++ % 2 == 1) {
            floors.push_back(coldPictureFloorMs(frame.sdl(), placed, frame.variant()));
            st.SetIterationTime(lastFigure / 1000); // the time column stays the game's
            continue;
        }
        const auto madeBefore = frame.renderer().cache().stats().texturesMade;
        const double t0 = nowMs();
        s.runner().step(plan.enter);
        const double stepped = nowMs();
        frame.draw(s.engine());
        const double t1 = nowMs();
        // What a window does after the frame is presented (the door's save), not seen by the
        // player: timed on its own.
        s.engine().runAfterFrame();
        afterFrame.push_back(nowMs() - t1);
        steps.push_back(stepped - t0);
        made = double(frame.renderer().cache().stats().texturesMade - madeBefore);
        if (s.scene() != sceneOf(plan.room)) {
            walkFailed("entry of " + sceneOf(plan.room) + " led to " + s.scene());
            st.SkipWithError(("the entry led to " + s.scene()).c_str());
            break;
        }
        lastFigure = t1 - t0;
        figures.push_back(lastFigure);
        st.SetIterationTime(lastFigure / 1000);
    }
    settleCounters(st, figures, floors);
    st.counters["scene_change_ms"] = median(steps); // the rest of the figure is drawing
    st.counters["after_frame_ms"] = median(afterFrame);
    st.counters["textures_made"] = made;
    entryFloors()[{plan.room, scale}] = median(floors);
    Figure f;
    f.what = "room entry " + std::to_string(plan.room) + " " + scaleName(scale);
    f.value = median(figures);
    f.floor = median(floors);
    // By its door the room is the one expected next: idle time in the room before made its
    // first frame's pictures.
    const bool byDoor = plan.how.rfind("advance", 0) == 0;
    f.limit = byDoor ? 0.4 : 1.25;
    f.unit = "ms";
    f.note = plan.how + ", " + std::to_string(pictures) + " pictures, " +
             std::to_string(static_cast<int>(made)) + " made on entry";
    record("entry/" + std::to_string(plan.room) + "/" + std::to_string(scale), f);

    // The idle-time work before the entries: the longest a touch during it would wait.
    struct Longest {
        double work = 0, byClock = 0;
    };
    static std::map<int, Longest> longest;
    Longest& l = longest[scale];
    l.work = std::max(l.work, frame.longestThinkStepMs());
    l.byClock = std::max(l.byClock, frame.longestThinkStepByClockMs());
    Figure step;
    step.what = "idle-time step, longest " + scaleName(scale);
    step.value = l.work;
    step.limit = 4;
    step.unit = "ms";
    char note[160];
    std::snprintf(note, sizeof note,
                  "the longest a touch waits for the pictures made ahead (every room so far); "
                  "by the clock, with what else the machine ran, %.2f ms",
                  l.byClock);
    step.note = note;
    record("idle-step/" + std::to_string(scale), step);
}

// ---- worst touch ----

void worstTouch(benchmark::State& st, const Config& cfg, const RoomWalk& walk, int scale) {
    Frame frame(scale);
    const std::string data = cfg.memDir + "/touch";
    const std::string room = sceneOf(walk.room);
    std::vector<double> worsts, floors, ownFloors;
    int worstLine = 0;
    std::size_t worstFresh = 0;
    std::string offTrack;
    std::ostringstream log;
    for (auto _ : st) {
        log.str("");
        GameSession s(data);
        frame.renderer().cache().clear();
        double worst = 0, floor = 0, ownFloor = 0;
        std::size_t freshCount = 0;
        int line = 0;
        bool entered = false, left = false;
        PlayHooks hooks;
        hooks.frame = &frame;
        std::set<std::string> before; // picture files on screen before the input
        hooks.beforeInput = [&](const runner::Command&) {
            if (cfg.thinkMs > 0)
                frame.think(s.engine(), cfg.thinkMs);
            before.clear();
            for (auto& v : runner::visibleObjects(s.engine()))
                before.insert(pictureFile(*v.node));
        };
        hooks.onInput = [&](const runner::Command& c, double ms) {
            if (left || !entered)
                return;
            if (s.scene() != room) { // the advance: measured as the next room's entry
                left = true;
                return;
            }
            log << "  " << walk.path << ":" << c.line << " " << runner::printCommand(c) << "  "
                << ms << " ms";
            if (cfg.touchLog) {
                std::string shown;
                for (auto& v : runner::visibleObjects(s.engine())) {
                    const std::string name = runner::pictureName(*v.node);
                    if (!name.empty() && !before.count(pictureFile(*v.node)) &&
                        shown.find(name) == std::string::npos)
                        shown += " " + name;
                }
                if (!shown.empty())
                    log << "  newly shown:" << shown;
            }
            log << "\n";
            if (ms > worst) {
                worst = ms, line = c.line;
                // The slowest touch's own floor: what it newly shows, loaded.
                const auto placed = picturesOf(runner::visibleObjects(s.engine()), scale);
                std::set<std::string> fresh;
                for (auto& p : placed)
                    if (!before.count(p.file))
                        fresh.insert(p.file);
                ownFloor = touchFloorMs(frame.sdl(), placed, fresh, frame.variant());
                freshCount = fresh.size();
            }
        };
        hooks.onFailure = [&](const runner::Command& c, const std::string& why) {
            if (offTrack.empty())
                offTrack = walk.path + ":" + std::to_string(c.line) + ": " + why;
        };
        for (auto& c : walk.commands) {
            play(s, c, hooks);
            if (!entered && s.scene() == room) {
                entered = true;
                floor = coldPictureFloorMs(frame.sdl(),
                                           picturesOf(runner::visibleObjects(s.engine()), scale),
                                           frame.variant());
            }
        }
        worsts.push_back(worst);
        floors.push_back(floor);
        ownFloors.push_back(ownFloor);
        worstLine = line;
        worstFresh = freshCount;
        st.SetIterationTime(worst / 1000);
    }
    // The room's entry floor as the room-entry benchmark measured it, when it ran.
    if (auto it = entryFloors().find({walk.room, scale}); it != entryFloors().end())
        floors.assign(1, it->second);
    settleCounters(st, worsts, floors);
    if (cfg.touchLog)
        std::cout << log.str();
    if (!offTrack.empty())
        walkFailed("worst touch: " + offTrack);
    Figure f;
    f.what = "worst touch " + std::to_string(walk.room) + " " + scaleName(scale);
    f.value = median(worsts);
    f.floor = median(floors);
    f.limit = 1.25;
    f.unit = "ms";
    char note[200];
    std::snprintf(note, sizeof note,
                  "floor: the room's entry floor; pause %.0f ms; slowest: line %d, %zu pictures "
                  "newly shown, its own floor %.2f ms (%.2fx)",
                  cfg.thinkMs, worstLine, worstFresh, median(ownFloors),
                  f.value / std::max(1e-9, median(ownFloors)));
    f.note = note;
    record("touch/" + std::to_string(walk.room) + "/" + std::to_string(scale), f);
}

// ---- frame cost ----

void frameCost(benchmark::State& st, const Config& cfg, const ScreenPlan& plan, int scale) {
    Frame frame(scale);
    GameSession s(cfg.memDir + "/frame");
    for (auto& c : plan.before)
        play(s, c, {});
    frame.draw(s.engine());
    frame.draw(s.engine());
    const auto objects = runner::visibleObjects(s.engine());
    DirectFrame direct(frame.sdl(), objects, scale, frame.variant(), s.engine().backdrop());
    direct.draw();
    std::vector<double> figures, floors;
    for (auto _ : st) {
        const double t0 = nowMs();
        frame.draw(s.engine());
        const double t1 = nowMs();
        direct.draw();
        const double t2 = nowMs();
        figures.push_back(t1 - t0);
        floors.push_back(t2 - t1);
        st.SetIterationTime((t1 - t0) / 1000);
    }
    settleCounters(st, figures, floors);
    Figure f;
    f.what = "frame cost " + std::to_string(plan.room) + " " + scaleName(scale);
    f.value = median(figures);
    f.floor = median(floors);
    f.limit = 1.2;
    f.unit = "ms";
    f.note = std::to_string(objects.size()) + " objects, after walkthrough line " +
             std::to_string(plan.line);
    record("frame/" + std::to_string(plan.room) + "/" + std::to_string(scale), f);
}

} // namespace bench
