// The pick-two exchange of the swap games: a first pick selects a piece, a second pick exchanges
// the places ("position", and the angles when asked) of the two pieces, at once or gliding: a
// glided pair keeps its drawPosition where it was drawn and moves it after the new position.
// Two ways to choose: `Pick` exchanges on the second pick (picking the selected piece again
// deselects it, or, where a game counts it so, exchanges the piece with itself, which moves
// nothing; an empty pick deselects); `Choose` lets the game test the pair first and holds a
// chosen pair while the game moves it (its own travel, or `ExchangePair`'s), until `EndPair`:
// a game says `IsMidMove` while `HasPair` and ends the pair on a save's finishing step. While a
// pair glides or is held, picks are refused. The looks and sounds of a pick are the game's.
// Pieces are held by their index in the element list the game passes with each call (an index
// outside it counts as no piece); a game clears the exchange whenever its element list is loaded
// again. Game thread only.
#pragma once

#include <array>
#include <functional>
#include <vector>

struct TSpriteStates;

class TPickTwoExchange
{
public:
    enum class EMotion
    {
        AtOnce,
        Glided,
    };
    struct TOptions
    {
        EMotion motion = EMotion::AtOnce;
        bool exchangeAngles = false;
        // The selected piece picked again is an exchange with itself instead of a deselection.
        bool samePieceExchanges = false;
        // Of MovePointToward: 1 is 333 pixels a second.
        float glideSpeed = 1.0f;
        // Each piece glides at its own "speed" (MovePointToward's units); one of 0 or less
        // arrives at once.
        bool ownSpeeds = false;
        // Of Choose: the first piece chosen again stays the first instead of being dropped.
        bool sameAgainKeepsFirst = false;
    };
    enum class EPick
    {
        Refused,    // nothing selected and nothing picked, or a pair glides
        Selected,   // the piece is the selection now
        Deselected, // the selection is dropped (the same piece, or an empty place)
        Exchanged,  // the selection and the piece changed places; nothing selected now
    };
    enum class EChoice
    {
        Refused,  // no piece, or a pair is still held or gliding
        First,    // the piece is the first of the pair now
        Again,    // the first chosen again: dropped (or kept, `sameAgainKeepsFirst`)
        Rejected, // the game's test refused the two: nothing chosen now
        Paired,   // the two are the held pair now (`PairFirst`, `PairSecond`); nothing selected
    };
    // What a choice did, and to which pieces (-1 for none): the piece for First and Again, the
    // first and the second for Rejected and Paired.
    struct TChoice
    {
        EChoice what = EChoice::Refused;
        int first = -1;
        int second = -1;
    };
    using TElements = std::vector<TSpriteStates>;
    // Whether the first and the second chosen may exchange; none: any two may.
    using TFits = std::function<bool(const TSpriteStates& first, const TSpriteStates& second)>;

    TPickTwoExchange() = default;
    explicit TPickTwoExchange(const TOptions& options) : m_Options(options) {}

    // One pick of the piece at `index` (-1: an empty place).
    EPick Pick(TElements& elements, int index);
    // One choice of the piece at `index` (-1 or outside the list: refused) toward a pair.
    TChoice Choose(const TElements& elements, int index, const TFits& fits = {});
    // The held pair exchanges as a second pick would.
    void ExchangePair(TElements& elements) { Exchange(elements, m_PairFirst, m_PairSecond); }
    // The held pair's move is over: a gliding pair is put at its places at once; the pair is
    // forgotten.
    void EndPair(TElements& elements);
    // a and b exchange places as a second pick would; nothing for a missing piece or one piece
    // twice. A glided pair glides from where it is drawn.
    void Exchange(TElements& elements, int a, int b);
    // Moves the gliding pair's draw positions after their positions, dt in seconds; true while
    // it is still on its way. Without a pair (or at once) false.
    bool Glide(TElements& elements, float dt);
    // Selection, held pair and glide forgotten.
    void Clear();

    // The selected piece's index; -1 for none.
    int Selected() const { return m_Selected; }
    bool IsGliding() const { return m_First >= 0 && m_Second >= 0; }
    int GlidingFirst() const { return m_First; }
    int GlidingSecond() const { return m_Second; }
    bool HasPair() const { return m_PairFirst >= 0 && m_PairSecond >= 0; }
    int PairFirst() const { return m_PairFirst; }
    int PairSecond() const { return m_PairSecond; }
    // The pieces chosen so far, in their order: the selected one, or the held pair.
    std::array<int, 2> Chosen() const
    {
        return HasPair() ? std::array<int, 2>{m_PairFirst, m_PairSecond} : std::array<int, 2>{m_Selected, -1};
    }
    const TOptions& Options() const { return m_Options; }

private:
    TOptions m_Options;
    int m_Selected = -1;
    int m_First = -1;
    int m_Second = -1;
    int m_PairFirst = -1;
    int m_PairSecond = -1;
};
