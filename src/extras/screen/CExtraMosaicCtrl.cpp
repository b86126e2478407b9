/*
 * Fills a mosaic from the opened flags of its extras group and, once the profile holds enough of a
 * resource, carries out its completion. FillContent enables the pieces, starts their first effects
 * and ends in RunCompletion, which runs an action, swaps two controls and saves. completionStarted
 * then hands over to UpdateInput, which waits frame by frame until the control's movies have ended
 * before it closes the parent dialog.
 */
#include "extras/screen/CExtraMosaicCtrl.h"

#include "extras/CExtrasManager.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/ControlFactory.h"
#include "gui/MessageNames.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <cctype>
#include <string>
#include <vector>

namespace
{
// Inner blanks go too, so "gold : 3" and "gold:3" read alike.
std::string WithoutBlanks(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            out += c;
    return out;
}

// The pieces between the separators, empty ones skipped.
std::vector<std::string> Pieces(const std::string& text, char separator)
{
    // With ':' both "gold::3" and ":gold:3" give "gold" and "3"; an empty text gives an empty
    // list, so callers must check the size before indexing.
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text)
    {
        if (c != separator)
        {
            piece += c;
            continue;
        }
        if (!piece.empty())
            pieces.push_back(piece);
        piece.clear();
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

// A null control is skipped, so RunCompletion can pass on the result of a failed lookup.
void Send(CBaseGui* control, int code)
{
    if (!control)
        return;
    const Msg message(code);
    control->HandleMessage(&message);
}
} // namespace

void CExtraMosaicCtrl::Init()
{
    CBaseGui::Init();
    if (CInterface* child = GetChildInterface())
        resources = child->resources;
}

void CExtraMosaicCtrl::FillContent(int)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (TExtraGroup* group = ExtraStateGroup(ET_MOSAIC_IMAGE))
        for (TExtraElement& element : group->elements)
        {
            const std::string* pieceName = element.GetParam("enable_ctrl");
            CBaseGui* piece = pieceName ? FindDescendantByName(*pieceName) : nullptr;
            if (!piece)
                continue;
            piece->SetEnabled(element.opened);
            if (!element.opened)
                continue;
            if (profile)
            {
                // The marker is added before the effect is sent, so a later fill finds it and
                // skips the effect. Without a profile nothing is recorded and the effect is sent
                // on every fill.
                const std::string key = piece->name + "_particle_played";
                if (profile->m_SaveLocation.GetResourceCount(key) != 0)
                    continue;
                profile->m_SaveLocation.AddResources(key + ":1");
            }
            const Msg play(GBM_PLAY_PARTICLE_MANUAL, piece->GetParam("on_enable_particle"), std::string());
            piece->HandleMessage(&play);
        }
    RunCompletion();
}

void CExtraMosaicCtrl::RunCompletion()
{
    const std::string rule = GetParam("kill_me_start_movie_when_have_resource");
    if (rule.empty())
        return;
    const std::vector<std::string> pieces = Pieces(WithoutBlanks(rule), ':');
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // The rule needs a name and an amount: "gold:3" goes on when 3 or more are held, while "gold"
    // alone stops here.
    if (pieces.size() < 2 || !profile)
        return;
    if (profile->m_SaveLocation.GetResourceCount(pieces[0]) < engParseInt<int>(pieces[1].c_str()))
        return;
    // Only a run action sets completionStarted. With no actions the two controls are still swapped
    // and the game saved, but UpdateInput leaves the dialog open.
    if (!actions.empty())
    {
        RunAction(actions.front());
        completionStarted = true;
    }
    const int screen = g_GuiManager.currentScreen;
    const std::string hide = GetParam("kill_me_hide_ctrl_when_have_resource");
    if (!hide.empty())
    {
        CBaseGui* control = g_GuiManager.FindControlOrChild(screen, hide.c_str());
        Send(control, GBM_DISABLE);
        Send(control, GBM_HIDE);
    }
    const std::string show = GetParam("kill_me_show_ctrl_when_have_resource");
    if (!show.empty())
    {
        CBaseGui* control = g_GuiManager.FindControlOrChild(screen, show.c_str());
        Send(control, GBM_ENABLE);
        Send(control, GBM_VISIBLE);
    }
    // This also saves the effect markers FillContent has just added; when the completion is not
    // reached, this class does not save them itself.
    profile->SaveGame();
}

void CExtraMosaicCtrl::UpdateInput(float dt)
{
    CBaseGui::UpdateInput(dt);
    // completionStarted is not reset here, so this test can pass again in later frames; the state
    // check below keeps CloseNow away from a dialog already closed.
    if (!completionStarted || !oneShotMovies.empty() || !parent || parent->type != GUI_TYPE_DIALOG)
        return;
    if (auto* dialog = dynamic_cast<CXDialog*>(parent); dialog && dialog->state != CXDialog::kClosed)
        dialog->CloseNow(1);
}
