/*
 * Takes one small picture through encoding and decoding, then feeds in damaged bytes. HalfRed()
 * serves both tests: its left half is red at half opacity, its right half empty. Bad image bytes
 * make Decode give an empty result, while bad SVG text makes FromSvg throw.
 */
#include "Host/Graphics/Texture.h"
#include "Tests/Host/Graphics/DrawingTest.h"

namespace host {
namespace {

Texture HalfRed() {
    return Texture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1">
        <path d="M0 0h1v1H0z" fill="red" opacity=".5"/></svg>)",
                            64, 40);
}

TEST(TextureTest, SurvivesEncodingAndDecoding) {
    const Texture png = Texture::Decode(HalfRed().EncodePng());
    EXPECT_EQ(png.Size(), (Vec2{64, 40}));
    EXPECT_LT(Difference(png.Pixel(8, 8), Red.WithAlpha(0.5f)), 0.01f);
    EXPECT_EQ(png.Pixel(56, 8).a, 0);

    const Texture jpeg = Texture::Decode(HalfRed().EncodeJpeg());
    EXPECT_EQ(jpeg.Size(), (Vec2{64, 40}));
    // JPEG has no alpha: red at half opacity comes out as if laid over white, (1, 0.5, 0.5), and
    // the empty half as white.
    EXPECT_LT(Difference(jpeg.Pixel(8, 8), {1, 0.5f, 0.5f, 1}), 0.03f);
    EXPECT_LT(Difference(jpeg.Pixel(56, 8), White), 0.03f);
}

TEST(TextureTest, RefusesWhatIsNotAWholePictureOfSensibleSize) {
    const std::string png = HalfRed().EncodePng();
    const std::string jpeg = HalfRed().EncodeJpeg();
    std::string hugeJpeg = jpeg;
    // Past the two marker bytes, two of length and one of precision come height and width, two
    // bytes each: 0x3e80 is 16000.
    hugeJpeg.replace(jpeg.find("\xff\xc0") + 5, 4, "\x3e\x80\x3e\x80");  // 16000 x 16000

    for (const std::string& bytes :
         {std::string(), std::string("<html>Not found</html>"), png.substr(0, 20), png.substr(0, png.size() / 2),
          jpeg.substr(0, 3), jpeg.substr(0, jpeg.size() - 20), hugeJpeg}) {
        EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size();
    }
    EXPECT_THROW(Texture::FromSvg("<svg", 8, 8), std::runtime_error);
}

}  // namespace
}  // namespace host
