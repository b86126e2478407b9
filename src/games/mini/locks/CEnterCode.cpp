/*
 * Collects the text of pressed keys in m_Entry, compares it with a localised code and draws it
 * over the display element. Press does the appending and judging, while Step lifts the pressed
 * key, gates the input and turns kCodeRight into a solved game one update later. The pressed key
 * is remembered by index in m_PressedKey, -1 for none. Separately from the code, CheckAngleLooks
 * sets the looks of turned elements after a restore.
 */
#include "games/mini/locks/CEnterCode.h"

#include "data/TSpriteStates.h"
#include "engine/CEngineFont.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kKeyUp = 1;
constexpr int kKeyDown = 3;
constexpr int kTurnedRight = 4;

// Keys take the button's down edge once more than 500 ms have passed; the search takes every
// element, turned back about its place; the Step runs on every frame, so that a key shown
// pressed comes up under the gates too.
constexpr TMiniGameRow kEnterCodeRow = {
    .name = "CEnterCode",
    .field = EFieldStep::Never,
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRole, .cursor = true},
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Floats,
};
} // namespace

CEnterCode::CEnterCode() : CTemplateMiniGame(kEnterCodeRow) {}

std::wstring CEnterCode::Code()
{
    return g_LocalizationTable.GetText(m_Words.words.c_str());
}

bool CEnterCode::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Font = nullptr;
    m_Alignment = 0;
    // With several displays, the last one that names a font or an alignment decides it for all. If
    // none gives a font, m_Font stays null and DrawElement leaves the text out.
    for (const TSpriteStates& e : Elements())
    {
        if (e.mutex != kDisplayMutex)
            continue;
        if (!e.Animations.empty())
            m_Font = g_MainResources ? g_MainResources->ObtainFont(e.Animations[0].c_str()) : nullptr;
        if (e.Animations.size() > 1)
        {
            std::vector<int> alignment;
            SplitStringToInts(e.Animations[1], "", alignment);
            m_Alignment = alignment.empty() ? 0 : alignment.front();
        }
    }
    m_ErrorDialog.Bind(m_Words.steam_def_anim);
    m_Phase = kEntering;
    m_PressedKey = -1;
    m_Entry.clear();
    if (loaded && Code().empty())
        GameLog("the code (words) is empty; any key opens the lock");
    return loaded;
}

void CEnterCode::ResetPlay()
{
    // Read before the restore and written back after it, so the result survives whatever the
    // restore does to the flag.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Phase = kEntering;
    m_PressedKey = -1;
    m_Entry.clear();
}

int CEnterCode::PickByGame(const engVector& point)
{
    return FindElementAtRotated(point, {.scenery = true});
}

void CEnterCode::Press(TSpriteStates& key)
{
    SetElementState(&key, kKeyDown);
    m_PressedKey = IndexOf(&key);
    PlayNamedSound(key.press_sound);
    m_Entry += g_LocalizationTable.GetText(key.need_states.c_str());
    // Compared once as long as the code, in wide characters; an entry a long key text carried
    // past it is wrong too, so that the lock never stops comparing.
    const std::wstring code = Code();
    // For the code "1234" an entry of "123" returns here and waits. A key "4" then makes it equal,
    // while a key "45" gives "12345", which is long enough to be compared and is cleared as wrong.
    if (m_Entry.size() < code.size())
        return;
    if (m_Entry == code)
    {
        m_Phase = kCodeRight;
        return;
    }
    m_Entry.clear();
    PlayNamedSound(m_Words.sound_lose);
    m_ErrorDialog.Open();
}

void CEnterCode::Step(const TMiniInput& input, float)
{
    EngineRef engine;
    // Stands before the open test because a wrong code opens the dialog while its key is still
    // down. The release is asked of the engine directly, and clearing the index makes the key come
    // up just once.
    if (TSpriteStates* key = ElementAt(m_PressedKey); key && engine && engine->Input_WasKeyReleased(VK_LBUTTON))
    {
        SetElementState(key, kKeyUp);
        m_PressedKey = -1;
    }
    if (!input.open)
        return;
    if (m_Phase == kCodeRight)
    {
        SolveWithSound(m_Solved, m_Words.sound_win);
        return;
    }
    if (input.under && input.click && IsKey(*input.under))
        Press(*input.under);
}

bool CEnterCode::CheckAngleLooks()
{
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        if (e.vector_int.empty())
        {
            SetElementState(&e, kKeyUp);
            continue;
        }
        // The shift lets an angle just short of a full turn count as near 0 degrees: 6.25 becomes
        // about -0.03, within the 0.2 radians allowed, where the plain value would be 6.25 away.
        // The wrapped angle is stored in the element, not just tested.
        e.angle = WrapToTwoPi(e.angle + 0.1f) - 0.1f;
        bool right = false;
        for (int degrees : e.vector_int)
            right = right || std::fabs(e.angle - DegreesToRadians(static_cast<float>(degrees))) < 0.2f;
        SetElementState(&e, right ? kTurnedRight : kKeyUp);
        // No early exit after a miss, since the elements that follow still need their looks set.
        all = all && right;
    }
    return all;
}

void CEnterCode::KeepState(TStateKeeper& keep)
{
    // Only the looks matter here; the result is dropped and the phase stays as it is.
    if (keep.Reading())
        CheckAngleLooks();
}

void CEnterCode::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    if (!e || e->mutex != kDisplayMutex || !m_Font)
        return;
    engVector at;
    e->GetAbsolutePosition(at);
    at = at + m_Puzzle.field_data.position;
    // The font comes from the shared resources, so its colour is put back after the text is drawn.
    const uint32_t colour = m_Font->GetColor();
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f));
    // The game's alpha replaces the colour's top byte: alpha 128 with 0xFFFFCC00 gives 0x80FFCC00.
    // The clamp above keeps the number within that byte.
    m_Font->SetTextColor((alpha << 24) | (colour & 0xFFFFFFu));
    m_Font->DrawText(at.x, at.y, m_Alignment, m_Entry);
    m_Font->SetTextColor(colour);
}

namespace
{
// The characters as UTF-32 numbers, "a/b/c"; "-" for none.
std::string Spelled(const std::wstring& text)
{
    // The text "12" comes out as "49/50".
    std::string out;
    for (wchar_t c : text)
        (out += out.empty() ? "" : "/") += std::to_string(static_cast<long>(c));
    return out.empty() ? "-" : out;
}
} // namespace

void CEnterCode::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto text = [](int, const TSpriteStates& e) {
        return Spelled(g_LocalizationTable.GetText(e.need_states.c_str()));
    };
    sheet.Pieces("keypad", [this] { return m_Phase != kEntering; });
    sheet.Answer("steps")
        .Kind("keypad")
        .Ready()
        .Int("phase", m_Phase)
        .Text("code", [this] { return Spelled(Code()); })
        .Text("entry", [this] { return Spelled(m_Entry); })
        .Joined("keys", IsKey, {Index(), Of(text)});
}

DEFINE_GAME_CREATOR(CEnterCode)
