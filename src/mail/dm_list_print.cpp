/*
 * Prints the result list vehicle by vehicle on the document the caller has opened, and ends or
 * aborts that document itself. DmList_Print gathers each row's data first and only then turns the
 * page, draws the heading and prints the block, so rows that are left out take no paper. One
 * running y in mm is handed by reference through heading, block and partLines; each of them moves
 * it on by what it printed, and DmList_PageEnds judges from it whether the page is full.
 */
#include "mail/dm_list_print.h"

#include "base/era_dates.h"
#include "mail/dm_output.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "print/print_text.h"

#include <array>

namespace lm::mail
{

namespace
{

void text(int size, float x, double y, const QString& s, bool bold = false)
{
    print::Print_TextAt(size, x, float(y), s, bold, print::AlignLeft);
}

// The list's columns: a block's values start at 20, 76 and 120 mm and keep clear of the next column
// (the last one of the dashed rule's end at 190 mm).
constexpr float kColumns[] = {20, 76, 120};
constexpr float kRight = 190;

// A text from x kept before `end` (set smaller when it is wider).
void cell(int size, float x, double y, const QString& s, float end, const QString& label, bool bold = false)
{
    // The text keeps 1 mm clear of `end`: a value from 20 to the column at 76 has 55 mm of room.
    print::Print_TextFitted(size, x, float(y), s, end - 1 - x, bold, print::AlignLeft, label);
}

int pageNumber()
{
    // The count is taken from the target's pages, so the heading must be drawn after the page was
    // turned. Without a target the number is 1.
    const printer::PrintDevice* t = print::printState().PrtTarget;
    return t ? int(t->pages().size()) : 1;
}

void heading(const DmListInput& in, double& y)
{
    print::Print_Box(7, 5, 176, 14.5f, false);
    text(10, 10, 8, DmList_Heading(in.source.kind, in.source.condition, in.startMonth, in.endMonth));
    text(10, 180, 8, QStringLiteral("Page ") + QString::number(pageNumber()));
    y += 14;
}

DmVisits visitsOf(const DmOutVehicle& v)
{
    DmVisits visits;
    // Dates come from the customer record and mileages from the car record; the same index must
    // mean the same visit in both.
    for (size_t i = 0; i < visits.date.size(); ++i) {
        visits.date[i] = v.customer.受付日[i].date();
        visits.km[i] = v.car.走行距離[i];
    }
    visits.firstReg = v.firstReg;
    return visits;
}

// The planned parts of a later-maintenance vehicle with the mileage expected in their month.
void partLines(const DmListInput& in, const DmOutVehicle& v, const QVector<DmPart>& parts, double& y)
{
    const double average = DmMileage_Average(visitsOf(v), in.today);
    y += 4;
    text(9, 70, y,
         QStringLiteral("前回入庫日から今回入庫日までの１ヶ月の平均走行距離は ") +
             vb::Format(average, QStringLiteral("#######")) + QStringLiteral(" km です。"));
    // Stands on the same line as the average sentence, which starts at 70, hence the end there.
    cell(9, kColumns[0], y, v.staff, 70, QStringLiteral("担当者"));
    y += 1;
    for (const DmPart& p : parts) {
        if (p.inPeriod != 1)
            continue;
        y += 3.4;
        cell(9, 50, y, p.name, 110, QStringLiteral("項目"));
        cell(9, 110, y, p.plan, 163, QStringLiteral("予定"));
        // The expectation starts from the visit at index 0, its mileage and its date, and is
        // carried on to the planned month with the average.
        const double km =
            DmMileage_Expected(v.car.走行距離[0], average, v.customer.受付日[0].date(), p.planned);
        text(9, 163, y, QString::number(km, 'f', 0), true);
        text(9, 177, y, QStringLiteral("km"));
    }
}

void block(const DmListInput& in, const DmOutVehicle& v, const QVector<DmPart>& parts, double& y)
{
    y += 5;
    cell(9, kColumns[0], y, v.regNoText, kColumns[1], QStringLiteral("登録番号"));
    cell(9, kColumns[1], y, ImDate_Format(QVariant(v.firstReg), v.firstRegFmt), kColumns[2],
         QStringLiteral("初度登録"));
    cell(9, kColumns[2], y, v.model, kRight, QStringLiteral("型式"));
    y += 3.4;
    cell(9, kColumns[0], y, v.custName, kColumns[1], QStringLiteral("氏名"));
    cell(9, kColumns[1], y, v.carName, kColumns[2], QStringLiteral("車名"));
    cell(9, kColumns[2], y, v.chassisNo, kRight, QStringLiteral("車台番号"));
    y += 3.4;
    cell(9, kColumns[0], y, v.custAddr, kRight, QStringLiteral("住所"));
    y += 3.4;
    cell(9, kColumns[0], y, QStringLiteral("TEL ") + v.phone, kColumns[1], QStringLiteral("電話番号"));
    cell(9, kColumns[1], y, QStringLiteral("E-mail : ") + v.mailAddr, kRight, QStringLiteral("E-mail"));
    // The kind decides the block's height: 25.6 mm in all for a due month, 27.2 mm plus 3.4 mm per
    // part in the period for later maintenance, so three parts make 37.4 mm.
    if (in.source.kind == DmLater) {
        partLines(in, v, parts, y);
    } else {
        y += 3.4;
        cell(9, kColumns[0], y, v.staff, 150, QStringLiteral("担当者"));
        text(9, 150, y,
             ImDate_Format(QVariant(v.dueDate), QStringLiteral("yyyy年 mm月")) +
                 DmList_DueSuffix(in.source.kind, in.source.condition, v.kirokubo));
    }
    y += 7;
    // Style 1 is meant for this separating rule alone, so 0 is set again right after it.
    print::Print_DrawStyle(1);
    print::Print_Line(7, float(y), kRight, float(y), false);
    print::Print_DrawStyle(0);
}

} // namespace

DmListRun DmList_Print(const DmListInput& in)
{
    DmListRun run;
    double y = 0;
    bool headed = false;
    // A full page is turned only when another block follows, so a list that fills its last page
    // exactly ends without an empty page.
    bool pageFull = false;
    // A copy, because gathering fills each vehicle's schedule into it while the input stays const.
    QVector<DmPart> parts = in.parts;
    DmOutVehicle v;
    // Also a copy: DmOut_Begin puts the hits of the run into it, and DmOut_End has to get the same
    // object.
    DmOutSource src = in.source;
    QString openError;
    if (!DmOut_Begin(src, &openError)) {
        if (in.reportError)
            in.reportError(openError);
        print::Print_AbortDoc();
        return run;
    }
    try {
        for (int row : in.outRows) {
            // Skips the -1 of an empty position, which matters to postcards but not to a
            // continuous list.
            if (row < 0 || row >= in.rows.size())
                continue;
            QString error;
            const DmGathered g = DmOut_Gather(src, in.rows[row], v, parts, &error);
            // A stop discards the whole document, including blocks already drawn; a skip loses
            // just this vehicle.
            if (g == DmGathered::Stop) {
                DmOut_End(src);
                print::Print_AbortDoc();
                run.stopped = true;
                return run;
            }
            if (g == DmGathered::Skip) {
                if (!error.isEmpty() && in.reportError)
                    in.reportError(error);
                continue;
            }
            // Reached only with a vehicle in hand: if the rows after a full page are all skipped,
            // no page holding a mere heading is made.
            if (pageFull) {
                print::Print_NewPage();
                y = 0;
                headed = pageFull = false;
            }
            if (!headed) {
                heading(in, y);
                headed = true;
            }
            block(in, v, parts, y);
            ++run.blocks;
            pageFull = DmList_PageEnds(in.source.kind, y);
        }
    } catch (const std::exception& e) {
        // An exception ends the loop but not the document: the blocks printed before it are still
        // handed over below.
        if (in.reportError)
            in.reportError(QString::fromLocal8Bit(e.what()));
    }
    DmOut_End(src);
    run.handedOver = print::Print_EndDoc();
    return run;
}

} // namespace lm::mail
