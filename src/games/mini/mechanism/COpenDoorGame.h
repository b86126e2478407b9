// COpenDoorGame: the ordering puzzle (game type 26), on the lock. The player picks two pieces
// (the button's release); an allowed pair exchanges places, moving there at "step" (0 counts as
// 1); solved when every piece (but those of "mutex" 100) stands at the list place its
// "need_state" names. Without "points" two pieces of equal "sequence" may exchange; with them a
// pair may when its two "sequence" values are one of the points (either way round), and the
// values stay with the places. Piece looks by state index: 1 idle, 2 hovered, 3 picked, 4 in
// place; each piece's chosen look is drawn, hidden or not, and nothing else. Saved as the order
// of the pieces and the "sequence" of every place. Game thread only.
#pragma once

#include "games/mini/mechanism/COpenSafeGame.h"

#include <utility>
#include <vector>

class COpenDoorGame : public COpenSafeGame
{
public:
    static constexpr int kExchangeIdle = 0;
    static constexpr int kExchangeMoving = 7;
    // Pieces of this mutex never react and never count.
    static constexpr int kFixedMutex = 100;

    COpenDoorGame();

    // The template's load (not the lock's); "points" read as pairs of integers, a "step" that
    // would never end an exchange taken as 1.
    bool LoadDescription(const char* path) override;
    // The element list as loaded; the picks and the exchange forgotten.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // (load index, "sequence") of every place in list order. A text whose count does not fit
    // the pieces, or whose index names no piece or one twice, is refused whole. The pieces take
    // the positions of their places.
    void KeepState(TStateKeeper& keep) override;
    bool IsSolved() override { return AllInPlace(); }
    // Only the pieces are drawn.
    void DrawBeneath() override {}
    void DrawExtras() override {}

    // Every counted piece stands at its place; those that do show their in-place look.
    bool AllInPlace();
    bool IsExchangeAllowed(const TSpriteStates& a, const TSpriteStates& b) const;
    int ExchangeState() const { return m_Exchange; }

    // The picks by element index; -1 for none.
    int m_FirstPick = -1;
    int m_SecondPick = -1;
    engVector m_FirstOld;
    engVector m_SecondOld;
    int m_LastHovered = -1;
    int m_Exchange = kExchangeIdle;
    // "points" as the pairs of "sequence" values that may exchange.
    std::vector<std::pair<int, int>> m_Pairs;
    // The exchange speed ("step"; 0 or a value that never arrives is 1).
    float m_Speed = 1.0f;

private:
    // The saved (index, "sequence") values laid out as the pieces; false (nothing changed, the
    // fault logged) when they do not fit.
    bool Arrange(const std::vector<int>& values, const TStateKeeper& keep);
    void ClearPicks();
    void CompleteExchange();

public:
    // "pieces" (kind "door", in place of the safe's): busy while a pair is exchanged; a piece
    // counts done when it is fixed or stands on its place; then links=A:B+... (its allowed pairs,
    // "-" for none).
    void DeclareReport(TReportSheet& sheet) override;
};
