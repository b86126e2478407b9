// CCollectRightGame: the glide swaps (game type 20), on the jigsaw. The pieces lie shuffled; a
// click on one piece and then on another exchanges their places, both gliding there. Solved,
// saved and drawn as the jigsaw; no carrying, turning or blinking hint. A click is a new press
// of the button; nothing but the hint button happens while a dialog is open. Game thread only.
#pragma once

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

    CCollectRightGame();

    // The selection and the gliding pair go with the element list they point into.
    bool LoadDescription(const char* path) override;
    // The pieces' looks as the jigsaw's, then the swap: a pick, or the glide of the pair; the
    // other pieces glide after their positions.
    void Step(const TMiniInput& input, float dt) override;
    // The layout as loaded (the jigsaw's Reset), each piece's look gliding home from where it was
    // drawn; the swap forgotten.
    void ResetPlay() override;

    // The pieces at indices a and b (both present, not the same) exchange positions and become
    // the gliding pair.
    void Swap(int a, int b) { m_Exchange.Exchange(Elements(), a, b); }
    int SwapState() const;

    // The selection, also kept as the jigsaw's held piece, and the gliding pair.
    TPickTwoExchange m_Exchange{{TPickTwoExchange::EMotion::Glided, false, false, 1.0f}};

public:
    // "pieces" (kind "swaps", in place of the jigsaw's): busy while a swap glides; a piece counts
    // done within its tolerance of its place.
    void DeclareReport(TReportSheet& sheet) override;
};
