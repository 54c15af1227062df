// A program for tests of starting and stopping outside programs.
//   lm_fake_program exit <code> [<seconds>]   waits the seconds, then exits with the code
//   lm_fake_program touch <file> [<seconds>]  writes its arguments into the file, then waits
//   lm_fake_program <anything else ...>       records its arguments, one a line, into "<its own path>.args"
//                                             (written to a temporary name first, then renamed)
#include "record_args.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 64;
    const std::string cmd = argv[1];
    if (cmd != "exit" && cmd != "touch")
        return recordArguments(argc, argv);
    if (argc < 3)
        return 64;
    const double seconds = argc > 3 ? std::atof(argv[3]) : 0.0;
    if (cmd == "touch") {
        std::ofstream out(argv[2]);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << "\n";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    return cmd == "exit" ? std::atoi(argv[2]) : 0;
}
