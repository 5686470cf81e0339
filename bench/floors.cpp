/*
 * Does the game's drawing and saving with direct SDL and POSIX calls, to give the benchmarks a
 * floor to compare with. picturesOf turns visible objects into placements in pixels, and the
 * picture floors load, copy and present those, each setting up its paths and indices before the
 * clock starts. DirectFrame splits the work differently: its constructor makes the textures and a
 * list of operations, and draw only replays that list, so it can be called again and again. The
 * save floor stands apart and touches only files in the folder it is given.
 */
#include "bench/floors.h"

#include "engine/assets.h"
#include "engine/display/text_metrics.h"
#include "engine/engine.h"
#include "engine/render/pixel_effects.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

namespace {

// Call only when isPicture holds: for a node that isn't an Image, pictureFill is used without a
// test.
const std::string& fileOf(const eng::Node& n) {
    return n.kind == eng::Kind::Image ? n.file : n.pictureFill->file;
}

bool isPicture(const eng::Node& n) {
    return (n.kind == eng::Kind::Image && !n.file.empty()) ||
           (n.pictureFill && !n.pictureFill->file.empty());
}

// Brings an angle into the range from 0 up to 360, so that -90 becomes 270 and a full turn becomes
// 0. The callers compare the result with exactly 0 to choose the unrotated path.
double normalAngle(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

// Rounds the edges and takes the size from them, so that boxes that touch in content points also
// touch in pixels. At scale 1.5, two boxes 3 wide with centres at 1.5 and 4.5 run from 0 to 5 and
// from 5 to 9: their widths differ by a pixel, but there is no gap or overlap.
SDL_Rect pixelBox(eng::Point centre, double w, double h, double scale) {
    const int x0 = static_cast<int>(std::lround((centre.x - w / 2) * scale));
    const int y0 = static_cast<int>(std::lround((centre.y - h / 2) * scale));
    const int x1 = static_cast<int>(std::lround((centre.x + w / 2) * scale));
    const int y1 = static_cast<int>(std::lround((centre.y + h / 2) * scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Clamps before scaling, so a value outside 0 to 1 can't wrap round in the 8 bits; 0.5 gives 128.
Uint8 byte(double v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

SDL_Color colour(const eng::Color& c, double alpha) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(alpha)};
}

// A picture file at w x h pixels (scaled with linear filtering when its size differs).
SDL_Surface* sizedPicture(const std::string& path, int w, int h) {
    // The caller owns the surface returned, which may be null. A picture already of the right
    // size, or a request with no area, comes back as loaded, without conversion.
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s || (s->w == w && s->h == h) || w <= 0 || h <= 0)
        return s;
    SDL_Surface* argb = eng::toArgb(s);
    SDL_FreeSurface(s);
    if (!argb)
        return nullptr;
    SDL_Surface* sized = eng::scaledTo(argb, w, h);
    SDL_FreeSurface(argb);
    return sized;
}

// An upright picture takes the plain copy, so the cost of the rotating call is paid only where
// there is an angle.
void copy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& dst, double angle) {
    if (angle == 0)
        SDL_RenderCopy(r, t, nullptr, &dst);
    else
        SDL_RenderCopyEx(r, t, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

// Copies each placed picture, presents, and returns the milliseconds since `start`; then frees
// the textures (outside the timing).
double copyPresentAndRelease(SDL_Renderer* r, const std::vector<Placement>& pictures,
                             const std::vector<SDL_Texture*>& textures,
                             const std::vector<std::size_t>& slot, Uint64 start) {
    // slot[i] is the index in textures of the picture that placement i shows, so several
    // placements can share one texture. A file that failed to load has a null entry and is
    // skipped.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (SDL_Texture* t = textures[slot[i]])
            copy(r, t, pictures[i].dst, pictures[i].angle);
    SDL_RenderPresent(r);
    // Read after the present and before the textures are destroyed, so that presenting counts and
    // freeing doesn't.
    const Uint64 end = SDL_GetPerformanceCounter();
    for (SDL_Texture* t : textures)
        if (t)
            SDL_DestroyTexture(t);
    return double(end - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

} // namespace

// Finds the largest variant on disk that is no larger than the one asked for: with variant 2 it
// tries 2, then 1. If none exists it returns the plain name unchecked, and a failed load is left
// to the caller.
std::string variantPath(const std::string& file, int variant) {
    for (int v : {4, 2, 1}) {
        if (v > variant)
            continue;
        std::string p = eng::assetRoot() + eng::variantName(file, v);
        if (std::filesystem::exists(p))
            return p;
    }
    return eng::assetRoot() + file;
}

// Times a frame in which only the files in fresh have to be loaded; the other textures are made
// before the clock starts, as if they had been cached. With fresh empty, just the copies and the
// present are timed.
double touchFloorMs(SDL_Renderer* r, const std::vector<Placement>& pictures,
                    const std::set<std::string>& fresh, int variant) {
    const std::vector<std::string> files = distinctFiles(pictures);
    std::vector<std::string> paths;
    for (auto& f : files)
        paths.push_back(variantPath(f, variant));
    std::vector<std::size_t> slot;
    // The search can't miss, because files was built from these same pictures, so each slot is a
    // valid index into textures.
    for (auto& p : pictures)
        slot.push_back(static_cast<std::size_t>(std::find(files.begin(), files.end(), p.file) -
                                                files.begin()));
    std::vector<SDL_Texture*> textures(files.size(), nullptr);
    auto make = [&](std::size_t i) {
        if (SDL_Surface* s = IMG_Load(paths[i].c_str())) {
            textures[i] = SDL_CreateTextureFromSurface(r, s);
            SDL_FreeSurface(s);
        }
    };
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!fresh.count(files[i]))
            make(i);

    const Uint64 start = SDL_GetPerformanceCounter();
    // Loading and texture creation for the fresh files fall inside the timing.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (fresh.count(files[i]))
            make(i);
    return copyPresentAndRelease(r, pictures, textures, slot, start);
}

// Times a save that survives a power cut: write a temporary file, sync it, rename it over the
// final one, then sync the folder. The bytes are those of the folder's settings.json, read before
// the clock starts; if that file is missing, an empty file is saved. Returns 0 when the temporary
// file can't be opened.
double durableSaveFloorMs(const std::string& folder) {
    std::string text;
    {
        std::ifstream in(folder + "/settings.json", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    const std::string tmp = folder + "/floor.json.tmp", final = folder + "/floor.json";
    const Uint64 start = SDL_GetPerformanceCounter();
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return 0;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // fsync stands on the left of && so that it runs whatever the write returned.
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    // The rename comes only after the data is synced, so the final name never points at a file
    // whose contents are not yet on disk.
    if (ok && std::rename(tmp.c_str(), final.c_str()) == 0) {
        // Syncing the folder makes the rename itself durable; syncing the file doesn't cover its
        // directory entry.
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    const Uint64 end = SDL_GetPerformanceCounter();
    return double(end - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

// Keeps the order of objects, which is the order the floors copy them in, so later pictures cover
// earlier ones. Nodes that show no picture file are left out.
std::vector<Placement> picturesOf(const std::vector<runner::VisibleObject>& objects, double scale) {
    std::vector<Placement> out;
    for (auto& v : objects) {
        if (!isPicture(*v.node))
            continue;
        out.push_back({fileOf(*v.node), pixelBox(v.centre, v.node->w, v.node->h, scale),
                       normalAngle(v.rotation)});
    }
    return out;
}

// Lists each file once, in order of first appearance: a, b, a gives a, b. insert reports through
// second whether the name was new.
std::vector<std::string> distinctFiles(const std::vector<Placement>& pictures) {
    std::vector<std::string> files;
    std::set<std::string> seen;
    for (auto& p : pictures)
        if (seen.insert(p.file).second)
            files.push_back(p.file);
    return files;
}

// Times a frame with nothing cached: each distinct file is loaded and made a texture inside the
// timing, then the placements are copied and presented.
double coldPictureFloorMs(SDL_Renderer* r, const std::vector<Placement>& pictures, int variant) {
    // Paths and the placement -> texture index are settled before the clock starts.
    const std::vector<std::string> files = distinctFiles(pictures);
    std::vector<std::string> paths;
    for (auto& f : files)
        paths.push_back(variantPath(f, variant));
    std::vector<std::size_t> slot;
    for (auto& p : pictures)
        slot.push_back(static_cast<std::size_t>(std::find(files.begin(), files.end(), p.file) -
                                                files.begin()));
    std::vector<SDL_Texture*> textures(files.size(), nullptr);

    const Uint64 start = SDL_GetPerformanceCounter();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (SDL_Surface* s = IMG_Load(paths[i].c_str())) {
            textures[i] = SDL_CreateTextureFromSurface(r, s);
            SDL_FreeSurface(s);
        }
    }
    return copyPresentAndRelease(r, pictures, textures, slot, start);
}

// Turns each visible object into operations in the order given, the backdrop first, so that draw
// paints from back to front. Loading, scaling, masking and text rendering all happen here and cost
// draw nothing. What can't be loaded is left out.
DirectFrame::DirectFrame(SDL_Renderer* r, const std::vector<runner::VisibleObject>& objects,
                         double scale, int variant, const std::string& backdrop)
    : r_(r) {
    if (!TTF_WasInit())
        TTF_Init();
    if (!backdrop.empty()) {
        // At its drawn size around the content's centre; the copy is clipped to the output.
        const int bw = static_cast<int>(std::lround(eng::Engine::kBackdropW * scale));
        const int bh = static_cast<int>(std::lround(eng::Engine::kBackdropH * scale));
        const SDL_Point centre{static_cast<int>(std::lround(eng::kContentW / 2 * scale)),
                               static_cast<int>(std::lround(eng::kContentH / 2 * scale))};
        if (SDL_Texture* t = keep(sizedPicture(variantPath(backdrop, variant), bw, bh))) {
            // SDL gives a texture the blend mode of its surface, so NONE here marks a picture
            // without alpha, which can be copied without blending.
            SDL_BlendMode own = SDL_BLENDMODE_NONE;
            SDL_GetTextureBlendMode(t, &own);
            addTexture(t, centre, bw, bh, 0, {255, 255, 255, 255},
                       own == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
    }
    // Shares one texture between objects that show the same file at the same pixel size, under
    // keys such as "a.png@64x32". The textures belong to textures_; the map holds only pointers
    // and ends with the constructor.
    std::map<std::string, SDL_Texture*> pictures;
    // Fonts by pixel size, open only while the constructor runs.
    std::map<int, TTF_Font*> fonts;
    for (auto& v : objects) {
        const eng::Node& n = *v.node;
        const double angle = normalAngle(v.rotation);
        // White leaves a picture's own colours as they are, so only the alpha has an effect.
        const SDL_Color tint{255, 255, 255, byte(v.alpha)};
        const int pw = static_cast<int>(std::lround(n.w * scale));
        const int ph = static_cast<int>(std::lround(n.h * scale));
        const SDL_Point centre{static_cast<int>(std::lround(v.centre.x * scale)),
                               static_cast<int>(std::lround(v.centre.y * scale))};
        const SDL_BlendMode mode =
            n.blend == eng::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (n.kind == eng::Kind::Image || (n.kind == eng::Kind::Rect && n.pictureFill)) {
            if (!isPicture(n))
                continue;
            // Made at the drawn size, so that each frame copies it pixel for pixel.
            SDL_Texture*& t =
                pictures[fileOf(n) + "@" + std::to_string(pw) + "x" + std::to_string(ph)];
            if (!t)
                t = keep(sizedPicture(variantPath(fileOf(n), variant), pw, ph));
            if (!t)
                continue;
            SDL_BlendMode own = SDL_BLENDMODE_NONE;
            SDL_GetTextureBlendMode(t, &own);
            // Blending is dropped only when the texture has no alpha, the object is fully opaque
            // and the node blends normally. At an alpha of 0.5 even an opaque picture has to
            // blend.
            addTexture(t, centre, pw, ph, angle, tint,
                       own == SDL_BLENDMODE_NONE && v.alpha >= 1 && mode == SDL_BLENDMODE_BLEND
                           ? SDL_BLENDMODE_NONE
                           : mode);
        } else if (n.kind == eng::Kind::Rect) {
            addFill(v, n.w, n.h, colour(n.fill, v.alpha), mode, scale);
        } else if (n.kind == eng::Kind::RoundRect || n.kind == eng::Kind::Circle) {
            const double radius = n.kind == eng::Kind::RoundRect ? n.cornerRadius * scale : 0;
            SDL_Texture* t = nullptr;
            if (n.pictureFill) {
                // The mask is cut into this copy's own pixels, so the texture is made for this
                // object alone and doesn't go into the shared map.
                SDL_Surface* sized =
                    sizedPicture(variantPath(n.pictureFill->file, variant), pw, ph);
                SDL_Surface* argb = sized ? eng::toArgb(sized) : nullptr;
                if (argb)
                    eng::applyShapeMask(argb, {n.kind, double(pw), double(ph), radius, 0});
                // toArgb returns a separate surface, so sized is freed here while keep takes over
                // argb. Both may be null.
                SDL_FreeSurface(sized);
                t = keep(argb);
                if (t)
                    addTexture(t, centre, pw, ph, angle, tint, mode);
            } else {
                // The mask carries only the shape; the fill colour comes from the tint when it is
                // copied. The trailing 0 asks for a filled shape, where the outline below passes
                // its stroke width.
                t = keep(eng::shapeMask(pw, ph, {n.kind, double(pw), double(ph), radius, 0}));
                if (t)
                    addTexture(t, centre, pw, ph, angle, colour(n.fill, v.alpha), mode);
            }
        } else if (n.kind == eng::Kind::Text) {
            // A font needs at least one pixel: a size that rounds to 0 is raised to 1.
            const int px = std::max(1, static_cast<int>(std::lround(n.fontSize * scale)));
            TTF_Font*& f = fonts[px];
            if (!f)
                f = TTF_OpenFont(eng::systemFontPath().c_str(), px);
            if (!f || n.text.empty())
                continue;
            // Rendered in white because the tint multiplies the texture's colour, and white times
            // the fill colour is the fill colour.
            SDL_Texture* t =
                keep(TTF_RenderUTF8_Blended(f, n.text.c_str(), SDL_Color{255, 255, 255, 255}));
            // Text is placed by the size it was rendered at, not by the node's width and height.
            int tw = 0, th = 0;
            if (t && SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0)
                addTexture(t, centre, tw, th, angle, colour(n.fill, v.alpha), mode);
        } else if (n.kind == eng::Kind::Line) {
            // Both ends go through the node's world transform, so its rotation is already in the
            // points and no angle is needed.
            const eng::Affine world = n.worldTransform();
            const eng::Point p0 = world.apply({0, 0}), p1 = world.apply(n.lineEnd);
            // A stroke width of 0 or less counts as one content point, and the result is never
            // thinner than one pixel: 0.25 at scale 2 gives 0.5, raised to 1.
            const double width = std::max(1.0, (n.strokeWidth > 0 ? n.strokeWidth : 1) * scale);
            const double dx = (p1.x - p0.x) * scale, dy = (p1.y - p0.y) * scale;
            // The lower limit keeps a line of no length from dividing by zero.
            const double len = std::max(1e-9, std::hypot(dx, dy));
            // The offset from the line to its edge, at right angles and half the width long. A
            // line from (0,0) to (10,0) that is 2 wide gives (0,1), so its corners lie at y = 1
            // and y = -1.
            const float nx = float(-dy / len * width / 2), ny = float(dx / len * width / 2);
            Op op;
            op.kind = Op::Quad;
            op.colour = colour(n.stroke ? *n.stroke : n.fill, v.alpha);
            op.blend = mode;
            const float x0 = float(p0.x * scale), y0 = float(p0.y * scale);
            const float x1 = float(p1.x * scale), y1 = float(p1.y * scale);
            op.quad[0] = {{x0 + nx, y0 + ny}, op.colour, {0, 0}};
            op.quad[1] = {{x1 + nx, y1 + ny}, op.colour, {0, 0}};
            op.quad[2] = {{x1 - nx, y1 - ny}, op.colour, {0, 0}};
            op.quad[3] = {{x0 - nx, y0 - ny}, op.colour, {0, 0}};
            ops_.push_back(op);
            // The stroke colour has already been used for the line itself, so the outline code
            // below must not run.
            continue;
        }
        // Outlines are added after the object's fill, so they are drawn on top of it.
        if (!n.stroke || n.strokeWidth <= 0)
            continue;
        const SDL_Color sc = colour(*n.stroke, v.alpha);
        if (n.kind == eng::Kind::Image || n.kind == eng::Kind::Rect) {
            // Each band is centred on an edge. The top and bottom bands take the corners and the
            // side bands are shortened to match, so a translucent stroke isn't blended twice
            // there. A 10 by 6 object with stroke 2 gets two bands of 12 by 2 and two of 2 by 4.
            const double sw = n.strokeWidth;
            // Four bands along the edges.
            runner::VisibleObject band = v;
            band.centre = {v.centre.x, v.centre.y - n.h / 2};
            addFill(band, n.w + sw, sw, sc, mode, scale);
            band.centre = {v.centre.x, v.centre.y + n.h / 2};
            addFill(band, n.w + sw, sw, sc, mode, scale);
            band.centre = {v.centre.x - n.w / 2, v.centre.y};
            addFill(band, sw, n.h - sw, sc, mode, scale);
            band.centre = {v.centre.x + n.w / 2, v.centre.y};
            addFill(band, sw, n.h - sw, sc, mode, scale);
        } else if (n.kind == eng::Kind::RoundRect || n.kind == eng::Kind::Circle) {
            const double sw = n.strokeWidth * scale;
            const double radius = n.kind == eng::Kind::RoundRect ? n.cornerRadius * scale : 0;
            // The stroke is centred on the shape's edge, so half of it sticks out on each side and
            // the mask must be larger by the full stroke width, plus a spare pixel a side: 40 with
            // a stroke of 3 gives 45.
            const int w = static_cast<int>(std::ceil(pw + sw)) + 2;
            const int h = static_cast<int>(std::ceil(ph + sw)) + 2;
            if (SDL_Texture* t =
                    keep(eng::shapeMask(w, h, {n.kind, double(pw), double(ph), radius, sw})))
                addTexture(t, centre, w, h, angle, sc, mode);
        }
    }
    // The text is already in textures by now, so the fonts are no longer needed.
    for (auto& [px, f] : fonts)
        if (f)
            TTF_CloseFont(f);
}

// Must run while the renderer still exists, because SDL destroys a renderer's textures along with
// it. The renderer itself isn't owned here.
DirectFrame::~DirectFrame() {
    for (SDL_Texture* t : textures_)
        SDL_DestroyTexture(t);
}

// Takes ownership of the surface and frees it on each path; null passes through as null. The
// texture returned stays owned by textures_ until the destructor, so callers must not destroy it.
SDL_Texture* DirectFrame::keep(SDL_Surface* s) {
    if (!s)
        return nullptr;
    // The format the software renderer blends fastest onto its ARGB8888 target.
    if (s->format->Amask && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // Only surfaces with an alpha channel are converted; an opaque one keeps its format and
        // gains no alpha.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = argb;
        if (!s)
            return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
    if (!t)
        return nullptr;
    // Without the nearest-pixel flag an unscaled copy takes SDL's fast blitters.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_.push_back(t);
    return t;
}

// Takes the centre and size in pixels, already rounded, so the size stays exact and the copy is
// not rescaled. The halves are whole numbers: 5 wide about 10 covers 8 up to 13.
void DirectFrame::addTexture(SDL_Texture* tex, SDL_Point centre, int w, int h, double angle,
                             SDL_Color mod, SDL_BlendMode blend) {
    Op op;
    op.kind = Op::Copy;
    op.tex = tex;
    op.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
    op.angle = angle;
    op.colour = mod;
    op.blend = blend;
    ops_.push_back(op);
}

// Takes the size in content points and scales it here, unlike addTexture, which takes pixels. An
// upright fill becomes a rectangle on whole pixels; a turned one becomes four corners at
// fractional positions.
void DirectFrame::addFill(const runner::VisibleObject& v, double w, double h, SDL_Color c,
                          SDL_BlendMode blend, double scale) {
    Op op;
    op.colour = c;
    // An opaque colour in normal blending simply replaces what is below, so the blend can be
    // skipped.
    op.blend = c.a == 255 && blend == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : blend;
    const double angle = normalAngle(v.rotation);
    if (angle == 0) {
        op.kind = Op::Fill;
        op.dst = pixelBox(v.centre, w, h, scale);
    } else {
        op.kind = Op::Quad;
        const double rad = angle * M_PI / 180, cs = std::cos(rad), sn = std::sin(rad);
        const double corners[4][2] = {
            {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
        for (int i = 0; i < 4; ++i) {
            // Turns the corner about the centre. With y pointing down this is clockwise on screen,
            // the same sense as SDL_RenderCopyEx. For a 4 by 2 box turned by 90, the corner
            // (-2,-1) moves to (1,-2).
            const double x = v.centre.x + corners[i][0] * cs - corners[i][1] * sn;
            const double y = v.centre.y + corners[i][0] * sn + corners[i][1] * cs;
            op.quad[i] = {{float(x * scale), float(y * scale)}, c, {0, 0}};
        }
    }
    ops_.push_back(op);
}

// Replays the list without changing it, starting from a black frame, and presents at the end, so
// the cost of presenting is part of each call.
void DirectFrame::draw() {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (const Op& op : ops_) {
        switch (op.kind) {
        case Op::Copy:
            // Set again before each copy, because objects with different alpha or blending can
            // share one texture and it keeps the state of its last use.
            SDL_SetTextureBlendMode(op.tex, op.blend);
            SDL_SetTextureColorMod(op.tex, op.colour.r, op.colour.g, op.colour.b);
            SDL_SetTextureAlphaMod(op.tex, op.colour.a);
            copy(r_, op.tex, op.dst, op.angle);
            break;
        case Op::Fill:
            SDL_SetRenderDrawBlendMode(r_, op.blend);
            SDL_SetRenderDrawColor(r_, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
            SDL_RenderFillRect(r_, &op.dst);
            break;
        case Op::Quad:
            SDL_RenderGeometry(r_, nullptr, op.quad, 4, kQuad, 6);
            break;
        }
    }
    SDL_RenderPresent(r_);
}

} // namespace bench
