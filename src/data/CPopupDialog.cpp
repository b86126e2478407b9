#include "data/CPopupDialog.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<CPopupDialog>& binding)
{
    binding.Element("name", &CPopupDialog::name);
    binding.Element("sprite", &CPopupDialog::sprite);
    binding.Element("font", &CPopupDialog::font);
    binding.Element("rect_top_left", &CPopupDialog::rect_top_left);
    binding.Element("rect_bottom_right", &CPopupDialog::rect_bottom_right);
    binding.Element("delta_text", &CPopupDialog::delta_text);
    binding.Element("offset", &CPopupDialog::offset);
    binding.Element("additional_sprites", &CPopupDialog::additional_sprites);
}
