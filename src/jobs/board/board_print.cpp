/*
 * Prints the process list in two forms. Board_PrintList draws the rows the board already holds,
 * twenty to a page, while ProcessList_Load reads Fインデックス into a ProcessList that ProcessList_Print
 * puts out through ProcessList_PrintPage. Both prints ask the user first, then set the print
 * target, and draw only after Printer_Select has succeeded. They treat unreadable records
 * differently: the board list leaves the row out and goes on, the selection list throws a DbError
 * that ends the print.
 */
#include "jobs/board/board_print.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/pages_print.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/paper_sizes.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "vehicle/vehicle_id.h"

#include <cmath>

namespace lm::jobs
{

namespace
{

const QString kConfirmTitle = QStringLiteral("工程情報リスト印字確認");
const QString kPaper = QStringLiteral("工程情報リスト");
constexpr int kPaperIndex = 20;
const QString kStars = QStringLiteral("☆ ☆ ☆ ☆ ☆ 工 程 情 報 リ ス ト ☆ ☆ ☆ ☆ ☆");

// The table needs at least 21 entries for index 20 to exist; with a shorter one the prompt gets an
// empty form name instead of a read past the end.
QString paperForm()
{
    const auto& t = settings::paperSizeTbl();
    return t.size() > kPaperIndex ? t[kPaperIndex].FormName : QString();
}

QString setPaperText()
{
    return Paper_SetPrompt(paperForm());
}

// Only OK counts as consent, any other answer as refusal. The paper prompt is added on a second
// line so that the right form can be loaded before OK is pressed.
bool askOkCancel(const QString& first)
{
    return Msg_Exclamation(first + QStringLiteral("\r\n") + setPaperText(), kConfirmTitle, 1) == AnsOk;
}

void text(int size, float x, float y, const QString& s, int align = 0)
{
    print::Print_TextAt(size, x, y, s, false, align);
}

// A value at `valueX` in the list's colour after its caption at `x` in black ("車両区分 : "), moved right
// where the caption's colon would reach into it.
void captioned(float x, float valueX, float y, const QString& caption, const QString& value)
{
    print::Print_SetColor(print::kBlack);
    text(10, x, y, caption);
    print::Print_SetColor();
    // The caption is measured without its trailing blank, so only the colon itself can push the
    // value. A caption at 20 with its value at 37.5 moves the value once it is wider than 17.5 mm.
    const float captionEnd = x + float(print::textWidthMm(caption.trimmed()));
    text(10, std::max(valueX, captionEnd), y, value);
}

// ---- Board list -------------------------------------------------------------------------------------

const float kVRules[] = {12, 21, 59, 90, 139, 193};
// Between 193, the last rule of kVRules, and 273, the first one here, lie the sixteen mark columns
// of 5 mm (16 * 5 = 80). Their fifteen inner rules are drawn by loops in the header and in each
// row.
const float kVRulesRight[] = {273, 298, 312, 327, 342};
// The shop and clerk columns (15 mm between their rules): a text starts half a millimetre past the rule and
// has the room of the 10 full-width characters their boxes take at the smallest size, 0.3 mm short of the
// next rule.
constexpr float kShopColumnLeft = 312.5f, kClerkColumnLeft = 327.5f;
constexpr float kShopColumnWidth = 14.2f;
// The requester's line: 16 full-width characters at 9 points, before the marks' columns at 193.6.
constexpr float kRequesterLineWidth = 16 * 9 * 25.4f / 72;
// The order number's column: from its text at 60 mm to half a millimetre short of the rule at 90.
constexpr float kOrderWidth = 29.5f;

// Draws the heading of one page down to 50 mm, where row 0 of boardListRow begins. Both take their
// column rules from the same two arrays, so a moved column needs its texts moved in both
// functions.
void boardListHeader(int page, int pages, const QString& sortCaption, const std::array<QString, 16>& headers)
{
    const QDateTime now = env::now();
    text(14, 122, 10, kStars);
    text(10, 12, 18, QStringLiteral("印字順序 : ") + sortCaption);
    text(10, 285, 18,
         vb::FormatDate(now, QStringLiteral("yyyy 年 mm 月 dd 日")) +
             vb::FormatDate(now, QStringLiteral("hh 時 nn 分")));
    text(10, 169, 234,
         QStringLiteral("Page ") + vb::Format(double(page), QStringLiteral("##0")) + QStringLiteral("/") +
             vb::Format(double(pages), QStringLiteral("##0")));
    text(9, 13.5f, 36, QStringLiteral("Ｎｏ"));
    text(9, 31, 36, QStringLiteral("車両登録番号"));
    text(9, 68, 36, QStringLiteral("受注番号"));
    text(9, 108, 36, QStringLiteral("車台番号"));
    text(9, 159, 36, QStringLiteral("依頼者名"));
    text(9, 226, 25, QStringLiteral("作業進捗"));
    // The captions stand in the order of cells 2 to 17 of a row. The last one starts at 193.6 + 5
    // * 15 = 268.6, inside the rule at 273.
    for (int i = 0; i < 16; ++i)
        print::Print_TextVertical(9, 193.6f + 5 * i, 32, headers[size_t(i)], false);
    print::Print_TextVertical(9, 284, 25, QStringLiteral("完成予定日"), false);
    print::Print_TextVertical(9, 303, 25, QStringLiteral("受付日"), false);
    print::Print_TextVertical(9, 318, 25, QStringLiteral("受付店舗"), false);
    print::Print_TextVertical(9, 333, 25, QStringLiteral("受付者"), false);
    print::Print_Line(12, 23, 342, 23, false);
    print::Print_Line(12, 50, 342, 50, false);
    // Parts the common heading over the mark columns from their sixteen captions, which is why the
    // inner rules start at 30 and not at 23.
    print::Print_Line(193, 30, 273, 30, false);
    for (float x : kVRules)
        print::Print_Line(x, 23, x, 50, false);
    for (int k = 1; k <= 15; ++k)
        print::Print_Line(193 + 5 * k, 30, 193 + 5 * k, 50, false);
    for (float x : kVRulesRight)
        print::Print_Line(x, 23, x, 50, false);
}

// n is the row's place on the page, 0 to 19, not its index in the table. A row takes 9 mm, so row
// 19 runs from 221 to 230 and stays above the page number at 234.
void boardListRow(int n, const BoardRow& row, const SharyoRec& car, const KokyakuRec& customer)
{
    const float top = 50 + 9.0f * n, bottom = 59 + 9.0f * n, y = 53 + 9.0f * n;
    print::Print_Line(12, bottom, 342, bottom, false);
    for (float x : kVRules)
        print::Print_Line(x, top, x, bottom, false);
    for (int k = 1; k <= 15; ++k)
        print::Print_Line(193 + 5 * k, top, 193 + 5 * k, bottom, false);
    for (float x : kVRulesRight)
        print::Print_Line(x, top, x, bottom, false);
    text(9, 13, y, vb::Format(row[0], QStringLiteral("000")));
    text(9, 22, y, row[1].toString());
    // The order number in its column to the rule at 90, set smaller for a long one (the cut named).
    print::Print_TextFitted(9, 60, y, row[25].toString(), kOrderWidth, false, print::AlignLeft,
                            QStringLiteral("受注番号"));
    text(9, 91, y, vb::StrConv(car.車台番号, vb::vbNarrow));
    // The requester over two lines of 16 characters; a longer rest is set smaller on the second line and
    // cut there only below the smallest size (the cut named), never dropped unsaid.
    text(9, 140, 51 + 9.0f * n, customer.依頼者.mid(0, 16));
    print::Print_TextFitted(9, 140, 55 + 9.0f * n, customer.依頼者.mid(16), kRequesterLineWidth, false,
                            print::AlignLeft, QStringLiteral("依頼者"));
    for (int k = 0; k < 16; ++k) {
        const QString mark = row[size_t(2 + k)].toString();
        // Cells 2 and 9 are written downwards and so start 1 mm below the row's upper rule instead
        // of 3, which leaves them more of the 9 mm.
        if (k == 0 || k == 7)
            print::Print_TextVertical(9, 193.6f + 5 * k, 51 + 9.0f * n, mark, false);
        else
            text(9, 193.6f + 5 * k, y, mark);
    }
    // The completion prints as "mm/dd hh:mm"; with the date column on 完成日 the cell holds the day only
    // and prints as that day at 00:00.
    const QString completion = row[18].toString();
    text(9, 274, y,
         completion.isEmpty() || completion.contains(u':') ? completion
                                                           : completion + QStringLiteral(" 00:00"));
    text(9, 299, y, row[19].toString());
    // The shop and the clerk are free texts: each is kept to its column (set smaller, cut only below the
    // smallest size and the cut named), so that neither runs over the rule into the next column (or past
    // the frame).
    print::Print_TextFitted(9, kShopColumnLeft, y, row[20].toString(), kShopColumnWidth, false,
                            print::AlignLeft, QStringLiteral("受付店舗"));
    print::Print_TextFitted(9, kClerkColumnLeft, y, row[21].toString(), kShopColumnWidth, false,
                            print::AlignLeft, QStringLiteral("受付者"));
}

} // namespace

// Does nothing while no print target is set. ProcessList_Print calls it after each successful
// Printer_Select, so every page of its list starts with this font.
void useListFont()
{
    if (printer::PrintDevice* t = print::printState().PrtTarget) {
        t->setFontName(QStringLiteral("ＭＳ ゴシック"));
        t->setFontSize(10);
    }
}

// With a device the list goes to that preview target, without one to the printer. An empty table
// or a refused question skips straight to AllDB_Close, so the shared databases are closed on
// return even when nothing was printed.
void Board_PrintList(const BoardTable& table, const QString& sortCaption,
                     const std::array<QString, 16>& headers, printer::PrintDevice* device)
{
    if (table.rowCount > 0 && askOkCancel(QStringLiteral("工程情報リストを印字します。"))) {
        if (device)
            print::usePreviewTarget(*device);
        else
            print::usePrinterTarget();
        if (print::Printer_Select(kPaperIndex, kPaper, 0, 0)) {
            // Rounds up to whole pages: 40 rows give 59 / 20 = 2, 41 rows give 60 / 20 = 3.
            const int pages = (table.rowCount + 19) / 20;
            int page = 0, printed = 0, onPage = 0;
            bool headerDue = true, cancelled = false;
            for (int r = 0; r < table.rowCount && !cancelled; ++r) {
                const BoardRow& row = table.rows[size_t(r)];
                if (headerDue) {
                    boardListHeader(++page, pages, sortCaption, headers);
                    onPage = 0;
                    headerDue = false;
                }
                const QString disp = row[1].toString();
                // A non-zero cell 28 marks a plate shown with its fields rearranged. The records
                // are looked up by the stored order, so the plate is turned back before it serves
                // as the key.
                const QString id = row[28].toInt() == 0 ? disp : FixedField_Rearrange(disp, true);
                int msg = 0;
                KokyakuRec customer;
                customer.車両ID = id;
                SharyoRec car;
                car.車両ID = id;
                // A row takes a line only when both records are read. Otherwise neither counter
                // moves and the next row gets its place on the page.
                if (Kokyaku_Access(ModeRead, customer, msg) == DbOk &&
                    Sharyo_Access(ModeRead, car, msg) == DbOk) {
                    boardListRow(onPage, row, car, customer);
                    ++printed;
                    ++onPage;
                }
                // Twenty rows fill a page. With exactly 20 rows in the table and all of them
                // printed, printed equals rowCount and no further page is begun.
                if (onPage == 20 && printed < table.rowCount) {
                    print::Print_NewPage();
                    // A refusal ends the loop but not the document: Print_EndDoc still follows and
                    // closes it with the pages drawn so far.
                    if (!askOkCancel(QStringLiteral("続けて工程情報リストを印字します。")))
                        cancelled = true;
                    else
                        headerDue = true;
                }
            }
            print::Print_EndDoc();
        }
    }
    AllDB_Close();
}

// ---- Selection screen's list --------------------------------------------------------------------------

std::optional<ScreenOutcome<>> ProcessList_Load(const ProcessListChoice& c, ProcessList& list)
{
    // Emptied first, so that no outcome leaves rows of an earlier choice behind. An empty result
    // means that rows were loaded and can be printed; close follows a reported database failure,
    // and stay means that no vehicle matched.
    list = ProcessList{};
    list.choice = c;
    const QString title = QStringLiteral("インデックス") + QStringLiteral(" データベース");
    int msg = 0;
    if (IndexDB_Open(msg) != 0) {
        // The failure has to be raised before the report, because DbError_Report is handed only
        // the title.
        Err_Raise(DbNotOpened, QStringLiteral("インデックス"), QStringLiteral("Fインデックス"));
        DbError_Report(title);
        AllDB_Close();
        return ScreenOutcome<>::close();
    }
    try {
        dao::Database& db = *storeState().IndexDb;
        QString sql = QStringLiteral("SELECT * FROM ") + db.qualified(QStringLiteral("Fインデックス"));
        QVariantList params;
        // Only scope 3 limits the rows to one day; without this clause the query reads the whole
        // table.
        if (c.scope == 3) {
            // The whole chosen day, both ends included.
            sql += QStringLiteral(" WHERE \"完成予定\" BETWEEN ? AND ?");
            params << c.date.toString(QStringLiteral("yyyy-MM-dd 00:00:00"))
                   << c.date.toString(QStringLiteral("yyyy-MM-dd 23:59:59"));
        }
        static const char16_t* orders[] = {u" ORDER BY \"車両ID\";", u" ORDER BY \"完成予定\",\"車両ID\";",
                                           u" ORDER BY \"受付日\",\"車両ID\";",
                                           u" ORDER BY \"受付店舗\",\"車両ID\";"};
        // The orders are numbered 4 to 7. The clamp takes a value outside to the nearer end, 0 to
        // the order by 車両ID for instance, and keeps the index inside the four clauses.
        sql += QString::fromUtf16(orders[std::clamp(c.order, 4, 7) - 4]);
        dao::Recordset rs = db.openQuery(sql, params, QStringLiteral("Fインデックス"));
        for (; !rs.eof(); rs.moveNext()) {
            const QString carId = rs.value(QStringLiteral("車両ID")).toString();
            // Kind 1 keeps only the IDs that contain 中古新規, every other kind only those that do
            // not.
            if (carId.contains(QStringLiteral("中古新規")) != (c.kind == 1))
                continue;
            std::array<QString, 6> row;
            // Counts the rows already accepted, so skipped vehicles leave no gap in the numbering.
            row[0] = QString::number(list.rows.size() + 1);
            // Besides being printed, this text is the key by which ProcessList_PrintPage reads the
            // customer and the vehicle.
            row[1] = RegNo_Convert(carId, 0);
            const QVariant planned = rs.value(QStringLiteral("完成予定")),
                           received = rs.value(QStringLiteral("受付日"));
            // The zero date stands for "no date" just as null does; both leave the text empty and
            // are stored as null below.
            const bool noPlan = planned.isNull() || planned.toDateTime() == dao::zeroDate();
            row[2] = noPlan ? QString() : vb::FormatDate(planned.toDateTime());
            row[3] = received.isNull() ? QString() : vb::FormatDate(received.toDateTime());
            row[4] = rs.value(QStringLiteral("受付店舗")).toString();
            row[5] = rs.value(QStringLiteral("受付者")).toString();
            list.rows << row;
            // planned and received run parallel to rows, index for index, and keep the dates
            // themselves because the page prints them in another format. All three must be
            // appended together.
            list.planned << (noPlan ? QVariant() : planned);
            list.received << received;
        }
    } catch (const dao::DaoError& e) {
        Err_Raise(Frame_ResultOf(e), QStringLiteral("インデックス"), QStringLiteral("Fインデックス"));
        DbError_Report(title);
        AllDB_Close();
        return ScreenOutcome<>::close();
    }
    if (list.rows.isEmpty()) {
        Msg_Exclamation(QStringLiteral("指定された条件の車両はありません。") + QStringLiteral("\r\n") +
                            QStringLiteral("再度、条件を設定してから実行してください。"),
                        kConfirmTitle);
        AllDB_Close();
        return ScreenOutcome<>::stay();
    }
    // Unlike the failing and empty paths above, this return leaves the shared databases open.
    return std::nullopt;
}

// Prints the page numbered list.page and returns true when it was the last. Page 1 has to come
// first, because rowsPerPage and pageCount are computed there and reused by later pages. An
// unreadable customer or vehicle throws in the middle of the page, and the open document is then
// the caller's to abort.
bool ProcessList_PrintPage(ProcessList& list)
{
    const int count = int(list.rows.size());
    if (list.page == 1) {
        const auto& t = settings::paperSizeTbl();
        const float height = t.size() > kPaperIndex ? t[kPaperIndex].Height : 297;
        // A row takes 6 mm: a height of 297 leaves 247, and 247 / 6 gives 41 rows. The lower limit
        // of 1 keeps a very short form from making the division below one by zero.
        list.rowsPerPage = std::max(1, int(std::lround(height - 50)) / 6);
        list.pageCount = count / list.rowsPerPage + (count % list.rowsPerPage ? 1 : 0);
    }
    const int first = list.rowsPerPage * (list.page - 1);
    // With 83 rows at 41 a page, page 3 starts at index 82; the one row left fits, so it is the
    // last page and ends at 83. An exactly full page also counts as the last, so no empty page
    // follows.
    const bool lastPage = count - first <= list.rowsPerPage;
    const int last = lastPage ? count : first + list.rowsPerPage;
    const bool all = list.choice.scope == 2;
    print::Print_SetColor(print::kBlack);
    text(14, 95, 10, kStars);
    text(10, 28, 26, QStringLiteral(" 受付 "));
    text(10, 28, 30.5f, QStringLiteral("店舗名"));
    text(10, 55, 29, QStringLiteral("車両登録番号"));
    text(10, 92, 26, QStringLiteral(" 初度 "));
    text(10, 92, 30.5f, QStringLiteral("登録年"));
    text(10, 116, 29, QStringLiteral("車台番号"));
    text(10, 170, 29, QStringLiteral("依頼者名"));
    text(10, 246, 29, QStringLiteral("受付日"));
    // The last column depends on the scope: for a single day the completion date already stands in
    // the head line, so the column shows the clerk instead.
    text(10, all ? 263 : 266, 29, all ? QStringLiteral("完成予定日") : QStringLiteral("受注者"));
    print::Print_Line(18, 25, 283, 25, false);
    print::Print_Line(18, 35, 283, 35, false);
    print::Print_SetColor();
    captioned(20, 37.5f, 20, QStringLiteral("車両区分 : "), kProcessListKindCaptions.value(list.choice.kind));
    captioned(70, 91.5f, 20, QStringLiteral("完成予定日 : "),
              all ? QStringLiteral("全車両") : list.choice.dateText);
    captioned(135, 152.5f, 20, QStringLiteral("印字順序 : "),
              kProcessListOrderCaptions.value(list.choice.order - 4));
    text(10, 210, 20, vb::FormatDate(list.stamp, QStringLiteral("yyyy 年 mm 月 dd 日")));
    text(10, 255, 20, vb::FormatDate(list.stamp, QStringLiteral("hh 時 nn 分")));
    text(10, 142, 404,
         vb::Format(double(list.page), QStringLiteral("##0")) + QStringLiteral("/") +
             vb::Format(double(list.pageCount), QStringLiteral("##0")));
    for (int i = first; i < last; ++i) {
        const auto& row = list.rows[i];
        const float y = 37 + 6.0f * (i - first);
        KokyakuRec customer;
        customer.車両ID = row[1];
        int quiet = 0, loud = -1;
        const DbResult a = Kokyaku_Access(ModeRead, customer, quiet);
        // One missing record stops the whole list; ProcessList_Print catches the error, aborts the
        // page and reports it.
        if (a != DbOk)
            throw DbError::fromResult(a, storeState().AccDbName, storeState().AccTblName);
        SharyoRec car;
        car.車両ID = row[1];
        const DbResult b = Sharyo_Access(ModeRead, car, loud);
        if (b != DbOk)
            throw DbError::fromResult(b, storeState().AccDbName, storeState().AccTblName);
        text(10, 22, y, row[0], 1);
        // The free texts are kept to their columns: set smaller, cut only below the smallest size, the cut
        // named.
        const auto fitted = [y](float x, const QString& s, float width, const QString& label) {
            print::Print_TextFitted(10, x, y, s, width, false, print::AlignLeft, label);
        };
        fitted(26, row[4], 20, QStringLiteral("受付店舗"));
        // Rearranged for the print only; row[1] itself stays in the form used as the key.
        text(10, 48, y, car.旧ナンバープレート != 0 ? FixedField_Rearrange(row[1], false) : row[1]);
        // A vehicle without a first registration holds the zero date, and its column stays blank
        // instead of showing an era year for it.
        if (car.初度登録 != dao::zeroDate())
            text(10, 100, y, Wareki_Format(car.初度登録.date(), QStringLiteral("ee")), 1);
        fitted(105, car.車台番号, 56, QStringLiteral("車台番号"));
        fitted(158, customer.依頼者, 80, QStringLiteral("依頼者名"));
        const QVariant received = list.received.value(i);
        text(10, 246, y,
             received.isNull() ? QString() : vb::FormatDate(received.toDateTime(), QStringLiteral("mm/dd")));
        if (all) {
            // Testing for null is enough, since ProcessList_Load has already turned zero dates
            // into null.
            const QVariant planned = list.planned.value(i);
            text(10, 266, y,
                 planned.isNull() ? QString()
                                  : vb::FormatDate(planned.toDateTime(), QStringLiteral("mm/dd")));
        } else {
            // Cut like the other columns, at the list's right rule.
            fitted(266, row[5], 283 - 266, QStringLiteral("受注者"));
        }
    }
    // Each page is a print document of its own, which is why the caller selects the printer again
    // for the next one. Pages already ended are not taken back by a later failure.
    print::Print_EndDoc();
    return lastPage;
}

// A refused question and a finished print keep the selection screen open; a failed Printer_Select,
// before the first page or a later one, and a database failure close it.
ScreenOutcome<> ProcessList_Print(ProcessList& list)
{
    if (!askOkCancel(QStringLiteral("工程情報リストを印字します。")))
        return ScreenOutcome<>::stay();
    print::usePrinterTarget();
    if (!print::Printer_Select(kPaperIndex, kPaper, 0, 0))
        return ScreenOutcome<>::close();
    useListFont();
    // Taken once before the loop, so that all pages carry the same date and time.
    list.stamp = env::now();
    list.page = 1;
    try {
        while (!ProcessList_PrintPage(list)) {
            // Raised before the message, which names the page about to come: after page 1 it
            // announces page 2. A list of one page never gets here.
            ++list.page;
            // A notice to load paper whose answer is not looked at; between pages the print can be
            // stopped only through Printer_Select.
            Msg_Exclamation(QString::number(list.page) +
                                QStringLiteral("枚目の工程情報リストを印字します。") +
                                QStringLiteral("\r\n") + setPaperText(),
                            kConfirmTitle);
            if (!print::Printer_Select(kPaperIndex, kPaper, 0, 0))
                return ScreenOutcome<>::close();
            useListFont();
        }
    } catch (const DbError& e) {
        // The unfinished document is aborted before the report, so that it does not stay open
        // while the message waits for the user.
        print::Print_AbortDoc();
        e.raise();
        DbError_Report(QStringLiteral("工程情報リスト印字"));
        return ScreenOutcome<>::close();
    }
    return ScreenOutcome<>::stay();
}

} // namespace lm::jobs
