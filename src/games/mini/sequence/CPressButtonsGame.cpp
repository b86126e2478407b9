/*
 * Plays the demonstration of a sequence, collects the player's presses and compares them with it.
 * Step runs a small state machine: waiting, demonstration, input, and after a full wrong attempt a
 * flash that leads back to the demonstration. After the state's work Step hands over to
 * StepButtonLooks, which ends presses of both kinds, the player's and the demonstration's, and
 * passes those that end in the input state to CountPress. CountPress keeps the latest presses,
 * asks whether they solve the game and starts the effects, which a timer shared by win and failure
 * ends. m_State gates it all, so a change to it decides whether presses count.
 */
#include "games/mini/sequence/CPressButtonsGame.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
// A new press presses a button, held until it completes; the field is drawn first, the looks
// by mode; nothing is kept.
constexpr TMiniGameRow kPressButtonsRow = {
    .name = "CPressButtonsGame",
    .edge = EClickEdge::NewFromHeld,
    .looks = EDrawnLooks::ByMode,
    .drawField = true,
};
} // namespace

CPressButtonsGame::CPressButtonsGame() : CTemplateMiniGame(kPressButtonsRow) {}

CPressButtonsGame::CPressButtonsGame(const TMiniGameRow& row) : CTemplateMiniGame(row) {}

std::vector<int> CPressButtonsGame::ParseSequence(const std::string& words)
{
    // An entry is pushed before the end is tested, so the result has at least one entry whatever
    // the text. "3 1 2" gives 3, 1, 2; in "3  1" the second blank makes an empty piece, which
    // takes a place in the sequence too.
    std::vector<int> sequence;
    size_t from = 0;
    for (;;)
    {
        const size_t blank = words.find(' ', from);
        // Like atoi (blanks, a sign, the digits up to the first other character), clamped to int.
        const size_t length = blank == std::string::npos ? std::string::npos : blank - from;
        sequence.push_back(engLeadingInt(words.substr(from, length)));
        if (blank == std::string::npos)
            break;
        from = blank + 1;
    }
    return sequence;
}

bool CPressButtonsGame::Init()
{
    CFieldMiniGame::Init();
    IgnoreOpeningClick();
    return true;
}

bool CPressButtonsGame::LoadDescription(const char* path)
{
    // The template's load comes first, since the words and the elements read below are what it
    // loads.
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Sequence.clear();
    m_Presses.clear();
    m_Sequence = ParseSequence(m_Words.words);
    const int count = static_cast<int>(Elements().size());
    // One bad entry is enough to report, so the loop stops at the first. The entry stays in the
    // sequence: the demonstration skips it, and no press can match it because CountPress refuses
    // indices outside the elements.
    for (int entry : m_Sequence)
        if (entry < 0 || entry >= count)
        {
            GameLog("the sequence \"%s\" names element %d of %d; it cannot be solved", m_Words.words.c_str(), entry,
                    count);
            break;
        }
    m_State = kWaiting;
    m_DemoPosition = 0;
    m_PauseTimer = m_Words.type_no_demo ? 0.0f : m_Words.pause_time;
    return loaded;
}

void CPressButtonsGame::ResetPlay()
{
    // The sequence stays as loaded. Going back to kWaiting makes the pause and the demonstration
    // run again before presses count.
    RestoreStartLayout();
    m_State = kWaiting;
    m_DemoPosition = 0;
    m_PauseTimer = m_Words.type_no_demo ? 0.0f : m_Words.pause_time;
    m_Presses.clear();
}

bool CPressButtonsGame::IsSolved()
{
    // CountPress keeps m_Presses no longer than the sequence, so past this test both have the same
    // length and the indexing below stays in range.
    if (m_Presses.size() < m_Sequence.size())
        return false;
    for (size_t i = 0; i < m_Presses.size(); ++i)
        if (m_Presses[i] != m_Sequence[i])
            return false;
    m_Solved = true;
    return true;
}

void CPressButtonsGame::PlayPressSound(const TSpriteStates& element)
{
    PlayNamedSound(element.press_sound);
}

void CPressButtonsGame::StopGameEffects(bool immediately)
{
    // A negative emitter number means the description has none.
    if (m_Words.userParticle1 >= 0)
        g_ParticleManager.StopEmitter(m_Words.userParticle1, immediately);
    if (m_Words.userParticle2 >= 0)
        g_ParticleManager.StopEmitter(m_Words.userParticle2, immediately);
}

void CPressButtonsGame::HighlightElement(int position)
{
    if (position < 0 || position >= static_cast<int>(m_Sequence.size()))
        return;
    // The entry comes from the description's text and may name no element, so it is checked before
    // it is used as an index.
    const int entry = m_Sequence[static_cast<size_t>(position)];
    if (entry < 0 || entry >= static_cast<int>(Elements().size()))
        return;
    TSpriteStates& element = Elements()[static_cast<size_t>(entry)];
    if (element.mode == kElementFinished)
        return;
    // A repeated entry can find its button still pressed. Leaving prevMode alone then keeps the
    // mode from before the first press, instead of recording "pressed" as the previous one.
    if (element.mode != kElementPressed)
        element.prevMode = element.mode;
    element.mode = kElementPressed;
    element.alpha = 0.0f;
    // The press timer stands in for the player's hand: StepButtonLooks ends the press by time,
    // without a held button.
    element.pressTimer = m_Words.wait_press_demo;
    PlayPressSound(element);
}

void CPressButtonsGame::CountPress(int index)
{
    if (index < 0 || index >= static_cast<int>(Elements().size()))
        return;
    TSpriteStates& element = Elements()[static_cast<size_t>(index)];
    // The oldest press drops out once there are more than the sequence holds. With sequence 2, 0,
    // 1 and no demonstration, the presses 2, 2, 0 are full but wrong; a 1 makes 2, 2, 0, 1, cut to
    // 2, 0, 1, which solves it.
    m_Presses.push_back(index);
    if (m_Presses.size() > m_Sequence.size())
        m_Presses.erase(m_Presses.begin());
    if (IsSolvedPlayable())
    {
        StopGameEffects(true);
        if (m_Words.userParticle2 >= 0)
            g_ParticleManager.StartEmitter(m_Words.userParticle2);
        // Step counts this down and then lets the effects end softly, about two seconds after the
        // attempt.
        m_EffectTimer = 2.0f;
    }
    else if (m_Presses.size() == m_Sequence.size() && !m_Words.type_no_demo)
    {
        // A complete wrong attempt: flash, effect, dialog, then the demonstration again.
        StopGameEffects(true);
        // With the presses emptied the next attempt starts from nothing, so the sliding of presses
        // matters only under type_no_demo.
        m_Presses.clear();
        m_State = kWrongFlash;
        m_FlashPhase = 0;
        m_DemoPosition = 0;
        if (!element.statesErrorSprites.empty())
        {
            element.mode = kElementNormal;
            element.prevMode = kElementError;
            element.alpha = 0.0f;
        }
        if (m_Words.userParticle1 >= 0)
            g_ParticleManager.StartEmitter(m_Words.userParticle1);
        m_EffectTimer = 2.0f;
        // The cast gives null for a control that is missing or no dialog, and then nothing opens.
        if (!m_Words.steam_def_anim.empty())
            if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, m_Words.steam_def_anim.c_str())))
                dialog->OpenDialog();
    }
    PlayPressSound(element);
}

void CPressButtonsGame::Step(const TMiniInput& input, float dt)
{
    if (m_State == kInput)
        SetElementCursor(HitTestElement(input.mouse, nullptr));
    m_EffectTimer -= dt;
    if (m_EffectTimer <= 0.0f)
        StopGameEffects(false);
    switch (m_State)
    {
    // With type_no_demo the pause is 0, so the first Step leaves this state and a later one passes
    // through kDemonstration to input.
    case kWaiting:
        m_PauseTimer -= dt;
        if (m_PauseTimer <= 0.0f)
            m_State = kDemonstration;
        break;
    case kDemonstration:
        // The failure effect has to finish before buttons light again.
        if (m_Words.userParticle1 >= 0 && g_ParticleManager.IsEmitterActive(m_Words.userParticle1))
            break;
        if (m_Words.type_no_demo)
        {
            m_State = kInput;
            break;
        }
        // The timer is set before each entry and once more has to run out after the last. With
        // three entries and a step of 1 second the buttons light at about 0, 1 and 2 seconds and
        // input opens at about 3.
        m_DemoStepTimer -= dt;
        if (m_DemoStepTimer <= 0.0f)
        {
            if (m_DemoPosition < static_cast<int>(m_Sequence.size()))
            {
                m_DemoStepTimer = m_Words.wait_demo_step;
                HighlightElement(m_DemoPosition);
                ++m_DemoPosition;
            }
            else
            {
                m_State = kInput;
                m_DemoPosition = 0;
            }
        }
        break;
    case kWrongFlash:
        if (m_Words.type_no_demo)
        {
            m_State = kInput;
            break;
        }
        // Phase 0 raises the overlay to 255, phase 1 lowers it to 0; a false from the helper marks
        // the end of each. Phase 0 is set again before leaving, ready for the next flash.
        if (m_FlashPhase == 0)
        {
            if (!MoveValueTowardWithStep(m_OverlayAlpha, 255.0f, 500.0f, dt))
                m_FlashPhase = 1;
        }
        else if (!MoveValueTowardWithStep(m_OverlayAlpha, 0.0f, 500.0f, dt))
        {
            m_FlashPhase = 0;
            m_State = kDemonstration;
        }
        break;
    default:
        break;
    }
    // Runs after the state change, so a press ending in the frame that opens input already counts.
    StepButtonLooks(input, dt);
}

void CPressButtonsGame::StepButtonLooks(const TMiniInput& input, float dt)
{
    AdvanceElementFades(*this, dt);
    std::vector<TSpriteStates>& elements = Elements();
    // From last to first, so that of two buttons ending a press in one frame the later in the list
    // is counted first.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (!TakesPart(i))
            continue;
        const std::optional<bool> over = PointerOnElement(*this, e, input.mouse);
        if (!over)
            continue;
        // A counted press may end the input state for the buttons after it.
        const bool taking = IsInputEnabled();
        const bool hovers = taking && Hovers(e);
        if (!StepPressLook(e, {.over = *over, .hovers = hovers, .click = input.click, .held = input.held && taking}, dt))
            continue;
        // The mode is set before CountPress, which may give the button its error look; the other
        // way round this line would overwrite that look. A demonstration press gets the mode
        // change but is not counted.
        ChangeElementMode(e, *over ? kElementOver : kElementNormal);
        if (taking)
            CountPress(i);
    }
}

void CPressButtonsGame::DrawExtras()
{
    const engVector at = m_Puzzle.field_data.position + m_Words.user_particle_fx_delta;
    // The emitters take an int alpha, so the game's fade is brought into 0 to 255 first.
    const int cap = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    for (int emitter : {m_Words.userParticle1, m_Words.userParticle2})
        if (emitter >= 0)
        {
            g_ParticleManager.SetEmitterPosition(emitter, at, false);
            g_ParticleManager.RenderEmitter(emitter, &cap, false);
        }
}

std::string CPressButtonsGame::ReportForTests(const std::string& question)
{
    if (question != "elements")
        return CTemplateMiniGame::ReportForTests(question);
    std::string sequence;
    for (int entry : m_Sequence) {
        if (!sequence.empty())
            sequence += '+';
        sequence += std::to_string(entry);
    }
    return ReportTemplateElements(*this, "press", " seq=" + sequence + " phase=" + std::to_string(m_State) +
                                                      " presses=" + std::to_string(m_Presses.size()));
}

DEFINE_GAME_CREATOR(CPressButtonsGame)
