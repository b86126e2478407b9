// CFindWords (game type 11): the word search of a mini window. A square grid of letters (the
// description's "words", one UTF-8 character per cell in cell order); the player clicks the
// first letter of a word and then its last, along a row, a column or a diagonal, either way;
// when the letters between spell a word of the game's find list ("finds"), the word leaves the
// list and a line is drawn over it. Solved when no word remains. Also the direct base of the
// data-driven mini-games and of the games that play on its description without its words: its
// "TWordsDesc" description, its own resource group and GetSprite; the puzzle game's frame
// (TMiniFrame) runs by the row a game passes to the constructor. Game thread only.
#pragma once

#include "games/framework/CPuzzleGame.h"

#include "data/TWordsDesc.h"
#include "engine/VMPolygon.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CResourceManager;

class CFindWords : public CPuzzleGame
{
public:
    // The word search's own row.
    CFindWords();
    // Unsubscribes from the help button and releases the own resource group.
    ~CFindWords() override;

    // The puzzle game's Init, the find list and the help button; the click that opened the game
    // is not the game's. True.
    bool Init() override;
    void Render() override;
    bool IsWon() override { return m_Solved; }
    bool IsFinished() override { return m_Solved; }
    std::string GetProgressText() const override;
    // The row's start delay again, when it renews it at Reset.
    void Reset() override { m_Frame.RenewDelay(); }
    void BuildFindList() override;
    int ApplyMove(int, int, const TMiniGameField&) override { return 0; }
    // The "Serialize" record of the cells, the found words and their cell indices.
    char* Serialize() override;
    // False (nothing changed) for a bad text, a cell outside the grid, a finding that is no word
    // of the find list or whose indices lie outside the grid or do not spell it.
    bool Deserialize(const char* text) override;
    bool UsesCellSwap() override { return false; }
    // Reads a "TWordsDesc" document; the grid moves by the game's window offset. The row's start
    // delay counts from 0, whether the document reads or not.
    bool LoadDescription(const char* path) override;
    // The cell outlines.
    void AfterLoad() override;
    CSprite* FindPicture(const std::string& name) override { return GetSprite(name); }
    // The start delay of the last load (or Reset) has passed, in game time.
    bool IsStartDelayOver() const { return m_Frame.Delay().IsOpen(); }

    // From the own resource group when there is one, else from the scene's resources.
    virtual CSprite* GetSprite(const std::string& name);

    // Within 0.05 of a row, column or diagonal direction of the grid's cells (radians in
    // (-pi, pi]).
    bool IsAllowedDirection(float angle) const;
    void CheckSelection();
    // The cells a selection from the first cell to the last takes in (nearest the first first):
    // the cells under the thin segment between their centres when it runs along a row, column
    // or diagonal; none in another direction; the one cell when both are the same.
    std::vector<int> CellsBetween(int startCell, int endCell);
    // The letters of the grid as wide characters, one per cell.
    const std::wstring& Letters() const { return m_Letters; }
    // The words still asked for, in list order (wide, as the find list gives them).
    const std::vector<std::wstring>& RemainingWords() const { return m_Remaining; }
    // The word in lower case as the game compares it (letters beyond ASCII too).
    static std::wstring FoldWord(const std::wstring& word);
    // Centre of a cell by index; (0, 0) outside the grid.
    engVector CellCentre(int index) const;
    int CellCount() const;

    TWordsDesc m_Words;
    CSprite* m_LineSprite = nullptr;
    int m_LetterScore = 0;
    std::unique_ptr<CResourceManager> m_OwnResources;
    int m_WordPhase = 0;
    int m_StartCell = -1;
    // The press that chose the first letter is still held.
    bool m_FirstPressHeld = false;
    engVector m_DragStart;
    std::vector<int> m_SelectedCells;
    std::map<std::string, std::set<int>> m_FoundWords;
    std::vector<std::pair<int, VMPolygon>> m_CellOutlines;
    VMPolygon m_DragPolygon;
    engVector m_DragEnd{-100.0f, -100.0f};
    uint32_t m_LineColour = 0;
    uint32_t m_FoundColour = 0;
    CSprite* m_OverlaySprite = nullptr;

protected:
    // The frame by that row (which outlives the game).
    explicit CFindWords(const TMiniGameRow* row);
    // The word search's parts of the frame (the base game's clocks and the word rule); a game
    // on another rule overrides them.
    void FrameField(float dt) override;
    void FrameStep(const TMiniInput& input, float dt) override;
    // The letters of "words" and the remaining list follow the description and the finds.
    void RefreshLetters();
    void RefreshRemaining();
    std::wstring m_Letters;
    std::vector<std::wstring> m_Remaining;
    // Render's lit cells by index (1 lit), kept so that a frame allocates nothing.
    std::vector<unsigned char> m_LitCells;
    bool m_HelpSubscribed = false;

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
