// A workstation that ends without the program's reset, inside a read shared by its databases: its
// workspace, a database opened through it and the shared read are held by objects made before main, so
// that they end in the static destructors at exit, after the store's own function-local and thread objects
// were made (and so are destroyed before them).
//   lm_workspace_exit <workspace folder> <database file>
#include "platform/dao/dao.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace
{
std::unique_ptr<lm::dao::Workspace> workspace;
std::shared_ptr<lm::dao::Database> database;
std::optional<lm::dao::Workspace::ReadTogether> reading;
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    workspace = std::make_unique<lm::dao::Workspace>(QString::fromLocal8Bit(argv[1]));
    database = workspace->openDatabase(QString::fromLocal8Bit(argv[2]), QStringLiteral("db"));
    reading.emplace(*workspace);
    database->openQuery(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    std::printf("open\n");
    std::fflush(stdout);
    return 0;
}
