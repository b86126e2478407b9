#include "games/hidden/tutorial/CTutorialDialog.h"

#include "data/XmlDocuments.h"
#include "media/CAnimationManager.h"
#include "shell/TextConversion.h"
#include "shell/CResourceManager.h"

CTutorialDialog::~CTutorialDialog()
{
    DestroyAnimations();
}

CTutorialDialog::CTutorialDialog(const CTutorialDialog& other)
    : CXDialog(other), pages(other.pages), pageSprites(other.pageSprites),
      pageAnimations(other.pageAnimations.size(), -1), selected(other.selected)
{
}

void CTutorialDialog::DestroyAnimations()
{
    for (int& id : pageAnimations)
    {
        if (id >= 0)
            g_AnimationManager.Destroy(&id, false);
    }
    pageAnimations.clear();
}

void CTutorialDialog::Init()
{
    CXDialog::Init();
    Load(kPagesFile);
}

bool CTutorialDialog::Load(const std::string& path)
{
    DestroyAnimations();
    pages.Array.clear();
    pageSprites.clear();
    selected = -1;
    TTutorialDesc loaded;
    if (!LoadRecordFile(path.c_str(), "Tutorial_Desc", &loaded))
        return false;
    pages = std::move(loaded);
    for (const TTutorial& page : pages.Array)
    {
        CSprite* sprite = g_MainResources && !page.sprite_back.empty()
                              ? g_MainResources->ObtainSprite(page.sprite_back.c_str())
                              : nullptr;
        pageSprites.push_back(sprite);
        const int id = g_AnimationManager.Create(page.anim_name.c_str());
        if (id >= 0)
            g_AnimationManager.Play(id, false, false, true);
        pageAnimations.push_back(id);
    }
    return true;
}

bool CTutorialDialog::SelectByGameType(int wantedType)
{
    for (size_t i = 0; i < pages.Array.size(); ++i)
    {
        if (pages.Array[i].game_type == wantedType)
        {
            selected = static_cast<int>(i);
            return ShowPage(selected);
        }
    }
    return false;
}

bool CTutorialDialog::SelectByInventoryObject(const std::string& objectName)
{
    for (size_t i = 0; i < pages.Array.size(); ++i)
    {
        if (pages.Array[i].inventory_obj == objectName)
        {
            selected = static_cast<int>(i);
            return ShowPage(selected);
        }
    }
    return false;
}

bool CTutorialDialog::ShowPage(int page)
{
    if (page < 0 || static_cast<size_t>(page) >= pages.Array.size())
        return false;
    const TTutorial& shown = pages.Array[static_cast<size_t>(page)];
    if (CBaseGui* back = FindChild("MainBackGround"))
    {
        if (CSprite* sprite = pageSprites[static_cast<size_t>(page)])
            back->SetSprite(sprite);
    }
    std::wstring text;
    if (CBaseGui* caption = FindChild("text_caption"))
    {
        Utf8ToWide(shown.text_caption, &text);
        caption->SetText(text);
    }
    if (CBaseGui* description = FindChild("text_desc"))
    {
        Utf8ToWide(shown.text_description, &text);
        description->SetText(text);
    }
    return true;
}

void CTutorialDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    if (selected >= 0 && static_cast<size_t>(selected) < pageAnimations.size())
        g_AnimationManager.Update(pageAnimations[static_cast<size_t>(selected)], dt);
}

void CTutorialDialog::Render()
{
    CXDialog::Render();
    if (selected < 0 || static_cast<size_t>(selected) >= pageAnimations.size())
        return;
    const int id = pageAnimations[static_cast<size_t>(selected)];
    if (id < 0)
        return;
    const float s = GetScale();
    const int a = GetAlpha();
    g_AnimationManager.Render(id, pos.x + (1.0f - s) * static_cast<float>(width) * 0.5f,
                              pos.y + (1.0f - s) * static_cast<float>(height) * 0.5f, 0.0f, &s, &a);
}
