/*
 * Puts the diagnosis sheet's checks into messages and leads its printing. SindanFlow_Print asks,
 * stores, then builds and prints the sheet, while SindanFlow_Preview draws a sheet it is given.
 * Both answer with an outcome that keeps the screen open or closes it, and scope objects hold the
 * print target until they return.
 */
#include "reports/diagnosis/sindan_flow.h"

#include "base/messages.h"
#include "platform/env/prompter.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "reports/sheet_print.h"
#include "store/job_db.h"
#include "store/master_paths.h"

namespace lm::reports
{

namespace
{

const QString kSindanPrintTitle = QStringLiteral("愛車診断書印字");

} // namespace

// Sindan_LayoutLoaded does not repeat this check, so the caller has to make it first and stop on
// false.
bool Sindan_LayoutNameSafe(const QString& layout)
{
    if (MasterName_IsSafe(layout))
        return true;
    Msg_Critical(QStringLiteral("整備POS名[") + layout + QStringLiteral("]はファイル名に使えません｡"),
                 kSindanPrintTitle);
    return false;
}

bool Sindan_LayoutLoaded(const QString& layout)
{
    // Only LayoutError becomes a message; other exceptions pass to the caller.
    try {
        print::Layout_Load(layout, false);
        return true;
    } catch (const print::LayoutError&) {
        Msg_Critical(QStringLiteral("ﾌｧｲﾙ[") + layout +
                         QStringLiteral(".txt]が見つかりません｡\r\n作業を中断します｡"),
                     kSindanPrintTitle);
        return false;
    }
}

std::optional<int> Sindan_AverageShown(const SindanJob& job)
{
    // The test is for a missing value, not for zero: an average of 0 is returned without a
    // message.
    const SindanAverage avg = Sindan_AverageDistance(job);
    if (!avg.km)
        Msg_Critical(avg.reason + QStringLiteral("\n年間の平均走行距離を算出する事が出来ません"),
                     QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    return avg.km;
}

double Sindan_RangeRefused(double typed, double min, double max, const QString& tag, bool annual)
{
    // The caller must already know the value is out of range, as whatever is not below min counts
    // as above max. With a range of 10 to 500, typing 5 returns 10 and 900 returns 500, but 200
    // would also return 500.
    const bool lower = typed < min;
    const double limit = lower ? min : max;
    QString text;
    if (annual)
        text = lower ? QStringLiteral("年間平均走行距離に") + QString::number(limit) +
                           QStringLiteral("を下回る値を入力する事は出来ません。")
                     : QStringLiteral("総走行距離は") + QString::number(limit) +
                           QStringLiteral("kmです。\nこれを超える値を入力する事は出来ません。");
    else
        text = QString::number(limit) + (lower ? QStringLiteral("を下回る値を入力する事は出来ません。")
                                               : QStringLiteral("を超える値を入力する事は出来ません。"));
    Msg_Critical(text + QStringLiteral("\n") + tag + QStringLiteral("を正しく入力して下さい。"),
                 tag + QStringLiteral("入力"));
    return limit;
}

ScreenOutcome<> SindanFlow_Print(SindanJob& job, const SindanInputs& in,
                                 const std::function<SindanSheet()>& sheetOf)
{
    // Cancel leaves before anything is stored.
    if (Msg_Exclamation(
            QStringLiteral(
                "愛車診断書を印字します。\r\nプリンターに用紙をセットして印字可能状態にして下さい。"),
            QStringLiteral("愛車診断書印字確認"), 1) == AnsCancel)
        return ScreenOutcome<>::stay();
    // Declared ahead of the save so that it also covers the printed mark at the end.
    const JobDbSession session;
    // A value here means the save ended the command, and nothing is printed.
    if (const std::optional<ScreenOutcome<>> stopped = Sheet_Stored(Sindan_Save(job, in)))
        return *stopped;
    const print::PrintTargetScope paper;
    // sheetOf is called only now, so the sheet is built after the save and can pick up what it
    // changed in job.
    const service::SheetPrinted printed = Sindan_SheetPrint(sheetOf());
    // Without a printer there is neither a report nor a printed mark, though the values stay
    // stored.
    if (printed != service::SheetPrinted::NoPrinter)
        service::SheetPrinted_Report(printed, QStringLiteral("愛車診断書"), kSindanPrintTitle,
                                     [&job] { return Sindan_MarkPrinted(job.carId); });
    return ScreenOutcome<>::close();
}

ScreenOutcome<> SindanFlow_Preview(const SindanSheet& sheet, printer::PrintDevice& preview)
{
    // Sindan_SheetPrint takes no device, so this scope has to be alive while it draws.
    const print::PrintTargetScope target(&preview);
    return Sindan_SheetPrint(sheet) == service::SheetPrinted::NoPrinter ? ScreenOutcome<>::close()
                                                                        : ScreenOutcome<>::stay();
}

} // namespace lm::reports
