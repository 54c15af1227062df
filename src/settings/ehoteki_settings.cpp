/*
 * Loads the electronic-certificate settings from the ini file in the shared database folder into
 * the one object eHotekiIni() returns. The upload and download folders are settled during the
 * load, and the working folders are derived from the result. paths() must be filled before
 * eHotekiIni_Read runs, because the ini file and the default folders hang on DataBaseDir.
 */
#include "settings/ehoteki_settings.h"

#include "base/config_paths.h"
#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/secrets.h"

#include <QFileInfo>

namespace lm::settings
{

namespace
{

// A folder of the file as this system reaches it, created when missing and ending in "/". A folder that
// cannot be reached or made (a drive or share of another computer) is reported, and the default folder
// in the shared database folder stands in for it.
QString settledFolder(const QString& configured, const QString& defaultFolder, LoadReport& report)
{
    if (!configured.isEmpty()) {
        const QString local = cfgpath::toLocal(configured);
        if (!local.isEmpty() && cfgpath::makeFolder(local) == cfgpath::FolderResult::Ok)
            return cfgpath::withTrailingSeparator(local);
        report.addFolder(configured);
    }
    // The default is returned even when it could not be made, and unchanged, so the caller must
    // pass it with its trailing "/".
    makeFolderOrReport(defaultFolder, report);
    return defaultFolder;
}

} // namespace

EHotekiSettings& eHotekiIni()
{
    static EHotekiSettings e;
    return e;
}

void eHotekiIni_Read()
{
    LoadReport report;
    runLoad(report, [&] {
        EHotekiSettings& e = eHotekiIni();
        const QString folder = cfgpath::join(paths().DataBaseDir, ehoteki::kFolder);
        IniReader ini(cfgpath::join(folder, ehoteki::kFileName), report);
        // The numbers below are positions in this list, so reordering kKeyList would change which
        // setting each line reads.
        e.eHotekiKey = splitKeys(ehoteki::kKeyList);
        const QStringList& k = e.eHotekiKey;
        // Gives the default for a key that is present but empty as well as for a missing one.
        const auto textOr = [&](int index, const QString& def) {
            const QString v = ini.text(ehoteki::kSection, k[index], def);
            return v.isEmpty() ? def : v;
        };

        e.Operation = ini.integer(ehoteki::kSection, k[0], 1);
        e.DefaultElectronic = ini.integer(ehoteki::kSection, k[1], e.Operation == 1 ? 0 : 1);
        e.IssuerOtherPc = ini.integer(ehoteki::kSection, k[2], 0);
        e.PrintAfterConfirm = ini.integer(ehoteki::kSection, k[3], 1);
        e.Url = textOr(4, ehoteki::kDefaultUrl);
        e.RequestDir =
            settledFolder(textOr(5, QString()), cfgpath::join(folder, QStringLiteral("UpLoad/")), report);
        e.ResultDir =
            settledFolder(textOr(6, QString()), cfgpath::join(folder, QStringLiteral("DownLoad/")), report);
        // Built from the settled folders, so when a configured folder is replaced by the default,
        // these move with it.
        e.EHotekiWaitUploadDir = cfgpath::join(e.RequestDir, QStringLiteral("WaitUpload/"));
        e.EHotekiAggregatedDir = cfgpath::join(e.RequestDir, QStringLiteral("Aggregated/"));
        e.EHotekiAnalyzedDir = cfgpath::join(e.ResultDir, QStringLiteral("Analyzed/"));
        e.WorkplaceId = ini.text(ehoteki::kSection, k[7], QString());
        // Keys count from 01 and the arrays from 0: person 1 is read from the keys ending in "01"
        // into slot 0. The name is read before the password because the password's label contains
        // it.
        for (int n = 1; n <= ehoteki::kPersons; ++n) {
            const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            e.Name[n - 1] = ini.text(ehoteki::kSection, k[8] + nn, QString());
            e.Id[n - 1] = ini.text(ehoteki::kSection, k[9] + nn, QString());
            e.Password[n - 1] = Secret::located(
                ini.file(), ehoteki::kSection, k[10] + nn, ehoteki::kFileName + QLatin1Char('/') + k[10] + nn,
                QStringLiteral("電子保適『") + e.Name[n - 1] + QStringLiteral("』のパスワード"));
            e.Issuer[n - 1] = ini.integer(ehoteki::kSection, k[11] + nn, 0);
            e.Inspector[n - 1] = ini.integer(ehoteki::kSection, k[12] + nn, 0);
        }
        e.CheckUrl = textOr(13, ehoteki::kDefaultCheckUrl);
        for (const QString& dir : {e.EHotekiWaitUploadDir, e.EHotekiAnalyzedDir, e.EHotekiAggregatedDir})
            makeFolderOrReport(dir, report);

        e.OssLinkKind = ini.integer(ehoteki::kSection, k[14], 0);
        // The path is read only for link kind 1; for other kinds it is set empty, which also
        // clears the value of an earlier read.
        e.OssPath = e.OssLinkKind == 1 ? ini.text(ehoteki::kSection, k[15], QStringLiteral("C:\\OSSBRIDGE\\"))
                                       : QString();
        e.OssDataDir = cfgpath::join(folder, QStringLiteral("AuxHtkData/"));
    });
}

} // namespace lm::settings
