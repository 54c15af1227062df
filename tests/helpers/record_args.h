#pragma once
// How the stand-in programs record the way they were started: their arguments, one a line, go into
// "<their own path>.args", written to a temporary name first so that a reader never sees half a file.
#include <cstdio>
#include <fstream>
#include <string>

inline int recordArguments(int argc, char** argv)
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
