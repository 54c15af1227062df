#pragma once
// Identification of the operating system at start-up: four values that other parts consult (the NT
// family's rules for printer forms, version-dependent settings and messages), recorded in the registry
// value User\WindowsName.
//
// Linux counts as a known, current system of the NT family (code 11): nothing is asked. On Windows the
// version goes through the version table, and a version the table does not know leads to the question
// whether to go on.

#include <QString>
#include <cstdint>

namespace lm::settings
{

struct OsInfo {
    uint8_t OsPlatform = 0; // 1 Windows 95/98/Me, 2 NT family (and Linux), 0 other
    uint8_t OsCode = 0;     // row of the version table; 0 not identified
    QString OsName;         // the system's own name
    QString OsShortName;    // the table's fixed name ("Unknown Windows" when not identified)
    void reset() { *this = OsInfo{}; }
};

OsInfo& osInfo();

// One row of the version table.
struct OsVersionRow {
    int code = 0;
    QString name = QStringLiteral("Unknown Windows");
};

// The row for a platform (1 or 2) and a version text "major.minor[.build]" ("6.1.7601" gives 8,
// "Windows 7"); code 0 and "Unknown Windows" when the table has none.
OsVersionRow OsVersion_Lookup(int platform, const QString& version);

// What a Windows system reports about itself.
struct OsFacts {
    int platform = 0;    // 1, 2 or another value
    QString version;     // "10.0.19045"
    QString caption;     // "Microsoft Windows 10 Pro" (NT family)
    QString servicePack; // platform 1: holds "A" on Windows 98 Second Edition
};

// Sets the four values from the facts, asks the user when the version is unknown and writes
// User\WindowsName. False when the user chose to end the program (nothing is written then).
bool OS_Apply(const OsFacts& facts);

// Identifies the running system. False when the user chose to end the program: the caller ends it
// at once, before any settings file is read.
bool OS_Check();

} // namespace lm::settings
