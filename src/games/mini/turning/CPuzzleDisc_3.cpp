#include "games/mini/turning/CPuzzleDisc_3.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/turning/DiscTurns.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kLinkedDiscDegreesPerRadian = 180.0f / kPi;

// The angle whose degrees, as the save works them out, are `degrees`: the quotient, or the
// float next to it when the product rounds back only from there; the quotient when none does.
float AngleSavedAs(float degrees)
{
    const float angle = degrees / kLinkedDiscDegreesPerRadian;
    for (const float candidate : {angle, std::nextafter(angle, -INFINITY), std::nextafter(angle, INFINITY)})
        if (candidate * kLinkedDiscDegreesPerRadian == degrees)
            return candidate;
    return angle;
}

// A press takes the engine's down edge 700 ms of play after the load; every numbered element
// lights under the pointer and sets the cursor. Both gates hold the hint button too.
constexpr TMiniGameRow kLinkedDiscRow = {
    .name = "CPuzzleDisc_3",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightNumbered,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Points,
};
} // namespace

CPuzzleDisc_3::CPuzzleDisc_3() : CTemplateMiniGame(kLinkedDiscRow) {}

CPuzzleDisc_3::~CPuzzleDisc_3()
{
    if (m_Movie)
        g_MovieManager.ReleaseMovie(m_Movie);
}

bool CPuzzleDisc_3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kWaiting;
    m_FixedStep.Reset();
    m_Targets.assign(Elements().size(), 0.0f);
    if (!m_Movie && !m_Words.fire_anim.empty())
    {
        m_Movie = g_MovieManager.CreateMovie(m_Words.fire_anim.c_str());
        m_MoviePosition = m_Words.fire_position;
        if (m_Movie)
            CLayeredMovie::LoadLayers(m_Movie, false);
    }
    if (loaded)
        for (const TSpriteStates& e : Elements())
            if (IsDisc(e))
                for (size_t k = 0; k + 1 < e.vector_int.size(); k += 2)
                    if (!GetElementById(e.vector_int[k]))
                        GameLog("the disc %d links the id %d (vector_int), which no element has; it is passed over", e.id,
                                e.vector_int[k]);
    return loaded;
}

void CPuzzleDisc_3::ResetPlay()
{
    RestoreStartLayout();
    m_Targets.assign(Elements().size(), 0.0f);
    m_Phase = kWaiting;
    m_FixedStep.Reset();
}

void CPuzzleDisc_3::TurnDisc(int index)
{
    TSpriteStates& disc = *ElementAt(index);
    m_Targets[static_cast<size_t>(index)] = disc.angle + kPressTurn;
    PlayNamedSound(disc.press_sound);
    for (size_t k = 0; k + 1 < disc.vector_int.size(); k += 2)
    {
        const int linked = IndexOf(GetElementById(disc.vector_int[k]));
        if (linked >= 0)
            m_Targets[static_cast<size_t>(linked)] =
                ElementAt(linked)->angle + static_cast<float>(disc.vector_int[k + 1]) * kPi / 180.0f;
    }
    m_Phase = kTurning;
}

bool CPuzzleDisc_3::AreTurnsDone() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsDisc(elements[i]) && std::fabs(elements[i].angle - m_Targets[i]) > kTurnDone)
            return false;
    return true;
}

int CPuzzleDisc_3::DiscsRight() const
{
    int right = 0;
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        right += IsDisc(e) && AreAnglesEqual(e.angle, static_cast<float>(e.need_angle) * kPi / 180.0f, kRightWithin)
                     ? 1
                     : 0;
    return right;
}

void CPuzzleDisc_3::Advance()
{
    if (m_Phase != kTurning)
        return;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (!IsDisc(elements[i]))
            continue;
        elements[i].angle = DiscTurnStep(elements[i].angle, m_Targets[i]);
        if (AreTurnsDone())
        {
            // Angles and targets back into one turn, so that they never grow without end.
            for (size_t k = 0; k < elements.size(); ++k)
                if (IsDisc(elements[k]))
                {
                    elements[k].angle = WrapToTwoPi(elements[k].angle);
                    m_Targets[k] = WrapToTwoPi(m_Targets[k]);
                }
            m_Phase = DiscsRight() == kDiscsRight ? kWon : kWaiting;
            break;
        }
    }
}

void CPuzzleDisc_3::Step(const TMiniInput& input, float dt)
{
    if (m_Movie)
        CLayeredMovie::Update(m_Movie, dt);
    if (m_Phase == kWaiting && input.click && input.under && IsDisc(*input.under))
        TurnDisc(input.underIndex);
    // A save's finish runs the turn by updates of its own.
    if (input.finishing)
        Advance();
    else
        m_FixedStep.Advance(dt, [this](float) { Advance(); });
    if (m_Phase == kWon)
        m_Solved = true;
}

void CPuzzleDisc_3::DrawBeneath()
{
    if (!m_Movie)
        return;
    m_Movie->SetAlphaCap(static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f)));
    CLayeredMovie::Render(m_Movie, &m_MoviePosition, nullptr);
}

void CPuzzleDisc_3::KeepState(TStateKeeper& keep)
{
    // One point per disc in list order: (its angle in degrees, 0). Read in saved order, as far
    // as both go, to the angle that saves the same degrees.
    std::vector<int> discs;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (IsDisc(*ElementAt(i)))
            discs.push_back(i);
    std::vector<int> kept = discs;
    size_t read = 0;
    keep.List<int>(kept, [&](int& index, TKeptItem& item) {
        if (keep.Reading())
        {
            if (read >= discs.size())
                return false;
            index = discs[read++];
        }
        TSpriteStates& disc = *ElementAt(index);
        float degrees = disc.angle * kLinkedDiscDegreesPerRadian;
        if (item.Float(degrees, "angle") && keep.Reading())
        {
            disc.angle = m_Targets[static_cast<size_t>(index)] = AngleSavedAs(degrees);
        }
        item.Constant(0.0);
        return true;
    });
    // Saved with five discs right (the winning turn ended by the save, or won): the game ends
    // without another turn.
    if (keep.Reading())
        m_Phase = DiscsRight() == kDiscsRight ? kWon : kWaiting;
}

void CPuzzleDisc_3::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto degrees = [](int, const TSpriteStates& e) { return ReportNumber(WrapToTwoPi(e.angle) * kLinkedDiscDegreesPerRadian); };
    const auto links = [](int, const TSpriteStates& e) {
        std::string links;
        for (size_t k = 0; k + 1 < e.vector_int.size(); k += 2)
        {
            links += links.empty() ? "" : "+";
            links += std::to_string(e.vector_int[k]) + ":" + std::to_string(e.vector_int[k + 1]);
        }
        return links.empty() ? std::string("-") : links;
    };
    sheet.Answer("linked_discs")
        .Kind("discs")
        .Open()
        .Int("phase", m_Phase)
        .Int("right", [this] { return long{DiscsRight()}; })
        .Rows("e", IsDisc, {Index(), Click(), Id(), Of(degrees), Field(&TSpriteStates::need_angle), Of(links)});
}

DEFINE_GAME_CREATOR(CPuzzleDisc_3)
