/*
 * Turns the chart's commands into calls on the store, the message boxes and the print target, and
 * hands the screen an outcome to apply. Saving, printing and previewing work on one KarteSnapshot,
 * whose PageNo, HistPos and CopyNo carry the position between calls. Paper and preview draw their
 * sheets through the same KarteSheet_Print, which goes to whichever target is current, so the
 * target has to be chosen before it is called. A visit is a zero-based index here, with -1 for the
 * customer page, while HistPos holds that index plus one.
 */
#include "reports/chart/karte_flow.h"

#include "base/messages.h"
#include "lmstool/code_list.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "print/pages_print.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "store/job_db.h"

#include <QVector>

namespace lm::reports
{

namespace
{

const QString kKarteTitle = QStringLiteral("車両カルテ");
const QString kSheet = QStringLiteral("カルテ(車歴管理票)");

KarteSaveFinish save(KarteSnapshot& s, const KarteEdits& shown)
{
    // Karte_SaveCar still returns DbOk when only the shared car-model master refused the common
    // name, so that case counts as stored.
    if (Karte_SaveCar(s.d, shown) != DbOk)
        return {ScreenOutcome<>::close()};
    return {ScreenOutcome<>::stay(), true};
}

// The section a visit's page prints and the tab that shows it: both sections on the work page (the
// inspection page alternating with it), else the page of the one chosen.
struct VisitSection {
    QString text;
    int tab = 1;
    bool both = false;
};
// Expects a visit with at least one section chosen, since one with neither would fall through to
// the inspection page.
VisitSection sectionOf(const KarteChoice& c, int visit)
{
    const bool work = c.work[size_t(visit)], inspection = c.inspection[size_t(visit)];
    if (work && inspection)
        return {QStringLiteral("整備内容と検査結果"), 1, true};
    if (work)
        return {QStringLiteral("整備内容"), 1, false};
    return {QStringLiteral("検査結果"), 2, false};
}

} // namespace

void KarteCode_Entered(KarteCodeField& f)
{
    const CodeFormResult r = CodeFormConv_Text(f.code.trimmed(), f.index, 1);
    f.maxLength = r.maxLength;
    f.code = r.text;
}

ScreenOutcome<KarteControl> KarteCode_Left(KarteCodeField& f, int cityCodeDigits)
{
    // The lookup refuses anything but digits, so the dashes are taken out here, apart from the
    // dashed text the field goes on to show.
    const QString digits = f.code.trimmed().remove(u'-');
    const CodeFormResult r = CodeFormConv_Text(f.code.trimmed(), f.index, 0);
    f.maxLength = r.maxLength;
    f.code = r.text;
    if (f.code == f.tag)
        return {};
    // Set before the lookup, so a refused code left a second time unchanged is neither looked up
    // nor reported again.
    f.tag = f.code;
    const KarteCodeLookup found = Karte_CodeLookup(digits, cityCodeDigits);
    switch (found.kind) {
    case KarteCodeLookup::Nothing:
        return {};
    case KarteCodeLookup::Failed:
        return ScreenOutcome<KarteControl>::close();
    case KarteCodeLookup::Refused: {
        Msg_Exclamation(Karte_CodeRefusedText(), QStringLiteral("住所ｺｰﾄﾞ不正"), 0);
        ScreenOutcome<KarteControl> back;
        back.request.focus = Control<KarteControl>{KarteControl::imText1, f.index};
        return back;
    }
    case KarteCodeLookup::Dealer:
        // A dealer number that is not found also arrives here, with empty texts, and so clears
        // both the name and the address.
        f.name = found.name;
        break;
    case KarteCodeLookup::Address:
        // The name stays as it is; an address code that is not found empties only the address.
        break;
    }
    f.address = found.address;
    return {};
}

KarteSaveFinish KarteCmd_Register(KarteSnapshot& s, const KarteEdits& shown)
{
    const JobDbSession session;
    if (Msg_Question(QStringLiteral("顧客車両情報を書き換えても構いませんか？"),
                     QStringLiteral("データ更新")) != AnsYes)
        return {ScreenOutcome<>::stay()};
    return save(s, shown);
}

KarteSaveFinish KarteCmd_Save(KarteSnapshot& s, const KarteEdits& shown)
{
    const JobDbSession session;
    return save(s, shown);
}

bool KarteSheet_Print(const KarteSnapshot& s, const KartePrint& context, int visit, const QString& copyName)
{
    service::SheetPrinted printed = service::SheetPrinted::Printed;
    if (visit < 0) {
        printed = Karte_PrintPage(context, s.PageNo, copyName, nullptr);
    } else {
        const KarteVisitPage v = Karte_VisitPage(s.d, context.page, visit, env::today());
        printed = Karte_PrintPage(context, s.PageNo, copyName, &v);
    }
    if (printed == service::SheetPrinted::NotDelivered)
        Msg_Exclamation(kSheet + QStringLiteral("をプリンターへ送れませんでした｡"), kKarteTitle);
    // A page that did not print for a reason other than delivery returns false without a message
    // from here.
    return printed == service::SheetPrinted::Printed;
}

ScreenOutcome<> KartePrint_Run(KarteSnapshot& s, const KarteRunInput& in, const KarteRunPorts& ports)
{
    const print::PrintTargetScope paper;
    const JobDbSession session;
    const KarteChoice& c = in.context.choice;
    // Chosen visit indexes in ascending order. Page 1 of a run is the customer page and page n is
    // visits[n - 2]: with visits 0 and 3 chosen, page 3 shows visit 3.
    QVector<int> visits;
    for (int i = 0; i < 5; ++i)
        if (c.chosen(i))
            visits << i;
    const bool twoCopies = settings::prtIni().cond1.I[settings::prtinit::c1::kKarteCopies] != 0;
    const QString crlf = QStringLiteral("\r\n");
    const QString paperLine = QStringLiteral("プリンターに用紙(") + settings::paperSizeTbl()[21].FormName +
                              QStringLiteral(")をセットして下さい｡");
    const bool memo = !in.context.page.memo.trimmed().isEmpty();
    const QString newest = s.d.VisitCount > 0 ? in.visitDates[size_t(s.d.VisitCount - 1)] : QString();
    bool somePrinted = false;
    const auto ask = [&](const QString& prompt, const QString& title) {
        const int answer = Msg_Custom(prompt, title, 48, 1);
        ports.alternate(false);
        if (answer == 2)
            Msg_PrintCancelled(title, somePrinted);
        // Set once a page is agreed to and kept across copies, so a Cancel at the second copy's
        // first page still reports that something was printed.
        somePrinted = true;
        return answer != 2;
    };
    s.CopyNo = 0;
    for (;;) {
        QString title = kSheet + QStringLiteral("印字確認");
        QString copyName, prefix;
        if (twoCopies) {
            copyName = s.CopyNo == 0 ? QStringLiteral("事業場控") : QStringLiteral("お客様控");
            title += QStringLiteral(" - ") + copyName;
            prefix = copyName + QStringLiteral("の");
        }
        const QString head = prefix + kSheet + QStringLiteral("を印字します｡") + crlf;
        // A false from confirm can mean a Cancel or a closed screen, and printPage ends the run
        // after a failure as it does after the last page; these flags tell the cases apart
        // afterwards.
        bool screenGone = false, failed = false;
        PageRun run;
        run.title = title;
        // Each page chooses its printer as it is drawn (Karte_PrintPage).
        run.selectPrinter = [] { return true; };
        run.confirm = [&](int page) {
            if (page == 1) {
                s.PageNo = 0;
                if (!ports.show(0, -1)) {
                    screenGone = true;
                    return false;
                }
                if (memo)
                    ports.alternate(true);
                return ask(head + newest + QStringLiteral("に受け付けた際の顧客車両情報です｡") + crlf +
                               paperLine,
                           title);
            }
            const int visit = visits[page - 2];
            const VisitSection section = sectionOf(c, visit);
            if (!ports.show(section.tab, visit)) {
                screenGone = true;
                return false;
            }
            if (section.both)
                ports.alternate(true);
            // Counts the sheets of this copy, not the visit slots, and must be raised before
            // printPage draws with it.
            ++s.PageNo;
            return ask(head + in.visitDates[size_t(visit)] + QStringLiteral("に受け付けた際の") +
                           section.text + QStringLiteral("です｡") + crlf + paperLine,
                       title);
        };
        run.printPage = [&](int page) {
            if (!KarteSheet_Print(s, in.context, page == 1 ? -1 : visits[page - 2], copyName))
                failed = true;
            // True ends the run. With two visits the last page is 3, as 3 > 2; with none, page 1
            // is already the last.
            return failed || page > int(visits.size());
        };
        const PageRunResult end = Pages_Print(run);
        // Tested first, because a closed screen also ends the run early and would otherwise be
        // answered with stay.
        if (screenGone)
            return ScreenOutcome<>::close();
        if (end != PageRunResult::Done || failed) {
            ports.alternate(false);
            s.CopyNo = 0;
            return ScreenOutcome<>::stay();
        }
        // The first copy raises CopyNo from 0 to 1 and goes round again, the second raises it to 2
        // and leaves the loop; a single copy leaves at once.
        if (!twoCopies || ++s.CopyNo >= 2)
            break;
    }
    ports.alternate(false);
    s.CopyNo = 0;
    return ScreenOutcome<>::stay();
}

bool KartePreview_Start(KarteSnapshot& s, printer::PrintDevice& preview, const KartePrint& context)
{
    s.PageNo = 0;
    s.HistPos = 0;
    print::usePreviewTarget(preview);
    return KarteSheet_Print(s, context, -1, QString());
}

// PageNo is the position among the pages and HistPos the slot shown. With visits 0, 2 and 4
// chosen, Next goes from 0/0 to PageNo 1, HistPos 1, then to PageNo 2, HistPos 3.
KartePreviewStep KartePreview_Button(KarteSnapshot& s, int btnNo, const KarteChoice& choice)
{
    switch (btnNo) {
    case 0:
        if (s.PageNo == 0)
            return KartePreviewStep::Nothing;
        if (s.PageNo == 1) {
            s.HistPos = 0;
            s.PageNo = 0;
            return KartePreviewStep::Page;
        }
        // HistPos - 2 is the index just before the visit shown: from HistPos 3 the search starts
        // at 1 and, with visits 0 and 2 chosen, stops at 0.
        for (int i = s.HistPos - 2; i >= 0; --i)
            if (choice.chosen(i)) {
                s.HistPos = i + 1;
                --s.PageNo;
                break;
            }
        return KartePreviewStep::Page;
    case 1:
        // PageCount includes the customer page, so with three visits it is 4 and PageNo 3 is the
        // last.
        if (s.PageNo + 1 >= s.PageCount)
            return KartePreviewStep::Nothing;
        // HistPos, being one above the index shown, is already the index of the next candidate.
        for (int i = s.HistPos; i <= 4; ++i)
            if (choice.chosen(i)) {
                s.HistPos = i + 1;
                ++s.PageNo;
                break;
            }
        return KartePreviewStep::Page;
    case 2:
        print::usePrinterTarget();
        return KartePreviewStep::ClosePreview;
    case 3:
        print::usePrinterTarget();
        s.PrintMode = 1;
        return KartePreviewStep::Print;
    default:
        return KartePreviewStep::Nothing;
    }
}

void KartePreviewFlow_Button(KarteSnapshot& s, int btnNo, const KartePreviewPorts& ports)
{
    const KartePreviewStep step = KartePreview_Button(s, btnNo, s.choice);
    switch (step) {
    case KartePreviewStep::Nothing:
        return;
    case KartePreviewStep::Page:
        ports.showPage();
        // HistPos 0 becomes -1, the customer page.
        if (!ports.draw(s.HistPos - 1))
            ports.closePreview();
        return;
    case KartePreviewStep::ClosePreview:
    case KartePreviewStep::Print:
        ports.closePreview();
        ports.restoreScreen();
        // Comes last because the print run shows its own pages on the screen, which must be out of
        // the preview by then.
        if (step == KartePreviewStep::Print)
            ports.print();
        return;
    }
}

} // namespace lm::reports
