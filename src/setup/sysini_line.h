#pragma once
// Page 4 of 動作環境 (動作設定-5): the inspection-line connection, the port numbers and the line's shared
// folders. The line rules bring the whole page into line with the line kind K, the protocol P, the
// two-line switch T and the handheld kind H of page 0; the registration writes the line keys, after
// adopting the settings of the computer through which the line is reached (kind 5).

#include "platform/ini/ini_file.h"
#include "setup/sysini_snapshot.h"

#include <QList>
#include <optional>

namespace lm::setup
{

const QStringList& Line_KindRows();

// The page from the settings in memory (the rules wait for the end of the first activation).
void Line_Fill(SysIniSnapshot& s);

// The line rules: protocol, frames, options, captions, labels and the four messages.
void LinePage_Arrange(SysIniSnapshot& s);
// The reservation-count box for the chosen kind (5: the kind in force); with reset its value too.
void ReserveCountBox_Set(SysIniSnapshot& s, bool reset);

// The change handlers of the line kind list, the protocol group and the option boxes.
void Line_KindChange(SysIniSnapshot& s);
void Line_ProtocolChange(SysIniSnapshot& s);
void Line_OptionChange(SysIniSnapshot& s, int index);

// Leaving a folder box of the page: trimmed, a folder text gets its final separator, blanks stay empty.
void Line_FolderLeave(SysIniSnapshot& s, int index, const QString& text);
// Leaving the reservation-count box: more than 21 asks first; No gives back the count shown when the box
// got the focus.
void ReserveCount_Leave(SysIniSnapshot& s, int typed, int atFocus);
// A count typed outside what the box takes (20 to 250) is named; the box keeps what it showed.
void ReserveCount_OutOfRange();

// The line folders of keys 73 and 74 of the line computer's SYSINIT.ini as this computer reaches them.
QString LineFolder_Derive(const QString& value, const QString& lineComputerFolder);

// Registration step 8, first part: with kind 5 newly chosen, the line computer's settings are taken
// over (its kind and protocol for a networked ZEDA line, with the folders that exist here; its
// in-house criteria, two-line switch and reservation count). An unreadable file is reported and
// nothing is taken over. Page 4 is shown.
void Line_Adopt(SysIniSnapshot& s);
// Registration step 8, the keys of [動作条件].
QList<ini::ProfileKey> Line_Keys(const SysIniSnapshot& s);
// Registration step 10, after a change of the line kind against the kind in force before (`oldKind`):
// the brake unit the line's limits are to be converted to (with the question for a CRT line), whether
// the controller's ROM is to be asked about (a change to V50, asked once the limits are converted), and
// the MESINIT.ini key of the smoke tester.
struct LineKindStep {
    std::optional<int> brakeUnit;
    bool romQuestion = false;
    QList<ini::ProfileKey> mesKeys;
};
LineKindStep Line_KindChangeStep(const SysIniSnapshot& s, int oldKind);
// The ROM question of a change to V50: the speedometer key of MESINIT.ini, "1" when the ROM is new enough.
ini::ProfileKey Line_RomKey();

} // namespace lm::setup
