/*
 * Moves the certificate print settings and the online filing settings between memory, the screen's
 * snapshot, two ini files and the keychain. PrtCert_Fill builds the snapshot, and
 * PrtCert_InspectorRows may add names to an empty person grid. While the screen is open, the
 * option lists travel as sums of bits, and the check functions write the accepted bits back into
 * OptFlags. Registration turns the snapshot into key lists, writes both files together with the
 * passwords, and only then reloads the settings in memory. The index tables at the top serve both
 * reading and writing, so the two directions stay matched only while their order is kept.
 */
#include "setup/prtini_cert.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "print/layout_file.h"
#include "recordbook/book_load.h"
#include "settings/ehoteki_settings.h"
#include "settings/ini_reader.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/registration.h"
#include "settings/secrets.h"
#include "settings/sysinit_settings.h"
#include "setup/meas_file.h"
#include "setup/prtini_basic.h"
#include "setup/prtini_common.h"
#include "store/db_error.h"

#include <QDir>
#include <QFileInfo>

namespace lm::setup
{

namespace
{

using settings::prtIni;
namespace k = settings::prtinit;
namespace eh = settings::ehoteki;

// [印字条件2] key index of each option-list element (0-16 the first list, 17-29 the second).
constexpr int kOptKey[kCertOptCount1 + kCertOptCount2] = {0,  33, 51, 47, 38, 15, 35, 10, 20, 36,
                                                          2,  31, 46, 48, 52, 53, 54, 55, 56, 57,
                                                          58, 59, 60, 61, 62, 63, 64, 65, 66, 67};
// The cross-out list's bits and their keys: 限取消線1, 保取消線1, 限取消線2, 保取消線2, 非該当欄実線印字.
constexpr int kCancelKey[5] = {43, 42, 45, 44, 49};

// The order is that of registerTicks in the snapshot; PrtCert_Fill and PrtCert_Keys both walk it
// by the same index.
constexpr int kRegisterTickKey[4] = {k::c2::kIssueDatePrint, k::c2::kStickerDatePrint, k::c2::kExpiryPrint,
                                     k::c2::kOfficeNamePrint};
// Places in FormPos read by the fill. PrtCert_Keys has the same numbers in its own posKey list, so
// a change here has to be made there too.
constexpr int kPos8[4] = {12, 13, 38, 39};
constexpr int kPos10[2] = {20, 21};

const QString kStandardRegister = QStringLiteral("F-610");

QString num(int v)
{
    return QString::number(v);
}

// Gives one bit of a sum as a check box value: certBit(5, 4) is "1" and certBit(5, 2) is "0".
QString certBit(int value, int code)
{
    return (value & code) != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

// Two digits with a leading zero, for the numbered keys of the persons: 3 gives "03" and 10 gives
// "10".
QString nn(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Missing lines are filled with empty ones and surplus lines dropped, so the text box gets exactly
// `count` lines.
QString joined(QStringList lines, int count)
{
    while (lines.size() < count)
        lines << QString();
    lines.resize(count);
    return Text_JoinLines(lines, int16_t(count));
}

// Half-width blanks off both ends (a full-width one is the text's own).
QString blanksTrimmed(QString s)
{
    while (s.startsWith(u' '))
        s.remove(0, 1);
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

} // namespace

QString PrtCert_OnlineFile()
{
    return cfgpath::toLocal(
        cfgpath::join(cfgpath::join(settings::paths().DataBaseDir, eh::kFolder), eh::kFileName));
}

PrtCertSnapshot PrtCert_Fill()
{
    const settings::PrtIniSettings& p = prtIni();
    const QVector<qint32>& I = p.cond2.I;
    PrtCertSnapshot s;
    s.yearMonth = num(I[12]);
    s.yearDay = num(I[13]);
    s.monthDay = num(I[k::c2::kMonthStartDay]);
    for (int i = 0; i < 4; ++i)
        s.pos8[size_t(i)] = Single_Shown(p.FormPos[size_t(kPos8[i])]);
    s.companyText = joined(p.HotekiCompany, 5);
    s.leadingBlanks = num(I[k::c2::kCompanyLeadingBlanks]);
    s.targetFrame = p.cond2.S[11];
    // Only a stored 1 counts as ticked. Any other number shows as clear and is written as 0 at the
    // next registration.
    for (int i = 0; i < kCertOptCount1 + kCertOptCount2; ++i)
        s.OptFlags[size_t(i)] = I[kOptKey[i]] == 1 ? 1 : 0;
    // The record-book layout in force decides whether the record-book items can be printed; it is asked
    // once, so a missing layout is reported once.
    int periodic = 0;
    QString picture;
    // The layout's name comes back in RecLayoutName, which PrtCert_CheckOpt1 quotes when it
    // refuses an option. If no layout can be chosen, the two item flags keep their initial values.
    if (print::Kiroku_SelectStyle(0, 0, periodic, s.RecLayoutName, picture, nullptr, true, 0)) {
        int index = 0;
        s.HasNoItem = print::Layout_FindItem(QStringLiteral("保安基準適合証№"), index);
        s.HasLtdNoItem = print::Layout_FindItem(QStringLiteral("保安基準適合証№(限定--)"), index);
    }
    s.font = p.cond2.S[k::c2::kCertificateFont];
    s.dateColour = num(I[k::c2::kLastApplicationColour]);
    s.certNo = p.cond2.S[k::c2::kCertificationNo];
    s.era = I[k::c2::kEraPrintMode] == 0 ? 0 : 1;
    // The kinds lie one after another in a single flat list, kCertFields entries each.
    // PrtCert_Keys uses the same formula to find the key names.
    for (int kind = 0; kind < kCertKinds; ++kind)
        for (int f = 0; f < kCertFields; ++f)
            s.KindFields[size_t(kind)][size_t(f)] =
                p.HotekiPrtFlag[size_t(kind * kCertFields + f)] == 1 ? 1 : 0;
    // Packs five separate keys into one list value. Keys 43 and 45 set to 1 are bits 0 and 2, so
    // the list holds 5.
    int cancel = 0;
    for (int b = 0; b < 5; ++b)
        if (I[kCancelKey[b]] == 1)
            cancel += 1 << b;
    s.cancelLines = num(cancel);
    s.ejibaiDir = settings::paths().eJibaiReturnDir;
    s.requester = num(I[9]);
    for (int i = 0; i < 2; ++i)
        s.pos10[size_t(i)] = Single_Shown(p.FormPos[size_t(kPos10[i])]);
    // Places 0 and 1 of pos10 come from FormPos, while 2 to 5 come from four consecutive numbers
    // of [印字条件2].
    for (int i = 0; i < 4; ++i) {
        s.pos10[size_t(2 + i)] = p.cond2.R[k::c2::kFrontTopOffset + i];
        s.registerTicks[size_t(i)] = num(I[kRegisterTickKey[i]]);
    }
    s.doubleSided = num(I[k::c2::kDoubleSided]);
    s.subtotal = num(I[k::c2::kSubtotalPrint]);
    s.registerLayout = p.RegisterLayout();
    s.standardForm = num(I[k::c2::kStandardForm]);
    // Has to follow the reading of layout, double-sided and subtotal, since it overrides them for
    // the standard form and otherwise decides from the layout whether a subtotal is possible.
    PrtCert_StandardForm(s);

    const settings::EHotekiSettings& e = settings::eHotekiIni();
    s.operation = e.Operation;
    s.onlineChecks = {num(e.DefaultElectronic), num(e.IssuerOtherPc), num(e.PrintAfterConfirm)};
    s.url = e.Url;
    s.requestDir = e.RequestDir;
    s.resultDir = e.ResultDir;
    s.workplaceId = e.WorkplaceId;
    for (int r = 0; r < kCertPersons; ++r) {
        CertPerson& c = s.persons[size_t(r)];
        c.name = e.Name[size_t(r)];
        c.id = e.Id[size_t(r)];
        c.password = e.Password[size_t(r)].value();
        c.issuer = num(e.Issuer[size_t(r)]);
        c.inspector = num(e.Inspector[size_t(r)]);
    }
    s.checkUrl = e.CheckUrl;
    s.ossKind = num(e.OssLinkKind);
    s.ossPath = e.OssPath;
    return s;
}

std::optional<ScreenOutcome<>> PrtCert_InspectorRows(PrtCertSnapshot& s)
{
    // A single name is enough to leave the whole grid as it was stored. Returning nothing means
    // the screen carries on.
    for (const CertPerson& p : s.persons)
        if (!p.name.isEmpty())
            return std::nullopt;
    QStringList names;
    if (!DbError_Catch(QStringLiteral("検査員マスター読み込み"), [&] {
            names = recordbook::NameList_Read(settings::paths().DataBaseDir, QStringLiteral("M検査員"));
        }))
        return ScreenOutcome<>::close();
    // The grid has ten rows; later inspectors are left for the user to enter.
    for (int r = 0; r < kCertPersons && r < names.size(); ++r) {
        // Names are widened to full-width characters and the row is marked as inspector; ID,
        // password and issuer mark stay as they were.
        s.persons[size_t(r)].name = vb::StrConv(names[r], vb::vbWide);
        s.persons[size_t(r)].inspector = QStringLiteral("1");
    }
    return std::nullopt;
}

QString PrtCert_OptValue1(const PrtCertSnapshot& s)
{
    // Options the layout cannot print are left out of the sum, but their flags stay as they are.
    // With elements 0, 1 and 4 ticked and only the limited-number item present, the result is 1 +
    // 16 = 17.
    int sum = 0;
    for (int i = 0; i < kCertOptCount1; ++i) {
        if (s.OptFlags[size_t(i)] != 1)
            continue;
        if ((i == 1 || i == 2) && !s.HasNoItem)
            continue;
        if (i == 4 && !s.HasLtdNoItem)
            continue;
        sum += 1 << i;
    }
    return num(sum);
}

QString PrtCert_OptValue2(const PrtCertSnapshot& s)
{
    // The second list starts at element 17 but counts its bits from 0: element 19 alone gives 4.
    int sum = 0;
    for (int i = 0; i < kCertOptCount2; ++i)
        if (s.OptFlags[size_t(kCertOptCount1 + i)] == 1)
            sum += 1 << i;
    return num(sum);
}

int PrtCert_CheckOpt1(PrtCertSnapshot& s, int v, QList<CertOptRefusal>& out)
{
    // Both helpers work on the same `v`: a refusal takes its bits out at once, and the later
    // checks see the reduced value. With 18 (2 + 16) the exclusive check refuses both, so the
    // layout checks that follow stay silent. Reordering the checks changes which messages appear.
    const auto on = [&v](int code) { return (v & code) != 0; };
    const auto refuse = [&](const QString& text, const QString& title, int untick) {
        out.push_back({text, title, untick, false});
        v &= ~untick;
    };
    const QString noLayout = QStringLiteral("記録簿ポジション 『") + s.RecLayoutName +
                             QStringLiteral("』 に適合証データが無く\r\n"
                                            "他の記録簿ポジションにも無い可能性があるため印字できません！");
    if (on(1024) && prtIni().ProcessListKind == 0)
        refuse(QStringLiteral("本システムでは適合証印字後に進捗データを削除できません！"),
               QStringLiteral("保適印字後の進捗データ削除"), 1024);
    if (on(16) && on(2))
        refuse(QStringLiteral("記録簿の限定保適欄へ横線を印字する設定と\r\n"
                              "記録簿へ交付№などを印字する設定の両方を\r\n"
                              "有効にする事はできません！\r\n"
                              "どちらか片方だけを有効にして下さい｡"),
               QStringLiteral("記録簿へ保適データを印字"), 2 | 16);
    // Both bits go even if only one was ticked, as both depend on the same layout item.
    if ((on(4) || on(2)) && !s.HasNoItem)
        refuse(noLayout, QStringLiteral("記録簿へ保適データを印字"), 2 | 4);
    if (on(4) && settings::sysIni().MonoPrint() == 1)
        refuse(QStringLiteral("黒一色モノクロ印字に設定されているため選択できません！"),
               QStringLiteral("記録簿へ印字する保適データの色"), 4);
    if (on(16) && !s.HasLtdNoItem)
        refuse(noLayout, QStringLiteral("記録簿の限定保適欄へ横線を印字"), 16);
    // A notice, not a refusal: nothing is unticked, and the last field makes CertOpt_Tell show it
    // as information.
    if (on(16) && s.HasLtdNoItem && prtIni().cond1Int(settings::prtinit::c1::kNaUnified) == 1)
        out.push_back({QStringLiteral("実際の処理結果は他の設定の影響を受けます｡\r\n"
                                      "この画面の文面通りにならない可能性があります｡"),
                       QStringLiteral("指定した機能に関して"), 0, true});
    if (on(4096) && on(2048))
        refuse(QStringLiteral("テスト印字モードＯＮ設定とテスト印字ボタン常時表示を\r\n"
                              "両方とも有効にする事はできません！\r\n"
                              "どちらか片方だけを有効にして下さい｡"),
               QStringLiteral("適合証テスト印字モード設定"), 2048 | 4096);
    // Writes back what survived the checks, so the flags and the returned sum agree.
    for (int i = 0; i < kCertOptCount1; ++i)
        s.OptFlags[size_t(i)] = on(1 << i) ? 1 : 0;
    return v;
}

void PrtCert_SetOpt2(PrtCertSnapshot& s, int value)
{
    // The reverse of PrtCert_OptValue2, without any checks; bits beyond the length of the list are
    // ignored.
    for (int i = 0; i < kCertOptCount2; ++i)
        s.OptFlags[size_t(kCertOptCount1 + i)] = (value & (1 << i)) != 0 ? 1 : 0;
}

QString Company_Sample(const QString& text, bool leadingBlanks)
{
    QStringList lines(6);
    Text_SplitLines(lines, text);
    QString out;
    for (int i = 0; i < 5; ++i) {
        // With leading blanks switched off, a line of half-width blanks becomes empty and is
        // skipped below; with them on, it is kept as a line.
        const QString line = leadingBlanks ? lines.value(i) : blanksTrimmed(lines.value(i));
        if (line.isEmpty())
            continue;
        // Skipped lines leave no gap: "A", an empty line and "C" give A and C on two adjoining
        // lines.
        out = i == 0 ? line : out + QStringLiteral("\r\n") + line;
    }
    return out;
}

int KindFields_Value(const PrtCertSnapshot& s, int kind, int which)
{
    // The 21 fields are shown as two lists: 0 to 9 for `which` 0, and 10 to 20 otherwise. Fields
    // 10 and 12 ticked give 1 + 4 = 5 for the second list.
    const int first = which == 0 ? 0 : 10, count = which == 0 ? 10 : 11;
    int sum = 0;
    for (int i = 0; i < count; ++i)
        if (s.KindFields[size_t(kind)][size_t(first + i)] == 1)
            sum += 1 << i;
    return sum;
}

void KindFields_Set(PrtCertSnapshot& s, int which, int value)
{
    // Unlike KindFields_Value this takes no kind and writes to CurKind, so the value of the kind
    // being left has to be stored before CurKind moves on.
    const int first = which == 0 ? 0 : 10, count = which == 0 ? 10 : 11;
    for (int i = 0; i < count; ++i)
        s.KindFields[size_t(s.CurKind)][size_t(first + i)] = (value & (1 << i)) != 0 ? 1 : 0;
}

void PrtCert_StandardForm(PrtCertSnapshot& s)
{
    // The standard form fixes the register layout, prints single-sided and forces the subtotal on
    // with its box closed. Leaving it only decides the subtotal anew; layout and double-sided stay
    // as the form set them.
    if (s.standardForm == QStringLiteral("1")) {
        s.registerLayout = kStandardRegister;
        s.doubleSided = QStringLiteral("0");
        s.subtotal = QStringLiteral("1");
        s.subtotalEnabled = false;
    } else {
        Subtotal_Check(s);
    }
}

void Subtotal_Check(PrtCertSnapshot& s)
{
    // The standard register is kept in the settings as F-610, but its layout is loaded under
    // another name.
    const QString name =
        s.registerLayout == kStandardRegister ? QStringLiteral("台帳(標準)") : s.registerLayout;
    bool found = false;
    if (!name.isEmpty()) {
        // A layout the panel names but the folder lacks counts as one without subtotals.
        try {
            // Layout_FindItem is not told which layout to search, so the load has to come right
            // before it.
            print::Layout_Load(name, false);
            int index = 0;
            found = print::Layout_FindItem(QStringLiteral("適合証小計*"), index);
        } catch (const print::LayoutError&) {
            found = false;
        }
    }
    s.subtotalEnabled = found;
    // A layout with the subtotal item brings back the stored choice, not the last tick on the
    // screen; one without it forces "0".
    s.subtotal = found ? num(prtIni().cond2.I[k::c2::kSubtotalPrint]) : QStringLiteral("0");
}

QList<ini::ProfileKey> PrtCert_Keys(const PrtCertSnapshot& s)
{
    const settings::PrtIniSettings& p = prtIni();
    const QStringList& key = p.PrtIniKey2;
    QList<ini::ProfileKey> out;
    // A null string is replaced by an empty one, so every key in the list carries a real value.
    const auto put = [&out](const QString& section, const QString& name, const QString& v) {
        out.push_back({section, name, v.isNull() ? QStringLiteral("") : v});
    };
    const auto c2 = [&](int index, const QString& v) { put(k::kCond2, key[index], v); };
    const auto opt = [&](int element) { c2(kOptKey[element], num(s.OptFlags[size_t(element)])); };
    // For settings this screen does not offer: the value in memory is written back unchanged.
    const auto kept = [&](int index) { c2(index, num(p.cond2.I[index])); };
    const int cancel = s.cancelLines.toInt();

    opt(0);
    opt(10);
    QStringList lines(6);
    Text_SplitLines(lines, s.companyText);
    // Five numbered keys, from suffix 0 to 4. Lines beyond the text are written empty, which
    // clears what a longer earlier text left there.
    for (int i = 0; i < 5; ++i)
        put(k::kCond2, key[3] + num(i), lines.value(i));
    c2(k::c2::kCertificationNo, s.certNo);
    for (int i = 0; i < 4; ++i)
        c2(kRegisterTickKey[i], s.registerTicks[size_t(i)]);
    c2(9, s.requester);
    opt(7);
    c2(11, s.targetFrame);
    c2(12, s.yearMonth);
    c2(13, s.yearDay);
    c2(k::c2::kMonthStartDay, s.monthDay);
    opt(5);
    // This edition and the distance title below are written as fixed values, whatever was stored
    // before.
    c2(k::c2::kCertificateEdition, QStringLiteral("1"));
    c2(k::c2::kDistanceTitle, QStringLiteral("0"));
    opt(8);
    c2(k::c2::kStandardForm, s.standardForm);
    c2(k::c2::kDoubleSided, s.doubleSided);
    c2(k::c2::kSubtotalPrint, s.subtotal);
    c2(k::c2::kRegisterLayout, s.registerLayout);
    for (int i = 0; i < 4; ++i)
        c2(k::c2::kFrontTopOffset + i, Number_Text(s.pos10[size_t(2 + i)]));
    // 前回印字面 and 前回印字行 are the register print's own: only its run moves them.
    opt(11);
    kept(32);
    opt(1);
    opt(6);
    opt(9);
    c2(k::c2::kCertificateFont, s.font);
    opt(4);
    kept(39);
    c2(k::c2::kCompanyLeadingBlanks, s.leadingBlanks);
    // Splits the list value into its five keys again: 5 writes "1" to keys 43 and 45 and "0" to
    // the other three.
    for (int b = 0; b < 5; ++b)
        c2(kCancelKey[b], certBit(cancel, 1 << b));
    opt(12);
    opt(3);
    opt(13);
    c2(k::c2::kLastApplicationColour, s.dateColour);
    opt(2);
    // Elements 0 to 13 are each written above at their own place; the remaining ones follow in
    // order. An element added at the end of kOptKey is picked up here.
    for (int e = 14; e < kCertOptCount1 + kCertOptCount2; ++e)
        opt(e);
    c2(k::c2::kEraPrintMode, num(s.era));

    for (int kind = 0; kind < kCertKinds; ++kind)
        for (int f = 0; f < kCertFields; ++f)
            put(k::kCond3, p.HotekiPrtKey[kind * kCertFields + f],
                num(s.KindFields[size_t(kind)][size_t(f)]));

    // Mixes pos8 and pos10 so that the values line up with posKey: pos8 fills the first two and
    // the last two places.
    const double pos[6] = {s.pos8[0], s.pos8[1], s.pos10[0], s.pos10[1], s.pos8[2], s.pos8[3]};
    const int posKey[6] = {12, 13, 20, 21, 38, 39};
    for (int i = 0; i < 6; ++i)
        put(k::kPos, p.FormPosKey[posKey[i]], Number_Text(pos[i]));
    // The e-JiBAi link is not among them: it changes only through its own choice (the weight-tax page).
    return out;
}

QString PrtCert_PasswordEntry(int n)
{
    return eh::kFileName + QLatin1Char('/') + settings::splitKeys(eh::kKeyList)[10] + nn(n);
}

QList<ini::ProfileKey> PrtCert_OnlineKeys(const PrtCertSnapshot& s)
{
    const QStringList key = settings::splitKeys(eh::kKeyList);
    QList<ini::ProfileKey> out;
    const auto put = [&out](const QString& name, const QString& v) {
        out.push_back({eh::kSection, name, v.isNull() ? QStringLiteral("") : v});
    };
    // Any other value gets no key in the list.
    if (s.operation == 1 || s.operation == 2)
        put(key[0], num(s.operation));
    for (int i = 0; i < 3; ++i)
        put(key[1 + i], s.onlineChecks[size_t(i)]);
    put(key[4], s.url);
    put(key[5], s.requestDir);
    put(key[6], s.resultDir);
    put(key[7], s.workplaceId);
    // Persons are numbered from 1 in the key names but from 0 in the snapshot.
    for (int n = 1; n <= kCertPersons; ++n) {
        const CertPerson& c = s.persons[size_t(n - 1)];
        put(key[8] + nn(n), c.name);
        put(key[9] + nn(n), c.id);
        put(key[10] + nn(n), QStringLiteral("")); // the marker: the password is in the keychain
        put(key[11] + nn(n), c.issuer);
        put(key[12] + nn(n), c.inspector);
    }
    put(key[13], s.checkUrl);
    put(key[14], s.ossKind);
    put(key[15], s.ossPath);
    return out;
}

bool PrtCert_Register(PrtCertSnapshot& s, ini::Baseline* opened)
{
    // PRTINIT.ini, eHoteki.ini and the persons' passwords change together: both files are locked, checked
    // and prepared, then the keychain takes the passwords, then the files are replaced (the keychain gets
    // its former values back when they cannot be after all).
    const QString online = PrtCert_OnlineFile();
    QDir().mkpath(QFileInfo(online).path());
    settings::KeychainChange passwords;
    const QString passwordKey = settings::splitKeys(eh::kKeyList)[10];
    // The former password is handed over with the new one, which is what lets undo() put the
    // keychain back later.
    for (int n = 1; n <= kCertPersons; ++n)
        passwords.set(PrtCert_PasswordEntry(n), s.persons[size_t(n - 1)].password,
                      settings::eHotekiIni().Password[size_t(n - 1)].value(), eh::kSection,
                      passwordKey + nn(n));
    QList<ini::ProfileKey> onlineKeys = PrtCert_OnlineKeys(s);
    bool keychainTook = passwords.keepInFileWithoutKeychain(onlineKeys);
    bool keychainChanged = false;
    ini::WriteReport r;
    // If the passwords could not be prepared, no file is touched, so the message below that
    // nothing was changed holds.
    if (keychainTook)
        r = ini::WriteFiles(
            {{PrtIni_LocalFile(), PrtCert_Keys(s), opened}, {online, onlineKeys, &s.onlineOpened}}, [&] {
                // keychainTook may already be true before this runs, so keychainChanged separately
                // records that the passwords were really applied. If the writing fails before this
                // point, there is nothing to undo.
                keychainTook = keychainChanged = passwords.apply();
                return keychainTook;
            });
    if (!keychainTook) {
        Msg_Critical(QStringLiteral("パスワードを保管できません｡\r\n"
                                    "この端末のキーチェーンが使えるか確認して下さい｡\r\n"
                                    "設定は変更されていません｡"),
                     kPrtCertTitle);
        return false;
    }
    // No undo when part of the files was already replaced: the new settings are then partly in
    // place, and the keychain keeps the passwords that were applied with them.
    if (r.status == ini::WriteStatus::Failed && keychainChanged && !r.partly)
        passwords.undo();
    if (!settings::Registration_Told(r, kPrtCertTitle, {opened, &s.onlineOpened}))
        return false;
    // Reached only after a successful write. Both groups of settings are read again so that memory
    // matches the files; an earlier return leaves memory as it was.
    EJibaiDir_Store(s.ejibaiDir);
    settings::PrtIni_Read(print::Layout_AddMissingItems);
    settings::eHotekiIni_Read();
    return true;
}

void CertOpt_Tell(const QList<CertOptRefusal>& messages)
{
    // Messages appear in the order the checks added them: refusals as warnings, notices as
    // information.
    for (const CertOptRefusal& m : messages)
        m.info ? Msg_Info(m.text, m.title) : Msg_Exclamation(m.text, m.title);
}

ini::Baseline PrtCert_OnlineShown(const PrtCertSnapshot& s)
{
    // Built with the same key list that registration writes, so the two can be compared key by
    // key. It has to be taken while the snapshot still holds the values as first shown.
    return ini::Baseline(PrtCert_OnlineFile(), PrtCert_OnlineKeys(s));
}

} // namespace lm::setup
