#include "settings/ehoteki_settings.h"

#include "base/files.h"
#include "settings/ini_reader.h"
#include "settings/paths.h"

#include <QFileInfo>

namespace lm::settings
{

using namespace ehoteki;

EHotekiSettings& eHotekiIni()
{
    static EHotekiSettings e;
    return e;
}

void eHotekiIni_Read()
{
    EHotekiSettings& e = eHotekiIni();
    const QString folder = joinPath(paths().DataBaseDir, kFolder);
    LoadReport report;
    IniReader ini(joinPath(folder, kFileName), report);
    e.eHotekiKey = splitKeys(kKeyList);
    const QStringList& k = e.eHotekiKey;
    const auto textOr = [&](int index, const QString& def) {
        const QString v = ini.text(kSection, k[index], def);
        return v.isEmpty() ? def : v;
    };

    e.Operation = ini.integer(kSection, k[0], 1);
    e.DefaultElectronic = ini.integer(kSection, k[1], e.Operation == 1 ? 0 : 1);
    e.IssuerOtherPc = ini.integer(kSection, k[2], 0);
    e.PrintAfterConfirm = ini.integer(kSection, k[3], 1);
    e.Url = textOr(4, kDefaultUrl);
    e.RequestDir = textOr(5, folder + QStringLiteral("/UpLoad/"));
    e.ResultDir = textOr(6, folder + QStringLiteral("/DownLoad/"));
    e.EHotekiWaitUploadDir = e.RequestDir + QStringLiteral("WaitUpload/");
    e.EHotekiAggregatedDir = e.RequestDir + QStringLiteral("Aggregated/");
    e.EHotekiAnalyzedDir = e.ResultDir + QStringLiteral("Analyzed/");
    e.WorkplaceId = ini.text(kSection, k[7], QString());
    for (int n = 1; n <= kPersons; ++n) {
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        e.Name[n - 1] = ini.text(kSection, k[8] + nn, QString());
        e.Id[n - 1] = ini.text(kSection, k[9] + nn, QString());
        // Stored as written; the keychain-protected form comes with the print-environment screen.
        e.Password[n - 1] = ini.text(kSection, k[10] + nn, QString());
        e.Issuer[n - 1] = ini.integer(kSection, k[11] + nn, 0);
        e.Inspector[n - 1] = ini.integer(kSection, k[12] + nn, 0);
    }
    e.CheckUrl = textOr(13, kDefaultCheckUrl);

    QString parent = e.RequestDir;
    parent.replace(QStringLiteral("/UpLoad/"), QStringLiteral("/"));
    parent.replace(QStringLiteral("\\UpLoad\\"), QStringLiteral("\\"));
    for (const QString& dir : {parent, e.RequestDir, e.ResultDir, e.EHotekiWaitUploadDir,
                               e.EHotekiAnalyzedDir, e.EHotekiAggregatedDir})
        if (!QFileInfo(dir).isDir())
            Dir_CreatePath(dir);

    e.OssLinkKind = ini.integer(kSection, k[14], 0);
    e.OssPath = e.OssLinkKind == 1 ? ini.text(kSection, k[15], QStringLiteral("C:\\OSSBRIDGE\\")) : QString();
    e.OssDataDir = folder + QStringLiteral("/AuxHtkData/");
    report.show();
}

} // namespace lm::settings
