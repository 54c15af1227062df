/*
 * Fills one settings object per inspection line from its ini file by walking the key table in
 * order, so that a value read early can serve as the default of a later key. MesIni_Read chooses
 * the source file, reads the keys outside the noise sections, lets settleValues correct what
 * depends on the line's kind, then reads the noise sections and stamps the file time. MesIni_Fresh
 * and MesIni_ReloadWhenChanged compare that stamp with the file's present time to decide on
 * another load. MesIni_Load runs the same passes on a detached object and leaves the shared ones
 * alone.
 */
#include "settings/mesinit_settings.h"

#include "base/base_options.h"
#include "base/files.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/mesinit_keys.h"
#include "settings/mesinit_table.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace lm::settings
{

namespace
{

bool zedaLine(int lineCpuActive)
{
    return lineCpuActive == 4 || lineCpuActive == 7;
}

bool noiseKey(const MesKeyDef& k)
{
    // A prefix test, so the plain noise section and its numbered ones (1 to 10) all match. They
    // are held out of the main pass because NoiseLimit_Set can read them under another section
    // name.
    return k.section.startsWith(mesinit::kNoise);
}

// One key of the table through the reader, by its form.
QVariant readKey(IniReader& ini, const MesKeyDef& k, const MesIniSettings& m, const QString& section)
{
    // The default is computed from m as filled so far: an in-house limit missing from the file
    // takes the statutory value read just before it. Changing the table's order can therefore
    // change what is loaded.
    const QVariant def = k.def(m);
    switch (k.form) {
    case MesForm::Integer:
        return ini.integer(section, k.key, def.toInt());
    case MesForm::Rounded:
        // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
        return int(std::nearbyint(ini.real(section, k.key, def.toDouble())));
    case MesForm::Long:
    case MesForm::Signed16:
        // The 16-bit form is read like a long one; its range is checked when MesValue_Text makes
        // the text to write.
        return ini.longInteger(section, k.key, qint32(def.toLongLong()));
    case MesForm::Number:
        return ini.real(section, k.key, def.toDouble());
    case MesForm::StartPoint: {
        // The default is in the file's form too, so it passes through the same division: with N/kg
        // a missing key gives 7.8 / 10 = 0.78, with percent it stays 8. BrakeUnit has to be read
        // before this key.
        const double v = ini.real(section, k.key, def.toDouble());
        return m.BrakeUnit == 1 ? v / 10 : v; // the file holds ten times the N/kg value
    }
    case MesForm::Text:
        return ini.text(section, k.key, def.toString());
    }
    return def;
}

// What the line's kind and the other settings make of some values once they are read.
void settleValues(MesIniSettings& m, int active)
{
    // Corrects values in memory; the file keeps what it holds. On a line of another kind the range
    // default of 4 ends as 1, even when the key is missing.
    if (!zedaLine(active)) {
        m.SstRear4ws = 0;
        if (m.BrakeMaxRange == 3 || m.BrakeMaxRange == 4)
            m.BrakeMaxRange = 1;
    } else {
        m.BrakeWetCriterion = 1;
        m.SpeedoNewCriterion = 1;
    }
    // In these pairs index 0 is percent and index 1 is N/kg, the same codes as BrakeUnit. The
    // number of decimals changes the N/kg entries alone.
    m.BrakeUnitLabel = {QStringLiteral("％"), QStringLiteral("N/kg")};
    m.BrakeUnitFormat = {QStringLiteral("##0.0"),
                         m.BrakeNDecimals == 0 ? QStringLiteral("0.00") : QStringLiteral("0.000")};
    m.BrakeUnitMax = {100.0f, m.BrakeNDecimals == 0 ? 9.99f : 9.999f};
    m.BrakeUnitMin = {0.0f, 0.0f};
    if (m.SmokeTester == 2 || m.SmokeTester == 3)
        m.OpacityInstalled = 1;
    // The default tester code 0 falls here, so SmokeAllVehicles ends as 0 although its own default
    // is 1.
    if (m.SmokeTester < 1 || m.SmokeTester > 3)
        m.SmokeAllVehicles = 0;
}

// Without two-step dipped-beam measurement the headlight re-judgement switch stays on: read-only.
void markHeadlightSwitch(const MesIniSettings& m)
{
    const QString path = paths().ProgramDir + QStringLiteral("HLT再判定.ini");
    if (!QFileInfo::exists(path))
        return;
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteUser;
    const QFileDevice::Permissions perms = QFile::permissions(path);
    QFile::setPermissions(path, m.LowBeamTwoStep == 0 ? perms & ~write : perms | write);
}

// A former receive folder: its contents move once into its new place, and it goes when empty.
void retireFolder(const QString& old, const QString& target)
{
    if (QFileInfo(old).isDir()) {
        FolderFiles_Move(old, target, QString());
        // rmdir removes an empty folder only, so a file that could not be moved keeps the old
        // folder, and the next load tries again.
        QDir().rmdir(old);
    } else if (!QFileInfo(target).isDir()) {
        QDir().mkdir(target);
    }
}

void settleArchiveFolders(LoadReport& report)
{
    const QString root = paths().LineRecvDir;
    // mkdir makes a single level, so the sub-folders below need this root first; without it the
    // whole step is left out.
    if (!makeFolderOrReport(root, report))
        return;
    for (const QString& name : mesinit::kArchiveFolders.split(QLatin1Char(';')))
        if (!QFileInfo(cfgpath::join(root, name)).isDir())
            QDir().mkdir(cfgpath::join(root, name));
    FolderFiles_Move(root, cfgpath::join(root, QStringLiteral("結果受信")), mesinit::kArchiveFolders);
    retireFolder(cfgpath::join(paths().DataDir, QStringLiteral("検査受信0")),
                 cfgpath::join(root, QStringLiteral("全て")));
    retireFolder(cfgpath::join(paths().DataDir, QStringLiteral("検査受信1")),
                 cfgpath::join(root, QStringLiteral("識別不能")));
}

// The file a load reads, and the file whose time tells whether it changed since.
struct SourceFile {
    QString read;
    QString timed;
};

// With the line connected through another PC, that PC's file counts: it is copied over the local copy,
// which is the fallback, and its own time is the one the reload check compares (the copy's time would
// change at every load).
SourceFile fileToRead(const QString& name)
{
    SysIniSettings& sys = sysIni();
    const QString local = cfgpath::join(paths().DataDir, name);
    if (sys.LineCpu() != 5)
        return {local, local};
    LoadReport ignored;
    // This also updates the shared LineCpuActive, which settleValues depends on. A missing key
    // gives -1, which counts as neither 4 nor 7.
    sys.LineCpuActive = IniReader(cfgpath::join(sys.OtherPC_MesinitDir, sysinit::kFileName), ignored)
                            .integer(sysinit::kOperation, QStringLiteral("ﾗｲﾝCPU"), -1);
    const QString remote = cfgpath::toLocal(cfgpath::join(sys.OtherPC_MesinitDir, name));
    if (sys.OtherPC_MesinitDir.isEmpty() || remote.isEmpty() || !QFileInfo(remote).isFile())
        return {local, local};
    // QFile::copy and QFile::rename refuse an existing target, hence the two removals. Copying to
    // a temporary name first means that a failed copy leaves the local fallback as it was.
    const QString temp = local + QStringLiteral(".copy");
    QFile::remove(temp);
    if (QFile::copy(remote, temp)) {
        QFile::remove(local);
        QFile::rename(temp, local);
    }
    return {local, remote};
}

} // namespace

MesIniSettings& mesIni(int line)
{
    static std::array<MesIniSettings, 2> m;
    return m[line == 1 ? 1 : 0];
}

MesIniSettings& MesIni_Fresh(int line)
{
    const bool second = line == 1;
    MesIniSettings& m = mesIni(second ? 1 : 0);
    const QString file = cfgpath::join(paths().DataDir, second ? mesinit::kLine2File : mesinit::kLine1File);
    // The times are compared for inequality, not for newer, so a file put back with an earlier
    // time is loaded too.
    if (!m.MesIniTime.isValid() || m.MesKeyCommon.isEmpty() || File_GetTime(file) != m.MesIniTime)
        MesIni_Read(second ? mesinit::kLine2File : QString());
    return m;
}

QString defaultNoiseCaption(int period)
{
    if (period == 0)
        return vb::FormatDate(QDate(1997, 1, 1), QStringLiteral("ggge年以前"));
    // Period 4 gives the year 2001, written in the Japanese era; periods 5 to 9 become 予備1 to 予備5.
    if (period <= 4)
        return vb::FormatDate(QDate(1997 + period, 1, 1), QStringLiteral("ggge年")) + QStringLiteral("～");
    return QStringLiteral("予備") + QString::number(period - 4);
}

void NoiseLimit_Set(const QString& fileName, const QString& section, MesIniSettings& m)
{
    LoadReport report;
    IniReader ini(fileName, report);
    m.NoiseYearLabel = QStringList(int(m.NoiseLimit.size()));
    // The given section replaces the common prefix and the number stays: the key of period 3's
    // section is looked up in section + "3".
    for (const MesKeyDef& k : MesKey_Table())
        if (noiseKey(k))
            k.set(m, readKey(ini, k, m, section + k.section.mid(mesinit::kNoise.size())));
    report.show();
}

MesIniSettings MesIni_Load(const QString& file)
{
    MesIniSettings m;
    LoadReport unshown;
    IniReader ini(file, unshown);
    MesIni_KeyLists(m);
    for (const MesKeyDef& k : MesKey_Table())
        if (k.set && !noiseKey(k))
            k.set(m, readKey(ini, k, m, k.section));
    // Takes the line kind last stored by a load, without asking the other PC again.
    settleValues(m, sysIni().LineCpuActive);
    m.NoiseYearLabel = QStringList(int(m.NoiseLimit.size()));
    for (const MesKeyDef& k : MesKey_Table())
        if (noiseKey(k))
            k.set(m, readKey(ini, k, m, k.section));
    return m;
}

void MesIni_Read(const QString& fileName)
{
    LoadReport report;
    runLoad(report, [&] {
        const bool second = !fileName.isEmpty();
        MesIniSettings& m = mesIni(second ? 1 : 0);
        const SourceFile source = fileToRead(fileName.isEmpty() ? mesinit::kLine1File : mesinit::kLine2File);
        const QString& path = source.read;
        // Must follow fileToRead, which may just have replaced this value with the other PC's.
        const int active = sysIni().LineCpuActive;
        IniReader ini(path, report);

        MesIni_KeyLists(m);

        for (const MesKeyDef& k : MesKey_Table())
            if (k.set && !noiseKey(k))
                k.set(m, readKey(ini, k, m, k.section));
        settleValues(m, active);
        if (!second) {
            // The program-wide switches follow line 1's settings.
            baseOptions().BrakeNDecimals = m.BrakeNDecimals;
            markHeadlightSwitch(m);
        }
        NoiseLimit_Set(path, mesinit::kNoise, m);
        m.MeasureLog =
            int(vb::WholeIn(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("MeasureLog"),
                                                 QStringLiteral("0")),
                            -32768, 32767)
                    .value_or(0));
        settleArchiveFolders(report);
        m.MesIniTime = File_GetTime(source.timed);
    });
}

QString MesIni_Folder()
{
    const SysIniSettings& sys = sysIni();
    QString folder = sys.LineCpu() == 5 ? sys.OtherPC_MesinitDir : paths().DataDir;
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder;
}

bool MesIni_ReloadWhenChanged()
{
    if (File_GetTime(MesIni_Folder() + mesinit::kLine1File) == mesIni().MesIniTime)
        return false;
    MesIni_Read();
    return true;
}

} // namespace lm::settings
