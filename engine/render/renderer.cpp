/*
 * Paints a tree of nodes through SDL, taking pictures, texts and shape masks as textures from one
 * cache. draw() clears around the largest opaque picture, then drawNode() walks the tree depth
 * first, handing down a State with the transform to pixels, the clip and the alpha gathered so
 * far. prefetch() walks trees in the same way to make textures ahead; it works out sizes with the
 * same helpers and formulas as the drawing, so that a later frame finds what it asks for. Both
 * begin by setting viewport_ and variant_, which pictureRequest() reads.
 */
#include "engine/render/renderer.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

// Add is left out because SDL adds as it copies (see modeOf); the other blends are worked into the
// picture's pixels or the fill colour beforehand.
bool isComposite(Blend b) {
    return b != Blend::Normal && b != Blend::Add;
}

// Values outside 0 to 1 are clamped first, so an overexposed channel stays at 255 instead of
// wrapping; 0.5 gives 127.5, rounded to 128.
Uint8 byte(double v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// A fill colour as drawn: exposed, and composited with itself when the node asks for an
// image blend.
SDL_Color drawnColour(const Color& c, const Node& n, double alpha) {
    auto channel = [&](double v) {
        if (isComposite(n.blend))
            v = blendChannel(n.blend, v, v);
        return byte(exposed(v, n.exposure));
    };
    return {channel(c.r), channel(c.g), channel(c.b), byte(alpha)};
}

// A picture of its own (not a composite) is exposed as it is drawn, in passes over the one
// texture (see drawImage): lighting it up (a selected item) makes nothing new.
bool exposedByPasses(const Node& n) {
    return n.kind == Kind::Image && !isComposite(n.blend);
}

SDL_BlendMode modeOf(const Node& n) {
    return n.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Also true for a mirrored or half-turned transform (a = -1 with b and c 0), since the whole-pixel
// paths count on xmin landing left of xmax. The tolerance keeps rounding errors in b and c from
// counting as a turn.
bool rotated(const Affine& t) {
    return std::abs(t.b) > 1e-9 || std::abs(t.c) > 1e-9 || t.a <= 0;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundPx(double v) {
    return static_cast<int>(std::lround(v));
}

std::string baseName(const std::string& file) {
    auto slash = file.find_last_of('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

// A negative `by` shrinks the rectangle and can turn it inside out, which strokeBox() tests for.
Rect grown(const Rect& r, double by) {
    return {r.xmin - by, r.ymin - by, r.xmax + by, r.ymax + by};
}

} // namespace

// A budget of 0 means one that follows the scale: the cache starts with the budget for scale 1,
// and useScale() sets it anew at each draw or prefetch.
Renderer::Renderer(SDL_Renderer* renderer, std::size_t cacheBudgetBytes)
    : renderer_(renderer), cache_(renderer, cacheBudgetBytes ? cacheBudgetBytes : screensBudget(1)),
      budgetByScale_(cacheBudgetBytes == 0) {}

// Four bytes a pixel, and the pixels grow with the square of the scale: scale 2 asks for four
// times the bytes of scale 1. kLeastBudget is the floor for small scales.
std::size_t Renderer::screensBudget(double scale) {
    return std::max(kLeastBudget, static_cast<std::size_t>(kScreensCached * kContentW * kContentH *
                                                           4 * scale * scale));
}

void Renderer::useScale(double scale) {
    // The variant is the largest of 1, 2 and 4 not above the scale, with 1 as the least: a scale
    // of 3 takes 2, and 0.5 takes 1. It goes into every picture request.
    variant_ = scale >= 4 ? 4 : scale >= 2 ? 2 : 1;
    if (budgetByScale_)
        cache_.setBudget(cache_.sixteenBitsAt(variant_) ? screensBudget(scale) / 2
                                                        : screensBudget(scale));
}

bool Renderer::draw(Node& root, const Viewport& v, const std::string& backdrop, Node* over) {
    viewport_ = v;
    useScale(v.scale);
    cache_.beginFrame();
    // The black bands are filled without going through setClip(), so a clip left over in SDL would
    // cut them. clipSet_ goes false with it, because currentClip_ no longer tells what SDL has.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    State s;
    s.toPixels = {v.scale, 0, 0, v.scale, v.offsetX, v.offsetY};
    s.clip = {v.contentLeft(), v.contentTop(), v.contentWidth(), v.contentHeight()};
    SDL_Rect whole{0, 0, v.outW, v.outH};
    // The backdrop's node is kept from frame to frame and built again only when the file changes.
    // It is centred on the content, and since it is cropped to the output, only its visible part
    // is asked of the cache.
    if (!backdrop.empty() && (!backdrop_ || backdrop_->file != backdrop)) {
        backdrop_ = newImage(backdrop, Engine::kBackdropW, Engine::kBackdropH, kContentW / 2,
                             kContentH / 2);
        backdrop_->croppedToOutput = true;
    }
    // What lies under the largest opaque picture of the stage (a room's view) is drawn over
    // whole: the black and the backdrop go only around it.
    SDL_Rect covered{0, 0, 0, 0};
    // Only pictures already in the cache can cover, so a frame that has yet to make its large
    // picture clears everything under it.
    if (SDL_Rect content; SDL_IntersectRect(&s.clip, &whole, &content))
        findCover(root, s.toPixels, content, covered);
    const std::vector<SDL_Rect> around = bandsAround(whole, covered);
    // The empty test must come first: without a backdrop name backdrop_ may be null.
    const bool backdropCoversAll = !backdrop.empty() && coversOutput(*backdrop_, s.toPixels);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (!backdropCoversAll)
        for (const SDL_Rect& band : around)
            SDL_RenderFillRect(renderer_, &band);
    if (!backdrop.empty())
        for (const SDL_Rect& band : around) {
            // The backdrop is drawn once for each band, clipped to it. The band replaces the
            // content's clip, so the picture also fills the margins beside the content.
            State b = s;
            b.clip = band;
            drawNode(*backdrop_, b);
        }
    // The content's clip is cut to the output here; when nothing is left, neither tree is drawn.
    if (SDL_IntersectRect(&s.clip, &whole, &s.clip)) {
        drawNode(root, s);
        if (over)
            drawNode(*over, s);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    cache_.endFrame();
    return !cache_.drewStandIn();
}

// The output less `hole`: up to four bands (above, below, left, right), or the whole.
std::vector<SDL_Rect> Renderer::bandsAround(const SDL_Rect& whole, const SDL_Rect& hole) {
    // The hole is cut to the output first, so no band gets a negative size from a hole reaching
    // outside. The upper and lower bands take the full width and the side ones only the hole's
    // rows, so no pixel is in two bands. For an output of 100 by 60 and a hole at x 20, 60 wide
    // and full height, two remain: x 0 to 20 and x 80 to 100.
    SDL_Rect h;
    if (hole.w <= 0 || hole.h <= 0 || !SDL_IntersectRect(&whole, &hole, &h))
        return {whole};
    std::vector<SDL_Rect> bands;
    const SDL_Rect candidates[4] = {{whole.x, whole.y, whole.w, h.y - whole.y},
                                    {whole.x, h.y + h.h, whole.w, whole.y + whole.h - (h.y + h.h)},
                                    {whole.x, h.y, h.x - whole.x, h.h},
                                    {h.x + h.w, h.y, whole.x + whole.w - (h.x + h.w), h.h}};
    for (const SDL_Rect& b : candidates)
        if (b.w > 0 && b.h > 0)
            bands.push_back(b);
    return bands;
}

// The picture of `n` as it would be drawn, when it is made, opaque, drawn at its own size
// without rotation, blending or transparency: its pixel rectangle.
bool Renderer::opaqueRect(const Node& n, const Affine& toPixels, SDL_Rect& rect) {
    // Visibility and alpha are not looked at here; findCover() tests them before it calls.
    PictureRequest r;
    if (n.kind != Kind::Image || n.blend == Blend::Add || n.stroke || rotated(toPixels) ||
        !pictureRequest(n, toPixels, r) || r.file->empty())
        return false;
    const CachedTexture* t = cache_.find(r);
    if (!t || !t->tex || !t->opaque)
        return false;
    const Rect box = n.localBox();
    // The corner is rounded as drawPicture() rounds it, so the rectangle is exactly the pixels
    // that get covered. A texture of another size than asked for is refused below, because it
    // would be stretched.
    const int x0 = roundPx(toPixels.e + toPixels.a * box.xmin);
    const int y0 = roundPx(toPixels.f + toPixels.d * box.ymin);
    if (r.crop.w > 0 && t->w == r.crop.w && t->h == r.crop.h)
        rect = {x0 + r.crop.x, y0 + r.crop.y, t->w, t->h};
    else if (t->w == r.drawW && t->h == r.drawH)
        rect = {x0, y0, t->w, t->h};
    else
        return false;
    return true;
}

// The largest opaque picture drawn whole within `clip` (not inside a scrolling view).
void Renderer::findCover(Node& n, const Affine& parent, const SDL_Rect& clip, SDL_Rect& best) {
    // A faded node rules out its whole subtree, since its alpha multiplies into its children. A
    // scrolling view does too, since it clips its children to a smaller area than `clip`.
    if (!n.visible || n.alpha < 1 || n.kind == Kind::Scroll)
        return;
    const Affine t = parent * n.localTransform();
    SDL_Rect r, in;
    // What counts is the area left inside the clip, multiplied in 64 bits so that it can't
    // overflow an int. Of two equal areas the first found stays.
    if (opaqueRect(n, t, r) && SDL_IntersectRect(&r, &clip, &in) &&
        std::int64_t(in.w) * in.h > std::int64_t(best.w) * best.h)
        best = in;
    for (const NodePtr& c : n.children())
        findCover(*c, t, clip, best);
}

// Whether the backdrop, made and opaque, fills the whole output.
bool Renderer::coversOutput(const Node& backdrop, const Affine& toPixels) {
    SDL_Rect r;
    return opaqueRect(backdrop, toPixels * backdrop.localTransform(), r) && r.x <= 0 && r.y <= 0 &&
           r.x + r.w >= viewport_.outW && r.y + r.h >= viewport_.outH;
}

// Whether nothing of a leaf can reach the clip: its box (a line's span), grown by its
// outline and a margin for texts and antialiasing, in output pixels.
bool Renderer::outsideClip(const Node& n, const State& s) const {
    // A line runs from the node's origin to lineEnd, which may be negative, so its ends are sorted
    // into a proper box.
    Rect box = n.kind == Kind::Line ? Rect{std::min(0.0, n.lineEnd.x), std::min(0.0, n.lineEnd.y),
                                           std::max(0.0, n.lineEnd.x), std::max(0.0, n.lineEnd.y)}
                                    : n.localBox();
    // The margin is in the node's own units and grows with the scale. A text gets a whole font
    // size more, because it is centred on its box without being cut to it and may stick out.
    const double margin = n.strokeWidth + (n.kind == Kind::Text ? n.fontSize : 0) + 2;
    box = grown(box, margin);
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    // All four corners are transformed, since under a rotation any of them can be the outermost.
    for (Point p : {Point{box.xmin, box.ymin}, Point{box.xmax, box.ymin}, Point{box.xmax, box.ymax},
                    Point{box.xmin, box.ymax}}) {
        const Point q = s.toPixels.apply(p);
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    // A box that only touches the clip's edge counts as outside, as it shares no pixel with it.
    return x1 <= s.clip.x || y1 <= s.clip.y || x0 >= s.clip.x + s.clip.w ||
           y0 >= s.clip.y + s.clip.h;
}

// Describes the texture a node needs, for drawing and prefetching alike. False means there is
// nothing to draw: no picture, a size that rounds to zero, or a cropped picture wholly off the
// output. The request points to the file names inside the node, so it must not outlive the node.
bool Renderer::pictureRequest(const Node& n, const Affine& toPixels, PictureRequest& r) const {
    const Rect box = n.localBox();
    // The length of the transformed x axis, which a rotation leaves unchanged: a box 100 wide at
    // scale 1.5 asks for 150 pixels at any angle.
    const double sc = std::hypot(toPixels.a, toPixels.b);
    r = PictureRequest{};
    // An exposure applied in passes is left out of the request, so changing it finds the same
    // texture again. For composites and picture fills it is part of what is asked for.
    r.exposure = exposedByPasses(n) ? 0 : n.exposure;
    r.variant = variant_;
    r.drawW = roundPx((box.xmax - box.xmin) * sc);
    r.drawH = roundPx((box.ymax - box.ymin) * sc);
    if (n.kind == Kind::Image) {
        r.file = &n.file;
        r.blend = isComposite(n.blend) ? n.blend : Blend::Normal;
        // A crop is a rectangle of the picture's own pixels cut along the output's edges, which
        // has no meaning once the picture is turned.
        if (n.croppedToOutput && !rotated(toPixels) && r.blend == Blend::Normal &&
            r.exposure == 0 && r.drawW > 0 && r.drawH > 0) {
            // Its pixels as drawn (from its whole-pixel top left corner) within the output.
            const int x0 = roundPx(toPixels.e + toPixels.a * box.xmin);
            const int y0 = roundPx(toPixels.f + toPixels.d * box.ymin);
            const SDL_Rect drawn{x0, y0, r.drawW, r.drawH},
                output{0, 0, viewport_.outW, viewport_.outH};
            SDL_Rect shown;
            if (!SDL_IntersectRect(&drawn, &output, &shown))
                return false;
            // The crop counts from the picture's corner: 1000 pixels wide at x0 = -100 on an
            // output 800 wide gives crop.x 100 and crop.w 800. A picture wholly inside keeps the
            // empty crop, which means uncropped.
            if (shown.w != r.drawW || shown.h != r.drawH)
                r.crop = {shown.x - x0, shown.y - y0, shown.w, shown.h};
        }
    } else if (n.pictureFill &&
               (n.kind == Kind::Rect || n.kind == Kind::RoundRect || n.kind == Kind::Circle)) {
        r.file = &n.pictureFill->file;
        r.file2 = &n.pictureFill->file2;
        // The blend here is that of the fill's two files, not the node's own.
        r.blend = isComposite(n.pictureFill->blend) ? n.pictureFill->blend : Blend::Normal;
        r.maskKind = n.kind;
        r.maskRadius = n.kind == Kind::RoundRect ? n.cornerRadius * sc : 0;
    } else {
        return false;
    }
    return r.drawW > 0 && r.drawH > 0;
}

bool Renderer::prefetch(Node& root, const Viewport& v, const std::function<bool()>& timeLeft,
                        Node* expected) {
    // Needed before any request is built, since the crop depends on the output's size and the
    // variant on the scale.
    viewport_ = v;
    useScale(v.scale);
    const Affine base{v.scale, 0, 0, v.scale, v.offsetX, v.offsetY};
    // An eighth of the budget is kept free of pictures made ahead: of 64 MB, 56 may be used.
    const std::size_t limit = cache_.budget() - cache_.budget() / 8;
    bool left = false;
    // What `root` and the expected first frame hold stays.
    prefetchNode(root, base, nullptr, limit, false, left);
    std::size_t reserved = 0;
    if (expected) {
        prefetchNode(*expected, base, nullptr, limit, true, left);
        // Capped at the limit, because both are unsigned and `limit - reserved` below would
        // otherwise wrap round to a huge number.
        reserved = std::min(limit, bytesToMake(*expected, base));
    }
    // The stage's pictures not shown yet leave room for the expected first frame, which comes
    // next unless the time is up or a picture is still being decoded.
    if (prefetchNode(root, base, &timeLeft, limit - reserved, false, left) != Made::Stopped &&
        expected)
        prefetchNode(*expected, base, &timeLeft, limit, true, left);
    return left;
}

// The bytes of the pictures shown in `n` that are not made yet.
std::size_t Renderer::bytesToMake(Node& n, const Affine& parent) {
    if (!n.visible || n.alpha <= 0)
        return 0;
    // As in drawNode(), the content of a scrolling view is shifted back by the scroll position, so
    // pictures are sized and cropped for where they would appear.
    const Affine t = n.kind == Kind::Scroll
                         ? parent * Affine::translate(n.x - n.scrollX, n.y - n.scrollY)
                         : parent * n.localTransform();
    std::size_t bytes = 0;
    PictureRequest r;
    if (pictureRequest(n, t, r) && !r.file->empty() && !cache_.has(r))
        bytes += cache_.bytesOf(r);
    for (const NodePtr& c : n.children())
        bytes += bytesToMake(*c, t);
    return bytes;
}

// Depth first in drawing order, until the time is up or a picture is still being decoded
// (Stopped) or the room is used up (NoRoom).
Renderer::Made Renderer::prefetchNode(Node& n, const Affine& parent,
                                      const std::function<bool()>* timeLeft, std::size_t limit,
                                      bool shownOnly, bool& left) {
    // Hidden nodes are skipped only on request: for the stage itself they are just what may be
    // shown next.
    if (shownOnly && (!n.visible || n.alpha <= 0))
        return Made::All;
    const Affine t = n.kind == Kind::Scroll
                         ? parent * Affine::translate(n.x - n.scrollX, n.y - n.scrollY)
                         : parent * n.localTransform();
    PictureRequest r;
    // timeLeft is tested last on purpose: the cache must be asked even in a pass without a clock,
    // or the items it holds would not be marked as used.
    if (pictureRequest(n, t, r) && !r.file->empty() && !cache_.has(r) && timeLeft) {
        // The order matters: the clock is read before any work, and room is made before the
        // picture. A picture that prepare() can't finish yet counts as Stopped, so the caller
        // tries again later.
        const Made m = !(*timeLeft)()                               ? Made::Stopped
                       : !cache_.makeRoom(cache_.bytesOf(r), limit) ? Made::NoRoom
                       : !cache_.prepare(r)                         ? Made::Stopped
                                                                    : Made::All;
        if (m != Made::All) {
            left = true;
            return m;
        }
    }
    if (n.kind == Kind::Text && !n.text.empty() && n.fontSize > 0) {
        // A text is made at once (a title is a small picture): in the time left, or marked
        // as used when it is made already.
        const int px = std::max(1, roundPx(n.fontSize * std::hypot(t.a, t.b)));
        if (!cache_.hasText(n.text, px) && timeLeft) {
            if (!(*timeLeft)()) {
                left = true;
                return Made::Stopped;
            }
            cache_.text(n.text, px);
        }
    }
    // A round shape's masks, made at once like a text.
    const double sc = std::hypot(t.a, t.b);
    // drawShape() takes its masks from these two helpers as well, so the sizes and shapes agree.
    for (const auto& m : {fillMask(n, sc), strokeMask(n, sc)})
        if (m && !cache_.hasMask(m->w, m->h, m->shape) && timeLeft) {
            if (!(*timeLeft)()) {
                left = true;
                return Made::Stopped;
            }
            cache_.mask(m->w, m->h, m->shape);
        }
    // Anything but All ends the whole walk, the later siblings included; `left` has been set by
    // then.
    for (const NodePtr& c : n.children())
        if (const Made m = prefetchNode(*c, t, timeLeft, limit, shownOnly, left); m != Made::All)
            return m;
    return Made::All;
}

// Skips the SDL call when the clip is already in place, as it is for most neighbours in a tree.
// Code that changes SDL's clip directly must set clipSet_ to false, as draw() does.
void Renderer::setClip(const SDL_Rect& r) {
    if (clipSet_ && SDL_RectEquals(&r, &currentClip_))
        return;
    SDL_RenderSetClipRect(renderer_, &r);
    currentClip_ = r;
    clipSet_ = true;
}

void Renderer::drawChildren(Node& n, const State& s) {
    for (const NodePtr& c : n.children())
        drawNode(*c, s);
}

// Works on its own copy of the State, so what a node changes reaches its children but not its
// siblings. Alphas multiply on the way down: 0.5 inside 0.5 draws at 0.25.
void Renderer::drawNode(Node& n, const State& parent) {
    if (!n.visible)
        return;
    State s = parent;
    s.alpha = parent.alpha * n.alpha;
    if (s.alpha <= 0)
        return;
    if (n.kind == Kind::Scroll) {
        // The view's window stays where the node is; only the content below moves with the scroll
        // position.
        Affine own = parent.toPixels * Affine::translate(n.x, n.y);
        Point a = own.apply({0, 0}), b = own.apply({n.w, n.h});
        SDL_Rect view{roundPx(std::min(a.x, b.x)), roundPx(std::min(a.y, b.y)), 0, 0};
        // The size is the difference of the rounded edges, so the view meets its neighbours
        // without a gap: x 10.4 and width 20.4 give the edges 10 and 31, thus 21 pixels.
        view.w = roundPx(std::max(a.x, b.x)) - view.x;
        view.h = roundPx(std::max(a.y, b.y)) - view.y;
        // Cutting with the parent's clip keeps a view inside another one from drawing beyond the
        // outer.
        if (!SDL_IntersectRect(&parent.clip, &view, &s.clip))
            return; // nothing of it can be seen
        s.toPixels = parent.toPixels * Affine::translate(n.x - n.scrollX, n.y - n.scrollY);
        drawChildren(n, s);
        return;
    }
    s.toPixels = parent.toPixels * n.localTransform();
    // Only nodes without children are dropped, because a child may lie outside its parent's box
    // and still be visible.
    if (n.kind != Kind::Group && n.children().empty() && outsideClip(n, s))
        return; // wholly off the output (a number pad waiting beside the screen)
    switch (n.kind) {
    case Kind::Group:
        drawChildren(n, s);
        return;
    case Kind::Image:
        drawImage(n, s);
        break;
    case Kind::Text:
        drawText(n, s);
        break;
    case Kind::Line:
        drawLine(n, s);
        break;
    case Kind::Rect:
    case Kind::RoundRect:
    case Kind::Circle:
        drawShape(n, s);
        break;
    case Kind::Scroll:
        break;
    }
    drawChildren(n, s); // leaves have no children as a rule; draw any all the same
}

// Puts a texture on a box given in the node's units. exactW and exactH, when not 0, fix the size
// in pixels for an unrotated copy; a rotated one ignores them.
void Renderer::copyTexture(SDL_Texture* tex, const Rect& box, const State& s, int exactW,
                           int exactH) {
    setClip(s.clip);
    const Affine& t = s.toPixels;
    if (!rotated(t)) {
        // Whole-pixel edges: crisp, and the same on every renderer.
        int x0 = roundPx(t.e + t.a * box.xmin), y0 = roundPx(t.f + t.d * box.ymin);
        // Rounding both edges can add a pixel: a texture 21 wide placed from -0.5 to 20.5 would
        // get the edges -1 and 21, and be stretched to 22.
        int x1 = exactW ? x0 + exactW : roundPx(t.e + t.a * box.xmax);
        int y1 = exactH ? y0 + exactH : roundPx(t.f + t.d * box.ymax);
        if (x1 <= x0 || y1 <= y0)
            return;
        SDL_Rect d{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderCopy(renderer_, tex, nullptr, &d);
        return;
    }
    // SDL wants the box as it lies before turning, and the turning point relative to its corner.
    // That point is the node's origin: with xmin -50 and a scale of 2 it is 100 pixels in from the
    // left.
    const double sc = std::hypot(t.a, t.b);
    const double angle = std::atan2(t.b, t.a) * 180 / std::numbers::pi;
    Point o = t.apply({0, 0});
    SDL_FRect d{float(o.x + box.xmin * sc), float(o.y + box.ymin * sc),
                float((box.xmax - box.xmin) * sc), float((box.ymax - box.ymin) * sc)};
    SDL_FPoint centre{float(-box.xmin * sc), float(-box.ymin * sc)};
    SDL_RenderCopyExF(renderer_, tex, nullptr, &d, angle, &centre, SDL_FLIP_NONE);
}

void Renderer::fillBox(const Rect& box, const State& s, SDL_Color c, SDL_BlendMode mode) {
    if (c.a == 0)
        return;
    setClip(s.clip);
    const Affine& t = s.toPixels;
    // An opaque colour blended normally just replaces what is there, so blending is switched off.
    SDL_SetRenderDrawBlendMode(
        renderer_, c.a == 255 && mode == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : mode);
    if (!rotated(t)) {
        int x0 = roundPx(t.e + t.a * box.xmin), y0 = roundPx(t.f + t.d * box.ymin);
        int x1 = roundPx(t.e + t.a * box.xmax), y1 = roundPx(t.f + t.d * box.ymax);
        if (x1 <= x0 || y1 <= y0)
            return;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    // The corners go round the box, so the two triangles share the diagonal from 0 to 2. Without a
    // texture SDL uses the draw blend mode set above, and the colour comes from the vertices.
    const Point corners[4] = {t.apply({box.xmin, box.ymin}), t.apply({box.xmax, box.ymin}),
                              t.apply({box.xmax, box.ymax}), t.apply({box.xmin, box.ymax})};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{float(corners[i].x), float(corners[i].y)}, c, {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void Renderer::strokeBox(const Rect& box, double width, const State& s, SDL_Color c,
                         SDL_BlendMode mode) {
    // The outline is centred on the box's edge: a width of 4 on a box from 0 to 100 covers -2 to 2
    // and 98 to 102. When it leaves no middle, one filled box is the same picture.
    const Rect out = grown(box, width / 2), in = grown(box, -width / 2);
    if (in.xmax <= in.xmin || in.ymax <= in.ymin) {
        fillBox(out, s, c, mode);
        return;
    }
    // The side bands stop where the upper and lower ones begin; overlapping corners would show
    // twice as strong in a translucent colour.
    fillBox({out.xmin, out.ymin, out.xmax, in.ymin}, s, c, mode);
    fillBox({out.xmin, in.ymax, out.xmax, out.ymax}, s, c, mode);
    fillBox({out.xmin, in.ymin, in.xmin, in.ymax}, s, c, mode);
    fillBox({in.xmax, in.ymin, out.xmax, in.ymax}, s, c, mode);
}

void Renderer::drawImage(Node& n, const State& s) {
    const Rect box = n.localBox();
    PictureRequest r;
    if (!pictureRequest(n, s.toPixels, r))
        return;
    const CachedTexture& t = cache_.picture(r);
    if (!t.tex) {
        drawPlaceholder(n, s, n.file);
        return;
    }
    SDL_BlendMode mode = modeOf(n);
    if (mode == SDL_BLENDMODE_BLEND && t.opaque && s.alpha >= 1)
        mode = SDL_BLENDMODE_NONE;
    // Exposure k = 2^e: below 1 the colours are scaled down as they are copied; above, the
    // picture is added onto itself until k times its colours are there (clamped as they add).
    const double k = exposedByPasses(n) ? std::exp2(n.exposure) : 1;
    drawPicture(t, r, box, s, mode, byte(std::min(k, 1.0)));
    // With an exposure of 1.5, k is about 2.83: the first copy gives 1, then a full pass and one
    // at 0.83 follow. A rest of no more than half a colour step is dropped, as its tint would
    // round to 0.
    for (double more = k - 1; more > 0.5 / 255; more -= 1)
        drawPicture(t, r, box, s, SDL_BLENDMODE_ADD, byte(std::min(more, 1.0)));
    if (n.stroke && n.strokeWidth > 0)
        strokeBox(n.localBox(), n.strokeWidth, s, drawnColour(*n.stroke, n, s.alpha), modeOf(n));
}

// A picture texture onto its box: pixel for pixel when it was made at the drawn size.
void Renderer::drawPicture(const CachedTexture& t, const PictureRequest& r, const Rect& box,
                           const State& s, SDL_BlendMode mode, Uint8 tint) {
    // Neither holds while the cache answers with a texture of another size; that one is stretched
    // over the box.
    const bool cropped = r.crop.w > 0 && t.w == r.crop.w && t.h == r.crop.h;
    const bool exact = cropped || (t.w == r.drawW && t.h == r.drawH);
    Rect shown = box;
    if (cropped) {
        const double sc = s.toPixels.a; // a cropped picture is never rotated
        // The crop is in pixels, so it is divided by the scale to get back to the node's units,
        // which the transform then multiplies again.
        shown = {box.xmin + r.crop.x / sc, box.ymin + r.crop.y / sc,
                 box.xmin + (r.crop.x + r.crop.w) / sc, box.ymin + (r.crop.y + r.crop.h) / sc};
    }
    // Strips (a large picture made ahead) one below the other, each over its share of rows;
    // at the drawn size each a whole number of rows below the first, so that no seam shows.
    const Affine& a = s.toPixels;
    const bool byRows = exact && !rotated(a) && !t.below.empty();
    const int left = roundPx(a.e + a.a * shown.xmin), top0 = roundPx(a.f + a.d * shown.ymin);
    int top = 0;
    for (std::size_t i = 0; i <= t.below.size(); ++i) {
        SDL_Texture* tex = i == 0 ? t.tex : t.below[i - 1];
        // The last strip takes what is left: 1000 rows in strips of 400 give 400, 400 and 200.
        const int rows = t.below.empty() ? t.h : std::min(t.stripRows, t.h - top);
        // These settings stay on the texture, which other nodes may share, so they are set again
        // before each copy.
        SDL_SetTextureBlendMode(tex, mode);
        SDL_SetTextureColorMod(tex, tint, tint, tint);
        SDL_SetTextureAlphaMod(tex, byte(s.alpha));
        if (byRows) {
            setClip(s.clip);
            const SDL_Rect d{left, top0 + top, t.w, rows};
            SDL_RenderCopy(renderer_, tex, nullptr, &d);
        } else {
            // A strip's lower edge and the next one's upper edge come from the same sum, so both
            // round to the same pixel.
            const double y0 = shown.ymin + (shown.ymax - shown.ymin) * top / t.h;
            const double y1 = shown.ymin + (shown.ymax - shown.ymin) * (top + rows) / t.h;
            const Rect part{shown.xmin, y0, shown.xmax, y1};
            if (exact)
                copyTexture(tex, part, s, t.w, rows);
            else
                copyTexture(tex, part, s);
        }
        top += rows;
    }
}

// The mask of a round shape filled with a colour, `sc` output pixels a point.
std::optional<Renderer::MaskRequest> Renderer::fillMask(const Node& n, double sc) {
    const Rect box = n.localBox();
    const double bw = (box.xmax - box.xmin) * sc, bh = (box.ymax - box.ymin) * sc;
    // With a picture fill the shape is cut into the picture itself (maskKind in pictureRequest),
    // so no mask is needed.
    if ((n.kind != Kind::RoundRect && n.kind != Kind::Circle) || n.pictureFill || bw <= 0 ||
        bh <= 0)
        return std::nullopt;
    const double radius = n.kind == Kind::RoundRect ? n.cornerRadius * sc : 0;
    // The texture is rounded up to whole pixels while the shape keeps its true size: a width of
    // 20.3 gets 21 pixels.
    return MaskRequest{static_cast<int>(std::ceil(bw)),
                       static_cast<int>(std::ceil(bh)),
                       {n.kind, bw, bh, radius, 0}};
}

// The mask of a round shape's outline.
std::optional<Renderer::MaskRequest> Renderer::strokeMask(const Node& n, double sc) {
    const Rect box = n.localBox();
    const double bw = (box.xmax - box.xmin) * sc, bh = (box.ymax - box.ymin) * sc;
    if ((n.kind != Kind::RoundRect && n.kind != Kind::Circle) || !n.stroke || n.strokeWidth <= 0 ||
        bw <= 0 || bh <= 0)
        return std::nullopt;
    const double radius = n.kind == Kind::RoundRect ? n.cornerRadius * sc : 0;
    const double sw = n.strokeWidth * sc;
    // Half the outline lies outside on each side, so the whole width is added, and two pixels more
    // for the soft edge: 20.3 with an outline of 3 gives 24 + 2 = 26.
    return MaskRequest{static_cast<int>(std::ceil(bw + sw)) + 2,
                       static_cast<int>(std::ceil(bh + sw)) + 2,
                       {n.kind, bw, bh, radius, sw}};
}

// The fill goes first and the outline over it. A missing fill picture leaves only the placeholder,
// without the outline.
void Renderer::drawShape(Node& n, const State& s) {
    const Rect box = n.localBox();
    const double sc = std::hypot(s.toPixels.a, s.toPixels.b);
    const double bw = (box.xmax - box.xmin) * sc, bh = (box.ymax - box.ymin) * sc;
    if (bw <= 0 || bh <= 0)
        return;
    const SDL_BlendMode mode = modeOf(n);

    if (n.pictureFill) {
        PictureRequest r;
        if (!pictureRequest(n, s.toPixels, r))
            return;
        const CachedTexture& t = cache_.picture(r);
        if (!t.tex) {
            drawPlaceholder(n, s, n.pictureFill->file);
            return;
        }
        drawPicture(t, r, box, s,
                    mode == SDL_BLENDMODE_BLEND && t.opaque && s.alpha >= 1 ? SDL_BLENDMODE_NONE
                                                                            : mode);
    } else if (n.kind == Kind::Rect) {
        fillBox(box, s, drawnColour(n.fill, n, s.alpha), mode);
    } else if (const auto m = fillMask(n, sc)) {
        const int w = m->w, h = m->h;
        const CachedTexture& t = cache_.mask(w, h, m->shape);
        if (t.tex) {
            SDL_Color c = drawnColour(n.fill, n, s.alpha);
            SDL_SetTextureBlendMode(t.tex, mode);
            SDL_SetTextureColorMod(t.tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t.tex, c.a);
            // The mask is larger than the box by the rounding, so it is centred, and the surplus
            // is split between both sides. Dividing by sc cancels the scale that copyTexture()
            // applies.
            const double cx = (box.xmin + box.xmax) / 2, cy = (box.ymin + box.ymax) / 2;
            const double hw = w / sc / 2, hh = h / sc / 2;
            copyTexture(t.tex, {cx - hw, cy - hh, cx + hw, cy + hh}, s, t.w, t.h);
        }
    }

    if (!n.stroke || n.strokeWidth <= 0)
        return;
    const SDL_Color c = drawnColour(*n.stroke, n, s.alpha);
    if (n.kind == Kind::Rect) {
        strokeBox(box, n.strokeWidth, s, c, mode);
        return;
    }
    const auto m = strokeMask(n, sc);
    if (!m)
        return;
    const int w = m->w, h = m->h;
    const CachedTexture& t = cache_.mask(w, h, m->shape);
    if (!t.tex)
        return;
    SDL_SetTextureBlendMode(t.tex, mode);
    SDL_SetTextureColorMod(t.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.tex, c.a);
    const double cx = (box.xmin + box.xmax) / 2, cy = (box.ymin + box.ymax) / 2;
    const double hw = w / sc / 2, hh = h / sc / 2;
    copyTexture(t.tex, {cx - hw, cy - hh, cx + hw, cy + hh}, s, t.w, t.h);
}

void Renderer::drawText(Node& n, const State& s) {
    if (n.text.empty() || n.fontSize <= 0)
        return;
    const double sc = std::hypot(s.toPixels.a, s.toPixels.b);
    // At least one pixel, so that a tiny scale never asks for a text of size 0.
    const int px = std::max(1, roundPx(n.fontSize * sc));
    const CachedTexture& t = cache_.text(n.text, px);
    if (!t.tex)
        return;
    const Rect box = n.localBox();
    // The text keeps the size it was made at and is centred on the box, which neither stretches
    // nor cuts it.
    const double cx = (box.xmin + box.xmax) / 2, cy = (box.ymin + box.ymax) / 2;
    const double hw = t.w / sc / 2, hh = t.h / sc / 2;
    SDL_Color c = drawnColour(n.fill, n, s.alpha);
    SDL_SetTextureBlendMode(t.tex, modeOf(n));
    SDL_SetTextureColorMod(t.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.tex, c.a);
    copyTexture(t.tex, {cx - hw, cy - hh, cx + hw, cy + hh}, s, t.w, t.h);
}

void Renderer::drawLine(Node& n, const State& s) {
    const Color& colour = n.stroke ? *n.stroke : n.fill;
    const SDL_Color c = drawnColour(colour, n, s.alpha);
    if (c.a == 0)
        return;
    const double sc = std::hypot(s.toPixels.a, s.toPixels.b);
    // A line without a width counts as 1 unit wide, and no line gets thinner than one output
    // pixel, however small the scale.
    const double width = std::max(1.0, (n.strokeWidth > 0 ? n.strokeWidth : 1) * sc);
    const Point p0 = s.toPixels.apply({0, 0}), p1 = s.toPixels.apply(n.lineEnd);
    setClip(s.clip);
    SDL_SetRenderDrawBlendMode(
        renderer_, c.a == 255 && modeOf(n) == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : modeOf(n));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const int thick = std::max(1, roundPx(width));
    // Level and upright lines are filled as whole-pixel rectangles, which keeps them crisp. A line
    // of no length also ends here and becomes at least one pixel, so `len` below is never 0.
    if (std::abs(p0.y - p1.y) < 1e-6 || std::abs(p0.x - p1.x) < 1e-6) {
        SDL_Rect r;
        if (std::abs(p0.y - p1.y) < 1e-6) {
            r.x = roundPx(std::min(p0.x, p1.x));
            r.w = std::max(1, roundPx(std::max(p0.x, p1.x)) - r.x);
            // Centres the thickness on the line: y 10 and width 3 give 10 - 1.5 + 0.5 = 9, so rows
            // 9 to 11.
            r.y = static_cast<int>(std::floor(p0.y - width / 2 + 0.5));
            r.h = thick;
        } else {
            r.y = roundPx(std::min(p0.y, p1.y));
            r.h = std::max(1, roundPx(std::max(p0.y, p1.y)) - r.y);
            r.x = static_cast<int>(std::floor(p0.x - width / 2 + 0.5));
            r.w = thick;
        }
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    const double dx = p1.x - p0.x, dy = p1.y - p0.y, len = std::hypot(dx, dy);
    // The line's direction turned by a right angle, half the width long: dx 3, dy 4 and width 10
    // give (-4, 3). Adding and subtracting it at both ends gives the four corners.
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    SDL_Vertex v[4] = {{{float(p0.x + nx), float(p0.y + ny)}, c, {0, 0}},
                       {{float(p1.x + nx), float(p1.y + ny)}, c, {0, 0}},
                       {{float(p1.x - nx), float(p1.y - ny)}, c, {0, 0}},
                       {{float(p0.x - nx), float(p0.y - ny)}, c, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

// A missing picture: a grey box of its size, outlined, with the file's name in it.
void Renderer::drawPlaceholder(Node& n, const State& s, const std::string& file) {
    const Rect box = n.localBox();
    const double w = box.xmax - box.xmin, h = box.ymax - box.ymin;
    if (w <= 0 || h <= 0)
        return;
    fillBox(box, s, {128, 128, 128, byte(s.alpha)}, SDL_BLENDMODE_BLEND);
    // Drawn in by half its width of 1, the outline stays within the box.
    strokeBox(grown(box, -0.5), 1, s, {70, 70, 70, byte(s.alpha)}, SDL_BLENDMODE_BLEND);
    const double sc = std::hypot(s.toPixels.a, s.toPixels.b);
    // The name is 0.3 of the box's height, held between 4 and 10 units: a height of 20 gives 6,
    // and 100 gives 10, which is 20 pixels at scale 2.
    const int px = std::max(1, roundPx(std::clamp(h * 0.3, 4.0, 10.0) * sc));
    const CachedTexture& t = cache_.text(baseName(file), px);
    if (!t.tex)
        return;
    State inside = s;
    // A long name is cut at the box's edges. SDL's clip can't be turned, so in a rotated box the
    // name keeps the parent's clip.
    if (!rotated(s.toPixels)) {
        const Affine& a = s.toPixels;
        SDL_Rect r{roundPx(a.e + a.a * box.xmin), roundPx(a.f + a.d * box.ymin), 0, 0};
        r.w = roundPx(a.e + a.a * box.xmax) - r.x;
        r.h = roundPx(a.f + a.d * box.ymax) - r.y;
        if (!SDL_IntersectRect(&s.clip, &r, &inside.clip))
            return;
    }
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t.tex, 20, 20, 20);
    SDL_SetTextureAlphaMod(t.tex, byte(s.alpha));
    const double cx = (box.xmin + box.xmax) / 2, cy = (box.ymin + box.ymax) / 2;
    const double hw = t.w / sc / 2, hh = t.h / sc / 2;
    copyTexture(t.tex, {cx - hw, cy - hh, cx + hw, cy + hh}, inside, t.w, t.h);
}

} // namespace eng
