/*
 * Runs a shooting-gallery game: targets and decoys rise, sway, blink and wait, and clicks on
 * targets score or remove them. Each frame StepRisers advances the elements of the current layer,
 * then StepInput passes a click to Hit, which calls CheckLayer to stay, go forward, step back or
 * win. The run-time part of an element lives in m_Risers, which SetUpLoaded has to size after a
 * load, before RiserOf is used. Whether m_Words.ints is empty decides between the two rules: clear
 * the layer of targets, or collect its points in m_Points.
 */
#include "games/mini/layered/CCollectLayers5.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/TClipToWindow.h"
#include "games/TEffectsInWindow.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"
#include "platform/SaturateCast.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/WideScreenStretch.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace
{

constexpr TMiniGameRow kCollectLayers5Row = CLayeredMiniGame::RunningRowNamed("CCollectLayers5");
constexpr TLayeredPieces kCollectLayers5Pieces = {.layerMap = ELayerMap::ByVectorOrSequence};

bool IsRiser(const TSpriteStates& e)
{
    return e.mutex == CCollectLayers5::kDecoy || e.mutex == CCollectLayers5::kTarget;
}

float RandomBetween(float low, float high)
{
    // Without an engine the low bound is used, so the callers still get a value inside their
    // range.
    EngineRef engine;
    return engine ? engine->Random_NextFloat(low, high) : low;
}

// A score past int32 stays at its limit.
int ClampedScore(int64_t score)
{
    return static_cast<int>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX));
}

} // namespace

CCollectLayers5::CCollectLayers5() : CLayeredMiniGame(kCollectLayers5Row, kCollectLayers5Pieces) {}

bool CCollectLayers5::Init()
{
    const bool ready = CLayeredMiniGame::Init();
    HoldCloseButton();
    return ready;
}

CCollectLayers5::TRiser& CCollectLayers5::RiserOf(const TSpriteStates& element)
{
    return RecordOfElement(m_Risers, element);
}

void CCollectLayers5::SetUpLoaded()
{
    // One record for each element, risers or not, because RiserOf finds a record by its element.
    // Assigning also clears the timers of the play before.
    m_Risers.assign(Elements().size(), TRiser());
    for (TSpriteStates& e : Elements())
    {
        e.angle = DegreesToRadians(static_cast<float>(e.first_angle));
        if (!IsRiser(e))
            continue;
        // A riser starts at the bottom of its path and first waits min_length seconds.
        e.position.y = e.max_height;
        TRiser& riser = RiserOf(e);
        riser.wait = e.min_length;
        // A random start phase keeps the elements from swaying in unison.
        riser.sway = RandomBetween(0.0f, kPi);
    }
    m_BlinkLayers.clear();
    std::string text;
    for (char c : m_Words.divide_anim_arroy)
        if (!engIsBlank(c))
            text += c;
    // Splits the text at '|' and skips empty pieces: "1| 3||5" gives layers 1, 3 and 5. When no
    // bar is left, bar becomes the text's length, so start ends one past it and the loop stops; an
    // empty text adds nothing.
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t bar = std::min(text.find('|', start), text.size());
        const std::string piece = text.substr(start, bar - start);
        if (!piece.empty())
            m_BlinkLayers.push_back(engLeadingInt(piece));
        start = bar + 1;
    }
    if (m_Words.ints.empty())
        return;
    for (const auto& [layer, list] : m_Layers)
        if (layer < 0 || static_cast<size_t>(layer) >= m_Words.ints.size())
            GameLog("\"ints\" names no points for layer %d; it cannot be passed", layer);
}

bool CCollectLayers5::LoadDescription(const char* path)
{
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    SetUpLoaded();
    return loaded;
}

bool CCollectLayers5::IsBlinkLayer(int layer) const
{
    return std::find(m_BlinkLayers.begin(), m_BlinkLayers.end(), layer) != m_BlinkLayers.end();
}

void CCollectLayers5::StartBlink(TSpriteStates& e, size_t interval)
{
    // Points[interval] holds the shortest and longest delay in seconds. With (1, 2) and (0.3, 0.5)
    // the first switch comes 1 to 2 seconds into the rise and the second 0.3 to 0.5 seconds later.
    // Past the last entry the spent timer is left alone, which ends the blinking.
    if (interval < e.Points.size())
        RiserOf(e).blinkTimer = RandomBetween(e.Points[interval].x, e.Points[interval].y);
}

// Without "ints" a layer is passed once its list holds no kTarget; with them, once m_Points
// reaches the layer's entry. At most one layer is passed or stepped back in a call, and true comes
// back only when no layer follows.
bool CCollectLayers5::CheckLayer()
{
    const auto entry = m_Layers.find(m_Layer);
    const std::vector<int>& ints = m_Words.ints;
    if (ints.empty())
    {
        if (entry != m_Layers.end() &&
            std::any_of(entry->second.begin(), entry->second.end(), [this](int i) { return ElementAt(i)->mutex == kTarget; }))
            return false;
    }
    else
    {
        // The layer number itself is the index into ints, so a number outside the list has no
        // requirement to meet and the layer stays.
        if (m_Layer < 0 || static_cast<size_t>(m_Layer) >= ints.size())
            return false;
        const int need = ints[static_cast<size_t>(m_Layer)];
        if (m_Points < need)
        {
            // A score from 0 up to the requirement just stays in the layer; only a negative one
            // goes on to the step back.
            if (m_Points >= 0 || entry == m_Layers.end())
                return false;
            // There is no layer before the first one, so a negative score is set to 0 there.
            if (entry == m_Layers.begin())
            {
                m_Points = 0;
                return false;
            }
            const auto previous = std::prev(entry);
            // The elements of the layer being left join the previous one, unless they are in it
            // already. The accept_good_state mark makes them guests: StepRiser removes them after
            // one full rise, or Hit when they are clicked.
            for (const int i : entry->second)
                if (std::find(previous->second.begin(), previous->second.end(), i) == previous->second.end())
                {
                    ElementAt(i)->accept_good_state = true;
                    previous->second.push_back(i);
                }
            m_Layer = previous->first;
            // The points that were taken when the earlier layer was passed come back. With ints
            // {10, 20} and a score of -3 in layer 1, play goes on in layer 0 with 7.
            if (m_Layer >= 0 && static_cast<size_t>(m_Layer) < ints.size())
                m_Points = SaturatingAdd(m_Points, ints[static_cast<size_t>(m_Layer)]);
            return false;
        }
        // Points beyond the requirement carry over: 12 points against 10 leave 2 for the next
        // layer. The subtraction is done in 64 bits so that it cannot overflow before the clamp.
        m_Points = ClampedScore(static_cast<int64_t>(m_Points) - need);
    }
    const auto next = entry == m_Layers.end() ? m_Layers.end() : std::next(entry);
    if (next == m_Layers.end())
    {
        SetCloseByClick(false, true);
        ShowCloseButton(false);
        return true;
    }
    m_Layer = next->first;
    // An element that is already rising when the layer changes does not pass through the start of
    // a rise, where StepRiser sets the first interval, so the timers are started here as well.
    if (IsBlinkLayer(m_Layer))
        for (const int i : next->second)
            if (TSpriteStates* e = ElementAt(i); !e->Points.empty())
                StartBlink(*e, 0);
    return false;
}

// Undoes the icon that a blink puts into the sprite list, by looking the sprites up again from the
// names in States. Names without a sprite are skipped.
void CCollectLayers5::RebuildSprites(TSpriteStates& e)
{
    e.statesSprites.clear();
    for (const std::string& name : e.States)
        if (CSprite* sprite = GetSprite(name))
            e.statesSprites.push_back(sprite);
}

// One cycle is a wait, a rise from max_height to min_height, and a wait again. The result is false
// only when the element was taken out of the layer, which StepRisers needs to know for its index.
bool CCollectLayers5::StepRiser(TSpriteStates& e, float dt)
{
    TRiser& r = RiserOf(e);
    if (!r.rising)
    {
        r.wait -= dt;
        if (r.wait < 0.0f)
        {
            r.blinks = 0;
            // The element stays where its last rise ended, or where Hit put it, during the whole
            // wait; only now does it return to the bottom.
            e.position.y = e.max_height;
            r.rising = true;
            if (IsBlinkLayer(m_Layer) && !e.Points.empty())
                StartBlink(e, 0);
        }
        return true;
    }
    const bool moving = MoveValueToward(e.position.y, e.min_height, e.speed);
    r.sway += e.need_position.x * dt;
    // The x is computed from startPosition and not added up, so it cannot drift: a start of 300
    // and a width of 20 keep it between 280 and 320.
    e.position.x = std::sin(r.sway) * e.need_position.y + e.startPosition.x;
    e.angle = WrapToTwoPi(e.angle + e.velocity_angle * dt);
    if (moving)
    {
        if (r.blinkTimer > 0.0f)
        {
            r.blinkTimer -= dt;
            if (r.blinkTimer <= 0.0f)
            {
                ++r.blinks;
                e.visible = !e.visible;
                StartBlink(e, static_cast<size_t>(r.blinks));
                if (!e.visible)
                {
                    // Every state's entry is replaced, so the icon shows whichever state the
                    // element is in. Without an icon the sprites stay as they are.
                    if (e.iconSprite)
                        std::fill(e.statesSprites.begin(), e.statesSprites.end(), e.iconSprite);
                }
                else
                    RebuildSprites(e);
            }
        }
        return true;
    }
    r.blinks = 0;
    r.wait = e.min_length;
    r.rising = false;
    if (!e.Points.empty())
        RebuildSprites(e);
    // A guest from a layer that was stepped back from rises once and then leaves; the layer's own
    // elements go on to their next wait.
    if (!e.accept_good_state)
        return true;
    e.accept_good_state = false;
    RemoveFromCurrentLayer(IndexOf(&e));
    return false;
}

void CCollectLayers5::StepRisers(float dt)
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return;
    // A riser's step takes elements out of the layer's list, the map itself stays: the list is
    // looked up again only when the layer number moved.
    int number = m_Layer;
    // The index moves on only when the element stayed in the list. After a removal slot i holds
    // another element, which would miss its step if i were raised.
    for (size_t i = 0; i < layer->size();)
    {
        TSpriteStates* e = ElementAt((*layer)[i]);
        if (!IsRiser(*e) || StepRiser(*e, dt))
            ++i;
        if (m_Layer != number)
        {
            number = m_Layer;
            layer = CurrentLayer();
            if (!layer)
                return;
        }
    }
}

void CCollectLayers5::Hit(TSpriteStates& target)
{
    PlaySound(target.press_sound);
    SetElementState(&target, kPressed);
    PlaySound(target.user_sound1);
    const int index = IndexOf(&target);
    if (InCurrentLayer(index))
    {
        if (target.need_state != 0)
            if (TSpriteStates* indicator = GetElementById(target.need_state))
                SetElementState(indicator, kPressed);
        TRiser& r = RiserOf(target);
        r.rising = false;
        r.wait = target.min_length;
        r.blinks = 0;
        target.position.y = target.max_height;
        if (!target.Points.empty())
            RebuildSprites(target);
        // Lowers the target by its own height below max_height, so that it is out of sight during
        // the wait: with 600 and a sprite 120 high it waits at 720. This comes after
        // RebuildSprites, so that the height is not taken from a blink icon.
        if (!target.statesSprites.empty() && target.statesSprites.front())
            target.position.y += target.statesSprites.front()->GetRegionHeight();
        if (m_Words.ints.empty())
            RemoveFromCurrentLayer(index);
        else
        {
            // A target with a negative "paint" lowers the score, and that is how CheckLayer comes
            // to step back a layer.
            m_Points = SaturatingAdd(m_Points, target.paint);
            if (target.accept_good_state)
            {
                target.accept_good_state = false;
                RemoveFromCurrentLayer(index);
            }
        }
    }
    // The removals above have to come first: CheckLayer looks for targets left in the list and may
    // change m_Layer, on which RemoveFromCurrentLayer works.
    m_Phase = CheckLayer() ? kWon : kIdle;
}

void CCollectLayers5::StepInput(const TMiniInput& input)
{
    if (m_Phase == kWon)
    {
        RunWinStep();
        return;
    }
    TSpriteStates* under = input.under;
    if (m_Phase != kIdle || !under || !input.click)
        return;
    // A decoy only plays its two sounds; neither score nor layer changes.
    if (under->mutex == kDecoy)
    {
        PlaySound(under->press_sound);
        PlaySound(under->user_sound2);
    }
    else if (under->mutex == kTarget)
        Hit(*under);
}

void CCollectLayers5::Step(const TMiniInput& input, float dt)
{
    // Before the modal gate: the game cannot be closed by a click while it runs.
    SetCloseByClick(true);
    PlaySoundUnlessPlaying(m_Words.user_sound1);
    ShowCloseButton(true);
    if (!input.open)
        return;
    if (!m_Solved)
        UpdateElementMovies(dt, [](const TSpriteStates& e) { return e.mutex == 0; });
    StepRisers(dt);
    StepInput(input);
}

// Adds the points of the layers passed to the current score: ints {10, 20, 30}, layer 1 and 5
// points give 15 of 60, so 25. A negative score can bring the result below 0; ProgressClip limits
// it.
int CCollectLayers5::ProgressPercent() const
{
    const std::vector<int>& ints = m_Words.ints;
    const long long total = std::accumulate(ints.begin(), ints.end(), 0LL);
    if (total == 0)
        return 0;
    long long filled = 0;
    // After the win m_Layer still names the last layer and its points are already subtracted from
    // m_Points, so the sum below would fall short of 100.
    if (m_Phase == kWon)
        filled = total;
    else
    {
        for (size_t i = 0; i < ints.size() && static_cast<long long>(i) < m_Layer; ++i)
            filled += ints[i];
        filled += m_Points;
    }
    return static_cast<int>(filled * 100 / total);
}

TWindowClip CCollectLayers5::ProgressClip(const engVector& place, float width, float height, int percent, float windowW,
                                          float windowH, bool stretched)
{
    // The bar never draws more than its whole or less than nothing.
    const float part = height * static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
    const TDesignToWindow transform =
        DesignToWindowTransform(windowW, windowH, DESIGN_SCREEN_WIDTH, DESIGN_SCREEN_HEIGHT, stretched);
    return DesignRectToWindow(transform, place.x, place.y + height - part, width, part);
}

void CCollectLayers5::DrawProgressBar(const TSpriteStates& bar)
{
    EngineRef engine;
    if (!engine || bar.statesSprites.empty() || !bar.statesSprites.front())
        return;
    CSprite* sprite = bar.statesSprites.front();
    const engVector place = bar.position + m_Puzzle.field_data.position;
    const TWindowClip clip = ProgressClip(place, sprite->GetRegionWidth(), sprite->GetRegionHeight(), ProgressPercent(),
                                          static_cast<float>(engine->System_GetNumber(ENGINE_SCREEN_WIDTH)),
                                          static_cast<float>(engine->System_GetNumber(ENGINE_SCREEN_HEIGHT)), IsWideScreenStretched());
    // Nothing scored: nothing of the bar shows (the engine takes an empty clip for none).
    if (clip.width <= 0 || clip.height <= 0)
        return;
    engine->Gfx_SetClipRect(clip.x, clip.y, clip.width, clip.height);
    DrawFirstSprite(bar, place, bar.angle, 1.0f);
    // Back to the game's window, which Render clips the game to.
    const TWindowClip window = TEffectsInWindow::ClipFor(*this);
    engine->Gfx_SetClipRect(window.x, window.y, window.width, window.height);
}

void CCollectLayers5::ComposeDrawOrder(std::vector<int>& order)
{
    // The list's order is the drawing order, so guests appended by a step back are drawn after the
    // layer's own elements. Without a current layer the order is left as it was passed in.
    if (const TLayer* layer = CurrentLayer())
        order = *layer;
}

void CCollectLayers5::DrawBeneath()
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = 0, count = static_cast<int>(elements.size()); i < count; ++i)
    {
        const TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (IsStatic(e) && !e.statesSprites.empty())
        {
            if (e.mutex == kProgressBar)
                DrawProgressBar(e);
            else
                DrawFirstSprite(e, e.position + origin, e.angle, ScaleAt(i));
        }
        // Tested apart from the sprite above, so an element of "mutex" 0 can show both a sprite
        // and a movie.
        if (e.mutex == 0 && MovieAt(i))
            DrawMovie(e, e.position + origin, true);
    }
}

void CCollectLayers5::ResetPlay()
{
    CLayeredMiniGame::ResetPlay();
    // The movies of "mutex" 0 run on.
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != 0)
            RewindMovie(e);
        SetElementState(&e, kNormal);
    }
    // Cleared before play restarts, since leftover points would count toward the first
    // requirement.
    m_Points = 0;
    SetUpLoaded();
}

void CCollectLayers5::Render()
{
    const TClipToWindow clip(*this);
    CLayeredMiniGame::Render();
}

void CCollectLayers5::KeepState(TStateKeeper& keep)
{
    KeepElements(keep, m_Points, false);
}

void CCollectLayers5::DeclareReport(TReportSheet& sheet)
{
    const auto rising = [this](int, const TSpriteStates& e) { return std::string(RiserOf(e).rising ? "1" : "0"); };
    const auto height = [](int, const TSpriteStates& e) { return std::to_string(SaturateCast<long>(std::round(e.position.y))); };
    DeclareLayers(sheet, "popup", false, {report::Of(rising), report::Of(height), Zero(), Zero()});
}

DEFINE_GAME_CREATOR(CCollectLayers5)
