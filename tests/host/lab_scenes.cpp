#include "tests/host/lab_scenes.h"

#include "engine/engine.h"
#include "game/globals.h"
#include "game/item_data.h"
#include "game/sfx.h"

namespace fixture {

namespace {

void onEnd(const eng::NodePtr& n, std::function<void(eng::Node&)> fn) {
    eng::NodeRef ref = n;
    n->addTouchHandler([ref, fn](eng::TouchEvent& ev) {
        if (ev.phase == eng::TouchPhase::Ended)
            if (auto self = ref.lock())
                fn(*self);
    });
}

// lab: an image that plays the touch sound and dims, a text that changes on a tap, a rectangle
// that opens an alert, a circle that opens the mail editor, an item, and two copies of a
// picture. The back key's release goes to lab2; its press is not consumed.
class Lab : public eng::Scene {
  public:
    void create() override {
        auto pic = eng::newImage("assets/lab/panel.png", 100, 100, 80, 100);
        onEnd(pic, [](eng::Node& n) {
            game::sfx::playTouchSound();
            n.alpha = 0.5;
            game::globals().flags["level51puzzle1Completed"] = true;
        });
        view().insert(pic);

        auto text = eng::newText("Hello", 160, 300, 20);
        eng::NodeRef tref = text;
        text->addTapHandler([tref](eng::TouchEvent&) {
            if (auto t = tref.lock())
                t->text = "Tapped";
        });
        view().insert(text);

        auto box = eng::newRect(240, 100, 60, 60);
        box->fill = {1, 0, 0};
        box->rotation = 30;
        onEnd(box, [tref](eng::Node&) {
            eng::engine().showAlert("Lab Alert", "Pick one", {"One", "Two"}, [tref](int b) {
                if (auto t = tref.lock())
                    t->text = b == 0 ? "Dismissed" : "Answer " + std::to_string(b);
            });
        });
        view().insert(box);

        auto dot = eng::newCircle(240, 200, 20);
        dot->fill = {0, 0, 1};
        onEnd(dot, [](eng::Node&) { eng::engine().openMail("Subject", "Body"); });
        view().insert(dot);

        auto item = eng::newImage("assets/lab/widget.png", 40, 40, 30, 390);
        item->userData = game::ItemData{"widget"};
        onEnd(item, [](eng::Node& n) {
            game::setSelected(n, !game::isSelectedItem(n));
            n.exposure = game::isSelectedItem(n) ? 1.2 : 0;
        });
        view().insert(item);

        view().insert(eng::newImage("assets/lab/twin.png", 20, 20, 100, 420));
        view().insert(eng::newImage("assets/lab/twin.png", 20, 20, 140, 420));
    }
    void didShow() override {
        eng::engine().scenes().removeHidden();
        game::sfx::init();
        game::sfx::playBackgroundMusic();
        key_ = eng::engine().addKeyListener([](const eng::KeyEvent& k) {
            if (k.phase == eng::KeyPhase::Up)
                eng::engine().scenes().gotoScene("lab2");
            return false;
        });
    }
    void didHide() override { eng::engine().removeKeyListener(key_); }

  private:
    int key_ = 0;
};

class Lab2 : public eng::Scene {
  public:
    void create() override { view().insert(eng::newText("Second lab", 160, 240, 20)); }
    void didShow() override { game::sfx::stopMusic(); }
};

// clock: a text that a timer counts up every 200 ms to 5, and a bar that a touch on it slides
// across in 500 ms with elastic timing: something that moves, for the screenshots taken while
// it does.
class Clock : public eng::Scene {
  public:
    void create() override {
        auto count = eng::newText("0", 160, 100, 30);
        view().insert(count);
        eng::NodeRef ref = count;
        auto ticks = std::make_shared<int>(0);
        timer_ = eng::engine().animator().after(
            200,
            [ref, ticks] {
                if (auto t = ref.lock())
                    t->text = std::to_string(++*ticks);
            },
            5);
        auto bar = eng::newRect(60, 300, 80, 40);
        bar->fill = {0.2, 0.8, 0.3};
        eng::NodeRef bref = bar;
        onEnd(bar, [bref](eng::Node&) {
            if (auto b = bref.lock())
                eng::engine().animator().to(b, &eng::Node::x, 260, 500, eng::Easing::ElasticOut);
        });
        view().insert(bar);
    }
    void didHide() override { timer_.cancel(); }

  private:
    eng::Timer timer_;
};

} // namespace

void registerLabScenes(eng::SceneManager& scenes) {
    scenes.registerScene("clock", [] { return std::make_unique<Clock>(); });
    scenes.registerScene("lab", [] { return std::make_unique<Lab>(); });
    scenes.registerScene("lab2", [] { return std::make_unique<Lab2>(); });
}

} // namespace fixture
