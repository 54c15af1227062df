// A companion program stand-in that records how it was started: its arguments, one a line, go into
// "<its own path>.args" (written to a temporary name first, so a reader never sees half a file).
#include "record_args.h"

int main(int argc, char** argv)
{
    return recordArguments(argc, argv);
}
