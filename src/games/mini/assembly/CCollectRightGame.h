// CCollectRightGame: the glide swaps (game type 20), on the jigsaw. The pieces lie shuffled; a
// click on one piece and then on another exchanges their places, both gliding there. Solved,
// saved and drawn as the jigsaw; no carrying, turning or blinking hint. Game thread only.
#pragma once

#include "games/framework/TClickEdge.h"
#include "games/framework/TPickTwoExchange.h"
#include "games/mini/assembly/CStrangePuzzleGame.h"

class CCollectRightGame : public CStrangePuzzleGame
{
public:
    enum ESwapState : int
    {
        kSwapNone = 0,
        kSwapSelected = 1,
        kSwapGliding = 2,
    };

    bool Init() override;
    // The selection and the gliding pair go with the element list they point into.
    bool LoadDescription(const char* path) override;
    int Update(float dt) override;
    // Every piece back to where it was loaded, gliding there; the swap forgotten.
    void Reset() override;
    bool UsesSmoothMoves() override { return true; }

    // a and b (both present, not the same) exchange positions and become the gliding pair.
    void Swap(TSpriteStates* a, TSpriteStates* b) { m_Exchange.Exchange(a, b); }
    int SwapState() const;

    TClickEdge m_Click{EClickEdge::NewFromHeld};
    // The selection, also kept as the template's held element, and the gliding pair.
    TPickTwoExchange m_Exchange{{TPickTwoExchange::EMotion::Glided, false, false, 1.0f}};

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
