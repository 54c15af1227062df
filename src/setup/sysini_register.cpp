#include "setup/sysini_register.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/line_markers.h"
#include "base/messages.h"
#include "line/comm_ports.h"
#include "line/line_state.h"
#include "lmstool/link_programs.h"
#include "measure/brake_standards.h"
#include "platform/registry/registry.h"
#include "settings/ini_reader.h"
#include "settings/mesinit_keys.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "setup/branch_order.h"
#include "setup/sysini_aids.h"
#include "setup/sysini_basic.h"
#include "setup/sysini_line.h"
#include "setup/sysini_link.h"
#include "setup/sysini_masters.h"
#include "setup/sysini_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::setup
{

namespace sysinit = settings::sysinit;

namespace
{

const QString kTitle = QStringLiteral("動作環境");

QString handheldKindOf(const QList<ini::ProfileKey>& keys)
{
    const QString name = settings::sysIni().SysIniKey.value(sysinit::kHhcType);
    for (const ini::ProfileKey& k : keys)
        if (k.section == sysinit::kOperation && k.key == name)
            return k.value;
    return QString();
}

// Step 13's test: a setting that concerns the serial ports changed.
bool portsChanged(const SysIniSnapshot& s, int newHhc)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    const int inForce = sys.LineCpu(), chosen = s.lineKind.toInt();
    const bool networkedZeda = (chosen == 4 || chosen == 7) && s.protocol == QStringLiteral("1");
    return ((inForce == 3 || inForce == 5) && chosen != 3 && chosen != 5 && !networkedZeda) ||
           (sys.HhcType() != 1 && newHhc == 1) || s.ctx.ComPortNo != s.ChosenPorts ||
           sys.LineDouble != s.line[LoTwoLines].value;
}

void writeKindsInForce(const SysIniSink& sink, const QString& file, int lineKind, int hhcKind)
{
    const QStringList& key = settings::sysIni().SysIniKey;
    sink.writeIni({{sysinit::kOperation, key.value(sysinit::kHhcType), QString::number(hhcKind)},
                   {sysinit::kOperation, key.value(sysinit::kLineCpu), QString::number(lineKind)}},
                  file);
}

bool lineNameFiles(const SysIniSnapshot& s)
{
    const int k = s.lineKind.toInt();
    if (!((k == 4 || k == 7) && s.protocol == QStringLiteral("1")))
        return true;
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        const QString folder = cfgpath::join(s.ctx.ProgramDir, QStringLiteral("K7用CF/LINE%1").arg(i + 1));
        const QString file = cfgpath::join(folder, QStringLiteral("PCNAME.txt"));
        if (!FolderMake(folder) || !LineHostFile_Write(file, Path_HostName(s.folder[size_t(i)]))) {
            Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") + QDir::toNativeSeparators(file) +
                                QStringLiteral("]を作成できません｡"),
                            kTitle);
            ok = false;
        }
    }
    return ok;
}

void keepEmptyKeys(QList<ini::ProfileKey>& keys)
{
    for (ini::ProfileKey& k : keys)
        if (k.value.isNull())
            k.value = QStringLiteral("");
}

} // namespace

SysIniSink SysIniSink::program()
{
    SysIniSink sink;
    sink.writeIni = [](const QList<ini::ProfileKey>& keys, const QString& file) {
        return ini::WriteProfileKeys(keys, file);
    };
    sink.saveSetting = [](const QString& section, const QString& key, const QString& value) {
        registry::SaveSetting(section, key, value);
    };
    sink.openPorts = [](int& lineKind, int& hhcKind) {
        return line::CommPort_Open(lineKind, hhcKind, false);
    };
    sink.exists = [](const QString& path) {
        const QString local = cfgpath::toLocal(path);
        return !local.isEmpty() && QFileInfo::exists(local);
    };
    return sink;
}

std::optional<SysIniPlan> SysIni_Plan(SysIniSnapshot& s, const SysIniSink& sink)
{
    // Steps 1 and 2: the ai21 host and the database location; both checks come before any write.
    SysIniPlan plan;
    if (!HostLink_CheckSave(s, plan.registry))
        return std::nullopt;
    const std::optional<QString> dbDir = Share_Check(s, sink.exists);
    if (!dbDir || !BackupPaths_Recheck(s))
        return std::nullopt;
    plan.DataBaseDir = *dbDir;
    const settings::SysIniSettings& sys = settings::sysIni();
    plan.sysIniFile = cfgpath::join(s.ctx.DataDir, sysinit::kFileName);
    plan.prtIniFile = cfgpath::join(s.ctx.DataDir, settings::prtinit::kFileName);
    // Through another computer the line's MESINIT.ini is the one in the folder typed on page 4; a folder
    // this computer does not reach names no file (never one in the working folder).
    const QString mesFolder = sys.LineCpu() == 5 ? cfgpath::toLocal(s.folder[2]) : s.ctx.DataDir;
    plan.mesIniFile =
        mesFolder.isEmpty() ? QString() : cfgpath::join(mesFolder, settings::mesinit::kLine1File);
    plan.registry.append({QStringLiteral("Path"), QStringLiteral("DataBaseDir"), plan.DataBaseDir});

    // Step 4: page 0.
    plan.sysinit << Basic_Keys(s);
    plan.registry.append({QStringLiteral("Setting"), QStringLiteral("RefreshTime"), Basic_RefreshTime(s)});
    // Step 5: page 1 (the address databases are made when the plan is written).
    plan.sysinit << Masters_Keys(s);
    // Step 6: page 2.
    plan.sysinit << Aids_Keys(s);
    // Step 7: the outside link and the option tools.
    plan.sysinit << Tools_ExchangeKeys(s) << Link_Keys(s) << Tools_ReaderKeys(s);
    plan.registry.append({QStringLiteral("Path"), QStringLiteral("CSVDataDir"), s.ecoDir});
    plan.sideFiles << Tools_Files(s);
    // Step 8: the line, after the line computer's settings are taken over.
    Line_Adopt(s);
    plan.sysinit << Line_Keys(s);
    const QString names[4] = {QStringLiteral("Line1_SharedDir"), QStringLiteral("Line2_SharedDir"),
                              QStringLiteral("OtherPC_MesinitDir"),
                              QStringLiteral("OtherUserLineTempRecvDir")};
    for (int i = 0; i < 4; ++i)
        plan.registry.append({QStringLiteral("Path"), names[i], s.folder[size_t(i)]});
    // Step 9: page 5.
    plan.sysinit << Backup_Keys(s) << Share_Keys(s);
    plan.sideFiles << BackupLog_Writes(s, plan.DataBaseDir);
    // Step 10: the line kind's consequences in MESINIT.ini, and the order number without a link.
    const LineKindStep kind = Line_KindChangeStep(s, sys.LineCpu());
    plan.mesinit << kind.mesKeys;
    plan.brakeUnit = kind.brakeUnit;
    plan.romQuestion = kind.romQuestion;
    const settings::PrtIniSettings& prt = settings::prtIni();
    const int unlinked = s.OrderNoDigits != 0 ? 0 : prt.cond1.I[settings::prtinit::c1::kUnlinkedOrderNo];
    plan.prtinit.append({settings::prtinit::kCond1,
                         prt.PrtIniKey1.value(settings::prtinit::c1::kUnlinkedOrderNo),
                         QString::number(unlinked)});
    // Step 11: hand-written work instructions, the printer and the papers.
    plan.prtinit << Basic_PrinterStep(s, plan.sysinit).prtKeys;
    // Step 12: the eco-diagnosis exchange's copy of MESINIT.ini, when the exchange was on.
    if (sys.EcoCsvOut() != 0 && !sys.CSVDataDir.isEmpty())
        plan.ecoCopy = {cfgpath::join(s.ctx.DataDir, settings::mesinit::kLine1File), sys.CSVDataDir};
    // Step 13: whether the ports must be registered again.
    plan.PortsChanged = portsChanged(s, handheldKindOf(plan.sysinit).toInt());
    // Every key is written, an empty one as "key=": a null text would take the key out of the file, and its
    // reader would fall back on its default.
    for (QList<ini::ProfileKey>* keys : {&plan.sysinit, &plan.prtinit, &plan.mesinit})
        keepEmptyKeys(*keys);
    for (auto& side : plan.sideFiles)
        keepEmptyKeys(side.second);
    return plan;
}

RegisterResult SysIni_Apply(SysIniSnapshot& s, const SysIniPlan& plan, const SysIniSink& sink)
{
    const std::pair<const QList<ini::ProfileKey>*, QString> files[] = {{&plan.sysinit, plan.sysIniFile},
                                                                       {&plan.prtinit, plan.prtIniFile}};
    for (const auto& [keys, file] : files) {
        if (keys->isEmpty())
            continue;
        if (!sink.writeIni(*keys, file)) {
            settings::IniWrite_Failed(file, kTitle);
            return RegisterResult::Failed;
        }
    }
    for (const auto& [file, keys] : plan.sideFiles)
        if (!sink.writeIni(keys, cfgpath::toLocal(file)))
            settings::IniWrite_Failed(file, kTitle);
    for (const RegistryValue& v : plan.registry)
        sink.saveSetting(v.section, v.key, v.value);
    // The other account's result folder counts at once: the close reads the settings files again, not the
    // registry's paths.
    const QString otherUser = cfgpath::toLocal(s.folder[3]);
    settings::paths().OtherUserLineTempRecvDir =
        otherUser.isEmpty() ? QString() : cfgpath::withTrailingSeparator(otherUser);
    s.registeredDbDir = plan.DataBaseDir;
    // A database folder this computer cannot reach gets no address databases (never ones beside the
    // working folder).
    const QString localDb = cfgpath::toLocal(plan.DataBaseDir);
    const QStringList unmade =
        localDb.isEmpty() ? QStringList() : AddressDb_Make(localDb, s.ctx.CityCodeDigits);
    if (!unmade.isEmpty())
        Msg_Exclamation(QStringLiteral("住所データベースを作成できません｡\r\n") +
                            unmade.join(QStringLiteral("\r\n")),
                        kTitle);
    if (!ShareMarkers_Apply(s, s.ctx.ProgramDir))
        Msg_Exclamation(QStringLiteral("共有設定の目印ファイルを作成または削除できません｡"), kTitle);
    // Into the MESINIT.ini settled above, not the one of the line kind in force before (another folder
    // when the line computer's folder was changed on page 4).
    if (plan.brakeUnit)
        measure::BrakeUnit_Convert(*plan.brakeUnit, true, 1, plan.mesIniFile);
    QList<ini::ProfileKey> mesKeys = plan.mesinit;
    if (plan.romQuestion)
        mesKeys.prepend(Line_RomKey());
    if (!mesKeys.isEmpty() && (plan.mesIniFile.isEmpty() || !sink.writeIni(mesKeys, plan.mesIniFile)))
        settings::IniWrite_Failed(plan.mesIniFile.isEmpty() ? settings::mesinit::kLine1File : plan.mesIniFile,
                                  kTitle);
    // Step 12: the exchange's MESINIT.ini, then the branch order for the jurisdiction.
    if (plan.ecoCopy)
        MesInit_EcoCopy(plan.ecoCopy->first, plan.ecoCopy->second);
    BranchOrder_Step(s.jurisdiction, s.JurisdictionBureau, s.JurisdictionChanged, plan.sysIniFile);
    lineNameFiles(s);
    // Step 14: the ports.
    if (plan.PortsChanged || s.PortsFetched) {
        sink.saveSetting(QStringLiteral("Setting"), QStringLiteral("ComPort1"),
                         QString::number(s.ChosenPorts[0]));
        sink.saveSetting(QStringLiteral("Setting"), QStringLiteral("ComPort2"),
                         QString::number(s.ChosenPorts[1]));
        int lineKind = s.lineKind.toInt(), hhc = handheldKindOf(plan.sysinit).toInt();
        if (!sink.openPorts(lineKind, hhc)) {
            const settings::SysIniSettings& sys = settings::sysIni();
            writeKindsInForce(sink, plan.sysIniFile, sys.LineCpu(), sys.HhcType());
        }
    }
    return RegisterResult::Done;
}

RegisterResult SysIni_Register(SysIniSnapshot& s, const SysIniSink& sink)
{
    const std::optional<SysIniPlan> plan = SysIni_Plan(s, sink);
    if (!plan)
        return RegisterResult::Refused;
    return SysIni_Apply(s, *plan, sink);
}

void AlignDiagnosis_AfterClose(int connectModeBefore)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    if (settings::mesIni(0).SstDiagnosis != 1)
        return;
    LinkProgState& link = linkProgState();
    const int kind = sys.LineCpu();
    if (kind != 4 && kind != 7) {
        const QString folder =
            kind == 5 ? cfgpath::toLocal(sys.OtherPC_MesinitDir) : settings::paths().DataDir;
        const QString key = settings::mesIni(0).MesKeyCommon.value(13);
        for (const QString& name : {settings::mesinit::kLine1File, settings::mesinit::kLine2File})
            ini::WritePrivateProfileString(settings::mesinit::kSideSlip, key, QStringLiteral("0"),
                                           cfgpath::join(folder, name));
        settings::MesIni_Read(settings::mesinit::kLine2File);
        link.SstDiagLine2 = sys.LineDouble == 1 ? settings::mesIni(1).SstDiagnosis : 0;
        settings::MesIni_Read(QString());
        link.SstDiagLine1 = settings::mesIni(0).SstDiagnosis;
        LinkProg_Alignment(1, -1, false, 1, false);
        return;
    }
    if (sys.LineConnectMode() == connectModeBefore)
        return;
    if (!link.AlignSettingIni.isEmpty())
        ini::WritePrivateProfileString(QStringLiteral("連携設定"), QStringLiteral("LM-ZEDA連動方式"),
                                       sys.LineConnectMode() == 0 ? QStringLiteral("True")
                                                                  : QStringLiteral("False"),
                                       link.AlignSettingIni);
    LinkProg_Alignment(1, -1, false, 1, true);
}

void SysIni_Cancel(const SysIniSnapshot& s, const SysIniSink& sink)
{
    if (s.ctx.ModemPc != 0)
        return;
    sink.saveSetting(QStringLiteral("Setting"), QStringLiteral("ComPort1"),
                     QString::number(s.ctx.ComPortNo[0]));
    sink.saveSetting(QStringLiteral("Setting"), QStringLiteral("ComPort2"),
                     QString::number(s.ctx.ComPortNo[1]));
    const settings::SysIniSettings& sys = settings::sysIni();
    int lineKind = sys.LineCpu(), hhc = sys.HhcType();
    if (!sink.openPorts(lineKind, hhc))
        writeKindsInForce(sink, cfgpath::join(s.ctx.DataDir, sysinit::kFileName), lineKind, hhc);
}

} // namespace lm::setup
