#include "board_fixture.h"

#include "controls/Preview.h"
#include "jobs/board/board_print.h"
#include "jobs/board/ui/IndexPrtForm.h"
#include "jobs/board/ui/ProgressForm.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/paper_widest.h"
#include "support/pdf_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace lm::test
{
namespace
{

QString printCar(int n)
{
    return QStringLiteral("横浜　　 300 に %1").arg(n + 1, 4);
}

// The shop and the clerk of row `n` at the most their boxes take (print/box_limits.h): 'W' on the first two
// rows, full-width on the others.
QString shopAt(int n)
{
    return n < 2 ? PaperWidest(print::Box::ShopName)
                 : PaperWide(print::Box_Limit(print::Box::ShopName).columns / 2);
}
QString clerkAt(int n)
{
    return n < 2 ? PaperWidest(print::Box::ClerkName)
                 : PaperWide(print::Box_Limit(print::Box::ClerkName).columns / 2);
}

class ListPrint : public ProcessListPrintTest
{
protected:
    // What the customer and vehicle rows of addVehicles hold: a numbered requester and chassis number,
    // every field the selection list prints at its widest, or nothing but the vehicle's key.
    // StoredLongest: the longest an older database holds (its boxes took any length before their limits).
    enum class Rows { Numbered, Widest, Empty, StoredLongest };
    // Vehicles 0 .. n-1 with their customer and vehicle rows, on the board or only in the history.
    void addVehicles(int n, bool onBoard, Rows rows = Rows::Numbered)
    {
        if (onBoard) {
            auto index = dao::Database::open(dbFile(dbname::Index));
            dao::Transaction t = index->beginTrans();
            for (int i = 0; i < n; ++i)
                index->execute(
                    QStringLiteral("INSERT INTO Fインデックス (車両ID, レコード, 入庫回数, 完成予定) "
                                   "VALUES (?, ?, 1, ?)"),
                    {RegNo_Convert(printCar(i), 1), i + 1, QStringLiteral("2024-06-05 10:00:00")});
            t.commit();
            index->close();
        }
        dao::Transaction t = DaoWs().beginTrans();
        for (int i = 0; i < n; ++i) {
            int msg = 0;
            KokyakuRec customer;
            customer.車両ID = printCar(i);
            if (rows == Rows::Numbered)
                customer.依頼者 = QStringLiteral("依頼者%1").arg(i);
            else if (rows == Rows::Widest)
                customer.依頼者 = PaperWide(25);
            else if (rows == Rows::StoredLongest)
                customer.依頼者 = PaperWide(kStoredLongestName);
            ASSERT_EQ(Kokyaku_Access(ModeWrite, customer, msg), DbOk);
            SharyoRec vehicle;
            vehicle.車両ID = printCar(i);
            if (rows == Rows::Numbered)
                vehicle.車台番号 = QStringLiteral("ABC-%1").arg(i);
            else if (rows == Rows::Widest || rows == Rows::StoredLongest) {
                vehicle.車台番号 = QString(rows == Rows::Widest ? 20 : 30, u'W');
                vehicle.初度登録 = QDateTime(QDate(2028, 12, 1), QTime());
            }
            ASSERT_EQ(Sharyo_Access(ModeWrite, vehicle, msg), DbOk);
        }
        t.commit();
        AllDB_Close();
    }
    QStringList pdfs() const
    {
        return QDir(tmp.filePath(QStringLiteral("PDF")))
            .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
    QStringList wordsOf(const QString& pdf)
    {
        QVector<PdfWord> words;
        EXPECT_TRUE(pdfWords(tmp.filePath(QStringLiteral("PDF/")) + pdf, words));
        QStringList out;
        for (const PdfWord& w : words)
            out << QStringLiteral("%1:%2").arg(w.page).arg(w.text);
        return out;
    }
    int questions(const QString& start) const
    {
        int n = 0;
        for (const MessageRequest& r : prompter.asked)
            n += r.title == QStringLiteral("工程情報リスト印字確認") && r.text.startsWith(start);
        return n;
    }
};

TEST_F(ListPrint, SelectionListOn420mmPaperPrints61RowsAPageOneJobEach)
{
    addVehicles(122, true);
    jobs::ProcessList list;
    ASSERT_FALSE(jobs::ProcessList_Load(jobs::ProcessListChoice{}, list).has_value());
    ASSERT_EQ(list.rows.size(), 122);
    // On the recording target: page 1 holds rows 1 to 61, the last at y 397, and "1/2" at y 404.
    printer::RecordingDevice rec;
    print::usePreviewTarget(rec);
    ASSERT_TRUE(print::Printer_Select(20, QStringLiteral("工程情報リスト"), 0, 0));
    list.stamp = env::now();
    list.page = 1;
    EXPECT_FALSE(jobs::ProcessList_PrintPage(list));
    EXPECT_EQ(list.rowsPerPage, 61);
    EXPECT_EQ(list.pageCount, 2);
    const auto& page = rec.finished().at(0);
    int numbers = 0;
    double lastY = 0;
    bool pageNo = false;
    for (const printer::PrintOp& op : page) {
        if (op.kind == printer::PrintOp::Text && op.text == QStringLiteral("1/2") &&
            qFuzzyCompare(op.y1, 404.0))
            pageNo = true;
        if (op.kind == printer::PrintOp::Text && op.text.startsWith(QStringLiteral("依頼者")) &&
            op.text != QStringLiteral("依頼者名")) {
            ++numbers;
            lastY = std::max(lastY, op.y1);
        }
    }
    EXPECT_TRUE(pageNo);
    EXPECT_EQ(numbers, 61);
    EXPECT_NEAR(lastY, 397, 0.01);
    // On paper: one PDF per page, with the question before the second page.
    print::printState().reset();
    ASSERT_EQ(jobs::ProcessList_Print(list), ScreenOutcome<>::stay());
    ASSERT_EQ(pdfs().size(), 2);
    EXPECT_TRUE(wordsOf(pdfs()[0]).contains(QStringLiteral("0:1/2")));
    EXPECT_TRUE(wordsOf(pdfs()[1]).contains(QStringLiteral("0:2/2")));
    EXPECT_EQ(questions(QStringLiteral("2枚目の工程情報リストを印字します。")), 1);
}

TEST_F(ListPrint, NoJobOfTheChosenKindPrintsNothing)
{
    addVehicles(3, true);
    jobs::ProcessList list;
    jobs::ProcessListChoice used;
    used.kind = 1;
    const std::optional<ScreenOutcome<>> stopped = jobs::ProcessList_Load(used, list);
    ASSERT_TRUE(stopped.has_value());
    EXPECT_EQ(stopped->end, ScreenEnd::Stay);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("指定された条件の車両はありません。")));
    EXPECT_TRUE(pdfs().isEmpty());
}

TEST_F(ListPrint, BoardListOf21RowsPrintsTwoPagesWithOneQuestion)
{
    addVehicles(21, false);
    jobs::BoardTable t;
    for (int i = 0; i < 21; ++i) {
        t.rows[size_t(i)].fill(QString());
        t.rows[size_t(i)][0] = i + 1;
        t.rows[size_t(i)][1] = printCar(i);
        t.rows[size_t(i)][2] = QStringLiteral("乗●");
        t.rows[size_t(i)][28] = 0;
    }
    t.rowCount = 21;
    std::array<QString, 16> headers;
    headers.fill(QStringLiteral("同一性入力"));
    // On the recording target, then on paper (a PDF).
    printer::RecordingDevice rec;
    jobs::Board_PrintList(t, QStringLiteral("車両登録番号ｿｰﾄ"), headers, &rec);
    EXPECT_EQ(questions(QStringLiteral("工程情報リストを印字します。")), 1);
    EXPECT_EQ(questions(QStringLiteral("続けて工程情報リストを印字します。")), 1);
    print::printState().reset();
    jobs::Board_PrintList(t, QStringLiteral("車両登録番号ｿｰﾄ"), headers);
    EXPECT_EQ(questions(QStringLiteral("続けて工程情報リストを印字します。")), 2);
    ASSERT_EQ(rec.endedCount(), 1);
    const auto& pages = rec.finished();
    ASSERT_EQ(pages.size(), 2);
    auto texts = [](const printer::PrintPage& p) {
        QStringList out;
        for (const printer::PrintOp& op : p)
            if (op.kind == printer::PrintOp::Text)
                out << op.text;
        return out;
    };
    EXPECT_TRUE(texts(pages[0]).contains(QStringLiteral("Page 1/2")));
    EXPECT_TRUE(texts(pages[1]).contains(QStringLiteral("Page 2/2")));
    EXPECT_TRUE(texts(pages[1]).contains(QStringLiteral("021")));
    ASSERT_EQ(pdfs().size(), 1);
    const QStringList words = wordsOf(pdfs()[0]);
    EXPECT_TRUE(words.contains(QStringLiteral("0:1/2")));
    EXPECT_TRUE(words.contains(QStringLiteral("1:2/2")));
}

TEST_F(ListPrint, BoardListPrintsTheCompletionAsDayAndTimeWhateverTheDateColumnShows)
{
    // Cell 18 as each setting of the board's date column leaves it.
    const struct {
        const char* name;
        const char* cell;
        const char* printed;
    } cases[] = {
        {"完成日時", "06/05 10:30", "06/05 10:30"},
        {"完成日", "06/05", "06/05 00:00"},
        {"受付日", "", ""},
    };
    addVehicles(3, false);
    jobs::BoardTable t;
    for (int i = 0; i < 3; ++i) {
        t.rows[size_t(i)].fill(QString());
        t.rows[size_t(i)][0] = i + 1;
        t.rows[size_t(i)][1] = printCar(i);
        t.rows[size_t(i)][18] = QString::fromUtf8(cases[i].cell);
        t.rows[size_t(i)][28] = 0;
    }
    t.rowCount = 3;
    printer::RecordingDevice rec;
    jobs::Board_PrintList(t, QString(), {}, &rec);
    ASSERT_EQ(rec.finished().size(), 1);
    for (int n = 0; n < 3; ++n) {
        QString printed;
        for (const printer::PrintOp& op : rec.finished().at(0))
            if (op.kind == printer::PrintOp::Text && qFuzzyCompare(op.x1, 274.0) &&
                qFuzzyCompare(op.y1, 53.0 + 9 * n))
                printed = op.text;
        EXPECT_EQ(printed, QString::fromUtf8(cases[n].printed)) << cases[n].name;
    }
}

TEST_F(ListPrint, BoardListCutsTheShopAndTheClerkToTheirColumns)
{
    // A name its box takes prints whole (a short one, the clerk of 10 full-width characters); a longer one,
    // stored before the box was limited, is cut before the next rule (the shop's at 327, the clerk's column
    // ends at the frame, 342).
    const struct {
        const char* shop;
        const char* clerk;
    } cases[] = {
        {"本店", "鈴木"},
        {"ルメスタ自動車見本工場横浜本店", "見本　太郎左衛門之助"},
        {"ﾙﾒｽﾀｼﾞﾄﾞｳｼｬﾐﾎﾝｺｳｼﾞｮｳﾖｺﾊﾏﾎﾝﾃﾝ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    addVehicles(3, false);
    jobs::BoardTable t;
    for (int i = 0; i < 3; ++i) {
        t.rows[size_t(i)].fill(QString());
        t.rows[size_t(i)][0] = i + 1;
        t.rows[size_t(i)][1] = printCar(i);
        t.rows[size_t(i)][20] = QString::fromUtf8(cases[i].shop);
        t.rows[size_t(i)][21] = QString::fromUtf8(cases[i].clerk);
        t.rows[size_t(i)][28] = 0;
    }
    t.rowCount = 3;
    printer::RecordingDevice rec;
    jobs::Board_PrintList(t, QString(), {}, &rec);
    ASSERT_EQ(rec.finished().size(), 1);
    for (int n = 0; n < 3; ++n) {
        for (const auto& [left, rule, full, box] :
             {std::tuple{312.5, 327.0, QString::fromUtf8(cases[n].shop), print::Box::ShopName},
              std::tuple{327.5, 342.0, QString::fromUtf8(cases[n].clerk), print::Box::ClerkName}}) {
            const printer::PrintOp* cell = nullptr;
            for (const printer::PrintOp& op : rec.finished().at(0))
                if (op.kind == printer::PrintOp::Text && qFuzzyCompare(op.x1, left) &&
                    qFuzzyCompare(op.y1, 53.0 + 9 * n))
                    cell = &op;
            ASSERT_NE(cell, nullptr) << n << " " << left;
            EXPECT_FALSE(cell->text.isEmpty());
            EXPECT_TRUE(full.startsWith(cell->text)) << cell->text.toStdString();
            EXPECT_LE(left + printer::measureTextWidth(cell->style, cell->text), rule) << full.toStdString();
            if (print::Box_Holds(box, full))
                EXPECT_EQ(cell->text, full);
            else
                EXPECT_LT(cell->text.size(), full.size());
        }
    }
}

// The board's list at its widest (the longest plate, requester, shop and clerk, every mark column
// filled, the headers of every column) and with rows that hold nothing but their numbers: no text over
// another, over a rule or off the paper.
TEST_F(ListPrint, TheBoardListOnPaperAtItsWidestAndEmptiest)
{
    PaperTables_Defaults();
    const QString wide = QStringLiteral("東京都千代田区霞が関一丁目二番三号見本ビル");
    addVehicles(3, false);
    for (const bool full : {true, false}) {
        jobs::BoardTable t;
        for (int i = 0; i < 3; ++i) {
            t.rows[size_t(i)].fill(QString());
            t.rows[size_t(i)][0] = 999;
            t.rows[size_t(i)][1] = printCar(i);
            if (full) {
                t.rows[size_t(i)][2] = QStringLiteral("乗●");
                for (int c = 3; c <= 19; ++c)
                    t.rows[size_t(i)][size_t(c)] = QStringLiteral("●");
                // The shop and the clerk at the most their boxes take: 'W' on the first rows, full-width on
                // the last.
                t.rows[size_t(i)][20] = shopAt(i);
                t.rows[size_t(i)][21] = clerkAt(i);
                // The order number at the most its box takes.
                t.rows[size_t(i)][25] = PaperWidest(print::Box::OrderNumber);
            }
            t.rows[size_t(i)][28] = 0;
        }
        t.rowCount = 3;
        std::array<QString, 16> headers;
        headers.fill(full ? QStringLiteral("同一性入力") : QString());
        printer::RecordingDevice rec;
        jobs::Board_PrintList(t, full ? QStringLiteral("車両登録番号ｿｰﾄ") : QString(), headers, &rec);
        ASSERT_FALSE(rec.finished().isEmpty());
        EXPECT_TRUE(PaperIsClean(rec.finished(), rec.paper().sizeMm(),
                                 full ? QStringLiteral("工程情報リスト widest")
                                      : QStringLiteral("工程情報リスト empty")));
        if (full) {
            EXPECT_TRUE(
                ValuesDrawnWhole(rec.finished(), {shopAt(2), clerkAt(2)}, QStringLiteral("工程情報リスト")));
        }
    }
    // The longest an older database holds: the requester, the shop and the clerk fitted to their columns,
    // each drawn whole or its cut named.
    addVehicles(3, false, Rows::StoredLongest);
    jobs::BoardTable t;
    for (int i = 0; i < 3; ++i) {
        t.rows[size_t(i)].fill(QString());
        t.rows[size_t(i)][0] = 999;
        t.rows[size_t(i)][1] = printCar(i);
        t.rows[size_t(i)][20] = t.rows[size_t(i)][21] = PaperWide(40);
        t.rows[size_t(i)][28] = 0;
    }
    t.rowCount = 3;
    printer::RecordingDevice rec;
    jobs::Board_PrintList(t, QString(), {}, &rec);
    ASSERT_FALSE(rec.finished().isEmpty());
    const QString document = QStringLiteral("工程情報リスト stored longest");
    EXPECT_TRUE(PaperIsClean(rec.finished(), rec.paper().sizeMm(), document));
    EXPECT_TRUE(ValuesWholeOrNamed(rec.finished(), {PaperWide(kStoredLongestName), PaperWide(40)}, document));
}

// The selection screen's list with the requester, chassis number, shop and receptionist at their
// widest (on both scopes: the planned day's column or the receptionist's), and with rows that hold
// nothing but their numbers and plates.
TEST_F(ListPrint, TheSelectionListOnPaperAtItsWidestAndEmptiest)
{
    // The paper is A3 (as set up), the default of the list's entry when the selection screen prints it.
    const struct {
        Rows rows;
        int scope;
        const char* name;
    } cases[] = {{Rows::Widest, 2, "widest"},
                 {Rows::Widest, 3, "widest 完成予定日指定"},
                 {Rows::StoredLongest, 2, "stored longest"},
                 {Rows::StoredLongest, 3, "stored longest 完成予定日指定"},
                 {Rows::Empty, 2, "empty"}};
    addVehicles(3, true, Rows::Widest);
    for (const auto& c : cases) {
        if (c.rows != Rows::Widest)
            addVehicles(3, false, c.rows); // the same vehicles' rows written over
        jobs::ProcessList list;
        ASSERT_FALSE(jobs::ProcessList_Load(jobs::ProcessListChoice{}, list).has_value());
        list.choice.scope = c.scope;
        list.choice.dateText = QStringLiteral("2028/12/28");
        const bool full = c.rows != Rows::Empty, longest = c.rows == Rows::StoredLongest;
        for (int r = 0; r < int(list.rows.size()); ++r) {
            list.rows[r][4] = full ? longest ? PaperWide(40) : shopAt(r) : QString();
            list.rows[r][5] = full ? longest ? PaperWide(40) : clerkAt(r) : QString();
        }
        const QVariant day = full ? QVariant(QDateTime(QDate(2028, 12, 28), QTime(23, 59))) : QVariant();
        list.planned = list.received = QVariantList(list.rows.size(), day);
        printer::RecordingDevice rec;
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(20, QStringLiteral("工程情報リスト"), 0, 0));
        jobs::useListFont();
        list.stamp = QDateTime(QDate(2028, 12, 28), QTime(23, 59));
        list.page = 1;
        jobs::ProcessList_PrintPage(list);
        ASSERT_FALSE(rec.finished().isEmpty());
        const QString document = QStringLiteral("工程情報リスト(選択) ") + QString::fromUtf8(c.name);
        EXPECT_TRUE(PaperIsClean(rec.finished(), rec.paper().sizeMm(), document));
        // The requester, the chassis number, the shop and the receptionist drawn whole or their cut named.
        if (full) {
            EXPECT_TRUE(ValuesWholeOrNamed(rec.finished(),
                                           {PaperWide(longest ? kStoredLongestName : 25),
                                            QString(longest ? 30 : 20, u'W'), list.rows[0][4],
                                            list.rows[0][5], list.rows.back()[4], list.rows.back()[5]},
                                           document));
        }
        print::usePrinterTarget();
    }
}

TEST_F(ListPrint, ADatabaseErrorWhilePagingThePreviewClosesTheScreen)
{
    // 42 jobs on A4 (41 rows a page); the last one's customer and vehicle records are missing.
    for (settings::PaperSizeTable* t : {&settings::paperSizeTbl(), &settings::paperSizeTblPv()})
        for (settings::PaperSizeRec& r : *t)
            r.Height = 297;
    addVehicles(41, true);
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("INSERT INTO %T (車両ID, レコード, 入庫回数) VALUES (?, 42, 1)"),
         {RegNo_Convert(printCar(41), 1)});
    jobs::IndexPrtForm f;
    f.Form_Load();
    f.show();
    f.SSCommand1_Click(2);
    ASSERT_EQ(f.list().pageCount, 2);
    // The preview shows the first page; it is the print target only while a page is drawn on it.
    ASSERT_TRUE(f.preview()->isVisible());
    ASSERT_NE(print::printState().PrtTarget, static_cast<printer::PrintDevice*>(f.preview()));
    ASSERT_TRUE(f.isVisible());
    prompter.asked.clear();
    f.Preview_PrevBtnClick(1);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("工程情報リスト印字"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.preview()->isVisible());
    EXPECT_NE(print::printState().PrtTarget, static_cast<printer::PrintDevice*>(f.preview()));
}

// A workshop's first run: no print queue on the machine and no printer set. The board's list print
// goes to the PDF writer, and the PDF holds the list.
TEST_F(ListPrint, WithoutAnyPrintQueueTheBoardsListGoesToThePdfWriter)
{
    qputenv("CUPS_SERVER", tmp.filePath(QStringLiteral("no-cupsd.sock")).toUtf8());
    settings::sysIni().PrinterName = QStringLiteral("NotFound");
    addVehicles(3, true);
    jobs::ProgressForm board;
    board.setAttribute(Qt::WA_DeleteOnClose, false);
    board.Form_Load();
    board.Form_Activate();
    board.SSCommand1_Click(6); // 印刷
    qunsetenv("CUPS_SERVER");
    for (const MessageRequest& r : prompter.asked)
        EXPECT_EQ(r.title, QStringLiteral("工程情報リスト印字確認")) << r.text.toStdString();
    ASSERT_EQ(pdfs().size(), 1);
    const QStringList words = wordsOf(pdfs()[0]);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(words.contains(QStringLiteral("0:%1").arg(i + 1))) << words.join(u' ').toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("0:横浜"))) << words.join(u' ').toStdString();
}

// The list screen in the main window's work area: its own 中断 takes the work-area window with it, so no
// empty frame stays (the board comes back only when no work window is left).
TEST_F(ListPrint, CancelClosesTheListScreensWorkAreaWindow)
{
    addVehicles(2, true);
    QMdiArea area;
    auto* screen = new jobs::IndexPrtForm;
    QMdiSubWindow* frame = area.addSubWindow(screen);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    screen->Form_Load();
    area.show();
    frame->show();
    ASSERT_EQ(area.subWindowList().size(), 1);
    screen->SSCommand1_Click(1); // 中断
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ListPrint, EmptyBoardAsksNothing)
{
    jobs::BoardTable t;
    jobs::Board_PrintList(t, QString(), {});
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(pdfs().isEmpty());
}

} // namespace
} // namespace lm::test
