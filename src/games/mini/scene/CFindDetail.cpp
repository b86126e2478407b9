/*
 * Marks picture details found on a release and declares the win when no unfound one is left. Step
 * takes the element under the pointer as the template's frame hands it over, changes its look,
 * then asks AreAllDetailsFound. A detail's currentState is the record of its find here: the win
 * test and the report read it, and KeepState leaves it out.
 */
#include "games/mini/scene/CFindDetail.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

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
    // Carried over the restore by hand, so that a win stays whatever RestoreStartLayout does to
    // the flag.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kIdle);
}

bool CFindDetail::AreAllDetailsFound()
{
    // Guards the picture without details: the loop would skip every element and otherwise report a
    // win at once.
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
    // Tested after the release, so the last find wins in its own frame; m_Solved keeps sound_win
    // from playing again on later frames.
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

void CFindDetail::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto found = [](int, const TSpriteStates& e) { return std::string(e.currentState == kFound ? "1" : "0"); };
    sheet.Answer("scene").Ready().Flag("won", m_Solved).Rows("d", IsDetail, {Index(), TurnedClick(), Of(found)});
}

DEFINE_GAME_CREATOR(CFindDetail)
