// CMemoryGame (game type 16): pairs of face-down cards. The description's "Memory_Desc" is the
// deck (a card description's name and how many pairs of it); the cards are sprite world objects
// dealt at random over a grid of "width" columns, "width_segment" x "height_segment" pixels
// apart from the field position. A new press turns a card up; two cards of the same object
// type face up one after the other leave the board and score 100. Solved when the board is
// empty. The cards live in one field of the registry that the game makes for them; a new deal
// (Start, Reset, a restore) frees that field's cards and nothing else. The saved state is the
// list of cards still on the board (type and cell). Game thread only.
#pragma once

#include "games/framework/CFindWords.h"

#include "data/TMemoryCellSave.h"

#include <vector>

class CWorldObject;

class CMemoryGame : public CFindWords
{
public:
    static constexpr int kPairScore = 100;
    // More cards than any board of a mini window holds; a deck above it is cut (logged).
    static constexpr int kMaxCards = 512;

    CMemoryGame();
    // Cards still playing their exit effect go at once; the board's own cards stay with the
    // registry, which frees them with the game's fields.
    ~CMemoryGame() override;

    int Update(float dt) override;
    // The base game's drawing only: the cards are world objects the flow draws.
    void Render() override;
    // The description of the game's "path", a new deal, every card face down.
    void Start(TGame* desc) override;
    // The record's description, its state dealt, every card face down; the state read's answer.
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;
    // A new deal from the description; no card open.
    void Reset() override;
    // The cards on the board in cell order: "block" items of "type_obj" and "index".
    char* Serialize() override;
    // False (the board unchanged) for a bad text, a cell outside the board or one named twice.
    bool Deserialize(const char* text) override;
    bool UsesCellSwap() override { return false; }

    // One update at a design point with the button's held state (Update reads both): the kit's
    // frame by the game's row, with the card rule as its step.
    void UpdateAt(float dt, const engVector& mouse, bool held);
    // Deals the description's deck at random; from a saved list when one is given.
    void Deal(const std::vector<TMemoryCellSave>* saved = nullptr);
    // Every card on the board face down.
    void TurnAllDown();
    // Frees the cards of the game's own field and the field.
    void FreeDeal();
    // Cards on the board.
    int CountCards() const;
    // The number of cards the deck makes (2 x the pairs, cut to kMaxCards).
    int DeckSize() const;
    // Where cell i lies on the design screen.
    engVector CellPosition(int cell) const;
    // The cell holding the card; -1 when none does.
    int CellOf(const CWorldObject* card) const;
    static bool IsFaceUp(const CWorldObject* card);
    static void SetFaceUp(CWorldObject* card, bool up);
    // A card's object type (its description's "type"); empty for none.
    static std::string CardType(const CWorldObject* card);

    // One card per cell; null for an empty cell. The cards belong to the registry.
    std::vector<CWorldObject*> m_Board;
    CWorldObject* m_OpenCard = nullptr;
    // The registry's number of the field the cards lie in; 0 before the first deal.
    int m_FieldId = 0;
    // Pairs taken off the board and still finishing their exit; compared, never dereferenced.
    std::vector<CWorldObject*> m_Released;
    bool m_WinNoted = false;

private:
    // The card made from the description of that object type (or, failing that, of that name).
    CWorldObject* MakeCard(const std::string& typeOrName, int cell);
    // The card rule, the step of the kit's frame in place of the word rule (with no words that
    // would count as solved on every frame); the field step stays the base game's clocks.
    void FrameStep(const TMiniInput& input, float dt) override;

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
