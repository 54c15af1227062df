// A workstation opening the certificate screen, as far as the print lock goes:
//   lm_hoteki_lock_taker <database folder> <terminal name>
// Waits for one line on its standard input (so that several start together), then takes the lock.
// Exit code 0 when it holds the lock, 1 when another terminal does (its name on standard output),
// 2 on a bad call or when the folder takes no marker.
#include "certificate/screen/print_lock.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    QTextStream in(stdin);
    in.readLine();
    QString holder;
    switch (lm::certificate::PrintLock_Take(args[1], args[2], holder)) {
    case lm::certificate::PrintLockTake::Taken:
        return 0;
    case lm::certificate::PrintLockTake::HeldByOther:
        std::fputs(holder.toUtf8().constData(), stdout);
        return 1;
    case lm::certificate::PrintLockTake::Failed:
        break;
    }
    return 2;
}
