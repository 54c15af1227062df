/*
 * Loads a settings page into the snapshot, keeps its controls consistent while the clerk edits
 * them, and turns the result into keys to register. Basic_Fill copies the settings and then runs
 * the same change rules that edits run; FirstActivate must be set meanwhile, or the kind rule
 * would ask its question. At registration Basic_Keys comes first, because Basic_PrinterStep may
 * put the old printer name back into that list. The keys are returned for the caller to write, but
 * the printer step does switch the printer in memory.
 */
#include "setup/sysini_basic.h"

#include "base/messages.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "setup/sysini_line.h"

namespace lm::setup
{

namespace sysinit = settings::sysinit;

namespace
{

using lm::vb::kCrLf;
const QString kRefreshTitle = QStringLiteral("進捗データ更新タイミング");

// The work-instruction group follows the hand-written switch: the dedicated sheet enables it.
void setWorkGroup(SysIniSnapshot& s, bool enabled)
{
    // Switches only the enabled states; the ticks stay, so enabling the group again shows the
    // earlier choices.
    s.workGroupEnabled = enabled;
    s.workAutoAddFrameEnabled = enabled;
    for (int i : {BcWorkAutoAdd, BcOtherItems, BcSpecialItems, BcEditAfterResult, BcPartsInput})
        s.check[size_t(i)].enabled = enabled;
    s.workAutoAddMarksEnabled = enabled && s.check[BcWorkAutoAdd].value != 0;
}

void historyCoupling(SysIniSnapshot& s, int v)
{
    // The customer box's value v overrides the individual choices. With v 0 the three detail boxes
    // are cleared, BcUsedNoHistory is ticked and all four are locked; with v 1 the three are
    // ticked, BcUsedNoHistory is cleared and all four are open.
    for (int i : {BcHistoryMeasure, BcHistoryWork, BcHistoryParts})
        s.check[size_t(i)] = {v, v != 0};
    s.check[BcUsedNoHistory] = {v == 0 ? 1 : 0, v != 0};
}

void allMarksTip(SysIniSnapshot& s)
{
    s.allMarksTip = s.check[BcAllMarks].value != 0
                        ? QStringLiteral("作業指示･目視検査･整備結果で全ての記号に対応")
                        : QStringLiteral("整備結果に限り全ての記号に対応");
}

QString bit(int v)
{
    return v != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

void paperSection(const QString& section, const QString& printerName, const QStringList& entries,
                  QList<ini::ProfileKey>& out)
{
    // The entries pair with PaperDocKey by position, so they must be in document order; the loop
    // ends at the shorter of kPaperDocCount and the list.
    out.append({section, settings::prtinit::kPrinterNameKey, printerName});
    const QStringList& docs = settings::prtIni().PaperDocKey;
    for (int d = 0; d < settings::kPaperDocCount && d < entries.size(); ++d)
        out.append({section, docs.value(d), entries[d]});
}

} // namespace

const QStringList& Basic_HhcRows()
{
    // The number before the semicolon is the code held in hhcKind and tested by Basic_KindChange.
    // The rows are not in code order, so a row's position must not be used as its kind.
    static const QStringList rows{QStringLiteral("0;手書き記入"),
                                  QStringLiteral("2;パソコン使用"),
                                  QStringLiteral("4;専用タブレット使用"),
                                  QStringLiteral("3;専用ＰＤＡ使用"),
                                  QStringLiteral("1;カシオＤＴ－９０００使用"),
                                  QStringLiteral("5;トヨタｅ－ＣＲＢ使用"),
                                  QStringLiteral("6;トヨタＴＥＣＳＥＴ使用")};
    return rows;
}

const QStringList& Basic_JurisdictionRows()
{
    static const QStringList rows{QStringLiteral("0;北海道"), QStringLiteral("1;東北"),
                                  QStringLiteral("2;新潟"),   QStringLiteral("3;関東"),
                                  QStringLiteral("4;中部"),   QStringLiteral("5;近畿"),
                                  QStringLiteral("6;中国"),   QStringLiteral("7;四国"),
                                  QStringLiteral("8;九州"),   QStringLiteral("9;沖縄")};
    return rows;
}

void Basic_Fill(SysIniSnapshot& s)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    const auto& k = sys.key.I;
    s.printers = s.ctx.printers;
    s.PrinterAtOpen = settings::printerNameInUse();
    // When the stored printer is not installed the current one is shown, but PrinterAtOpen keeps
    // the stored name. Stored A missing with B current shows B, and registration sees a printer
    // change only if something other than B is picked.
    s.printer = s.printers.contains(s.PrinterAtOpen) ? s.PrinterAtOpen : s.ctx.currentPrinter;
    s.PrinterShown = s.printer;
    s.check[BcMonoPrint].value = k[sysinit::kMonoPrint] != 0;
    s.fonts = s.ctx.japaneseFonts;
    s.fontText = s.fonts.size() == 1 ? s.fonts.front() : sys.PrintFont;
    const int option = sys.PrintFont == kFontStandard ? 4 : sys.PrintFont == kFontDisplay ? 5 : 6;
    Basic_FontOption(s, option);
    // A custom font that this computer lacks falls back to the standard one.
    if (option == 6 && !s.fonts.contains(s.fontText))
        Basic_FontOption(s, 4);
    s.hhcKind = QString::number(sys.HhcType());
    s.check[BcAllMarks].value = k[sysinit::kMarkInputLimit] != 0;
    s.check[BcBlankCheck].value = k[sysinit::kMarkBlankCheck] != 0;
    s.WorkHandwritten = settings::prtIni().cond1.I[settings::prtinit::c1::kWorkOrderHandwritten];
    s.JurisdictionBureau = sys.JurisdictionBureau();
    // Outside 0 to 9 nothing is selected, which Basic_JurisdictionChange does not count as a
    // change.
    s.jurisdiction = s.JurisdictionBureau >= 0 && s.JurisdictionBureau <= 9
                         ? QString::number(s.JurisdictionBureau)
                         : QString();
    // These keys are stored the other way round from the boxes: a stored 0 ticks the box, and
    // Basic_Keys inverts again on the way out.
    for (int i = 0; i < 4; ++i)
        s.check[size_t(i)].value = k[sysinit::kFKokyaku + i] == 0 ? 1 : 0;
    s.check[BcUsedNoHistory].value = k[13] != 0;
    s.check[BcWorkAutoAdd].value = k[sysinit::kWorkAutoAdd] != 0;
    s.workAutoAddMarks = k[60];
    s.check[BcOtherItems].value = k[sysinit::kOtherToSiji] != 0;
    s.check[BcSpecialItems].value = k[sysinit::kSpecialToSiji] != 0;
    s.check[BcEditAfterResult].value = k[79] != 0;
    s.check[BcPartsInput].value = k[91] != 0;
    s.check[BcTimedRefresh].value = sys.RefreshTime != 0;
    s.check[BcSpaceRefresh].value = 1;
    // RefreshTime counts tens of seconds, so 30 gives 300. A result under 10 falls back to 300,
    // and 500 is cut from 5000 to 3600; 64 bits keep the product from overflowing before the
    // comparison.
    const qint64 seconds = qint64(sys.RefreshTime) * 10;
    s.interval = seconds < 10 ? 300 : seconds > 3600 ? 3600 : int(seconds);
    s.check[BcBaseAutoGet].value = k[78] != 0;

    // The change rules as the filling sets the boxes: enabled states follow the values shown.
    Basic_KindChange(s);
    Basic_JurisdictionChange(s);
    s.check[BcHistoryCustomer].enabled = true;
    // Sets the enabled states alone, since historyCoupling would overwrite the individual values
    // just loaded.
    for (int i : {BcHistoryMeasure, BcHistoryWork, BcHistoryParts, BcUsedNoHistory})
        s.check[size_t(i)].enabled = s.check[BcHistoryCustomer].value != 0;
    s.workAutoAddMarksEnabled = s.workGroupEnabled && s.check[BcWorkAutoAdd].value != 0;
    allMarksTip(s);
    Basic_CheckChange(s, BcTimedRefresh);
    // A hand-written work instruction leaves nothing to add along with the marks.
    if (s.WorkHandwritten == 1) {
        s.workAutoAddFrameEnabled = false;
        s.check[BcWorkAutoAdd] = {0, false};
        s.workAutoAddMarksEnabled = false;
    }
}

void Basic_KindChange(SysIniSnapshot& s)
{
    // An empty choice would convert to 0 and be taken for the handwritten kind.
    if (s.hhcKind.isEmpty())
        return;
    const int c = s.hhcKind.toInt();
    if (c == 0) {
        s.check[BcAllMarks].enabled = false;
        s.check[BcBlankCheck].enabled = false;
        s.WorkHandwritten = 1;
        setWorkGroup(s, false);
    } else if (c == 5 || c == 6) {
        // Kinds 5 and 6 tick the all-marks box and lock it, so the clerk cannot clear it while
        // either kind is chosen.
        s.check[BcAllMarks] = {1, false};
        s.check[BcBlankCheck].enabled = true;
        s.WorkHandwritten = 1;
        setWorkGroup(s, false);
    } else {
        s.check[BcAllMarks].enabled = true;
        s.check[BcBlankCheck].enabled = true;
        // While filling, WorkHandwritten keeps the value loaded from the settings and no question
        // appears; afterwards any answer but Yes means handwritten.
        if (!s.FirstActivate) {
            int buttons = 4;
            s.WorkHandwritten = Msg_Question(QStringLiteral("専用の作業指示書を使用しますか？"),
                                             QStringLiteral("作業指示設定"), buttons) == AnsYes
                                    ? 0
                                    : 1;
        }
        setWorkGroup(s, s.WorkHandwritten == 0);
    }
    // The line page depends on the handheld kind too: kind 1 takes the second serial port, so its
    // controls are arranged again.
    if (!s.FirstActivate)
        LinePage_Arrange(s);
}

void Basic_JurisdictionChange(SysIniSnapshot& s)
{
    // Compares with the bureau loaded by Basic_Fill, so choosing the first one again clears the
    // flag.
    s.JurisdictionChanged = !s.jurisdiction.isEmpty() && s.jurisdiction.toInt() != s.JurisdictionBureau;
}

void Basic_CheckChange(SysIniSnapshot& s, int index)
{
    auto& c = s.check;
    switch (index) {
    case BcHistoryCustomer: {
        const int v = c[BcHistoryCustomer].value;
        historyCoupling(s, v);
        if (v == 1 && s.LinkCpu == 45) {
            const int answer =
                Msg_Exclamation(s.LinkSystemName + QStringLiteral("との連携設定時には") + kCrLf +
                                    QStringLiteral("履歴管理しない設定が推奨されています｡") + kCrLf +
                                    QStringLiteral("履歴管理する設定に変更して構いませんか？"),
                                QStringLiteral("履歴管理設定"), 4 + 256);
            if (answer == AnsNo) {
                c[BcHistoryCustomer].value = 0;
                // The first coupling has already ticked the detail boxes, so a No must run it
                // again with 0 to undo them.
                historyCoupling(s, 0);
            }
        }
        break;
    }
    case BcWorkAutoAdd:
        s.workAutoAddMarksEnabled = c[BcWorkAutoAdd].value != 0;
        break;
    case BcAllMarks: {
        const int kind = s.hhcKind.toInt();
        // For kinds 5 and 6 Basic_KindChange has fixed the box, so neither the message nor the tip
        // applies.
        if (!s.hhcKind.isEmpty() && (kind == 5 || kind == 6))
            break;
        const bool on = c[BcAllMarks].value != 0;
        if (!s.FirstActivate)
            Msg_Info(on ? QStringLiteral("整備結果だけでなく作業指示や目視検査も") + kCrLf +
                              QStringLiteral("全ての目視記号に対応できます｡")
                        : QStringLiteral("整備結果に限り全ての目視記号に対応できます｡") + kCrLf +
                              QStringLiteral("作業指示や目視検査は分解を伴う記号に対応しません｡"),
                     QStringLiteral("目視記号入力制限変更"));
        allMarksTip(s);
        break;
    }
    case BcTimedRefresh: {
        const bool on = c[BcTimedRefresh].value != 0;
        c[BcSpaceRefresh].enabled = on;
        s.intervalEnabled = on;
        break;
    }
    case BcSpaceRefresh:
        // The space key cannot be switched off while the timed refresh is on; the tick is put back
        // after the message.
        if (c[BcSpaceRefresh].value == 0 && c[BcTimedRefresh].value != 0) {
            Msg_Exclamation(QStringLiteral("空白キーによる任意更新機能は無効にできません！"), kRefreshTitle);
            c[BcSpaceRefresh].value = 1;
        }
        break;
    default:
        break;
    }
}

void Basic_IntervalLeave(SysIniSnapshot& s, const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    int value = t.toInt(&ok);
    if (!ok)
        value = s.interval; // an emptied box keeps the interval it held
    if (ok && !t.endsWith(u'0')) {
        Msg_Exclamation(QStringLiteral("進捗データの更新タイミングは10秒単位で設定して下さい｡"),
                        kRefreshTitle);
        // The last digit is replaced by 0, which rounds down: 125 becomes 120 and 49 becomes 40.
        value = (t.left(t.size() - 1) + u'0').toInt();
    }
    // Within the box's range: a 5 typed becomes 0 above, and the board needs at least ten seconds.
    s.interval = std::clamp(value, 10, 3600);
}

void Basic_FontOption(SysIniSnapshot& s, int option)
{
    s.fontOption = option;
    if (option == 4) {
        s.fontEnabled = false;
        s.fontText = kFontStandard;
    } else if (option == 5) {
        s.fontEnabled = false;
        s.fontText = kFontDisplay;
    } else if (option == 6) {
        s.fontEnabled = s.fonts.size() != 1;
    }
}

QList<ini::ProfileKey> Basic_Keys(const SysIniSnapshot& s)
{
    const QStringList& key = settings::sysIni().SysIniKey;
    const auto& c = s.check;
    const auto op = [&](int index, const QString& value) {
        return ini::ProfileKey{sysinit::kOperation, key.value(index), value};
    };
    QList<ini::ProfileKey> out{op(sysinit::kPrinter, s.printer),
                               op(sysinit::kMonoPrint, bit(c[BcMonoPrint].value)),
                               op(sysinit::kPrintFont, s.fontText), op(sysinit::kHhcType, s.hhcKind),
                               op(sysinit::kKankatsu, s.jurisdiction)};
    for (int i = 0; i < 4; ++i)
        out.append({sysinit::kDataDelete, key.value(sysinit::kFKokyaku + i), bit(c[size_t(i)].value == 0)});
    // The literal indices are the ones Basic_Fill reads, so a change must be made in both places.
    // The timed refresh is absent here because Basic_RefreshTime supplies it separately.
    out << op(13, bit(c[BcUsedNoHistory].value)) << op(sysinit::kWorkAutoAdd, bit(c[BcWorkAutoAdd].value))
        << op(60, QString::number(s.workAutoAddMarks))
        << op(sysinit::kMarkInputLimit, bit(c[BcAllMarks].value))
        << op(sysinit::kMarkBlankCheck, bit(c[BcBlankCheck].value))
        << op(sysinit::kOtherToSiji, bit(c[BcOtherItems].value))
        << op(sysinit::kSpecialToSiji, bit(c[BcSpecialItems].value))
        << op(79, bit(c[BcEditAfterResult].value)) << op(91, bit(c[BcPartsInput].value))
        << op(78, bit(c[BcBaseAutoGet].value));
    return out;
}

QString Basic_RefreshTime(const SysIniSnapshot& s)
{
    // The inverse of the scaling in Basic_Fill: 300 seconds gives "30", read back as 300.
    return s.check[BcTimedRefresh].value != 0 ? QString::number(s.interval / 10) : QStringLiteral("0");
}

bool PaperRec_Resolve(settings::PaperSizeRec& r, const QList<printer::PrinterPaper>& papers)
{
    // An empty name is in every paper's name: it would take the first paper whatever the document.
    if (r.FormName.isEmpty())
        return false;
    // The first match in the printer's order wins, and the comparison is case-sensitive: "A4"
    // takes "A4 Small" if that comes before "A4". The full paper name then replaces the form name.
    for (const printer::PrinterPaper& p : papers)
        if (p.name.contains(r.FormName)) {
            r.FormName = p.name;
            r.Code = p.number;
            return true;
        }
    return false;
}

QStringList PaperEntries_Fit(settings::PaperSizeTable& table, const QList<printer::PrinterPaper>& papers)
{
    QStringList entries;
    for (settings::PaperSizeRec& r : table) {
        // A record that finds no paper keeps Code 0 but still yields an entry, so the entries stay
        // in step with the documents.
        if (r.Code == 0)
            PaperRec_Resolve(r, papers);
        entries << settings::PaperEntry_Text(r);
    }
    return entries;
}

ini::ProfileKey Basic_HandwrittenKey(const SysIniSnapshot& s)
{
    // Kind 0 forces 1 whatever WorkHandwritten holds; for any other kind the snapshot's value is
    // written.
    const int handwritten = s.hhcKind == QStringLiteral("0") ? 1 : s.WorkHandwritten;
    return {settings::prtinit::kCond1,
            settings::prtIni().PrtIniKey1.value(settings::prtinit::c1::kWorkOrderHandwritten),
            QString::number(handwritten)};
}

PrinterStep Basic_PrinterStep(const SysIniSnapshot& s, QList<ini::ProfileKey>& sysKeys)
{
    PrinterStep step;
    step.prtKeys.append(Basic_HandwrittenKey(s));
    // Changed is what the clerk chose in the list, against what it showed at opening (a printer not set
    // in the file shows the one in use).
    if (s.printer == s.PrinterShown)
        return step;
    step.printerChanged = true;
    const QString title = QStringLiteral("動作環境設定");
    const QString changed = QStringLiteral("本システムで使用するプリンターが変更されました｡");
    if (!s.ctx.printers.contains(s.printer)) {
        Msg_Exclamation(changed + kCrLf + QStringLiteral("必要なプリンタードライバーが見つからないため") +
                            kCrLf + QStringLiteral("変更する前のプリンター設定に戻します｡"),
                        title);
        // Basic_Keys has already put the missing printer's name in sysKeys, so that entry is found
        // by section and key name and set back. PrinterAtOpen is used rather than PrinterShown, so
        // a stored printer that is not installed keeps its name.
        for (ini::ProfileKey& k : sysKeys)
            if (k.section == sysinit::kOperation &&
                k.key == settings::sysIni().SysIniKey.value(sysinit::kPrinter))
                k.value = s.PrinterAtOpen;
        return step;
    }
    step.printerFound = true;
    // The switch happens before the papers are asked for, so it stands even when they cannot be
    // read; printerFound is then true and prtKeys holds just the handwritten key.
    settings::sysIni().PrinterName = s.printer;
    print::appPrinter().selectPrinter(s.printer);
    Msg_Info(changed + kCrLf + QStringLiteral("用紙サイズ設定を ") + s.printer +
                 QStringLiteral(" の初期値にします｡") + kCrLf + s.PrinterShown +
                 QStringLiteral(" でカスタマイズしてあった用紙サイズは無効になります｡") + kCrLf +
                 QStringLiteral("必要に応じて用紙サイズを設定し直して下さい｡"),
             title);
    if (s.printer.contains(QStringLiteral("PR201")))
        Msg_Exclamation(
            s.printer + QStringLiteral(" はA3サイズ帳票をサポートしていない可能性があります｡") + kCrLf +
                QStringLiteral("作業進捗へ戻ったら用紙サイズ設定(オプション⇒印字環境⇒用紙サイズ設定)で") +
                kCrLf + QStringLiteral("必ず指定整備記録簿などA3サイズ帳票の設定内容を確認して下さい｡"),
            title);
    const std::optional<QList<printer::PrinterPaper>> papers = printer::Printer_Papers(s.printer);
    if (!papers || papers->isEmpty()) {
        // Without the printer's papers the sections stay as they were rather than half reset.
        Msg_Exclamation(s.printer + QStringLiteral(" の用紙情報を取得できません｡") + kCrLf +
                            QStringLiteral("用紙サイズ設定は変更しません｡"),
                        title);
        return step;
    }
    for (bool preview : {false, true}) {
        settings::LoadReport report;
        settings::PaperSize_Set(1, preview, report);
        // The fitting changes a copy, so the names and numbers it finds go into the keys and not
        // into the tables in memory.
        settings::PaperSizeTable table = preview ? settings::paperSizeTblPv() : settings::paperSizeTbl();
        paperSection(preview ? settings::prtinit::kPaperPreview : settings::prtinit::kPaper, s.printer,
                     PaperEntries_Fit(table, *papers), step.prtKeys);
    }
    return step;
}

} // namespace lm::setup
