/*
 * Builds and edits the tree of display objects and answers geometric questions about it. A parent
 * holds its children by shared pointer while a child points back with a raw pointer, so every edit
 * here updates both sides together. Bounds, clipping and hit tests all rest on worldTransform,
 * which climbs those back pointers to turn a node's own coordinates into content points. Counters
 * shared by all nodes hand out ids and track how many nodes and handlers are alive.
 */
#include "engine/display/node.h"

#include "engine/display/text_metrics.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace eng {

namespace {
// Ids start at 1, so the default id 0 of a HandlerEntry never equals one handed out until the
// counter wraps. Touch and tap handlers draw from the same counter.
std::atomic<std::uint64_t> nextNodeId{1};
std::atomic<std::uint64_t> nextHandlerId{1};
std::atomic<std::size_t> nodeCount{0};
std::atomic<std::size_t> handlerCount{0};
constexpr double kLineBand = 3.0; // half-width of a line's touch band
} // namespace

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Group:
        return "group";
    case Kind::Image:
        return "image";
    case Kind::Text:
        return "text";
    case Kind::Rect:
        return "rect";
    case Kind::RoundRect:
        return "roundrect";
    case Kind::Circle:
        return "circle";
    case Kind::Line:
        return "line";
    case Kind::Scroll:
        return "scroll";
    }
    return "?";
}

const char* blendName(Blend b) {
    switch (b) {
    case Blend::Normal:
        return "normal";
    case Blend::Add:
        return "add";
    case Blend::Multiply:
        return "multiply";
    case Blend::ColorDodge:
        return "colorDodge";
    case Blend::Overlay:
        return "overlay";
    case Blend::Exclusion:
        return "exclusion";
    }
    return "?";
}

// The right-hand transform acts first. For example, translate(10, 0) * rotate(90) takes (1, 0) to
// (0, 1) and then to (10, 1).
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
}

// Inverts the 2x2 part and then sends the translation back through it. A zero determinant has no
// inverse, and the identity is returned instead of dividing by zero.
Affine Affine::inverse() const {
    double det = a * d - b * c;
    if (det == 0)
        return {};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

Affine Affine::rotate(double degrees) {
    if (degrees == 0)
        return {};
    double r = degrees * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Node::Node(Kind k) : kind(k), id(nextNodeId++) {
    ++nodeCount;
}

Node::~Node() {
    // Children may outlive this node when someone else holds a NodePtr to them, so their back
    // pointers are cleared before they dangle. The handlers still attached leave the live count
    // here.
    handlerCount -= touch_.size() + tap_.size();
    for (auto& c : children_)
        c->parent_ = nullptr;
    --nodeCount;
}

std::size_t Node::liveNodes() {
    return nodeCount;
}
std::size_t Node::liveHandlers() {
    return handlerCount;
}

void Node::insert(const NodePtr& child) {
    insertAt(children_.size(), child);
}

// Both checks come before any change, so a throw leaves the tree as it was. A child that already
// has a parent is moved, not shared.
void Node::insertAt(std::size_t index, const NodePtr& child) {
    if (!child)
        throw std::invalid_argument("insert: no object to insert");
    // The walk starts at this node, so it refuses the node itself as well as its ancestors. A
    // cycle would make the loops over parent_ endless.
    for (const Node* n = this; n; n = n->parent_)
        if (n == child.get())
            throw std::invalid_argument("insert: an object cannot go inside itself");
    NodePtr keep = child; // removing from an old parent must not free it
    if (child->parent_)
        child->parent_->remove(child.get());
    // Clamped only now because removal may have shortened this very list. With children A, B, C,
    // insertAt(3, A) first leaves B, C, so 3 becomes 2 and the order ends as B, C, A. From here on
    // only keep is used, as child may refer to an entry of the list just changed.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
}

// A node that is not a direct child is ignored. The back pointer is reset before the erase, since
// the erase may drop the last reference and free the child.
void Node::remove(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const NodePtr& c) { return c.get() == child; });
    if (it == children_.end())
        return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

// This node may be destroyed by the call if its parent held the last reference, so nothing may
// touch it afterwards.
void Node::removeSelf() {
    if (parent_)
        parent_->remove(this);
}

void Node::clear() {
    for (auto& c : children_)
        c->parent_ = nullptr;
    children_.clear();
}

HandlerId Node::addTouchHandler(TouchHandler fn) {
    HandlerId id = nextHandlerId++;
    touch_.push_back({id, std::move(fn)});
    ++handlerCount;
    return id;
}

HandlerId Node::addTapHandler(TouchHandler fn) {
    HandlerId id = nextHandlerId++;
    tap_.push_back({id, std::move(fn)});
    ++handlerCount;
    return id;
}

// The count drops only when an entry was really found, so removing the same id twice is harmless.
static void eraseHandler(std::vector<HandlerEntry>& list, HandlerId id) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& h) { return h.id == id; });
    if (it != list.end()) {
        list.erase(it);
        --handlerCount;
    }
}

void Node::removeTouchHandler(HandlerId id) {
    eraseHandler(touch_, id);
}
void Node::removeTapHandler(HandlerId id) {
    eraseHandler(tap_, id);
}

void Node::removeAllHandlers() {
    handlerCount -= touch_.size() + tap_.size();
    touch_.clear();
    tap_.clear();
}

bool Node::hasTouchHandler(HandlerId id) const {
    return std::any_of(touch_.begin(), touch_.end(), [&](auto& h) { return h.id == id; });
}
bool Node::hasTapHandler(HandlerId id) const {
    return std::any_of(tap_.begin(), tap_.end(), [&](auto& h) { return h.id == id; });
}

// Rotation applies first, in the node's own frame, so the node turns about its (x, y) and not
// about the parent's origin.
Affine Node::localTransform() const {
    return Affine::translate(x, y) * Affine::rotate(rotation);
}

// The transform that a node applies to its children.
static Affine childTransform(const Node& n) {
    if (n.kind == Kind::Scroll)
        return Affine::translate(n.x - n.scrollX, n.y - n.scrollY);
    return n.localTransform();
}

// A scrolling view's offset moves its children but not its own frame, hence the separate case for
// the starting node. With a view at y 100 scrolled by 30, a child at y 50 lands at 50 + 100 - 30 =
// 120, while the view itself stays at 100.
Affine Node::worldTransform() const {
    Affine t = kind == Kind::Scroll ? Affine::translate(x, y) : localTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = childTransform(*p) * t;
    return t;
}

bool Node::effectivelyVisible() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible)
            return false;
    return true;
}

// Text is measured from its string and font size, so its w and h are not used. An anchor of 0.5 on
// a width of 100 gives -50 to 50, and an anchor of 0 gives 0 to 100.
Rect Node::localBox() const {
    double bw = w, bh = h;
    if (kind == Kind::Text) {
        TextSize s = measureText(text, fontSize);
        bw = s.w;
        bh = s.h;
    }
    if (kind == Kind::Scroll)
        return {0, 0, w, h};
    return {-anchorX * bw, -anchorY * bh, (1 - anchorX) * bw, (1 - anchorY) * bh};
}

// A group yields the union of its visible children, or nothing when none of them has bounds.
// Clipping by scrolling views is not applied.
std::optional<Rect> Node::contentBounds() const {
    if (kind == Kind::Group) {
        std::optional<Rect> r;
        for (auto& c : children_) {
            if (!c->visible)
                continue;
            if (auto cb = c->contentBounds()) {
                if (!r)
                    r = cb;
                else
                    r = Rect{std::min(r->xmin, cb->xmin), std::min(r->ymin, cb->ymin),
                             std::max(r->xmax, cb->xmax), std::max(r->ymax, cb->ymax)};
            }
        }
        return r;
    }
    Affine t = worldTransform();
    std::vector<Point> pts;
    if (kind == Kind::Line) {
        pts = {t.apply({0, 0}), t.apply(lineEnd)};
    } else {
        Rect b = localBox();
        if (kind == Kind::Text && b.xmax - b.xmin <= 0)
            return std::nullopt;
        // All four corners are needed because rotation can make any of them the extreme: a 100 x
        // 20 box turned by 90 degrees spans 20 x 100.
        pts = {t.apply({b.xmin, b.ymin}), t.apply({b.xmax, b.ymin}), t.apply({b.xmin, b.ymax}),
               t.apply({b.xmax, b.ymax})};
    }
    Rect r{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (auto& p : pts) {
        r.xmin = std::min(r.xmin, p.x);
        r.ymin = std::min(r.ymin, p.y);
        r.xmax = std::max(r.xmax, p.x);
        r.ymax = std::max(r.ymax, p.y);
    }
    return r;
}

// Nested views intersect: x ranges 0 to 100 and 80 to 200 leave 80 to 100. Views that do not
// overlap give a rectangle with its minimum above its maximum, which contains no point.
std::optional<Rect> Node::clipRect() const {
    std::optional<Rect> clip;
    for (const Node* p = parent_; p; p = p->parent_) {
        if (p->kind != Kind::Scroll)
            continue;
        Affine t = p->worldTransform();
        Point a = t.apply({0, 0}), b = t.apply({p->w, p->h});
        Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        if (!clip)
            clip = r;
        else
            clip = Rect{std::max(clip->xmin, r.xmin), std::max(clip->ymin, r.ymin),
                        std::min(clip->xmax, r.xmax), std::min(clip->ymax, r.ymax)};
    }
    return clip;
}

// The clip is tested in content points, then the point is brought into the node's own frame, where
// the shape is unrotated. Visibility is not considered here.
bool Node::hitTest(Point p) const {
    if (kind == Kind::Group)
        return false;
    if (auto clip = clipRect(); clip && !clip->contains(p))
        return false;
    Point q = worldTransform().inverse().apply(p);
    switch (kind) {
    // Only w counts, as the diameter, and the centre is the node's origin whatever the anchor.
    case Kind::Circle: {
        double r = w / 2;
        return q.x * q.x + q.y * q.y <= r * r;
    }
    case Kind::Line: {
        double lx = lineEnd.x, ly = lineEnd.y;
        double len2 = lx * lx + ly * ly;
        // The nearest point of the segment, as a fraction of its length. For an end at (10, 0) and
        // a touch at (12, 0), 1.2 is clamped to 1, leaving a distance of 2, which is within the
        // band. A line of no length is treated as a point.
        double t = len2 > 0 ? std::clamp((q.x * lx + q.y * ly) / len2, 0.0, 1.0) : 0.0;
        double dx = q.x - t * lx, dy = q.y - t * ly;
        double band = std::max(kLineBand, strokeWidth / 2);
        return dx * dx + dy * dy <= band * band;
    }
    default: {
        Rect b = localBox();
        // Rect::contains includes the edges, so without this check an empty box could still be hit
        // along its line or point.
        if (b.xmax - b.xmin <= 0 || b.ymax - b.ymin <= 0)
            return false;
        return b.contains(q);
    }
    }
}

NodePtr newGroup() {
    return std::make_shared<Node>(Kind::Group);
}

NodePtr newImage(const std::string& file, double w, double h, double x, double y) {
    auto n = std::make_shared<Node>(Kind::Image);
    n->file = file;
    n->w = w;
    n->h = h;
    n->x = x;
    n->y = y;
    return n;
}

NodePtr newRect(double x, double y, double w, double h) {
    auto n = std::make_shared<Node>(Kind::Rect);
    n->x = x;
    n->y = y;
    n->w = w;
    n->h = h;
    return n;
}

NodePtr newRoundRect(double x, double y, double w, double h, double radius) {
    auto n = std::make_shared<Node>(Kind::RoundRect);
    n->x = x;
    n->y = y;
    n->w = w;
    n->h = h;
    n->cornerRadius = radius;
    return n;
}

NodePtr newCircle(double x, double y, double radius) {
    auto n = std::make_shared<Node>(Kind::Circle);
    n->x = x;
    n->y = y;
    // The diameter is stored, which hitTest halves again.
    n->w = n->h = 2 * radius;
    return n;
}

NodePtr newLine(double x1, double y1, double x2, double y2) {
    auto n = std::make_shared<Node>(Kind::Line);
    n->x = x1;
    n->y = y1;
    // The end is kept relative to the start, so moving x and y moves the whole line: (50, 40) to
    // (80, 40) stores (30, 0).
    n->lineEnd = {x2 - x1, y2 - y1};
    n->fill = {0, 0, 0};
    n->stroke = Color{0, 0, 0};
    n->strokeWidth = 1;
    return n;
}

NodePtr newText(const std::string& text, double x, double y, double fontSize) {
    auto n = std::make_shared<Node>(Kind::Text);
    n->text = text;
    n->x = x;
    n->y = y;
    n->fontSize = fontSize;
    return n;
}

NodePtr newScrollView(double left, double top, double w, double h, double contentW,
                      double contentH) {
    auto n = std::make_shared<Node>(Kind::Scroll);
    n->x = left;
    n->y = top;
    n->w = w;
    n->h = h;
    n->contentW = contentW;
    n->contentH = contentH;
    // Agrees with localBox, which puts a scrolling view's top-left corner at (x, y) whatever the
    // anchor.
    n->anchorX = n->anchorY = 0;
    return n;
}

// The root itself is not passed to fn, only what lies below it.
void forEachNode(Node& root, const std::function<void(Node&)>& fn) {
    // Copy the child list: fn may not change the tree, but be safe against it.
    std::vector<NodePtr> kids = root.children();
    for (auto& c : kids) {
        fn(*c);
        forEachNode(*c, fn);
    }
}

} // namespace eng
