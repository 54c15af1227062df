/*
 * Prints the planned-arrival list and the day schedule in two steps: a gather function turns one
 * page's rows into finished strings, and a draw function places them on the open document and ends
 * it. The list reads its page from the database each time, so its print function also handles open
 * and read failures by reporting them and aborting the document. The schedule works from a grid
 * already in memory. Both print functions return whether the page was the last, and page numbers
 * count from 1. Coordinates are in millimetres.
 */
#include "reservations/reserve_print.h"

#include "lmstool/code_list.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/shikibetsu_settings.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"

#include <cmath>
#include <iterator>

namespace lm::reservations
{

namespace
{

void text(int size, float x, float y, const QString& s, bool bold = false)
{
    if (!s.isEmpty())
        print::Print_TextAt(size, x, y, s, bold, print::AlignLeft);
}

void line(float x1, float y1, float x2, float y2)
{
    print::Print_Line(x1, y1, x2, y2, false);
}

// A null date column arrives here as the zero date, so both that and an invalid value count as no
// date.
bool undated(const QDateTime& d)
{
    return !d.isValid() || d == dao::zeroDate();
}

QString codeName(const QString& kind, int code)
{
    return CodeList_Name(kind, code).value_or(QString());
}

// The x positions of the list's vertical rules. The drawing and the fitting of cell text both use
// them, so moving a rule also changes the width its cells allow. They must stay in ascending
// order, because cellText takes the first one to the right of x.
const float kListRules[] = {10, 40, 70, 160, 190, 260, 285};

// A cell's text kept within its column: it ends 1.5 mm before the column's right rule.
void cellText(int size, float x, float y, const QString& s, const QString& label)
{
    // The column is found from x alone: text at x = 72 meets the rule at 160 and gets 160 - 1.5 -
    // 72 = 86.5 mm. An x beyond every rule falls back to the last one.
    float right = kListRules[std::size(kListRules) - 1];
    for (float rule : kListRules)
        if (rule > x) {
            right = rule;
            break;
        }
    if (!s.isEmpty())
        print::Print_TextFitted(size, x, y, s, right - 1.5f - x, false, print::AlignLeft, label);
}

} // namespace

int ReserveList_RowsPerPage(double paperHeightMm)
{
    // A height of 210 mm leaves 160 mm, which holds 8 blocks of 18 mm; the integer division drops
    // the remaining 16 mm. Paper too low for one block gives 0, which Print_PageCount accepts.
    const int usable = int(std::lround(paperHeightMm - 50));
    return usable > 0 ? usable / 18 : 0;
}

int Print_PageCount(int rows, int perPage)
{
    if (perPage <= 0)
        return 0;
    // A partly filled page counts as a page: 17 rows at 8 a page give 2 + 1 = 3, 16 rows give 2,
    // and no rows give 0.
    return rows / perPage + (rows % perPage != 0 ? 1 : 0);
}

ReserveListLine ReserveList_Line(const ReserveRow& r, const QString& lightRule)
{
    ReserveListLine l;
    // The vehicle ID is split by position, not by a separator: the first four characters are the
    // office and all the others the rest, so a shorter office name must be padded within the ID.
    l.office = r.車両No.left(4);
    l.rest = r.車両No.mid(4);
    l.day = vb::FormatDate(r.入庫予定日, QStringLiteral("ee年mm月dd日"));
    l.time = vb::FormatDate(r.入庫予定時刻, QStringLiteral("hh : nn"));
    l.requester = r.依頼者.left(kListTextChars);
    l.address = r.依頼者住所.left(kListTextChars);
    l.phone = r.依頼者電話;
    l.memo = r.メモ.left(kListTextChars);
    // The light-vehicle test takes three characters from the sixth on, trims them and looks for
    // them as a substring of the rule text. A reservation without a date keeps an empty field, and
    // the text is then not drawn.
    if (!undated(r.初度登録)) {
        // Light vehicles carry the year of first registration only.
        const bool light = lightRule.contains(r.車両No.mid(5, 3).trimmed());
        l.firstReg = vb::FormatDate(r.初度登録, light ? QStringLiteral("ee年") : QStringLiteral("ee年mm月"));
    }
    if (!undated(r.車検満了日))
        l.expiry = vb::FormatDate(r.車検満了日, QStringLiteral("ee年mm月dd日"));
    l.mileage = vb::Format(double(r.走行距離), QStringLiteral("###### km"));
    // The format pads the number with zeros to five digits, so 123 with class 0045 prints as
    // 00123-0045.
    l.modelNo = vb::Format(QVariant(r.型式指定), QStringLiteral("00000")) + u'-' + r.類別区分;
    l.carName = codeName(QStringLiteral("車名"), r.車名コード);
    // The whole model: its cell fits it (set smaller, cut only at the smallest size and named); a longer
    // one an older reservation holds is never cut to 20 without a word.
    l.model = r.型式;
    l.work = codeName(QStringLiteral("予約検査"), r.検査);
    l.arrival = codeName(QStringLiteral("入庫方法"), r.入庫方法);
    l.loanCar = r.代車 == 0 ? QStringLiteral("不要") : QStringLiteral("要");
    l.staff = r.受付者.left(6);
    return l;
}

ReserveListPage ReserveList_Gather(dao::Database& db, const ReserveListRun& run, const QString& lightRule)
{
    ReserveListPage page;
    // The offset is zero-based while pages count from 1. With 17 rows at 8 a page, page 2 starts
    // at 8 with 9 rows left, so it is full and not the last; page 3 starts at 16 with 1 row left,
    // so it is the last and asks for 1 row.
    page.first = run.rowsPerPage * (run.pageNo - 1);
    page.last = run.count - page.first <= run.rowsPerPage;
    const int n = page.last ? run.count - page.first : run.rowsPerPage;
    // A page number past the end makes n negative; the clamp turns that into a request for no
    // rows.
    for (const ReserveRow& r : ReserveQuery_Page(db, run.query, page.first, std::max(n, 0)))
        page.lines << ReserveList_Line(r, lightRule);
    return page;
}

// Needs an open document on the print target and ends it, so nothing can be added to the page
// afterwards. The heading fills the space down to 43 mm, and the blocks follow from there.
void ReserveList_Draw(const ReserveListRun& run, const ReserveListPage& page)
{
    print::Print_SetColor(print::kBlack);
    text(14, 80, 10, QStringLiteral("☆ ☆ ☆ ☆ ☆ 入 庫 予 定 車 両 情 報 リ ス ト ☆ ☆ ☆ ☆ ☆"), true);
    text(11, 10, 18, QStringLiteral("期間設定 : ") + run.caption);
    text(10, 190, 18, vb::FormatDate(run.today, QStringLiteral("yyyy 年 mm 月 dd 日")));
    text(10, 230, 18, vb::FormatDate(QDateTime(run.today, run.printTime), QStringLiteral("hh 時 nn 分")));
    text(10, 260, 18,
         QStringLiteral("PAGE  ") + vb::Format(double(run.pageNo), QStringLiteral("##0")) + u'/' +
             vb::Format(double(run.pageCount), QStringLiteral("##0")));
    line(10, 25, 285, 25);
    line(10, 43, 285, 43);
    for (float x : kListRules)
        line(x, 25, x, 43);
    const struct {
        const char16_t* text;
        float x, y;
    } heads[] = {{u"車両登録番号", 14, 32},
                 {u"入庫予定日時", 44, 32},
                 {u"依頼者氏名・住所・電話番号・メモ", 84, 32},
                 {u"初度登録", 162, 28},
                 {u"車検証の満了日", 162, 33},
                 {u"走行距離", 162, 38},
                 {u"型式・類別", 192, 28},
                 {u"車名", 192, 33},
                 {u"型式", 192, 38},
                 {u"検査", 262, 26},
                 {u"入庫方法", 262, 30},
                 {u"代車", 262, 34},
                 {u"受付者", 262, 38}};
    // The four headings of the last column stand 4 mm apart: 10 points.
    for (const auto& h : heads)
        cellText(h.x >= 260 ? 10 : 11, h.x, h.y, QString::fromUtf16(h.text), QString::fromUtf16(h.text));
    for (int r = 0; r < page.lines.size(); ++r) {
        // Block 0 spans 43 to 61 mm and block 7 spans 169 to 187 mm. Every offset below is
        // relative to top, so a change of block height must also be made in
        // ReserveList_RowsPerPage.
        const float top = 43 + 18.0f * float(r), bottom = top + 18;
        print::Print_SetColor(print::kBlack);
        line(10, bottom, 285, bottom);
        // The vertical rules are drawn block by block, so on a short last page they end with the
        // last reservation.
        for (float x : kListRules)
            line(x, top, x, bottom);
        // The rules are black and the values use the default colour of Print_SetColor, so the
        // colour is switched twice in each block.
        print::Print_SetColor();
        const ReserveListLine& l = page.lines[r];
        cellText(11, 12, top + 4, l.office, QStringLiteral("車両登録番号"));
        cellText(11, 11, top + 10, l.rest, QStringLiteral("車両登録番号"));
        cellText(10, 42, top + 4, l.day, QStringLiteral("入庫予定日"));
        cellText(10, 51, top + 10, l.time, QStringLiteral("入庫予定時刻"));
        cellText(10, 72, top + 1, l.requester, QStringLiteral("依頼者氏名"));
        cellText(10, 72, top + 5, l.address, QStringLiteral("住所"));
        cellText(9, 72, top + 9.5f, l.phone, QStringLiteral("電話番号"));
        cellText(10, 72, top + 13, l.memo, QStringLiteral("メモ"));
        cellText(10, 162, top + 3, l.firstReg, QStringLiteral("初度登録"));
        cellText(10, 162, top + 8, l.expiry, QStringLiteral("車検証の満了日"));
        cellText(10, 162, top + 13, l.mileage, QStringLiteral("走行距離"));
        cellText(10, 192, top + 3, l.modelNo, QStringLiteral("型式・類別"));
        cellText(10, 192, top + 8, l.carName, QStringLiteral("車名"));
        cellText(10, 192, top + 13, l.model, QStringLiteral("型式"));
        cellText(10, 262, top + 1, l.work, QStringLiteral("検査"));
        cellText(10, 262, top + 5, l.arrival, QStringLiteral("入庫方法"));
        cellText(10, 262, top + 9, l.loanCar, QStringLiteral("代車"));
        cellText(10, 262, top + 13, l.staff, QStringLiteral("受付者"));
    }
    print::Print_EndDoc();
}

bool ReserveList_PrintPage(const ReserveListRun& run)
{
    const QString source = QStringLiteral("各種ﾃﾞｰﾀ");
    const QString table = QStringLiteral("F予約");
    int msg = 0;
    // The open document is aborted on this path and in the catch below, since ReserveList_Draw,
    // which would end it, is not reached.
    if (KakushuDB_Open(msg) != 0) {
        Err_Raise(DbNotOpened, source, table);
        DbError_Report(QStringLiteral("予約状況印字"));
        print::Print_AbortDoc();
        return false;
    }
    ReserveListPage page;
    try {
        page =
            ReserveList_Gather(*storeState().KakushuDb, run, settings::shikibetsuIni().ShikibetsuRules[11]);
    } catch (const dao::DaoError& e) {
        Err_Raise(Frame_ResultOf(e), source, table);
        DbError_Report(QStringLiteral("予約状況印字"));
        print::Print_AbortDoc();
        // The page was never filled, so its last flag cannot be used; the same arithmetic as in
        // ReserveList_Gather is done on the run's values instead.
        return run.count - run.rowsPerPage * (run.pageNo - 1) <= run.rowsPerPage;
    }
    ReserveList_Draw(run, page);
    return page.last;
}

// ---- day schedule ---------------------------------------------------------------------------------------

SchedulePage Schedule_Gather(const ScheduleGrid& grid, const QString& dateText, int pageNo)
{
    SchedulePage page;
    page.pageNo = pageNo;
    page.pageCount = Print_PageCount(grid.rowCount(), kScheduleRowsPerPage);
    page.dateText = dateText;
    const int first = kScheduleRowsPerPage * (pageNo - 1);
    // With 50 grid rows, page 3 starts at row 48 and has 2 left, so it is the last and ends at 50.
    // An empty grid gives a last page with no rows and a page count of 0.
    page.last = grid.rowCount() - first <= kScheduleRowsPerPage;
    const int end = page.last ? grid.rowCount() : first + kScheduleRowsPerPage;
    for (int i = std::max(first, 0); i < end; ++i) {
        const ScheduleRow& row = grid.rows[i];
        SchedulePrintRow p;
        if (row.time)
            p.time = row.time->toString(QStringLiteral("hh時mm分"));
        for (int j = 0; j < kSchedulePlaces; ++j) {
            const SchedulePlace& place = row.places[size_t(j)];
            // A place without an arrival value counts as not arrived; only the value 1 gets the
            // star.
            p.places[size_t(j)].arrived = place.arrived.value_or(0) == 1;
            // An empty place keeps its default empty strings, which the text helper skips when
            // drawing.
            if (!place.carNo.isEmpty()) {
                p.places[size_t(j)].head = place.carNo.left(10);
                p.places[size_t(j)].serial = place.carNo.right(4);
            }
        }
        page.rows << p;
    }
    return page;
}

void Schedule_Draw(const SchedulePage& page)
{
    // The frame grows with the rows, 10 mm each: a full page of 24 ends at 30 + 240 = 270 mm and
    // the note about the star stands just below it.
    const float n = float(page.rows.size());
    print::Print_SetColor(print::kBlack);
    text(16, 70, 8, QStringLiteral("日付別予約スケジュール"), true);
    text(12, 10, 16, QStringLiteral("日付"));
    text(11, 13, 24, QStringLiteral("予約時刻"));
    text(11, 104.5f, 24, QStringLiteral("車両登録番号"));
    print::Print_Box(9, 22, 199, 30 + 10 * n, false);
    line(9, 30, 199, 30);
    // In the heading only the time column is ruled off, because one title spans all the places;
    // the rules between places start below it, 33 mm apart.
    line(34, 22, 34, 30);
    for (float x : {34.0f, 67.0f, 100.0f, 133.0f, 166.0f})
        line(x, 30, x, 30 + 10 * n);
    for (int k = 0; k < page.rows.size(); ++k)
        line(9, 30 + 10.0f * float(k), 199, 30 + 10.0f * float(k));
    print::Print_SetColor();
    text(11, 180, 16,
         QStringLiteral("P  ") + vb::Format(double(page.pageNo), QStringLiteral("##0")) +
             QStringLiteral(" / ") + vb::Format(double(page.pageCount), QStringLiteral("##0")));
    text(12, 21, 16, page.dateText, true);
    for (int k = 0; k < page.rows.size(); ++k) {
        const SchedulePrintRow& row = page.rows[k];
        const float y = 10.0f * float(k);
        text(11, 11.8f, 34 + y, row.time);
        for (int j = 0; j < kSchedulePlaces; ++j) {
            const auto& place = row.places[size_t(j)];
            // Places step by the same 33 mm as the rules: place 1 has its text at 38 + 33 = 71 mm,
            // right of the rule at 67, with the star between them.
            const float x = 33.0f * float(j);
            if (place.arrived)
                text(10, 34.5f + x, 31.5f + y, QStringLiteral("★"));
            text(10, 38 + x, 31.5f + y, place.head);
            text(10, 38 + x, 36 + y, place.serial);
        }
    }
    text(11, 35, 31 + 10 * n, QStringLiteral("★は入庫処理済車両です。"));
    print::Print_EndDoc();
}

bool Schedule_PrintPage(const ScheduleGrid& grid, const QString& dateText, int pageNo)
{
    const SchedulePage page = Schedule_Gather(grid, dateText, pageNo);
    Schedule_Draw(page);
    return page.last;
}

} // namespace lm::reservations
