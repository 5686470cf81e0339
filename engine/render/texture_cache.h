#pragma once
// Textures made once and kept: pictures (by file, variant and effect), shape masks and texts.
// A frame that draws what the previous one drew makes and uploads nothing. Textures not drawn
// lately are released when the cache grows past its budget.

#include "engine/display/node.h"
#include "engine/render/pixel_effects.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

namespace eng {

struct CachedTexture {
    SDL_Texture* tex = nullptr; // null for a missing picture
    int w = 0, h = 0;           // pixels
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
    // Releases textures not used in the current frame, least lately used first, until
    // `bytes` more fit within `limit`; whether they fit.
    bool makeRoom(std::size_t bytes, std::size_t limit);
    // A white mask of a shape (alpha = coverage), to be tinted by colour modulation.
    const CachedTexture& mask(int w, int h, const ShapeSpec& shape);
    // A text in white at a pixel size, to be tinted; null texture for an empty text.
    const CachedTexture& text(const std::string& text, int pixelSize);

    // Frames: textures drawn in the current frame are never released by endFrame.
    void beginFrame() { ++frame_; }
    void endFrame();
    void clear();
    const CacheStats& stats() const { return stats_; }
    std::size_t budget() const { return budget_; }
    void setBudget(std::size_t bytes) { budget_ = bytes; }

  private:
    CachedTexture& lookup(bool& fresh);
    void store(CachedTexture& entry, SDL_Surface* surface);
    void releaseDownTo(std::size_t target);
    SDL_Surface* loadPicture(const std::string& file, int variant);
    void pictureKey(const PictureRequest& r, bool sized);
    SDL_Surface* makePicture(const PictureRequest& r, bool sized);

    struct Resizing {
        std::uint64_t lastFrame = 0;
        int streak = 0;
        int w = 0, h = 0; // the last new size asked for
    };
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    bool pending_ = false; // the picture being made waits for a file still on its way
    std::uint64_t frame_ = 0;
    std::string key_; // scratch key, reused so that lookups do not allocate
    std::unordered_map<std::string, CachedTexture> entries_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Resizing> resizing_; // by picture key without the size
    // Surfaces kept by key, the latest first, within a byte limit: pictures as lately
    // decoded (ARGB), so that another size or effect of a picture just made (an item's
    // close-up) needs no second decoding; and small plain pictures at their drawn size, for
    // their highlight. Together within 1/kKeptShare of the budget.
    struct KeptSurfaces {
        std::list<std::pair<std::string, SDL_Surface*>> list;
        std::size_t bytes = 0;
        SDL_Surface* copyOf(const std::string& key); // a copy, or null
        void keep(const std::string& key, SDL_Surface* s, std::size_t limit);
        void clear();
    };
    static constexpr std::size_t kKeptShare = 15; // a screen's worth of the budget
    KeptSurfaces decoded_, sized_;
    CacheStats stats_;
};

// Names a missing picture on standard error, once per process and file.
void reportMissingPicture(const std::string& file);

} // namespace eng
