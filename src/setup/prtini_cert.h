#pragma once
// 印字環境-保適関連 as plain values: the certificate's common and per-kind print options, the issue
// register, the tally periods, the e-JiBAi return folder and the online certificate service with its ten
// persons; the fill from memory, the tick rules, and the keys 登録 writes to PRTINIT.ini and eHoteki.ini.

#include "base/screen_outcome.h"
#include "platform/ini/ini_file.h"

#include <QString>
#include <QStringList>
#include <array>

namespace lm::setup
{

inline constexpr int kCertOptCount1 = 17; // items of the first option list
inline constexpr int kCertOptCount2 = 13; // items of the second
inline constexpr int kCertKinds = 7;
inline constexpr int kCertFields = 21;
inline constexpr int kCertPersons = 10;

struct CertPerson {
    QString name, id, password, issuer, inspector; // password: a secret, never logged or shown
};

struct PrtCertSnapshot {
    // 保適 ①
    QString dateColour, font, companyText, leadingBlanks, targetFrame, certNo;
    QString yearMonth, yearDay, monthDay;
    std::array<double, 4> pos8{}; // FormPos 12, 13, 38, 39
    std::array<int, kCertOptCount1 + kCertOptCount2> OptFlags{};
    bool HasNoItem = false, HasLtdNoItem = false;
    QString RecLayoutName;
    int era = 0; // 0 ｱﾙﾌｧﾍﾞｯﾄ, 1 漢字
    // 保適 ②
    std::array<std::array<int, kCertFields>, kCertKinds> KindFields{};
    int CurKind = 0;
    QString cancelLines; // value of the cross-out list (bits 1, 2, 4, 8, 16)
    QString ejibaiDir;
    // 保適 ③
    std::array<QString, 4> registerTicks; // 保適交付日, 標章交付日, 検査満了日, 事業所名
    QString requester, standardForm, doubleSided, subtotal, registerLayout;
    bool subtotalEnabled = false;
    std::array<double, 6> pos10{}; // FormPos 20, 21, then the four margins
    // 保適 ④
    int operation = 1;                   // 1 未使用, 2 使用
    std::array<QString, 3> onlineChecks; // デフォルト, 交付者別PC確認, 交付者確認後印字
    QString url, requestDir, resultDir, workplaceId, checkUrl, ossKind, ossPath;
    std::array<CertPerson, kCertPersons> persons;

    // What 登録 would have written to eHoteki.ini once the screen was filled (PRTINIT.ini's is the frame's).
    ini::Baseline onlineOpened;
};

PrtCertSnapshot PrtCert_Fill();

// With every issuer row empty, the inspectors of the master fill the first rows (full-width names, ticked
// as inspectors). Nothing when filled; after the database error was reported, the outcome that ends the
// screen without writing.
std::optional<ScreenOutcome<>> PrtCert_InspectorRows(PrtCertSnapshot& s);

// The values the two option lists show: the first leaves out the record-book items the record-book
// layout cannot print.
QString PrtCert_OptValue1(const PrtCertSnapshot& s);
QString PrtCert_OptValue2(const PrtCertSnapshot& s);

// A refused combination of the first option list: the message and the items it unticks.
struct CertOptRefusal {
    QString text, title;
    int untick = 0;    // sum of the codes unticked
    bool info = false; // a note only, nothing unticked
};
// Runs the checks on the first list's new value in order; returns the value left and the messages to
// show, and puts the ticks into OptFlags 0-16.
int PrtCert_CheckOpt1(PrtCertSnapshot& s, int value, QList<CertOptRefusal>& messages);
// The messages of a check shown in order (an information or an exclamation each).
void CertOpt_Tell(const QList<CertOptRefusal>& messages);
void PrtCert_SetOpt2(PrtCertSnapshot& s, int value);

// The certificate's sample of the company lines: lines 1-5, trimmed at both ends unless leading blanks
// count, empty ones left out; every line after the first follows a line break.
QString Company_Sample(const QString& text, bool leadingBlanks);

// The ticks of one kind's two field lists, and back.
int KindFields_Value(const PrtCertSnapshot& s, int kind, int which);
void KindFields_Set(PrtCertSnapshot& s, int which, int value);

// The standard register form: its panel text and the subtotal rule; the layout named on the panel decides
// whether subtotals can be printed.
void PrtCert_StandardForm(PrtCertSnapshot& s);
void Subtotal_Check(PrtCertSnapshot& s);

// The keys of PRTINIT.ini ([印字条件2] but the register print's position, [印字条件3], [印字位置]) and of
// eHoteki.ini [電子保適], in their writing order. The passwords are not among the values: their keys keep
// the blank marker, the passwords go to the keychain.
QList<ini::ProfileKey> PrtCert_Keys(const PrtCertSnapshot& s);
QList<ini::ProfileKey> PrtCert_OnlineKeys(const PrtCertSnapshot& s);
// What the page shows of eHoteki.ini's online keys: their registration's baseline, taken from the file now.
ini::Baseline PrtCert_OnlineShown(const PrtCertSnapshot& s);

// The keychain entry of person n (1-10).
QString PrtCert_PasswordEntry(int n);
// eHoteki.ini of the database folder's electronic-certificate folder (local path).
QString PrtCert_OnlineFile();
// Everything 登録 does: the keys the screen changed since `opened` (PRTINIT.ini) and `onlineOpened`
// (eHoteki.ini) and the passwords, all of them or none; false (a message shown) when the screen is to stay
// open.
bool PrtCert_Register(PrtCertSnapshot& s, ini::Baseline* opened = nullptr);

inline const QString kPrtCertTitle = QStringLiteral("印字環境-保適関連");
inline const QString kStandardFont = QStringLiteral("HG丸ｺﾞｼｯｸM-PRO");

} // namespace lm::setup
