// A Reset gives each turning game its start back: played on its gallery description (every look
// a tile) with a press on each numbered element, then Reset, the game saves what it saved after
// its load and is not won.
#include "../framework/KeptTextsFixture.h"

#include "games/mini/turning/CCommunicationLink.h"
#include "games/mini/turning/CEqualDiameters.h"
#include "games/mini/turning/CExchangeMirror.h"
#include "games/mini/turning/CFillingPot.h"
#include "games/mini/turning/CFlySprite.h"
#include "games/mini/turning/CFresco.h"
#include "games/mini/turning/CGatherObjectInCircle.h"
#include "games/mini/turning/CHalfSwap.h"
#include "games/mini/turning/CHeightControl2.h"
#include "games/mini/turning/CIntersecRaysInPoint.h"
#include "games/mini/turning/CLaser_2.h"
#include "games/mini/turning/CMoveSptToField.h"
#include "games/mini/turning/CPuzzleDisc_2.h"
#include "games/mini/turning/CPuzzleDisc_3.h"
#include "games/mini/turning/EnergyChain2.h"

namespace turning_reset_test {

using namespace kept_texts_fixture;

namespace
{
class TurningResetTest : public KeptTextsTest
{
protected:
    template <class Game>
    void PlayAndReset(const std::string& demo)
    {
        SCOPED_TRACE(demo);
        auto game = Play<Game>(demo);
        const std::string loaded = Saved(game->Serialize());
        std::vector<int> ids;
        for (const TSpriteStates& e : game->Elements())
            if (e.mutex != 0)
                ids.push_back(e.id);
        ClickIds(*game, ids);
        game->Reset();
        EXPECT_EQ(Saved(game->Serialize()), loaded);
        EXPECT_FALSE(game->IsWon());
    }
};
} // namespace

TEST_F(TurningResetTest, EachGameResetAfterPlaySavesWhatItsLoadSaved)
{
    PlayAndReset<CCommunicationLink>("links");
    PlayAndReset<CEqualDiameters>("board");
    PlayAndReset<CExchangeMirror>("mirrors");
    PlayAndReset<CFillingPot>("pots");
    PlayAndReset<CFlySprite>("fly");
    PlayAndReset<CFresco>("fresco");
    PlayAndReset<CGatherObjectInCircle>("ring_gems");
    PlayAndReset<CHalfSwap>("halfswap");
    PlayAndReset<CHeightControl2>("heights");
    PlayAndReset<CIntersecRaysInPoint>("rays");
    PlayAndReset<CLaser_2>("laser");
    PlayAndReset<CMoveSptToField>("push");
    PlayAndReset<CPuzzleDisc_2>("discs");
    PlayAndReset<CPuzzleDisc_3>("linked_discs");
    PlayAndReset<EnergyChain2>("energy");
}

} // namespace turning_reset_test
