#pragma once
// The operating settings of this workstation (SYSINIT.ini) in memory, and their loader, which also sets
// up the workstation: stand-alone fallback, client markers, caption, port names and line folders.

#include "settings/ini_reader.h"
#include "settings/net_ping.h"
#include "settings/sysinit_keys.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace lm::settings
{

struct SysIniSettings {
    // Keys of `SysIniKey` in [動作条件], [ﾃﾞｰﾀ削除], [ﾏｽﾀｰ関係], [個人情報保護法関係] and
    // [LAN構成ﾃﾞｰﾀﾍﾞｰｽ共有], by key index (sysinit::SysKey); Boolean keys hold -1 or 0.
    SectionValues key{105};
    QStringList SysIniKey, JibaiIniKey, ShikibetsuKey;

    int JurisdictionBureau() const { return key.I[sysinit::kKankatsu]; }
    int HhcType() const { return key.I[sysinit::kHhcType]; }
    int LinkCpu() const { return key.I[sysinit::kLinkCpu]; }
    int LineCpu() const { return key.I[sysinit::kLineCpu]; }
    int MonoPrint() const { return key.I[sysinit::kMonoPrint]; }
    QString LinkSystemName() const { return key.S[sysinit::kLinkSystemName]; }
    QString OrderNoTitleLong() const { return key.S[sysinit::kOrderTitleLong]; }
    QString OrderNoTitleShort() const { return key.S[sysinit::kOrderTitleShort]; }
    int OrderNoDigits() const { return key.I[sysinit::kOrderDigits]; }
    int LinkCpuKind() const { return key.I[sysinit::kLinkCpuKind]; }
    int LineConnectMode() const { return key.I[sysinit::kLineConnectMode]; }
    int MaxReserveCount() const { return key.I[sysinit::kMaxReserve]; }
    int OptimizeOnExit() const { return key.I[sysinit::kOptimizeOnExit]; }
    int OptimizeConfirm() const { return key.I[sysinit::kOptimizeConfirm]; }
    int OwnCriteriaJudge() const { return key.I[sysinit::kOwnCriteriaJudge]; }
    // Digits of a city code in the address master: 2 where set so, else 3.
    int CityCodeDigits() const { return key.I[sysinit::kCityCodeDigits] == 2 ? 2 : 3; }
    int EcoCsvOut() const { return key.I[sysinit::kCsvOut]; }
    int LineSharedAccounts() const { return key.I[sysinit::kLineSharedAccounts]; }
    QString RecallSearchUrl() const { return key.S[sysinit::kRecallUrl]; }
    int GuidePanelShow() const { return key.I[sysinit::kGuidePanel]; }
    QString AddressDbList() const { return key.S[sysinit::kAddressDb]; }
    qint32 LegalCount() const { return key.I[sysinit::kLegalCount]; } // 法定件数 (Long)
    float TyreNew() const { return float(key.R[sysinit::kTyreNew]); }
    float TyreLimit() const { return float(key.R[sysinit::kTyreLimit]); }
    float PadNew() const { return float(key.R[sysinit::kPadNew]); }
    float PadLimit() const { return float(key.R[sysinit::kPadLimit]); }
    float LiningNew() const { return float(key.R[sysinit::kLiningNew]); }
    float LiningLimit() const { return float(key.R[sysinit::kLiningLimit]); }

    QString PrinterName; // ﾌﾟﾘﾝﾀ種別; empty: the default printer, not asked for yet (printerNameInUse)
    QString PrintFont = QStringLiteral("HG丸ｺﾞｼｯｸM-PRO");
    QString CarModelDbList; // 使用車種DB, or built from the car-model folder
    QString OtherPC_MesinitDir;
    qint32 RefreshTime = 0;
    int LineCpuActive = 0;
    bool OtherPcReachable = false;
    bool NoLineLink = false;
    bool BoardReserveButton = false;
    bool ReserveMenuVisible = true; // mnuInput_H
    QString BuhinMstFile, SagyoMstFile;
    int LineDouble = 0;
    int VehiclePhoto = 0;
    QString PhotoExePath;
    int OtherPcDbUse = 0;
    int SharedDbCompact = 0;
    QString CertReaderFolder; // 車検証読取ツール中間ファイル出力先, ending in "/"
    QString MainCaption;
    QString PortLabel1, PortLabel2;
    QString CSVDataDir;
    QString Line1_SharedDir, Line2_SharedDir;
    QString Line1OA2FADir, Line1FA2OADir, Line2OA2FADir, Line2FA2OADir;

    // [自賠責関係]
    QString JibaiBase; // 本拠地 ("NotFound" = not set)
    QString JibaiFee, JibaiTransferFee;
    double PremiumRevisionPrev = 0, PremiumRevisionNext = 0; // date serials
    std::array<int, 30> KenNo{}, KenNoEJibai{};

    void reset() { *this = SysIniSettings{}; }
};
SysIniSettings& sysIni();

// The facts of the network and the file system the load asks about: this machine's by default, a test's
// where it plays another.
struct SysIniMachine {
    // Whether the computer of a path answers.
    std::function<bool(const QString& path)> netPing = [](const QString& path) { return Net_Ping(path); };
    // Where the photo program may lie; a later one found replaces an earlier.
    QStringList photoProgramCandidates{QStringLiteral("/opt/LM-Photo/LM-Photo"),
                                       QStringLiteral("/usr/local/LM-Photo/LM-Photo")};
};

// The printer the settings name: ﾌﾟﾘﾝﾀ種別, or where that is not set the system's default printer, asked
// of the print system (printer::defaultPrinterName) at the first call (not while the program starts) and
// kept in PrinterName; "NotFound" when there is none.
QString printerNameInUse();

// Loads SYSINIT.ini (and, from inside, MAILINIT.ini and the estimate settings). Bad values take their
// defaults and are shown in one message at the end.
void SysIni_Read(const SysIniMachine& machine = {});

// The main-window caption for a version and terminal; the link part when a host system is named.
QString mainCaption(int major, int minor, int revision, const QString& linkSystemName, int linkCpuKind,
                    const QString& terminalName);

} // namespace lm::settings
