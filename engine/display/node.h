#pragma once
// Display objects: one node type for every kind, held in groups. Groups own their children;
// everything else refers to nodes by NodeRef (a weak handle), so a node freed before an event
// reaches it is simply not found.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class Kind { Group, Image, Text, Rect, RoundRect, Circle, Line, Scroll };
enum class Blend { Normal, Add, Multiply, ColorDodge, Overlay, Exclusion };

const char* kindName(Kind k);
const char* blendName(Blend b);

struct Color {
    double r = 1, g = 1, b = 1;
    bool operator==(const Color&) const = default;
};

// A shape filled with a picture: `file` composited over `file2` (itself when empty) by `blend`.
struct PictureFill {
    std::string file;
    std::string file2;
    Blend blend = Blend::Normal;
};

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    bool contains(Point p) const {
        return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax;
    }
    bool intersects(const Rect& o) const {
        return xmin < o.xmax && o.xmin < xmax && ymin < o.ymax && o.ymin < ymax;
    }
};

// A 2D affine transform: (x, y) -> (a x + c y + e, b x + d y + f).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Affine operator*(const Affine& o) const; // this after o
    Affine inverse() const;
    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine rotate(double degrees);
};

struct TouchEvent;
class Node;
using NodeRef = std::weak_ptr<Node>;
using NodePtr = std::shared_ptr<Node>;
using TouchHandler = std::function<void(TouchEvent&)>;
using HandlerId = std::uint64_t;

struct HandlerEntry {
    HandlerId id = 0;
    TouchHandler fn;
};

class Node : public std::enable_shared_from_this<Node> {
  public:
    explicit Node(Kind kind);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const Kind kind;
    const std::uint64_t id;

    // Geometry, in the parent's coordinates. For a line, (x, y) is its first point and the
    // rotation turns it about that point.
    double x = 0, y = 0, w = 0, h = 0;
    double rotation = 0; // degrees, clockwise
    double anchorX = 0.5, anchorY = 0.5;
    double alpha = 1;
    bool visible = true;

    // Look.
    Color fill{1, 1, 1};
    std::optional<PictureFill> pictureFill;
    std::optional<Color> stroke;
    double strokeWidth = 0;
    Blend blend = Blend::Normal;
    double exposure = 0;
    double cornerRadius = 0;
    std::string file; // image: asset path
    // An image larger than every output (a backdrop), never moved: only its part on the
    // output is made.
    bool croppedToOutput = false;
    std::string text; // text
    double fontSize = 0;
    Point lineEnd; // line: second point relative to the first

    // Scrolling view: the content offset (content y shown at the view's top edge).
    double scrollX = 0, scrollY = 0;
    double contentW = 0, contentH = 0;

    // Whatever the game attaches to the object; the engine never reads it.
    std::any userData;

    // Free-form tag that game code may set to find a node again (a view's letter, say).
    std::string tag;

    // Tree.
    Node* parent() const { return parent_; }
    const std::vector<NodePtr>& children() const { return children_; }
    void insert(const NodePtr& child); // on top
    void insertAt(std::size_t index, const NodePtr& child);
    void remove(Node* child);
    void removeSelf();
    void clear();

    // Handlers.
    HandlerId addTouchHandler(TouchHandler fn);
    HandlerId addTapHandler(TouchHandler fn);
    void removeTouchHandler(HandlerId id);
    void removeTapHandler(HandlerId id);
    void removeAllHandlers();
    bool hasTouchHandlers() const { return !touch_.empty(); }
    bool hasTapHandlers() const { return !tap_.empty(); }
    bool hasTouchHandler(HandlerId id) const;
    bool hasTapHandler(HandlerId id) const;
    const std::vector<HandlerEntry>& touchHandlers() const { return touch_; }
    const std::vector<HandlerEntry>& tapHandlers() const { return tap_; }

    // Transform from this node's own frame to content points.
    Affine localTransform() const;
    Affine worldTransform() const;
    // Visible itself and every group above it up to the stage root.
    bool effectivelyVisible() const;
    // The axis-aligned bounds in content points of what the node draws (groups: their children).
    std::optional<Rect> contentBounds() const;
    // The local box of the shape (w x h placed by the anchor); not for groups or lines.
    Rect localBox() const;
    // Whether the point (content coordinates) lies inside the drawn shape.
    bool hitTest(Point p) const;
    // The clipping rectangle from every scrolling view above this node, if any.
    std::optional<Rect> clipRect() const;

    NodeRef ref() { return weak_from_this(); }

    static std::size_t liveNodes();
    static std::size_t liveHandlers();

  private:
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::vector<HandlerEntry> touch_;
    std::vector<HandlerEntry> tap_;
};

// Factories. Positions are centres unless said otherwise.
NodePtr newGroup();
NodePtr newImage(const std::string& file, double w, double h, double x = 0, double y = 0);
NodePtr newRect(double x, double y, double w, double h);
NodePtr newRoundRect(double x, double y, double w, double h, double radius);
NodePtr newCircle(double x, double y, double radius);
NodePtr newLine(double x1, double y1, double x2, double y2);
NodePtr newText(const std::string& text, double x, double y, double fontSize);
// A vertically scrolling view: left and top edges at (left, top), clipping its content.
NodePtr newScrollView(double left, double top, double w, double h, double contentW,
                      double contentH);

// Walk every node below root in drawing order (bottom to top), parents before children.
void forEachNode(Node& root, const std::function<void(Node&)>& fn);

} // namespace eng
