#pragma once
// Textures made once and kept: pictures (by file, variant and effect), shape masks and texts.
// A frame that draws what the previous one drew makes and uploads nothing. Textures not drawn
// lately are released when the cache grows past its budget.

#include "engine/display/node.h"
#include "engine/render/background_worker.h"
#include "engine/render/owned_surface.h"
#include "engine/render/pixel_effects.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

struct CachedTexture {
    SDL_Texture* tex = nullptr; // null for a missing picture
    // A large picture made ahead comes in strips of `stripRows` whole rows, each a texture
    // of its own (no single step of idle time makes a large texture): `tex` the top one,
    // `below` the others in order, the last with the rows left.
    std::vector<SDL_Texture*> below;
    int stripRows = 0;
    int w = 0, h = 0; // pixels
    bool opaque = false;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
};

// A picture as drawn: `file` composited over `file2` (itself when empty) by `blend`
// (Normal: no composite), with an exposure, at drawW x drawH pixels (scaled once, so that
// frames copy it without scaling), optionally masked to a circle or a rounded rectangle of
// that size with corners of `maskRadius` pixels.
struct PictureRequest {
    const std::string* file = nullptr;
    const std::string* file2 = nullptr;
    Blend blend = Blend::Normal;
    double exposure = 0;
    int variant = 1; // 1, 2 or 4
    int drawW = 0, drawH = 0;
    Kind maskKind = Kind::Rect;
    double maskRadius = 0;
    // w > 0: only this part of a plain picture at its drawn size is made (pixels from its top
    // left corner).
    SDL_Rect crop{0, 0, 0, 0};

    // The bytes of the picture as made: its crop, else its drawn size.
    std::size_t bytes() const {
        return crop.w > 0 ? static_cast<std::size_t>(crop.w) * crop.h * 4
                          : static_cast<std::size_t>(drawW) * drawH * 4;
    }
};

struct CacheStats {
    std::uint64_t texturesMade = 0; // since the cache was made
    std::uint64_t texturesFreed = 0;
    std::size_t liveTextures = 0;
    std::size_t bytes = 0;
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes = 256u << 20);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null texture when the picture (every variant of it) is missing. A picture whose drawn
    // size keeps changing from frame to frame (a size transition) is given at its own size
    // instead, for the renderer to scale, so that no texture is made per frame.
    const CachedTexture& picture(const PictureRequest& r);
    // Whether the picture at its drawn size is made (or known to be missing) already; if so,
    // it counts as used in the current frame.
    bool has(const PictureRequest& r);
    // The picture at its drawn size if it is made (it then counts as used), else null.
    const CachedTexture* find(const PictureRequest& r);
    // Makes the picture ahead of its use without holding up the thread that asks: a plain
    // picture is decoded (and scaled) on a worker, then uploaded here a slice at a time,
    // one slice a call. True once it is made; false while it is under way (ask again;
    // `onDecoded`, when set, is called from the worker once the decoding is done). Where no
    // thread can be started (the browser build), the decoding is done within the call. A
    // picture with effects is made at once.
    bool prepare(const PictureRequest& r);
    void setOnDecoded(std::function<void()> fn) { onDecoded_ = std::move(fn); }
    // Pictures under way: decoding on the worker, or being uploaded.
    bool making() const { return !making_.empty(); }
    // Whether one of them has slices left to upload (no need to wait for the worker).
    bool uploading() const;

    // A picture decoded on a worker, in the form it goes up in.
    struct Decoded {
        OwnedSurface surface;
        bool opaque = false;
        bool pending = false; // the file was still on its way: nothing decoded, try again
    };
    // Releases textures not used in the current frame, least lately used first, until
    // `bytes` more fit within `limit`; whether they fit.
    bool makeRoom(std::size_t bytes, std::size_t limit);
    // The bytes a picture request will hold once made (a JPEG in 16 bits where it is so).
    std::size_t bytesOf(const PictureRequest& r) const;
    // Whether pictures at this variant may be held in 16 bits.
    bool sixteenBitsAt(int variant) const { return variant >= 4 && softwareRenderer_; }
    // A white mask of a shape (alpha = coverage), to be tinted by colour modulation.
    const CachedTexture& mask(int w, int h, const ShapeSpec& shape);
    // Whether that mask is made already; if so, it counts as used in the current frame.
    bool hasMask(int w, int h, const ShapeSpec& shape);
    // A text in white at a pixel size, to be tinted; null texture for an empty text.
    const CachedTexture& text(const std::string& text, int pixelSize);
    // Whether that text is made already; if so, it counts as used in the current frame.
    bool hasText(const std::string& text, int pixelSize);

    // Frames: textures drawn in the current frame are never released by endFrame.
    void beginFrame() {
        ++frame_;
        standIn_ = false;
    }
    // Frames that passed without being drawn (nothing had changed): counted all the same, so
    // that what counts frames (a size changing frame after frame) sees the frames that ran.
    void skipFrames(long n) { frame_ += static_cast<std::uint64_t>(n > 0 ? n : 0); }
    // Whether the current frame showed a picture for the time being: at a stand-in size (its
    // size was still changing) or not at all (its file still on its way); the next frame is
    // then drawn again.
    bool drewStandIn() const { return standIn_; }
    void endFrame();
    void clear();
    const CacheStats& stats() const { return stats_; }
    std::size_t budget() const { return budget_; }
    void setBudget(std::size_t bytes) { budget_ = bytes; }

  private:
    CachedTexture& lookup(bool& fresh);
    void store(CachedTexture& entry, OwnedSurface surface, bool sixteenBits = false);
    // Whether an opaque picture of this request is held in 16 bits: a plain one at the
    // highest scale, where SDL's software renderer draws it (which copies 16 bits to the
    // screen nearly as fast as 32).
    bool inSixteenBits(const PictureRequest& r) const;
    void upload(CachedTexture& entry, SDL_Surface* surface, bool opaque);
    void adopt(CachedTexture& entry, SDL_Texture* tex, int w, int h, bool opaque);
    static void destroy(CachedTexture& entry);
    void releaseDownTo(std::size_t target);
    OwnedSurface loadPicture(const std::string& file, int variant);
    void pictureKey(const PictureRequest& r, bool sized);
    void textKey(const std::string& text, int pixelSize);
    void maskKey(int w, int h, const ShapeSpec& shape);
    // The entry under key_ if it is made (it then counts as used in this frame), else null.
    CachedTexture* usedIfMade();
    OwnedSurface makePicture(const PictureRequest& r, bool sized);

    struct Resizing {
        std::uint64_t lastFrame = 0;
        int streak = 0;
        int w = 0, h = 0; // the last new size asked for
    };
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    bool softwareRenderer_ = false;
    std::size_t budget_;
    bool pending_ = false; // the picture being made waits for a file still on its way
    std::uint64_t frame_ = 0;
    bool standIn_ = false;
    std::string key_; // scratch key, reused so that lookups do not allocate
    std::unordered_map<std::string, CachedTexture> entries_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Resizing> resizing_; // by picture key without the size
    // Surfaces kept by key, the latest first, within a byte limit: pictures as lately
    // decoded (ARGB), so that another size or effect of a picture just made (an item's
    // close-up) needs no second decoding; and small plain pictures at their drawn size, for
    // their highlight. Together within 1/kKeptShare of the budget.
    struct KeptSurfaces {
        std::list<std::pair<std::string, OwnedSurface>> list;
        std::size_t bytes = 0;
        OwnedSurface copyOf(const std::string& key); // a copy, or null
        void keep(const std::string& key, const SDL_Surface* s, std::size_t limit);
        void clear();
    };
    static constexpr std::size_t kKeptShare = 15; // a screen's worth of the budget
    KeptSurfaces decoded_, sized_;
    CacheStats stats_;
    // Pictures being decoded on workers, by key.
    BackgroundWorker worker_;
    // A picture under way, by key: its decoding, then its strips made and filled one a step.
    struct Making {
        std::future<Decoded> decoding;
        Decoded decoded;
        bool decodedTaken = false;
        std::vector<SDL_Texture*> strips;
        int rowsUp = 0;
    };
    static constexpr std::size_t kStripBytes = 512 << 10; // made and uploaded in one step
    std::unordered_map<std::string, Making> making_;
    std::function<void()> onDecoded_;
    // One step of the picture under the current key (all of them with `finish`); its entry
    // once it is made, else null.
    CachedTexture* advance(Making& m, bool finish);
};

// Names a missing picture on standard error, once per process and file.
void reportMissingPicture(const std::string& file);

} // namespace eng
