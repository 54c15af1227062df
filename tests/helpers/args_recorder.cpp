// A companion program stand-in that records how it was started: its arguments, one a line, go into
// "<its own path>.args" (written to a temporary name first, so a reader never sees half a file).
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    const std::string target = std::string(argv[0]) + ".args";
    const std::string temp = target + ".part";
    {
        std::ofstream out(temp);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << "\n";
    }
    return std::rename(temp.c_str(), target.c_str()) == 0 ? 0 : 1;
}
