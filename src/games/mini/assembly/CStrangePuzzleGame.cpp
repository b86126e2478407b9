/*
 * Runs a jigsaw in which m_DragState leads from idle to carrying and, after a wrong drop, to the
 * glide back. Step picks a piece with PieceAt, moves it with the mouse and hands it to Drop, which
 * seats it or lets it return; StepPieceLooks then updates the looks, a part that CCollectRightGame
 * also uses. IsWithinTolerance serves both the solved test and the finished look, while
 * IsExactlyHome decides which pieces can no longer be picked up. The drag state and the held index
 * describe one carry and are cleared together, also when a load, reset or restore changes the
 * layout.
 */
#include "games/mini/assembly/CStrangePuzzleGame.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TStateKeeper.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

namespace
{
// A press picks a piece up and a release (or, in click mode, the next press) drops it; the
// pieces' looks by mode and the field run under the carry.
constexpr TMiniGameRow kJigsawRow = {
    .name = "CStrangePuzzleGame",
    .edge = EClickEdge::Press,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByMode,
    .drawField = true,
    .kept = EKeptContainer::IntsAndPoints,
};

// Turns the point a sprite is drawn at into its corner, which the mask test works with: drawn at
// (100, 80) with the anchor at (30, 20), the corner is (70, 60).
engVector JigsawCorner(CSprite* sprite, const engVector& at)
{
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    return at - engVector(ax, ay);
}

// A saved piece: its element index at the load and its position.
struct TSavedPiece
{
    int index = -1;
    engVector at;
    bool sound = false;
};
} // namespace

CStrangePuzzleGame::CStrangePuzzleGame() : CTemplateMiniGame(kJigsawRow) {}

CStrangePuzzleGame::CStrangePuzzleGame(const TMiniGameRow& row) : CTemplateMiniGame(row) {}

bool CStrangePuzzleGame::Init()
{
    CFieldMiniGame::Init();
    IgnoreOpeningClick();
    return true;
}

bool CStrangePuzzleGame::LoadDescription(const char* path)
{
    // The indices refer to the old element list, so the carry is forgotten before the load
    // replaces it.
    m_DragState = kDragIdle;
    m_HeldIndex = m_SecondIndex = -1;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_ReturnSpeed = m_Words.coeff_swap;
    // The test for a finite number is needed beside the sign test, since a value that is not a
    // number compares false with 0 and would slip through. The 0 set instead is what Drop reads as
    // "no glide back".
    if (!std::isfinite(m_ReturnSpeed) || m_ReturnSpeed < 0.0f)
    {
        GameLog("\"coeff_swap\" %g is no speed; a wrongly dropped piece stays where it is dropped",
                static_cast<double>(m_ReturnSpeed));
        m_ReturnSpeed = 0.0f;
    }
    return loaded;
}

bool CStrangePuzzleGame::IsWithinTolerance(const TSpriteStates& element)
{
    // The limit itself counts: a piece at (103, 104) that belongs at (100, 100) is 5 away and
    // passes with min_length 5. With min_length 0 only the exact spot passes.
    return (element.position - element.need_position).Length() <= element.min_length;
}

bool CStrangePuzzleGame::IsExactlyHome(const TSpriteStates& element)
{
    // Exact equality works because Drop copies need_position into position when it seats a piece.
    // A piece that is merely close is not home and can still be picked up.
    return element.position.x == element.need_position.x && element.position.y == element.need_position.y &&
           element.angle == 0.0f;
}

bool CStrangePuzzleGame::IsSolved()
{
    // A piece carried across its place or gliding back must not win, so the answer waits for idle.
    // With no elements at all the answer is true.
    if (m_DragState != kDragIdle)
        return false;
    for (const TSpriteStates& element : Elements())
        if (!IsWithinTolerance(element))
            return false;
    return true;
}

TSpriteStates* CStrangePuzzleGame::PieceAt(const engVector& point)
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    // The search runs from the end of the list, so where pieces overlap the later element is
    // taken.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (e.mutex != 0)
            continue;
        // The pointer is turned about the piece by its angle, so the hit test can treat the piece
        // as unturned. The turn is done in field coordinates, hence the origin taken off and added
        // again.
        const engVector turned = RotatePointAround(e.position, point - origin, e.angle) + origin;
        if (!HitTestElement(turned, &e))
            continue;
        // A seated piece does not end the search; a loose one earlier in the list at the same
        // point can still be picked.
        if (IsExactlyHome(e))
            continue;
        return &e;
    }
    return nullptr;
}

void CStrangePuzzleGame::SnapCheck()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsWithinTolerance(e) || e.mode == kElementFinished)
            continue;
        // A piece on its place waits until it is latched or its alpha is exactly 255, so a fade
        // under way is not cut short. The finished look then starts from alpha 0.
        if (e.mode == kElementLatched || e.alpha == 255.0f)
        {
            e.prevMode = e.mode;
            e.mode = kElementFinished;
            e.alpha = 0.0f;
        }
    }
}

void CStrangePuzzleGame::EndCarry()
{
    // The piece is fetched first, because once the indices are cleared it can no longer be found
    // to be lowered.
    if (TSpriteStates* piece = HeldPiece())
        piece->raised = false;
    m_DragState = kDragIdle;
    m_HeldIndex = m_SecondIndex = -1;
}

// Decides whether the carried piece is seated. The measure is whether its first look, where it was
// let go, overlaps its first finished look on its right place, so min_length plays no part. A
// turned piece cannot be seated: a quarter turn gives about 157 against the limit of 1, while a
// leftover of 0.009 gives 0.9 and passes.
void CStrangePuzzleGame::Drop()
{
    TSpriteStates* piece = HeldPiece();
    if (!piece)
    {
        EndCarry();
        return;
    }
    const engVector origin = m_Puzzle.field_data.position;
    bool home = false;
    // The turn times 100 truncates to 0 (a turn that is no number never does).
    if (!piece->statesSprites.empty() && !piece->statesFinishedSprites.empty() && std::fabs(piece->angle * 100.0f) < 1.0f)
    {
        CSprite* look = piece->statesSprites.front();
        CSprite* target = piece->statesFinishedSprites.front();
        const engVector a = JigsawCorner(look, origin + piece->position);
        const engVector b = JigsawCorner(target, origin + piece->need_position);
        home = look && target && SpritesOverlapByMask(look, a.x, a.y, target, b.x, b.y);
    }
    if (home)
    {
        // Taking over need_position exactly, and not just staying close, is what lets
        // IsExactlyHome recognise the piece later.
        piece->position = piece->need_position;
        piece->drawPosition = piece->position;
        StartElementEffect(origin + piece->need_position, piece);
        PlayNamedSound(piece->user_sound1);
        EndCarry();
        return;
    }
    PlayNamedSound(piece->user_sound2);
    // With a return speed the piece stays held, as the kDragReturn step still needs it; only the
    // state changes here.
    if (m_ReturnSpeed == 0.0f)
        EndCarry();
    else
        m_DragState = kDragReturn;
}

void CStrangePuzzleGame::UpdateBlink(float dt)
{
    // After a blink the timer is disarmed and waits for the running effects to end, then starts
    // from zero. The pause between blinks is thus a full period counted from the end of the
    // effects, not from their start.
    if (m_RunningEffects.empty())
    {
        if (!m_BlinkArmed)
        {
            m_BlinkArmed = true;
            m_BlinkClock = 0.0f;
        }
    }
    else if (!m_BlinkArmed)
        return;
    // Carrying a piece stops the clock without clearing it, so the count goes on after the drop.
    if (m_DragState == kDragCarry)
        return;
    m_BlinkClock += dt;
    if (m_BlinkClock < m_BlinkPeriod)
        return;
    std::vector<TSpriteStates*> candidates;
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (!e.statesSprites.empty() && (e.position - e.need_position).Length() > e.min_length)
            candidates.push_back(&e);
    }
    // The clock is left as it is, so a piece that comes to lie off its place later blinks without
    // a new wait.
    if (candidates.empty())
        return;
    EngineRef engine;
    const int count = static_cast<int>(candidates.size());
    // Three candidates give picks 0 to 2, and the clamp holds the result in that range. Without an
    // engine the first candidate is taken, which is the last such element of the list.
    const int pick = engine ? std::clamp(engine->Random_NextInt(0, count - 1), 0, count - 1) : 0;
    TSpriteStates* chosen = candidates[static_cast<size_t>(pick)];
    const engVector at = m_Puzzle.field_data.position + chosen->position;
    // The general effect is only the substitute for a piece whose highlight does not start.
    if (!StartElementHighlight(at, chosen))
        StartElementEffect(at, chosen);
    m_BlinkArmed = false;
    m_BlinkClock = 0.0f;
}

void CStrangePuzzleGame::Step(const TMiniInput& input, float dt)
{
    if (m_Words.blink_mg_objects_particle)
        UpdateBlink(dt);
    const engVector mouse = input.mouse;
    SetElementCursor(PieceAt(mouse));
    // Two fields of the description choose the controls: type_no_demo allows turning, and a
    // non-empty words list means that a second press, not the release, drops the piece.
    const bool rotation = m_Words.type_no_demo;
    const bool clickMode = !m_Words.words.empty();
    switch (m_DragState)
    {
    case kDragIdle:
        SnapCheck();
        if (input.click)
        {
            TSpriteStates* candidate = ElementAt(m_SecondIndex);
            if (!candidate)
                candidate = PieceAt(mouse);
            m_HeldIndex = IndexOf(candidate);
            if (candidate && IsExactlyHome(*candidate))
                m_HeldIndex = m_SecondIndex = -1;
            else if (candidate)
            {
                m_CarryMouse = mouse;
                // The place is kept for two uses: the glide back aims at it, and an unmoved piece
                // is recognised by it.
                m_PickUpPosition = candidate->position;
                m_DragState = kDragCarry;
                PlayNamedSound(candidate->user_sound3);
            }
        }
        break;
    case kDragCarry:
    {
        m_CursorIndex = -1;
        GameServices().SetCurrentCursor(-1);
        TSpriteStates* piece = HeldPiece();
        if (!piece)
        {
            EndCarry();
            break;
        }
        // Without turning the piece follows the pointer all the time; with turning only while the
        // button is held.
        if (!rotation || input.held)
        {
            // Adding the pointer's movement keeps the piece gripped where it was caught: from
            // (200, 100) to (210, 95) it moves by (10, -5) and does not jump to the pointer.
            piece->position += mouse - m_CarryMouse;
            piece->drawPosition = piece->position;
            m_CarryMouse = mouse;
        }
        bool ends = !clickMode && input.release;
        // The press that picked the piece up cannot end the carry, as that step ran in the idle
        // case. Without turning a new press drops the piece in either mode, even if no release was
        // seen.
        if (input.click && (!rotation || clickMode))
            ends = true;
        if (!ends)
            break;
        // A pointer that has not moved adds exactly zero, so equality tells a plain click from a
        // drag. Such a click turns the piece and skips Drop, leaving it where it lay.
        if (rotation && piece->position.x == m_PickUpPosition.x && piece->position.y == m_PickUpPosition.y)
        {
            piece->angle += kQuarterTurn;
            // The limit lies just under a full turn of about 6.283, so the fourth quarter turn
            // wraps back to about 0 even when the sum comes out slightly low.
            if (piece->angle >= 6.27f)
                piece->angle -= kFullTurn;
            PlayNamedSound(piece->user_sound_rotate);
            EndCarry();
        }
        else
            Drop();
        break;
    }
    case kDragReturn:
    {
        TSpriteStates* piece = HeldPiece();
        if (!piece)
        {
            EndCarry();
            break;
        }
        // The piece stays held until it arrives, and clicks are not looked at meanwhile, so no
        // second piece can be picked up during the glide.
        const bool returning = MovePointToward(piece->position, m_PickUpPosition, m_ReturnSpeed, dt);
        piece->drawPosition = piece->position;
        if (!returning)
            EndCarry();
        break;
    }
    default:
        EndCarry();
        break;
    }
    m_HintTime -= dt;
    if (m_HintTime < 0.0f)
        for (int emitter : m_HintEmitters)
            if (emitter >= 0)
                g_ParticleManager.StopEmitter(emitter, false);
    StepPieceLooks(input, dt);
}

void CStrangePuzzleGame::StepPieceLooks(const TMiniInput& input, float dt, bool exclusive,
                                        const std::function<void(int)>& ended)
{
    AdvanceRunningEffects(dt);
    AdvanceElementFades(*this, dt);
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (auto e = elements.rbegin(); e != elements.rend(); ++e)
    {
        const std::optional<bool> over = PointerOnElement(*this, *e, input.mouse);
        if (!over)
            continue;
        // One piece at a time shows more than its normal look.
        const auto normal = [&](const TSpriteStates& other) { return &other == &*e || other.mode == kElementNormal; };
        // Hovering starts only from the normal look. With exclusive set, a single other piece in
        // another mode is enough to prevent it.
        const bool alone =
            e->mode == kElementNormal && (!exclusive || std::all_of(elements.begin(), elements.end(), normal));
        if (!StepPressLook(*e, {.over = *over, .hovers = alone, .click = input.click, .held = input.held}, dt))
            continue;
        // The place is tested before the pointer, so a piece lying right becomes finished even
        // with the pointer still on it.
        if (IsWithinTolerance(*e))
        {
            ChangeElementMode(*e, kElementFinished);
            StartElementEffect(origin + e->position, &*e);
        }
        else
            ChangeElementMode(*e, *over ? kElementOver : kElementNormal);
        // The reverse iterator is turned into a list index: with five elements the first one
        // visited gives 5 - 1 = 4, the last 1 - 1 = 0. The test is needed because calling an empty
        // std::function throws.
        if (ended)
            ended(static_cast<int>(elements.rend() - e) - 1);
    }
    for (auto& [emitter, left] : m_RunningEffects)
    {
        // The emitter is stopped once no more than one step of this length is left: with 40 left
        // and steps of 16, the first leaves 24, the second 8, and as 16 >= 8 it stops there.
        left -= dt;
        if (dt >= left)
            g_ParticleManager.StopEmitter(emitter, false);
    }
}

void CStrangePuzzleGame::DrawExtras()
{
    const float gameAlpha = std::clamp(m_Alpha, 0.0f, 255.0f);
    const int cap = static_cast<int>(gameAlpha);
    for (int k = 0; k < 2; ++k)
    {
        if (m_HintEmitters[k] < 0)
            continue;
        g_ParticleManager.SetEmitterPosition(m_HintEmitters[k], m_HintPositions[k], false);
        g_ParticleManager.RenderEmitter(m_HintEmitters[k], &cap, false);
    }
    TSpriteStates* piece = HeldPiece();
    // The frame indexes the press looks, so a held piece whose frame lies outside them is not
    // drawn here.
    if (!piece || piece->frame < 0 || piece->frame >= static_cast<int>(piece->statesPressSprites.size()))
        return;
    CSprite* look = piece->statesPressSprites[static_cast<size_t>(piece->frame)];
    const engVector at = m_Puzzle.field_data.position + piece->position;
    if (piece->raised)
    {
        // 1.1 times larger about the same centre, without blending.
        float ax = 0.0f;
        float ay = 0.0f;
        look->GetAnchor(ax, ay);
        // For a sprite scaled about its anchor this keeps the centre in place. With width 100,
        // anchor 40 and at.x 200, x is 200 + 4 - 5 = 199; the enlarged sprite spans 155 to 265
        // against 160 to 260, 5 more on each side.
        const float x = at.x + 0.1f * ax - 0.05f * look->GetRegionWidth();
        const float y = at.y + 0.1f * ay - 0.05f * look->GetRegionHeight();
        look->SetBlendMode(0);
        DrawSpriteTinted(look, x, y, piece->angle, 1.1f, 1.1f, WhiteWithAlpha(gameAlpha));
        // The blend mode is set on the sprite itself, so it is put back before the normal look is
        // drawn over the larger copy with the same sprite.
        look->SetBlendMode(2);
    }
    DrawSpriteTinted(look, at.x, at.y, piece->angle, 1.0f, 1.0f, WhiteWithAlpha(gameAlpha));
    // The developer's overlay (Tab in cheat mode) shows where the carried piece belongs.
    if ((GameServices().DeveloperSwitches() & kDevObjectInfo) != 0)
    {
        const auto& finished = piece->statesFinishedSprites;
        // A frame without a finished look falls back to the press look, so there is something to
        // draw at the target.
        CSprite* home = static_cast<size_t>(piece->frame) < finished.size() && finished[static_cast<size_t>(piece->frame)]
                            ? finished[static_cast<size_t>(piece->frame)]
                            : look;
        const engVector target = m_Puzzle.field_data.position + piece->need_position;
        home->SetBlendMode(0);
        DrawSpriteTinted(home, target.x, target.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(gameAlpha));
        home->SetBlendMode(2);
    }
}

void CStrangePuzzleGame::ResetPlay()
{
    RestoreStartLayout();
    m_DragState = kDragIdle;
    m_HeldIndex = m_SecondIndex = -1;
}

void CStrangePuzzleGame::KeepState(TStateKeeper& keep)
{
    std::vector<TSpriteStates>& elements = Elements();
    // Entries are written in the current list order, so that order is saved along with the
    // positions; angles are not.
    std::vector<TSavedPiece> pieces;
    if (!keep.Reading())
        for (const TSpriteStates& element : elements)
            pieces.push_back({element.index, element.position, true});
    keep.List<TSavedPiece>(pieces, [](TSavedPiece& piece, TKeptItem& item) {
        // An unreadable entry is marked and still kept, which leaves the count right and lets the
        // check below refuse the whole state.
        piece.sound = item.Int(piece.index, INT_MIN, INT_MAX, "piece index") && item.Float(piece.at.x, "x") &&
                      item.Float(piece.at.y, "y");
        return true;
    });
    if (!keep.Reading())
        return;
    if (pieces.size() != elements.size())
    {
        keep.Log("the saved state holds %zu pieces for %zu; the layout stays", pieces.size(), elements.size());
        keep.Refuse();
        return;
    }
    // Each saved index must name one element of this layout, and each only once.
    std::vector<size_t> source(pieces.size(), 0);
    std::vector<bool> taken(elements.size(), false);
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        const TSavedPiece& piece = pieces[i];
        size_t found = elements.size();
        for (size_t k = 0; k < elements.size() && found == elements.size(); ++k)
            if (elements[k].index == piece.index)
                found = k;
        if (!piece.sound || found == elements.size() || taken[found])
        {
            keep.Log("saved piece %zu (index %d) names no piece of the layout or names one twice, or lies nowhere; the "
                     "layout stays",
                     i, piece.index);
            keep.Refuse();
            return;
        }
        taken[found] = true;
        source[i] = found;
    }
    // The new list is built apart, and only after every entry has passed, so a refused state
    // leaves the layout untouched. If the layout holds indices 3, 7 and the state lists 7, 3,
    // source is 1, 0 and the elements change places.
    std::vector<TSpriteStates> arranged;
    arranged.reserve(elements.size());
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        TSpriteStates element = elements[source[i]];
        element.position = pieces[i].at;
        element.drawPosition = pieces[i].at;
        // A piece restored on its place is set upright, as IsExactlyHome asks for angle 0; the
        // others keep the angle of the present layout.
        if (element.position.x == element.need_position.x && element.position.y == element.need_position.y)
            element.angle = 0.0f;
        arranged.push_back(std::move(element));
    }
    elements = std::move(arranged);
    m_DragState = kDragIdle;
    m_HeldIndex = m_SecondIndex = -1;
    // The elements may now stand at other indices, so the id map has to be built again after the
    // exchange of lists.
    RebuildIdMap();
}

void CStrangePuzzleGame::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("jigsaw", [this] { return DragState() != kDragIdle; }, IsWithinTolerance);
}

DEFINE_GAME_CREATOR(CStrangePuzzleGame)
