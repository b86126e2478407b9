/*
 * Plays a staged search by light: the current stage's items brighten as the pointer nears, and a
 * release on one finds it. FindItem starts the movies tied to the item, PlayElements advances
 * them, and OnMovieEnded changes looks and asks AdvanceStage, which sets the stage, state and
 * timer that Step then runs down. Elements are tied by number: "sequence" names a stage, with 0
 * for none, and "brush" holds another element's id. m_Movies runs parallel to Elements() by index,
 * null where no movie is held, so the two must be resized together.
 */
#include "games/mini/scene/CFlashlight.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/TClipToWindow.h"
#include "games/TGameWindow.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/ShadeBands.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace
{
constexpr int kFoundLook = 5;
// UseFilledSlot takes a slot at 2 and leaves it at 3, so the same filling is not used twice.
constexpr int kFilledSlot = 2;
constexpr int kUsedSlot = 3;

// Items take the release, picked with their turn undone; the game sets no cursor, no hover and
// no hint button; the state is the (int, point) list, a save first playing the movies out in
// steps of 0.01 s.
constexpr TMiniGameRow kFlashlightRow = {
    .name = "CFlashlight",
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true},
    .hint = EHintStep::Never,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::IntsAndPoints,
    .finishStep = 0.01f,
};

// One entry of the saved list.
struct TKeptEntry
{
    // The first entry holds the stage and, in x, 1 for the last pause. Each later one belongs to
    // an element, in the order of Elements(): a look, 1 in x if found, and the alpha in y.
    int value = 0;
    float x = 0.0f;
    float y = 0.0f;
};

} // namespace

CFlashlight::CFlashlight() : CTemplateMiniGame(kFlashlightRow) {}

CFlashlight::~CFlashlight()
{
    // The movies are the manager's and m_Movies holds bare pointers, so destroying the vector
    // alone would not give them back.
    ReleaseMovies();
}

void CFlashlight::StartAmbientEffect()
{
    TOwnedEmitter ambient;
    if (!ambient.Make(m_Words.back_fx))
        return;
    ambient.StartAt(m_Words.back_fx_pos);
    m_Emitters.push_back(std::move(ambient));
}

void CFlashlight::StartBackgroundMovies()
{
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (ElementAt(i)->mutex == kBackgroundMovie)
            StartMovie(i);
}

bool CFlashlight::Init()
{
    CTemplateMiniGame::Init();
    StartAmbientEffect();
    return true;
}

CLayeredMovie* CFlashlight::MovieOf(int index) const
{
    // Null for an index outside the vector too, so callers may pass -1 or ask before m_Movies has
    // been sized.
    return index >= 0 && static_cast<size_t>(index) < m_Movies.size() ? m_Movies[static_cast<size_t>(index)] : nullptr;
}

void CFlashlight::StartMovie(int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    // A restart gives the old movie back first. If the new one cannot be made, the entry is left
    // null and the element counts as having no movie.
    ReleaseMovie(index);
    CLayeredMovie* movie = g_MovieManager.CreateMovie(e->movie.c_str());
    if (!movie)
        return;
    CLayeredMovie::LoadLayers(movie, false);
    CLayeredMovie::Update(movie, 0.0f);
    m_Movies[static_cast<size_t>(index)] = movie;
}

void CFlashlight::ReleaseMovie(int index)
{
    if (CLayeredMovie* movie = MovieOf(index))
    {
        g_MovieManager.ReleaseMovie(movie);
        m_Movies[static_cast<size_t>(index)] = nullptr;
    }
}

void CFlashlight::ReleaseMovies()
{
    for (size_t i = 0; i < m_Movies.size(); ++i)
        ReleaseMovie(static_cast<int>(i));
}

int CFlashlight::FirstWithMutex(int mutex)
{
    return IndexOf(FindElementByMutex(mutex));
}

int CFlashlight::FindIndexById(int id)
{
    return IndexOf(GetElementById(id));
}

bool CFlashlight::LoadDescription(const char* path)
{
    // Released while the indexes still belong to the old elements; after the load the vector is
    // sized anew, before StartBackgroundMovies writes into it.
    ReleaseMovies();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Movies.assign(Elements().size(), nullptr);
    m_Stage = 1;
    SetStageAlphas(true);
    StartBackgroundMovies();
    TLoadCheck check(*this, loaded);
    // A fade that never ends would hold the stage change for ever.
    m_FadeSpeed = check.PositiveOr(m_Words.wait_demo_step, kFallbackFadeSpeed, "wait_demo_step");
    check.RequireRole(kLight, kLight, "light");
    return loaded;
}

float CFlashlight::StageAlpha(const TSpriteStates& e) const
{
    return e.sequence == m_Stage ? 255.0f : 0.0f;
}

void CFlashlight::SetStageAlphas(bool items)
{
    // Elements of stage 0 keep their own alpha. Items are left out on a restore, where they have a
    // saved alpha.
    for (TSpriteStates& e : Elements())
        if (e.sequence != 0 && (items || !IsItem(e)))
            e.alpha = StageAlpha(e);
}

bool CFlashlight::AdvanceStage()
{
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& e = *ElementAt(i);
        // The stage holds while one of its items is unfound or has a movie of its own, or while a
        // companion or chain movie plays anywhere. With two items, the first one's movie ending
        // changes nothing.
        if (e.mutex == kItem && e.sequence == m_Stage && (!e.accept_good_state || MovieOf(i)))
            return false;
        if ((e.mutex == kCompanionMovie || e.mutex == kChainMovie) && MovieOf(i))
            return false;
    }
    ++m_Stage;
    m_Timer = m_Words.time_spawn_period;
    m_State = kStageChange;
    // Looks at the stage just entered. With items in stages 1 and 2, finishing 2 makes m_Stage 3,
    // no item has that number, and the last pause replaces the stage change. An element still
    // numbered kBecomesItem does not count as an item.
    const bool itemsAhead = std::any_of(Elements().begin(), Elements().end(),
                                        [&](const TSpriteStates& e) { return e.mutex == kItem && e.sequence == m_Stage; });
    if (!itemsAhead)
    {
        m_Timer = m_Words.time_gun_spawn;
        m_State = kLastPause;
    }
    return true;
}

void CFlashlight::UseFilledSlot()
{
    TSpriteStates* slot = nullptr;
    for (TSpriteStates& e : Elements())
        if (e.mutex == kSlot && e.currentState == kFilledSlot && (!slot || e.id < slot->id))
            slot = &e;
    TSpriteStates* becomes = FindElementByMutex(kBecomesItem);
    const int chain = FirstWithMutex(kChainMovie);
    // Checked before anything is changed, so a missing partner leaves the slot filled. Of several
    // filled slots the one with the lowest id is taken.
    if (!slot || !becomes || chain < 0)
        return;
    SetElementState(slot, kUsedSlot);
    StartMovie(chain);
    // These numbers drive later steps. The slot's id in the new item's brush gives the slot look 2
    // again when that item's companion movie ends. The chain's brush picks the new item's picture:
    // slot 52 gives 2, from which OnMovieEnded makes paint 4 and picture 3.
    becomes->brush = slot->id;
    ElementAt(chain)->brush = slot->id - 50;
}

void CFlashlight::FindItem(int index)
{
    TSpriteStates& item = *ElementAt(index);
    // Set first as the mark of a find: PlayElements stops lighting the item and taking clicks on
    // it, and DrawExtras stops drawing it.
    item.accept_good_state = true;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        if (e.brush != item.id)
            continue;
        if (e.mutex == kCompanionMovie)
            StartMovie(i);
        else if (e.mutex == kCompanion)
            SetElementState(&e, kFoundLook);
    }
}

// True lets PlayElements go on with this element. False ends its walk for the frame; frameEnds
// then tells whether Step also returns before it advances the emitters, which happens when a stage
// was finished.
bool CFlashlight::OnMovieEnded(int index, bool* frameEnds)
{
    ReleaseMovie(index);
    TSpriteStates& p = *ElementAt(index);
    TSpriteStates* item = GetElementById(p.brush);
    // A chain movie passes here as well, and its brush is the slot's id less 50, so an element
    // with that id must exist for the chain's end to have an effect.
    if (!item)
        return false;
    // Comes before AdvanceStage because the chain movie it may start has to hold the stage. It
    // also comes before look 2 is given out below, so a slot filled by this movie's end is not
    // used up by it.
    if (item->mutex == kSlotItem)
        UseFilledSlot();
    if (p.mutex == kCompanionMovie)
    {
        if (TSpriteStates* shown = GetElementById(item->brush))
            SetElementState(shown, 2);
        if (AdvanceStage())
        {
            TOwnedEmitter found;
            if (found.Make(item->particle_fx))
            {
                found.StartAt(item->particle_fx_delta);
                m_Emitters.push_back(std::move(found));
            }
            *frameEnds = true;
            return false;
        }
    }
    else if (p.mutex == kChainMovie)
    {
        if (TSpriteStates* becomes = FindElementByMutex(kBecomesItem))
        {
            becomes->paint = p.brush + 2;
            // The bounds are tested on the signed number as well, since the cast would hide a
            // negative one; outside the list the first picture stays.
            const size_t look = static_cast<size_t>(std::max(p.brush + 1, 0));
            if (p.brush + 1 >= 0 && look < becomes->statesSprites.size() && !becomes->statesSprites.empty())
                becomes->statesSprites[0] = becomes->statesSprites[look];
            becomes->currentState = 2;
            becomes->alpha = 0.0f;
            // From here on the element is an ordinary item: the light brightens it from alpha 0,
            // it can be found, and AdvanceStage waits for it if it is of the current stage.
            becomes->mutex = kItem;
        }
    }
    return true;
}

bool CFlashlight::PlayElements(const TMiniInput& input, float dt)
{
    const engVector mouse = input.mouse - m_Puzzle.field_data.position;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& p = *ElementAt(i);
        if (p.mutex == kHolder)
        {
            const bool moved = mouse.x != m_PreviousMouse.x || mouse.y != m_PreviousMouse.y;
            m_PreviousMouse = mouse;
            if (moved)
            {
                // Comes to the pointer's direction plus a quarter turn, kept above 0 and up to a
                // full turn. For a pointer straight to the right atan2 is 0, e goes from -pi/2 to
                // 3pi/2, and the angle is pi/2.
                float e = -kPi / 2.0f - std::atan2(mouse.y - p.position.y, mouse.x - p.position.x);
                if (e < 0.0f)
                    e += kTwoPi;
                p.angle = kTwoPi - e;
            }
        }
        // Background movies are left out because Step has already advanced them this frame; here
        // they would run at double speed.
        if (CLayeredMovie* movie = MovieOf(i); movie && p.mutex != kBackgroundMovie)
        {
            CLayeredMovie::Update(movie, dt);
            if (movie->IsFinished())
            {
                bool frameEnds = false;
                if (!OnMovieEnded(i, &frameEnds))
                    return !frameEnds;
            }
        }
        if (IsItem(p) && !p.accept_good_state && p.sequence == m_Stage)
        {
            const float d = (mouse - p.position).Length();
            // Full at the centre and 0 at the rim: with min_length 100 and d 40 it is 255 - 102 =
            // 153. A min_length of 0 never divides, as no distance is below it.
            p.alpha = d < p.min_length ? 255.0f - d * 255.0f / p.min_length : 0.0f;
            if (input.click && input.underIndex == i)
                FindItem(i);
        }
    }
    return true;
}

void CFlashlight::Step(const TMiniInput& input, float dt)
{
    // Done before the states are told apart, so backgrounds keep playing, and the light below
    // keeps following, during pauses too. Finds and the other movies wait for kPlaying.
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (ElementAt(i)->mutex == kBackgroundMovie)
            CLayeredMovie::Update(MovieOf(i), dt);
    m_CursorIndex = -1;
    GameServices().SetCurrentCursor(-1);
    const int light = FirstWithMutex(kLight);
    if (light >= 0)
        ElementAt(light)->position = input.mouse - m_Puzzle.field_data.position;
    if (m_State == kStageChange)
    {
        m_Timer -= dt;
        if (m_Timer <= 0.0f)
        {
            bool moving = false;
            for (TSpriteStates& e : Elements())
            {
                if (IsItem(e))
                    continue;
                // The move is called before "|| moving" is looked at; the other way round, one
                // moving element would stop the later ones from fading in that frame.
                if (e.sequence == m_Stage - 1)
                    moving = MoveValueTowardWithStep(e.alpha, 0.0f, m_FadeSpeed, dt) || moving;
                else if (e.sequence == m_Stage)
                    moving = MoveValueTowardWithStep(e.alpha, 255.0f, m_FadeSpeed, dt) || moving;
            }
            if (!moving)
                m_State = kPlaying;
        }
    }
    else if (m_State == kLastPause)
    {
        m_Timer -= dt;
        if (m_Timer <= 0.0f)
            m_Solved = true;
    }
    else if (!PlayElements(input, dt))
        return;
    for (TOwnedEmitter& emitter : m_Emitters)
        emitter.Advance(dt);
    std::erase_if(m_Emitters, [](const TOwnedEmitter& emitter) { return !emitter.IsActive(); });
}

bool CFlashlight::IsMidMove()
{
    // Background movies stay in m_Movies even when finished, so counting them would keep the game
    // busy for good.
    for (int i = 0; i < static_cast<int>(m_Movies.size()); ++i)
        if (MovieOf(i) && ElementAt(i) && ElementAt(i)->mutex != kBackgroundMovie)
            return true;
    return false;
}

void CFlashlight::ResetPlay()
{
    ReleaseMovies();
    RestoreStartLayout();
    m_Stage = 1;
    m_State = kPlaying;
    m_Timer = 0.0f;
    StartBackgroundMovies();
    m_Emitters.clear();
    StartAmbientEffect();
}

void CFlashlight::KeepState(TStateKeeper& keep)
{
    std::vector<TKeptEntry> entries;
    const int becomesId = m_Words.gun_default_strings;
    if (!keep.Reading())
    {
        entries.push_back({m_Stage, m_State == kLastPause ? 1.0f : 0.0f, 0.0f});
        for (const TSpriteStates& e : Elements())
        {
            const bool look = e.mutex == kSlot || e.id == becomesId;
            // Scenery of a stage is written at the alpha its fade ends on, which a restore gives
            // it: a stage change or the last pause keeps no alpha between.
            const float alpha = e.sequence != 0 && !IsItem(e) ? StageAlpha(e) : e.alpha;
            // An element without a look of its own repeats the value before it as filler: at stage
            // 2, an item, a slot at 3 and another item write 2, 3, 3.
            entries.push_back({look ? e.currentState : entries.back().value, e.accept_good_state ? 1.0f : 0.0f, alpha});
        }
    }
    keep.List<TKeptEntry>(entries, [](TKeptEntry& entry, TKeptItem& item) {
        return item.Int(entry.value, INT_MIN, INT_MAX, "value") && item.Float(entry.x, "found") && item.Float(entry.y, "alpha");
    });
    if (!keep.Reading())
        return;
    // Even a game without elements writes the stage entry, so an empty list is no state of this
    // game.
    if (entries.empty())
    {
        keep.Refuse();
        return;
    }
    m_Stage = entries.front().value;
    if (entries.front().x == 1.0f)
        m_State = kLastPause;
    // Entry 0 is the stage, hence the shift by one; elements beyond the end of a short list stay
    // as they are.
    for (size_t i = 0; i < Elements().size() && i + 1 < entries.size(); ++i)
    {
        TSpriteStates& e = *ElementAt(static_cast<int>(i));
        const TKeptEntry& entry = entries[i + 1];
        e.accept_good_state = entry.x == 1.0f;
        e.alpha = std::clamp(entry.y, 0.0f, 255.0f);
        if (e.mutex == kSlot && entry.value >= 0)
            SetElementState(&e, static_cast<unsigned>(entry.value));
        else if (e.mutex == kBecomesItem && entry.value > 0)
        {
            // A look above 0 is taken to mean that the chain movie had already ended, so the
            // element becomes an item again.
            SetElementState(&e, static_cast<unsigned>(entry.value));
            e.mutex = kItem;
        }
    }
    // The looks a find gives its companions are not in the text: each found item shows again
    // on them as its find and its companion movie's end (played out before every save) left it.
    for (const TSpriteStates& item : Elements())
        if (IsItem(item) && item.accept_good_state)
            ShowFound(item);
    // Items keep their saved alpha: the light sets it anew every frame, and a restored text
    // then saves again as it was.
    SetStageAlphas(false);
}

void CFlashlight::ShowFound(const TSpriteStates& item)
{
    bool companionMovie = false;
    for (TSpriteStates& e : Elements())
    {
        if (e.brush != item.id)
            continue;
        if (e.mutex == kCompanion)
            SetElementState(&e, kFoundLook);
        // Look 2 is given at the end of a companion movie, so an item without one must not show
        // it. Unlike FindItem, no movie is started here.
        companionMovie = companionMovie || e.mutex == kCompanionMovie;
    }
    if (TSpriteStates* shown = companionMovie ? GetElementById(item.brush) : nullptr)
        SetElementState(shown, 2);
}

void CFlashlight::Render()
{
    const TClipToWindow clip(*this);
    CTemplateMiniGame::Render();
}

void CFlashlight::DrawExtras()
{
    const int a = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    const float f = static_cast<float>(a) / 255.0f;
    const engVector origin = m_Puzzle.field_data.position;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& e = *ElementAt(i);
        float alpha = static_cast<float>(a);
        // A stage's element is scaled by the game's alpha: own alpha 200 with m_Alpha 51 gives 40.
        // Items replace this below with the light's value.
        if (e.sequence != 0)
            alpha = std::trunc(e.alpha * f);
        CLayeredMovie* movie = MovieOf(i);
        if (e.mutex == kBackgroundMovie && movie && !movie->IsFinished())
        {
            movie->SetAlphaCap(a);
            const engVector at = origin + e.position;
            CLayeredMovie::Render(movie, &at, nullptr);
        }
        if (IsItem(e))
        {
            if (e.accept_good_state)
                continue;
            alpha = std::trunc(e.alpha);
        }
        // An element without a picture ends here, its companion or chain movie undrawn too; a
        // background movie was drawn above and needs none.
        if (e.statesSprites.empty() || !e.statesSprites.front())
            continue;
        // Drawn in list order: elements before the light lie under its shade, those after it lie
        // on top.
        if (e.mutex == kLight)
            DrawShadeBands(ShadeBandsAround(e.statesSprites.front(), origin + e.position, TGameWindow::Of(*this)),
                           m_Words.step * f);
        if ((e.mutex == kCompanionMovie || e.mutex == kChainMovie) && movie)
        {
            movie->SetAlphaCap(a);
            const engVector at = e.position + origin + e.icon_position;
            CLayeredMovie::Render(movie, &at, nullptr);
        }
        DrawSpriteTinted(e.statesSprites.front(), origin.x + e.position.x, origin.y + e.position.y, e.angle, 1.0f, 1.0f,
                         WhiteWithAlpha(alpha));
    }
    for (const TOwnedEmitter& emitter : m_Emitters)
        emitter.Draw(255.0f);
}

void CFlashlight::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The same conditions as the item test in PlayElements, so a found item or one of another
    // stage is not listed.
    const auto toFind = [this](const TSpriteStates& e) { return IsItem(e) && !e.accept_good_state && e.sequence == m_Stage; };
    sheet.Answer("scene")
        .Int("stage", m_Stage)
        .Int("state", m_State)
        .Busy()
        .Flag("won", m_Solved)
        .Rows("i", toFind, {Index(), TurnedClick()});
}

DEFINE_GAME_CREATOR(CFlashlight)
