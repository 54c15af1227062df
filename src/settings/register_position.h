#pragma once
// Where the issue register's last print run stopped: the side to continue on, the last printed row and
// the last printed issue number ([印字条件2] 前回印字面, 前回印字行, 前回印字終了番号 of PRTINIT.ini). A
// workstation that uses another computer's databases shares that computer's position: its PRTINIT.ini is
// read at the register's opening and written, with the local one, by the one writer below.

#include <QString>
#include <cstdint>
#include <functional>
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

// The file that keeps the position the workstations share: the host's with OtherPcDbUse 1, else the local.
QString RegisterPosition_Path();

// The position stored in `file` (0 for a missing key or file).
RegisterPosition RegisterPosition_Read(const QString& file);

// Whether a stored position is the one a run last knew (the side only where both have one).
bool RegisterPosition_Same(const RegisterPosition& a, const RegisterPosition& b);

enum class PositionResult {
    Written,
    Moved,  // the file no longer held the position the step expected: nothing written
    Failed, // a file could not be written: nothing written
};
struct PositionUpdate {
    PositionResult result = PositionResult::Failed;
    RegisterPosition stored; // the position the keeping file holds after the update
};

// Changes the position under the keeping file's lock from what that file holds then: `step` gets the
// stored position and returns the one to store, or nothing to leave it (Moved). The local copy follows in
// the same write (with OtherPcDbUse 1 both files are written or neither), and memory keeps it. `reached`,
// when given, runs once the new position is written and while it is synced, before it replaces the stored
// one: false leaves the files as they were (Failed). It does not run when the step moved nothing or the
// files could not be locked, read or written.
PositionUpdate RegisterPosition_Update(
    const std::function<std::optional<RegisterPosition>(const RegisterPosition& stored)>& step,
    const std::function<bool()>& reached = {});
// A run's step: from the position it last knew to the one its sheet reached; Moved when another workstation
// printed meanwhile. `reached` as above: the sheet going out, so that its position is stored only once it
// got there.
PositionUpdate RegisterPosition_Advance(const RegisterPosition& from, const RegisterPosition& to,
                                        const std::function<bool()>& reached = {});

// Writes the position whatever the files hold (the bulk reset of the issue numbers). False when a file
// could not be written (nothing written then).
bool RegisterPosition_Write(const RegisterPosition& pos);

} // namespace lm::settings
