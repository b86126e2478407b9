/*
 * Turns a list of words into rows of shuffled letter tiles and lets the player swap two tiles of a
 * row until it spells its word. LoadDescription reads the words, LoadLetters fills the letter
 * table and the cell size, and BuildRows then points each row into that table, so the three steps
 * depend on this order. In each frame step the tile under the mouse is found first, a click goes
 * to HandleRelease, and a made row fades until BuildFindList takes it off the board. The set of
 * found words ties together the list, the progress text and the saved state.
 */
#include "games/mini/words/CReadWords.h"

#include "data/MiniGameDocuments.h"
#include "data/TGame.h"
#include "data/TLettersDesc.h"
#include "data/TSVecStringSerialize.h"
#include "data/TSaveSubLocation.h"
#include "data/XmlDocuments.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameFlowLink.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/ShownElements.h"
#include "engine/engParse.h"
#include "gui/CBaseGui.h"
#include "gui/CBaseListBox.h"
#include "platform/SaturateCast.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"
#include "shell/XmlInputLimits.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace
{
// The field game's step and the letter rule wait while a dialog is open; a click completes on
// release; the hint button follows the solved flag on every frame.
constexpr TMiniGameRow kReadWordsRow = {
    .name = "CReadWords",
    .field = EFieldStep::UnlessFrozen,
    .edge = EClickEdge::Release,
    .step = EStepGate::UnlessFrozen,
    .hint = EHintStep::EveryFrame,
};

std::wstring Wide(const std::string& utf8)
{
    std::wstring wide;
    Utf8ToWide(utf8, &wide);
    return wide;
}

std::string Utf8(const std::wstring& wide)
{
    std::string utf8;
    WideToUtf8(wide, &utf8);
    return utf8;
}

// The lower-cased key a word's character is looked up under (A to Z only).
wchar_t LetterKey(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// A sprite name of a letter entry: each character cut to its low byte.
std::string SpriteName(const std::wstring& part)
{
    std::string name;
    name.reserve(part.size());
    for (wchar_t c : part)
        name.push_back(static_cast<char>(static_cast<unsigned char>(static_cast<uint32_t>(c) & 0xFFu)));
    return name;
}
} // namespace

// The base gets a pointer to the row, which has static storage and so outlives the game object.
CReadWords::CReadWords() : CFieldMiniGame(&kReadWordsRow) {}

CReadWords::~CReadWords()
{
    m_Rows.clear();
    m_LetterTable.clear();
    m_LetterResources.reset();
}

bool CReadWords::LoadDescription(const char* path)
{
    if (!path || !*path)
        return false;
    // Read into a local first, so that a failed load leaves the current description as it was.
    TReadWordsDesc read;
    if (!LoadRecordFile(path, "TReadWordsDesc", &read))
    {
        GameLog("cannot read the description %s (unreadable, or its root is not \"TReadWordsDesc\")", path);
        return false;
    }
    // The offset goes onto a freshly read position, so loading again does not shift the board
    // twice.
    read.position += m_WindowOffset;
    m_Description = std::move(read);
    if (LoadLetters())
        BuildRows();
    return true;
}

bool CReadWords::LoadLetters()
{
    TLettersDesc letters;
    const std::string& path = m_Description.Letters;
    if (path.empty() || !LoadRecordFile(path.c_str(), "Letters_Desc", &letters))
    {
        GameLog("cannot read the letter file \"%s\" (unreadable, or its root is not \"Letters_Desc\"); no rows",
                path.c_str());
        return false;
    }
    // The rows point into the table and the table into the resources: all three go together.
    m_Rows.clear();
    m_LetterTable.clear();
    m_CellSize = engVector();
    m_LetterResources.reset();
    // The old manager is released before this one is built; a plain assignment would have both
    // alive for a moment.
    m_LetterResources = std::make_unique<CResourceManager>(letters.Resources.c_str());
    for (const std::string& entry : letters.Letters)
    {
        const std::wstring text = Wide(entry);
        // An entry without a bar is passed over silently; one with a bar but too few parts is
        // logged below.
        if (text.find(L'|') == std::wstring::npos)
            continue;
        std::vector<std::wstring> parts;
        size_t from = 0;
        // The piece after the last bar is pushed before the loop stops. "a|x||z" gives the four
        // parts "a", "x", "" and "z"; the empty third part becomes a null sprite further down.
        for (size_t bar = text.find(L'|'); ; bar = text.find(L'|', from))
        {
            parts.push_back(text.substr(from, bar == std::wstring::npos ? std::wstring::npos : bar - from));
            if (bar == std::wstring::npos)
                break;
            from = bar + 1;
        }
        if (parts.size() < 4 || parts[0].empty())
        {
            GameLog("the letter entry \"%s\" of \"Letters\" is not a letter and three sprite names; skipped", entry.c_str());
            continue;
        }
        TLetter letter;
        letter.letter = parts[0][0];
        CSprite** const sprites[3] = {&letter.normal, &letter.second, &letter.selected};
        for (int k = 0; k < 3; ++k)
        {
            const std::string name = SpriteName(parts[static_cast<size_t>(k) + 1]);
            *sprites[k] = name.empty() ? nullptr : m_LetterResources->ObtainSprite(name.c_str());
        }
        // One size serves every cell of the board, and the last entry with a selected sprite sets
        // it. If no entry has one it stays zero, and BuildRows makes no rows.
        if (letter.selected)
            m_CellSize = engVector(letter.selected->GetRegionWidth(), letter.selected->GetRegionHeight());
        // The key is stored as the file spells it, while BuildRows looks letters up through
        // LetterKey, so A to Z must be lower case in the file to be found. A later entry for the
        // same letter replaces the earlier one.
        m_LetterTable[letter.letter] = letter;
    }
    return true;
}

void CReadWords::BuildRows()
{
    m_Rows.clear();
    if (m_CellSize.x <= 0.0f || m_CellSize.y <= 0.0f)
    {
        if (!m_Description.words.empty())
            GameLog("the letter file \"%s\" gives no cell size (no letter has a selected sprite); no rows",
                    m_Description.Letters.c_str());
        return;
    }
    for (const std::string& text : m_Description.words)
    {
        const std::wstring word = Wide(text);
        std::wstring shuffled = word;
        ShuffleWord(shuffled);
        TRow row{word, {}};
        bool complete = true;
        for (wchar_t c : shuffled)
        {
            const auto kind = m_LetterTable.find(LetterKey(c));
            // One character without an entry drops the whole word, since a row short of a letter
            // could never spell it.
            if (kind == m_LetterTable.end())
            {
                complete = false;
                break;
            }
            // std::map does not move its nodes when others are added, so these pointers hold until
            // the table is cleared.
            row.letters.push_back(&kind->second);
        }
        if (complete)
            m_Rows.push_back(std::move(row));
    }
}

void CReadWords::ShuffleWord(std::wstring& word)
{
    const std::wstring original = word;
    std::wstring result;
    result.reserve(word.size());
    // Letters are drawn out of the word one by one, so each is used exactly once, repeated letters
    // included.
    while (!word.empty())
    {
        const int i = RandomIntBetween(0, static_cast<int>(word.size()) - 1);
        // The clamp keeps the index inside the word whatever number comes back.
        const size_t at = static_cast<size_t>(std::clamp(i, 0, static_cast<int>(word.size()) - 1));
        result.push_back(word[at]);
        word.erase(at, 1);
    }
    word = std::move(result);
    // For "test", a draw of "tset" opens with the word's own t and becomes "stet".
    if (word.size() >= 2 && word[0] == original[0])
        std::swap(word[0], word[1]);
}

std::wstring CReadWords::GetRowText(int row) const
{
    std::wstring text;
    if (row < 0 || row >= static_cast<int>(m_Rows.size()))
        return text;
    // The text is made of the table's letters, not the word's, so a capital in the word comes back
    // as the table spells it. This is why callers lower-case both sides before comparing.
    for (const TLetter* letter : m_Rows[static_cast<size_t>(row)].letters)
        text.push_back(letter->letter);
    return text;
}

void CReadWords::CollectSolvedRows()
{
    // A shuffle can come out already solved: a word of one letter, or "eel" drawn as e, e, l,
    // where exchanging the first two changes nothing. Such a row counts as made without a score.
    for (size_t r = 0; r < m_Rows.size(); ++r)
        if (ToLowerWide(GetRowText(static_cast<int>(r))) == ToLowerWide(m_Rows[r].word))
            m_FoundWords.insert(Utf8(m_Rows[r].word));
}

bool CReadWords::Init()
{
    CFieldMiniGame::Init();
    IgnoreOpeningClick();
    if (!IsPuzzleStage())
        return true;
    // This has to come before the list is built, because BuildFindList removes the rows whose
    // words are in m_FoundWords.
    CollectSolvedRows();
    BuildFindList();
    m_CharScore = GetGameParamInt("char_score");
    const float coeff = engLeadingFloat(GetGameParam("fade_out_coeff"));
    m_FadeSpeed = coeff > 0.0f ? coeff : kDefaultFadeSpeed;
    // Only a value that was given but cannot be used is logged; a missing one takes the default
    // silently. The negated test also catches a NaN.
    if (!(coeff > 0.0f) && !GetGameParam("fade_out_coeff").empty())
        GameLog("fade_out_coeff \"%s\" is not above 0; a made word fades at %g", GetGameParam("fade_out_coeff").c_str(),
                static_cast<double>(kDefaultFadeSpeed));
    if (m_RightMenu)
    {
        m_PlaceDescControl = m_RightMenu->FindChild("place_desc");
        if (m_PlaceDescControl)
            m_PlaceDescControl->SetText(m_PlaceText.empty() ? std::wstring() : g_LocalizationTable.GetText(m_PlaceText.c_str()));
    }
    return true;
}

bool CReadWords::IsPuzzleStage() const
{
    // A game no location records a stage for (played alone) plays its letters.
    const int stage = GameFlowLink().GameState(GetGameNumber());
    return stage == 1 || stage < 0;
}

void CReadWords::BuildFindList()
{
    if (!IsPuzzleStage())
    {
        CBaseGame::BuildFindList();
        return;
    }
    if (!m_ListBox)
        return;
    m_ListBox->Clear();
    const size_t before = m_Rows.size();
    // Rows are removed by word, so two rows holding the same word leave together once one of them
    // is made.
    std::erase_if(m_Rows, [this](const TRow& row) { return m_FoundWords.count(Utf8(row.word)) != 0; });
    if (m_Rows.size() != before)
    {
        // The rows below moved up: a letter chosen or lit by its place would now be another.
        m_SelectedRow = m_SelectedColumn = -1;
        m_HoveredRow = m_HoveredColumn = -1;
    }
    std::set<std::wstring> found;
    for (const std::string& word : m_FoundWords)
        found.insert(ToLowerWide(Wide(word)));
    for (const TRow& row : m_Rows)
    {
        // Rows beyond the limit stay unlisted, and ShownRows keeps them off the screen too. They
        // move up as made rows leave.
        if (m_ListBox->GetItemCount() >= m_FindCount)
            break;
        if (found.count(ToLowerWide(row.word)) != 0)
            continue;
        m_ListBox->AddItem(row.word, 0);
    }
}

void CReadWords::Start(TGame* desc)
{
    CFieldMiniGame::Start(desc);
    if (desc)
        LoadDescription(desc->path.c_str());
}

bool CReadWords::RestoreFromSave(TSaveSubLocation& record, bool)
{
    const std::string& path = record.DescriptionPath(m_Desc);
    if (!LoadDescription(path.c_str()))
        return false;
    const std::string& text = record.StateText();
    // The description is loaded first because it builds the full board. This call only refills
    // m_FoundWords; the rows of those words stay until BuildFindList next runs.
    return Deserialize(text.c_str());
}

char* CReadWords::Serialize()
{
    TSVecStringSerialize state;
    state.serialize_string.reserve(m_FoundWords.size());
    for (const std::string& word : m_FoundWords)
    {
        std::string text;
        // Deserialize applies the reverse conversion, Utf8ToAnsi. The two must stay a pair,
        // because BuildFindList matches restored words against Utf8(row.word) exactly.
        AnsiToUtf8(word, &text);
        state.serialize_string.push_back(std::move(text));
    }
    char* out = nullptr;
    return SaveSerializeState(state, &out) ? out : nullptr;
}

bool CReadWords::Deserialize(const char* text)
{
    if (!text)
        return false;
    TiXmlDocument doc;
    // This parse is only a check made before the old words are dropped; LoadSerializeState below
    // reads the text itself.
    if (!ParseXmlText(text, std::char_traits<char>::length(text), &doc) || doc.Error())
        return false;
    m_FoundWords.clear();
    TSVecStringSerialize state;
    if (!LoadSerializeState(text, &state))
    {
        GameLog("the saved words are not a \"Serialize\" list of strings; none restored");
        return false;
    }
    for (const std::string& word : state.serialize_string)
    {
        std::string ansi;
        Utf8ToAnsi(word, &ansi);
        m_FoundWords.insert(std::move(ansi));
    }
    return true;
}

std::string CReadWords::GetProgressText() const
{
    // The caps keep both casts and the sum within an int. With 3 words found and 5 rows left the
    // text is "(3/8)".
    const int found = static_cast<int>(std::min<size_t>(m_FoundWords.size(), 1000000));
    const int rows = static_cast<int>(std::min<size_t>(m_Rows.size(), 1000000));
    char text[64];
    std::snprintf(text, sizeof text, "(%d/%d)", found, found + rows);
    return text;
}

void CReadWords::OnEffectsArrived()
{
    // With the marks gone the two cells are drawn from their row again, and the fade of a made
    // row, which FrameStep holds back while m_MovingRow is set, can begin.
    m_MovingRow = m_MovingColumn1 = m_MovingColumn2 = -1;
}

int CReadWords::ShownRows() const
{
    // A negative find count shows no rows.
    return std::clamp(m_FindCount, 0, static_cast<int>(m_Rows.size()));
}

engVector CReadWords::CellPoint(int row, int column) const
{
    // Each row is centred by its own letter count. At x 100 and width 500, five letters of 40
    // leave a margin of (500 - 200) / 2 = 150, so column 0 starts at 250 and column 2 at 330. A
    // row index out of range counts as having no letters.
    const size_t n = row >= 0 && row < static_cast<int>(m_Rows.size()) ? m_Rows[static_cast<size_t>(row)].letters.size() : 0;
    const engVector& at = m_Description.position;
    return engVector(at.x + (m_Description.width - static_cast<float>(n) * m_CellSize.x) / 2.0f +
                         static_cast<float>(column) * m_CellSize.x,
                     at.y + static_cast<float>(row) * m_CellSize.y);
}

int CReadWords::HitTestLetter(float x, float y, int* column) const
{
    // Set first, so that each early return below already reports no column.
    if (column)
        *column = -1;
    const engVector& at = m_Description.position;
    // The size test guards the divisions below. The test on y is negated so that a NaN is turned
    // away as well.
    if (m_CellSize.x <= 0.0f || m_CellSize.y <= 0.0f || !(y >= at.y))
        return -1;
    const int row = SaturateCast<int>((y - at.y) / m_CellSize.y);
    // Rows past the find count are not drawn, so they must not answer the mouse either.
    if (row < 0 || row >= static_cast<int>(m_Rows.size()) || row >= m_FindCount)
        return -1;
    if (x < at.x || x > at.x + m_Description.width || y > at.y + m_Description.height)
        return -1;
    const size_t n = m_Rows[static_cast<size_t>(row)].letters.size();
    // This is the left edge CellPoint uses; if the two differed, clicks would land beside the
    // drawn letters. With a left edge of 250 and cells of 40, x 335 is 85 in, and 85 / 40 = 2.125
    // means column 2.
    const float off = x - (at.x + (m_Description.width - static_cast<float>(n) * m_CellSize.x) / 2.0f);
    // Tested before the division, so that a spot just left of the row does not depend on how the
    // cast treats a small negative number.
    if (off < 0.0f)
        return -1;
    const int c = SaturateCast<int>(off / m_CellSize.x);
    if (c < 0 || c >= static_cast<int>(n))
        return -1;
    if (column)
        *column = c;
    return row;
}

void CReadWords::SwapLetters(int row, int a, int b)
{
    g_SoundManager.Play("mini_games_operations", false);
    // Neither index is checked here: HandleRelease has tested the hovered cell, and the chosen
    // column belongs to the same row. Only the pointers change places; the table stays as it is.
    std::vector<const TLetter*>& letters = m_Rows[static_cast<size_t>(row)].letters;
    std::swap(letters[static_cast<size_t>(a)], letters[static_cast<size_t>(b)]);
}

// Works on the cell FrameStep stored just before the call. The first click chooses a letter, a
// click in another row moves the choice there, a second click on the same letter or one outside
// the letters drops it, and a click on another letter of the same row swaps the two.
void CReadWords::HandleRelease()
{
    const int row = m_HoveredRow;
    const int column = m_HoveredColumn;
    if (row < 0 || column < 0 || row >= static_cast<int>(m_Rows.size()) ||
        column >= static_cast<int>(m_Rows[static_cast<size_t>(row)].letters.size()))
    {
        m_SelectedRow = m_SelectedColumn = -1;
        return;
    }
    if (m_SelectedRow == -1 || row != m_SelectedRow)
    {
        m_SelectedRow = row;
        m_SelectedColumn = column;
        return;
    }
    if (column == m_SelectedColumn)
    {
        m_SelectedRow = m_SelectedColumn = -1;
        return;
    }
    const int selected = m_SelectedColumn;
    // A swap still flying ends here: its trails go with it.
    StopEffects();
    m_SwapEffects.clear();
    m_EffectsArrived = false;
    PlayNamedSound(m_Description.user_sound1);
    SwapLetters(row, column, selected);
    m_MoveMade = 1;
    const TRow& made = m_Rows[static_cast<size_t>(row)];
    const engVector hoveredCell = CellPoint(row, column);
    const engVector selectedCell = CellPoint(row, selected);
    // The row has already been swapped, so the letter now at `selected` came from the hovered
    // cell. With "tca", 0 chosen and 1 hovered, the row is now "cta", and c travels from cell 1 to
    // cell 0.
    AddSwapEffect(made.letters[static_cast<size_t>(selected)]->normal, -1, hoveredCell, selectedCell);
    AddSwapEffect(made.letters[static_cast<size_t>(column)]->normal, -1, selectedCell, hoveredCell);
    m_MovingRow = row;
    m_MovingColumn1 = column;
    m_MovingColumn2 = selected;
    m_SelectedRow = m_SelectedColumn = -1;
    if (ToLowerWide(GetRowText(row)) == ToLowerWide(made.word))
    {
        // The product is taken in double and then saturated, so a large score per letter cannot
        // overflow an int. 10 per letter and a word of five letters give 50.
        GameServices().AddScore(SaturateCast<int>(static_cast<double>(m_CharScore) * static_cast<double>(made.word.size())), false);
        m_FadingRow = row;
        PlayNamedSound(m_Description.user_sound2);
        m_RowAlpha = 255.0f;
        // Recorded at once and not after the fade, so a save made while the row is still fading
        // already holds the word.
        m_FoundWords.insert(Utf8(made.word));
    }
}

void CReadWords::FrameField(float dt)
{
    CFieldMiniGame::Update(dt);
    CBaseGame::Update(dt);
}

void CReadWords::FrameStep(const TMiniInput& input, float dt)
{
    const engVector mouse = input.mouse;
    UpdateLetterCursor(mouse.x, mouse.y);
    // The list is read before this frame's fade can shorten it, so emptying it below counts from
    // the next step. SolveAfterAchievements is asked only once the list is empty.
    m_Solved = m_ListBox && m_ListBox->GetItemCount() == 0 && SolveAfterAchievements();
    if (m_PlaceDescControl)
        m_PlaceDescControl->SetVisible(true);
    // The hovered cell must be current before HandleRelease, which takes no position of its own.
    m_HoveredRow = HitTestLetter(mouse.x, mouse.y, &m_HoveredColumn);
    if (input.click)
        HandleRelease();
    // The order of the tests matters: the alpha does not move while the two letters are still
    // flying. A false return is taken as the end of the fade; from 255 at the default 1000 per
    // second that is about a quarter of a second.
    if (m_FadingRow != -1 && m_MovingRow == -1 && !MoveValueTowardWithStep(m_RowAlpha, 0.0f, m_FadeSpeed, dt))
    {
        // The index goes together with the row, or the row moving up into its place would be drawn
        // with the spent alpha.
        m_FadingRow = -1;
        BuildFindList();
    }
    if (m_RemainingLabel && m_ListBox)
        m_RemainingLabel->SetText(std::wstring(FormatWideText(L"%d", static_cast<int>(m_Rows.size()))));
}

bool CReadWords::IsMovingLetter(int row, int column) const
{
    // Render skips these two cells, otherwise each letter would show in its new cell while its
    // flying copy is still on the way.
    return row == m_MovingRow && (column == m_MovingColumn1 || column == m_MovingColumn2);
}

CSprite* CReadWords::ShownSprite(int row, int column) const
{
    // The indexes are not checked, so callers stay within the row's letters. The result is null
    // when the letter file names no sprite for that state.
    const TLetter* letter = m_Rows[static_cast<size_t>(row)].letters[static_cast<size_t>(column)];
    const bool lit = (row == m_HoveredRow && column == m_HoveredColumn) || (row == m_SelectedRow && column == m_SelectedColumn);
    return lit ? letter->selected : letter->normal;
}

void CReadWords::Render()
{
    CFieldMiniGame::Render();
    const int shown = ShownRows();
    for (int r = 0; r < shown; ++r)
    {
        // The lower alpha wins, so a fading row never shows stronger than the rest of the game:
        // 100 for the game and 180 for the row draw at 100.
        const float alpha = r == m_FadingRow ? std::min(m_Alpha, m_RowAlpha) : m_Alpha;
        const uint32_t colour = WhiteWithAlpha(alpha);
        const int n = static_cast<int>(m_Rows[static_cast<size_t>(r)].letters.size());
        for (int c = 0; c < n; ++c)
        {
            CSprite* sprite = IsMovingLetter(r, c) ? nullptr : ShownSprite(r, c);
            if (!sprite)
                continue;
            const engVector at = CellPoint(r, c);
            DrawSpriteTinted(sprite, at.x, at.y, 0.0f, 1.0f, 1.0f, colour);
        }
    }
    // Drawn after the rows, so that the flying letters pass over the tiles.
    DrawSwapEffects();
}

void CReadWords::UpdateLetterCursor(float x, float y)
{
    if (m_Description.cursor.empty())
        return;
    const int shown = ShownRows();
    for (int r = 0; r < shown; ++r)
    {
        const int n = static_cast<int>(m_Rows[static_cast<size_t>(r)].letters.size());
        for (int c = 0; c < n; ++c)
        {
            // FrameStep calls this before its own hit test, so the lit sprite here is still the
            // one for the previous hover.
            CSprite* sprite = IsMovingLetter(r, c) ? nullptr : ShownSprite(r, c);
            const engVector at = CellPoint(r, c);
            // The cursor goes by the sprite's opaque pixels, while HitTestLetter takes the whole
            // cell, so a clear corner of a tile can be clicked without changing the cursor.
            if (!sprite || !IsSpritePixelOpaqueFromAnchor(sprite, engVector(x - at.x, y - at.y)))
                continue;
            const int cursor = GameServices().FindCursor(m_Description.cursor);
            // A cursor name that is not found falls back to index 0.
            m_CursorIndex = cursor < 0 ? 0 : cursor;
            GameServices().SetCurrentCursor(m_CursorIndex);
            return;
        }
    }
}

std::string CReadWords::ReportForTests(const std::string& question)
{
    if (question != "letters")
        return CFieldMiniGame::ReportForTests(question);
    // "rows=N shown=S fading=R moving=R selected=R:C found=F", then per row "rK=" its word's
    // code points, ":" the letters' code points (both in the case compared), ":" each cell's
    // middle x,y joined by "+".
    char head[160];
    std::snprintf(head, sizeof head, "rows=%d shown=%d fading=%d moving=%d selected=%d:%d found=%d",
                  static_cast<int>(m_Rows.size()), ShownRows(), m_FadingRow, m_MovingRow, m_SelectedRow, m_SelectedColumn,
                  static_cast<int>(m_FoundWords.size()));
    std::string out = head;
    const auto points = [](const std::wstring& text) {
        std::string joined;
        for (wchar_t c : text)
        {
            if (!joined.empty())
                joined.push_back('+');
            joined += std::to_string(static_cast<uint32_t>(c));
        }
        return joined;
    };
    for (int r = 0; r < static_cast<int>(m_Rows.size()); ++r)
    {
        // The word "cat" standing as "tca" in row 0 begins "r0=99+97+116:116+99+97:", followed by
        // the cell middles.
        out += " r" + std::to_string(r) + "=" + points(ToLowerWide(m_Rows[static_cast<size_t>(r)].word)) + ":" +
               points(ToLowerWide(GetRowText(r))) + ":";
        const int n = static_cast<int>(m_Rows[static_cast<size_t>(r)].letters.size());
        for (int c = 0; c < n; ++c)
        {
            // A 40 by 50 cell at (330, 200) is reported as 350,225, a point that lies inside the
            // letter's cell.
            const engVector at = CellPoint(r, c) + m_CellSize * 0.5f;
            char cell[48];
            std::snprintf(cell, sizeof cell, "%s%d,%d", c ? "+" : "", SaturateCast<int>(at.x), SaturateCast<int>(at.y));
            out += cell;
        }
    }
    return out;
}

DEFINE_GAME_CREATOR(CReadWords)
