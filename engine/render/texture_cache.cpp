#include "engine/render/texture_cache.h"

#include "engine/assets.h"
#include "engine/display/text_metrics.h"
#include "engine/log.h"
#include "engine/render/sixteen_bits.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {

void reportMissingPicture(const std::string& file) {
    static std::mutex m;
    static std::set<std::string> named;
    std::lock_guard<std::mutex> lock(m);
    if (named.insert(file).second)
        logLine("missing picture %s", file.c_str());
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {
    SDL_RendererInfo info;
    softwareRenderer_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                        std::string(info.name) == "software";
    key_.reserve(256);
    if (!TTF_WasInit())
        TTF_Init();
}

TextureCache::~TextureCache() {
    clear();
    for (auto& [size, f] : fonts_)
        TTF_CloseFont(f);
}

void TextureCache::clear() {
    for (auto& [key, m] : making_) {
        if (!m.decodedTaken)
            m.decoded = m.decoding.get();
        for (SDL_Texture* t : m.strips)
            SDL_DestroyTexture(t);
    }
    making_.clear();
    decoded_.clear();
    sized_.clear();
    for (auto& [k, e] : entries_)
        if (e.tex) {
            destroy(e);
            ++stats_.texturesFreed;
        }
    entries_.clear();
    stats_.liveTextures = 0;
    stats_.bytes = 0;
}

CachedTexture& TextureCache::lookup(bool& fresh) {
    auto it = entries_.find(key_);
    fresh = it == entries_.end();
    if (fresh)
        it = entries_.emplace(key_, CachedTexture{}).first;
    it->second.lastUsed = frame_;
    return it->second;
}

namespace {
// The picture file at the wanted variant, else at the nearest smaller one that exists, as
// decoded.
// Sets `pending` when the file is still on its way (nothing is decoded then).
OwnedSurface loadVariant(const std::string& file, int variant, bool& pending) {
    for (int v : {4, 2, 1}) {
        if (v > variant)
            continue;
        const std::string path = assetRoot() + variantName(file, v);
        const AssetState state = assetState(path);
        if (state == AssetState::Pending) {
            pending = true;
            return nullptr;
        }
        if (state == AssetState::Absent)
            continue;
        if (OwnedSurface raw{IMG_Load(path.c_str())})
            return raw;
    }
    return nullptr;
}

// A decoded opaque picture at w x h pixels in an opaque format (0 x 0: as it is), or null.
OwnedSurface opaqueAtSize(OwnedSurface raw, int w, int h) {
    if (w <= 0 || h <= 0 || (raw->w == w && raw->h == h))
        return raw;
    OwnedSurface rgb{SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB888, 0)};
    raw.reset();
    OwnedSurface out{rgb ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)
                         : nullptr};
    if (out && SDL_SoftStretchLinear(rgb.get(), nullptr, out.get(), nullptr) != 0)
        out.reset();
    return out;
}

// The picture as ARGB8888 (a new surface: the decoded one goes), or null.
OwnedSurface argbOf(OwnedSurface raw) {
    return raw ? OwnedSurface{toArgb(raw.get())} : nullptr;
}

// The picture at w x h pixels (a new surface unless it has that size already), or null.
OwnedSurface atSize(OwnedSurface s, int w, int h) {
    if (!s || (s->w == w && s->h == h))
        return s;
    return OwnedSurface{scaledTo(s.get(), w, h)};
}

// The part `crop` of the surface (a new surface), the surface itself when `crop` is empty.
OwnedSurface croppedTo(OwnedSurface s, const SDL_Rect& crop) {
    if (!s || crop.w <= 0 || crop.h <= 0 || (crop.w == s->w && crop.h == s->h))
        return s;
    OwnedSurface out{SDL_CreateRGBSurfaceWithFormat(0, crop.w, crop.h, 32, s->format->format)};
    if (!out)
        return nullptr;
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    SDL_Rect from = crop;
    SDL_BlitSurface(s.get(), &from, out.get(), nullptr);
    return out;
}

// Whether a decoded surface cannot hold transparency at all (a JPEG does not).
bool opaqueFormat(SDL_Surface* s) {
    return s->format->Amask == 0 && !s->format->palette && !SDL_HasColorKey(s);
}
} // namespace

namespace {
// The surface in the form it goes up in: opaque pictures as RGB888 (copied without
// blending, much faster in software), a JPEG in 16 bits when `sixteenBits`, others as
// ARGB8888; the surface itself when it is in that form already (or cannot be converted),
// else a new one. Whether it is opaque.
OwnedSurface uploadForm(OwnedSurface surface, bool& opaque, bool sixteenBits) {
    // A surface without an alpha channel (a decoded JPEG) is opaque by its format: it needs
    // no scan.
    const bool opaqueByFormat = opaqueFormat(surface.get());
    opaque = opaqueByFormat || isOpaque(surface.get());
    if (opaqueByFormat && sixteenBits)
        if (OwnedSurface dithered{ditheredTo565(surface.get())})
            return dithered;
    const Uint32 want = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (surface->format->format == want)
        return surface;
    OwnedSurface converted{SDL_ConvertSurfaceFormat(surface.get(), want, 0)};
    return converted ? std::move(converted) : std::move(surface);
}
} // namespace

void TextureCache::store(CachedTexture& entry, OwnedSurface surface, bool sixteenBits) {
    if (!surface)
        return;
    bool opaque = false;
    const OwnedSurface ready = uploadForm(std::move(surface), opaque, sixteenBits);
    upload(entry, ready.get(), opaque);
}

void TextureCache::upload(CachedTexture& entry, SDL_Surface* surface, bool opaque) {
    if (surface)
        adopt(entry, SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h,
              opaque);
}

void TextureCache::destroy(CachedTexture& entry) {
    SDL_DestroyTexture(entry.tex);
    for (SDL_Texture* t : entry.below)
        SDL_DestroyTexture(t);
    entry.tex = nullptr;
    entry.below.clear();
}

// A texture made (or filled) becomes the entry's.
void TextureCache::adopt(CachedTexture& entry, SDL_Texture* tex, int w, int h, bool opaque) {
    entry.tex = tex;
    entry.opaque = opaque;
    if (!tex)
        return;
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr);
    entry.w = w;
    entry.h = h;
    entry.bytes = static_cast<std::size_t>(w) * h * SDL_BYTESPERPIXEL(format);
    stats_.bytes += entry.bytes;
    ++stats_.texturesMade;
    ++stats_.liveTextures;
}

// The picture at the wanted variant, else at the nearest smaller one that exists.
OwnedSurface TextureCache::loadPicture(const std::string& file, int variant) {
    return argbOf(loadVariant(file, variant, pending_));
}

namespace {
bool isComposite(Blend b) {
    return b != Blend::Normal && b != Blend::Add;
}
bool hasSecond(const PictureRequest& r) {
    return r.file2 && !r.file2->empty() && *r.file2 != *r.file;
}
// A picture as its file has it: no blend, exposure or mask.
bool isPlain(const PictureRequest& r) {
    return !isComposite(r.blend) && r.exposure == 0 && r.maskKind == Kind::Rect;
}
constexpr int kResizeStreak = 3; // frames in a row with a new size: a size transition
} // namespace

void TextureCache::pictureKey(const PictureRequest& r, bool sized) {
    key_.clear();
    key_ += "P";
    key_ += char('0' + r.variant);
    if (isComposite(r.blend)) {
        key_ += char('a' + static_cast<int>(r.blend));
        if (hasSecond(r)) {
            key_ += *r.file2;
            key_ += '\n';
        }
    }
    if (r.exposure != 0) {
        key_ += 'e';
        key_ += std::to_string(std::lround(r.exposure * 1000));
    }
    if (r.maskKind != Kind::Rect) {
        key_ += r.maskKind == Kind::Circle ? 'c' : 'r';
        key_ += std::to_string(std::lround(r.maskRadius * 100));
    }
    if (sized) {
        key_ += 's';
        key_ += std::to_string(r.drawW);
        key_ += 'x';
        key_ += std::to_string(r.drawH);
        if (r.crop.w > 0) {
            key_ += 'k';
            for (int v : {r.crop.x, r.crop.y, r.crop.w, r.crop.h}) {
                key_ += std::to_string(v);
                key_ += ',';
            }
        }
    }
    key_ += '|';
    key_ += *r.file;
}

OwnedSurface TextureCache::KeptSurfaces::copyOf(const std::string& key) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == key) {
            list.splice(list.begin(), list, it);
            return OwnedSurface{SDL_DuplicateSurface(it->second.get())};
        }
    return nullptr;
}

void TextureCache::KeptSurfaces::keep(const std::string& key, const SDL_Surface* s,
                                      std::size_t limit) {
    const std::size_t size = static_cast<std::size_t>(s->pitch) * s->h;
    if (size > limit)
        return;
    OwnedSurface copy{SDL_DuplicateSurface(const_cast<SDL_Surface*>(s))};
    if (!copy)
        return;
    list.emplace_front(key, std::move(copy));
    bytes += size;
    while (bytes > limit) {
        const SDL_Surface* old = list.back().second.get();
        bytes -= static_cast<std::size_t>(old->pitch) * old->h;
        list.pop_back();
    }
}

void TextureCache::KeptSurfaces::clear() {
    list.clear();
    bytes = 0;
}

OwnedSurface TextureCache::makePicture(const PictureRequest& r, bool sized) {
    const std::size_t keptLimit = budget_ / kKeptShare;
    // A small plain picture is also kept at its drawn size, so that its highlight (an
    // exposure at the same size: an item selected) is made from it without decoding.
    const bool plainSized =
        sized && !isComposite(r.blend) && r.maskKind == Kind::Rect && r.crop.w <= 0;
    const std::string sizedKey = plainSized
                                     ? std::to_string(r.variant) + "s" + std::to_string(r.drawW) +
                                           "x" + std::to_string(r.drawH) + *r.file
                                     : std::string();
    if (plainSized && r.exposure != 0)
        if (OwnedSurface base = sized_.copyOf(sizedKey)) {
            applyExposure(base.get(), r.exposure);
            return base;
        }
    const std::string decodedKey = std::to_string(r.variant) + *r.file;
    OwnedSurface s = decoded_.copyOf(decodedKey);
    if (!s) {
        OwnedSurface raw = loadVariant(*r.file, r.variant, pending_);
        if (!raw) {
            if (!pending_)
                reportMissingPicture(*r.file);
            return nullptr;
        }
        // A plain opaque picture goes up as decoded (or scaled once): no passes for effects
        // or transparency, so that it costs what decoding and uploading it cost.
        if (isPlain(r) && opaqueFormat(raw.get()))
            return sized ? croppedTo(opaqueAtSize(std::move(raw), r.drawW, r.drawH), r.crop)
                         : opaqueAtSize(std::move(raw), 0, 0);
        s = argbOf(std::move(raw));
        if (!s)
            return nullptr;
        decoded_.keep(decodedKey, s.get(), keptLimit);
    }
    if (isComposite(r.blend)) {
        OwnedSurface lower;
        if (hasSecond(r)) {
            lower = loadPicture(*r.file2, r.variant);
            if (!lower && !pending_)
                reportMissingPicture(*r.file2);
        } else {
            lower.reset(SDL_DuplicateSurface(s.get()));
        }
        if (lower)
            blendOver(s.get(), lower.get(), r.blend);
    }
    applyExposure(s.get(), r.exposure);
    const int nativeW = s->w;
    if (sized)
        s = croppedTo(atSize(std::move(s), r.drawW, r.drawH), r.crop);
    if (s && plainSized && r.exposure == 0)
        sized_.keep(sizedKey, s.get(), keptLimit / 8);
    if (s && r.maskKind != Kind::Rect) {
        // The radius is given in drawn pixels; at the picture's own size it scales with it.
        const double k = sized || r.drawW <= 0 ? 1.0 : double(nativeW) / r.drawW;
        applyShapeMask(s.get(), {r.maskKind, double(s->w), double(s->h), r.maskRadius * k, 0});
    }
    return s;
}

namespace {
// A plain picture (no effect, no mask) at w x h pixels as the cache makes it, in the form it
// goes up in, on any thread.
TextureCache::Decoded decodePlain(const std::string& file, int variant, int w, int h,
                                  const SDL_Rect& crop, bool sixteenBits) {
    bool pending = false;
    OwnedSurface raw = loadVariant(file, variant, pending);
    if (!raw) {
        if (pending) {
            TextureCache::Decoded d;
            d.pending = true;
            return d;
        }
        reportMissingPicture(file);
        return {};
    }
    OwnedSurface s;
    if (opaqueFormat(raw.get())) {
        s = opaqueAtSize(std::move(raw), w, h);
    } else {
        s = argbOf(std::move(raw));
        if (w > 0 && h > 0)
            s = atSize(std::move(s), w, h);
    }
    if (w > 0 && h > 0)
        s = croppedTo(std::move(s), crop);
    if (!s)
        return {};
    TextureCache::Decoded d;
    d.surface = uploadForm(std::move(s), d.opaque, sixteenBits);
    return d;
}
} // namespace

bool TextureCache::uploading() const {
    for (auto& [key, m] : making_)
        if (m.decodedTaken ||
            m.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return true;
    return false;
}

CachedTexture* TextureCache::advance(Making& m, bool finish) {
    if (!m.decodedTaken) {
        if (!finish && m.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return nullptr;
        m.decoded = m.decoding.get();
        m.decodedTaken = true;
        if (m.decoded.pending) {
            making_.erase(key_); // asked for again once the file has come
            return nullptr;
        }
    }
    SDL_Surface* s = m.decoded.surface.get();
    const int rows = s ? std::max(1, static_cast<int>(kStripBytes / std::size_t(s->pitch))) : 0;
    bool failed = false;
    if (s) {
        // SDL's software renderer run-length encodes a static opaque texture again after each
        // update: a streaming one it keeps as it is. Elsewhere a streaming texture keeps a
        // second copy of its pixels: static there.
        const int access =
            softwareRenderer_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
        do {
            const int h = std::min(rows, s->h - m.rowsUp);
            SDL_Texture* strip = SDL_CreateTexture(renderer_, s->format->format, access, s->w, h);
            if (!strip) {
                failed = true;
                break;
            }
            SDL_SetTextureScaleMode(strip, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(strip, SDL_BLENDMODE_BLEND);
            const SDL_Rect all{0, 0, s->w, h};
            SDL_UpdateTexture(strip, &all, static_cast<Uint8*>(s->pixels) + m.rowsUp * s->pitch,
                              s->pitch);
            m.strips.push_back(strip);
            m.rowsUp += h;
        } while (finish && m.rowsUp < s->h);
        if (!failed && m.rowsUp < s->h)
            return nullptr; // the next strip is a step of its own
    }
    bool fresh = false;
    CachedTexture& e = lookup(fresh);
    if (fresh && s && !failed) {
        adopt(e, m.strips.front(), s->w, s->h, m.decoded.opaque);
        e.below.assign(m.strips.begin() + 1, m.strips.end());
        e.stripRows = rows;
        m.strips.clear();
    } else if (fresh && s) {
        upload(e, s, m.decoded.opaque); // a strip could not be made: made whole
    }
    for (SDL_Texture* t : m.strips)
        SDL_DestroyTexture(t);
    making_.erase(key_); // and the decoded surface with it
    return &e;
}

bool TextureCache::prepare(const PictureRequest& r) {
    const bool sized = r.drawW > 0 && r.drawH > 0;
    pictureKey(r, sized);
    if (usedIfMade())
        return true;
    if (!isPlain(r)) {
        picture(r);
        return true;
    }
    auto it = making_.find(key_);
    if (it == making_.end()) {
        std::function<Decoded()> job = [file = *r.file, variant = r.variant,
                                        w = sized ? r.drawW : 0, h = sized ? r.drawH : 0,
                                        crop = r.crop, sixteen = inSixteenBits(r)] {
            return decodePlain(file, variant, w, h, crop, sixteen);
        };
        making_[key_].decoding = worker_.run(std::move(job), onDecoded_);
        return false;
    }
    return advance(it->second, false) != nullptr;
}

bool TextureCache::has(const PictureRequest& r) {
    return find(r) != nullptr;
}

const CachedTexture* TextureCache::find(const PictureRequest& r) {
    pictureKey(r, r.drawW > 0 && r.drawH > 0);
    return usedIfMade();
}

CachedTexture* TextureCache::usedIfMade() {
    auto it = entries_.find(key_);
    if (it == entries_.end())
        return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

const CachedTexture& TextureCache::picture(const PictureRequest& r) {
    bool sized = r.drawW > 0 && r.drawH > 0;
    pictureKey(r, sized);
    if (CachedTexture* made = usedIfMade())
        return *made;
    if (auto it = making_.find(key_); it != making_.end()) {
        // Under way ahead of its use: finished now (or not here yet, as below).
        if (CachedTexture* made = advance(it->second, true))
            return *made;
        standIn_ = true;
        static const CachedTexture none;
        return none;
    }
    if (sized) {
        // A new size: a size transition when that happens frame after frame.
        pictureKey(r, false);
        Resizing& z = resizing_[key_];
        if (z.w == r.drawW && z.h == r.drawH) {
            z.streak = 0; // the size has settled
        } else {
            z.streak = z.lastFrame + 1 >= frame_ && z.streak > 0 ? z.streak + 1 : 1;
            z.w = r.drawW;
            z.h = r.drawH;
        }
        z.lastFrame = frame_;
        if (z.streak > kResizeStreak) {
            sized = false;
            standIn_ = true;
        }
        pictureKey(r, sized);
    }
    bool fresh = false;
    CachedTexture& e = lookup(fresh);
    if (fresh) {
        pending_ = false;
        OwnedSurface s = makePicture(r, sized);
        if (pending_) {
            // Not here yet: made when it has come, not remembered as missing; the frame
            // shows nothing in its place for the time being, so the next one is drawn again.
            standIn_ = true;
            entries_.erase(key_);
            static const CachedTexture none;
            return none;
        }
        store(e, std::move(s), inSixteenBits(r));
    }
    return e;
}

bool TextureCache::inSixteenBits(const PictureRequest& r) const {
    return sixteenBitsAt(r.variant) && isPlain(r);
}

std::size_t TextureCache::bytesOf(const PictureRequest& r) const {
    const std::string& f = *r.file;
    const bool jpeg = f.size() > 4 && (f.compare(f.size() - 4, 4, ".jpg") == 0 ||
                                       f.compare(f.size() - 5, 5, ".jpeg") == 0);
    return jpeg && inSixteenBits(r) ? r.bytes() / 2 : r.bytes();
}

void TextureCache::maskKey(int w, int h, const ShapeSpec& shape) {
    key_.clear();
    key_ += "M";
    key_ += char('0' + static_cast<int>(shape.kind));
    for (double v : {double(w), double(h), shape.bw, shape.bh, shape.radius, shape.strokeWidth}) {
        key_ += std::to_string(std::lround(v * 100));
        key_ += ',';
    }
}

bool TextureCache::hasMask(int w, int h, const ShapeSpec& shape) {
    maskKey(w, h, shape);
    return usedIfMade() != nullptr;
}

const CachedTexture& TextureCache::mask(int w, int h, const ShapeSpec& shape) {
    maskKey(w, h, shape);
    bool fresh = false;
    CachedTexture& e = lookup(fresh);
    if (fresh)
        store(e, OwnedSurface{shapeMask(w, h, shape)});
    return e;
}

TTF_Font* TextureCache::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(systemFontPath().c_str(), pixelSize);
    if (!f)
        logLine("cannot open the system font %s", systemFontPath().c_str());
    fonts_[pixelSize] = f;
    return f;
}

void TextureCache::textKey(const std::string& text, int pixelSize) {
    key_.clear();
    key_ += "T";
    key_ += std::to_string(pixelSize);
    key_ += '|';
    key_ += text;
}

bool TextureCache::hasText(const std::string& text, int pixelSize) {
    textKey(text, pixelSize);
    return usedIfMade() != nullptr;
}

const CachedTexture& TextureCache::text(const std::string& text, int pixelSize) {
    textKey(text, pixelSize);
    bool fresh = false;
    CachedTexture& e = lookup(fresh);
    if (fresh && !text.empty() && pixelSize > 0) {
        if (TTF_Font* f = font(pixelSize)) {
            OwnedSurface argb = argbOf(OwnedSurface{
                TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})});
            if (argb) {
                store(e, std::move(argb));
                e.opaque = false;
            }
        }
    }
    return e;
}

void TextureCache::endFrame() {
    if (stats_.bytes > budget_)
        releaseDownTo(budget_ * 3 / 4);
}

bool TextureCache::makeRoom(std::size_t bytes, std::size_t limit) {
    if (stats_.bytes + bytes > limit)
        releaseDownTo(limit > bytes ? limit - bytes : 0);
    return stats_.bytes + bytes <= limit;
}

// Releases the textures not used in the current frame, least lately used first, until the
// cache holds at most `target` bytes.
void TextureCache::releaseDownTo(std::size_t target) {
    std::vector<std::pair<std::uint64_t, const std::string*>> old;
    for (auto& [k, e] : entries_)
        if (e.tex && e.lastUsed < frame_)
            old.emplace_back(e.lastUsed, &k);
    std::sort(old.begin(), old.end());
    std::vector<std::string> drop;
    std::size_t bytes = stats_.bytes;
    for (auto& [used, k] : old) {
        if (bytes <= target)
            break;
        bytes -= entries_[*k].bytes;
        drop.push_back(*k);
    }
    for (auto& k : drop) {
        auto it = entries_.find(k);
        destroy(it->second);
        stats_.bytes -= it->second.bytes;
        --stats_.liveTextures;
        ++stats_.texturesFreed;
        entries_.erase(it);
    }
}

} // namespace eng
