#pragma once
// The operating-environment screen (動作環境, SysIniForm) as plain values: the state of every control of
// the pages that the screen edits, taken once from the settings in memory at the first activation, and
// the facts of the program and the machine that the rules read. The pages' rules change only this
// snapshot; the registration builds its writes from it, and nothing in memory changes before the screen
// closes and the settings are read again.

#include "base/screen_outcome.h"
#include "platform/ini/ini_file.h"
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace lm::setup
{

// The boxes the rules put the focus in, by the screen's arrays: ImText4 (0 the dealer host's address, 3
// its log folder) and ImText6 (the backup destinations).
enum class SysIniControl { ImText4, ImText6 };
inline constexpr ControlArrayNames<2> kSysIniControlNames{{{"ImText4"}, {"ImText6"}}};
inline ControlArrayName ControlArray_Name(SysIniControl a)
{
    return kSysIniControlNames[size_t(a)];
}

// What the screen reads of the program's state and of the machine when it opens.
struct SysIniContext {
    bool ProductMode = true;
    QStringList printers;      // device names of the installed printers, in the system's order
    QString currentPrinter;    // the program's current printer
    QStringList japaneseFonts; // the current printer's fonts with Japanese names, in the printer's order
    int SideSlipDiagOn = 0;
    int LineCpuActive = 0;
    int ClassAlphabet = 0; // 分類アルファベット対応 in force
    int ModemPc = 1;
    std::array<int, 2> ComPortNo{}; // the port numbers in force
    // Whether a serial port of this number can be used here (a port the program holds is not asked).
    std::function<bool(int portNo)> portUsable;
    QString DataDir, DataBaseDir, ProgramDir;
    QString TerminalName;
    int CityCodeDigits = 2;
    // The option tools found at start (a program file empty when missing) and this program's own file.
    QString QrToolDir, QrToolExe, ScanToolDir, ScanToolExe, PhotoExe, ProgramFile;
    QString CSVDataDir; // the registry value of the eco-diagnosis exchange folder
    static SysIniContext current();
};

// A value of the program's registry section.
struct RegistryValue {
    QString section, key, value;
    bool operator==(const RegistryValue&) const = default;
};

// A one-item choice box ("1;caption"): ticked or not, enabled or not.
struct SysCheck {
    int value = 0;
    bool enabled = true;
    bool operator==(const SysCheck&) const = default;
};

// The check boxes of page 0, by their place in the form's array LvCheck1 (iCheck3(12) rides along as
// index 15).
enum BasicCheck : int {
    BcHistoryCustomer = 0, // 顧客車両データ 管理する
    BcHistoryMeasure = 1,
    BcHistoryWork = 2,
    BcHistoryParts = 3,
    BcUsedNoHistory = 4, // 中古新規車は履歴管理しない
    BcWorkAutoAdd = 5,   // 目視記号に連動して追加削除
    BcAllMarks = 6,      // 全記号対応
    BcTimedRefresh = 7,  // 秒毎に更新
    BcSpaceRefresh = 8,  // 空白キーを押した時に更新
    BcOtherItems = 9,
    BcSpecialItems = 10,
    BcBaseAutoGet = 11,
    BcMonoPrint = 12,
    BcPartsInput = 13,
    BcBlankCheck = 14,
    BcEditAfterResult = 15, // iCheck3(12) 整備結果入力後も編集する
    BcCount = 16,
};

// The option boxes of page 4, by their place in iCheck5 (3 is the modem box of the port settings).
enum LineOption : int {
    LoOwnCriteria = 0,  // 社内基準判定
    LoRecvConfirm = 1,  // 計測結果受信時に反映先確認
    LoTwoLines = 2,     // ２台の検査ライン制御盤と接続
    LoModem = 3,        // パソコン本体 モデム搭載
    LoSharedLine = 4,   // １台の検査ライン制御盤を共有
    LoLightLimit = 5,   // 大型ラインへ軽車両の予約制限
    LoClassLetters = 6, // 分類アルファベット対応
    LoCount = 7,
};

inline const QString kFontStandard = QStringLiteral("HG丸ｺﾞｼｯｸM-PRO");
inline const QString kFontDisplay = QStringLiteral("ＭＳ Ｐゴシック");

struct SysIniSnapshot {
    SysIniContext ctx;
    bool FirstActivate = true;
    int page = 0; // the page shown

    // Page 0: basic operation.
    QStringList printers;  // CSComboBox1(0)
    QString printer;       // its chosen device name
    QString PrinterAtOpen; // PrinterName when the page was filled
    QString PrinterShown;  // the printer the list showed when the page was filled
    int fontOption = 4;    // SSOption1(4) 標準, (5) 表示用と同じ, (6) 指定
    QStringList fonts;     // CSComboBox1(3)
    QString fontText;
    bool fontEnabled = false;
    QString hhcKind;      // CSComboBox1(1): code of the chosen kind
    QString jurisdiction; // CSComboBox1(2): code, empty when none is chosen
    int JurisdictionBureau = -1;
    bool JurisdictionChanged = false;
    std::array<SysCheck, BcCount> check{};
    QString allMarksTip;
    int workAutoAddMarks = 1; // LvChoice1(0)
    bool workAutoAddMarksEnabled = true;
    bool workGroupEnabled = true;        // the work-instruction group (pages 0 and 2)
    bool workAutoAddFrameEnabled = true; // SSFrame1(5)
    int WorkHandwritten = 0;
    int interval = 300; // ImNumber1(0), seconds
    bool intervalEnabled = true;

    // Page 1: the masters in use and the display lists, List2(0) to List2(7): inner tab n shows what
    // exists in 2n and what is chosen in 2n + 1.
    std::array<QStringList, 8> masterList;
    int masterTab = 0;    // SSTab2
    QString masterNotice; // SSPanel0: shown with this caption, hidden when empty

    // Page 2: entry aids and data retention.
    std::array<SysCheck, 19> aid{}; // iCheck3 by index (12 is page 0's BcEditAfterResult)
    int legalCount = 5000;          // ImNumber3(0), shown only
    int idleYears = 3;              // CSComboBox3(0): 3 to 10 years
    bool idleYearsEnabled = true;
    int partsDigits = 15, workDigits = 15; // ImNumber3(1), (2)
    int partsOrder = 1, workOrder = 1;     // LvChoice3(0), (1): 1 code order, 2 name order
    QStringList partsTables, workTables;   // CSComboBox3(1), (2): "table;description"
    QString partsTable, workTable;
    bool partsGroupEnabled = true;
    QString learnCaption = QStringLiteral("作業指示マスター･交換部品マスター"); // SSFrame3(5)
    bool learnFrameEnabled = true;
    QString recallUrl; // ImText3

    // Page 3: the dealer-system link. The pending link values (the chosen entry's fields).
    int LinkCpu = 0; // 45 asks before page 0 keeps a history
    int LinkCpuKind = 0;
    QString LinkSystemName, OrderNoTitleLong, OrderNoTitleShort;
    int OrderNoDigits = 0;
    int PartsDataLink = 0, WorkDataLink = 0;
    QStringList linkRows;                // CSComboBox4(0): "code;kind;name;long title;short title;digits"
    QString linkCode;                    // its chosen code
    bool linkListEnabled = false;        // unlocked by Shift+Ctrl and a double-click on the tabs
    std::array<SysCheck, 5> linkCheck{}; // iCheck4(1) parts, (2) work, (3) differences, (4) deletions
    int scannerKind = 0;                 // CSComboBox4(1), hidden
    QString hostName;                    // ImText4(0)
    int portNo = 0, timeOut = 0;         // ImNumber4(0), (1)
    QString logDir;                      // ImText4(3)
    bool hostEnabled = false;
    ScreenRequest<SysIniControl> request{}; // the box a refused registration puts the focus in

    // Page 3, second sub-tab (オプションツール連動), by the place in iCheck4: 5 eco-diagnosis exchange,
    // 6 QR reader, 7 web camera, 8 scanner, 9 vehicle photo, 10 Trasas (11 is hidden).
    std::array<SysCheck, 12> tool{};
    QString ecoDir;    // ImText4(6)
    QString readerDir; // ImText4(7) 中間ファイル位置
    bool ecoDirEnabled = false;
    bool readerOptionsEnabled = false;           // the scanner's sub-settings
    std::array<int, 3> readerOption{-1, -1, -1}; // SSOption1, SSOption2, SSOption3: the chosen button
    bool photoFrameEnabled = true;               // SSFrame4(3)
    bool photoSettingsEnabled = false;           // SSCommand4(5)

    // Page 4: the inspection line.
    QString lineKind;    // CSComboBox5(0) code
    QString lineKindTag; // the last kind a handler saw
    QString protocol;    // LvChoice5(0): "0" RS-232C, "1" TCP/IP, empty none
    QString protocolTag;
    bool protocolEnabled = false;
    bool LineKindChanged = false;
    bool PortsFetched = false;
    bool arranging = false;
    std::array<SysCheck, LoCount> line{};
    int maxReserve = 40;      // ImNumber5(2)
    int maxReserveShown = 40; // what the box showed last: a No to the large count's question gives it back
    bool maxReserveEnabled = true;
    std::array<int, 2> ChosenPorts{};    // ImNumber5(0), (1)
    std::array<QStringList, 2> portRows; // CSComboBox5(1), (2): "0;未接続", then "n;n" in ascending order
    bool portLists = false;              // the port lists in use (else the number boxes)
    bool fetchEnabled = false;           // SSCommand5(0) with the warning panel and its labels
    bool fetchAlert = false;             // the fetch button in its blinking look
    bool blinkTimer = true;              // Timer0 runs: from the creation until the first page change
    QString lineComputerAtOpen;          // ImText5(2) as the first activation showed it
    std::array<bool, 2> portEnabled{};
    std::array<QString, 4> folder; // ImText5(0) line 1, (1) line 2, (2) line computer, (3) receive
    std::array<bool, 4> folderEnabled{};
    std::array<QString, 2> folderLabel;
    bool portFramesEnabled = true;   // SSFrame5(2) 通信ポート番号, SSFrame5(3) パソコン本体
    std::array<bool, 2> portFrame{}; // SSFrame5(4) line port, SSFrame5(5) second port
    std::array<QString, 2> portCaption;
    bool folderFrameEnabled = true; // SSFrame5(6) 共有フォルダー

    // Page 5: backups and database sharing.
    std::array<QString, 2> backupPath; // ImText6(0) database, ImText6(1) settings files: folder or "NOP"
    std::array<bool, 2> backupPathEnabled{true, true};
    std::array<QString, 2> OldBackupPaths; // as shown at the first activation
    std::array<QString, 2> BackupSources;  // the copy sources, each ending in a separator
    SysCheck exitCloses;                   // iCheck6(0) 終了ボタンでＬＭを閉じる
    SysCheck backupOnExit;                 // iCheck6(1) ＬＭ終了時にバックアップ実行
    SysCheck removableMedia;               // iCheck6(2) バックアップ時だけメディアを挿入
    SysCheck confirmBackup;                // iCheck6(5) 確認後バックアップ実行
    SysCheck share;                        // iCheck6(3) 他端末のデータベースを共有
    SysCheck compact;                      // iCheck6(4) 共有データベースもバックアップ
    QString sharedDbText;                  // ImText6(2)
    QString LocalDbDir;
    bool sharedAtOpen = false;
    QString registeredDbDir; // the database folder a registration set

    // What a registration would have written to SYSINIT.ini and PRTINIT.ini once the pages were filled,
    // with the files' values then: a registration writes only what was changed since.
    ini::Baseline sysOpened, prtOpened;
};

// Fills `s` with the settings in memory: every page filled as the first activation fills it, then the
// rules that the filling runs (the questions and messages held back). FirstActivate is False afterwards.
// Nothing when filled; when a master could not be read (reported), the outcome that ends the screen.
std::optional<ScreenOutcome<>> SysIni_Fill(SysIniSnapshot& s, const SysIniContext& ctx);

} // namespace lm::setup
