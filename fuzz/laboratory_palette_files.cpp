// The laboratory file and the palette file from arbitrary bytes, the kind picked by the first
// byte; each is read twice and must give the same records, then the lookups and hit tests run.
#include "journal/dialogs/CLaboratoryDialog.h"
#include "journal/dialogs/CXPalette.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
    {
        CLaboratoryDialog lab;
        const bool first = lab.LoadLaboratoryText(text.data(), text.size(), "fuzz.xml");
        const size_t count = lab.desc.Objects_Descs.size();
        if (first != lab.LoadLaboratoryText(text.data(), text.size(), "fuzz.xml") ||
            count != lab.desc.Objects_Descs.size() || lab.objects.size() != count)
            std::abort();
        for (const TLabDesc& object : lab.desc.Objects_Descs)
        {
            if (object.money < 0 || lab.FindItem(object.name) == nullptr)
                std::abort();
            CLaboratoryDialog::DependenciesMet(object);
            CLaboratoryDialog::CanAfford(object);
        }
        lab.RebuildList();
        lab.BuyItem();
        return 0;
    }
    CXPalette palette;
    const bool first = palette.LoadPaletteText(text.data(), text.size(), "fuzz.xml");
    const size_t brushes = palette.desc.Brushes.size();
    if (first != palette.LoadPaletteText(text.data(), text.size(), "fuzz.xml") || brushes != palette.desc.Brushes.size())
        std::abort();
    engVector grab;
    palette.HitTestRect(10.0f, 10.0f);
    palette.HitTestBrush(engVector(10.0f, 10.0f), &grab);
    palette.HitTestPaint(engVector(10.0f, 10.0f));
    palette.HitTestBigBack(engVector(10.0f, 10.0f));
    return 0;
}
