// A program that carries a file version, for the tests of reading program versions.
#include "platform/process/file_version.h"

LM_FILE_VERSION(3, 2, 7, 2)

int main()
{
    return 0;
}
