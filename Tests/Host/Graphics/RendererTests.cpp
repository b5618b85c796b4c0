/*
 * Checks the renderer by its pixels: partial redraws, nine-slices, fills, clips, letterboxes,
 * tints and sprites. Whole pictures are compared by the id of their pixels, which has to be equal
 * for equal pictures even when different renderers drew them. Shapes are checked at chosen points
 * instead, close to the edges where a mistake would show.
 */
#include "Host/Graphics/Raster/BitmapCache.h"
#include "Host/Graphics/RawImage.h"
#include "Host/Runtime/Resources.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Scene/RectClip.h"
#include "Host/Template/Templates.h"
#include "Tests/Host/Graphics/DrawingTest.h"

namespace host {
namespace {

using RendererTest = DrawingTest;

TEST_F(RendererTest, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingAfresh) {
    SceneObject& sampler = Templates::Instantiate("DrawingSampler", root);
    SceneObject& card = *sampler.FindChild("Card");
    SceneObject& button = *sampler.FindChild("Button");
    // The changes build on one another: each finds the scene as the one before left it, so their
    // order matters.
    const std::function<void()> changes[] = {
        [&] { Advance(0.3); },
        [&] {
            card.SetAnchoredPosition({33, -1100});
        },
        [&] { card.SetSiblingIndex(99); },
        [&] {
            card.SetSize({900, 411});
        },
        [&] { card.Add<CanvasGroup>().SetAlpha(0.5f); },
        [&] { button.SetScale(0.83f); },
        [&] { button.SetRotation(10); },
        [&] { button.Get<Image>()->SetSprite(Sprite::Load("btn_green")); },
        [&] { card.SetActive(false); },
        [&] { sampler.SetActive(false); },
    };
    // This renderer lives through all the changes and may keep what it drew before, while Shot
    // starts from nothing.
    Renderer running(Width, Height);
    uint64_t before = running.Capture().Pixels()->id;
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        const uint64_t after = running.Capture().Pixels()->id;
        // A change that leaves the picture as it was would prove nothing about redrawing.
        EXPECT_NE(after, before);
        EXPECT_EQ(after, Shot().Pixels()->id);
        before = after;
    }
}

TEST_F(RendererTest, TranslucentNineSlicesHaveNoSeams) {
    // Half blue over white. Where two slices overlapped, red and green would fall to 0.25, and a
    // gap between them would let the white through; both are far outside the tolerance of 0.02.
    const Color blended{0.5f, 0.5f, 1, 1};
    // The odd offset keeps the slice edges off the pixel grid, where seams would show.
    Image& image = Make<Image>({}, Blue.WithAlpha(0.5f), {0.7f, 1.3f});
    image.SetSprite(Sprite::Load("shape_round_56"));
    for (const Vec2 size : {Vec2{1001, 1503}, Vec2{301, 203}, Vec2{903, 41}, Vec2{57, 57}}) {
        for (const float degrees : {0.0f, 25.0f}) {
            image.Object().SetSize(size);
            image.Object().SetRotation(degrees);
            const Texture shot = Shot();
            const Affine turn = Affine::From({}, degrees, {1, 1});
            for (const Axis axis : {Horizontal, Vertical}) {
                // Walks from the middle both ways along each axis of the turned image. It steps by
                // 2, half a pixel of the picture, so that no column is skipped, and stops 12 short
                // of the edge to keep clear of the smoothed border.
                for (Vec2 point; point[axis] < size[axis] / 2 - 12; point[axis] += 2) {
                    ASSERT_LT(Difference(At(shot, turn.Apply(point)), blended), 0.02f) << size.x << " " << degrees;
                    ASSERT_LT(Difference(At(shot, turn.Apply(-point)), blended), 0.02f) << size.x << " " << degrees;
                }
            }
        }
    }
}

TEST_F(RendererTest, FillsCornersAndOutlinesLeaveOutTheRightParts) {
    struct Case {
        const char* name;
        std::function<void(Image&)> setUp;
        std::string_view quarters;  // top left, top right, bottom left, bottom right
    };
    // The inner function copies the method and the amount, since it runs long after this call has
    // returned.
    const auto fill = [](FillMethod method, float amount) {
        return [=](Image& image) {
            image.SetFillMethod(method);
            image.SetFillAmount(amount);
        };
    };
    // A radial fill starts at the top and runs clockwise, so a quarter covers the top right and
    // three quarters leave out the top left. The corner mask names the corners that are rounded;
    // the others stay square.
    const Case cases[] = {
        {"quarter turn", fill(FillMethod::Radial360, 0.25f), ".#.."},
        {"three quarters", fill(FillMethod::Radial360, 0.75f), ".###"},
        {"empty", fill(FillMethod::Radial360, 0), "...."},
        {"from the left", fill(FillMethod::Horizontal, 0.5f), "#.#."},
        {"from the bottom", fill(FillMethod::Vertical, 0.5f), "..##"},
        {"outline", [](Image& image) { image.SetOutlineWidth(4); }, "...."},
        {"two round corners",
         [](Image& image) {
             image.SetCornerRadius(150);
             image.SetCornerMask(TopLeftCorner | BottomRightCorner);
         },
         ".##."},
    };
    for (const Case& test : cases) {
        Image& image = Make<Image>({400, 400}, Red);
        test.setUp(image);
        const Texture shot = Shot();
        std::string quarters;
        // The points lie 20 inside each corner of the square. That is beyond an outline of 4, and
        // outside a corner of radius 150, whose centre is 130 away in both directions, or about
        // 184.
        for (const Vec2 point : {Vec2{-180, 180}, Vec2{180, 180}, Vec2{-180, -180}, Vec2{180, -180}}) {
            quarters += At(shot, point) == Red ? '#' : At(shot, point) == White ? '.' : '?';
        }
        EXPECT_EQ(quarters, test.quarters) << test.name;
        // Hidden, so that the next case is drawn on white again.
        image.SetActive(false);
    }
}

TEST_F(RendererTest, ClipsAndLetterboxes) {
    Image& frame = Make<Image>({200, 200}, White);
    frame.Object().Add<RectClip>();
    Make<Image>({5000, 5000}, Red).Object().SetParent(&frame.Object());
    // The clip ends 100 from the middle, which is column 160 of the picture. The two points fall
    // on columns 159 and 160, directly on either side of it.
    EXPECT_EQ(At(Shot(), {98, 98}), Red);
    EXPECT_EQ(At(Shot(), {102, 0}), White);

    Make<Image>({5000, 5000}, Blue);
    // The extra 200 columns are split evenly, so the scene covers columns 100 to 369, and even an
    // oversized graphic must not spill into the bars.
    const Texture wide = Renderer(Width + 200, Height).Capture();
    EXPECT_NE(wide.Pixel(99, 10), Blue);
    EXPECT_EQ(wide.Pixel(100, 10), Blue);
    EXPECT_EQ(wide.Pixel(Width + 99, 10), Blue);
    EXPECT_NE(wide.Pixel(Width + 100, 10), Blue);
}

TEST_F(RendererTest, ARawImageShowsTheChosenPartOfItsTextureTinted) {
    RawImage& image = Make<RawImage>({400, 400}, White);
    image.SetTexture(Texture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">
        <path d="M0 0h2v1H0z" fill="#f0f"/><path d="M0 1h2v1H0z" fill="#00f"/></svg>)",
                                      64, 64));
    // The upper half of the texture is magenta, and multiplied by yellow only its red is left.
    image.SetColor({1, 1, 0, 1});
    EXPECT_EQ(At(Shot(), {0, 150}), Red);
    image.SetColor(White);
    // The rectangle counts from the bottom of the texture, so it picks the blue half, which now
    // fills the upper part of the image too.
    image.SetUvRect({{0, 0}, {1, 0.5f}});
    EXPECT_EQ(At(Shot(), {0, 150}), Blue);
}

TEST_F(RendererTest, EverySpriteLoadsAndDrawsSomething) {
    // A sprite with the same id as an empty bitmap of this size has drawn nothing.
    const uint64_t blank = Texture(Bitmap(32, 32)).Pixels()->id;
    for (const std::string& name : Resources::NamesBelow("Art")) {
        EXPECT_NE(Sprite::Load(name).Rasterize(32, 32).Pixels()->id, blank) << name;
    }
    EXPECT_FALSE(Sprite::TryLoad("no_such_sprite"));
    EXPECT_THROW(Sprite::Load("no_such_sprite"), std::runtime_error);
}

TEST_F(RendererTest, AGreyscaleSpriteIsNotMistakenForItsColouredTwin) {
    const Sprite green = Sprite::Load("btn_green");
    // Both have the same size and come from the same sprite, so a cache that told them apart by
    // name and size alone would show one picture twice.
    Make<Image>({400, 200}, Color{1, 1, 1, 1}, {0, 200}).SetSprite(green);
    Make<Image>({400, 200}, Color{1, 1, 1, 1}, {0, -200}).SetSprite(green.Greyscale());
    const Texture shot = Shot();
    const Color coloured = At(shot, {0, 200}), grey = At(shot, {0, -200});
    EXPECT_GT(coloured.g, coloured.r + 0.2f);
    EXPECT_LT(Difference(grey, {grey.r, grey.r, grey.r, 1}), 0.01f);
    EXPECT_NEAR(grey.r, 0.5f, 0.1f);
}

TEST(BitmapCacheTest, StaysWithinItsBudgetAndKeepsWhatIsInUse) {
    BitmapCache cache(100'000);
    int made = 0;
    const auto make = [&] { return ++made, Bitmap(50, 50); };
    for (uint64_t frame = 1; frame <= 100; ++frame) {
        cache.Get(0, make);
        cache.Get(frame, make);
        cache.EndFrame();
        ASSERT_LE(cache.ByteCount(), 100'000u);
    }
    // Entry 0 is asked for in every frame and must be made only once, although it is the oldest.
    // With the 100 others that makes 101.
    EXPECT_EQ(made, 101);
}

}  // namespace
}  // namespace host
