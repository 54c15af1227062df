// Another workstation that holds the databases of a folder: it takes an exclusive lock on every ".mdb"
// file there (no other program can read or write them meanwhile), prints "held" and keeps the locks until
// its standard input closes. With "read" it holds a read transaction on each instead (others read, and
// no commit of theirs goes through meanwhile).
//   lm_db_holder <database folder> [read]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "read") == 0))
        return 2;
    const char* take = argc == 3 ? "BEGIN; SELECT count(*) FROM sqlite_master" : "BEGIN EXCLUSIVE";
    std::vector<sqlite3*> held;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : dir.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(dir.filePath(name)).constData(), &db, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK ||
            sqlite3_exec(db, take, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "cannot hold %s\n", qPrintable(name));
            return 1;
        }
        held.push_back(db);
    }
    std::printf("held %d\n", int(held.size()));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    for (sqlite3* db : held)
        sqlite3_close(db);
    return 0;
}
