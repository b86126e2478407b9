/*
 * Flips mirrors between two sides behind a movie. A click in Step starts the clip that stands in
 * for the mirror; the flip itself waits until the clip holds nothing, when TurnMirror changes the
 * mirror and its partner and AllSidesRight sets m_Solved. A mirror's frame and the order of its
 * look sprites have to change together, so loading, play and restoring all go through TurnMirror.
 */
#include "games/mini/turning/CExchangeMirror.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <utility>

namespace
{
// Mirrors take the release; input waits more than 700 ms of play; mirrors light under the
// pointer; the hint is set under both gates.
constexpr TMiniGameRow kMirrorRow = {
    .name = "CExchangeMirror",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};
} // namespace

CExchangeMirror::CExchangeMirror() : CTemplateMiniGame(kMirrorRow) {}

// Slot 0 is left alone, so each caller sets a look afterwards. Turning twice gives the first state
// back. Each swap tests its own length: with four sprites the normal looks change places and slot
// 2 stays.
void CExchangeMirror::TurnMirror(TSpriteStates* mirror)
{
    if (!mirror)
        return;
    std::vector<CSprite*>& looks = mirror->statesSprites;
    if (looks.size() >= 4)
        std::swap(looks[1], looks[3]);
    if (looks.size() >= 5)
        std::swap(looks[2], looks[4]);
    mirror->frame = mirror->frame == 0 ? 1 : 0;
}

// A sequence of 0 is caught here, since a search for mutex 0 could return scenery. The link is one
// way: in a turn the partner's own sequence is not followed.
TSpriteStates* CExchangeMirror::PartnerOf(const TSpriteStates& mirror)
{
    return mirror.sequence != 0 ? FindElementByMutex(mirror.sequence) : nullptr;
}

// True as well when there is no mirror at all.
bool CExchangeMirror::AllSidesRight() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsMirror(e) && e.frame != e.need_state)
            return false;
    return true;
}

bool CExchangeMirror::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    int mirrors = 0;
    for (TSpriteStates& e : Elements())
    {
        // Side 0 goes with the sprite order as loaded. A mirror that starts on the other side gets
        // there by a turn, so a first_state of 3 also gives side 1.
        e.frame = 0;
        if (!IsMirror(e))
            continue;
        ++mirrors;
        if (loaded && e.sequence != 0 && !PartnerOf(e))
            GameLog("the mirror %d names the partner mutex %d, which no element has", e.id, e.sequence);
        // A turn gives only 0 or 1, so such a mirror would keep AllSidesRight false for good.
        if (loaded && e.need_state != 0 && e.need_state != 1)
            GameLog("the mirror %d wants the side %d, which it cannot show", e.id, e.need_state);
        if (e.first_state != 0)
        {
            TurnMirror(&e);
            SetElementState(&e, kLookNormal);
        }
    }
    if (loaded && mirrors == 0)
        GameLog("the description has no mirror (no element of a mutex other than 0)");
    m_Phase = kWaiting;
    m_Turning = -1;
    m_Clip.Reset();
    return loaded;
}

void CExchangeMirror::ResetPlay()
{
    RestoreStartLayout();
    m_Clip.Reset();
    m_Turning = -1;
    // Look 1, which the load sets only for the mirrors it turns.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kLookNormal);
    m_Phase = kWaiting;
}

void CExchangeMirror::Step(const TMiniInput& input, float dt)
{
    if (m_Phase == kTurning)
    {
        m_Clip.Advance(dt);
        if (m_Clip.Finished())
            m_Clip.Reset();
        TSpriteStates* mirror = ElementAt(m_Turning);
        // When the clip holds nothing from the start, the turn ends at the first update after the
        // release.
        if (!m_Clip.Holds() && mirror)
        {
            TurnMirror(mirror);
            SetElementState(mirror, kLookOver);
            mirror->visible = true;
            if (TSpriteStates* partner = PartnerOf(*mirror))
            {
                partner->visible = true;
                TurnMirror(partner);
                SetElementState(partner, kLookOver);
            }
            // Checked only after the partner has turned, or its old side would count.
            m_Solved = AllSidesRight();
            m_Turning = -1;
            m_Phase = kWaiting;
        }
        else if (!mirror)
            m_Phase = kWaiting;
    }
    TSpriteStates* hit = input.under;
    // A turn that ended above has set the phase to waiting, so a release in the same update can
    // start the next one.
    if (m_Phase != kWaiting || !hit || !IsMirror(*hit) || !input.click)
        return;
    m_Turning = input.underIndex;
    m_Phase = kTurning;
    PlayNamedSoundUnlessPlaying(hit->press_sound);
    // The frame still names the old side here: a mirror on side 0 plays "dialog", ends on side 1,
    // and its next turn plays "need_states". If no movie is taken the mirror stays shown, while a
    // partner is hidden until the turn ends either way.
    if (m_Clip.Take(hit->frame == 1 ? hit->need_states : hit->dialog))
    {
        m_Clip.Start();
        hit->visible = false;
    }
    if (TSpriteStates* partner = PartnerOf(*hit))
        partner->visible = false;
}

void CExchangeMirror::DrawElement(int index)
{
    DrawChosenLook(index);
    // Drawn in the mirror's own slot, so the movie keeps the mirror's place in the drawing order.
    if (index == m_Turning && m_Clip.Holds())
        if (const TSpriteStates* mirror = ElementAt(index))
            m_Clip.Draw(m_Puzzle.field_data.position + mirror->position, m_Alpha);
}

void CExchangeMirror::KeepState(TStateKeeper& keep)
{
    // A save during a movie keeps the old side, as the frame flips only at the end. On reading, a
    // saved 1 over a present 0 turns the mirror once, and a saved 1 over a 1 leaves it. Setting
    // the frame alone would leave the sprites of the other side in place.
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        int side = e.frame;
        if (item.Int(side, 0, 1, "side") && keep.Reading() && side != e.frame)
        {
            TurnMirror(&e);
            SetElementState(&e, kLookNormal);
        }
    });
    if (keep.Reading())
        m_Solved = AllSidesRight();
}

void CExchangeMirror::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto partner = [this](int, const TSpriteStates& e) { return std::to_string(IndexOf(PartnerOf(e))); };
    sheet.Answer("mirrors")
        .Kind("mirrors")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Rows("e", IsMirror,
              {Index(), Click(), Field(&TSpriteStates::frame), Field(&TSpriteStates::need_state), Of(partner), Shown()});
}

DEFINE_GAME_CREATOR(CExchangeMirror)
