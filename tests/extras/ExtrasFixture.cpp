/*
 * Sets up the global extras, GUI and scene managers for one test and clears them again afterwards.
 * A test writes group files with Group and loads them through LoadList, or takes the ready set of
 * LoadStandardGroups; then it may enter a scene or add a notice dialog. The notice filler is a
 * plain function without a context argument, so it reaches the running test through s_Current,
 * which is set from SetUp to TearDown. The fixture owns the scene and the dialogs it makes, and
 * the global managers hold only pointers to them.
 */
#include "extras/ExtrasFixture.h"

#include "app/CSaveGameHost.h"
#include "extras/CExtrasManager.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "profiles/ISaveGameHost.h"
#include "scenes/CBaseScene.h"
#include "scenes/CSceneManager.h"

#include <algorithm>

ExtrasFixture* ExtrasFixture::s_Current = nullptr;

namespace
{
void RecordNotice(CXDialog&, const TExtraElement& element)
{
    if (ExtrasFixture::s_Current)
        ExtrasFixture::s_Current->noticesFilled.emplace_back(element.id, element.open_in_scene);
}
}

void ExtrasFixture::SetUp()
{
    s_Current = this;
    g_ExtrasManager.Reset();
    // Installed before the sandbox is entered, so that a profile becoming current already finds
    // the host that reads its extras state.
    InstallSaveGameHost();
    sandbox.Enter("ExtrasTest");
    m_OldScreen = g_GuiManager.currentScreen;
}

void ExtrasFixture::TearDown()
{
    // The screen's control list, the modal dialogs and the control registry may each point to the
    // dialog. All have to let go of it before the delete, or a later test would meet a dangling
    // pointer.
    for (auto& [screen, dialog] : m_Dialogs)
    {
        auto& controls = g_GuiManager.screens[screen]->controls;
        controls.erase(std::remove(controls.begin(), controls.end(), dialog), controls.end());
        g_GuiManager.RemoveModal(dialog);
        if (dialog->uniqueId >= 0)
            g_GuiManager.UnregisterControl(dialog->uniqueId);
        delete dialog;
    }
    m_Dialogs.clear();
    g_GuiManager.currentScreen = m_OldScreen;
    EnterScene(0);
    g_ExtrasManager.Reset();
    sandbox.Leave();
    SetSaveGameHost(nullptr);
    s_Current = nullptr;
}

std::string ExtrasFixture::Group(const std::string& name, const std::string& xml)
{
    return sandbox.folder.Write(name, xml);
}

bool ExtrasFixture::LoadList(const std::vector<std::string>& paths)
{
    // The paths go into the XML as they are, so they must hold no quote or ampersand.
    std::string list = "<ExtraGroups>\n";
    for (const std::string& path : paths)
        list += "  <Group path=\"" + path + "\"/>\n";
    list += "</ExtraGroups>\n";
    const std::string main = sandbox.folder.Write("main.xml", list);
    // Drops the definitions of an earlier call, as a later file of the same kind would otherwise
    // build on them.
    g_ExtrasManager.Reset();
    return g_ExtrasManager.LoadDefault(main.c_str());
}

bool ExtrasFixture::LoadStandardGroups()
{
    // Ids equal positions in all these groups. Only the first music track and the first
    // free-search element carry enabled="1", which marks an element as opened.
    const std::vector<std::string> paths = {
        Group("gameplay.xml", R"(<Group type="ET_EXTRA_GAMEPLAY" enabled="1">
  <element id="0" location="Chapter" game_end_dlg="chapter_end_dialog" game_end_dlg_in_scene="escAuthorizeScene"/>
</Group>)"),
        Group("wallpapers.xml", R"(<Group type="ET_WALLPAPERS" enabled="1" enabled_image_spt_name="wall_on">
  <element id="0" spt_name="wall_0" save_filename="wall0.png"/>
  <element id="1" spt_name="wall_1" save_filename="wall1.png" enable_dialog="1">
    <open_dialog_params><open_in_scene>escAuthorizeScene</open_in_scene></open_dialog_params>
  </element>
</Group>)"),
        Group("concept.xml", R"(<Group type="ET_CONCEPT_ART" enabled="1">
  <element id="0" spt_name="concept_0" save_filename="concept0.png" enable_dialog="1"/>
  <element id="1" spt_name="concept_1" save_filename="concept1.png"/>
</Group>)"),
        Group("music.xml", R"(<Group type="ET_MUSIC" enabled="1">
  <element id="0" music_name="track_a" save_filename="a.ogg" enabled="1"/>
  <element id="1" music_name="track_b" save_filename="b.ogg"/>
</Group>)"),
        Group("free.xml", R"(<Group type="ET_FREE_SEARCH" enabled="1">
  <element id="0" location="Harbour" sublocation="2a" game_n="0" enabled="1"/>
  <element id="1" location="Harbour" sublocation="x" game_n="3"/>
</Group>)"),
        Group("puzzles.xml", R"(<Group type="ET_PUZZLES" enabled="1">
  <element id="0" location="Harbour" sublocation="0" game_n="5" parent_game="7"/>
  <element id="1" location="Harbour" sublocation="0" game_n="6"/>
</Group>)"),
    };
    return LoadList(paths);
}

void ExtrasFixture::EnterScene(int type)
{
    if (type == 0)
    {
        // The manager lets go of the scene before it is deleted. With no scene made, the delete
        // does nothing, so TearDown can call this in any case.
        g_SceneManager.m_Scene = nullptr;
        g_SceneManager.m_SceneType = 0;
        delete m_Scene;
        m_Scene = nullptr;
        return;
    }
    // One scene object serves all types; a change of type only changes the number in the manager.
    if (!m_Scene)
        m_Scene = new CBaseScene();
    g_SceneManager.m_Scene = m_Scene;
    g_SceneManager.m_SceneType = type;
}

CXDialog* ExtrasFixture::AddNoticeDialog(int screen)
{
    auto* dialog = new CXDialog();
    dialog->name = "ExtraContentOpenedDialog";
    // Starts hidden and disabled, so that a test can see when the notice is brought up.
    dialog->SetVisible(false);
    dialog->SetEnabled(false);
    g_GuiManager.RegisterControl(dialog);
    g_GuiManager.screens[screen]->controls.push_back(dialog);
    g_GuiManager.currentScreen = screen;
    // Remembers the screen with the dialog, as TearDown needs both to remove it. TearDown also
    // deletes the dialog, so the caller must not.
    m_Dialogs.emplace_back(screen, dialog);
    g_ExtrasManager.SetNoticeFiller(&RecordNotice);
    return dialog;
}
