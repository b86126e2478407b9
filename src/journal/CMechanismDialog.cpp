/*
 * Sets up the dossier sheet code for mechanism sheets through constructor arguments alone.
 */
#include "journal/CMechanismDialog.h"

namespace
{
constexpr int kMechanismSection = 3;
} // namespace

CMechanismDialog::CMechanismDialog()
    : CDossierDialog(TSheetKind{"Data", "Mechanism", "BTN_MECHANISM", kMechanismSection, "[mechanism]"})
{
}
