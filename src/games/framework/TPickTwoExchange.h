// The pick-two exchange of the swap games: a first pick selects a piece, a second pick exchanges
// the places ("position", and the angles when asked) of the two pieces, at once or gliding: a
// glided pair keeps its drawPosition where it was drawn and moves it after the new position.
// Picking the selected piece again deselects it (or, where a game counts it so, exchanges the
// piece with itself, which moves nothing); an empty pick deselects. While a pair glides, picks
// are refused. The looks and sounds of a pick are the game's. Pieces are held by their index in
// the element list the game passes with each call (an index outside it counts as no piece); a
// game clears the exchange whenever its element list is loaded again. Game thread only.
#pragma once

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
    };
    enum class EPick
    {
        Refused,    // nothing selected and nothing picked, or a pair glides
        Selected,   // the piece is the selection now
        Deselected, // the selection is dropped (the same piece, or an empty place)
        Exchanged,  // the selection and the piece changed places; nothing selected now
    };
    using TElements = std::vector<TSpriteStates>;

    TPickTwoExchange() = default;
    explicit TPickTwoExchange(const TOptions& options) : m_Options(options) {}

    // One pick of the piece at `index` (-1: an empty place).
    EPick Pick(TElements& elements, int index);
    // a and b exchange places as a second pick would; nothing for a missing piece or one piece
    // twice. A glided pair glides from where it is drawn.
    void Exchange(TElements& elements, int a, int b);
    // Moves the gliding pair's draw positions after their positions, dt in seconds; true while
    // it is still on its way. Without a pair (or at once) false.
    bool Glide(TElements& elements, float dt);
    // Selection and pair forgotten.
    void Clear();

    // The selected piece's index; -1 for none.
    int Selected() const { return m_Selected; }
    bool IsGliding() const { return m_First >= 0 && m_Second >= 0; }
    int GlidingFirst() const { return m_First; }
    int GlidingSecond() const { return m_Second; }
    const TOptions& Options() const { return m_Options; }

private:
    TOptions m_Options;
    int m_Selected = -1;
    int m_First = -1;
    int m_Second = -1;
};
