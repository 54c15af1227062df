#include "setup/sysini_register.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/line_markers.h"
#include "base/messages.h"
#include "line/line_state.h"
#include "lmstool/link_programs.h"
#include "measure/brake_standards.h"
#include "platform/registry/registry.h"
#include "print/layout_file.h"
#include "settings/ini_reader.h"
#include "settings/mesinit_keys.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/registration.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "setup/branch_order.h"
#include "setup/sysini_aids.h"
#include "setup/sysini_basic.h"
#include "setup/sysini_line.h"
#include "setup/sysini_link.h"
#include "setup/sysini_masters.h"
#include "setup/sysini_tools.h"
#include "store/job_db.h"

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

// The SYSINIT.ini keys of every page in writing order; with `adopt` the line computer's settings are taken
// over first where the line kind asks for it.
QList<ini::ProfileKey> pageKeys(SysIniSnapshot& s, bool adopt)
{
    QList<ini::ProfileKey> keys;
    keys << Basic_Keys(s) << Masters_Keys(s) << Aids_Keys(s) << Tools_ExchangeKeys(s) << Link_Keys(s)
         << Tools_ReaderKeys(s);
    if (adopt)
        Line_Adopt(s);
    keys << Line_Keys(s) << Backup_Keys(s) << Share_Keys(s);
    keepEmptyKeys(keys);
    return keys;
}

// Step 10's order number without a link and step 11's PRTINIT.ini keys. Only `sysKeys` given runs the
// printer step (its questions, the printer chosen, the papers reset): the baseline at opening asks for the
// keys alone.
QList<ini::ProfileKey> prtKeys(const SysIniSnapshot& s, QList<ini::ProfileKey>* sysKeys)
{
    const settings::PrtIniSettings& prt = settings::prtIni();
    const int unlinked = s.OrderNoDigits != 0 ? 0 : prt.cond1.I[settings::prtinit::c1::kUnlinkedOrderNo];
    QList<ini::ProfileKey> keys{{settings::prtinit::kCond1,
                                 prt.PrtIniKey1.value(settings::prtinit::c1::kUnlinkedOrderNo),
                                 QString::number(unlinked)}};
    if (sysKeys)
        keys << Basic_PrinterStep(s, *sysKeys).prtKeys;
    else
        keys << Basic_HandwrittenKey(s);
    keepEmptyKeys(keys);
    return keys;
}

// A file written after the settings were registered could not be written: said so, without saying that
// nothing changed.
void laterWriteFailed(const QString& file)
{
    Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") + QFileInfo(file).fileName() +
                        QStringLiteral("]に書き込めません｡\r\n") +
                        QStringLiteral("動作環境の他の設定は登録されました｡"),
                    kTitle);
}

} // namespace

SysIniSink SysIniSink::program(std::function<bool(int& lineKind, int& hhcKind)> openPorts)
{
    SysIniSink sink;
    // The keys a registration sets as consequences of the clerk's choices (the line kind's MESINIT.ini
    // keys, the kinds in force again after the ports failed to open), not boxes filled from the file.
    sink.writeIni = [](const QList<ini::ProfileKey>& keys, const QString& file) {
        return ini::WriteChoiceKeys(keys, file).ok();
    };
    sink.writeFiles = [](const QList<ini::FileWrite>& writes) { return ini::WriteFiles(writes); };
    sink.saveSetting = [](const QString& section, const QString& key, const QString& value) {
        registry::SaveSetting(section, key, value);
    };
    sink.openPorts = std::move(openPorts);
    sink.exists = [](const QString& path) {
        const QString local = cfgpath::toLocal(path);
        return !local.isEmpty() && QFileInfo::exists(local);
    };
    return sink;
}

void SysIni_Opened(SysIniSnapshot& s)
{
    SysIniSnapshot shown = s;
    const QList<ini::ProfileKey> sysKeys = pageKeys(shown, false);
    const QList<ini::ProfileKey> prt = prtKeys(shown, nullptr);
    s.sysOpened = ini::Baseline(cfgpath::join(s.ctx.DataDir, sysinit::kFileName), sysKeys);
    s.prtOpened = ini::Baseline(cfgpath::join(s.ctx.DataDir, settings::prtinit::kFileName), prt);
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
    plan.registry.append({QStringLiteral("Path"), QStringLiteral("DataBaseDir"), plan.DataBaseDir});

    // Steps 4 to 9: the keys of every page (the line's after the line computer's settings are taken over);
    // the address databases are made when the plan is written.
    plan.sysinit << pageKeys(s, true);
    // The line's MESINIT.ini that the line kind being registered reads (once the line computer's settings
    // were taken over): through another computer the one in the folder typed on page 4 (a folder this
    // computer does not reach names no file, never one in the working folder), else the data folder's.
    const QString mesFolder = s.lineKind.toInt() == 5 ? cfgpath::toLocal(s.folder[2]) : s.ctx.DataDir;
    plan.mesIniFile =
        mesFolder.isEmpty() ? QString() : cfgpath::join(mesFolder, settings::mesinit::kLine1File);
    plan.registry.append({QStringLiteral("Setting"), QStringLiteral("RefreshTime"), Basic_RefreshTime(s)});
    plan.registry.append({QStringLiteral("Path"), QStringLiteral("CSVDataDir"), s.ecoDir});
    plan.sideFiles << Tools_Files(s);
    const QString names[4] = {QStringLiteral("Line1_SharedDir"), QStringLiteral("Line2_SharedDir"),
                              QStringLiteral("OtherPC_MesinitDir"),
                              QStringLiteral("OtherUserLineTempRecvDir")};
    for (int i = 0; i < 4; ++i)
        plan.registry.append({QStringLiteral("Path"), names[i], s.folder[size_t(i)]});
    plan.sideFiles << BackupLog_Writes(s, plan.DataBaseDir);
    // Step 10: the line kind's consequences in MESINIT.ini, and the order number without a link.
    const LineKindStep kind = Line_KindChangeStep(s, sys.LineCpu());
    plan.mesinit << kind.mesKeys;
    plan.brakeUnit = kind.brakeUnit;
    plan.romQuestion = kind.romQuestion;
    // Step 11: hand-written work instructions, the printer and the papers.
    plan.prtinit << prtKeys(s, &plan.sysinit);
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
    // Every settings file of the registration changes, or none does: each is checked before any is written.
    QList<ini::FileWrite> writes;
    if (!plan.sysinit.isEmpty())
        writes.append({plan.sysIniFile, plan.sysinit, s.sysOpened.taken() ? &s.sysOpened : nullptr});
    if (!plan.prtinit.isEmpty())
        writes.append({plan.prtIniFile, plan.prtinit, s.prtOpened.taken() ? &s.prtOpened : nullptr});
    for (const auto& [file, keys] : plan.sideFiles)
        writes.append({cfgpath::toLocal(file), keys});
    const ini::WriteReport written = sink.writeFiles(writes);
    if (!settings::Registration_Told(written, kTitle, {&s.sysOpened, &s.prtOpened}))
        return written.status == ini::WriteStatus::Failed ? RegisterResult::Failed : RegisterResult::Refused;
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
        laterWriteFailed(plan.mesIniFile.isEmpty() ? settings::mesinit::kLine1File : plan.mesIniFile);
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

namespace
{

// The database folder a registration set is the one this program works in from now on (the loaders of
// the close read the settings from the data folder, not from the registry).
void useDbDir(const QString& registered)
{
    settings::Paths& p = settings::paths();
    const QString db = cfgpath::toLocal(registered);
    if (db.isEmpty() || QDir::cleanPath(db) == QDir::cleanPath(p.DataBaseDir))
        return;
    p.DataBaseDir = db;
    storeState().DataBaseDir = QDir::cleanPath(db);
}

} // namespace

RegisterResult SysIni_Register(SysIniSnapshot& s, const SysIniSink& sink)
{
    const std::optional<SysIniPlan> plan = SysIni_Plan(s, sink);
    if (!plan)
        return RegisterResult::Refused;
    const RegisterResult result = SysIni_Apply(s, *plan, sink);
    if (result == RegisterResult::Done)
        useDbDir(s.registeredDbDir);
    return result;
}

void AlignDiagnosis_AfterClose(int connectModeBefore, const CompanionPorts& companions)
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
        // A line computer this one does not reach gets nothing written, and no file lands in the working
        // folder in its place: the clerk is told that the diagnosis stays on there.
        QStringList unwritten;
        for (const QString& name : {settings::mesinit::kLine1File, settings::mesinit::kLine2File})
            if (folder.isEmpty() ||
                !ini::WriteChoiceKeys({{settings::mesinit::kSideSlip, key, QStringLiteral("0")}},
                                      cfgpath::join(folder, name))
                     .ok())
                unwritten << name;
        if (!unwritten.isEmpty())
            Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") + unwritten.join(QStringLiteral("], [")) +
                                QStringLiteral("]に書き込めません｡\r\n") +
                                QStringLiteral("サイドスリップ診断機能は解除されていません｡"),
                            kTitle);
        settings::MesIni_Read(settings::mesinit::kLine2File);
        link.SstDiagLine2 = sys.LineDouble == 1 ? settings::mesIni(1).SstDiagnosis : 0;
        settings::MesIni_Read(QString());
        link.SstDiagLine1 = settings::mesIni(0).SstDiagnosis;
        LinkProg_Alignment(companions, 1, -1, false, 1, false);
        return;
    }
    if (sys.LineConnectMode() == connectModeBefore)
        return;
    if (!link.AlignSettingIni.isEmpty())
        ini::WriteChoiceKeys(
            {{QStringLiteral("連携設定"), QStringLiteral("LM-ZEDA連動方式"),
              sys.LineConnectMode() == 0 ? QStringLiteral("True") : QStringLiteral("False")}},
            link.AlignSettingIni);
    LinkProg_Alignment(companions, 1, -1, false, 1, true);
}

void SysIni_Closed(const CompanionPorts& companions)
{
    const int connectMode = settings::sysIni().LineConnectMode();
    settings::SysIni_Read();
    settings::PrtIni_Read(print::Layout_AddMissingItems);
    AlignDiagnosis_AfterClose(connectMode, companions);
    LinkProg_Photo(companions, settings::sysIni().VehiclePhoto == 1 ? 0 : 1, QString());
}

void SysIni_PhotoSettings(const CompanionPorts& companions)
{
    LinkProg_Photo(companions, 3, QString());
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

ScreenOutcome<> SysIniFlow_Register(SysIniSnapshot& s, const SysIniSink& sink)
{
    return Register_Outcome(SysIni_Register(s, sink));
}

} // namespace lm::setup
