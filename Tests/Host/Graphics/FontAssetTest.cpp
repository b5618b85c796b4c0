// Pango falls back to any installed font without a word, so a missing package or a typing error in fonts.txt would
// otherwise only show as a slightly different look.

#include <pango/pango.h>

#include "Host/Graphics/Text.h"
#include "Host/Graphics/Type/FontFace.h"
#include "Host/Graphics/Type/Typesetter.h"
#include "Tests/Support/HostTest.h"

namespace host {
namespace {

TEST_F(HostTest, TheTwoFontAssetsAreInterMediumAndSemiBold) {
    for (const auto& [font, weight] : {std::pair{"GoogleSans_Medium", PANGO_WEIGHT_MEDIUM},
                                       std::pair{"GoogleSans_SemiBold", PANGO_WEIGHT_SEMIBOLD}}) {
        ASSERT_TRUE(Text::HasFont(font)) << font;
        const auto shaped =
            Typesetter::Instance().Shape("Sumlace 1089", {.font = font, .fontSize = 48, .rich = false}, std::nullopt);
        for (const Glyph& glyph : shaped->lines.at(0).glyphs) {
            ASSERT_TRUE(glyph.face) << font;
            const Owned<PangoFontDescription, pango_font_description_free> described(
                pango_font_describe(glyph.face->font.get()));
            EXPECT_STREQ(pango_font_description_get_family(described.get()), "Inter") << font;
            EXPECT_EQ(pango_font_description_get_weight(described.get()), weight) << font;
        }
    }
}

}  // namespace
}  // namespace host
