// Forward declarations that record headers need to declare their XML members
// without pulling in TinyXML or the binding templates.
#pragma once

template <class T>
class MemberTiXmlBinding;
