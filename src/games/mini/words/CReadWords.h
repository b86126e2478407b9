// CReadWords (game type 12): word unscrambling in a mini window. Each word of its "TReadWordsDesc"
// description is a row of letter tiles, shuffled so that no row starts with its word's first
// letter; the letter kinds come from a "Letters_Desc" file and its own resource script. The
// player clicks a letter, then another of the same row (a click completes on release): the two
// fly to each other's cells and change places. A row that spells its word scores "char_score"
// per letter, fades out ("fade_out_coeff" alpha per second) and leaves the board; the find list
// ("list_game", "find_count" lines) shows the words still to make, and the game is solved once
// it is empty. Its saved state is the set of words made (UTF-8); a restore shuffles anew.
// Game thread only.
#pragma once

#include "games/framework/CFieldMiniGame.h"

#include "data/TReadWordsDesc.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CBaseGui;
class CResourceManager;
class CSprite;

class CReadWords : public CFieldMiniGame
{
public:
    // One letter kind; its sprites belong to the letter file's resources.
    struct TLetter
    {
        CSprite* normal = nullptr;
        CSprite* second = nullptr;
        CSprite* selected = nullptr;
        wchar_t letter = 0;
    };
    // One word on the board: its letter kinds left to right, pointers into the letter table.
    struct TRow
    {
        std::wstring word;
        std::vector<const TLetter*> letters;
    };
    // The fade speed when "fade_out_coeff" is missing or not above 0 (a row that never fades
    // would never leave the list).
    static constexpr float kDefaultFadeSpeed = 1000.0f;

    CReadWords();
    ~CReadWords() override;

    // The field game's Init; in the puzzle stage the rows already spelled count as made, the
    // list is built and the parameters are read. True.
    bool Init() override;
    int Update(float dt) override { return RunFrame(dt); }
    void Render() override;
    bool IsWon() override { return IsFinished(); }
    bool IsFinished() override { return m_Solved; }
    bool IsLost() override { return false; }
    void Start(TGame* desc) override;
    void SaveReturnState(TSaveSubLocation&) override {}
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;
    // "(found/found + rows)".
    std::string GetProgressText() const override;
    void Reset() override {}
    void BuildFindList() override;
    // A "Serialize" document of the found words.
    char* Serialize() override;
    // False, nothing changed, for a null text or one that does not parse; the found words are
    // emptied once it parses, and false for another root or an unreadable list.
    bool Deserialize(const char* text) override;
    bool UsesCellSwap() override { return false; }
    void OnEffectsArrived() override;
    bool IsHiddenObjectGame() const override { return false; }
    engVector FieldPosition() const override { return m_Description.position; }

    // The cursor over an opaque letter; nothing when none is under (x, y).
    virtual void UpdateLetterCursor(float x, float y);

    // False (nothing changed, logged) for a file that cannot be read or has another root; true
    // once the description is read, whether its letters load or not.
    bool LoadDescription(const char* path);
    bool LoadLetters();
    void BuildRows();
    // A random order of the letters; when it starts with the word's first letter and has two or
    // more, the first two change places.
    static void ShuffleWord(std::wstring& word);
    std::wstring GetRowText(int row) const;
    void CollectSolvedRows();
    // The row under (x, y) and its column; -1 (and column -1) when none.
    int HitTestLetter(float x, float y, int* column) const;
    void HandleRelease();
    void SwapLetters(int row, int a, int b);
    // The top-left of a letter's cell.
    engVector CellPoint(int row, int column) const;

    TReadWordsDesc m_Description;
    std::unique_ptr<CResourceManager> m_LetterResources;
    std::map<wchar_t, TLetter> m_LetterTable;
    std::vector<TRow> m_Rows;
    engVector m_CellSize;
    int m_HoveredRow = -1;
    int m_HoveredColumn = -1;
    int m_SelectedRow = -1;
    int m_SelectedColumn = -1;
    int m_MovingRow = -1;
    int m_MovingColumn1 = -1;
    int m_MovingColumn2 = -1;
    std::set<std::string> m_FoundWords;
    int m_CharScore = 0;
    CBaseGui* m_PlaceDescControl = nullptr;
    int m_FadingRow = -1;
    float m_RowAlpha = 0.0f;
    float m_FadeSpeed = kDefaultFadeSpeed;

protected:
    void FrameField(float dt) override;
    void FrameStep(const TMiniInput& input, float dt) override;
    bool FrameSolved() override { return m_Solved; }

private:
    // The sprite a letter shows now (selected when hovered or chosen); null for none.
    CSprite* ShownSprite(int row, int column) const;
    bool IsMovingLetter(int row, int column) const;
    // The profile's stage of the game is the letters' (1), or none is recorded.
    bool IsPuzzleStage() const;
    // Rows on show: below the find list's line limit.
    int ShownRows() const;

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
