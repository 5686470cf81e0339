#pragma once
// Small drawing helpers shared by the picture makers: a 100 x 100 drawing square fitted into
// a box, turned rectangles, stars, and the colours the pictures share.

#include "tools/assetgen/canvas.h"

#include <string>

namespace assetgen {

// Inside its lifetime, the box's largest centred square is addressed as 0..100 x 0..100.
class UnitSquare {
  public:
    UnitSquare(Canvas& c, const Box& b);
    ~UnitSquare() { c_.restore(saved_); }
    UnitSquare(const UnitSquare&) = delete;
    UnitSquare& operator=(const UnitSquare&) = delete;

  private:
    Canvas& c_;
    Canvas::State saved_;
};

// Inside its lifetime, points are measured from (dx, dy) of the current ones.
class Shifted {
  public:
    Shifted(Canvas& c, double dx, double dy) : c_(c), saved_(c.state()) { c.translate(dx, dy); }
    ~Shifted() { c_.restore(saved_); }
    Shifted(const Shifted&) = delete;
    Shifted& operator=(const Shifted&) = delete;

  private:
    Canvas& c_;
    Canvas::State saved_;
};

// A w x h rectangle centred on c, turned clockwise by deg degrees.
Contour turnedRect(Pt c, double w, double h, double deg);
// The same for any contour, turned about a point.
Contour turned(const Contour& in, Pt about, double deg);
Contour star(double cx, double cy, double outer, double inner, int points, double deg = -90);

namespace colour {
inline const Rgba white{1, 1, 1};
inline const Rgba black{0, 0, 0};
inline const Rgba ink{0.13, 0.13, 0.16};
inline const Rgba paper{0.98, 0.96, 0.9};
inline const Rgba cream{0.99, 0.97, 0.9};
inline const Rgba red{0.86, 0.16, 0.16};
inline const Rgba green{0.2, 0.66, 0.28};
inline const Rgba blue{0.17, 0.4, 0.82};
inline const Rgba yellow{0.98, 0.82, 0.2};
inline const Rgba orange{0.96, 0.55, 0.15};
inline const Rgba brown{0.55, 0.35, 0.18};
inline const Rgba wood{0.72, 0.5, 0.28};
inline const Rgba steel{0.7, 0.74, 0.78};
inline const Rgba darkSteel{0.38, 0.42, 0.47};
inline const Rgba gold{0.93, 0.74, 0.2};
inline const Rgba highlight{1.0, 0.93, 0.35};
} // namespace colour

// A named colour ("red", "light blue", ...), if the word is one.
bool colourByName(const std::string& word, Rgba& out);

// Lower case, with every run of other characters than letters and digits made one blank.
std::string normalised(const std::string& s);
// A picture's file name made readable: no folder, extension, "copy", @-variant or trailing
// number; underscores, dashes and pluses as blanks ("hearing_aid.png" -> "hearing aid").
std::string prettyName(const std::string& path);
// The file name without folder and extension.
std::string stemOf(const std::string& path);

} // namespace assetgen
