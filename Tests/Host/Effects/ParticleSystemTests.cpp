/*
 * Runs two emitters from a template, one with bursts and one that loops, and checks particle
 * counts, pixels and whether the loop may sleep. Time moves only through Advance, so the counts
 * belong to exact moments after the emitters were made.
 */
#include "Host/Effects/ParticleSystem.h"
#include "Host/Template/Templates.h"
#include "Tests/Host/Graphics/DrawingTest.h"

namespace host {
namespace {

class ParticleSystemTest : public DrawingTest {
protected:
    Handle<SceneObject> emitters = Templates::Instantiate("TwoEmitters", root);
};

TEST_F(ParticleSystemTest, BurstsFlyAndDieAndLetTheLoopSleep) {
    const ParticleSystem& bursts = *emitters->FindChild("Bursts")->Get<ParticleSystem>();
    Advance(0.4);
    EXPECT_EQ(bursts.ParticleCount(), 0u);
    Advance(0.6);
    // One second in, the particles have reached 200 from the middle but not 300.
    EXPECT_EQ(bursts.ParticleCount(), 15u);
    EXPECT_EQ(At(Shot(), {200, 0}), Red);
    EXPECT_EQ(At(Shot(), {300, 0}), White);
    Advance(1);
    EXPECT_FALSE(bursts.IsPlaying());
    EXPECT_FALSE(runtime->SecondsUntilNextFrame());
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilItIsHidden) {
    ParticleSystem& stream = *emitters->FindChild("Stream")->Get<ParticleSystem>();
    stream.Play();
    Advance(5);
    // After five seconds births and deaths balance, so the count stays near 40 instead of growing.
    EXPECT_NEAR(stream.ParticleCount(), 40, 1);
    stream.SetActive(false);
    EXPECT_FALSE(stream.IsPlaying());
}

}  // namespace
}  // namespace host
