// The drawings of the alerts and of the web pop-up: a phone-like dialog box and a framed page.

#include "engine/display/scroll_view.h"
#include "engine/display/text_metrics.h"
#include "engine/engine.h"

#include <algorithm>
#include <sstream>

namespace eng {

namespace {

// Text wraps to kAlertW - 30, which leaves 15 points free on either side of the box.
constexpr double kAlertW = 270;
constexpr double kTitleSize = 17;
constexpr double kMessageSize = 13;
constexpr double kButtonSize = 16;
constexpr double kButtonH = 44;

constexpr double kAddressBarH = 32;

} // namespace

// Greedy word wrap to a width in points.
std::vector<std::string> wrapText(const std::string& text, double size, double width) {
    // Reading word by word drops the original whitespace: line breaks and runs of spaces become
    // single spaces, and blank text gives no lines.
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string word, line;
    while (in >> word) {
        std::string tryLine = line.empty() ? word : line + " " + word;
        // The test for an empty line keeps a word wider than the width whole on its own line,
        // instead of pushing an empty line before it.
        if (!line.empty() && measureText(tryLine, size).w > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = tryLine;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Measures everything first, because the box is centred and its top depends on its full height,
// then places the parts downwards from that top. Later inserts lie over earlier ones: dimming,
// box, texts, buttons.
void Engine::layoutAlert(Alert& a) {
    auto g = newGroup();
    auto dim = newRect(kContentW / 2, kContentH / 2, kContentW, kContentH);
    dim->fill = {0, 0, 0};
    dim->alpha = 0.4;
    g->insert(dim);

    auto titleLines = wrapText(a.title, kTitleSize, kAlertW - 30);
    auto messageLines = wrapText(a.message, kMessageSize, kAlertW - 30);
    // A sample with a tall letter and a descender gives every line the same height, whatever
    // letters it holds.
    const double titleLine = measureText("Ag", kTitleSize).h;
    const double messageLine = measureText("Ag", kMessageSize).h;
    // These gaps (20 above the title, 6 between the texts, 18 below) must match the steps of y
    // further down, or the text drifts into the buttons.
    const double textH =
        20 + titleLines.size() * titleLine + 6 + messageLines.size() * messageLine + 18;
    // One or two buttons share a row of 44 points; three are stacked and take 132.
    const bool stacked = a.buttons.size() > 2;
    const double buttonsH = stacked ? kButtonH * a.buttons.size() : kButtonH;
    const double boxH = textH + buttonsH;
    const double top = kContentH / 2 - boxH / 2;
    const double cx = kContentW / 2;

    auto box = newRoundRect(cx, kContentH / 2, kAlertW, boxH, 12);
    box->fill = {0.96, 0.96, 0.97};
    g->insert(box);

    double y = top + 20;
    for (auto& l : titleLines) {
        auto t = newText(l, cx, y + titleLine / 2, kTitleSize);
        t->fill = {0, 0, 0};
        g->insert(t);
        y += titleLine;
    }
    y += 6;
    for (auto& l : messageLines) {
        auto t = newText(l, cx, y + messageLine / 2, kMessageSize);
        t->fill = {0.15, 0.15, 0.15};
        g->insert(t);
        y += messageLine;
    }

    const double buttonsTop = top + textH;
    auto sep = newLine(cx - kAlertW / 2, buttonsTop, cx + kAlertW / 2, buttonsTop);
    sep->stroke = Color{0.75, 0.75, 0.78};
    g->insert(sep);
    const std::size_t n = a.buttons.size();
    for (std::size_t i = 0; i < n; ++i) {
        double bx, by, bw;
        if (stacked) {
            bw = kAlertW;
            bx = cx;
            by = buttonsTop + kButtonH * (i + 0.5);
            if (i > 0) {
                auto s = newLine(cx - kAlertW / 2, buttonsTop + kButtonH * i, cx + kAlertW / 2,
                                 buttonsTop + kButtonH * i);
                s->stroke = Color{0.75, 0.75, 0.78};
                g->insert(s);
            }
        } else {
            // Two buttons get 135 points each, centred 67.5 to the left and right of cx. With no
            // buttons the loop never runs, so nothing is divided by zero.
            bw = kAlertW / n;
            bx = cx - kAlertW / 2 + bw * (i + 0.5);
            by = buttonsTop + kButtonH / 2;
            if (i > 0) {
                auto s = newLine(bx - bw / 2, buttonsTop, bx - bw / 2, buttonsTop + kButtonH);
                s->stroke = Color{0.75, 0.75, 0.78};
                g->insert(s);
            }
        }
        auto hit = newRect(bx, by, bw, kButtonH);
        hit->alpha = 0.01; // an almost invisible hit area
        g->insert(hit);
        auto label = newText(a.buttons[i], bx, by, kButtonSize);
        label->fill = {0.0, 0.42, 0.95};
        g->insert(label);
        // Appended in the order of a.buttons, so an index into one list fits the other as long as
        // buttonNodes was empty on entry.
        a.buttonNodes.push_back(hit);
    }
    a.overlay = g;
}

namespace {

// The frame and the address bar every pop-up has.
NodePtr popupFrame(const std::string& url, Rect rect) {
    auto g = newGroup();
    const double cx = (rect.xmin + rect.xmax) / 2, cy = (rect.ymin + rect.ymax) / 2;
    const double rw = rect.xmax - rect.xmin, rh = rect.ymax - rect.ymin;
    auto frame = newRect(cx, cy, rw, rh);
    frame->fill = {1, 1, 1};
    frame->stroke = Color{0.55, 0.55, 0.6};
    frame->strokeWidth = 2;
    g->insert(frame);
    auto bar = newRect(cx, rect.ymin + kAddressBarH / 2, rw, kAddressBarH);
    bar->fill = {0.9, 0.9, 0.92};
    g->insert(bar);
    std::string shown = url;
    // Each pass cuts four bytes and adds three dots, so the text shrinks by one: "abcdefgh"
    // becomes "abcd...", then "abc...". The size test ends the loop even if the frame is too
    // narrow for anything.
    while (shown.size() > 4 && measureText(shown, 11).w > rw - 16)
        shown = shown.substr(0, shown.size() - 4) + "...";
    auto address = newText(shown, cx, rect.ymin + kAddressBarH / 2, 11);
    address->fill = {0.2, 0.2, 0.2};
    g->insert(address);
    return g;
}

// Measured from the page's origin to its lowest content, plus a margin of 12; a page without
// bounds has height 0.
double pageHeight(const Node& page) {
    auto b = page.contentBounds();
    return b ? std::max(0.0, b->ymax) + 12 : 0;
}

} // namespace

// Closes the current pop-up and records the opening in opened_, but neither inserts the overlay
// nor sets webPopup_: the caller does both.
WebPopup Engine::newWebPopup(const std::string& url, Rect rect) {
    closeWebPopup();
    opened_.push_back({"web", {{"url", url}}, rect});
    WebPopup w;
    w.url = url;
    w.rect = rect;
    auto g = popupFrame(url, rect);
    w.overlay = g;
    return w;
}

void Engine::showWebPopup(const std::string& url, Rect rect, NodePtr page) {
    WebPopup w = newWebPopup(url, rect);
    NodePtr g = w.overlay;
    const double top = rect.ymin + kAddressBarH;
    // The insets keep the page off the frame's outline: in a rect of 300 x 400 the view is 298
    // wide and 400 - 32 - 1 = 367 high.
    auto scroll = newScrollView(rect.xmin + 1, top, rect.xmax - rect.xmin - 2, rect.ymax - top - 1,
                                rect.xmax - rect.xmin - 2, pageHeight(*page));
    makeScrollable(scroll);
    scroll->insert(page);
    g->insert(scroll);
    w.page = page;
    w.overlay = g;
    overlayLayer_->insertAt(0, g); // below any alert
    webPopup_ = std::move(w);
}

void Engine::setWebPopupPage(NodePtr page) {
    // The locked pointer keeps the old page alive while it is taken out of its parent below. With
    // no pop-up, or a page already gone or detached, nothing happens.
    NodePtr old = webPopup_ ? webPopup_->page.lock() : nullptr;
    if (!old || !old->parent())
        return;
    Node* scroll = old->parent();
    scroll->remove(old.get());
    scroll->insert(page);
    scroll->contentH = pageHeight(*page);
    // A shorter page could leave the view scrolled past its end. Content of 900 in a view of 367
    // allows at most 533; the inner max keeps the upper limit from going below 0, which std::clamp
    // does not allow.
    scroll->scrollY = std::clamp(scroll->scrollY, 0.0, std::max(0.0, scroll->contentH - scroll->h));
    webPopup_->page = page;
}

} // namespace eng
