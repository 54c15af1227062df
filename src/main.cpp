// The Lumesta workshop system.
#include "app/main_entry.h"
#include "platform/process/file_version.h"

LM_FILE_VERSION(LM_VERSION_MAJOR, LM_VERSION_MINOR, 0, LM_VERSION_PATCH)

int main(int argc, char** argv)
{
    return lm::app::runProgram(argc, argv);
}
