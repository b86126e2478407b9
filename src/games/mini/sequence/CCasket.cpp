/*
 * Lets the player compose a tune out of keys and plays it back against the right one. In
 * kComposing a key click goes to ComposeKey, which edits m_Composition, an ordered list of element
 * index and state; the play button switches to kPlaying. There PlaybackStep takes one entry per
 * pause_time, compares its note with the play button's list and counts the hits, until the end
 * either solves the game or returns to composing. A note is the value in need_delta_first_angle,
 * by which keys, lamps and tune are matched.
 */
#include "games/mini/sequence/CCasket.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kCasketIdle = 1;
constexpr int kCasketPressed = 3;
constexpr int kCasketWrongLamp = 3;
constexpr int kCasketRightLamp = 4;
// Above any number of looks an element has.
constexpr int kCasketLargestState = 65535;

// A key is the button going down; the shown elements are drawn.
constexpr TMiniGameRow kCasketRow = {
    .name = "CCasket",
    .edge = EClickEdge::Press,
    .pointer = kLightShown,
    .hint = EHintStep::UnlessFrozen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Circles,
};
} // namespace

CCasket::CCasket() : CTemplateMiniGame(kCasketRow) {}

CCasket::~CCasket()
{
    ReleaseMovie();
    StopChannel();
}

void CCasket::ReleaseMovie()
{
    if (m_Movie)
        g_MovieManager.ReleaseMovie(m_Movie);
    m_Movie = nullptr;
}

void CCasket::StopChannel()
{
    // 0 stands for no channel; a value below 0 must not reach the unsigned cast either.
    if (m_Channel > 0)
        g_SoundManager.Stop(static_cast<uint32_t>(m_Channel));
    m_Channel = 0;
}

bool CCasket::LoadDescription(const char* path)
{
    m_Lamps.clear();
    m_Composition.clear();
    m_PointerIndex = m_PlayButtonIndex = m_MovieHolderIndex = -1;
    // Comes before the scan below, which may create another movie and overwrite the pointer.
    ReleaseMovie();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
    {
        const int index = IndexOf(&e);
        if (e.mutex == kLampMutex)
            m_Lamps.push_back(index);
        if (e.id == kPointerId && m_PointerIndex < 0)
            m_PointerIndex = index;
        if (e.id == kPlayButtonId && m_PlayButtonIndex < 0)
            m_PlayButtonIndex = index;
        if (e.id == kMovieHolderId && m_MovieHolderIndex < 0)
        {
            m_MovieHolderIndex = index;
            if (!e.neighbors.empty())
                m_Movie = g_MovieManager.CreateMovie(e.neighbors.c_str());
            m_MovieAt = e.position;
        }
    }
    // The effects are made once a game.
    if (!m_RightEffect.Has())
        m_RightEffect.Make(m_Words.steam_right_anim);
    if (!m_WrongEffect.Has())
        m_WrongEffect.Make(m_Words.steam_wrong_anim);
    m_ShownEffect = nullptr;
    m_Phase = kComposing;
    m_PlaybackIndex = m_RightCount = 0;
    m_LampsDirty = false;
    if (loaded)
        ReportLayout();
    return loaded;
}

void CCasket::ReportLayout()
{
    if (!Pointer())
        GameLog("the description has no pointer (id %d); the playback runs without it", kPointerId);
    if (!PlayButton())
        GameLog("the description has no play button (id %d); the tune cannot be played", kPlayButtonId);
    if (m_Lamps.empty())
        GameLog("the description has no lamp (mutex %d); the playback shows no steps", kLampMutex);
    for (int id : {kPointerId, kPlayButtonId, kMovieHolderId})
        if (CountElementsWithId(*this, id) > 1)
            GameLog("id %d is given twice; the first one is used", id);
    const std::vector<int>& tune = Tune();
    for (size_t i = 0; i < tune.size(); ++i)
    {
        const bool found = std::any_of(Elements().begin(), Elements().end(), [&](const TSpriteStates& e) {
            return IsKey(e) && e.need_delta_first_angle == tune[i];
        });
        // For the tune 4, 7, 4 the third note is reported: the search of the notes before it finds
        // the first 4. ComposeKey takes a repeated note back out, so such a tune cannot be
        // entered.
        const bool repeated = std::find(tune.begin(), tune.begin() + static_cast<long>(i), tune[i]) != tune.begin() + static_cast<long>(i);
        if (!found || repeated)
            GameLog("note %d of the tune %s; the tune cannot be composed", tune[i],
                    found ? "comes twice (a composition holds each note once)" : "has no key");
    }
}

const std::vector<int>& CCasket::Tune() const
{
    // An empty list that outlives the call, so a reference can be returned when there is no play
    // button.
    static const std::vector<int> kNone;
    const TSpriteStates* button = ElementAt(m_PlayButtonIndex);
    return button ? button->vector_int : kNone;
}

void CCasket::ResetPlay()
{
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kCasketIdle);
    m_StepClock = m_Words.pause_time;
    m_PlaybackIndex = m_RightCount = 0;
    m_Composition.clear();
    m_Phase = kComposing;
}

// A lamp belongs to a key by having the same note; the result is null when no lamp has it.
TSpriteStates* CCasket::LampOf(const TSpriteStates& key)
{
    for (int index : m_Lamps)
        if (TSpriteStates* lamp = ElementAt(index); lamp && lamp->need_delta_first_angle == key.need_delta_first_angle)
            return lamp;
    return nullptr;
}

// A new note is put at the end; a note already composed is removed together with everything after
// it. With A, B, C composed, pressing B leaves A, and pressing B again makes it A, B.
void CCasket::ComposeKey(TSpriteStates& key)
{
    PlayNamedSound(key.press_sound);
    // The lamps keep the last playback's result until the first key of the next attempt.
    if (m_LampsDirty)
    {
        for (int index : m_Lamps)
            SetElementState(ElementAt(index), kCasketIdle);
        m_LampsDirty = false;
    }
    // Compared by note, not by element: two keys with one note count as the same.
    const auto same = std::find_if(m_Composition.begin(), m_Composition.end(), [&](const std::pair<int, int>& entry) {
        return ElementAt(entry.first)->need_delta_first_angle == key.need_delta_first_angle;
    });
    if (same != m_Composition.end())
    {
        // The states go back before the erase, which drops the indices needed to reach the keys.
        for (auto it = same; it != m_Composition.end(); ++it)
            SetElementState(ElementAt(it->first), kCasketIdle);
        m_Composition.erase(same, m_Composition.end());
    }
    else
        m_Composition.emplace_back(IndexOf(&key), kFirstComposedState + static_cast<int>(m_Composition.size()));
    for (const auto& [index, state] : m_Composition)
        SetElementState(ElementAt(index), static_cast<unsigned>(state));
}

// A call judges one entry, and one more call after the last gives the verdict, so the last note
// also gets its full pause. Three entries take four calls.
void CCasket::PlaybackStep()
{
    const std::vector<int>& tune = Tune();
    const int length = static_cast<int>(m_Composition.size());
    TSpriteStates* pointer = Pointer();
    if (m_PlaybackIndex >= length)
    {
        m_PlaybackIndex = 0;
        // max_height serves as an x coordinate here: where the pointer stands after a playback.
        if (pointer)
            pointer->position.x = pointer->max_height;
        StopChannel();
        // Every entry has to be right and the whole tune covered. For the tune 2, 5, 7, the
        // entries 2, 5 give 2 hits of 2 but are too few; 2, 5, 7, 1 give 3 of 4; 2, 9, 7 give 1 of
        // 3, since the 9 set the count back to 0.
        if (m_RightCount != length || length < static_cast<int>(tune.size()))
        {
            m_Phase = kComposing;
            SetElementState(PlayButton(), kCasketIdle);
            if (pointer)
                PlayNamedSound(pointer->user_sound1);
        }
        else
            m_Phase = kDone;
        m_StepClock = 0.0f;
        m_RightCount = 0;
        m_LampsDirty = true;
        return;
    }
    TSpriteStates& key = *ElementAt(m_Composition[static_cast<size_t>(m_PlaybackIndex)].first);
    const bool withinTune = m_PlaybackIndex < static_cast<int>(tune.size());
    const bool right = withinTune && key.need_delta_first_angle == tune[static_cast<size_t>(m_PlaybackIndex)];
    TOwnedEmitter* effect = &m_WrongEffect;
    if (right)
    {
        ++m_RightCount;
        SetElementState(LampOf(key), kCasketRightLamp);
        SetElementState(pointer, kCasketPressed);
        effect = &m_RightEffect;
    }
    else
    {
        SetElementState(LampOf(key), kCasketWrongLamp);
        if (withinTune)
            m_RightCount = 0;
    }
    // Stopped first so that it starts anew at this key even if it still runs from an earlier one.
    // The other effect is left alone; Step and DrawElement look only at m_ShownEffect.
    effect->Stop(true);
    effect->StartAt(m_Puzzle.field_data.position + key.position);
    m_ShownEffect = effect;
    if (pointer)
    {
        pointer->position.x = key.position.x;
        PlayNamedSound(pointer->press_sound);
    }
    ++m_PlaybackIndex;
    m_StepClock = 0.0f;
}

void CCasket::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    const bool click = input.click;
    TSpriteStates* pointer = Pointer();
    TSpriteStates* button = PlayButton();
    switch (m_Phase)
    {
    case kComposing:
        if (under && click && IsKey(*under))
            ComposeKey(*under);
        else if (under && click && under == button)
        {
            SetElementState(button, kCasketPressed);
            if (m_Movie)
                CLayeredMovie::LoadLayers(m_Movie, false);
            // A full clock makes the first note play in the next Step instead of one pause later.
            m_StepClock = m_Words.pause_time;
            // The old channel must be stopped before its number is overwritten, or this game could
            // no longer stop it.
            StopChannel();
            if (pointer && !pointer->user_sound2.empty())
                m_Channel = g_SoundManager.PlayWithVolume(pointer->user_sound2, false,
                                                          CSoundManager::GetCategoryVolume(
                                                              g_SoundManager.GetSoundCategory(pointer->user_sound2)),
                                                          true);
            m_Phase = kPlaying;
        }
        break;
    case kPlaying:
        if (m_Movie)
            CLayeredMovie::Update(m_Movie, dt);
        if (m_ShownEffect)
            m_ShownEffect->Advance(dt);
        // Has to come before PlaybackStep: after it, the pressed look of a right note would be
        // undone in the same Step.
        SetElementState(pointer, kCasketIdle);
        m_StepClock += dt;
        if (m_StepClock >= m_Words.pause_time)
            PlaybackStep();
        break;
    case kDone:
        m_Solved = true;
        break;
    }
}

void CCasket::DrawElement(int index)
{
    // Drawn just before the pointer, so the effect lies beneath it; without a pointer element no
    // effect is drawn.
    if (index == m_PointerIndex && m_Phase == kPlaying && m_ShownEffect && m_ShownEffect->IsActive())
        m_ShownEffect->Draw(m_Alpha);
    DrawChosenLook(index);
    if (index == m_MovieHolderIndex && m_Movie && !m_Movie->IsFinished())
    {
        m_Movie->SetAlphaCap(static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f)));
        const engVector at = m_Puzzle.field_data.position + m_MovieAt;
        CLayeredMovie::Render(m_Movie, &at, nullptr);
    }
}

void CCasket::KeepState(TStateKeeper& keep)
{
    // Done while the old list is still there, since its indices lead to the keys that now show a
    // composed state.
    if (keep.Reading())
        for (const auto& [index, state] : m_Composition)
            SetElementState(ElementAt(index), kCasketIdle);
    keep.List<std::pair<int, int>>(m_Composition, [&](std::pair<int, int>& entry, TKeptItem& item) {
        if (!item.ElementId(entry.first, "key") || !item.Int(entry.second, 0, kCasketLargestState, "state"))
            return false;
        if (!keep.Reading())
            return true;
        TSpriteStates& e = *ElementAt(entry.first);
        // Keeps ComposeKey's rule that a note is composed once; of two saved keys with one note
        // the first stays.
        const bool noteTaken = std::any_of(m_Composition.begin(), m_Composition.end(), [&](const auto& composed) {
            return ElementAt(composed.first)->need_delta_first_angle == e.need_delta_first_angle;
        });
        if (!IsKey(e) || noteTaken)
        {
            keep.Log("the saved entry (%d, %d) is %s; it is passed over", e.id, entry.second,
                     !IsKey(e) ? "no key" : "a note composed already");
            return false;
        }
        SetElementState(&e, static_cast<unsigned>(entry.second));
        return true;
    });
}

void CCasket::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("steps")
        .Kind("casket")
        .Ready()
        .Int("phase", [this] { return static_cast<long>(m_Phase); })
        .Text("tune", [this] { return ReportJoin(Tune()); })
        .Text("composed", [this] {
            // Gives notes, not element indices, in the order composed, so the text can be compared
            // directly with the tune.
            std::vector<long> composed;
            for (const auto& entry : m_Composition)
                if (const TSpriteStates* key = ElementAt(entry.first))
                    composed.push_back(key->need_delta_first_angle);
            return ReportJoin(composed);
        })
        .Joined("keys", IsKey, {Id(), Field(&TSpriteStates::need_delta_first_angle)});
}

DEFINE_GAME_CREATOR(CCasket)
