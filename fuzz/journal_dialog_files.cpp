// The journal's close-up and collection dialogs' files from arbitrary bytes, the kind picked by
// the first byte: dossier and mechanism sheets, collections, the collection-info board and the
// global objects' pictures. Each file is read twice and must give the same records; then the
// lookups, the pages and the board's clicks run on what was read.
#include "journal/CCollectionDialog.h"
#include "journal/CCollectionInfoDialog.h"
#include "journal/CDossierDialog.h"
#include "journal/CMechanismDialog.h"
#include "journal/dialogs/CGlobalObjectDialog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

template <class Dialog>
void Sheets(const std::string& text)
{
    Dialog dialog;
    const bool first = dialog.LoadDossiersFromText(text.data(), text.size(), "fuzz.xml");
    const size_t count = dialog.SheetCount();
    Check(first == dialog.LoadDossiersFromText(text.data(), text.size(), "fuzz.xml"));
    Check(count == dialog.SheetCount());
    Check(!dialog.HasDossier(""));
    dialog.ShowDossier(text.substr(0, 8));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int kind = static_cast<int>(data[0] % 5);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (kind)
    {
    case 0:
        Sheets<CDossierDialog>(text);
        break;
    case 1:
        Sheets<CMechanismDialog>(text);
        break;
    case 2:
    {
        CCollectionDialog dialog;
        const bool first = dialog.LoadCollectionsFromText(text.data(), text.size(), "fuzz.xml");
        const size_t count = dialog.CollectionCount();
        Check(first == dialog.LoadCollectionsFromText(text.data(), text.size(), "fuzz.xml"));
        Check(count == dialog.CollectionCount());
        dialog.HasCollection(text.substr(0, 4));
        for (int page = -1; page <= static_cast<int>(count); ++page)
            dialog.ShowPage(page);
        break;
    }
    case 3:
    {
        CCollectionInfoDialog dialog;
        const bool first = dialog.LoadObjectsFromText(text.data(), text.size(), "fuzz.xml");
        const size_t count = dialog.Objects().size();
        Check(first == dialog.LoadObjectsFromText(text.data(), text.size(), "fuzz.xml"));
        Check(count == dialog.Objects().size());
        dialog.HandleClicks(10.0f, 10.0f, true);
        dialog.UpdateIdleMovies(100.0f);
        dialog.RearmIdleMovie(text.substr(0, 4));
        break;
    }
    default:
    {
        CGlobalObjectDialog dialog;
        const bool first = dialog.LoadImagesFromText(text.data(), text.size(), "fuzz.xml");
        const size_t count = dialog.Images().Images.size();
        Check(first == dialog.LoadImagesFromText(text.data(), text.size(), "fuzz.xml"));
        Check(count == dialog.Images().Images.size());
        dialog.ChooseShownImages();
        break;
    }
    }
    return 0;
}
