#include "games/GameFactory.h"

#include "games/framework/CFindWords.h"
#include "games/framework/CObjectActionGame.h"
#include "games/framework/CPuzzleGame.h"
#include "games/hidden/CFindObject.h"
#include "games/hidden/variants/CAllToInventoryGame.h"
#include "games/hidden/variants/CCoincidenceObjects.h"
#include "games/hidden/variants/CHiddenObject.h"
#include "games/hidden/variants/CFindDistinction.h"
#include "games/hidden/variants/CFindObjectLantern.h"
#include "games/hidden/variants/CFindPairObject.h"
#include "games/hidden/variants/CFindSilhouette.h"
#include "games/hidden/variants/CFreePlayGame.h"
#include "games/hidden/variants/CGlassFinding.h"
#include "games/hidden/variants/CLupaFinding.h"
#include "games/mini/assembly/CAssembleFigure.h"
#include "games/mini/assembly/CAssembleSprites.h"
#include "games/mini/assembly/CAssembleSprites_2.h"
#include "games/mini/assembly/CAssembleWords.h"
#include "games/mini/assembly/CBishopsMove.h"
#include "games/mini/assembly/CCollectRightGame.h"
#include "games/mini/assembly/CStrangePuzzleGame.h"
#include "games/mini/bubble/CBubble.h"
#include "games/mini/bubble/CBubbleGravitation.h"
#include "games/mini/cards/CMemoryGame.h"
#include "games/mini/collect/CAddsCorrect.h"
#include "games/mini/collect/CCollectObject.h"
#include "games/mini/collect/CCollectSprites.h"
#include "games/mini/collect/CCollectSprites_2.h"
#include "games/mini/collect/CCollectorPuzzle2.h"
#include "games/mini/flower/CCollectFlower.h"
#include "games/mini/flower/CCollectFlower_2.h"
#include "games/mini/flower/CCollectFlower_3.h"
#include "games/mini/flower/CCollectFlower_4.h"
#include "games/mini/layered/CCollectLayers.h"
#include "games/mini/layered/CCollectLayers2.h"
#include "games/mini/layered/CCollectLayers3.h"
#include "games/mini/layered/CCollectLayers4.h"
#include "games/mini/layered/CCollectLayers5.h"
#include "games/mini/layered/CCollectLayers6.h"
#include "games/mini/layered/CCollectLayers7.h"
#include "games/mini/mechanism/COpenDoorGame.h"
#include "games/mini/mechanism/COpenSafeGame.h"
#include "games/mini/rings/CMagicCircles.h"
#include "games/mini/scene/CFindPairMiniGame.h"
#include "games/mini/scene/CRevertXO.h"
#include "games/mini/scene/CRevertXO_2.h"
#include "games/mini/sequence/CClickInOrder.h"
#include "games/mini/sequence/CClickSameSprites.h"
#include "games/mini/sequence/CPressButtonsGame.h"
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3Mini.h"
#include "games/match3/helper/CGameMatch3FromHidden.h"
#include "games/mini/assembly/CAssembleWords_2.h"
#include "games/mini/mechanism/CAbacus.h"
#include "games/mini/mechanism/CClock2.h"
#include "games/mini/sequence/CAccordion.h"
#include "games/mini/sequence/CCasket.h"
#include "games/mini/timing/CCatchNumber.h"
#include "games/mini/timing/CCatchRunner.h"
#include "games/mini/timing/CCatchRunner_2.h"
#include "engine/EngineRef.h"

#include <map>

namespace
{
// The table's stand-in for a class above games/: reached only while its creator is not installed.
template <int gameType>
CBaseGame* CreateNotInstalled()
{
    EngineLog("CreateGameByType: the game of type %d is not installed", gameType);
    return nullptr;
}
} // namespace

const TGameClass GameClasses[] = {
#define GAME_CLASS(cls, gameType) {#cls, gameType, []() -> CBaseGame* { return new cls(); }},
#define GAME_CLASS_ABOVE(cls, gameType) {#cls, gameType, &CreateNotInstalled<gameType>},
#include "games/GameClasses.inc"
#undef GAME_CLASS_ABOVE
#undef GAME_CLASS
};
const int GameClassCount = static_cast<int>(sizeof(GameClasses) / sizeof(GameClasses[0]));

namespace
{
std::map<int, GameCreator>& AddedCreators()
{
    static std::map<int, GameCreator> creators;
    return creators;
}
} // namespace

void SetGameCreator(int gameType, GameCreator create)
{
    if (create)
        AddedCreators()[gameType] = create;
    else
        AddedCreators().erase(gameType);
}

CBaseGame* CreateGameByType(int gameType)
{
    const auto added = AddedCreators().find(gameType);
    if (added != AddedCreators().end())
        return added->second();
    for (const TGameClass& entry : GameClasses)
    {
        if (entry.gameType == gameType)
            return entry.create();
    }
    EngineLog("CreateGameByType: no game of type %d", gameType);
    return nullptr;
}
