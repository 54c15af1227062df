#pragma once
// The command line of the demo simulators started by hand: `<tool> <folder> [seconds]`, the folder they
// watch and how long after a file was written they answer it.

#include <QDir>
#include <QStringList>
#include <QTextStream>
#include <optional>

struct DemoSimArgs {
    QDir folder;
    int delayMs = 0;
};

// The folder and delay, or nothing after the usage line when the folder is missing.
inline std::optional<DemoSimArgs> demoSimArgs(const QStringList& args, QTextStream& out, const char* usage,
                                              int defaultSeconds)
{
    if (args.size() < 2) {
        out << "usage: " << usage << "\n";
        return std::nullopt;
    }
    return DemoSimArgs{QDir(args[1]), (args.size() > 2 ? args[2].toInt() : defaultSeconds) * 1000};
}
