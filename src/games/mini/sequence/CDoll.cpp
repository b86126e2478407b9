/*
 * Turns the parts of a figure through their pictures by clicks until each shows the wanted one.
 * The element's frame carries the play: LoadDescription sets it from first_state, Step moves it
 * on, KeepState stores it and DrawElement chooses the picture by it. There is no phase; Step
 * judges the win in the same call that changes a frame.
 */
#include "games/mini/sequence/CDoll.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <string>

namespace
{
// A part takes the press, 700 ms after every load; the cursor follows the part under the pointer;
// the hint waits out the delay, not a dialog; the game draws each element's frame.
constexpr TMiniGameRow kDollRow = {
    .name = "CDoll",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};

int PictureCount(const TSpriteStates& element)
{
    return static_cast<int>(element.statesSprites.size());
}
} // namespace

CDoll::CDoll() : CTemplateMiniGame(kDollRow) {}

bool CDoll::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    bool parts = false;
    for (TSpriteStates& element : Elements())
    {
        if (!IsPart(element))
            continue;
        parts = true;
        // Set even when the load failed and without a range check; a bad value is only logged
        // below, and DrawElement tests the frame before using it.
        element.frame = element.first_state;
        if (!loaded)
            continue;
        // Picture numbers start at 0, so a part with 4 pictures accepts 0 to 3. The same range
        // holds for need_state, which a click could otherwise never reach.
        if (element.first_state < 0 || element.first_state >= PictureCount(element))
            GameLog("part id=%d: first_state %d names none of its %d pictures; it is not drawn", element.id,
                    element.first_state, PictureCount(element));
        if (element.need_state < 0 || element.need_state >= PictureCount(element))
            GameLog("part id=%d: need_state %d names none of its %d pictures; the doll cannot be dressed", element.id,
                    element.need_state, PictureCount(element));
    }
    if (loaded && !parts)
        GameLog("the description has no part (mutex not 0); it cannot be solved");
    return loaded;
}

void CDoll::ResetPlay()
{
    // Keeps the win across the restore, which runs between the read and the write.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
}

bool CDoll::AllPartsRight()
{
    return std::all_of(Elements().begin(), Elements().end(),
                       [](const TSpriteStates& e) { return !IsPart(e) || e.frame == e.need_state; });
}

void CDoll::Step(const TMiniInput& input, float)
{
    TSpriteStates* part = input.under;
    if (!part || !input.click)
        return;
    // A frame past the pictures (a loaded one) comes back to 0 as well.
    part->frame = part->frame >= PictureCount(*part) - 1 ? 0 : part->frame + 1;
    PlayNamedSound(part->user_sound1);
    // Assigned afresh at each click on a part, so a click that turns a right part away also takes
    // m_Solved back to false.
    m_Solved = AllPartsRight();
}

void CDoll::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& element = *ElementAt(index);
        // The upper bound is held at 0 for an element without pictures; PictureCount - 1 alone
        // would give the empty range 0 to -1.
        item.Int(element.frame, 0, std::max(PictureCount(element) - 1, 0), "frame");
    });
}

void CDoll::DrawElement(int index)
{
    TElementLook look;
    const TSpriteStates& element = *ElementAt(index);
    // The frame is tested before it indexes statesSprites. ChosenLook comes last because it fills
    // the look, whose sprite is then replaced by the picture of the frame; setting the sprite
    // earlier could be overwritten.
    if (element.frame < 0 || element.frame >= PictureCount(element) || !ChosenLook(index, look))
        return;
    look.sprite = element.statesSprites[static_cast<size_t>(element.frame)];
    DrawLook(look);
}

void CDoll::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Frame and picture count go through small functions because both need turning into text,
    // while need_state is read straight from its field.
    const auto frame = [](int, const TSpriteStates& e) { return std::to_string(e.frame); };
    const auto pictures = [](int, const TSpriteStates& e) { return std::to_string(PictureCount(e)); };
    sheet.Answer("doll")
        .Kind("doll")
        .Open()
        .Ready()
        .Solved()
        .Rows("e", IsPart, {Index(), Click(), Of(frame), Field(&TSpriteStates::need_state), Of(pictures)});
}

DEFINE_GAME_CREATOR(CDoll)
