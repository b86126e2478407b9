/*
 * Runs a game in which objects fly out one after another and grow on the way, and clicking one
 * that has grown enough lights an indicator. Step first does the work that goes on under a dialog,
 * then moves the flights in fixed steps and hands a click to Catch, which tests for the win.
 * TFlyer holds an object's timer and flight flag, while need_position2 holds its current
 * destination, with (0, 0) meaning none. SetUpLoaded has to follow each load, because FlyerOf
 * needs a record for every element.
 */
#include "games/mini/layered/CCollectLayers6.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr TMiniGameRow kCollectLayers6Row = CLayeredMiniGame::RunningRowNamed("CCollectLayers6");
constexpr TLayeredPieces kCollectLayers6Pieces = {.layerMap = ELayerMap::ByVectorOrSequence};

bool IsFlyer(const TSpriteStates& e)
{
    return e.mutex == CCollectLayers6::kOther || e.mutex == CCollectLayers6::kCatchable;
}
} // namespace

CCollectLayers6::CCollectLayers6() : CLayeredMiniGame(kCollectLayers6Row, kCollectLayers6Pieces) {}

CCollectLayers6::~CCollectLayers6()
{
    // The movie was obtained from g_MovieManager.CreateMovie, so it goes back to the manager and
    // is not deleted here.
    g_MovieManager.ReleaseMovie(m_Steam);
    m_Steam = nullptr;
}

bool CCollectLayers6::Init()
{
    const bool ready = CLayeredMiniGame::Init();
    HoldCloseButton();
    return ready;
}

CCollectLayers6::TFlyer& CCollectLayers6::FlyerOf(const TSpriteStates& element)
{
    return RecordOfElement(m_Flyers, element);
}

void CCollectLayers6::TakeSteam()
{
    if (m_Steam || m_SteamTried)
        return;
    // Set before the attempt, so that a movie that cannot be created is not asked for again on
    // every frame by StepBeforeGate. SetUpLoaded clears the flag for one new attempt.
    m_SteamTried = true;
    if (!m_Words.steam_right_anim.empty())
        m_Steam = g_MovieManager.CreateMovie(m_Words.steam_right_anim.c_str());
}

void CCollectLayers6::SetUpLoaded()
{
    m_Flyers.assign(Elements().size(), TFlyer());
    for (TSpriteStates& e : Elements())
        if (IsFlyer(e))
        {
            // The first launch waits divide_life_Time; later waits of the same object use
            // time_spawn_period.
            FlyerOf(e).launchTimer = m_Words.divide_life_Time;
            // The start size equals the growth of one step: a "step" of 0.5 gives a scale of 0.05.
            ScaleOf(e) = m_Words.step / 10.0f;
            e.visible = false;
        }
    m_SteamTried = false;
    TakeSteam();
}

bool CCollectLayers6::LoadDescription(const char* path)
{
    // Released before loading, because TakeSteam keeps a movie it already has and would not create
    // the one that the new description names.
    g_MovieManager.ReleaseMovie(m_Steam);
    m_Steam = nullptr;
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    m_FixedStep.Reset();
    SetUpLoaded();
    return loaded;
}

bool CCollectLayers6::AreAllIndicatorsLit()
{
    // An indicator counts as lit from state 3 up. With no indicator among the elements the result
    // is true, so the first click on a catchable object wins.
    return std::all_of(Elements().begin(), Elements().end(),
                       [](const TSpriteStates& e) { return e.mutex != kIndicator || e.currentState > 2; });
}

void CCollectLayers6::StepBeforeGate(float dt)
{
    // The flag allows one attempt until ResetPlay clears it, so an effect that cannot be made is
    // not tried again on each frame.
    if (!m_SpawnEmitter.Has() && !m_SpawnTried)
    {
        m_SpawnTried = true;
        m_SpawnEmitter.Make(m_Words.back_fx);
        m_SpawnEmitter.Start();
        m_SpawnEmitter.Place(m_Words.back_fx_pos, false);
    }
    m_SpawnEmitter.Advance(dt);
    m_CatchEmitter.Advance(dt);
    TakeSteam();
    if (m_Steam)
    {
        // A finished movie gets its layers loaded again before the update; DrawBeneath draws it
        // only while it is unfinished.
        if (m_Steam->IsFinished())
            CLayeredMovie::LoadLayers(m_Steam, false);
        CLayeredMovie::Update(m_Steam, dt);
    }
    SetCloseByClick(false);
    PlaySoundUnlessPlaying(m_Words.user_sound1);
    ShowCloseButton(true);
}

void CCollectLayers6::UpdateFlights(float step)
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return;
    const float grown = m_Words.step / 10.0f;
    for (const int i : *layer)
    {
        TSpriteStates* e = ElementAt(i);
        if (!IsFlyer(*e))
            continue;
        TFlyer& flyer = FlyerOf(*e);
        // Only the first object in the list that is not flying counts down, and the return leaves
        // the entries behind it as they are for this step. With a first delay of 1 second for
        // each, the first object starts after about 1 second and the second after about 2.
        if (!flyer.flying)
        {
            flyer.launchTimer -= step;
            if (flyer.launchTimer < 0.0f)
            {
                flyer.flying = true;
                flyer.launchTimer = m_Words.time_spawn_period;
                e->visible = true;
            }
            // Objects launch in list order: the next one waits for this one.
            return;
        }
        // No destination yet, so one is derived by rotation. The angle grows by arroy_rotation
        // degrees each time: with 30, each new destination lies 30 degrees further round than the
        // one before.
        if (e->need_position2.x == 0.0f && e->need_position2.y == 0.0f)
        {
            m_LaunchAngle += m_Words.arroy_rotation * kDegree;
            if (m_LaunchAngle > kTwoPi)
                m_LaunchAngle -= kTwoPi;
            e->need_position2 = RotatePointAround(m_Words.gun_delta_pos, m_Words.gun_delta_pos_kernel, m_LaunchAngle);
        }
        // The scale grows with each step and not with the distance: from 0.05 with a growth of
        // 0.05 it reaches 1.0 after 19 steps.
        if (MovePointToward(e->position, e->need_position2, m_Words.coeff_swap, step))
            ScaleOf(*e) += grown;
        else
        {
            // At its destination the object returns to the start at its smallest size but stays in
            // flight; the zeroed destination makes the next step choose a new one.
            e->need_position2 = engVector(0.0f, 0.0f);
            e->position = m_Words.gun_delta_pos;
            ScaleOf(*e) = grown;
        }
    }
}

void CCollectLayers6::Catch(TSpriteStates& object)
{
    // A click on an object that is still too small changes nothing about it, but the win test at
    // the end runs all the same.
    if (ScaleOf(object) >= kCatchScale)
    {
        // Here "paint" is the id of the indicator that this object lights, not a score.
        if (TSpriteStates* indicator = GetElementById(object.paint))
        {
            SetElementState(indicator, kPressed);
            // One catch effect at a time: the one of the catch before is let go.
            m_CatchEmitter.Make(indicator->particle_fx);
            m_CatchEmitter.StartAt(indicator->particle_fx_delta, false);
        }
        PlaySound(object.press_sound);
        SetElementState(&object, kPressed);
        PlaySound(object.user_sound1);
        if (const int index = IndexOf(&object); InCurrentLayer(index))
        {
            TFlyer& flyer = FlyerOf(object);
            flyer.flying = false;
            flyer.launchTimer = m_Words.time_spawn_period;
            ScaleOf(object) = m_Words.step / 10.0f;
            // Without "ints" a caught object is used up and leaves the layer; with them it stays
            // in the list and is launched again after its wait.
            if (m_Words.ints.empty())
            {
                object.visible = false;
                RemoveFromCurrentLayer(index);
            }
        }
    }
    m_Phase = AreAllIndicatorsLit() ? kWon : kIdle;
}

void CCollectLayers6::StepInput(const TMiniInput& input)
{
    if (m_Phase == kWon)
    {
        RunWinStep();
        return;
    }
    if (m_Phase == kIdle && input.under && input.under->mutex == kCatchable && input.click)
        Catch(*input.under);
}

void CCollectLayers6::Step(const TMiniInput& input, float dt)
{
    // Emitters, steam, the background sound and the close button go on while input is closed; the
    // flights and the clicks do not.
    StepBeforeGate(dt);
    if (!input.open)
        return;
    if (!m_Solved)
        UpdateElementMovies(dt, [](const TSpriteStates& e) { return e.mutex == 0; });
    // Growth is by the step, so the flights run in fixed steps: the same at any frame rate.
    m_FixedStep.Advance(dt, [this](float step) { UpdateFlights(step); });
    StepInput(input);
}

void CCollectLayers6::ComposeDrawOrder(std::vector<int>& order)
{
    if (const TLayer* layer = CurrentLayer())
        order = *layer;
}

void CCollectLayers6::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    TElementLook look;
    // A hidden object loses only its own look; its layer movie is drawn regardless.
    if (e && e->visible && LookOf(*e, index, look))
        DrawLook(look);
    DrawLayerMovie(index);
}

void CCollectLayers6::DrawBeneath()
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = 0, count = static_cast<int>(elements.size()); i < count; ++i)
    {
        const TSpriteStates& e = elements[static_cast<size_t>(i)];
        // Indicators are left out because DrawExtras draws them; without the test they would be
        // drawn twice.
        if (IsStatic(e) && !e.statesSprites.empty() && e.mutex != kIndicator)
            DrawFirstSprite(e, e.position + origin, e.angle, ScaleAt(i));
        if (e.mutex == 0 && MovieAt(i))
            DrawMovie(e, e.position + origin, true);
    }
    if (m_Steam && !m_Steam->IsFinished())
    {
        // Clamped before the cast, so the cap stays within 0 to 255 whatever m_Alpha holds.
        m_Steam->SetAlphaCap(static_cast<int32_t>(std::clamp(m_Alpha, 0.0f, 255.0f)));
        CLayeredMovie::Render(m_Steam, &m_Words.steam_position, nullptr);
    }
    if (m_SpawnEmitter.IsActive())
        m_SpawnEmitter.Draw(255.0f);
}

void CCollectLayers6::DrawExtras()
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = 0, count = static_cast<int>(elements.size()); i < count; ++i)
        if (const TSpriteStates& e = elements[static_cast<size_t>(i)]; e.mutex == kIndicator)
            DrawFirstSprite(e, e.position + origin, e.angle, ScaleAt(i));
    if (m_CatchEmitter.IsActive())
        m_CatchEmitter.Draw(255.0f);
}

void CCollectLayers6::ResetPlay()
{
    CLayeredMiniGame::ResetPlay();
    // The movies of "mutex" 0 run on.
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != 0)
            RewindMovie(e);
        SetElementState(&e, kNormal);
    }
    m_SpawnEmitter.Free();
    m_CatchEmitter.Free();
    // With the emitter freed and the flag cleared, the next StepBeforeGate builds and starts the
    // spawn effect anew.
    m_SpawnTried = false;
    // Drops frame time left over from the play before, so that the new one does not begin with
    // part of a step already used.
    m_FixedStep.Reset();
    SetUpLoaded();
}

void CCollectLayers6::KeepState(TStateKeeper& keep)
{
    KeepElements(keep, m_Reserved, false);
}

void CCollectLayers6::DeclareReport(TReportSheet& sheet)
{
    // The scale is reported in thousandths as a whole number: 0.05 becomes 50.
    const auto scale = [this](int, const TSpriteStates& e) { return std::to_string(std::lround(ScaleOf(e) * 1000.0f)); };
    const auto flying = [this](int, const TSpriteStates& e) { return std::string(FlyerOf(e).flying ? "1" : "0"); };
    using namespace report;
    DeclareLayers(sheet, "flying", false, {Of(scale), Field(&TSpriteStates::visible), Of(flying), Zero()});
}

DEFINE_GAME_CREATOR(CCollectLayers6)
