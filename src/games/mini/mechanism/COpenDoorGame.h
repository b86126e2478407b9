// COpenDoorGame: the ordering puzzle (game type 26), on the lock. The player picks two pieces;
// an allowed pair exchanges places, moving there; solved when every piece (but those of
// "mutex" 100) stands at the list place its "need_state" names. Without "points" two pieces of
// equal "sequence" may exchange; with them a pair may when its two "sequence" values are one of
// the points (either way round), and the values stay with the places. Piece looks by state
// index: 1 idle, 2 hovered, 3 picked, 4 in place. Saved as the order of the pieces and the
// "sequence" of every place. Game thread only.
#pragma once

#include "games/mini/mechanism/COpenSafeGame.h"

class COpenDoorGame : public COpenSafeGame
{
public:
    static constexpr int kExchangeIdle = 0;
    static constexpr int kExchangeMoving = 7;
    // Pieces of this mutex never react and never count.
    static constexpr int kFixedMutex = 100;

    bool Init() override;
    int Update(float dt) override;
    void Render() override;
    bool LoadDescription(const char* path) override;
    // The element list as loaded; the picks and the exchange forgotten.
    void Reset() override;
    // (load index, "sequence") of every place in list order.
    char* Serialize() override;
    // False, nothing changed, for a bad text, a count that does not fit the pieces or an index
    // that names no piece or names one twice. The pieces take the positions of their places.
    bool Deserialize(const char* text) override;
    bool IsSolved() override { return AllInPlace(); }

    // Every counted piece stands at its place; those that do show their in-place look.
    bool AllInPlace();
    bool IsExchangeAllowed(const TSpriteStates& a, const TSpriteStates& b) const;
    int ExchangeState() const { return m_Exchange; }

    TSpriteStates* m_FirstPick = nullptr;
    TSpriteStates* m_SecondPick = nullptr;
    engVector m_FirstOld;
    engVector m_SecondOld;
    TSpriteStates* m_LastHovered = nullptr;
    int m_Exchange = kExchangeIdle;
    // A pick is the button's release; the release of the click that opened the game is not one.
    TClickEdge m_Release{EClickEdge::Release};

private:
    void ClearPicks();
    void CompleteExchange();

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
