/*
 * Checks text from markup to pixels: which tags count, what fits, where a cut or the caret may
 * fall, and which glyphs are drawn. The tests work on one small text box and change its settings
 * as they go, so later lines of a test depend on earlier ones. Indices are byte offsets into
 * UTF-8, and they should fall only between whole grapheme clusters.
 */
#include <set>

#include "Host/Graphics/MeshEffect.h"
#include "Host/Graphics/Raster/Bitmap.h"
#include "Host/Graphics/Text.h"
#include "Tests/Host/Graphics/DrawingTest.h"

namespace host {
namespace {

class TextTest : public DrawingTest {
protected:
    // Draws the text and returns an id for the picture, so two texts look alike exactly when their
    // ids match.
    uint64_t LookOf(std::string content) {
        text->SetText(std::move(content));
        return Shot().Pixels()->id;
    }

    Handle<Text> text = Make<Text>({400, 130}, Blue);
};

TEST_F(TextTest, KnowsThreeTagsAndShowsAnyOtherAsItStands) {
    // Tags may close in the wrong order or not at all. A closing tag without an opening one, an
    // unknown tag or a bad value stays visible. The last text needs its length of 9, because the
    // zero byte would otherwise end it.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<color=#f00>b</b></color><size=20>c</size>", "abc"},
        {"<b>never closed", "never closed"},
        {"1 < 2 > 0 </b> <i>x</i> <color=nope> <size=-1> &amp;",
         "1 < 2 > 0 </b> <i>x</i> <color=nope> <size=-1> &amp;"},
        {std::string("bad \xff\xc3 \0!", 9), "bad ?? ?!"},
    };
    for (const auto& [source, drawn] : cases) {
        text->SetText(source);
        EXPECT_EQ(text->DrawnText(), drawn);
    }
    EXPECT_GT(text->Measure("<b>wide</b>", 48).x, text->Measure("wide", 48).x);
    EXPECT_NEAR(text->Measure("<size=96>wide</size>", 48).x, text->Measure("wide", 96).x, 0.5f);

    const uint64_t tagged = LookOf("<color=#ff0000>red</color>");
    text->SetColor(Red);
    EXPECT_EQ(LookOf("red"), tagged);
    text->SetRichText(false);
    text->SetText("<b>a</b>");
    EXPECT_EQ(text->DrawnText(), "<b>a</b>");
}

TEST_F(TextTest, WrapsAndTellsWhatFits) {
    const std::string sentence = "Drag every number into the empty cell where it belongs";
    const TextFit large = text->Fit(sentence, 48);
    EXPECT_FALSE(large.fits);
    // The bytes that fit include the space at which the line breaks.
    EXPECT_EQ(sentence.substr(0, large.visibleBytes), "Drag every number into the ");
    EXPECT_TRUE(text->Fit(sentence, 28).fits);
    EXPECT_FALSE(large.breaksWord);
    // One word wider than the box has to be broken inside, which callers can tell from a text that
    // is merely too long.
    EXPECT_TRUE(text->Fit("Datenschutzeinstellungen", 48).breaksWord);

    text->SetText(sentence);
    text->SetOverflows(false);
    EXPECT_EQ(text->LineCount(), 2);
    // The preferred width must be enough for the whole sentence on one line; a little less would
    // wrap or cut it.
    text->Object().SetSize({text->PreferredWidth(), 60});
    EXPECT_EQ(text->DrawnText(), sentence);
}

TEST_F(TextTest, CutsOnlyBetweenGraphemeClusters) {
    // A consonant with a vowel sign and a tone mark: three code points and nine bytes, but one
    // cluster.
    const std::string cluster = "ที่";
    std::string thai;
    for (int i = 0; i < 40; ++i) thai += cluster;
    for (const bool wraps : {true, false}) {
        text->SetWraps(wraps);
        const std::string cut = text->CutToFit(thai, 48);
        EXPECT_TRUE(cut.ends_with(cluster + "...")) << cut;
        EXPECT_TRUE(text->Fit(cut, 48).fits);
        // With one cluster more the text no longer fits, so the cut has kept as much as it could.
        EXPECT_FALSE(text->Fit(cluster + cut, 48).fits);
    }
}

TEST_F(TextTest, TheCaretFindsItsWayThroughLinesAndClusters) {
    text->SetText("one e\u0301 and some more words\n\nlast\n");
    // The e takes one byte and its accent two, so the caret goes from 4 straight to 7.
    EXPECT_EQ(text->NextIndex(4), 7u);
    EXPECT_EQ(text->PreviousIndex(7), 4u);
    const size_t end = text->GetText().size();
    // The middle of the caret at an index must lead back to that index, also across wrapped and
    // empty lines.
    for (size_t index = 0; index < end; index = text->NextIndex(index)) {
        EXPECT_EQ(text->IndexAt(text->CaretRect(index).Center()), index);
    }
    EXPECT_EQ(text->IndexAt({0, -9999}), end);
    // After the last line break the caret stands on a line of its own, below the one that the
    // break ends.
    EXPECT_LT(text->CaretRect(end).min.y, text->CaretRect(end - 1).min.y);

    // The first paragraph wraps once, so a range within it needs two rectangles.
    const std::vector<Rect> rects = text->RangeRects(1, text->GetText().find('\n'));
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].min, text->CaretRect(1).min);
}

TEST_F(TextTest, HasGlyphsForEveryScriptInTheFormsOfTheLanguage) {
    text->SetText("Åß İş ợ Ωё ґ ไทย हिन्दी 日本語 한국어 繁體 ×÷−…");
    EXPECT_FALSE(text->HasMissingGlyphs());
    // A code point for private use, for which no font is expected to have a glyph.
    text->SetText("\U0010FF00");
    EXPECT_TRUE(text->HasMissingGlyphs());

    // The same characters are written differently in the five regions, so each language hint has
    // to give a picture of its own.
    std::set<uint64_t> looks;
    for (const char* culture : {"zh-CN", "zh-TW", "zh-HK", "ja", "ko"}) {
        Text::SetLanguageHint(culture);
        looks.insert(LookOf("骨直返曜海"));
    }
    EXPECT_EQ(looks.size(), 5u);
}

TEST_F(TextTest, StackedMarksKeepClearOfTheLineAboveAtTheTightestSpacing) {
    // Changes nothing and keeps a copy of the glyph boxes from the last drawing.
    struct Recorder : MeshEffect {
        void ModifyMesh(std::vector<GlyphQuad>& quads) override { seen = quads; }
        std::vector<GlyphQuad> seen;
    };
    const Recorder& recorder = text->Object().Add<Recorder>();
    text->SetLineSpacing(0.6f);
    for (const std::string line : {"gjpÄÖ", "ผู้ที่สุด", "पूर्ण खींचें"}) {
        LookOf(std::string(line).append("\n").append(line));
        const std::vector<GlyphQuad>& quads = recorder.seen;
        ASSERT_FALSE(quads.empty());
        // Both lines hold the same text, so the first half of the boxes belongs to the upper line
        // and the second half to the lower.
        for (size_t upper = 0; upper < quads.size() / 2; ++upper) {
            for (size_t lower = quads.size() / 2; lower < quads.size(); ++lower) {
                EXPECT_TRUE(quads[upper].rect.Intersection(quads[lower].rect).IsEmpty()) << line;
            }
        }
    }
}

TEST_F(TextTest, AnEffectMovesAndColoursGlyphs) {
    struct Lift : MeshEffect {
        void ModifyMesh(std::vector<GlyphQuad>& quads) override {
            // A copy and not a reference, because push_back may move the boxes to new memory.
            const Rect rect = quads[0].rect;
            quads.push_back({{rect.min + Vec2{0, 400}, rect.max + Vec2{0, 400}}, Red, Blue, quads[0].glyph});
        }
    };
    text->SetFontSize(300);
    text->SetText("I");
    text->Object().Add<Lift>();
    const Texture shot = Shot();
    EXPECT_EQ(At(shot, {0, 0}), Blue);
    // The copy of the letter is centred at 400, so 495 is near its top and 305 near its bottom:
    // the first colour belongs to the top, and the second to the bottom.
    EXPECT_LT(Difference(At(shot, {0, 495}), Red), 0.15f);
    EXPECT_LT(Difference(At(shot, {0, 305}), Blue), 0.15f);
}

}  // namespace
}  // namespace host
