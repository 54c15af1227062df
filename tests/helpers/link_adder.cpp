// A workstation linking parts to record-book items, as its own process, for the test of several
// part-link screens adding links at once:
//
//   lm_link_adder <datadir> <dbdir> <terminal> <barrier-dir> <count>
//       writes "<barrier-dir>/<terminal>.ready", waits (bounded) for "<barrier-dir>/go", then adds <count>
//       links of the private-passenger kind, link i with the part "<terminal>-<i>" on item i, each as the
//       screen adds one. Exit code 0 when every link was added.

#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "store/part_links.h"

#include "barrier.h"

#include <QCoreApplication>

using namespace lm;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    const QString terminal = args[3];
    const QString barrier = args[4];
    const int count = args[5].toInt();
    env::setComputerName(terminal);
    // Another workstation's link holds the parts master for a moment: the wait box closes by itself.
    setUnattendedWaitLimitMs(60000);
    const PartLinkPlace place{PartLinks_File(args[1]), PartLinks_Section(0),
                              args[2] + QStringLiteral("/部品マスター.mdb"), PartLinks_PartsTable(0)};
    if (!Barrier_Pass(barrier, terminal))
        return 4;
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        PartLink l;
        l.code = terminal + u'-' + QString::number(i);
        l.name = l.code;
        l.position = i;
        l.mark = LinkMarkCode(0);
        if (PartLinks_Add(place, l) != LinkChange::Done)
            ++failed;
    }
    return failed == 0 ? 0 : 10 + failed;
}
