/*
 * Runs a puzzle of dials whose state is each element's `frame`: a load builds side lists beside
 * the element list, Step finds and turns the dial under the pointer, and the draw hooks add over
 * looks, movies and effects. The movie and timer lists share the element list's indices, so each
 * load sizes them anew. m_State and m_Active gate the clicks: no dial turns by a click while a
 * movie plays, and its end gives control back. DrawBeneath must run before DrawExtras, since it
 * sets the hover flag and may hide the dial that DrawExtras shows again.
 */
#include "games/mini/mechanism/COpenSafeGame.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <cctype>

namespace
{
// A new press turns a dial; the dials' pressed looks run beneath, drawn by mode over the field;
// the frames are kept as an integer list.
constexpr TMiniGameRow kOpenSafeRow = {
    .name = "COpenSafeGame",
    .edge = EClickEdge::NewFromHeld,
    .looks = EDrawnLooks::ByMode,
    .drawField = true,
    .kept = EKeptContainer::Ints,
};
} // namespace

COpenSafeGame::COpenSafeGame() : CTemplateMiniGame(kOpenSafeRow) {}

COpenSafeGame::COpenSafeGame(const TMiniGameRow& row) : CTemplateMiniGame(row) {}

COpenSafeGame::~COpenSafeGame()
{
    ReleaseMovies();
}

void COpenSafeGame::ReleaseMovies()
{
    // The loop takes each slot by reference, so the null written below stays in the list and a
    // second call finds nothing left to release.
    for (CLayeredMovie*& movie : m_Movies)
    {
        if (movie)
            g_MovieManager.ReleaseMovie(movie);
        movie = nullptr;
    }
}

bool COpenSafeGame::Init()
{
    CFieldMiniGame::Init();
    IgnoreOpeningClick();
    return true;
}

int COpenSafeGame::StateCount(const TSpriteStates& element)
{
    // With 5 "States" names but 4 resolved sprites the count is 4, so a dial wraps from 3 to 0.
    // With neither it is 0, which the turning code has to cope with.
    return element.statesSprites.empty() ? static_cast<int>(element.States.size())
                                         : static_cast<int>(element.statesSprites.size());
}

int COpenSafeGame::FirstFrame(const TSpriteStates& element) const
{
    const int states = static_cast<int>(element.States.size());
    // The bound is the number of "States" names: with 4 of them a start of 3 is taken, while 4 is
    // logged and becomes 0. An element without names may start at 0 without a log line.
    if (element.first_state >= 0 && (element.first_state < states || (states == 0 && element.first_state == 0)))
        return element.first_state;
    GameLog("element %d starts at state %d of %d; it starts at 0", element.id, element.first_state, states);
    return 0;
}

bool COpenSafeGame::LoadDescription(const char* path)
{
    // Comes before the new load because the assign below overwrites the pointers, and the old
    // movies could then no longer be released.
    ReleaseMovies();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& element : Elements())
    {
        if (!element.statesSprites.empty() && element.statesSprites.size() != element.States.size())
            GameLog("element %d shows %zu of its %zu states; it turns through those it shows", element.id,
                    element.statesSprites.size(), element.States.size());
        element.frame = FirstFrame(element);
        // The text is parsed once here, so the test for a right dial compares integers only. An
        // empty text leaves an empty list, and `need_state` decides instead.
        element.needStateValues =
            element.need_states.empty() ? std::vector<int>() : ParseNeedStates(element.need_states);
    }
    m_Movies.assign(Elements().size(), nullptr);
    m_EffectTimers.assign(Elements().size(), 0.0f);
    m_Under = m_Active = -1;
    m_State = kStateIdle;
    return loaded;
}

void COpenSafeGame::ResetPlay()
{
    RestoreStartLayout();
    m_Under = -1;
}

std::vector<int> COpenSafeGame::ParseNeedStates(const std::string& text)
{
    std::vector<int> values;
    size_t start = 0;
    while (true)
    {
        // "1 | 3" is cut into "1 " and " 3" and gives 1 and 3. The piece after the last bar counts
        // too, so "2|" gives two values and the result is never empty.
        const size_t bar = text.find('|', start);
        std::string piece = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // The lambda takes an unsigned char because std::isspace is undefined for negative values,
        // which a plain char can hold.
        piece.erase(std::remove_if(piece.begin(), piece.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
                    piece.end());
        values.push_back(engParseInt<int>(piece.c_str()));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return values;
}

bool COpenSafeGame::IsElementRight(const TSpriteStates* element) const
{
    if (!element)
        return false;
    if (element->need_states.empty())
        return element->frame == element->need_state;
    const std::vector<int>& values = element->needStateValues;
    return std::find(values.begin(), values.end(), element->frame) != values.end();
}

bool COpenSafeGame::IsSolved()
{
    if (m_Solved)
        return true;
    // Every element counts, even a purely decorative one, which therefore has to rest on a frame
    // it needs.
    for (const TSpriteStates& element : Elements())
        if (!IsElementRight(&element))
            return false;
    return true;
}

// The order matters: the movie is chosen by the frame being left, the sound and effect by the
// frame reached, and the linked dials turn last. With 4 states a click at frame 3 plays
// "Animations" entry 3, then the frame becomes 0.
void COpenSafeGame::TurnElement(TSpriteStates& element)
{
    const int index = IndexOf(&element);
    m_Active = index;
    const bool kept = index >= 0 && static_cast<size_t>(index) < m_Movies.size() && static_cast<size_t>(index) < m_EffectTimers.size();
    if (element.frame >= 0 && element.frame < static_cast<int>(element.Animations.size()) && kept)
    {
        CLayeredMovie* movie = g_MovieManager.CreateMovie(element.Animations[static_cast<size_t>(element.frame)].c_str());
        if (movie)
        {
            // The comparison keeps a movie that came back as the same pointer from being released
            // just before it plays.
            if (m_Movies[static_cast<size_t>(index)] && m_Movies[static_cast<size_t>(index)] != movie)
                g_MovieManager.ReleaseMovie(m_Movies[static_cast<size_t>(index)]);
            m_Movies[static_cast<size_t>(index)] = movie;
            // The movie stands in for the dial, which Step shows again when the movie has
            // finished.
            element.visible = false;
            CLayeredMovie::LoadLayers(movie, false);
            m_State = kStateMovie;
        }
    }
    const int states = StateCount(element);
    element.frame = element.frame + 1 >= states ? 0 : element.frame + 1;
    if (IsElementRight(&element))
    {
        PlayNamedSound(element.user_sound2);
        // The emitter is made on the first right turn and kept; later right turns start the same
        // one again.
        if (element.particleFx == -1 && !element.particle_fx.empty())
            element.particleFx = g_ParticleManager.CreateEmitter(element.particle_fx.c_str());
        if (element.particleFx >= 0)
        {
            g_ParticleManager.StartEmitter(element.particleFx);
            if (kept)
                m_EffectTimers[static_cast<size_t>(index)] = kEffectSeconds;
        }
    }
    else
        PlayNamedSound(element.user_sound1);
    // Linked dials only change frame: they play no movie or sound, and their own links are not
    // followed. They move even when already right.
    for (int value : element.vector_int)
    {
        TSpriteStates* linked = FindElementByMutex(value);
        if (!linked)
            continue;
        const int count = StateCount(*linked);
        if (linked->accept_good_state)
            linked->frame = linked->frame - 1 < 0 ? std::max(count - 1, 0) : linked->frame - 1;
        else
            linked->frame = linked->frame + 1 >= count ? 0 : linked->frame + 1;
    }
}

CLayeredMovie* COpenSafeGame::ActiveMovie() const
{
    if (m_State != kStateMovie || m_Active < 0 || static_cast<size_t>(m_Active) >= m_Movies.size())
        return nullptr;
    return m_Movies[static_cast<size_t>(m_Active)];
}

void COpenSafeGame::Step(const TMiniInput& input, float dt)
{
    m_Under = IndexOf(HitTestElement(input.mouse, nullptr));
    TSpriteStates* under = ElementAt(m_Under);
    SetElementCursor(under);
    // While a movie plays the click branch is not reached, so even in the step that ends the movie
    // a click turns nothing.
    if (m_State == kStateMovie)
    {
        TSpriteStates* active = ElementAt(m_Active);
        if (CLayeredMovie* movie = ActiveMovie(); movie && active)
        {
            active->visible = false;
            CLayeredMovie::Update(movie, dt);
            if (movie->IsFinished())
            {
                active->visible = true;
                g_MovieManager.ReleaseMovie(movie);
                // The slot is cleared with the release, or ReleaseMovies would hand the same movie
                // back a second time.
                m_Movies[static_cast<size_t>(m_Active)] = nullptr;
                m_State = kStateIdle;
                m_Active = -1;
            }
        }
        else
        {
            // With no movie or element left to wait for, the state must fall back to idle, or
            // clicks would stay blocked.
            m_State = kStateIdle;
            m_Active = -1;
        }
    }
    else if (m_State == kStateIdle && under)
    {
        if (!m_Solved && input.click && IsElementClickable(*under) && !(under->accept_good_state && IsElementRight(under)))
            TurnElement(*under);
    }
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (e.particleFx < 0)
            continue;
        g_ParticleManager.UpdateEmitter(dt, e.particleFx);
        g_ParticleManager.SetEmitterPosition(e.particleFx, origin + e.position + e.particle_fx_delta, false);
        if (i < m_EffectTimers.size())
        {
            // The timer keeps falling below 0, and the stop is repeated each step until a right
            // turn sets it to 2 again. With steps of 0.5 it reaches 0 after four, and the fifth
            // stops the emitter.
            m_EffectTimers[i] -= dt;
            if (m_EffectTimers[i] < 0.0f)
                g_ParticleManager.StopEmitter(e.particleFx, false);
        }
    }
    StepPressLooks(*this, input, dt);
}

void COpenSafeGame::DrawBeneath()
{
    // Cleared before the early return, so a frame with a movie draws no over look.
    m_HoverLook = false;
    if (m_Words.type_no_demo || ActiveMovie())
        return;
    if (TSpriteStates* under = ElementAt(m_Under);
        under && under->frame >= 0 && under->frame < static_cast<int>(under->statesOverSprites.size()))
    {
        m_HoverLook = true;
        // Hiding the dial keeps its normal look from being drawn under the over look.
        if (m_Words.max_count == 0)
            under->visible = false;
    }
    if (m_Words.max_count != 0)
        for (TSpriteStates& element : Elements())
            element.mode = kElementNormal;
}

void COpenSafeGame::DrawExtras()
{
    const engVector origin = m_Puzzle.field_data.position;
    const float gameAlpha = std::clamp(m_Alpha, 0.0f, 255.0f);
    auto drawOver = [&](TSpriteStates& e) {
        if (e.frame < 0 || e.frame >= static_cast<int>(e.statesOverSprites.size()))
            return;
        DrawSpriteTinted(e.statesOverSprites[static_cast<size_t>(e.frame)], origin.x + e.position.x, origin.y + e.position.y,
                         e.angle, 1.0f, 1.0f, WhiteWithAlpha(gameAlpha));
    };
    if (TSpriteStates* under = m_HoverLook ? ElementAt(m_Under) : nullptr)
    {
        drawOver(*under);
        // Undoes the hiding done in DrawBeneath; otherwise the dial would stay invisible after the
        // pointer has left it.
        under->visible = true;
        for (int value : under->vector_int)
            if (TSpriteStates* linked = FindElementByMutex(value))
                drawOver(*linked);
    }
    m_HoverLook = false;
    const TSpriteStates* active = ElementAt(m_Active);
    if (CLayeredMovie* movie = ActiveMovie(); movie && active)
    {
        const engVector at = origin + active->position;
        CLayeredMovie::Render(movie, &at, nullptr);
    }
    const int cap = static_cast<int>(gameAlpha);
    for (const TSpriteStates& element : Elements())
        if (element.particleFx >= 0)
            g_ParticleManager.RenderEmitter(element.particleFx, &cap, false);
}

void COpenSafeGame::KeepState(TStateKeeper& keep)
{
    std::vector<TSpriteStates>& elements = Elements();
    std::vector<int> frames;
    // The values go through a copy, so the dials stay untouched until the whole text has proved
    // good.
    for (const TSpriteStates& element : elements)
        frames.push_back(element.frame);
    bool whole = true;
    keep.EachElement([&](int index, TKeptItem& item) {
        const TSpriteStates& element = elements[static_cast<size_t>(index)];
        const int states = std::max(static_cast<int>(element.States.size()), 1);
        // The call stands before `whole` on purpose: the other way round, the first bad value
        // would short-circuit the && and the later items would not be read. A dial of 4 states
        // takes 0 to 3.
        whole = item.Int(frames[static_cast<size_t>(index)], 0, states - 1, "state") && whole;
    });
    if (!keep.Reading())
        return;
    // The dials turn together: a save with one dial wrong keeps them all as they are.
    if (!whole)
    {
        keep.Refuse();
        return;
    }
    for (size_t i = 0; i < elements.size(); ++i)
        elements[i].frame = frames[i];
}

void COpenSafeGame::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("safe", [this] { return m_State != kStateIdle; }, [this](const TSpriteStates& e) { return IsElementRight(&e); });
}

DEFINE_GAME_CREATOR(COpenSafeGame)
