#pragma once
// Draws the engine's stage (the scene layer, then the overlays) onto any SDL_Renderer, at a
// scale, letterboxed into the output. Shared by the desktop window and headless screenshots.

#include "engine/display/node.h"
#include "engine/render/texture_cache.h"
#include "engine/render/viewport.h"

#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

namespace eng {

class Renderer {
  public:
    // `cacheBudgetBytes`: how much texture memory is kept for pictures not drawn lately;
    // 0: the pixels of kScreensCached screens at the scale drawn (at least kLeastBudget), so
    // that the pictures of a room stay cached while those of the rooms left behind go.
    explicit Renderer(SDL_Renderer* renderer, std::size_t cacheBudgetBytes = 0);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the whole output to black, draws the backdrop picture (if any) over the whole
    // output, kBackdropW x kBackdropH points centred on the content, `root` into the viewport's
    // content area, then `over` (a tree outside the stage: the developer overlay) when given.
    // Does not present. False when a picture was shown at a stand-in size for the time being
    // (its size is changing), so that the same frame drawn again would differ.
    bool draw(Node& root, const Viewport& viewport, const std::string& backdrop = {},
              Node* over = nullptr);
    // Frames that passed without being drawn, counted as drawn ones are.
    void skipFrames(long n) { cache_.skipFrames(n); }

    // Idle time between frames: makes the textures of the pictures in `root` that are not on
    // screen yet (hidden views, items not found yet, overlays), each at the size it would be
    // drawn at, one after another while `timeLeft()` allows; once they are all made, those
    // of the first frame of `expected` (the scene likely to come next, not on the stage).
    // Room is made by releasing only pictures that neither holds (those of a scene left
    // behind), leaving an eighth of the budget free so that the next scene's first frame
    // releases nothing. Plain pictures are decoded on a worker (TextureCache::prepare), so a
    // call returns soon after `timeLeft()` ends. Returns whether some are left to make (or
    // still being decoded). The touch that shows them then has nothing to decode.
    bool prefetch(Node& root, const Viewport& viewport, const std::function<bool()>& timeLeft,
                  Node* expected = nullptr);

    static constexpr int kScreensCached = 15;
    // At the smaller scales a room's pictures and the next room's first frame (a backdrop,
    // views larger than the screen) need more than those screens; this much is little there.
    static constexpr std::size_t kLeastBudget = 48u << 20;
    static std::size_t screensBudget(double scale);

    TextureCache& cache() { return cache_; }
    SDL_Renderer* sdl() const { return renderer_; }

  private:
    NodePtr backdrop_; // the picture behind the stage, made when it changes
    struct State {
        Affine toPixels; // node frame -> output pixels
        double alpha = 1;
        SDL_Rect clip{};
    };

    // The request for a node's picture (an image, or a shape filled with a picture) drawn
    // through `toPixels`; false when it has none or it would cover no pixel.
    bool pictureRequest(const Node& n, const Affine& toPixels, PictureRequest& r) const;
    bool outsideClip(const Node& n, const State& s) const;
    // Marks the pictures of `n` that are made as used now; with `timeLeft`, makes those
    // that are not.
    // `shownOnly`: only what is visible (a scene's first frame).
    enum class Made { All, NoRoom, Stopped };
    Made prefetchNode(Node& n, const Affine& parent, const std::function<bool()>* timeLeft,
                      std::size_t limit, bool shownOnly, bool& left);
    std::size_t bytesToMake(Node& n, const Affine& parent);
    void useScale(double scale);
    struct MaskRequest {
        int w = 0, h = 0;
        ShapeSpec shape;
    };
    static std::optional<MaskRequest> fillMask(const Node& n, double sc);
    static std::optional<MaskRequest> strokeMask(const Node& n, double sc);
    static std::vector<SDL_Rect> bandsAround(const SDL_Rect& whole, const SDL_Rect& hole);
    bool opaqueRect(const Node& n, const Affine& toPixels, SDL_Rect& rect);
    void findCover(Node& n, const Affine& parent, const SDL_Rect& clip, SDL_Rect& best);
    bool coversOutput(const Node& backdrop, const Affine& toPixels);

    void drawNode(Node& n, const State& parent);
    void drawChildren(Node& n, const State& s);
    void drawImage(Node& n, const State& s);
    void drawShape(Node& n, const State& s);
    void drawText(Node& n, const State& s);
    void drawLine(Node& n, const State& s);
    void drawPicture(const CachedTexture& t, const PictureRequest& r, const Rect& box,
                     const State& s, SDL_BlendMode mode, Uint8 tint = 255);
    void drawPlaceholder(Node& n, const State& s, const std::string& file);

    // A texture onto the node-local rectangle `box` (points), rotated with the node.
    // exactW/exactH: draw at that pixel size (texts), unscaled.
    void copyTexture(SDL_Texture* tex, const Rect& box, const State& s, int exactW = 0,
                     int exactH = 0);
    // A solid quad onto the node-local rectangle `box` with the current draw colour.
    void fillBox(const Rect& box, const State& s, SDL_Color c, SDL_BlendMode mode);
    void strokeBox(const Rect& box, double width, const State& s, SDL_Color c, SDL_BlendMode mode);
    void setClip(const SDL_Rect& r);

    SDL_Renderer* renderer_;
    TextureCache cache_;
    bool budgetByScale_;
    Viewport viewport_;
    int variant_ = 1;
    SDL_Rect currentClip_{};
    bool clipSet_ = false;
};

} // namespace eng
