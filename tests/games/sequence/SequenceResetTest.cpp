// A Reset gives the sequence games on their gallery descriptions back as their load left them:
// played, reset and played again, each saves what a game played from its load saves (the
// accordion's counter slot too).
#include "games/framework/KeptTextsFixture.h"

#include "games/mini/sequence/CAccordion.h"
#include "games/mini/sequence/CCasket.h"
#include "games/mini/sequence/CClickInOrder.h"
#include "games/mini/sequence/CClickSameSprites.h"

namespace sequence_reset_test {

using namespace state_games_fixture;

// Compares saved texts alone, so anything a Reset leaves different without it reaching a save goes
// unnoticed until a later run brings it out.
class SequenceResetTest : public kept_texts_fixture::KeptTextsTest
{
protected:
    template <class Game>
    void ExpectResetAsLoaded(const std::string& demo, const std::vector<std::vector<int>>& runs, bool referenceReset)
    {
        // One text for the loaded state, then one after each run: the casket's two runs give three
        // texts, so a mismatch shows after which run the games parted.
        std::vector<std::string> expected;
        {
            auto reference = Play<Game>(demo);
            // With referenceReset set, the baseline is a game reset once straight after its load
            // instead of the bare load.
            if (referenceReset)
                reference->Reset();
            expected.push_back(Saved(reference->Serialize()));
            for (const std::vector<int>& ids : runs)
            {
                ClickIds(*reference, ids);
                expected.push_back(Saved(reference->Serialize()));
            }
        }
        auto game = Play<Game>(demo);
        for (const std::vector<int>& ids : runs)
            ClickIds(*game, ids);
        // Guards the comparison: if the runs left the save as loaded, a Reset that does nothing
        // would pass too.
        ASSERT_NE(Saved(game->Serialize()), expected.front()) << "the runs change what is saved";
        game->Reset();
        std::vector<std::string> texts = {Saved(game->Serialize())};
        for (const std::vector<int>& ids : runs)
        {
            // The same runs once more on the same object, so state that survives the Reset shows
            // up as a differing text.
            ClickIds(*game, ids);
            texts.push_back(Saved(game->Serialize()));
        }
        EXPECT_EQ(texts, expected);
    }
};

TEST_F(SequenceResetTest, AResetGameSavesAndPlaysAsLoaded)
{
    {
        SCOPED_TRACE("click in order");
        ExpectResetAsLoaded<CClickInOrder>("inorder", {{1, 6, 2}}, false);
    }
    {
        SCOPED_TRACE("threes");
        ExpectResetAsLoaded<CClickSameSprites>("triples", {{1, 6, 8, 2}}, false);
    }
    {
        SCOPED_TRACE("accordion");
        ExpectResetAsLoaded<CAccordion>("accordion", {{1, 3, 2, 401}}, false);
    }
    {
        SCOPED_TRACE("casket");
        ExpectResetAsLoaded<CCasket>("casket", {{13, 11}, {14, 11}}, false);
    }
}

} // namespace sequence_reset_test
