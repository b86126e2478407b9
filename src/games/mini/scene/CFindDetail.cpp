#include "games/mini/scene/CFindDetail.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ReportTurnedPoint.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>

namespace
{
// Details take the release; every numbered element is picked with its turn undone about its
// hung place, hidden ones too, and lights under the pointer; the state is a point list.
constexpr TMiniGameRow kFindDetailRow = {
    .name = "CFindDetail",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = kLightTurned,
    .kept = EKeptContainer::Points,
};
} // namespace

CFindDetail::CFindDetail() : CTemplateMiniGame(kFindDetailRow) {}

bool CFindDetail::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    // A picture without details cannot be solved.
    TLoadCheck(*this, loaded).RequireRole(kFirstDetail, kLastDetail, "detail");
    return loaded;
}

void CFindDetail::ResetPlay()
{
    const TWordsDesc* start = m_StartLayout.Copy();
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        SetElementState(&e, kIdle);
        if (start && i < start->Sprites_Desc_States.size())
            e.position = start->Sprites_Desc_States[i].position;
        e.angle = FirstAngleOf(e);
    }
}

bool CFindDetail::AreAllDetailsFound()
{
    bool any = false;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsDetail(e))
            continue;
        if (e.currentState != kFound)
            return false;
        any = true;
    }
    return any;
}

void CFindDetail::Step(const TMiniInput& input, float)
{
    if (input.under && IsDetail(*input.under) && input.click)
    {
        SetElementState(input.under, kFound);
        PlayNamedSound(input.under->press_sound);
    }
    if (!m_Solved && AreAllDetailsFound())
    {
        m_Solved = true;
        PlayNamedSound(m_Words.sound_win);
    }
}

void CFindDetail::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates* e = ElementAt(index);
        item.Float(e->position.x, "position");
        item.Float(e->position.y, "position");
    });
}

std::string CFindDetail::ReportForTests(const std::string& question)
{
    if (question != "scene")
        return CTemplateMiniGame::ReportForTests(question);
    // Where a release reaches each detail: an opaque point of its look, turned as it is drawn.
    std::string out;
    int count = 0;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& e = *ElementAt(i);
        if (!IsDetail(e))
            continue;
        const engVector at = ReportTurnedOpaquePoint(*this, e);
        out += " d" + std::to_string(count++) + "=" + std::to_string(i) + "," + ReportNumber(at.x) + "," +
               ReportNumber(at.y) + "," + (e.currentState == kFound ? "1" : "0");
    }
    return "count=" + std::to_string(count) + " ready=" + (IsStartDelayOver() ? "1" : "0") + " won=" + (m_Solved ? "1" : "0") +
           out;
}

DEFINE_GAME_CREATOR(CFindDetail)
