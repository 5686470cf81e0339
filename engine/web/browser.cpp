#include "engine/web/browser.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/sdl/desktop_app.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/services/file_json_store.h"

#include <emscripten.h>

#include <exception>
#include <optional>

// The page's side of each call lives in web/game.js (Module.fr...).
EM_JS(int, fr_page_asset_state, (const char* path),
      { return Module.frAssetState(UTF8ToString(path)); });
EM_JS(void, fr_page_open, (const char* url), { Module.frOpen(UTF8ToString(url)); });
EM_JS(void, fr_page_save_settings, (), { Module.frSaveSettings(); });
EM_JS(int, fr_page_saving, (), { return Module.frSaving() ? 1 : 0; });
EM_JS(void, fr_page_web_popup, (const char* url, double x, double y, double w, double h),
      { Module.frWebPopup(url ? UTF8ToString(url) : null, x, y, w, h); });
EM_JS(void, fr_page_presented, (const char* scene, int complete),
      { Module.frPresented(UTF8ToString(scene), complete != 0); });
EM_JS(void, fr_page_quit, (), { Module.frQuit(); });

namespace eng {

namespace {

// Settings files on the page's file system, each change carried into the browser's storage.
class BrowserJsonStore : public FileJsonStore {
  public:
    using FileJsonStore::FileJsonStore;
    bool save(const std::string& name, const nlohmann::json& table) override {
        return stored(FileJsonStore::save(name, table));
    }
    bool update(const std::string& name,
                const std::function<nlohmann::json(const StoredTable& now)>& merge,
                std::string& why) override {
        return stored(FileJsonStore::update(name, merge, why));
    }
    std::optional<std::string> setAside(const std::string& name) override {
        auto moved = FileJsonStore::setAside(name);
        stored(moved.has_value());
        return moved;
    }

  private:
    static bool stored(bool changed) {
        if (changed)
            fr_page_save_settings();
        return changed;
    }
};

struct Page {
    DesktopApp* app = nullptr;
    std::optional<WebPopup> popup;
    double lastIterationMs = 0;
};

Page page;

bool samePopup(const std::optional<WebPopup>& a, const std::optional<WebPopup>& b) {
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->url == b->url && a->rect.xmin == b->rect.xmin && a->rect.ymin == b->rect.ymin &&
           a->rect.xmax == b->rect.xmax && a->rect.ymax == b->rect.ymax;
}

// The web pop-up is a frame of the page over its rectangle of the canvas.
void showPopupChanges() {
    const auto& now = page.app->engine().webPopup();
    if (samePopup(now, page.popup))
        return;
    page.popup = now;
    if (now)
        fr_page_web_popup(now->url.c_str(), now->rect.xmin, now->rect.ymin,
                          now->rect.xmax - now->rect.xmin, now->rect.ymax - now->rect.ymin);
    else
        fr_page_web_popup(nullptr, 0, 0, 0, 0);
}

void runIteration() {
    // The game goes on once the last save has reached the browser's storage.
    if (fr_page_saving())
        return;
    const double start = emscripten_get_now();
    if (!page.app->iterate()) {
        emscripten_cancel_main_loop();
        fr_page_quit();
        return;
    }
    page.lastIterationMs = emscripten_get_now() - start;
    showPopupChanges();
    if (auto* mixer = dynamic_cast<MixerAudio*>(&page.app->engine().audio()))
        mixer->readArrived();
}

// An exception that leaves the loop stops the game; the page's console gets its message (the
// browser itself would show only the exception object's address).
void iteration(void*) {
    try {
        runIteration();
    } catch (const std::exception& e) {
        logLine("stopped by an error: %s", e.what());
        emscripten_cancel_main_loop();
        throw;
    }
}

} // namespace

int runInBrowser(const DesktopOptions& options) {
    DesktopOptions o = options;
    o.openLink = [](const std::string& url) {
        fr_page_open(url.c_str());
        return true;
    };
    o.makeStore = [](const std::string& dir) { return std::make_unique<BrowserJsonStore>(dir); };
    auto presented = o.onPresented;
    o.onPresented = [presented](const DesktopFrame& f) {
        if (presented)
            presented(f);
        fr_page_presented(page.app->engine().scenes().currentName().c_str(), f.complete ? 1 : 0);
    };
    setAssetProbe([](const std::string& path) {
        return static_cast<AssetState>(fr_page_asset_state(path.c_str()));
    });
    // Lives as long as the page: the loop below never returns to here.
    page.app = new DesktopApp(o);
    if (!page.app->start())
        return 1;
    emscripten_set_main_loop_arg(iteration, nullptr, 0, false);
    return 0;
}

} // namespace eng

// Calls from the page.
extern "C" {

EMSCRIPTEN_KEEPALIVE void fr_back() {
    if (!eng::page.app)
        return;
    eng::page.app->engine().backDown();
    eng::page.app->engine().backUp();
}

// How long the last loop iteration took, in milliseconds (the page's frame cost).
EMSCRIPTEN_KEEPALIVE double fr_last_iteration_ms() {
    return eng::page.lastIterationMs;
}

EMSCRIPTEN_KEEPALIVE const char* fr_scene() {
    static std::string name;
    name = eng::page.app ? eng::page.app->engine().scenes().currentName() : "";
    return name.c_str();
}
// Where the topmost alert's button LABEL lies ("x,y" in content points, "" when there is none),
// for the browser test, which taps it like a player.
EMSCRIPTEN_KEEPALIVE const char* fr_alert_button(const char* label) {
    static std::string at;
    at.clear();
    if (!eng::page.app || eng::page.app->engine().alerts().empty())
        return at.c_str();
    const eng::Alert& a = eng::page.app->engine().alerts().back();
    for (std::size_t i = 0; i < a.buttons.size() && i < a.buttonNodes.size(); ++i)
        if (a.buttons[i] == label)
            if (auto n = a.buttonNodes[i].lock())
                at = std::to_string(n->x) + "," + std::to_string(n->y);
    return at.c_str();
}
}
