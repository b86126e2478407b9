/*
 * Runs a belt of random pieces past a catch point and lets the player press the targets that light
 * up for the piece there. Each Step moves the belt, finds the caught kind and redoes the looks of
 * unmatched targets, then applies the hover and handles a press by state. A match leads from
 * playing to the clip and back, or to won. Looks are chosen through slot 0 of an element's list,
 * which ShowLook overwrites and KindSprite reads for the belt. ResetPlay fills m_BeltKinds and
 * m_Belt, so it must run before the belt has anything to move.
 */
#include "games/mini/timing/CMatchAndClick.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/timing/TimingGamesReport.h"
#include "media/CAVIObject.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace
{
// A press takes a target; the game's own hover follows the belt's looks, so neither the pick
// nor the hover is the row's.
constexpr TMiniGameRow kMatchAndClickRow = {
    .name = "CMatchAndClick",
    .field = EFieldStep::Never,
    .edge = EClickEdge::Press,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::IntsAndPoints,
};

constexpr int kLitPage = 2;
constexpr float kFarOff = 100000.0f;

bool IsBeltTarget(const TSpriteStates& e)
{
    return e.mutex == CMatchAndClick::kTargetMutex;
}

// The element's display slot takes look `index` of its list, its state index `state`.
void ShowLook(TSpriteStates& e, int64_t index, int state)
{
    // The chosen look is copied over slot 0, so what was there is gone while entries 1 and up stay
    // available. An index outside the list changes neither picture nor state.
    if (index >= 0 && static_cast<uint64_t>(index) < e.statesSprites.size())
    {
        e.statesSprites[0] = e.statesSprites[static_cast<size_t>(index)];
        e.currentState = state;
    }
}

// A target back on its first page, look 1.
void ShowNormalPage(TSpriteStates& e)
{
    e.brush = 1;
    if (e.statesSprites.size() >= 2)
        ShowLook(e, 1, CMatchAndClick::kLookNormal);
}
} // namespace

CMatchAndClick::CMatchAndClick() : CTemplateMiniGame(kMatchAndClickRow) {}

CMatchAndClick::~CMatchAndClick() = default;

CSprite* CMatchAndClick::KindSprite(int kind) const
{
    // Pieces keep only the kind's index, so a new look in slot 0 changes the picture and width of
    // all its pieces at once.
    const TSpriteStates* e = ElementAt(kind);
    return e && !e->statesSprites.empty() ? e->statesSprites.front() : nullptr;
}

bool CMatchAndClick::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Kinds.clear();
    for (TSpriteStates& e : Elements())
    {
        e.brush = 1;
        if (e.mutex == kKindMutex)
            m_Kinds.push_back(IndexOf(&e));
    }
    if (!m_Video && !m_Words.fire_anim.empty())
    {
        m_Video = std::make_unique<CAVIObject>();
        m_Video->SetPosition(m_Words.fire_position.x, m_Words.fire_position.y);
        m_Video->Open(m_Words.fire_anim);
        m_Video->SetAnchor(m_Words.user_particle_fx_delta);
    }
    m_Over = -1;
    Reset();
    // Runs after Reset because it compares m_Kinds with m_BeltKinds, which ResetPlay fills.
    CheckRoles(loaded);
    return loaded;
}

void CMatchAndClick::CheckRoles(bool loaded)
{
    TLoadCheck check(*this, loaded);
    check.RequireRole(kKindMutex, kKindMutex, "piece kind");
    check.RequireRole(kTargetMutex, kTargetMutex, "target");
    check.PositiveOr(m_Words.back_fx_time_on, m_Words.back_fx_time_on, "back_fx_time_on");
    if (!loaded)
        return;
    for (const int kind : m_Kinds)
        if (std::find(m_BeltKinds.begin(), m_BeltKinds.end(), kind) == m_BeltKinds.end())
            GameLog("kind %d has no look or a look of width 0; it stays off the belt", ElementAt(kind)->id);
    if (m_BeltKinds.empty() && !m_Kinds.empty())
        GameLog("no kind (mutex 10) has a look to lay; the belt stays empty");
}

void CMatchAndClick::ShowHidden(bool shown)
{
    if (TSpriteStates* e = FindElementByMutex(kHiddenMutex))
        e->visible = shown;
}

void CMatchAndClick::ResetPlay()
{
    ShowHidden(true);
    for (TSpriteStates& e : Elements())
    {
        e.paint = 0;
        ShowNormalPage(e);
    }
    m_Belt.clear();
    m_State = kPlaying;
    m_Over = -1;
    m_BeltKinds.clear();
    // Widths are read after the loop above has put look 1 in slot 0. A kind of width 0 would leave
    // x unchanged in LayBelt and pile pieces on one spot.
    for (const int kind : m_Kinds)
        if (const CSprite* sprite = KindSprite(kind); sprite && sprite->GetRegionWidth() > 0.0f)
            m_BeltKinds.push_back(kind);
    LayBelt();
}

void CMatchAndClick::AddPiece(float x, float y)
{
    EngineRef engine;
    // Callers make sure m_BeltKinds is not empty; an empty list would give last = -1 and no valid
    // index. Without the engine the first kind is taken.
    const int last = static_cast<int>(m_BeltKinds.size()) - 1;
    const int pick = engine ? std::clamp(engine->Random_NextInt(0, last), 0, last) : 0;
    m_Belt.push_back({m_BeltKinds[static_cast<size_t>(pick)], engVector(x, y)});
}

void CMatchAndClick::LayBelt()
{
    if (m_BeltKinds.empty())
        return;
    float x = m_Words.back_fx_up_pos.x;
    const float y = m_Words.back_fx_up_pos.y;
    const float far = m_Words.back_fx_pos.x;
    // From 0 to a far end of 250 with pieces 100 wide, pieces go to 0, 100, 200 and 300, and the
    // last ends the loop. The negated test also ends it when a value is NaN.
    for (;;)
    {
        AddPiece(x, y);
        // The last piece laid is the first beyond the far end.
        if (!(x <= far))
            return;
        if (m_Belt.size() >= kMostPieces)
        {
            GameLog("the belt reaches %zu pieces before its far end; it is laid no further", m_Belt.size());
            return;
        }
        const CSprite* sprite = KindSprite(m_Belt.back().kind);
        x += sprite ? sprite->GetRegionWidth() : 0.0f;
    }
}

void CMatchAndClick::UpdateBelt(float dt)
{
    const auto width = [this](int kind) {
        const CSprite* s = KindSprite(kind);
        return s ? s->GetRegionWidth() : 0.0f;
    };
    const auto height = [this](int kind) {
        const CSprite* s = KindSprite(kind);
        return s ? s->GetRegionHeight() : 0.0f;
    };
    const engVector nearEnd = m_Words.back_fx_up_pos;
    // A piece is gone once its right edge reaches the near end: at x = -100 with width 100 and the
    // near end at 0, -100 + 100 <= 0 holds. At most one piece is replaced per frame, and the
    // number of pieces stays the same.
    if (!m_Belt.empty() && !m_BeltKinds.empty() && m_Belt.front().position.x + width(m_Belt.front().kind) <= nearEnd.x)
    {
        // Copied before the pop, because on a belt of one piece the front and the back are the
        // same item.
        const TBeltItem back = m_Belt.back();
        m_Belt.pop_front();
        AddPiece(back.position.x + width(back.kind), back.position.y);
    }
    // Points from the far end to the near end. With near (0, 50) and far (800, 50) it becomes (-1,
    // 0), and a run of 6 moves each piece 6 to the left. Equal ends leave it zero and the belt
    // stands still.
    engVector d = nearEnd - m_Words.back_fx_pos;
    const float length = d.Length();
    if (length > 0.0f)
        d = engVector(d.x / length, d.y / length);
    const float run = m_Words.back_fx_time_on * dt;
    for (TBeltItem& piece : m_Belt)
        piece.position = piece.position + engVector(d.x * run, d.y * run);

    m_Caught = -1;
    float best = FLT_MAX;
    const engVector catchPoint = m_Words.steam_position;
    for (const TBeltItem& piece : m_Belt)
    {
        const engVector centre = piece.position + engVector(width(piece.kind) / 2.0f, height(piece.kind) / 2.0f);
        const float distance = (centre - catchPoint).Length();
        if (distance < best)
        {
            best = distance;
            m_Caught = piece.kind;
        }
    }
    // Unmatched targets fall back to the normal page every frame, so a target stays lit only while
    // the code below lights it again.
    for (TSpriteStates& e : Elements())
        if (IsBeltTarget(e) && e.paint == 0)
            ShowNormalPage(e);
    if (m_Caught < 0)
        return;
    if (m_PreviousCaught >= 0 && m_PreviousCaught != m_Caught)
        m_CuePlayed = false;
    // A distance equal to steam_time still counts as caught.
    if (m_Words.steam_time < best)
        m_Caught = -1;
    else
    {
        const int kind = ElementAt(m_Caught)->id;
        for (TSpriteStates& e : Elements())
        {
            if (!IsBeltTarget(e) || e.paint != 0 || e.need_state != kind)
                continue;
            e.brush = kLitPage;
            if (static_cast<int64_t>(e.sequence) + 1 < static_cast<int64_t>(e.statesSprites.size()))
                ShowLook(e, static_cast<int64_t>(e.sequence) + 1, kLookNormal);
            if (!m_CuePlayed)
            {
                PlayNamedSoundUnlessPlaying(m_Words.sound_win);
                m_CuePlayed = true;
            }
        }
    }
    m_PreviousCaught = m_Caught;
}

void CMatchAndClick::SetLook(TSpriteStates& element, int look)
{
    // A lit target with a sequence of 3 asked for look 2 takes entry 2 + (2 - 1) * 3 = 5, while
    // its state becomes 2, so state tests need not know the page.
    const int64_t page = IsBeltTarget(element) ? static_cast<int64_t>(element.brush - 1) * element.sequence : 0;
    ShowLook(element, look + page, look);
}

bool CMatchAndClick::AllTargetsMatched()
{
    for (const TSpriteStates& e : Elements())
        if (IsBeltTarget(e) && e.paint == 0)
            return false;
    return true;
}

TSpriteStates* CMatchAndClick::HitTestPieces(const engVector& point)
{
    return ElementAt(FindElementAtRotated(point));
}

void CMatchAndClick::Step(const TMiniInput& input, float dt)
{
    // Must come before the hover code: it sets unmatched targets back to look 1, and the hover
    // look is then taken from whichever page they show.
    UpdateBelt(dt);
    PlayNamedSoundUnlessPlaying(m_Words.user_sound1);

    TSpriteStates* under = input.open ? HitTestPieces(input.mouse) : nullptr;
    if (under && under->currentState == kLookMatched)
        under = nullptr;
    if (input.open)
        SetElementCursor(under);
    if (under && under->currentState < kLookOver)
        SetLook(*under, kLookOver);
    TSpriteStates* before = ElementAt(m_Over);
    if (before && before != under && before->currentState < kLookMatched)
        SetLook(*before, kLookNormal);
    m_Over = IndexOf(under);

    switch (m_State)
    {
    case kWon:
        m_Solved = true;
        break;
    case kVideo:
        if (m_Video && !m_Video->IsEnded())
            m_Video->Update(dt);
        if (!m_Video || m_Video->IsEnded())
        {
            // After the final match the element of mutex 60 stays hidden, since only the way back
            // to play shows it.
            if (AllTargetsMatched())
                m_State = kWon;
            else
            {
                ShowHidden(true);
                m_State = kPlaying;
            }
        }
        break;
    case kPlaying:
        // Also ends a restored game whose targets are all matched, as KeepState stores no m_State.
        if (AllTargetsMatched())
            m_State = kWon;
        if (!input.click || !under || !IsBeltTarget(*under) || under->paint != 0)
            break;
        if (under->brush != kLitPage)
        {
            PlayNamedSoundUnlessPlaying(under->user_sound2);
            break;
        }
        // Back to page 1 first, so that SetLook takes entry 3 and not one of the lit page; paint =
        // 1 then keeps UpdateBelt from resetting the look.
        under->brush = 1;
        under->paint = 1;
        SetLook(*under, kLookMatched);
        PlayNamedSound(under->press_sound);
        if (m_Video)
        {
            m_Video->Rewind();
            m_Video->SetRotation(static_cast<float>(under->first_angle) * kPi / 180.0f);
            m_Video->Play();
            m_State = kVideo;
            PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
            ShowHidden(false);
        }
        else if (AllTargetsMatched())
            m_State = kWon;
        break;
    default:
        break;
    }
}

void CMatchAndClick::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        int matched = e.paint;
        if (!item.Int(matched, INT_MIN, INT_MAX, "paint"))
            return;
        // Each item is one int and two constants in this order, for writing and reading alike;
        // only a read changes the element.
        item.Constant(0.0);
        item.Constant(0.0);
        if (!keep.Reading())
            return;
        e.paint = matched;
        if (IsBeltTarget(e) && matched == 1)
            SetLook(e, kLookMatched);
    });
}

void CMatchAndClick::DrawElement(int index)
{
    // With no kinds FirstKind is -1, which is no element's index, so the belt is not drawn.
    if (index == FirstKind())
        DrawBelt();
    else
        DrawChosenLook(index);
}

void CMatchAndClick::DrawBelt()
{
    EngineRef engine;
    if (!engine)
        return;
    // Far beyond any screen, a window's corner would not fit the clip's pixels.
    const auto onScreen = [](float v) { return std::isfinite(v) ? std::clamp(v, -kFarOff, kFarOff) : 0.0f; };
    const TWindowClip clip = MiniGameLetterboxClip(onScreen(m_Words.arroy_pos.x), onScreen(m_Words.arroy_pos.y),
                                                   onScreen(m_Words.gun_delta_pos.x), onScreen(m_Words.gun_delta_pos.y));
    engine->Gfx_SetClipRect(clip.x, clip.y, clip.width, clip.height);
    // Pieces are stored in field units and need the field's place added; the clip window above is
    // used without it.
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    for (const TBeltItem& piece : m_Belt)
        if (CSprite* sprite = KindSprite(piece.kind))
            DrawSpriteTinted(sprite, origin.x + piece.position.x, origin.y + piece.position.y, 0.0f, 1.0f, 1.0f, colour);
    // Without this, whatever is drawn next would still be cut to the belt's window.
    ResetClipToWindow();
}

void CMatchAndClick::DrawExtras()
{
    if (m_Video && m_State == kVideo)
        m_Video->Render(static_cast<int>(m_Alpha));
}

void CMatchAndClick::DeclareReport(TReportSheet& sheet)
{
    const auto piece = [this](const TSpriteStates& e, const engVector&, TTimingPiece* told) {
        if (IsBeltTarget(e))
        {
            told->role = e.paint == 1 ? 'm' : 't';
            told->running = e.brush == kLitPage;
        }
        else if (e.mutex == kKindMutex)
        {
            told->role = 'k';
            told->running = IndexOf(&e) == m_Caught;
        }
    };
    DeclareTimingElements(sheet.Answer("timing"), *this, "belt", piece).Int("phase", m_State).Int("level", [] { return 1L; });
}

DEFINE_GAME_CREATOR(CMatchAndClick)
