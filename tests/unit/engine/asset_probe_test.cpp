// Pictures fetched on demand (the browser build): a file still on its way is asked for again
// at the next frame instead of being taken for missing, and a variant the host does not have
// gives way to the next smaller one.

#include "engine/assets.h"
#include "engine/render/texture_cache.h"
#include "tests/unit/engine/render_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class AssetProbeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        cache_ = std::make_unique<eng::TextureCache>(sdl_);
        eng::setAssetProbe([this](const std::string& path) {
            ++asked_[relative(path)];
            auto it = states_.find(relative(path));
            return it == states_.end() ? eng::AssetState::Present : it->second;
        });
    }
    void TearDown() override {
        eng::setAssetProbe(nullptr);
        cache_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    std::string relative(const std::string& path) const {
        return path.substr(eng::assetRoot().size());
    }
    const eng::CachedTexture& picture(const std::string& file, int variant) {
        eng::PictureRequest r;
        r.file = &file;
        r.variant = variant;
        cache_->beginFrame();
        const eng::CachedTexture& t = cache_->picture(r);
        cache_->endFrame();
        return t;
    }

    testing_support::FixtureAssets assets_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<eng::TextureCache> cache_;
    std::map<std::string, eng::AssetState> states_;
    std::map<std::string, int> asked_;
};

TEST_F(AssetProbeTest, APendingPictureIsMadeOnceItHasCome) {
    states_["assets/fx/v@2x.png"] = eng::AssetState::Pending;
    EXPECT_EQ(picture("assets/fx/v.png", 2).tex, nullptr);
    EXPECT_EQ(picture("assets/fx/v.png", 2).tex, nullptr);
    // Still waiting: not fallen back to the smaller variant, and asked for again each time.
    EXPECT_EQ(asked_["assets/fx/v.png"], 0);
    EXPECT_EQ(asked_["assets/fx/v@2x.png"], 2);
    states_.erase("assets/fx/v@2x.png");
    const eng::CachedTexture& t = picture("assets/fx/v.png", 2);
    ASSERT_NE(t.tex, nullptr);
    EXPECT_EQ(t.w, 16); // the @2x variant
    picture("assets/fx/v.png", 2);
    EXPECT_EQ(asked_["assets/fx/v@2x.png"], 3) << "once made it is kept";
}

TEST_F(AssetProbeTest, AnAbsentVariantGivesWayToTheNextSmallerOne) {
    states_["assets/fx/v@2x.png"] = eng::AssetState::Absent;
    const eng::CachedTexture& t = picture("assets/fx/v.png", 2);
    ASSERT_NE(t.tex, nullptr);
    EXPECT_EQ(t.w, 8);
    states_["assets/fx/c.png"] = eng::AssetState::Absent;
    EXPECT_EQ(picture("assets/fx/c.png", 1).tex, nullptr);
    picture("assets/fx/c.png", 1);
    EXPECT_EQ(asked_["assets/fx/c.png"], 1) << "a missing picture is not asked for again";
}

} // namespace
