// The Lumesta workshop system.
#include "app/main_entry.h"
#include "app/server_wait_notice.h"
#include "platform/process/file_version.h"
#include "store/db_wait.h"

#include <cstring>

LM_FILE_VERSION(LM_VERSION_MAJOR, LM_VERSION_MINOR, 0, LM_VERSION_PATCH)

int main(int argc, char** argv)
{
    // Started by the program itself as the notice of a wait on the file server.
    if (argc > 1 && std::strcmp(argv[1], lm::Db_ServerWaitSwitch) == 0)
        return lm::app::ServerWaitNotice_Run(argc, argv);
    return lm::app::runProgram(argc, argv);
}
