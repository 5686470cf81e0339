#pragma once
// A picture being drawn: an RGBA surface with anti-aliased filled shapes, strokes and text,
// addressed in points through a transform (pixel = scale * point + offset).

#include <SDL.h>

#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1; // 0..1
    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Rgba mix(const Rgba& o, double t) const;
    Rgba lighter(double t) const; // towards white by t
    Rgba darker(double t) const;  // towards black by t
};

struct Pt {
    double x = 0, y = 0;
};

struct Box {
    double x = 0, y = 0, w = 0, h = 0; // top left corner and size
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    bool overlaps(const Box& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    static Box around(double cx, double cy, double w, double h) {
        return {cx - w / 2, cy - h / 2, w, h};
    }
};

// A fill: a plain colour, or a linear gradient from `from` at p0 to `to` at p1.
struct Paint {
    Rgba from, to;
    Pt p0, p1;
    bool gradient = false;
    Paint(const Rgba& c) : from(c), to(c) {} // NOLINT: a colour is a paint
    static Paint linear(const Rgba& a, Pt p0, const Rgba& b, Pt p1) {
        Paint p(a);
        p.to = b;
        p.p0 = p0;
        p.p1 = p1;
        p.gradient = true;
        return p;
    }
};

using Contour = std::vector<Pt>;

enum class Align { Left, Centre, Right };

class Canvas {
  public:
    // A canvas of w x h pixels, cleared to `clear`, drawing `scale` pixels per point.
    Canvas(int w, int h, double scale, Rgba clear = {0, 0, 0, 0});
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Surface* surface() const { return surface_; }
    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }
    double scale() const { return scale_; }
    // Size of the picture in points.
    double width() const { return w_ / scale_; }
    double height() const { return h_ / scale_; }

    // Moves the origin (in current points) and scales the points from there.
    void translate(double dx, double dy);
    void zoom(double k);
    struct State {
        double k, ox, oy;
    };
    State state() const { return {k_, ox_, oy_}; }
    void restore(const State& s) { k_ = s.k, ox_ = s.ox, oy_ = s.oy; }

    // Filled shapes; contours together fill by the non-zero rule (a reversed inner contour
    // cuts a hole).
    void fill(const std::vector<Contour>& contours, const Paint& paint);
    void polygon(const Contour& c, const Paint& paint) { fill({c}, paint); }
    void rect(const Box& b, const Paint& paint);
    void roundRect(const Box& b, double radius, const Paint& paint);
    void circle(double cx, double cy, double r, const Paint& paint);
    void ellipse(double cx, double cy, double rx, double ry, const Paint& paint);
    // Outlines drawn inside-and-outside the path by half the width each.
    void strokeRoundRect(const Box& b, double radius, double width, const Paint& paint);
    void strokeCircle(double cx, double cy, double r, double width, const Paint& paint);
    // Part of a circle's outline, from angle a0 to a1 (degrees clockwise from +x).
    void arc(double cx, double cy, double r, double a0, double a1, double width,
             const Paint& paint);
    // A straight line with round ends.
    void line(Pt a, Pt b, double width, const Paint& paint);
    void polyline(const std::vector<Pt>& pts, double width, const Paint& paint);

    // Text in the system font at `size` points, one line, its box's centre line at y.
    void text(const std::string& s, double x, double y, double size, const Rgba& colour,
              Align align = Align::Centre, bool bold = false);
    // Advance width of one line in points.
    double textWidth(const std::string& s, double size, bool bold = false) const;
    // Words wrapped into lines no wider than `width`.
    std::vector<std::string> wrap(const std::string& s, double size, double width,
                                  bool bold = false) const;
    // Wrapped text centred in a box at the largest size up to `maxSize` that fits; returns
    // the size used.
    double textBox(const std::string& s, const Box& box, double maxSize, const Rgba& colour,
                   bool bold = false, Align align = Align::Centre);

    // Contour helpers, in current points.
    static Contour rectContour(const Box& b);
    static Contour roundRectContour(const Box& b, double radius, int arcSteps = 8);
    static Contour ellipseContour(double cx, double cy, double rx, double ry, int steps);
    int stepsFor(double radius) const; // segments for a circle of that radius

  private:
    void blendSpan(int y, int x0, int x1, float* cover, float* delta, const Paint& paint);
    Pt toPixel(Pt p) const { return {p.x * k_ * scale_ + ox_, p.y * k_ * scale_ + oy_}; }
    double toPixelLength(double d) const { return d * k_ * scale_; }

    SDL_Surface* surface_ = nullptr;
    int w_, h_;
    double scale_;
    double k_ = 1, ox_ = 0, oy_ = 0; // transform: pixel = (point * k) * scale + o
    std::vector<float> cover_, delta_;
};

// The picture as a JPG (fixed quality) or PNG, by the path's extension; creates folders.
bool savePicture(const Canvas& c, const std::string& path);

// A deterministic generator of pseudo-random numbers, seeded from a text.
class Rng {
  public:
    explicit Rng(const std::string& seed);
    double uniform(double lo, double hi);
    int pick(int n); // 0..n-1

  private:
    unsigned long long next();
    unsigned long long s_;
};

} // namespace assetgen
