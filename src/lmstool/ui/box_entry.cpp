#include "lmstool/ui/box_entry.h"

#include "controls/ImText.h"

namespace lm
{

void BoxEntry_Take(ImText* box, print::Box which)
{
    box->setMaxLength(print::Box_LimitBytes(which));
    box->setMaxChars(print::Box_Limit(which).chars);
}

} // namespace lm
