#pragma once
// Settings of the online conformity-certificate service (eHoteki.ini [電子保適] in the database folder's
// eHoteki folder): use of the service, its address, the exchange folders, the workplace ID, ten persons
// and the link to the outside one-stop-service program.

#include "settings/secrets.h"

#include <QString>
#include <QStringList>
#include <array>

namespace lm::settings
{

namespace ehoteki
{
inline const QString kFolder = QStringLiteral("eHoteki");
inline const QString kFileName = QStringLiteral("eHoteki.ini");
inline const QString kSection = QStringLiteral("電子保適");
inline const QString kKeyList = QStringLiteral(
    "運用:デフォルト:交付者別PC確認:交付者確認後印字:URL:要求CSV:結果CSV:事業場ID:氏名:ID:PW:交付者:検査員:"
    "文字チェック用URL:外部接続種類(保適):外部接続パス(保適):");
inline constexpr int kKeyCount = 16;
inline constexpr int kPersons = 10;
inline const QString kDefaultUrl = QStringLiteral("https://www.hoteki.example.jp/");
inline const QString kDefaultCheckUrl = QStringLiteral("https://www.hoteki.example.jp/mojicheck/");
} // namespace ehoteki

struct EHotekiSettings {
    QStringList eHotekiKey;
    int Operation = 1;         // 運用: 1 not used, 2 used
    int DefaultElectronic = 0; // デフォルト
    int IssuerOtherPc = 0;     // 交付者別PC確認
    int PrintAfterConfirm = 1; // 交付者確認後印字
    QString Url;
    QString RequestDir; // 要求CSV, ending in "/"
    QString ResultDir;  // 結果CSV, ending in "/"
    QString EHotekiWaitUploadDir, EHotekiAggregatedDir, EHotekiAnalyzedDir, OssDataDir;
    QString WorkplaceId; // 事業場ID
    std::array<QString, ehoteki::kPersons> Name, Id;
    // Secrets, read when an approval or the print settings need them; never logged or shown.
    std::array<Secret, ehoteki::kPersons> Password;
    std::array<int, ehoteki::kPersons> Issuer{}, Inspector{};
    QString CheckUrl; // 文字チェック用URL
    int OssLinkKind = 0;
    QString OssPath;

    void reset() { *this = EHotekiSettings{}; }
};
EHotekiSettings& eHotekiIni();

// Loads eHoteki.ini and creates the exchange folders that are missing.
void eHotekiIni_Read();

} // namespace lm::settings
