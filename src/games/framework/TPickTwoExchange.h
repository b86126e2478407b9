// The pick-two exchange of the swap games: a first pick selects a piece, a second pick exchanges
// the places ("position", and the angles when asked) of the two pieces, at once or gliding: a
// glided pair keeps its drawPosition where it was drawn and moves it after the new position.
// Picking the selected piece again deselects it (or, where a game counts it so, exchanges the
// piece with itself, which moves nothing); an empty pick deselects. While a pair glides, picks
// are refused. The looks and sounds of a pick are the game's. Pieces are held by pointer: a game
// clears the exchange whenever its element list is loaded again. Game thread only.
#pragma once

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
    };
    enum class EPick
    {
        Refused,    // nothing selected and nothing picked, or a pair glides
        Selected,   // the piece is the selection now
        Deselected, // the selection is dropped (the same piece, or an empty place)
        Exchanged,  // the selection and the piece changed places; nothing selected now
    };

    TPickTwoExchange() = default;
    explicit TPickTwoExchange(const TOptions& options) : m_Options(options) {}

    // One pick of a piece (null: an empty place).
    EPick Pick(TSpriteStates* piece);
    // a and b exchange places as a second pick would; nothing for a missing piece or one piece
    // twice. A glided pair glides from where it is drawn.
    void Exchange(TSpriteStates* a, TSpriteStates* b);
    // Moves the gliding pair's draw positions after their positions, dt in seconds; true while
    // it is still on its way. Without a pair (or at once) false.
    bool Glide(float dt);
    // Selection and pair forgotten.
    void Clear();

    TSpriteStates* Selected() const { return m_Selected; }
    bool IsGliding() const { return m_First && m_Second; }
    TSpriteStates* GlidingFirst() const { return m_First; }
    TSpriteStates* GlidingSecond() const { return m_Second; }
    const TOptions& Options() const { return m_Options; }

private:
    TOptions m_Options;
    TSpriteStates* m_Selected = nullptr;
    TSpriteStates* m_First = nullptr;
    TSpriteStates* m_Second = nullptr;
};
