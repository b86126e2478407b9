/*
 * Deals a deck of paired cards as registry-owned world objects and plays the matching rule on
 * them. Start, Reset and Deserialize all go through Deal, which frees the old field, sizes m_Board
 * and fills it through MakeCard, so a cell index stays tied to one place on the grid. Update hands
 * the frame to the kit, whose step is FrameStep: it first drops pointers the registry no longer
 * holds, then applies a click, then counts what is left. A matched card moves from m_Board to
 * m_Released. The save holds type and cell only, so a restore loads the description first and
 * deals the listed cards face down.
 */
#include "games/mini/cards/CMemoryGame.h"

#include "data/MiniGameDocuments.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TRECT.h"
#include "data/TSaveSubLocation.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "gui/CBaseGui.h"
#include "scenes/CSpriteWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <set>

namespace
{
// The base game's clocks and the cards stand still under a dialog; a card turns on a new press
// (held now, or pressed within this frame, and not at the previous update); the hint button is
// set on frozen frames too.
constexpr TMiniGameRow kMemoryGameRow = {
    .name = "CMemoryGame",
    .field = EFieldStep::UnlessFrozen,
    .edge = EClickEdge::NewFromPressOrHeld,
    .hint = EHintStep::EveryFrame,
};
} // namespace

CMemoryGame::CMemoryGame() : CFindWords(&kMemoryGameRow) {}

CMemoryGame::~CMemoryGame()
{
    // The registry may already have freed a card that was released, so each pointer is first
    // looked up by value among the registry's released objects. Only one still found there is
    // passed to RemoveObject; the others are left untouched.
    for (CWorldObject* card : m_Released)
    {
        const auto& finishing = g_WorldObjectRegistry.m_ReleasedObjects;
        if (std::find(finishing.begin(), finishing.end(), card) != finishing.end())
            g_WorldObjectRegistry.RemoveObject(card);
    }
}

void CMemoryGame::Render()
{
    // The qualified call steps past whatever CFindWords would draw.
    CBaseGame::Render();
}

int CMemoryGame::DeckSize() const
{
    // A negative count adds nothing, and the sum is kept in long long so that large counts cannot
    // overflow before the cut. Counts of 3 and 2 give 10 cards; 300 pairs would give 600 and are
    // cut to 512. That limit is even, so the cut never splits a pair.
    long long pairs = 0;
    for (const TMemoryDesc& entry : m_Words.Memory_Desc)
        pairs += std::max(0, entry.cnt);
    return static_cast<int>(std::min<long long>(2 * pairs, kMaxCards));
}

engVector CMemoryGame::CellPosition(int cell) const
{
    // A grid too narrow for the deck goes on in further rows rather than off the board.
    const int columns = std::max(1, m_Words.width);
    // The division rounds up: 10 cells in 4 columns need (10 + 3) / 4 = 3 rows, even when the
    // description's height says 2. It reads m_Board.size(), so the board must have its full size
    // before a position is asked for.
    const int rows = std::max(m_Words.height, (static_cast<int>(m_Board.size()) + columns - 1) / columns);
    const GridCell at = GridCellFromIndex(cell, columns, std::max(1, rows));
    return m_Puzzle.field_data.position + engVector(static_cast<float>(m_Words.width_segment * at.column),
                                                    static_cast<float>(m_Words.height_segment * at.row));
}

int CMemoryGame::CellOf(const CWorldObject* card) const
{
    // Empty cells hold null, so without this test a null card would be "found" in the first empty
    // cell.
    if (!card)
        return -1;
    for (size_t i = 0; i < m_Board.size(); ++i)
        if (m_Board[i] == card)
            return static_cast<int>(i);
    return -1;
}

bool CMemoryGame::IsFaceUp(const CWorldObject* card)
{
    // Null, or a world object that is no sprite, counts as face down.
    const auto* sprite = dynamic_cast<const CSpriteWorldObject*>(card);
    return sprite && sprite->animSideWanted;
}

void CMemoryGame::SetFaceUp(CWorldObject* card, bool up)
{
    if (auto* sprite = dynamic_cast<CSpriteWorldObject*>(card))
        sprite->animSideWanted = up;
}

std::string CMemoryGame::CardType(const CWorldObject* card)
{
    // The type is returned as a copy, so it does not depend on the card living on.
    const THidingObjectDesc* desc = card ? const_cast<CWorldObject*>(card)->GetDesc() : nullptr;
    return desc ? desc->type : std::string();
}

int CMemoryGame::CountCards() const
{
    int count = 0;
    for (const CWorldObject* card : m_Board)
        if (card)
            ++count;
    return count;
}

void CMemoryGame::FreeDeal()
{
    // The field is looked up by number, since it may already be gone; then only the members are
    // cleared. The loop takes front() afresh each time and ends because RemoveObject takes the
    // card out of m_Objects, so no iterator is kept across the call.
    if (TObjectField* field = g_WorldObjectRegistry.FindField(m_FieldId))
    {
        // Only the cards' own field: a scene behind the window and the game's other fields stay.
        while (!field->m_Objects.empty())
            g_WorldObjectRegistry.RemoveObject(field->m_Objects.front());
        g_WorldObjectRegistry.m_Fields.erase(m_FieldId);
    }
    m_FieldId = 0;
    m_Board.clear();
    m_OpenCard = nullptr;
}

CWorldObject* CMemoryGame::MakeCard(const std::string& typeOrName, int cell)
{
    // Without a field or with a cell outside the board nothing is made. Deal therefore has to set
    // m_FieldId and size m_Board before the first card.
    TObjectField* field = g_WorldObjectRegistry.FindField(m_FieldId);
    if (!field || cell < 0 || cell >= static_cast<int>(m_Board.size()))
        return nullptr;
    // A save names cards by object type while the deck names descriptions, and both come through
    // here: the type is tried first, and text that is no type is used as the name itself.
    const THidingObjectDesc* byType = g_WorldObjectRegistry.FindDescByType(typeOrName);
    const std::string name = byType ? byType->name : typeOrName;
    CWorldObject* card = g_WorldObjectRegistry.CreateObject(name.c_str(), 0, field, 0, false);
    if (!card)
    {
        GameLog("no card can be made of %s", typeOrName.c_str());
        return nullptr;
    }
    const engVector at = CellPosition(cell);
    card->SetPos(at.x, at.y);
    m_Board[static_cast<size_t>(cell)] = card;
    return card;
}

void CMemoryGame::Deal(const std::vector<TMemoryCellSave>* saved)
{
    // The old deal goes first, because FreeDeal finds its field by m_FieldId, which is overwritten
    // below. If no new field can be had, the board stays empty and m_FieldId stays 0.
    FreeDeal();
    const TRECT whole{0, 0, 1024, 768};
    TObjectField* field = g_WorldObjectRegistry.AddField(whole, this);
    if (!field)
        return;
    m_FieldId = field->m_Id;
    const int cards = DeckSize();
    if (cards == 0)
        GameLog("the deck (\"Memory_Desc\") has no cards");
    // The board always gets the whole deck's size, even for a saved list: with a deck of 10 and 6
    // saved cards, 4 cells stay null and read as cards already gone.
    m_Board.assign(static_cast<size_t>(cards), nullptr);
    if (m_Words.width > 0 && m_Words.height > 0 && static_cast<long long>(m_Words.width) * m_Words.height < cards)
        GameLog("%d cards do not fit a grid of %d x %d; further rows are added", cards, m_Words.width, m_Words.height);
    if (saved)
    {
        for (const TMemoryCellSave& entry : *saved)
            MakeCard(entry.type_obj, entry.index);
        return;
    }
    // The cells not yet taken. Each draw removes its cell from the list, so no two cards can land
    // on one cell, and the loop below ends early once a deck that was cut has filled the board.
    std::vector<int> free(static_cast<size_t>(cards));
    for (int i = 0; i < cards; ++i)
        free[static_cast<size_t>(i)] = i;
    EngineRef engine;
    for (const TMemoryDesc& entry : m_Words.Memory_Desc)
    {
        for (int k = 0; k < 2 * std::max(0, entry.cnt) && !free.empty(); ++k)
        {
            const int last = static_cast<int>(free.size()) - 1;
            // Without an engine, or with one cell left, the first free cell is used. From cells 0,
            // 1, 2, 3 a draw of 1 takes cell 1 and leaves 0, 2, 3; a draw of 2 then takes cell 3.
            const int r = engine && last > 0 ? std::clamp(engine->Random_NextInt(0, last), 0, last) : 0;
            const int cell = free[static_cast<size_t>(r)];
            free.erase(free.begin() + r);
            MakeCard(entry.name, cell);
        }
    }
}

void CMemoryGame::TurnAllDown()
{
    for (CWorldObject* card : m_Board)
        SetFaceUp(card, false);
}

void CMemoryGame::Start(TGame* desc)
{
    if (!desc)
        return;
    LoadDescription(desc->path.c_str());
    Deal();
    TurnAllDown();
    // Of the methods here only Start clears this, so a Reset after a win does not let the
    // achievements be checked again.
    m_WinNoted = false;
}

bool CMemoryGame::RestoreFromSave(TSaveSubLocation& record, bool)
{
    // The description has to be loaded before the state, since Deserialize checks the saved cells
    // against DeckSize. With no state text, or a refused one, nothing is dealt here and the answer
    // is false.
    const std::string& path = record.DescriptionPath(m_Desc);
    if (!LoadDescription(path.c_str()))
        return false;
    const std::string& text = record.StateText();
    const bool read = !text.empty() && Deserialize(text.c_str());
    TurnAllDown();
    return read;
}

void CMemoryGame::Reset()
{
    CFindWords::Reset();
    Deal();
    TurnAllDown();
    m_OpenCard = nullptr;
}

char* CMemoryGame::Serialize()
{
    std::vector<TMemoryCellSave> cells;
    // Gone cards are skipped and the index keeps the gaps: cards left in cells 2 and 7 are saved
    // with 2 and 7, not 0 and 1. A matched card still playing its exit has already left m_Board
    // and is not saved.
    for (size_t i = 0; i < m_Board.size(); ++i)
        if (m_Board[i])
            cells.push_back({CardType(m_Board[i]), static_cast<int>(i)});
    char* text = nullptr;
    if (!SaveSerializeState(cells, &text))
    {
        delete[] text;
        return nullptr;
    }
    return text;
}

bool CMemoryGame::Deserialize(const char* text)
{
    std::vector<TMemoryCellSave> cells;
    if (!LoadSerializeState(text, &cells))
        return false;
    // A damaged save must not put cards outside the board or two on one cell.
    const int size = DeckSize();
    // Every entry is checked before Deal is called, because Deal frees the present board at once.
    // With a deck of 10, indices 0 to 9 pass; 10 or a second 3 refuses the whole list.
    std::set<int> taken;
    for (const TMemoryCellSave& entry : cells)
    {
        if (entry.index < 0 || entry.index >= size || !taken.insert(entry.index).second)
        {
            GameLog("the saved cell %d is no free cell of the board of %d; the state is not used", entry.index, size);
            return false;
        }
    }
    Deal(&cells);
    return true;
}

int CMemoryGame::Update(float dt)
{
    m_Frame.RunOnEngine<TMiniFrame::IGame>(*this, dt, GetDesignMousePos());
    return 0;
}

void CMemoryGame::UpdateAt(float dt, const engVector& mouse, bool held)
{
    m_Frame.Run<TMiniFrame::IGame>(*this, dt, held, false, mouse);
}

void CMemoryGame::FrameStep(const TMiniInput& input, float)
{
    // Cards the registry took away some other way are off the board.
    const TObjectField* field = g_WorldObjectRegistry.FindField(m_FieldId);
    // This has to come before the click: the code below reads the types of cards on the board and
    // must not meet a freed one. The reference lets the loop clear the cell itself. CellOf
    // compares pointers only, so it can be asked about an m_OpenCard that is gone.
    for (CWorldObject*& card : m_Board)
        if (card && (!field || !field->Holds(card)))
            card = nullptr;
    if (m_OpenCard && CellOf(m_OpenCard) < 0)
        m_OpenCard = nullptr;

    // The hit may be an object that is not on the board, such as a matched card still finishing
    // its exit; it counts as no hit.
    CWorldObject* under = g_WorldObjectRegistry.GetObjectAt(input.mouse.x, input.mouse.y, this);
    if (CellOf(under) < 0)
        under = nullptr;
    if (input.click && under)
    {
        // The open card must not reach the comparison below, where it would match its own type.
        if (under == m_OpenCard)
        {
            SetFaceUp(under, !IsFaceUp(under));
        }
        else
        {
            SetFaceUp(under, true);
            bool paired = false;
            if (m_OpenCard)
            {
                if (CardType(under) == CardType(m_OpenCard))
                {
                    // Both cards are known to be on the board here, so CellOf gives a real cell.
                    // It has to be asked before the cell is cleared, and m_Released must have the
                    // pointer for the destructor to find the card later.
                    for (CWorldObject* card : {m_OpenCard, under})
                    {
                        m_Board[static_cast<size_t>(CellOf(card))] = nullptr;
                        m_Released.push_back(card);
                        g_WorldObjectRegistry.ReleaseObject(card, false);
                    }
                    m_Score += kPairScore;
                    GameServices().AddScore(kPairScore, false);
                    m_OpenCard = nullptr;
                    paired = true;
                }
                else
                {
                    // The older card turns back at once and the newer one becomes the open card:
                    // with A open, a click on B turns A down, and the next card is compared with
                    // B.
                    SetFaceUp(m_OpenCard, false);
                }
            }
            if (!paired)
                m_OpenCard = under;
        }
    }
    const int left = CountCards();
    // A deck without cards (the description empty or unread) wins nothing.
    m_Solved = !m_Board.empty() && left == 0;
    // m_Solved is worked out afresh in each step and stays true on an emptied board, so m_WinNoted
    // is what keeps the achievements to one check.
    if (m_Solved && !m_WinNoted)
    {
        CheckGameAchievements(0);
        CheckGameAchievements(5);
        m_WinNoted = true;
    }
    // The label shows pairs: 6 cards left read as 3.
    if (m_RemainingLabel)
        m_RemainingLabel->SetText(std::wstring(FormatWideText(L"%d", left / 2)));
}

std::string CMemoryGame::ReportForTests(const std::string& question)
{
    if (question != "cards")
        return CFindWords::ReportForTests(question);
    // Each card's middle on the design screen and whether it lies face up.
    std::string out;
    // The number after "c" counts the cards present, while the first value is the cell. With cell
    // 0 empty and a card in cell 1, the first entry starts "c0=1". "open" is -1 when no card is
    // open.
    int count = 0;
    for (size_t cell = 0; cell < m_Board.size(); ++cell) {
        CWorldObject* card = m_Board[cell];
        if (!card)
            continue;
        const engVector at = card->GetPos();
        char entry[160];
        std::snprintf(entry, sizeof entry, " c%d=%zu,%s,%ld,%ld,%d", count++, cell, CardType(card).c_str(), std::lround(at.x),
                      std::lround(at.y), IsFaceUp(card) ? 1 : 0);
        out += entry;
    }
    return "count=" + std::to_string(count) + " open=" + std::to_string(CellOf(m_OpenCard)) + out;
}

DEFINE_GAME_CREATOR(CMemoryGame)
