// The notebook's content files (pages, dossiers, objects, mechanisms) and the journal's file
// from arbitrary bytes, the kind picked by the first byte; each file is read twice and must
// give the same records, then the cards' flags, the found parts and the widgets' hover run.
#include "journal/CGlobalHelpDialog.h"
#include "journal/Notepad.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int kind = static_cast<int>(data[0] % 5);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (kind == 4)
    {
        Notepad journal;
        const bool first = journal.LoadFromText(text.data(), text.size(), "fuzz.xml");
        const size_t roots = journal.roots.size();
        if (first != journal.LoadFromText(text.data(), text.size(), "fuzz.xml") || roots != journal.roots.size())
            std::abort();
        for (auto& root : journal.roots)
        {
            root->UpdateHover(10.0f, 10.0f);
            root->FindHovered();
        }
        journal.currentLayer = 0;
        journal.OnCheckLayer();
        return 0;
    }
    CGlobalHelpDialog notebook;
    const bool first = notebook.LoadContentFromText(kind, text.data(), text.size(), "fuzz.xml");
    const size_t counts[] = {notebook.pages.size(), notebook.dossiers.size(), notebook.objects.size(),
                             notebook.mechanisms.size()};
    if (first != notebook.LoadContentFromText(kind, text.data(), text.size(), "fuzz.xml"))
        std::abort();
    const size_t again[] = {notebook.pages.size(), notebook.dossiers.size(), notebook.objects.size(),
                            notebook.mechanisms.size()};
    if (counts[kind] != again[kind])
        std::abort();
    notebook.RefreshDossiers();
    notebook.ApplyObjectStates(text.substr(0, 16));
    notebook.SetObjectFound(text.substr(0, 4));
    notebook.currentDossier = 0;
    notebook.TurnPage(1);
    return 0;
}
