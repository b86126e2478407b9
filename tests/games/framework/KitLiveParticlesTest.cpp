// The live-particle walk on the demo's hint flight: every live particle is visited once, a shift
// moves just that particle, the type is unlocked after the walk (also when the visitor throws),
// and an emitter that is gone, a type it lacks or a stopped one has nothing alive.
#include "games/framework/LiveParticles.h"
#include "media/CParticleManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kit_live_particles_test {

namespace
{
// Every test starts from one running emitter with particles already in flight. The handle is -1
// until SetUp creates the emitter, and the tests read the particles through the global manager.
class KitLiveParticlesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(CParticleManager::kDeclarationsPath));
        emitter = g_ParticleManager.CreateEmitter("Get_Hint_Move");
        ASSERT_GE(emitter, 0);
        g_ParticleManager.SetEmitterPosition(emitter, engVector(200.0f, 300.0f), true);
        g_ParticleManager.StartEmitter(emitter);
        // Ten steps of 0.05 s advance the emitter by half a second, so that particles have been
        // born by the time a test looks. The walk test needs at least two of them.
        for (int i = 0; i < 10; ++i)
            g_ParticleManager.UpdateEmitter(0.05f, emitter);
    }
    void TearDown() override { g_ParticleManager.DestroyEmitter(&emitter); }

    // Collects the positions in the order of the walk. The visitor returns a default shift, which
    // moves nothing, so two calls without an update between them can be compared index by index.
    std::vector<engVector> Points(int type)
    {
        std::vector<engVector> points;
        ForEachLiveParticle(emitter, type, [&](const Particle& p) {
            points.emplace_back(p.x, p.y);
            return TParticleShift{};
        });
        return points;
    }

    int emitter = -1;
};
} // namespace

TEST_F(KitLiveParticlesTest, TheWalkVisitsEveryLiveParticleAndMovesOnlyThoseItShifts)
{
    ASSERT_TRUE(HasLiveParticles(emitter));
    EXPECT_TRUE(HasLiveParticles(emitter, 0));
    const std::vector<engVector> before = Points(0);
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(before.size(), g_ParticleManager.Runtime().LiveParticles(emitter));
    int seen = 0;
    // The post-increment compares 0, 1, 2 and so on with 1, so only the second particle visited is
    // shifted. That is index 1 in both lists of points.
    const int visited = ForEachLiveParticle(emitter, 0, [&](const Particle&) {
        return seen++ == 1 ? TParticleShift{true, engVector(1000.0f, -50.0f)} : TParticleShift{};
    });
    EXPECT_EQ(visited, static_cast<int>(before.size()));
    const std::vector<engVector> after = Points(0);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
    {
        const engVector expected = i == 1 ? before[i] + engVector(1000.0f, -50.0f) : before[i];
        EXPECT_FLOAT_EQ(after[i].x, expected.x) << "particle " << i;
        EXPECT_FLOAT_EQ(after[i].y, expected.y) << "particle " << i;
    }
}

TEST_F(KitLiveParticlesTest, TheTypeIsUnlockedAfterTheWalkEvenWhenTheVisitorThrows)
{
    // The return type is spelled out because a body that only throws would be deduced as void, not
    // as a shift.
    EXPECT_THROW(ForEachLiveParticle(emitter, 0, [](const Particle&) -> TParticleShift { throw std::runtime_error("stop"); }),
                 std::runtime_error);
    ParticleRuntime& runtime = g_ParticleManager.Runtime();
    EXPECT_EQ(runtime.GetNextParticle(), nullptr) << "nothing stays locked";
    EXPECT_TRUE(runtime.LockParticlesType(emitter, 0)) << "the type can be locked again";
    // The lock taken by the check above is given back before Points walks the same type, since the
    // walk takes the lock itself.
    runtime.UnlockParticlesType();
    EXPECT_FALSE(Points(0).empty());
}

TEST_F(KitLiveParticlesTest, NoEmitterNoTypeOrAStoppedEmitterHasNothingAlive)
{
    EXPECT_FALSE(HasLiveParticles(-1));
    // Types are counted from 0, so the count itself is the first index past the last type.
    EXPECT_FALSE(HasLiveParticles(emitter, g_ParticleManager.Runtime().GetParticlesTypeCount(emitter))) << "a type it lacks";
    // The visitor is empty in these three calls, so the walk has to return 0 without calling it.
    EXPECT_EQ(ForEachLiveParticle(-1, 0, {}), 0);
    EXPECT_EQ(ForEachLiveParticle(emitter, -1, {}), 0);
    EXPECT_EQ(ForEachLiveParticle(emitter, g_ParticleManager.Runtime().GetParticlesTypeCount(emitter), {}), 0);
    g_ParticleManager.StopEmitter(emitter, true);
    EXPECT_FALSE(HasLiveParticles(emitter));
    // DestroyEmitter takes the address of the handle, so a copy is passed and emitter keeps the
    // old number for the check below. TearDown then passes that same old number once more.
    int gone = emitter;
    g_ParticleManager.DestroyEmitter(&gone);
    EXPECT_FALSE(HasLiveParticles(emitter));
}

} // namespace kit_live_particles_test
