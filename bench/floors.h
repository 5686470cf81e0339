#pragma once
// The floors: the same work done straight with SDL calls, with nothing of the game in between.

#include "runner/state.h"

#include <SDL.h>

#include <set>

#include <string>
#include <vector>

namespace bench {

// A picture as it lies on a frame: its asset path and its place in pixels.
struct Placement {
    std::string file;
    SDL_Rect dst{};
    double angle = 0; // degrees clockwise
};

// The pictures of a frame (images and picture-filled shapes), bottom to top.
std::vector<Placement> picturesOf(const std::vector<runner::VisibleObject>& objects, double scale);
// Distinct files among them.
std::vector<std::string> distinctFiles(const std::vector<Placement>& pictures);

// A room's entry floor: IMG_Load of each distinct picture's variant file,
// SDL_CreateTextureFromSurface, one SDL_RenderCopy per placement, SDL_RenderPresent.
// Returns the milliseconds of that; the textures are released afterwards, untimed.
double coldPictureFloorMs(SDL_Renderer* r, const std::vector<Placement>& pictures, int variant);

// A touch's own floor: the pictures it newly shows (`fresh` files) loaded and made textures
// as above, every placement copied once (the others from textures made beforehand, untimed),
// and a present.
double touchFloorMs(SDL_Renderer* r, const std::vector<Placement>& pictures,
                    const std::set<std::string>& fresh, int variant);

// Writing the settings file of `folder` as the game must: a temporary file written and
// flushed to disk, renamed over the old one, the folder flushed. Returns the milliseconds.
double durableSaveFloorMs(const std::string& folder);

// The variant file that exists for a picture (the wanted variant, else the next smaller).
std::string variantPath(const std::string& file, int variant);

// A frame's objects drawn directly: textures of every picture, shape mask and text made
// beforehand, then per frame a clear, one SDL call per object (four for a rectangle's
// outline) and a present.
class DirectFrame {
  public:
    // `backdrop`: the picture behind the stage, drawn first where the output shows it.
    DirectFrame(SDL_Renderer* r, const std::vector<runner::VisibleObject>& objects, double scale,
                int variant, const std::string& backdrop = {});
    ~DirectFrame();
    DirectFrame(const DirectFrame&) = delete;
    DirectFrame& operator=(const DirectFrame&) = delete;

    void draw();
    std::size_t calls() const { return ops_.size(); }

  private:
    struct Op {
        enum Kind { Copy, Fill, Quad } kind = Copy;
        SDL_Texture* tex = nullptr;
        SDL_Rect dst{};
        SDL_FRect fdst{};
        double angle = 0;
        SDL_Color colour{255, 255, 255, 255};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Vertex quad[4]{};
    };
    SDL_Texture* keep(SDL_Surface* s); // owns the surface's texture; frees the surface
    void addTexture(SDL_Texture* tex, SDL_Point centre, int w, int h, double angle, SDL_Color mod,
                    SDL_BlendMode blend);
    void addFill(const runner::VisibleObject& v, double w, double h, SDL_Color c,
                 SDL_BlendMode blend, double scale);

    SDL_Renderer* r_;
    std::vector<Op> ops_;
    std::vector<SDL_Texture*> textures_;
};

} // namespace bench
