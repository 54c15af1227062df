#include "print/print_target.h"
#include "store/things.h"

namespace lm::area
{
// AllDB_Close() is called by the flow, not here; Msg_Exclamation asks through it.
/* print::usePrinterTarget(); */
void Quiet_Show(Shown& s, const ThingRec& rec)
{
    s.caption = QStringLiteral("Thing_Access(0) 印刷");
    s.db = ThingDb::Kakushu;
    s.width = Thing_Width(3);
    s.colour = print::vbRGB(0, 0, 255);
    s.table = kThingTable;
    s.flow.AllDB_Close();
    s.other->storeState();
    Other::Thing_Access(rec);
    s.valid = line::Frame_Check(s.frame) == 0;
    Status_Show(rec.name);
    s.done = helper(2);
}
} // namespace lm::area
