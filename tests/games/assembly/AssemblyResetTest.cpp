// Reset of the assembly games, each played on its gallery description: after a few clicks the
// game is put back as a fresh load of the same description left it (every element's place,
// look, turn, frame and showing) and saves the same text; the glide swaps' looks glide home
// first. A won level's effect of the letters stops at Reset.
#include "games/framework/KeptTextsFixture.h"

#include "games/mini/assembly/CAssembleFigure.h"
#include "games/mini/assembly/CAssembleSprites.h"
#include "games/mini/assembly/CAssembleSprites_2.h"
#include "games/mini/assembly/CAssembleWords.h"
#include "games/mini/assembly/CAssembleWords_2.h"
#include "games/mini/assembly/CCollectRightGame.h"
#include "media/CParticleManager.h"

#include <string>
#include <vector>

namespace assembly_reset_test {

using namespace kept_texts_fixture;

using AssemblyResetTest = kept_texts_fixture::KeptTextsTest;

TEST_F(AssemblyResetTest, ResetPutsEachGameBackAsItsDescriptionLoads)
{
    // The figure's first stage put together and the board slid; the letters' first word done.
    ExpectResetAsLoaded<CAssembleFigure>("figure", {10, 11, 12, 13});
    ExpectResetAsLoaded<CAssembleWords>("letters", {1, 3, 1, 2});
    ExpectResetAsLoaded<CAssembleSprites>("sprites", {1, 2, 3});
    ExpectResetAsLoaded<CAssembleSprites_2>("partners", {2});
    ExpectResetAsLoaded<CAssembleWords_2>("frame", {202, 203});
    ExpectResetAsLoaded<CCollectRightGame>("swaps", {1, 4}, {.afterReset = 120});
}

TEST_F(AssemblyResetTest, TheLettersEffectStopsAtReset)
{
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
    auto game = Play<CAssembleWords>("letters");
    ASSERT_GE(game->Emitter(), 0) << "the description's \"fire_anim\" is made";
    // The first word put together: its effect burns.
    ClickIds(*game, {1, 3, 1});
    ClickIds(*game, {2});
    ASSERT_EQ(game->Phase(), CAssembleWords::kEffect);
    ASSERT_TRUE(g_ParticleManager.IsEmitterActive(game->Emitter()));
    game->Reset();
    EXPECT_FALSE(g_ParticleManager.IsEmitterActive(game->Emitter()));
    game.reset();
    g_ParticleManager.DestroyAll();
}

} // namespace assembly_reset_test
