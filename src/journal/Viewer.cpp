/*
 * Shows one page at a time from a list of borrowed pictures, with that page's texts drawn over it.
 * The pictures and the text lists are parallel: pageIndex picks the entry from both. Init finds
 * the buttons and subscribes to their clicks, which move pageIndex and end in Refresh, where the
 * number text and the button states are brought up to date. Drawing reads only pageIndex and the
 * two lists, so filling the viewer needs no Refresh until it opens.
 */
#include "journal/Viewer.h"

#include "gui/CButton.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "engine/engDrawHelpers.h"
#include "gui/GuiIds.h"

#include <cstdio>

namespace
{
constexpr size_t kNumberBuffer = 128;

// The subscriptions pass this as a Viewer pointer, so the void pointer has to be cast back to
// exactly that type.
Viewer* AsViewer(void* listener) { return static_cast<Viewer*>(listener); }

void SetButton(CButton* button, bool enabled)
{
    if (!button)
        return;
    button->SetVisible(true);
    button->SetEnabled(enabled);
    button->SetState(enabled ? CButton::Normal : CButton::Disabled);
}
} // namespace

// Layout texts are outside input: only integer conversions with small flags and widths take
// the two numbers, so a format can neither read past its arguments nor overflow the buffer.
std::string FormatTwoNumbers(const std::string& format, int first, int second, size_t limit)
{
    std::string out;
    const int numbers[2] = {first, second};
    int used = 0;
    // Copies plain text and rebuilds each conversion piece by piece, so that snprintf only sees a
    // spec made here. With the numbers 2 and 5, "%d/%d" gives "2/5" and "%02d" gives "02".
    for (size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%')
        {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%')
        {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        std::string spec = "%";
        while (j < format.size() && std::string_view("-+ 0#").find(format[j]) != std::string_view::npos)
            spec += format[j++];
        // Two digits limit the width to 99, so one converted number fits the 128-byte buffer:
        // "%150d" is handled as "%15d".
        size_t digits = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && digits < 2)
        {
            spec += format[j++];
            ++digits;
        }
        while (j < format.size() && format[j] >= '0' && format[j] <= '9')
            ++j; // wider fields are cut to two digits
        if (j < format.size() && (format[j] == 'd' || format[j] == 'i' || format[j] == 'u') && used < 2)
        {
            // The numbers are signed ints, so %u is printed as %d to match the argument's type.
            spec += format[j] == 'u' ? 'd' : format[j];
            char buffer[128];
            std::snprintf(buffer, sizeof buffer, spec.c_str(), numbers[used++]);
            out += buffer;
        }
        // Leaves i on the character that ended the spec, and the loop's own step then passes it. A
        // spec cut off by the end of the text ends the loop.
        i = j < format.size() ? j : format.size();
    }
    // The limit counts a terminating zero, as a buffer size does: 128 keeps at most 127
    // characters. A limit of 0 means no cut.
    if (limit > 0 && out.size() > limit - 1)
        out.resize(limit - 1);
    return out;
}

// The click subscriptions hold this pointer, so they have to go before the object does.
Viewer::~Viewer() { g_EventDispatcher.RemoveListener(this); }

// Pages, texts and child pointers are left out: the children belong to the other dialog, and Init
// finds the copy's own.
Viewer::Viewer(const Viewer& other) : CXDialog(other), loop(other.loop) {}

void Viewer::Init()
{
    CXDialog::Init();
    prevButton = dynamic_cast<CButton*>(FindChild(GetParam("btn_prev")));
    nextButton = dynamic_cast<CButton*>(FindChild(GetParam("btn_next")));
    numberText = FindChild(GetParam("tb_number"));
    if (prevButton)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(prevButton), this,
                                    [](uintptr_t, void* l) { AsViewer(l)->PrevPage(); }, false);
    if (nextButton)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(nextButton), this,
                                    [](uintptr_t, void* l) { AsViewer(l)->NextPage(); }, false);
    // An empty parameter means no looping, whatever ParseBool makes of an empty text.
    loop = ParseBool(GetParam("loop").c_str()) && !GetParam("loop").empty();
}

void Viewer::OpenDialog()
{
    CXDialog::OpenDialog();
    Refresh();
}

void Viewer::CloseNow(int /*result*/) { CXDialog::CloseNow(1); }

void Viewer::ReleaseResources()
{
    numberText = nullptr;
    prevButton = nullptr;
    nextButton = nullptr;
    pages.clear();
    pageIndex = 0;
    g_EventDispatcher.RemoveListener(this);
    CBaseGui::ReleaseResources();
}

void Viewer::ClearPages()
{
    pages.clear();
    // The old index could lie past the end of the next, shorter list, so a new filling starts at
    // the first page.
    pageIndex = 0;
}

void Viewer::ClearTexts() { textLists.clear(); }

void Viewer::AddPage(CSprite* sprite)
{
    if (sprite)
        pages.push_back(sprite);
}

// A null list is kept, since it holds the place of a page without texts; leaving it out would
// shift the later lists onto the wrong pages.
void Viewer::AddTextList(std::vector<StaticText>* list) { textLists.push_back(list); }

// With three pages, a step from index 2 goes to 0 when looping and stays at 2 otherwise. With no
// pages, count - 1 is -1, which the second check lifts to 0.
void Viewer::NextPage()
{
    const int count = static_cast<int>(pages.size());
    ++pageIndex;
    if (pageIndex >= count)
        pageIndex = loop ? 0 : count - 1;
    if (pageIndex < 0)
        pageIndex = 0;
    Refresh();
}

void Viewer::PrevPage()
{
    const int count = static_cast<int>(pages.size());
    --pageIndex;
    // With three pages, a step back from index 0 goes to 2 when looping and stays at 0 otherwise.
    if (pageIndex < 0 || pageIndex >= count)
        pageIndex = loop ? count - 1 : 0;
    if (pageIndex < 0)
        pageIndex = 0;
    Refresh();
}

void Viewer::Refresh()
{
    const int count = static_cast<int>(pages.size());
    if (numberText)
    {
        // The numbers go in first and the finished text is then looked up in the localisation
        // table. Pages are counted from 1 for the player.
        const std::string number = FormatTwoNumbers(numberText->GetParam("default_text"), pageIndex + 1, count,
                                                    kNumberBuffer);
        numberText->SetText(g_LocalizationTable.GetText(number.c_str()));
    }
    // When looping, both directions lead somewhere, so the buttons are left as they are. Otherwise
    // the first page disables the previous button and the last page the next one; a single page
    // disables both.
    if (loop)
        return;
    SetButton(prevButton, pageIndex != 0);
    SetButton(nextButton, pageIndex + 1 < count);
}

void Viewer::RenderPage(const engVector& position)
{
    if (pageIndex >= 0 && pageIndex < static_cast<int>(pages.size()))
        DrawSpriteTinted(pages[static_cast<size_t>(pageIndex)], position.x, position.y, 0.0f, 1.0f, 1.0f);
    // There may be fewer text lists than pages, so this index is checked on its own.
    if (pageIndex >= 0 && pageIndex < static_cast<int>(textLists.size()) && textLists[static_cast<size_t>(pageIndex)])
        for (StaticText& text : *textLists[static_cast<size_t>(pageIndex)])
            if (!text.displayText.empty())
                text.Render(&position, nullptr, nullptr, nullptr);
}

void Viewer::Render()
{
    CXDialog::Render();
    // With renderChild set, the page is not drawn here; OnGuiAnimationEnd draws it at the position
    // it is given.
    if (!renderChild && visible)
        RenderPage(GetPosition(true));
}

void Viewer::OnGuiAnimationEnd(const engVector* position)
{
    if (position)
        RenderPage(*position);
}
