// Another workstation holding entries of a database's lock file: it takes one entry per computer name
// given, prints "held" and the slots, then "others " and the holders its last entry reads beside it, and
// keeps them until its standard input closes.
//   lm_ldb_holder <lock file> <computer>...
#include "platform/dao/lock_file.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString lockPath = QString::fromLocal8Bit(argv[1]);
    std::vector<std::unique_ptr<lm::dao::LockFileEntry>> held;
    std::printf("held");
    for (int i = 2; i < argc; ++i) {
        held.push_back(lm::dao::LockFileEntry::acquire(lockPath, QString::fromLocal8Bit(argv[i])));
        if (!held.back()) {
            std::fprintf(stderr, "no entry for %s\n", argv[i]);
            return 1;
        }
        std::printf(" %d", held.back()->slot());
    }
    std::printf("\nothers %s\n", held.back()->otherHolders().toUtf8().constData());
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
