/*
 * Keeps the rules of the option-tool boxes: what they show at opening, how one box affects others,
 * and what a registration writes. Tools_Fill loads the boxes from the settings and then runs
 * Tools_CheckChange over them, so the opening state obeys the same rules as a later click. The
 * functions returning keys or files only build lists from the snapshot and write nothing
 * themselves.
 */
#include "setup/sysini_tools.h"

#include "base/config_paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QFileInfo>

namespace lm::setup
{

namespace sysinit = settings::sysinit;

namespace
{

QString checkBit(const SysCheck& c)
{
    return c.value != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

// Takes off a single trailing separator of either kind: "C:\LM\" gives "C:\LM", and text without
// one, empty text included, comes back unchanged.
QString withoutOneSeparator(const QString& folder)
{
    return folder.endsWith(u'\\') || folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

// The one reading tool a ticked box leaves ticked.
void readerExclusive(SysIniSnapshot& s, int ticked)
{
    // Unticking a box leaves the other two alone. The scanner's sub-settings are recomputed in
    // both cases, since ticking another reader may just have cleared the scanner.
    if (s.tool[size_t(ticked)].value != 0)
        for (int other : {TcQrReader, TcWebCamera, TcScanner})
            if (other != ticked)
                s.tool[size_t(other)].value = 0;
    ReaderOptions_Enable(s, s.tool[TcScanner].value != 0);
}

} // namespace

bool Tool_Present(const QString& programFile)
{
    return !programFile.isEmpty() && QFileInfo::exists(programFile);
}

void Tools_Fill(SysIniSnapshot& s)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    const auto& k = sys.key.I;
    s.tool[TcEcoExchange].value = sys.EcoCsvOut() != 0;
    s.ecoDir = s.ctx.CSVDataDir;
    // A missing program gives a box that is both unticked and disabled, whatever the setting says;
    // with the program there, only a stored 1 ticks it.
    const bool qr = Tool_Present(s.ctx.QrToolExe), scan = Tool_Present(s.ctx.ScanToolExe);
    s.tool[TcQrReader] = {qr && k[81] == 1, qr};
    s.tool[TcWebCamera] = {qr && k[82] == 1, qr};
    s.tool[TcScanner] = {scan && k[83] == 1, scan};
    if (scan) {
        s.readerDir = sys.CertReaderFolder;
        s.readerOption = {int(k[85]), int(k[86]), int(k[87])};
        // Number of buttons in each group, so valid choices run from 0 to one less. A stored 3 is
        // kept in the first group but becomes -1, no button chosen, in the second.
        const int buttons[3] = {4, 3, 2};
        for (int g = 0; g < 3; ++g)
            if (s.readerOption[size_t(g)] < 0 || s.readerOption[size_t(g)] >= buttons[g])
                s.readerOption[size_t(g)] = -1;
    } else {
        s.readerDir.clear();
    }
    s.tool[TcPhoto].value = sys.VehiclePhoto == 1;
    // Must be set before the loop below, because the photo rule reads it.
    s.photoFrameEnabled = Tool_Present(s.ctx.PhotoExe);
    s.tool[TcPhoto].enabled = s.photoFrameEnabled;
    s.tool[TcTrasas].value = k[sysinit::kTrasas] == 1;
    s.tool[11] = {0, false};
    // Ascending order settles settings that tick several readers: with keys 81 and 83 both 1 and
    // both programs present, the QR reader's turn clears the scanner, whose own turn then finds it
    // unticked.
    for (int i = TcEcoExchange; i <= TcPhoto; ++i)
        Tools_CheckChange(s, i);
}

void Tools_CheckChange(SysIniSnapshot& s, int index)
{
    switch (index) {
    case TcEcoExchange:
        s.ecoDirEnabled = s.tool[TcEcoExchange].value != 0;
        break;
    case TcQrReader:
    case TcWebCamera:
    case TcScanner:
        readerExclusive(s, index);
        break;
    case TcPhoto:
        // A missing photo program turns off the sub-settings but not the tick, so Tools_ReaderKeys
        // still writes the stored choice back.
        s.photoSettingsEnabled = s.tool[TcPhoto].value != 0 && s.photoFrameEnabled;
        break;
    default:
        break;
    }
}

void ReaderOptions_Enable(SysIniSnapshot& s, bool on)
{
    s.readerOptionsEnabled = on;
}

void Tools_EcoDirLeave(SysIniSnapshot& s, const QString& text)
{
    QString t = text.trimmed();
    // Blank text falls back to the ECO folder under DataDir. This comes before the separator step
    // so that the default gets its ending too.
    if (t.isEmpty())
        t = cfgpath::join(s.ctx.DataDir, QStringLiteral("ECO"));
    s.ecoDir = cfgpath::endsWithSeparator(t) ? t : cfgpath::withTrailingSeparator(t);
}

void Tools_ReaderDirLeave(SysIniSnapshot& s, const QString& text)
{
    s.readerDir = text.trimmed();
}

// Turns "no button chosen" (-1) into 0, so a registration never writes a negative option.
int ReaderOption_Get(const SysIniSnapshot& s, int group)
{
    const int chosen = s.readerOption[size_t(group)];
    return chosen < 0 ? 0 : chosen;
}

QList<ini::ProfileKey> Tools_ExchangeKeys(const SysIniSnapshot& s)
{
    return {{sysinit::kOperation, settings::sysIni().SysIniKey.value(sysinit::kCsvOut),
             checkBit(s.tool[TcEcoExchange])}};
}

QList<ini::ProfileKey> Tools_ReaderKeys(const SysIniSnapshot& s)
{
    const QStringList& key = settings::sysIni().SysIniKey;
    const auto op = [&](int index, const QString& value) {
        return ini::ProfileKey{sysinit::kOperation, key.value(index), value};
    };
    // Without the reading tool on this computer its page shows nothing of its settings: they are written
    // back as loaded, so the shop's choices are there when the tool is back.
    const settings::SysIniSettings& sys = settings::sysIni();
    // Tools_Fill enables this box exactly when the scanner program was found, so the flag doubles
    // as the record of that.
    const bool toolHere = s.tool[TcScanner].enabled;
    const auto option = [&](int group, int index) {
        return QString::number(toolHere ? ReaderOption_Get(s, group) : sys.key.I[index]);
    };
    return {op(81, checkBit(s.tool[TcQrReader])),
            op(82, checkBit(s.tool[TcWebCamera])),
            op(83, checkBit(s.tool[TcScanner])),
            op(sysinit::kCertReaderFolder, toolHere ? s.readerDir : sys.key.S[sysinit::kCertReaderFolder]),
            op(85, option(0, 85)),
            op(86, option(1, 86)),
            op(87, option(2, 87)),
            op(sysinit::kVehiclePhoto, checkBit(s.tool[TcPhoto])),
            op(sysinit::kTrasas, checkBit(s.tool[TcTrasas]))};
}

// At most one file is returned, and none when no reader is ticked. The QR reader and the web
// camera share PROGRAM.ini and differ only in CameraCtrl, 0 for the QR reader and 1 for the
// camera; readerExclusive keeps the two from being ticked together.
QList<std::pair<QString, QList<ini::ProfileKey>>> Tools_Files(const SysIniSnapshot& s)
{
    if (s.tool[TcQrReader].value != 0 || s.tool[TcWebCamera].value != 0)
        return {{cfgpath::join(s.ctx.QrToolDir, QStringLiteral("PROGRAM.ini")),
                 {{QStringLiteral("Video_Setting"), QStringLiteral("CameraCtrl"),
                   s.tool[TcQrReader].value != 0 ? QStringLiteral("0") : QStringLiteral("1")}}}};
    // readerDir is held as typed apart from trimming, so its trailing separator is removed only
    // here, for the scanner's own file.
    if (s.tool[TcScanner].value != 0)
        return {{cfgpath::join(s.ctx.ScanToolDir, sysinit::kScannerIni),
                 {{sysinit::kScannerSection, sysinit::kScannerTempKey, withoutOneSeparator(s.readerDir)},
                  {sysinit::kScannerSection, QStringLiteral("LMパス"), withoutOneSeparator(s.ctx.ProgramDir)},
                  {sysinit::kScannerSection, QStringLiteral("LMファイル名"), s.ctx.ProgramFile}}}};
    return {};
}

} // namespace lm::setup
