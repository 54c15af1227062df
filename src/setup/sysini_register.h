#pragma once
// 登録 and 中断 of 動作環境. The registration first runs the checks that can stop it (nothing is written
// before both have passed), then builds its writes as a plan: one list of keys per settings file, the
// registry values, and the steps that follow (brake unit, branch order, ports). Each file is written once;
// a file that cannot be written is reported and the screen stays open. The cancel writes no key.

#include "lmstool/link_programs.h"
#include "platform/ini/ini_file.h"
#include "setup/meas_file.h"
#include "setup/sysini_share.h"
#include "setup/sysini_snapshot.h"

#include <functional>
#include <optional>

namespace lm::setup
{

struct SysIniPlan {
    QString sysIniFile, prtIniFile, mesIniFile;
    QList<ini::ProfileKey> sysinit, prtinit, mesinit;
    QList<RegistryValue> registry;
    QList<std::pair<QString, QList<ini::ProfileKey>>> sideFiles; // the BACKUP.LOG files
    QString DataBaseDir;                                         // the database folder this registration sets
    std::optional<int> brakeUnit;                       // the unit the line's brake limits are converted to
    bool romQuestion = false;                           // the controller's ROM asked about after that
    std::optional<std::pair<QString, QString>> ecoCopy; // MESINIT.ini and the exchange folder it goes to
    bool PortsChanged = false;
};

// Where a registration goes: the program's files, registry and ports; tests record instead.
struct SysIniSink {
    std::function<bool(const QList<ini::ProfileKey>& keys, const QString& file)> writeIni;
    // Several files as one write: all of them change or none.
    std::function<ini::WriteReport(const QList<ini::FileWrite>& writes)> writeFiles;
    std::function<void(const QString& section, const QString& key, const QString& value)> saveSetting;
    std::function<bool(int& lineKind, int& hhcKind)> openPorts;
    PathProbe exists;
    // The program's files and registry, and the ports opened through `openPorts` (the line link's, which
    // the screen is handed when the program registers it).
    static SysIniSink program(std::function<bool(int& lineKind, int& hhcKind)> openPorts);
};

// Keeps what the registration would write to SYSINIT.ini and PRTINIT.ini once the pages are filled.
void SysIni_Opened(SysIniSnapshot& s);

// Steps 2 to 13: the checks, then every write the registration makes. Nothing when a check stops it.
std::optional<SysIniPlan> SysIni_Plan(SysIniSnapshot& s, const SysIniSink& sink);
// Writes a plan: SYSINIT.ini, PRTINIT.ini and the side files (the BACKUP.LOG files, the tools' files) in
// one write, all of them or none (each only with what the screen changed since it opened), the registry
// values, the marker files, then the brake unit, the ROM question and the line's MESINIT.ini keys (once; a
// failure there is reported as one after the settings were registered, and the registration goes on, as
// the conversion's own), the branch order and the ports.
RegisterResult SysIni_Apply(SysIniSnapshot& s, const SysIniPlan& plan, const SysIniSink& sink);
RegisterResult SysIni_Register(SysIniSnapshot& s, const SysIniSink& sink);
// 登録 as the screen applies it: it closes once everything was written; a refusal leaves the focus request
// in the snapshot.
ScreenOutcome<> SysIniFlow_Register(SysIniSnapshot& s, const SysIniSink& sink);

// After every close has read the settings again: with the alignment diagnosis on, a line kind outside
// the ZEDA family switches it off in both line files and closes the alignment program; otherwise a changed
// connection mode is told to the alignment program, which is started again.
void AlignDiagnosis_AfterClose(int connectModeBefore, const CompanionPorts& companions);

// Every close: the stored settings back into memory, the alignment diagnosis after it, and the
// vehicle-photo program started or closed as the stored settings say.
void SysIni_Closed(const CompanionPorts& companions);

// 設定: the vehicle-photo program's settings screen.
void SysIni_PhotoSettings(const CompanionPorts& companions);

// 中断: without a modem the stored port numbers are written again and the ports reopened; no key else.
void SysIni_Cancel(const SysIniSnapshot& s, const SysIniSink& sink);

} // namespace lm::setup
