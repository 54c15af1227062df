// The Lumesta workshop system.
#include "app/main_entry.h"

int main(int argc, char** argv)
{
    return lm::app::runProgram(argc, argv);
}
