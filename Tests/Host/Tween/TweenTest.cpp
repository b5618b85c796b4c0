/*
 * Plays tweens and sequences on a single scene object, moving the clock by hand and reading the
 * object's position at chosen moments. Callbacks add letters to a trace, which shows which of them
 * ran and in what order.
 */
#include "Host/Runtime/Time.h"
#include "Host/Scene/Scene.h"
#include "Host/Tween/Tweens.h"
#include "Tests/Support/HostTest.h"

namespace host {
namespace {

class TweenTest : public HostTest {
protected:
    // Linear, so that the position expected at a given moment can be worked out as a plain
    // fraction of the way.
    Tween MoveTo(float x, float seconds) {
        return Tweens::AnchoredMove(object, Horizontal, x, seconds).SetEase(Ease::Linear);
    }
    Tween::Callback Mark(char letter) {
        return [this, letter] { trace += letter; };
    }
    float XAfter(double seconds) {
        Advance(seconds);
        return object.AnchoredPosition().x;
    }

    // Initialised after the HostTest base is constructed, so the scene is there to create it in.
    SceneObject& object = Scene::Create("Object");
    std::string trace;
};

TEST(Ease, CurvesHaveTheirKnownValues) {
    // For example, OutQuad gives 1 - 0.75 * 0.75 = 0.4375, and InBack dips below 0 before it
    // rises.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::OutQuad, 0.4375f}, {Ease::InOutCubic, 0.0625f}, {Ease::OutQuart, 0.6836f},  {Ease::InBack, -0.0641f},
        {Ease::OutBack, 0.8174f}, {Ease::InExpo, 0.0055f},     {Ease::OutBounce, 0.4727f}, {Ease::OutElastic, 0.9116f},
    };
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, ASequenceReadsEachStartValueWhenItsTurnComes) {
    Sequence(this)
        .Append(MoveTo(100, 1))
        .Join(Tweens::Scale(object, 2, 2))
        .AppendCallback(Mark('b'))
        .AppendInterval(1)
        .Append(MoveTo(300, 1))
        .InsertCallback(0.5f, Mark('a'))
        .OnComplete(Mark('c'));
    EXPECT_NEAR(XAfter(0.5), 50, 0.1);
    // At 3.5 seconds. The joined scale holds the first step until 2, the interval lasts until 3,
    // and the second move is halfway. It started from the 100 it found then; from the 0 of the
    // beginning it would be at 150.
    EXPECT_NEAR(XAfter(3), 200, 0.1);
    EXPECT_EQ(object.Scale().x, 2);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(XAfter(1), 300);
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(runtime->SecondsUntilNextFrame(), std::nullopt);
}

TEST_F(TweenTest, ALoopingSequenceRestartsItsYoyosAndCallbacks) {
    // One round lasts 3 seconds: 0 to 100 and back, the callback at 2, then down to -100.
    const Tween loop = Sequence(this)
                           .Append(MoveTo(100, 1).SetLoops(2, LoopType::Yoyo))
                           .AppendCallback(Mark('a'))
                           .Append(MoveTo(-100, 1))
                           .SetLoops(Tween::Forever);
    EXPECT_NEAR(XAfter(1.25), 75, 0.1);
    EXPECT_NEAR(XAfter(1.25), -50, 0.1);
    // 3.5 seconds is 0.5 into the second round, which starts from 0 again and not from -100.
    EXPECT_NEAR(XAfter(1), 50, 0.1);
    loop.Pause();
    EXPECT_NEAR(XAfter(10), 50, 0.1);
    loop.Play();
    // The pause didn't count, so this is 5.5 seconds, or 2.5 into the second round.
    EXPECT_NEAR(XAfter(2), -50, 0.1);
    EXPECT_EQ(trace, "aa");
}

TEST_F(TweenTest, AYoyoSequenceRunsBackwards) {
    Sequence(this).Append(MoveTo(100, 1)).Append(MoveTo(300, 1)).SetLoops(2, LoopType::Yoyo);
    // Half a second into the way back, between 300 and 100.
    EXPECT_NEAR(XAfter(2.5), 200, 0.1);
    EXPECT_NEAR(XAfter(1), 50, 0.1);
    EXPECT_EQ(XAfter(1), 0);
}

TEST_F(TweenTest, KillStopsInPlaceAndCompleteJumpsToTheEnd) {
    MoveTo(100, 1).SetId("slide").OnComplete(Mark('x'));
    Advance(0.5);
    Tweens::KillById("slide");
    // The killed tween stays at 50, and its OnComplete never runs.
    EXPECT_NEAR(XAfter(1), 50, 0.1);

    // Complete runs the callbacks it passes and the OnComplete at once, before the clock moves.
    Sequence(this).AppendCallback(Mark('a')).Append(MoveTo(7, 5)).OnComplete(Mark('b')).Complete();
    EXPECT_EQ(object.AnchoredPosition().x, 7);
    Advance(10);
    EXPECT_EQ(trace, "ab");
}

TEST_F(TweenTest, ACallbackMayKillItsSequenceDestroyTheTargetOrThrow) {
    const Sequence killed(this);
    // Captured by reference, so killed must live until Advance has run the callback.
    killed.AppendCallback([&] { killed.Kill(); }).AppendCallback(Mark('x'));
    Sequence(this).AppendCallback([] { throw std::runtime_error("broken"); }).AppendCallback(Mark('y'));
    Sequence(this).AppendCallback([this] { object.Destroy(); }).Append(MoveTo(1, 1)).OnComplete(Mark('a'));
    Advance(2);
    // The kill and the exception each end their sequence before its next callback. The destroyed
    // target only voids the move, and that sequence still completes.
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(TakeLog(LogType::Exception).size(), 1u);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScaleAndAShakeEndsAtHome) {
    Time::SetScale(0);
    MoveTo(100, 1).SetUnscaledTime();
    EXPECT_EQ(XAfter(1), 100);
    Time::SetScale(1);
    Tweens::ShakePosition(object, 0.3f, {10, 0}, 100);
    EXPECT_NE(XAfter(0.05), 100);
    // The strength has no vertical part, so only x shakes.
    EXPECT_EQ(object.AnchoredPosition().y, 0);
    EXPECT_EQ(XAfter(1), 100);
}

}  // namespace
}  // namespace host
