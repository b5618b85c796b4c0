/*
 * Writes XML templates to the test's own asset folder, restarts the app so that it finds them, and
 * builds objects from them by name. The first tests look at includes, edits and error messages.
 * The others play clips that a template declares, moving the clock and checking poses, events and
 * how long the loop may sleep.
 */
#include "Host/Effects/ClipPlayer.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Scene/Scene.h"
#include "Host/Template/Templates.h"
#include "Tests/Support/HostTest.h"

namespace host {
namespace {

// Bind ties _knob to the CanvasGroup on the widget named "Knob"; a template without that widget
// can't be built as this component.
class NeedsAKnob : public Component {
    void Bind(Binder& bind) override { bind("Knob", _knob); }

    Handle<CanvasGroup> _knob;
};
// Makes the class known by name, so that a template can use it as a tag or in an "as" attribute.
HOST_COMPONENT(NeedsAKnob);

class TemplatesTest : public HostTest {
protected:
    // Each name becomes a file in the Layout folder, and a name used before is overwritten.
    // Restart destroys the scene, so objects must be created after this call.
    void Install(std::initializer_list<std::pair<const char*, const char*>> templates) {
        options.extraAssets = folder.Path() / "assets";
        for (const auto& [name, xml] : templates) {
            WriteFileAtomically(options.extraAssets / "Layout" / (std::string(name) + ".xml"), xml);
        }
        Restart();
    }
};

TEST_F(TemplatesTest, AnIncludeIsEditedWithoutChangingItsOriginal) {
    // The include finds TestFrame although it writes the name in lower case, and its width
    // replaces only the 400 of "400,200".
    Install({{"TestFrame", R"(<Object size="400,200"><Object name="Card" anchor="fill" inset="10,20">
                                <Object name="Knob" anchor="top-right"><Add.CanvasGroup alpha="0.5"/></Object>
                              </Object></Object>)"},
             {"TestUser", R"(<Include template="testframe" as="NeedsAKnob" name="User" width="600">
                               <Edit target="Knob" pos="-5,0"><Add.CanvasGroup alpha="0.25"/><Object name="Dot"/></Edit>
                             </Include>)"}});
    const SceneObject& user = Templates::Instantiate<NeedsAKnob>("TestUser").Object();
    SceneObject& knob = *user.FindChild("Card/Knob");
    // User is 600 by 200 around (540, 960), so its top right corner is (840, 1060). The inset of
    // 10 and 20 brings Card's to (830, 1040), and the edit moves Knob 5 to the left.
    EXPECT_EQ(knob.ScreenRect().max, (Vec2{825, 1040}));
    EXPECT_EQ(knob.Get<CanvasGroup>()->Alpha(), 0.25f);
    // The clone copies the live object, along with the Dot that the edit added.
    EXPECT_TRUE(Templates::Clone(knob).FindChild("Dot"));
    // A fresh TestFrame still has its own alpha: the edit touched only the including copy.
    EXPECT_EQ(Templates::Instantiate("TestFrame").GetInChildren<CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(TemplatesTest, EveryMistakeIsNamedAndLeavesNothingBehind) {
    // Each pair is a whole file and a part of the message it must cause.
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Object>\n<Object></Object>", "Broken.xml:2"},
        {"<Object>\n<Widget/></Object>", "Broken.xml:2: Widget: there is no component"},
        {R"(<Object sise="1"/>)", "sise"},
        {R"(<Object size="1,x"/>)", "1,x"},
        {R"(<Include template="Nowhere"/>)", "Nowhere"},
        {R"(<Include template="Broken"/>)", "includes itself"},
        {R"(<NeedsAKnob><Object name="Knob"/></NeedsAKnob>)", R"("Broken" lacks the widget "Knob")"},
        {R"(<ClipPlayer><clip><track property="fill" keys="0:1"/></clip></ClipPlayer>)", "fill"},
    };
    for (const auto& [xml, expected] : mistakes) {
        Install({{"Broken", xml}});
        SceneObject& parent = Scene::Create("Parent");
        try {
            Templates::Instantiate("Broken", &parent);
            ADD_FAILURE() << xml;
        } catch (const TemplateError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
        // A template that fails halfway must take back what it had already put under the parent.
        EXPECT_TRUE(parent.Children().empty());
    }
}

TEST_F(TemplatesTest, AClipPlaysWhileShownReportsItsEventsAndIsUndoneByTheNext) {
    Install({{"TestClips", R"(<ClipPlayer play="move">
                                <clip name="move">
                                  <track target="Dot" property="pos" ease="Linear" keys="0:0 1:100,0 2:100,50"/>
                                  <event time="1" name="corner"/>
                                </clip>
                                <clip name="idle"/>
                                <Object name="Dot" pos="-1,-1"/>
                              </ClipPlayer>)"}});
    ClipPlayer& player = Templates::Instantiate<ClipPlayer>("TestClips");
    const SceneObject& dot = *player.Object().FindChild("Dot");
    std::string trace;
    player.OnEvent.Add(this, [&](const std::string& name) { trace += name + " "; });
    player.OnComplete.Add(this, [&](const std::string& name) { trace += name + " "; });

    Advance(0.5);
    player.SetActive(false);
    Advance(5);
    // Hidden time doesn't count: after half a second of the move from 0 to 100 the clip stands
    // still at 50.
    EXPECT_NEAR(dot.AnchoredPosition().x, 50, 0.1);
    player.SetActive(true);
    Advance(2);
    EXPECT_EQ(dot.AnchoredPosition(), (Vec2{100, 50}));
    // The event comes from the clip's "corner" at 1 second, the second word from the completion,
    // which reports the clip's name.
    EXPECT_EQ(trace, "corner move ");

    player.Play("idle", /*loop=*/true);
    Advance(1);
    // "idle" has no tracks, so Dot is back where the template placed it and not where "move" left
    // it.
    EXPECT_EQ(dot.AnchoredPosition(), (Vec2{-1, -1}));
    // A looping clip with nothing to animate asks for no frames.
    EXPECT_EQ(runtime->SecondsUntilNextFrame(), std::nullopt);
}

TEST_F(TemplatesTest, ALoopingClipRunsNoFramesWhileItHoldsAPose) {
    Install({{"TestPose", R"(<ClipPlayer play="blink" loop="true">
                               <clip name="blink" length="4">
                                 <track target="Eye" property="pos" ease="Linear" keys="0:0,0 0.5:0,10 1:0,0"/>
                                 <track target="Lid" property="active" keys="0:0 2:1 2.2:0"/>
                                 <event time="3" name="wink"/>
                               </clip>
                               <Object name="Eye"/>
                               <Object name="Lid"/>
                             </ClipPlayer>)"}});
    ClipPlayer& player = Templates::Instantiate<ClipPlayer>("TestPose");
    const SceneObject& eye = *player.Object().FindChild("Eye");
    const SceneObject& lid = *player.Object().FindChild("Lid");
    int winks = 0;
    player.OnEvent.Add(this, [&](const std::string&) { ++winks; });
    // The -1 keeps "nothing scheduled" apart from a wait of 0.
    const auto wait = [this] { return runtime->SecondsUntilNextFrame().value_or(-1); };

    // The time since the start, the sleep expected then, and the reason. At 1.25 the eye has been
    // at rest since 1 and the lid changes at 2, which leaves 0.75; at 3.1 the event has passed and
    // the loop comes at 4, which leaves 0.9.
    const std::tuple<double, double, const char*> moments[] = {
        {0.25, 0, "the eye moves"},   {1.25, 0.75, "until the lid shuts"}, {2.1, 0.1, "until it opens"},
        {3.1, 0.9, "until the loop"}, {4.25, 0, "the eye moves again"},
    };
    double now = 0;
    for (const auto& [time, expected, what] : moments) {
        Advance(time - now);
        now = time;
        EXPECT_NEAR(wait(), expected, 1e-3) << what;
    }
    // The wink came at 3 seconds; the next is due at 7.
    EXPECT_EQ(winks, 1);
    // 4.25 is 0.25 into the second round, halfway from 0 to 10.
    EXPECT_NEAR(eye.AnchoredPosition().y, 5, 1e-3);
    EXPECT_FALSE(lid.IsActiveSelf());
    Advance(1.8);  // into the second blink
    // The time is now 6.05, so 2.05 into the round, between the keys at 2 and 2.2.
    EXPECT_TRUE(lid.IsActiveSelf()) << "a leap over a quiet span lands on the key";
}

}  // namespace
}  // namespace host
