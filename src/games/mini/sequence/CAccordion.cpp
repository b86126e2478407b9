/*
 * Runs a three-level game of pressing keys in a set order, as a state machine advanced by Step. A
 * click in kPlay goes through KeyStep, which compares the key with place m_Progress of the level's
 * sequence and either lights a lamp or asks for the error pause. A finished row only sets
 * m_RowComplete; the level ends when the accordion itself is clicked while that flag stands. The
 * level lives in the accordion element's brush, so its look, place and sequence have to follow
 * that value.
 */
#include "games/mini/sequence/CAccordion.h"

#include "data/TSpriteStates.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TStateKeeper.h"
#include "shell/ShellHelpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace
{
constexpr int kAccordionIdle = 1;
constexpr int kAccordionLit = 3;

// A key is the button going down; the shown elements are drawn.
constexpr TMiniGameRow kAccordionRow = {
    .name = "CAccordion",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByRole, .cursor = true},
    .hint = EHintStep::UnlessFrozen,
    .kept = EKeptContainer::Circles,
};
} // namespace

CAccordion::CAccordion() : CTemplateMiniGame(kAccordionRow) {}

std::vector<int> CAccordion::ReadSequence(const std::string& text)
{
    std::string packed;
    // Blanks go first, so "12 | 7|30" reads as 12, 7, 30. The cast keeps isspace defined for
    // characters with negative values.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            packed += c;
    std::vector<std::string> pieces;
    SplitString(pieces, packed, "|");
    std::vector<int> ids;
    for (const std::string& piece : pieces)
        ids.push_back(engLeadingInt(piece));
    return ids;
}

int CAccordion::Level() const
{
    const TSpriteStates* accordion = ElementAt(m_AccordionIndex);
    return accordion ? accordion->brush : 0;
}

const std::vector<int>* CAccordion::Sequence(int level) const
{
    return level >= 1 && level <= kLevels ? &m_Sequences[level - 1] : nullptr;
}

void CAccordion::SetState(TSpriteStates* element, int state)
{
    if (!element)
        return;
    if (element == Accordion())
        SetBlockState(*this, *element, state);
    else
        SetElementState(element, static_cast<unsigned>(state));
}

bool CAccordion::LoadDescription(const char* path)
{
    m_RowComplete = false;
    // Emptied before the load because they are filled again only when an accordion is found;
    // otherwise a reload without one would keep the earlier keys.
    for (std::vector<int>& sequence : m_Sequences)
        sequence.clear();
    m_Places.clear();
    m_AccordionIndex = m_ErrorIndicatorIndex = -1;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Indicators wait hidden for a wrong key, wherever they stand in the list.
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex >= kIndicatorMutex)
            e.visible = false;
        if (e.id == kAccordionId && m_AccordionIndex < 0)
            m_AccordionIndex = IndexOf(&e);
    }
    if (TSpriteStates* accordion = Accordion())
    {
        const std::vector<std::string>& texts = accordion->strings;
        // With one text, levels 1 and 3 share it and level 2 stays empty. With two, levels 2 and 3
        // share the second. With three, each level has its own.
        if (!texts.empty())
        {
            m_Sequences[0] = ReadSequence(texts.front());
            if (texts.size() > 1)
                m_Sequences[1] = ReadSequence(texts[1]);
            m_Sequences[2] = ReadSequence(texts.back());
        }
        m_Places = {accordion->startPosition, accordion->need_position, accordion->need_position2};
    }
    m_Counter = 11;
    m_Progress = 0;
    m_Phase = kPlay;
    if (loaded)
        ReportLayout();
    return loaded;
}

// Does more than log: a level outside 1 to 3 is set to 1 here, and the play relies on that for its
// sequences and lamp numbers. The other findings are logged and leave the layout as it is.
void CAccordion::ReportLayout()
{
    TSpriteStates* accordion = Accordion();
    if (!accordion)
    {
        GameLog("the description has no accordion (id %d); no key can be checked", kAccordionId);
        return;
    }
    if (CountElementsWithId(*this, kAccordionId) > 1)
        GameLog("id %d is given twice; the first is the accordion", kAccordionId);
    if (Level() < 1 || Level() > kLevels)
    {
        GameLog("the accordion's level %d lies outside 1 to %d; it starts at level 1", Level(), kLevels);
        accordion->brush = 1;
    }
    for (int level = 1; level <= kLevels; ++level)
    {
        const std::vector<int>& sequence = m_Sequences[level - 1];
        if (sequence.empty())
            GameLog("level %d has no key sequence; it cannot be finished", level);
        for (size_t i = 0; i < sequence.size(); ++i)
        {
            const TSpriteStates* key = GetElementById(sequence[i]);
            if (!key || sequence[i] >= kKeyIdBelow || key->mutex == 0)
                GameLog("key %d of level %d is no key; the level cannot be finished", sequence[i], level);
            if (!GetElementById(LampBase(level) + static_cast<int>(i)))
                GameLog("level %d has no lamp %d; that place lights nothing", level,
                        LampBase(level) + static_cast<int>(i));
        }
    }
}

void CAccordion::ResetPlay()
{
    // The layout comes first: SetState picks the accordion's look by its level, which must be the
    // starting one by then.
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
        SetState(&e, kAccordionIdle);
    m_RowComplete = false;
    m_ErrorIndicatorIndex = -1;
    m_PauseClock = 0.0f;
    // As the load leaves it, so that a reset game saves what a loaded one does.
    m_Counter = 11;
    m_Phase = kPlay;
    m_Progress = 0;
}

void CAccordion::RestartRow()
{
    // Without an accordion the level is 0, and the zero test below keeps elements with mutex 0
    // from being taken for lamps.
    const int lamps = Level() * 100;
    for (TSpriteStates& e : Elements())
        if (e.mutex == lamps && lamps != 0)
            SetElementState(&e, kAccordionIdle);
    m_Progress = 0;
}

// With the keys 3, 7, 5 on level 1, pressing 3 lights lamp 101 and moves to place 1; pressing 5
// there is wrong and shows indicator (101 + 1) x 10 = 1020 in state 6. False covers a right key,
// an element that is no key and a level without a sequence.
bool CAccordion::KeyStep(TSpriteStates& element)
{
    if (element.id >= kKeyIdBelow)
        return false;
    // Cleared only after the id test: a click on the accordion (id 401) has returned already and
    // leaves the flag set, which is what lets it confirm the row.
    m_RowComplete = false;
    const std::vector<int>* sequence = Sequence(Level());
    if (!sequence)
        return false;
    const int length = static_cast<int>(sequence->size());
    // A key pressed on a completed but unconfirmed row starts the row again and is judged as its
    // first key.
    if (m_Progress == length)
        RestartRow();
    // After the restart above only an empty sequence gets here; a key then counts as wrong, with
    // no indicator.
    if (m_Progress >= length)
    {
        RestartRow();
        return true;
    }
    const int base = LampBase(Level());
    if (element.id == (*sequence)[static_cast<size_t>(m_Progress)])
    {
        SetElementState(GetElementById(base + m_Progress), kAccordionLit);
        if (++m_Progress == length)
            m_RowComplete = true;
        return false;
    }
    m_ErrorIndicatorIndex = IndexOf(GetElementById((base + m_Progress) * 10));
    if (TSpriteStates* indicator = ElementAt(m_ErrorIndicatorIndex))
    {
        SetElementState(indicator, static_cast<unsigned>(element.id + 1));
        indicator->visible = true;
    }
    return true;
}

void CAccordion::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    const bool click = input.click;
    TSpriteStates* accordion = Accordion();

    switch (m_Phase)
    {
    case kPlay:
        if (under && click)
        {
            // kError and kRowDone share this clock and neither clears it on leaving, so it has to
            // start from zero at the click that leads to them.
            m_PauseClock = 0.0f;
            PlayNamedSound(under->press_sound);
            if (KeyStep(*under))
                m_Phase = kError;
            // Holds after the last right key, and after a later click on a non-key, for which
            // KeyStep left the flag set. Only if the clicked element is the accordion does the
            // level end.
            if (m_RowComplete)
            {
                SetState(accordion, kAccordionLit);
                m_Phase = kRowDone;
                if (accordion && under == accordion)
                {
                    m_Phase = kLevelDone;
                    const std::string* sounds[kLevels] = {&accordion->user_sound1, &accordion->user_sound2,
                                                          &accordion->user_sound3};
                    if (Level() >= 1 && Level() <= kLevels)
                        PlayNamedSound(*sounds[Level() - 1]);
                }
            }
        }
        break;
    case kError:
        // The frame that passes the limit only adds its time; the next one acts. With a pause of
        // 1.0 and steps of 0.4, the fourth Step ends it.
        if (m_PauseClock < m_Words.pause_time)
            m_PauseClock += dt;
        else
        {
            if (TSpriteStates* indicator = ElementAt(m_ErrorIndicatorIndex))
                indicator->visible = false;
            m_ErrorIndicatorIndex = -1;
            if (accordion)
                PlayNamedSound(accordion->move_sound);
            RestartRow();
            m_Phase = kPlay;
        }
        break;
    case kRowDone:
        if (m_PauseClock < m_Words.pause_time * 0.5f)
            m_PauseClock += dt;
        else
        {
            // m_RowComplete and m_Progress stay as they are, so the row still waits for the
            // accordion's click.
            SetState(accordion, kAccordionIdle);
            m_Phase = kPlay;
        }
        break;
    case kLevelDone:
    {
        const int level = Level();
        for (TSpriteStates& e : Elements())
            if (e.mutex == level * 100)
                e.visible = false;
        if (level >= kLevels)
            m_Phase = kFinished;
        else
        {
            m_RowComplete = false;
            m_Phase = kPlay;
            SetElementState(GetElementById(kLevelDisplayId), static_cast<unsigned>(level + 1));
            // m_Places counts from 0, so leaving level 1 takes m_Places[1]. The accordion is not
            // null here, as only a click on it leads to this phase.
            if (static_cast<size_t>(level) < m_Places.size())
                accordion->position = m_Places[static_cast<size_t>(level)];
            // Set before SetState, which would otherwise choose the look from the old level's
            // block.
            accordion->brush = level + 1;
            SetState(accordion, kAccordionIdle);
            m_Progress = 0;
        }
        break;
    }
    case kFinished:
        m_Solved = true;
        break;
    }
}

int CAccordion::CounterSlot() const
{
    if (m_Counter >= 101 && m_Counter <= 203)
        return 101;
    if (m_Counter >= 201 && m_Counter <= 204)
        return 201;
    if (m_Counter >= 301 && m_Counter <= 304)
        return 301;
    return 0;
}

void CAccordion::KeepState(TStateKeeper& keep)
{
    if (!keep.Reading())
    {
        keep.EachElement([this](int index, TKeptItem& item) {
            item.Constant(-1.0);
            bool shown = ElementAt(index)->visible;
            item.Flag(shown);
        });
        int level = Level();
        keep.ScalarInt(EKeptScalar::MaxPlay, level, 1, kLevels, "level");
        int slot = CounterSlot();
        keep.ScalarInt(EKeptScalar::MaxWait, slot, -999999, 999999, "counter");
        return;
    }
    // Read before the elements: SetState in the loop below needs the accordion's level in place.
    // If no level can be read, the loaded one stays.
    int level = Level();
    const bool levelKnown = keep.ScalarInt(EKeptScalar::MaxPlay, level, 1, kLevels, "level");
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        if (index == m_AccordionIndex && levelKnown)
            e.brush = level;
        item.Constant(-1.0);
        bool shown = false;
        item.Flag(shown);
        // An error pause is not kept: its indicator comes back hidden.
        e.visible = shown && e.mutex < kIndicatorMutex;
        SetState(&e, kAccordionIdle);
    });
    m_ErrorIndicatorIndex = -1;
    m_RowComplete = false;
    m_Progress = 0;
    m_Phase = kPlay;
    // A negative level would turn into a huge state in the unsigned cast.
    SetElementState(GetElementById(kLevelDisplayId), static_cast<unsigned>(std::max(Level(), 0)));
    TSpriteStates* accordion = Accordion();
    if (accordion && Level() >= 1 && static_cast<size_t>(Level()) <= m_Places.size())
        accordion->position = m_Places[static_cast<size_t>(Level() - 1)];
    int counter = 0;
    m_Counter = keep.ScalarInt(EKeptScalar::MaxWait, counter, -999999, 999999, "counter") ? counter : 0;
}

void CAccordion::DeclareReport(TReportSheet& sheet)
{
    sheet.Answer("steps")
        .Kind("accordion")
        .Ready()
        .Int("phase", [this] { return static_cast<long>(m_Phase); })
        .Int("level", [this] { return static_cast<long>(Level()); })
        .Int("progress", m_Progress)
        .Flag("complete", m_RowComplete)
        .Text("seq", [this] {
            const std::vector<int>* sequence = Sequence(Level());
            return ReportJoin(sequence ? *sequence : std::vector<int>());
        });
}

DEFINE_GAME_CREATOR(CAccordion)
