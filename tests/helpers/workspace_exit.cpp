// A workstation that ends without the program's reset: its workspace and a database opened through it
// are held by objects made before main, so that they close in the static destructors at exit, after the
// store's own function-local objects were made (and so are destroyed before them).
//   lm_workspace_exit <workspace folder> <database file>
#include "platform/dao/dao.h"

#include <cstdio>
#include <memory>

namespace
{
std::unique_ptr<lm::dao::Workspace> workspace;
std::shared_ptr<lm::dao::Database> database;
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    workspace = std::make_unique<lm::dao::Workspace>(QString::fromLocal8Bit(argv[1]));
    database = workspace->openDatabase(QString::fromLocal8Bit(argv[2]), QStringLiteral("db"));
    database->openQuery(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    std::printf("open\n");
    std::fflush(stdout);
    return 0;
}
