/*
 * Plays whole gestures on one scene that holds the controls, and checks values, events, scroll
 * positions and pictures. The fixture builds the scene anew for each test and lets it settle, so a
 * test starts at rest with the rows at the top. Gestures run through the input system frame by
 * frame, so hit testing, focus and the contest between nested views take part. Many tests end by
 * asking whether the loop may sleep, since an animation that does not finish would keep it
 * drawing.
 */
#include "Host/Controls/Dropdown.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/ListAdapter.h"
#include "Host/Controls/Slider.h"
#include "Host/Controls/Toggle.h"
#include "Host/Graphics/Image.h"
#include "Host/Graphics/RawImage.h"
#include "Host/Graphics/Renderer.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Resources.h"
#include "Host/Template/Templates.h"
#include "Tests/Host/GestureTest.h"

namespace host {
namespace {

// A list of twelve numbers that fills itself on waking, so the scene needs no test code to give it
// items.
class GalleryStrip : public ListAdapter<int> {
protected:
    void Awake() override {
        ListAdapter::Awake();
        RefreshData({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    }
    void BindItem(SceneObject& view, const int& number) override {
        view.GetInChildren<Text>()->SetText(std::to_string(number));
    }
};
HOST_COMPONENT(GalleryStrip);

/// The template "Gallery" holds one of every element of the host.
class GalleryTest : public GestureTest {
protected:
    GalleryTest() {
        Templates::Instantiate("Gallery");
        // The picture goes from SVG to PNG and back to a texture, so the encoder and the decoder
        // both run before it is shown.
        const std::string png = Texture::FromSvgFile(*Resources::FindBelow("Art", "app_icon"), 128, 128).EncodePng();
        Named<RawImage>("Photo").SetTexture(Texture::Decode(png));
        // Long enough for the opening clip to finish; the first test relies on the state it
        // leaves.
        Advance(3);
    }

    void Type(const std::string& text) {
        Play([&] { Input::TextInput(text); });
    }
    void Hit(KeyCode key, KeyModifiers modifiers = {}) {
        Play([=] { Input::Key(key, modifiers); });
    }
    // Zero at the top and growing as the content moves up; negative when it is pulled down past
    // its start.
    static float Scrolled() { return Named("Rows/Content").AnchoredPosition().y; }
    // Tests the middle of the caret mark against the text area, so a caret that is half cut at the
    // edge may still count.
    static bool CaretIsInSight(const std::string& field) {
        return Named(field + "/TextArea").ScreenRect().Contains(Middle(field + "/Mark"));
    }
};

TEST_F(GalleryTest, EveryElementBuildsDrawsAndComesToRest) {
    for (const Text* text : Named("Gallery").GetAllInChildren<Text>()) {
        EXPECT_FALSE(text->HasMissingGlyphs()) << text->GetText();
    }
    EXPECT_FLOAT_EQ(Named<Image>("Ring").FillAmount(), 0.7f) << "the clip has played";
    EXPECT_TRUE(TakeLog(LogType::Warning).empty());
    EXPECT_TRUE(IsIdle());

    Renderer renderer(540, 960);
    const std::string before = renderer.Capture().EncodePng();
    Tap("Toggle");
    // The first tap must change the picture and the second must bring back the same bytes, so no
    // trace of a press may remain.
    EXPECT_NE(renderer.Capture().EncodePng(), before);
    Tap("Toggle");
    EXPECT_EQ(renderer.Capture().EncodePng(), before);
}

TEST_F(GalleryTest, AButtonNeedsNoGraphicAndClicksOnlyWhileInteractableAndEnabled) {
    auto& button = Named<Button>("BareButton");
    int clicks = 0;
    button.OnClick.Add(this, [&] { ++clicks; });
    Tap("BareButton");
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap("BareButton");
    // Interactable is restored before the button is disabled, so each of the two states has to
    // stop a tap by itself.
    button.SetInteractable(true);
    button.SetEnabled(false);
    Tap("BareButton");
    EXPECT_EQ(clicks, 1);
}

TEST_F(GalleryTest, SliderFollowsThePointerWithinItsRange) {
    auto& slider = Named<Slider>("Slider");
    Tap("Slider");
    EXPECT_NEAR(slider.Value(), 5, 0.01);
    EXPECT_NEAR(Named("Slider/Fill").Size().x, slider.Object().Size().x / 2, 0.1);
    // From the middle, 900 to the right lies beyond the end of the slider, so the value stops at
    // exactly 10 and the middle of the handle on the right edge.
    Drag(Middle("Slider"), {900, 0});
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_NEAR(Middle("Slider/Handle").x, slider.Object().ScreenRect().max.x, 0.1);
}

TEST_F(GalleryTest, DropdownChoosesAnOptionAndATapOutsideOnlyClosesIt) {
    auto& dropdown = Named<Dropdown>("Dropdown");
    std::vector<int> chosen;
    dropdown.OnValueChanged.Add(this, [&](int index) { chosen.push_back(index); });

    Tap("Dropdown");
    // The point 20 below the middle of Item3 lies outside the visible list. A hit there must not
    // count as part of it, although the item itself reaches that far.
    EXPECT_FALSE(Input::HitTest(Middle("Item3") - Vec2{0, 20})->IsWithin(dropdown.List())) << "the list clips";
    Tap("Item2");
    EXPECT_EQ(Named<Text>("Dropdown/Label").GetText(), "Hard");
    Tap("Dropdown");
    // The tap outside closes the list and goes no further: the toggle is still on, and the
    // listener has heard only the earlier choice, index 2.
    Tap("Toggle");
    EXPECT_FALSE(dropdown.List().IsActiveSelf());
    EXPECT_TRUE(Named<Toggle>("Toggle").IsOn());
    EXPECT_EQ(chosen, std::vector{2});
}

TEST_F(GalleryTest, AScrollTakesThePressFromAButtonButAnUnsteadyTapDoesNot) {
    int clicks = 0;
    Named<Button>("Row1").OnClick.Add(this, [&] { ++clicks; });
    // A press that wanders 15 is still a click, and the rows stay put. At 250 the scroll view
    // takes the press, and the content moves by the whole 250, with nothing lost to the distance
    // it took to recognise the drag.
    Drag(Middle("Row1"), {0, 15});
    EXPECT_EQ(clicks, 1);
    Drag(Middle("Row1"), {0, 250});
    Advance(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Scrolled(), 250, 0.1);
}

TEST_F(GalleryTest, AFlickGlidesAndTheEndsSpringBack) {
    Press(Middle("Rows"));
    // 240 in four frames is 60 a frame, and letting go at once keeps that speed. The glide must
    // reach the bottom, where the normalized position is 0, and stop there.
    MoveBy({0, 240}, 4);
    Release();
    Advance(3);
    EXPECT_NEAR(Named<ScrollView>("Rows").NormalizedPosition().y, 0, 1e-4);
    EXPECT_TRUE(IsIdle());

    Named<ScrollView>("Rows").SetNormalizedPosition({0, 1});
    Press(Middle("Rows"));
    MoveBy({0, -300});
    // A pull of 300 past the top moves the content by only 50 to 200, because it resists; on
    // release it returns to 0.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -200);
    Release();
    Advance(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    EXPECT_TRUE(IsIdle());
}

TEST_F(GalleryTest, NestedViewsEachTakeTheirOwnDirection) {
    auto& strip = Named<RecyclingList>("Strip");
    // Both drags are slightly askew. The main direction decides which view gets the drag, and the
    // other must not move at all, not even by the small part that runs its way.
    Drag(Middle("Strip"), {-300, 20});
    const float progress = strip.ScrollProgress();
    EXPECT_GT(progress, 0);
    EXPECT_EQ(Scrolled(), 0);

    Drag(Middle("Strip"), {-20, 250});
    EXPECT_EQ(strip.ScrollProgress(), progress);
    EXPECT_NEAR(Scrolled(), 250, 0.1);
}

TEST_F(GalleryTest, TheWheelStopsAtTheEndsUnlessAListenerSetsTheLimits) {
    auto& rows = Named<ScrollView>("Rows");
    const auto turn = [&](float notches) {
        Input::Wheel(Middle("Row1"), {0, notches});
        Advance(1);
        return Scrolled();
    };
    EXPECT_NEAR(turn(5), 0, 0.01);

    // Without limits of its own the view would follow the wheel past the top. The listener moves
    // the content back to -100 from within the event, and that position must hold without waking
    // the loop again.
    rows.SetMovement(ScrollMovement::Unrestricted);
    rows.OnValueChanged.Add(this, [&](Vec2) {
        if (Scrolled() < -100) rows.Content().SetAnchoredPosition({0, -100});
    });
    EXPECT_EQ(turn(5), -100);
    EXPECT_TRUE(IsIdle());
}

TEST_F(GalleryTest, AFieldEditsByCharactersWordsAndSelection) {
    auto& field = Named<InputField>("Line");
    std::vector<std::string> ended;
    field.OnEndEdit.Add(this, [&](const std::string& value) { ended.push_back(value); });
    Type("unheard");
    Tap("Line");
    // The tag is drawn as typed, so a field does not read its text as markup.
    Type("one <b>twö");
    EXPECT_FALSE(field.Placeholder()->IsRunning());
    EXPECT_EQ(field.TextComponent().DrawnText(), "one <b>twö");

    // Backspace removes the whole ö and leaves "one <b>tw". The word selection reaches back to the
    // space, so Cut takes "<b>tw" and leaves "one ". Delete at the start makes it "ne ", and Paste
    // puts the cut text in front. Enter ends the edit, so what is typed afterwards is not heard.
    Hit(KeyCode::Backspace);
    Hit(KeyCode::Left, {.shift = true, .control = true});
    Hit(KeyCode::Cut);
    Hit(KeyCode::Home);
    Hit(KeyCode::Delete);
    Hit(KeyCode::Paste);
    Hit(KeyCode::Enter);
    Type("unheard");
    EXPECT_EQ(ended, std::vector<std::string>{"<b>twne "});
    Advance(1);
    EXPECT_TRUE(IsIdle());
}

TEST_F(GalleryTest, PastedTextIsCleanedAndCutToTheLimit) {
    auto& field = Named<InputField>("Line");
    field.SetCharacterLimit(5);
    field.Focus();
    // The line break and the control character vanish, the tab becomes a space and the broken byte
    // a replacement character. Five characters are then kept, so the limit counts characters
    // rather than bytes, and what was dropped uses up none of it.
    Input::SetClipboard("é\r\n\x01語\t\xFFxyz");
    Hit(KeyCode::Paste);
    EXPECT_EQ(field.Value(), "é語 \uFFFDx");
}

TEST_F(GalleryTest, ACompositionShowsButCountsOnlyOnceItIsCommitted) {
    auto& field = Named<InputField>("Line");
    std::vector<std::string> values;
    field.OnValueChanged.Add(this, [&](const std::string& value) { values.push_back(value); });
    field.Focus();
    Input::TextEditing("にほん");
    // During a composition Enter belongs to the input method: it must neither end the edit nor
    // commit the text.
    Hit(KeyCode::Enter);
    EXPECT_EQ(field.TextComponent().GetText(), "にほん");
    Type("日本");
    Input::TextEditing("ご");
    // Moving the focus away drops the unfinished composition, so listeners hear of the committed
    // text alone, and once.
    Tap("BareButton");
    EXPECT_EQ(field.TextComponent().GetText(), "日本");
    EXPECT_EQ(values, std::vector<std::string>{"日本"});
}

TEST_F(GalleryTest, LongTextScrollsWithTheCaret) {
    for (const std::string name : {"Line", "Lines"}) {
        Tap(name);
        // 200 characters overflow both the single line and the box of several lines, so the view
        // must follow the caret to the end, and back again after Control and Home.
        for (int i = 0; i < 40; ++i) Type("word ");
        EXPECT_TRUE(CaretIsInSight(name)) << name;
        Hit(KeyCode::Home, {.control = true});
        EXPECT_TRUE(CaretIsInSight(name)) << name;
    }

    // The field still has the focus, and the new value puts the caret at its end. Enter adds a
    // line here instead of ending the edit, and Up keeps the column: from behind the a in the
    // second line to behind the a in the first.
    Named<InputField>("Lines").SetValue("ab");
    Hit(KeyCode::Enter);
    Type("a");
    Hit(KeyCode::Up);
    Type("-");
    EXPECT_EQ(Named<InputField>("Lines").Value(), "a-b\na");
}

}  // namespace
}  // namespace host
