#include "settings/paper_sizes.h"
#include "base/files.h"

#include "settings/os_check.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

#include <QDir>
#include <QStringList>

namespace lm::settings
{

namespace
{

bool onNt()
{
    return osInfo().OsPlatform == 2;
}

QString entry(const char* text)
{
    return QString::fromUtf8(text);
}

bool isFirmRegister(const QString& registerLayout)
{
    QString name = registerLayout;
    name.remove(QStringLiteral("台帳(")).remove(QStringLiteral(")"));
    return name == prtinit::kRegisterFirms[0] || name == prtinit::kRegisterFirms[1];
}

// The in-house file whose printer part the printer name contains, or empty.
QString inHouseFile()
{
    const QDir dir(paths().DataDir);
    for (const QString& name : Folder_Files(dir.path(), QStringLiteral("社内*.ini"))) {
        QString part = name;
        part.remove(QStringLiteral("社内"), Qt::CaseInsensitive)
            .remove(QStringLiteral(".ini"), Qt::CaseInsensitive);
        if (printerNameInUse().contains(part, Qt::CaseInsensitive))
            return dir.filePath(name);
    }
    return {};
}

} // namespace

PaperSizeTable& paperSizeTbl()
{
    static PaperSizeTable t;
    return t;
}

PaperSizeTable& paperSizeTblPv()
{
    static PaperSizeTable t;
    return t;
}

QString SindanPaper_Entry(int format, const QString& dmFront, bool nt)
{
    if (format == 1)
        return dmFront.contains(prtinit::kRegisterFirms[0]) ? entry("0:A4 横:1:297:210:")
               : nt                                         ? entry("0:B4 (JIS) 横:1:364:257:")
                                                            : entry("0:B4 横:1:364:257:");
    if (format == 2)
        return entry("0:B4:1:257:364:");
    return entry("0:A3:1:297:420:");
}

QString DmPaper_Entry(const QString& dmFront, bool nt)
{
    const char* sizes[][2] = {{"228.6:139.7:", ""},
                              {"228.6:143.9:", "DM縦2列 9x5 2/3"},
                              {"330.2:143.9:", "DM縦3列 13x5 2/3"},
                              {"127:143.9:", "DM縦1列 5x5 2/3"}};
    int i = 3;
    if (dmFront.contains(prtinit::kRegisterFirms[0]))
        i = 0;
    else if (dmFront.contains(QStringLiteral("縦2列")))
        i = 1;
    else if (dmFront.contains(QStringLiteral("縦3列")))
        i = 2;
    if (!nt)
        return QStringLiteral("256:ﾕｰｻﾞｰ定義ｻｲｽﾞ:1:") + entry(sizes[i][0]);
    const QString form = i == 0 ? prtinit::kFirmDmForm : entry(sizes[i][1]);
    return QStringLiteral("0:") + form + QStringLiteral(":1:") + entry(sizes[i][0]);
}

QString defaultPaperEntry(int index, bool preview)
{
    const bool nt = onNt();
    const PrtIniSettings& p = prtIni();
    const QString a4Land = entry("0:A4 横:1:297:210:");
    const QString a3 = entry("0:A3:1:297:420:");
    const QString a4 = entry("0:A4:1:210:297:");
    const QString b4Land = nt ? entry("0:B4 (JIS) 横:1:364:257:") : entry("0:B4 横:1:364:257:");
    switch (index) {
    case 0:
        return p.KirokuboKind() == 12 ? a4Land : a3;
    case 1:
        return entry("0:A4 横:1:297:218.5:");
    case 2:
        return a3;
    case 3:
        if (p.cond1.I[prtinit::c1::kPartsSlipBlankA4] != 0)
            return entry("0:A4 横:1:297:218.5:");
        return nt ? entry("0:B5 (JIS) 横:1:257:182:") : entry("0:B5 横:1:257:182:");
    case 4:
        return preview ? a4Land : a3;
    case 13:
        // The group's own diagnosis layout is an A4 sheet of the current format.
        if (p.VintraMode() != 1 && p.VintraMode() != 2 && nt &&
            p.DiagnosisLayout() == prtinit::kGroupDiagnosisLayout)
            return a4Land;
        return SindanPaper_Entry(p.VintraMode(), p.DmFrontLayout(), nt);
    case 14:
        return entry("0:A5 横:1:210:148:");
    case 15: {
        // Register layouts 1 and 2 print 1.13 by 1.15 times their B4 size: on A3 (layout 1 draws its
        // own frame on a blank sheet).
        const QString reg = p.cond2.S[prtinit::c2::kRegisterLayout];
        if (isFirmRegister(reg) || reg == QStringLiteral("台帳(様式1)") ||
            reg == QStringLiteral("台帳(様式2)"))
            return nt ? entry("8:A3:2:297:420:") : entry("0:A3:2:297:420:");
        return b4Land;
    }
    case 18:
    case 21:
    case 25:
    case 28:
        return a4;
    case 19:
        return DmPaper_Entry(p.DmFrontLayout(), nt);
    case 20:
        return p.ProcessListKind == 0 ? b4Land : a3;
    case 23:
        return nt ? entry("0:10x11 ｲﾝﾁ:1:254:279.4:") : entry("0:10 x 11 ｲﾝﾁ:1:254:279.4:");
    case 24:
        return nt ? entry("0:ﾀｯｸｼｰﾙ:1:203:254:") : entry("256:ﾕｰｻﾞｰ定義ｻｲｽﾞ:1:203:254:");
    default:
        return a4Land;
    }
}

QString PaperEntry_Text(const PaperSizeRec& r)
{
    return QString::number(r.Code) + u':' + r.FormName + u':' + QString::number(r.Orientation) + u':' +
           QString::number(r.Width) + u':' + QString::number(r.Height) + u':';
}

bool parsePaperEntry(const QString& text, PaperSizeRec& rec)
{
    QStringList f = text.split(QLatin1Char(':'));
    if (f.size() != 6 || !f.last().isEmpty())
        return false;
    bool ok[4] = {};
    const int code = f[0].trimmed().toInt(&ok[0]);
    const int orientation = f[2].trimmed().toInt(&ok[1]);
    const float width = f[3].trimmed().toFloat(&ok[2]);
    const float height = f[4].trimmed().toFloat(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return false;
    rec.Code = code;
    rec.FormName = f[1];
    rec.Orientation = orientation;
    rec.Width = width;
    rec.Height = height;
    return true;
}

namespace
{

// One entry, with the in-house file found for the printer in use ("" when none).
void paperEntrySet(int index, const QString& defaultEntry, bool hidden, int useDefaults, bool preview,
                   const QString& inHouse, LoadReport& report)
{
    const bool firmRegister = index == 15 && isFirmRegister(prtIni().cond2.S[prtinit::c2::kRegisterLayout]);
    QString file = firmRegister ? QString() : inHouse;
    const bool fromInHouse = !file.isEmpty();
    if (!fromInHouse)
        file = cfgpath::join(paths().DataDir, prtinit::kFileName);
    const QString section = preview ? prtinit::kPaperPreview : prtinit::kPaper;
    const QString& docKey = prtIni().PaperDocKey[index];
    QString text = defaultEntry;
    if (useDefaults == 0 || fromInHouse)
        text = IniReader(file, report).text(section, docKey, defaultEntry);
    PaperSizeRec rec;
    if (!parsePaperEntry(text, rec)) {
        report.add(file, section, docKey, text);
        parsePaperEntry(defaultEntry, rec);
    }
    rec.DocName = docKey;
    rec.Hidden = hidden;
    (preview ? paperSizeTblPv() : paperSizeTbl())[index] = rec;
}

} // namespace

void PaperSizeEntry_Set(int index, const QString& defaultEntry, bool hidden, int useDefaults, bool preview,
                        LoadReport& report)
{
    paperEntrySet(index, defaultEntry, hidden, useDefaults, preview, inHouseFile(), report);
}

void PaperSize_Set(int useDefaults, bool preview, LoadReport& report)
{
    // Paper forms become page sizes of their dimensions; nothing is registered with a spooler.
    const PrtIniSettings& p = prtIni();
    const bool nt = onNt();
    const bool hidden2 = p.cond1.I[prtinit::c1::kWorkOrderHandwritten] == 1 || sysIni().HhcType() == 0;
    bool hidden3 =
        p.cond1.I[prtinit::c1::kPartsSlipPrint] == 0 || p.cond1.I[prtinit::c1::kPartsHandwritten] == 1;
    if (!nt && p.cond1.I[prtinit::c1::kPartsSlipBlankA4] != 0)
        hidden3 = false; // on other systems only the B5 default is hidden
    // The data folder is listed once for the whole table, not once for each of its entries.
    const QString inHouse = inHouseFile();
    for (int i = 0; i < kPaperDocCount; ++i)
        paperEntrySet(i, defaultPaperEntry(i, preview),
                      i == 2   ? hidden2
                      : i == 3 ? hidden3
                               : false,
                      useDefaults, preview, inHouse, report);
}

} // namespace lm::settings
