#pragma once
// Where the issue register's last print run stopped: the side to continue on, the last printed row and
// the last printed issue number ([印字条件2] 前回印字面, 前回印字行, 前回印字終了番号 of PRTINIT.ini). A
// workstation that uses another computer's databases shares that computer's position: its PRTINIT.ini is
// read at the register's opening and written, with the local one, by the one writer below.

#include <QString>
#include <cstdint>
#include <optional>

namespace lm::settings
{

struct RegisterPosition {
    std::optional<int> side; // 1 back, 0 front; not written when unset
    int row = 0;
    int32_t lastNo = 0;
};

// PRTINIT.ini of the data folder.
QString RegisterPosition_LocalPath();
// PRTINIT.ini of the computer whose databases this workstation uses: its data folder is the database
// folder with its folder "DATABASE" (in any letter case) read as "Data"; empty unless OtherPcDbUse is 1.
QString RegisterPosition_HostPath();

// The position stored in `file` (0 for a missing key or file).
RegisterPosition RegisterPosition_Read(const QString& file);

// Writes the position into the local PRTINIT.ini and, with OtherPcDbUse 1, into the host's, each file
// replaced whole under its lock, and keeps it in the settings in memory. False when a file could not
// be written (the files written before stay written).
bool RegisterPosition_Write(const RegisterPosition& pos);

} // namespace lm::settings
