/*
 * Reads the guide's XML into a list of pages and shows one of them at a time on the dialog's child
 * controls. Init loads the pages, looks the controls up and subscribes the click handlers; the
 * handlers and the keys read in UpdateInput change currentPage and then call ShowPage, which
 * stores the number in the profile and refills the texts and pictures. LineAt turns the mouse
 * position into a line index, by which UpdateInput follows the contents links. The looked-up
 * controls, the pages and the resource manager last until ReleaseResources, after which Init has
 * to run again.
 */
#include "journal/dialogs/CStrategyGuide.h"

#include "journal/TNotebookHooks.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/ControlFactory.h"
#include "gui/CGuiManager.h"
#include "gui/CRichText.h"
#include "gui/CTextBox.h"
#include "gui/IGuiGameLink.h"
#include "data/TSaveLocation.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "shell/CBitmapFont.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engParse.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"

#include <tinyxml.h>

#include <algorithm>

namespace
{
// The one log line of a file that cannot be read, with its name.
constexpr const char* kUnreadableGuide = "[guide] %s: the guide file cannot be read; the guide has no pages";
} // namespace

namespace
{
// ShowPage adds the same sprite this many times, so the button has the same picture whichever of
// the three tracks it plays.
constexpr int kButtonLooks = 3;
// The cursor table's entry 8, shown over a contents link.
constexpr const char* kLinkCursor = "spt_cursor_hand-finger";

// The listener goes to Subscribe as a CStrategyGuide* and must come back from void* as the same
// type: the class has two bases, so a cast to the second one would give a wrong address.
CStrategyGuide* AsStrategyGuide(void* listener) { return static_cast<CStrategyGuide*>(listener); }
CBaseGui* Source(uintptr_t source) { return reinterpret_cast<CBaseGui*>(source); }

// A missing element and one without text both give an empty string, so callers can pass the result
// of FirstChildElement unchecked.
std::wstring Localised(const TiXmlElement* element)
{
    return element && element->GetText() ? g_LocalizationTable.GetText(element->GetText()) : std::wstring();
}

// The list's first "li" and every element after it, whatever its name.
void ReadLines(const TiXmlElement* list, bool links, TGuidePage& page)
{
    // A page without a list stays valid and simply has no lines.
    if (!list)
        return;
    for (const TiXmlElement* item = list->FirstChildElement("li"); item; item = item->NextSiblingElement())
    {
        auto line = std::make_unique<TGuideLine>();
        line->text = Localised(item);
        line->is_link = links;
        page.lines.push_back(std::move(line));
    }
}
} // namespace

// The game state's int32 m_ValueA holds the guide's page; nothing else uses it.
int32_t& CStrategyGuide::StoredPage(TSaveLocation& save) { return save.m_ValueA; }

CStrategyGuide::CStrategyGuide() { renderPriority = 50; }

// The dispatcher holds the raw pointer of this dialog, so it has to be taken off before the object
// goes. The pages' images point at sprites of the resource manager, hence pages go first.
CStrategyGuide::~CStrategyGuide()
{
    g_EventDispatcher.RemoveListener(this);
    pages.clear();
    delete resources;
}

// The copy's page list stays empty, which makes its own Init read the file. The resource manager
// is not shared, since each guide deletes the one it holds.
CStrategyGuide::CStrategyGuide(const CStrategyGuide& other)
    : CXDialog(other), CBlackBlender(other), imageScale(other.imageScale)
{
}

bool CStrategyGuide::LoadGuide(const std::string& path)
{
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableGuide))
        return false;
    return ReadGuide(document, path.c_str());
}

bool CStrategyGuide::LoadGuideFromText(const char* text, size_t length, const char* sourceName)
{
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::Text(text, length, sourceName), kUnreadableGuide))
        return false;
    return ReadGuide(document, sourceName);
}

// The document holds its parts side by side at the top: "resources", "toc" and "guide".
bool CStrategyGuide::ReadGuide(const TiXmlDocument& document, const char* sourceName)
{
    if (const TiXmlElement* script = document.FirstChildElement("resources"); script && script->GetText())
    {
        // Pages read earlier may hold sprites of the manager about to be deleted. Clearing
        // looked_up as well lets ShowPage ask the new manager for them.
        for (auto& page : pages)
            for (auto& image : page->images)
            {
                image->sprite = nullptr;
                image->looked_up = false;
            }
        delete resources;
        resources = new CResourceManager(script->GetText());
    }
    // The contents page is added before the chapters, so in a list that was empty it is page 0,
    // the one OnReturnBeginClicked goes to.
    if (const TiXmlElement* toc = document.FirstChildElement("toc"))
    {
        auto page = std::make_unique<TGuidePage>();
        page->title = Localised(toc->FirstChildElement("h2"));
        ReadLines(toc->FirstChildElement("ul"), true, *page);
        pages.push_back(std::move(page));
    }
    const TiXmlElement* guide = document.FirstChildElement("guide");
    if (!guide && !document.FirstChildElement("toc"))
        EngineLog("[guide] %s: neither \"toc\" nor \"guide\"; the guide has no pages", sourceName);
    // A document that was parsed counts as read even if it gave no page; false is left for one
    // that could not be read.
    if (!guide)
        return true;
    // The search starts at the first "chapter" and then takes each following element whatever its
    // name, and the pages inside go the same way. The heading therefore has to stand before the
    // first "page", or it would be read as a page too.
    for (const TiXmlElement* chapter = guide->FirstChildElement("chapter"); chapter;
         chapter = chapter->NextSiblingElement())
    {
        const std::wstring heading = Localised(chapter->FirstChildElement("h2"));
        for (const TiXmlElement* element = chapter->FirstChildElement("page"); element;
             element = element->NextSiblingElement())
        {
            auto page = std::make_unique<TGuidePage>();
            // All pages of a chapter carry its heading as their title. A contents link looks for
            // the first equal title, which is how it lands on the chapter's first page.
            page->title = heading;
            for (const TiXmlElement* img = element->FirstChildElement("img"); img; img = img->NextSiblingElement("img"))
            {
                auto image = std::make_unique<TGuideImage>();
                if (const char* src = img->Attribute("src"))
                    image->src = src;
                // The position is kept as read and not checked here; for one outside 0 to 4
                // ImageButton answers null and ShowPage leaves the picture out.
                image->position = engParseInt<int>(img->Attribute("position"));
                page->images.push_back(std::move(image));
            }
            ReadLines(element->FirstChildElement("ul"), false, *page);
            pages.push_back(std::move(page));
        }
    }
    return true;
}

CBaseGui* CStrategyGuide::ImageButton(int slot)
{
    return slot >= 0 && slot < kImageSlots ? m_ImageButtons[slot] : nullptr;
}

// Goes by name, not by the cached pointers. A slot whose name is empty is passed over, as it would
// otherwise match any button without a name.
bool CStrategyGuide::IsImageButton(const CBaseGui* child) const
{
    if (!child || child->type != GUI_TYPE_BUTTON)
        return false;
    for (const std::string& buttonName : m_ImageButtonNames)
        if (!buttonName.empty() && child->name == buttonName)
            return true;
    return false;
}

void CStrategyGuide::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    // LoadGuide appends, so reading again over a filled list would put every page in twice.
    if (pages.empty())
        LoadGuide(GetParam("data_file"));
    for (int slot = 0; slot < kImageSlots; ++slot)
    {
        m_ImageButtonNames[slot] = GetParam("btn_image_" + std::to_string(slot));
        m_ImageButtons[slot] = FindChild(m_ImageButtonNames[slot]);
    }
    m_Description = FindChild(GetParam("text_description"));
    m_NotepadButton = FindChild("button_notepad");

    // The control's address serves as the event source, so a handler runs for its own control, and
    // OnImageClicked gets the address back to tell which button was hit. Controls the layout lacks
    // are skipped.
    auto subscribe = [this](CBaseGui* control, EventCallback callback) {
        if (control)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(control), this,
                                        callback, false);
    };
    subscribe(FindChild(GetParam("btn_next")), [](uintptr_t, void* l) { AsStrategyGuide(l)->OnNextClicked(); });
    subscribe(FindChild(GetParam("btn_prev")), [](uintptr_t, void* l) { AsStrategyGuide(l)->OnPrevClicked(); });
    subscribe(FindChild("button_close"), [](uintptr_t, void* l) { AsStrategyGuide(l)->CloseNow(1); });
    subscribe(FindChild("button_notepad"), [](uintptr_t, void* l) { AsStrategyGuide(l)->CloseNow(1); });
    for (int slot = 0; slot < kImageSlots; ++slot)
        subscribe(ImageButton(slot), [](uintptr_t s, void* l) { AsStrategyGuide(l)->OnImageClicked(Source(s)); });
    subscribe(FindChild(GetParam("btn_return_begin")), [](uintptr_t, void* l) { AsStrategyGuide(l)->OnReturnBeginClicked(); });

    // Without the parameter the scale keeps its present value, 100 percent unless it was set.
    if (const std::string scaleText = GetParam("scale_image"); !scaleText.empty())
        imageScale = engParseFloat(scaleText).value;
    // Loading the screen keeps the page the profile holds.
    if (CProfile* profile = CurrentProfile())
        currentPage = static_cast<unsigned>(std::max(0, StoredPage(profile->m_SaveLocation)));
    // currentPage has to come from the profile before this call: ShowPage writes it back, so the
    // other order would overwrite the saved page. A negative saved number was raised to 0, as the
    // cast to unsigned would make it huge.
    ShowPage();
}

void CStrategyGuide::OnNextClicked()
{
    ++currentPage;
    // With 12 pages, page 11 is followed by 0. The test also holds for an empty list, where the
    // number stays 0.
    if (currentPage >= pages.size())
        currentPage = 0;
    ShowPage();
}

void CStrategyGuide::OnPrevClicked()
{
    // With 12 pages, page 0 is preceded by 11. The empty list is handled apart because size() - 1
    // would wrap round to a huge number.
    if (currentPage == 0)
        currentPage = pages.empty() ? 0u : static_cast<unsigned>(pages.size() - 1);
    else
        --currentPage;
    ShowPage();
}

void CStrategyGuide::OnReturnBeginClicked()
{
    currentPage = 0;
    ShowPage();
}

void CStrategyGuide::OnLastClicked()
{
    if (!pages.empty())
        currentPage = static_cast<unsigned>(pages.size() - 1);
    ShowPage();
}

void CStrategyGuide::ShowPage()
{
    if (CProfile* profile = CurrentProfile())
        StoredPage(profile->m_SaveLocation) = static_cast<int32_t>(currentPage);
    // The saved number can lie past the end when the file has fewer pages or could not be read.
    // The controls then keep what they showed.
    if (currentPage >= pages.size() || !pages[currentPage])
        return;
    const TGuidePage& page = *pages[currentPage];
    if (CBaseGui* caption = FindChild(GetParam("text_caption")))
        caption->SetText(page.title);
    if (CBaseGui* description = m_Description)
    {
        // Each line is followed by "@", the last one too: "A" and "B" give "A@B@".
        std::wstring text;
        for (const auto& line : page.lines)
            text += line->text + L"@";
        description->SetText(text);
    }
    // Pages count from 0 inside and from 1 on the screen.
    if (CBaseGui* count = FindChild(GetParam("text_count")))
        count->SetText(std::to_wstring(currentPage + 1));
    // Every slot is hidden first, since this page may fill fewer of them than the one before,
    // whose pictures would otherwise stay.
    for (int slot = 0; slot < kImageSlots; ++slot)
        if (CBaseGui* button = ImageButton(slot))
        {
            ShowControl(button, false);
            ShowControl(FindChild(button->GetParam("cover")), false);
        }
    for (const auto& image : page.images)
    {
        CBaseGui* button = ImageButton(image->position);
        // Sprites are fetched when their page is first shown. looked_up is set whatever the
        // outcome, so an undeclared sprite is logged once and not at each visit to the page.
        if (!image->sprite && !image->looked_up && !image->src.empty() && resources)
        {
            image->looked_up = true;
            image->sprite = resources->ObtainSprite(image->src.c_str());
            if (!image->sprite)
                EngineLog("[guide] the sprite \"%s\" is not declared; the picture is left out", image->src.c_str());
        }
        if (!button || !image->sprite)
            continue;
        ShowControl(button, true);
        ShowControl(FindChild(button->GetParam("cover")), true);
        // The old tracks go first, so the button doesn't keep the picture of another page. If two
        // pictures of a page name the same position, the later one stays.
        button->ClearAnimations();
        for (int look = 0; look < kButtonLooks; ++look)
            button->AddAnimation(TAnimFrame(*image->sprite), nullptr);
        if (button->currentFrame < 0)
            button->currentFrame = 0;
        // The button takes the size of the sprite's region, so the area that can be clicked fits
        // the picture.
        button->frameX = static_cast<int>(image->sprite->regionX);
        button->frameY = static_cast<int>(image->sprite->regionY);
        button->width = static_cast<int>(image->sprite->regionW);
        button->height = static_cast<int>(image->sprite->regionH);
    }
}

void CStrategyGuide::OnImageClicked(CBaseGui* source)
{
    // The picture is taken from the clicked button itself, so the handler needs neither the slot
    // nor the page.
    CSprite* sprite = source ? source->GetCurrentSprite() : nullptr;
    if (!sprite)
        return;
    const std::string viewerName = GetParam("open_dialog");
    if (viewerName.empty())
        return;
    // A control of that name that is not a CXDialog counts as no viewer, and the click does
    // nothing.
    auto* viewer = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, viewerName.c_str()));
    if (!viewer)
        return;
    if (CBaseGui* picture = viewer->FindChild("MainBackGround"))
    {
        // SetSprite's own: one track of the sprite and its region as the rectangle (without its
        // virtual release, which would take the child's screen registration with it).
        picture->ClearAnimations();
        picture->AddAnimation(TAnimFrame(*sprite), nullptr);
        picture->currentTrack = 0;
        picture->currentFrame = 0;
        picture->frameX = static_cast<int>(sprite->regionX);
        picture->frameY = static_cast<int>(sprite->regionY);
        picture->width = static_cast<int>(sprite->regionW);
        picture->height = static_cast<int>(sprite->regionH);
    }
    // Opened last, so that the viewer already has the new picture when it appears.
    viewer->OpenDialog();
}

int CStrategyGuide::LineAt(float x, float y)
{
    CBaseGui* description = m_Description;
    if (!description || currentPage >= pages.size() || !pages[currentPage])
        return -1;
    const engVector at = description->GetPosition(true);
    if (x < at.x || y < at.y || x > at.x + static_cast<float>(description->width) ||
        y > at.y + static_cast<float>(description->height))
        return -1;
    float lineHeight = 0.0f;
    if (auto* rich = dynamic_cast<CRichText*>(description))
    {
        rich->LayoutLines();
        const size_t laidOut = rich->GetLines().size();
        lineHeight = laidOut ? rich->GetTextHeight() / static_cast<float>(laidOut) : 0.0f;
    }
    else if (auto* box = dynamic_cast<CTextBox*>(description))
        lineHeight = box->GetBitmapFont() ? box->GetBitmapFont()->GetHeight(1.0f, false) : 0.0f;
    // A font without height (or none) hits no line rather than dividing by zero.
    if (!(lineHeight > 0.0f))
        return -1;
    const float line = (y - at.y) / lineHeight;
    const auto& lines = pages[currentPage]->lines;
    return line < static_cast<float>(lines.size()) ? static_cast<int>(line) : -1;
}

void CStrategyGuide::UpdateInput(float dt)
{
    // Turns percent into a factor, 80 into 0.8. It has to come before the base update, which
    // handles the buttons at the scale they have then, and OnAnimationEnd may have left them at 1.
    for (int slot = 0; slot < kImageSlots; ++slot)
        if (CBaseGui* button = ImageButton(slot))
            button->SetScale(imageScale / 100.0f);
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();

    EngineRef engine;
    if (engine)
    {
        if (engine->Input_WasKeyPressed(VK_RIGHT))
            OnNextClicked();
        if (engine->Input_WasKeyPressed(VK_LEFT))
            OnPrevClicked();
        if (engine->Input_WasKeyPressed(VK_HOME))
            OnReturnBeginClicked();
        if (engine->Input_WasKeyPressed(VK_END))
            OnLastClicked();
    }
    // Taken after the keys, so the line is looked up on the page just turned to.
    const engVector mouse = GetDesignMousePos();
    const int line = LineAt(mouse.x, mouse.y);
    if (line >= 0)
    {
        const TGuideLine& hit = *pages[currentPage]->lines[static_cast<size_t>(line)];
        if (hit.is_link)
        {
            GuiGameLink().SetCurrentCursorByName(kLinkCursor);
            // The link's text and the page titles are compared after translation, so a contents
            // entry and its chapter heading must give exactly the same string. Without a match the
            // page stays.
            if (engine && engine->Input_WasKeyPressed(VK_LBUTTON))
                for (size_t i = 0; i < pages.size(); ++i)
                    if (pages[i] && pages[i]->title == hit.text)
                    {
                        currentPage = static_cast<unsigned>(i);
                        ShowPage();
                        break;
                    }
        }
    }
    // Applied at each update, so a change of notepadShown while the guide is open takes effect at
    // the next one.
    ShowControl(m_NotepadButton, notepadShown);
}

void CStrategyGuide::OnChildUpdated(CBaseGui* child)
{
    if (IsImageButton(child))
        child->SetScale(imageScale / 100.0f);
}

void CStrategyGuide::OnAnimationEnd(CBaseGui* child)
{
    CXDialog::OnAnimationEnd(child);
    if (IsImageButton(child))
        child->SetScale(1.0f);
}

void CStrategyGuide::OpenDialog()
{
    CXDialog::OpenDialog();
    if (CBaseGui* back = FindChild("BgBackGround"))
        back->SetAlpha(0);
    ShowControl(m_NotepadButton, notepadShown);
    // Read again because the current profile or its stored page may have changed since Init.
    if (CProfile* profile = CurrentProfile())
        currentPage = static_cast<unsigned>(std::max(0, StoredPage(profile->m_SaveLocation)));
    ShowPage();
}

void CStrategyGuide::CloseNow(int /*result*/)
{
    CXDialog::CloseNow(1);
    if (NotebookHooks().guideClosed)
        NotebookHooks().guideClosed();
    // The flag lasts for one showing; whoever wants the notepad button has to set it again after
    // the guide was closed.
    notepadShown = false;
    if (CProfile* profile = CurrentProfile())
        profile->SaveGame();
}

void CStrategyGuide::Render()
{
    CXDialog::Render();
    CBlackBlender::Render();
}

void CStrategyGuide::ReleaseResources()
{
    // Asked first, before the release below can change the answer.
    const bool shown = IsVisible();
    // The pointers are cleared before the base releases the controls they point to; ImageButton
    // then answers null until the next Init.
    for (CBaseGui*& button : m_ImageButtons)
        button = nullptr;
    m_Description = nullptr;
    m_NotepadButton = nullptr;
    CBaseGui::ReleaseResources();
    // An empty list is what makes the next Init read the file again.
    pages.clear();
    delete resources;
    // Set to null because the destructor deletes the pointer as well.
    resources = nullptr;
    // Init subscribes anew each time, so a subscription left here would handle each click twice.
    g_EventDispatcher.RemoveListener(this);
    if (shown)
        if (CProfile* profile = CurrentProfile())
            profile->SaveGame();
}
