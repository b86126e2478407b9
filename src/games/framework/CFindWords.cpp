/*
 * Plays a word search: two clicks pick a straight run of cells, and the letters under them are
 * compared with the words still asked for. Loading gives the grid, its letters and its sprites,
 * Init parses the find list, and FrameStep then drives the clicks and passes each finished
 * selection to CheckSelection. The found words are the state the rest follows: the remaining list
 * is derived from them, Render lights and strikes out their cells, and Serialize writes them. One
 * cell index ties the letters, outlines, selections and found words together. AfterLoad must run
 * once the cell map is filled, because a selection of two different cells is found through the
 * outlines it builds.
 */
#include "games/framework/CFindWords.h"

#include "engine/engParse.h"

#include "data/MiniGameDocuments.h"
#include "data/TGame.h"
#include "data/TMiniGameWordsSerialize.h"
#include "engine/CSprite.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "gui/CBaseGui.h"
#include "gui/CBaseListBox.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr float kWordsPi = 3.14159265f;

// Puts alpha in the top byte and keeps the low 24 bits: 0x00FF8000 with alpha 127.9 gives
// 0x7FFF8000. The clamp comes before the cast because converting a float outside the target's
// range is undefined.
uint32_t WithAlpha(uint32_t colour, float alpha)
{
    return (static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f)) << 24) | (colour & 0xFFFFFFu);
}

// The text is read in base 16. Render passes the result through WithAlpha, so alpha digits in the
// text have no effect on the lines it draws.
uint32_t ParseHexColour(const std::string& text)
{
    return engParseInt<uint32_t>(text.c_str(), 16);
}

// Lower case beyond ASCII too (Latin-1, Latin Extended-A, Greek, Cyrillic): a word of the
// list and the letters of the grid match whatever case either is written in.
wchar_t FoldLetter(wchar_t c)
{
    const auto u = static_cast<uint32_t>(c);
    // In these blocks the small letter lies 0x20 above the capital, for example 0x410 to 0x430.
    // 0xD7 is the multiplication sign and 0x3A2 is unassigned, so neither may be shifted.
    if ((u >= 0xC0 && u <= 0xDE && u != 0xD7) || (u >= 0x391 && u <= 0x3A9 && u != 0x3A2) || (u >= 0x410 && u <= 0x42F))
        return static_cast<wchar_t>(u + 0x20);
    // These Cyrillic capitals sit before the main alphabet and their small forms after it, 0x50
    // higher: 0x401 becomes 0x451.
    if (u >= 0x400 && u <= 0x40F)
        return static_cast<wchar_t>(u + 0x50);
    // The small form of this letter is in Latin-1, so the rule of neighbouring pairs below does
    // not fit it.
    if (u == 0x178)
        return static_cast<wchar_t>(0xFF);
    // Latin Extended-A puts a capital directly before its small letter, but the capital's parity
    // changes between ranges: 0x100 pairs with 0x101, while 0x139 pairs with 0x13A. Testing the
    // parity leaves small letters as they are.
    const bool evenUpper = (u >= 0x100 && u <= 0x137) || (u >= 0x14A && u <= 0x177);
    const bool oddUpper = (u >= 0x139 && u <= 0x148) || (u >= 0x179 && u <= 0x17E);
    if ((evenUpper && u % 2 == 0) || (oddUpper && u % 2 == 1))
        return static_cast<wchar_t>(u + 1);
    return c;
}

// FoldLetter runs over the result of ToLowerWide to catch capitals that call may leave. A small
// letter passes through FoldLetter unchanged, so the two steps do not disturb each other.
std::wstring LowerWord(const std::wstring& text)
{
    std::wstring lower = ToLowerWide(text);
    for (wchar_t& c : lower)
        c = FoldLetter(c);
    return lower;
}

std::wstring ReversedWord(std::wstring text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

// Compares plain values without wrapping round the circle, so pi and -pi are not near each other
// here; the caller has to test both ends.
bool NearAngle(float a, float b)
{
    return std::fabs(a - b) < 0.05f;
}
} // namespace

namespace
{
// A letter is chosen by a new press; the words stand still under a dialog; the hint button is set
// on frozen frames too.
constexpr TMiniGameRow kFindWordsRow = {
    .name = "CFindWords",
    .field = EFieldStep::UnlessFrozen,
    .edge = EClickEdge::NewFromHeld,
    .hint = EHintStep::EveryFrame,
};
} // namespace

CFindWords::CFindWords() : CFindWords(&kFindWordsRow) {}

CFindWords::CFindWords(const TMiniGameRow* row) : CPuzzleGame(row) {}

std::wstring CFindWords::FoldWord(const std::wstring& word)
{
    return LowerWord(word);
}

CFindWords::~CFindWords()
{
    // Init registers this object as a listener of the help button, so the registration has to go
    // before the object does.
    g_EventDispatcher.RemoveListener(this);
}

CSprite* CFindWords::GetSprite(const std::string& name)
{
    if (name.empty())
        return nullptr;
    // An own group replaces the scene's resources: its answer is returned as it is, with no second
    // search in the registry.
    if (m_OwnResources)
        return m_OwnResources->ObtainSprite(name.c_str());
    return g_WorldObjectRegistry.FindSprite(name);
}

bool CFindWords::LoadDescription(const char* path)
{
    // The document is read into a local record, so a failed read leaves the current description in
    // place; only the delay has been restarted by then.
    m_Frame.StartDelay();
    TWordsDesc read;
    if (!path || !*path || !LoadWordsDescription(path, &read))
    {
        EngineLog("CFindWords game_n=%d: cannot read the description %s", GetGameNumber(), path ? path : "(none)");
        return false;
    }
    // The emitters of the previous load stay with the game's record; the template frees them.
    read.userParticle1 = m_Words.userParticle1;
    read.userParticle2 = m_Words.userParticle2;
    read.particleEffectEmitter = m_Words.particleEffectEmitter;
    CheckGrid(read.Puzzle.field_data, GetGameNumber());
    // The move replaces the whole record, which is why the emitters are copied across first. The
    // grid is already checked at this point, so m_Words does not take over one with more cells
    // than the limit.
    m_Words = std::move(read);
    // The offset goes in before the copy to m_Puzzle, so both records hold the same grid position.
    // It is added to a freshly read position and therefore does not build up over repeated loads.
    m_Words.Puzzle.field_data.position += m_WindowOffset;
    m_Puzzle = m_Words.Puzzle;
    if (!m_Words.Resource.empty())
    {
        // The old group is released before the new one is constructed, so the two do not exist at
        // the same time.
        m_OwnResources.reset();
        m_OwnResources = std::make_unique<CResourceManager>(m_Words.Resource.c_str());
    }
    // These lookups follow the group's creation because GetSprite chooses its source by
    // m_OwnResources.
    m_OverlaySprite = GetSprite(m_Words.mask_spt);
    m_OverBackSprite = GetSprite(m_Puzzle.over_back_image);
    RefreshLetters();
    return true;
}

// Needs m_Puzzle to be set, as CellCount reads the grid from it. Too few letters are only logged,
// since the code that spells words checks each index against the letter count; an empty "words" is
// accepted silently for games that play without letters.
void CFindWords::RefreshLetters()
{
    m_Letters.clear();
    Utf8ToWide(m_Words.words, &m_Letters);
    const int cells = CellCount();
    if (!m_Words.words.empty() && static_cast<int>(m_Letters.size()) < cells)
        EngineLog("CFindWords game_n=%d: \"words\" gives %d letters for %d cells; the cells past them match nothing",
                  GetGameNumber(), static_cast<int>(m_Letters.size()), cells);
}

// Counts the cells of the square actually dealt, which can be fewer than "segments": 110 segments
// give 10 per side and so 100 cells.
int CFindWords::CellCount() const
{
    const int n = CellsPerSide(m_Puzzle.field_data);
    return n * n;
}

engVector CFindWords::CellCentre(int index) const
{
    const int n = CellsPerSide(m_Puzzle.field_data);
    // Testing n first also protects the divisions below from a grid without cells.
    if (n <= 0 || index < 0 || index >= n * n)
        return engVector();
    // Cell sizes are whole pixels, and the remainder stays unused at the right and bottom edges. A
    // width of 505 with 10 columns gives cells of 50, and column 2 has its centre at 2 * 50 + 25 =
    // 125 from the grid's origin.
    const int w = m_Puzzle.field_data.width / n;
    const int h = m_Puzzle.field_data.height / n;
    const GridCell cell = GridCellFromIndex(index, n, n);
    return m_Puzzle.field_data.position +
           engVector(static_cast<float>(cell.column * w + w / 2), static_cast<float>(cell.row * h + h / 2));
}

// Builds one rectangle per cell of the map, labelled with the cell's piece number, which
// CellsBetween then uses as a cell index. The old outlines are dropped first, so a grid without
// cells leaves none.
void CFindWords::AfterLoad()
{
    m_CellOutlines.clear();
    const int n = CellsPerSide(m_Puzzle.field_data);
    if (n <= 0)
        return;
    const float w = static_cast<float>(m_Puzzle.field_data.width / n);
    const float h = static_cast<float>(m_Puzzle.field_data.height / n);
    const engVector origin = m_Puzzle.field_data.position;
    for (const auto& [key, cell] : m_Cells)
    {
        const float x = origin.x + static_cast<float>(key.first) * w;
        const float y = origin.y + static_cast<float>(key.second) * h;
        VMPolygon outline;
        // Each outline is drawn in by 4 pixels so that a diagonal selection misses the cells
        // beside it. With cells of 50, the line passes the shared corner at (50, 50), while the
        // neighbour's outline comes no closer than (54, 46), between 5 and 6 pixels away.
        outline.AddPoint(engVector(x + 4.0f, y + 4.0f));
        outline.AddPoint(engVector(x + w - 4.0f, y + 4.0f));
        outline.AddPoint(engVector(x + w - 4.0f, y + h - 4.0f));
        outline.AddPoint(engVector(x + 4.0f, y + h - 4.0f));
        outline.ResetWorkingPoints();
        m_CellOutlines.emplace_back(cell.piece, outline);
    }
}

bool CFindWords::Init()
{
    CPuzzleGame::Init();
    m_LetterScore = GetGameParamInt("char_score");
    // The word list is the game's own: the scene behind the window keeps its list apart.
    ParseFindList(GetGameParam("finds"));
    if (g_MainResources)
        m_LineSprite = g_MainResources->ObtainSprite("spt_word_line");
    // The colour comes from the description, so that has to be loaded by this point.
    m_LineColour = m_FoundColour = ParseHexColour(m_Words.color_stat);
    if (CBaseGui* help = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "minigame_help_button"))
    {
        help->SetVisible(true);
        // The flag keeps a repeated Init from subscribing a second time, which would register the
        // same click handler twice.
        if (!m_HelpSubscribed)
        {
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(help), this,
                                        &CFieldMiniGame::OpenHelpDialog, true);
            m_HelpSubscribed = true;
        }
    }
    BuildFindList();
    return true;
}

// Derives the list from the finds and the found words, so it can be called again at any time. With
// a limit of 2 and the finds A, B, C it gives A, B; once A is found it gives B, C, because found
// words are skipped before the limit is tested. A word listed twice disappears with a single
// finding.
void CFindWords::RefreshRemaining()
{
    m_Remaining.clear();
    int limit = m_FindCount > 0 ? m_FindCount : static_cast<int>(m_PlainFinds.size());
    for (const TFindEntry& entry : m_PlainFinds)
    {
        std::wstring word;
        Utf8ToWide(entry.name, &word);
        const std::wstring lower = LowerWord(word);
        bool found = false;
        for (const auto& [text, cells] : m_FoundWords)
        {
            std::wstring wide;
            Utf8ToWide(text, &wide);
            const std::wstring foundLower = LowerWord(wide);
            // A found word is kept as the player picked it, which may be from its last letter to
            // its first, so both readings are compared.
            if (foundLower == lower || ReversedWord(foundLower) == lower)
                found = true;
        }
        if (found)
            continue;
        if (static_cast<int>(m_Remaining.size()) >= limit)
            break;
        m_Remaining.push_back(word);
    }
}

// The remaining words are refreshed even without a list box, because the game's rule depends on
// them and not on the control.
void CFindWords::BuildFindList()
{
    RefreshRemaining();
    if (!m_ListBox)
        return;
    m_ListBox->Clear();
    for (const std::wstring& word : m_Remaining)
        m_ListBox->AddItem(word, 0);
}

bool CFindWords::IsAllowedDirection(float a) const
{
    const int n = CellsPerSide(m_Puzzle.field_data);
    const float w = n > 0 ? static_cast<float>(m_Puzzle.field_data.width / n) : 1.0f;
    const float h = n > 0 ? static_cast<float>(m_Puzzle.field_data.height / n) : 1.0f;
    // The diagonal depends on the cell's shape: cells of 50 by 50 give about 0.785, and cells of
    // 60 by 40 about 0.588. The fixed windows below lie round pi/2 and pi, and leftwards is tested
    // at both ends because atan2 may return a value near pi or near -pi.
    const float d = std::atan2(h, w);
    return NearAngle(a, 0.0f) || NearAngle(a, d) || (a > 1.52f && a < 1.62f) || NearAngle(a, kWordsPi - d) || (a > 3.09f && a < 3.19f) ||
           NearAngle(a, -(kWordsPi - d)) || (a > -1.62f && a < -1.52f) || NearAngle(a, -d) || a < -3.09f;
}

// Lays a strip 0.05 wide between the two centres and collects the outlines it overlaps. Since they
// are sorted by distance from the first cell, the letters come out in the order picked: from
// column 4 to column 2 of a row the result is columns 4, 3, 2.
std::vector<int> CFindWords::CellsBetween(int startCell, int endCell)
{
    std::vector<int> cells;
    const engVector from = CellCentre(startCell);
    const engVector to = CellCentre(endCell);
    const engVector along = to - from;
    // Handled before the direction test and the strip, because two equal centres give a segment of
    // no length.
    if (startCell == endCell)
    {
        cells.push_back(startCell);
        return cells;
    }
    if (!IsAllowedDirection(std::atan2(along.y, along.x)))
        return cells;
    m_DragPolygon = VMPolygon(from, to, 0.05f);
    std::vector<std::pair<float, int>> hits;
    for (const auto& [index, outline] : m_CellOutlines)
    {
        engVector contact;
        if (m_DragPolygon.Overlaps(outline, contact, true, &from))
            hits.emplace_back((CellCentre(index) - from).Length(), index);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& hit : hits)
        cells.push_back(hit.second);
    return cells;
}

// Spells the selection and looks for it among the remaining words in either direction. One cell
// without a letter voids the whole selection, and an empty selection matches nothing.
void CFindWords::CheckSelection()
{
    std::wstring s;
    bool defined = !m_SelectedCells.empty();
    for (int index : m_SelectedCells)
    {
        // Cells past the letters of "words" spell nothing.
        if (index < 0 || index >= static_cast<int>(m_Letters.size()))
        {
            defined = false;
            break;
        }
        s.push_back(m_Letters[static_cast<size_t>(index)]);
    }
    if (defined)
    {
        const std::wstring lower = LowerWord(s);
        for (const std::wstring& line : m_Remaining)
        {
            const std::wstring lineLower = LowerWord(line);
            if (lineLower != lower && lineLower != ReversedWord(lower))
                continue;
            std::string utf8;
            WideToUtf8(s, &utf8);
            // The text is stored in the order picked, while the set sorts the cells by index, so
            // the direction of the selection survives only in the text.
            m_FoundWords[utf8] = std::set<int>(m_SelectedCells.begin(), m_SelectedCells.end());
            // Pays by length: five cells with a letter score of 10 add 50.
            GameServices().AddScore(static_cast<int>(m_SelectedCells.size()) * m_LetterScore, false);
            // This rebuilds m_Remaining, the list being looped over, so the loop must end here
            // without touching its line or iterator again.
            BuildFindList();
            PlayNamedSound(m_Words.user_sound1);
            break;
        }
    }
    // The selection is dropped whether it matched or not, so only found words stay lit.
    m_SelectedCells.clear();
}

void CFindWords::FrameField(float dt)
{
    // The qualified call goes straight to the base game's update and bypasses the one
    // CFieldMiniGame defines.
    CBaseGame::Update(dt);
}

void CFindWords::FrameStep(const TMiniInput& input, float)
{
    const bool press = input.click;
    const bool held = input.held;
    // The flag is worked out anew on each step. The achievements are asked only once no word
    // remains, and while a dialog keeps the answer false the question is repeated on the next
    // step. An empty find list counts as nothing remaining.
    m_Solved = m_Remaining.empty() && SolveAfterAchievements();
    if (m_PlaceDesc)
        m_PlaceDesc->SetVisible(false);
    const engVector mouse = input.mouse;
    const GridCell at = CellAtPoint(mouse, m_Puzzle.field_data);
    const int n = CellsPerSide(m_Puzzle.field_data);
    const bool overCell = at.column >= 0 && m_Cells.count({at.column, at.row}) != 0;
    // Phase 0 waits for the first letter, phase 1 follows the mouse until a second press, and
    // phase 2 lasts one step before returning to 0. A press during that step starts nothing.
    switch (m_WordPhase)
    {
    case 0:
        if (press && overCell && !m_Solved)
        {
            m_StartCell = GridIndexFromCell(at.column, at.row, n, n);
            m_WordPhase = 1;
            m_FirstPressHeld = true;
            m_SelectedCells.assign(1, m_StartCell);
            m_DragStart = m_DragEnd = CellCentre(m_StartCell);
        }
        break;
    case 1:
        if (m_StartCell == -1)
        {
            m_WordPhase = 0;
            break;
        }
        m_DragStart = CellCentre(m_StartCell);
        m_SelectedCells.clear();
        // This point stands for a mouse that is over no cell; Render tests for it and then leaves
        // out the line.
        m_DragEnd = engVector(-100.0f, -100.0f);
        if (overCell)
        {
            const int endCell = GridIndexFromCell(at.column, at.row, n, n);
            m_DragEnd = CellCentre(endCell);
            m_SelectedCells = CellsBetween(m_StartCell, endCell);
        }
        // A word is chosen by a second press: while the first one is still held (a drag),
        // only its letter is lit, as its release takes nothing.
        m_FirstPressHeld = m_FirstPressHeld && held;
        // Once the button has been seen up, the flag stays false until a new first letter is
        // chosen, so holding the second press does not shrink the selection again.
        if (m_FirstPressHeld)
            m_SelectedCells.assign(1, m_StartCell);
        // A press outside the grid, or in a direction that is not allowed, arrives here with no
        // cells selected. It therefore finds no word and simply ends the selection.
        if (press)
        {
            CheckSelection();
            m_WordPhase = 2;
        }
        break;
    default:
        m_WordPhase = 0;
        break;
    }
    if (m_ListBox && m_RemainingLabel)
        m_RemainingLabel->SetText(std::wstring(FormatWideText(L"%d", static_cast<int>(m_Remaining.size()))));
}

// Draws from back to front: the base view, the cells, the line being drawn, the lines over found
// words and last the help button.
void CFindWords::Render()
{
    CFieldMiniGame::Render();
    const uint32_t white = WithAlpha(0xFFFFFFu, m_Alpha);
    const int n = CellsPerSide(m_Puzzle.field_data);
    if (n > 0)
    {
        const float w = static_cast<float>(m_Puzzle.field_data.width / n);
        const float h = static_cast<float>(m_Puzzle.field_data.height / n);
        const engVector origin = m_Puzzle.field_data.position;
        // The lit cells, by index: the selection and the found words (kept between frames, so
        // that a frame allocates nothing).
        const size_t count = static_cast<size_t>(n) * static_cast<size_t>(n);
        m_LitCells.assign(count, 0);
        // Indices outside the grid are ignored here, so they cannot write past the buffer.
        const auto light = [&](int index) {
            if (index >= 0 && static_cast<size_t>(index) < count)
                m_LitCells[static_cast<size_t>(index)] = 1;
        };
        for (const int index : m_SelectedCells)
            light(index);
        for (const auto& [text, cells] : m_FoundWords)
            for (const int index : cells)
                light(index);
        for (const auto& [key, cell] : m_Cells)
        {
            if (IsPieceFlying(cell.piece))
                continue;
            // Lighting goes by the cell's piece number, not its place in the map, because
            // selections and found words hold indices. A lit cell shows layer 0 and an unlit one
            // layer 1.
            const bool lit = cell.piece >= 0 && static_cast<size_t>(cell.piece) < count && m_LitCells[static_cast<size_t>(cell.piece)];
            const auto sprite = cell.layers.find(lit ? 0 : 1);
            if (sprite != cell.layers.end() && sprite->second)
                DrawSpriteTinted(sprite->second, origin.x + static_cast<float>(key.first) * w,
                                 origin.y + static_cast<float>(key.second) * h, 0.0f, 1.0f, 1.0f, white);
        }
    }
    if (m_LineSprite)
    {
        // The moving line ends at the mouse itself, not at a cell's centre; m_DragEnd only tells
        // whether the last step had the mouse over a cell.
        if (m_WordPhase == 1 && m_DragEnd.x != -100.0f)
        {
            const engVector mouse = GetDesignMousePos();
            DrawSpriteAlongSegment(m_LineSprite, m_DragStart.x, m_DragStart.y, mouse.x, mouse.y,
                                   WithAlpha(m_LineColour, m_Alpha));
        }
        for (const auto& [text, cells] : m_FoundWords)
        {
            if (cells.empty())
                continue;
            // The set is in ascending order, and the lowest index of a straight run is one of its
            // ends. The segments from there to the other cells overlap, and the longest spans the
            // word; a word of one cell gets no line.
            const engVector first = CellCentre(*cells.begin());
            for (int index : cells)
            {
                const engVector to = CellCentre(index);
                if (to != first)
                    DrawSpriteAlongSegment(m_LineSprite, first.x, first.y, to.x, to.y, WithAlpha(m_FoundColour, m_Alpha));
            }
        }
    }
    if (CBaseGui* help = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "minigame_help_button"); help && help->IsVisible())
        help->Render();
}

std::string CFindWords::GetProgressText() const
{
    char text[64];
    // Three found words with a find count of 8 give "(3/8)". The buffer has ample room for two
    // integers of any value.
    std::snprintf(text, sizeof text, "(%d/%d)", static_cast<int>(m_FoundWords.size()), m_FindCount);
    return text;
}

// Writes findings and indicies as parallel lists, where entry k of one belongs to entry k of the
// other. The caller receives the buffer and releases it with delete[].
char* CFindWords::Serialize()
{
    TMiniGameWordsSerialize state;
    for (const auto& [key, cell] : m_Cells)
        state.fields.push_back({key.first, key.second, cell.piece});
    for (const auto& [text, cells] : m_FoundWords)
    {
        state.findings.push_back(text);
        TIndiciesWords indices;
        indices.indicies.assign(cells.begin(), cells.end());
        state.indicies.push_back(indices);
    }
    char* text = nullptr;
    // A failed save may still have set the buffer, so it is released before null is returned.
    if (!SaveSerializeState(state, &text))
    {
        delete[] text;
        return nullptr;
    }
    return text;
}

// Checks everything into local maps and moves them into the game only at the end, which is how a
// refused state leaves the current one untouched.
bool CFindWords::Deserialize(const char* text)
{
    TMiniGameWordsSerialize state;
    if (!LoadSerializeState(text, &state))
    {
        EngineLog("CFindWords game_n=%d: the saved state cannot be read; the game keeps its start", GetGameNumber());
        return false;
    }
    const int n = CellsPerSide(m_Puzzle.field_data);
    std::map<TCellKey, int> arrangement;
    for (const TMiniGameFieldSerialize& cell : state.fields)
    {
        // Letters do not change places in this game, so a saved piece must equal the index of its
        // own cell. A grid without cells refuses each saved cell.
        if (cell.x < 0 || cell.x >= n || cell.y < 0 || cell.y >= n || cell.i != GridIndexFromCell(cell.x, cell.y, n, n))
        {
            EngineLog("CFindWords game_n=%d: the saved cell (%d, %d) piece %d is not a cell of the grid; the saved state "
                      "is not used",
                      GetGameNumber(), cell.x, cell.y, cell.i);
            return false;
        }
        arrangement[{cell.x, cell.y}] = cell.i;
    }
    std::map<std::string, std::set<int>> found;
    for (size_t k = 0; k < state.findings.size(); ++k)
    {
        // A finding without its cells is dropped: the system writes them in pairs.
        if (k >= state.indicies.size())
            break;
        const std::vector<int>& cells = state.indicies[k].indicies;
        std::wstring word;
        Utf8ToWide(state.findings[k], &word);
        // One cell per letter is required, counted in wide characters and not in UTF-8 bytes.
        bool named = !cells.empty() && cells.size() == word.size();
        std::wstring spelled;
        for (int index : cells)
        {
            // A bad index clears the flag, so the sorted pass below reads letters only at indices
            // tested here.
            if (index < 0 || index >= n * n || index >= static_cast<int>(m_Letters.size()))
                named = false;
            else
                spelled.push_back(m_Letters[static_cast<size_t>(index)]);
        }
        // The cells in ascending order read the word one way or the other.
        if (named)
        {
            std::vector<int> sorted(cells);
            std::sort(sorted.begin(), sorted.end());
            spelled.clear();
            for (int index : sorted)
                spelled.push_back(m_Letters[static_cast<size_t>(index)]);
            // Serialize saves the cells in ascending order, so the picking direction is lost. A
            // word picked as "TAC" from cells 2, 1, 0 reads "CAT" in ascending order and is
            // accepted through its reverse.
            named = LowerWord(spelled) == LowerWord(word) || LowerWord(spelled) == ReversedWord(LowerWord(word));
        }
        bool listed = false;
        for (const TFindEntry& entry : m_PlainFinds)
        {
            std::wstring wanted;
            Utf8ToWide(entry.name, &wanted);
            if (LowerWord(wanted) == LowerWord(word) || LowerWord(wanted) == ReversedWord(LowerWord(word)))
                listed = true;
        }
        // With an empty find list there is nothing to compare with, so only the spelling is
        // required.
        if (!named || (!m_PlainFinds.empty() && !listed))
        {
            EngineLog("CFindWords game_n=%d: the saved word \"%s\" names no word of the grid; the saved state is not used",
                      GetGameNumber(), state.findings[k].c_str());
            return false;
        }
        found[state.findings[k]] = std::set<int>(cells.begin(), cells.end());
    }
    m_SavedArrangement = std::move(arrangement);
    m_FoundWords = std::move(found);
    // The remaining words must follow the restored findings, or found words would be asked for
    // again. This leaves the list box alone; BuildFindList is what fills it.
    RefreshRemaining();
    return true;
}

std::string CFindWords::ReportForTests(const std::string& question)
{
    // The letters are folded first, so the report shows them in the case the game compares.
    if (question == "cells") {
        const std::wstring letters = FoldWord(m_Letters);
        return ReportCells(*this, &letters);
    }
    if (question != "words")
        return CPuzzleGame::ReportForTests(question);
    // The words still asked for: "count=N wK=CP+CP+..." (code points in the case compared), and
    // "chosen=CELL", the first letter of a word half chosen (-1 for none).
    std::string out = " chosen=" + std::to_string(m_WordPhase == 1 ? m_StartCell : -1);
    int count = 0;
    for (const std::wstring& word : m_Remaining) {
        char entry[24];
        std::snprintf(entry, sizeof entry, " w%d=", count++);
        out += entry;
        bool first = true;
        for (wchar_t c : FoldWord(word)) {
            std::snprintf(entry, sizeof entry, first ? "%u" : "+%u", static_cast<uint32_t>(c));
            out += entry;
            first = false;
        }
    }
    // With one word "Ab" left and no letter chosen the answer is "count=1 chosen=-1 w0=97+98". The
    // count is put in front last, as it is known only after the loop.
    return "count=" + std::to_string(count) + out;
}

DEFINE_GAME_CREATOR(CFindWords)
