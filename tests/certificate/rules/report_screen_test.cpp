// The monthly report screen's rules: periods, sums, moves, クリア and 登録 of one month, the closing
// sweep, and two workstations at once.
#include "certificate/report/report_fixture.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

namespace lm::test
{
namespace
{

using namespace certificate;

// Follows monthly counts between the screen's grid and the month files: opening and period moves
// read files into the grid, registering and clearing write one month back, and the closing sweep
// removes files whose month is empty. The grid and the file keep the last two kinds in opposite
// order, so tests that cross between them check both places. Other processes may count into the
// same files, and a helper program plays that part. A month is named after the day its period
// starts: with start day 21, 5 March 2026 belongs to the file of February.
TEST_F(ReportTest, FirstOpeningShowsTheCurrentReportingMonthWithoutMakingItsFile)
{
    setStartDay(21);
    const ReportSnapshot s = open(QDate(2026, 3, 5));
    EXPECT_EQ(s.panel[0], QStringLiteral("令和 08年02月21日"));
    EXPECT_EQ(s.panel[1], QStringLiteral("令和 08年03月20日"));
    EXPECT_EQ(s.panel[3], QStringLiteral("1ヶ月間"));
    EXPECT_EQ(s.panel[2], QStringLiteral("令和 08年03月05日"));
    EXPECT_EQ(QFileInfo(s.monthPath).fileName(), QStringLiteral("保適実績(26年02月).dat"));
    EXPECT_EQ(s.title, QStringLiteral("* 保適交付実績報告書 *"));
    EXPECT_TRUE(s.editable);
    EXPECT_TRUE(s.clearEnabled && s.registerEnabled);
    EXPECT_TRUE(std::all_of(s.grid.begin(), s.grid.end(), [](int32_t v) { return v == 0; }));
    EXPECT_TRUE(files().isEmpty()) << "a month without a file reads as zeros";
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ReportTest, TwelveMonthsSumTheirFilesPastSixteenBits)
{
    // The entries are class, record column and count. 30000 still fits a 16-bit file field, but
    // twelve of them make 360000, which needs the grid's 32-bit values.
    for (int m = 1; m <= 12; ++m) {
        const QDate start(2024, m, 1);
        writeMonth(start.toString(QStringLiteral("yy年MM月")), start, {{2, 0, 30000}, {11, 3, 1}, {0, 4, 2}});
    }
    writeMonth(QStringLiteral("23年12月"), QDate(2023, 12, 1), {{2, 0, 5}}); // outside the twelve months
    ReportSnapshot s = open(QDate(2024, 12, 10));
    Period_Option(s, 3);
    // The span is the number of months less one, so twelve months give 11.
    EXPECT_EQ(s.periodSpan, 11);
    EXPECT_EQ(s.panel[0], QStringLiteral("令和 06年01月01日"));
    EXPECT_EQ(s.panel[1], QStringLiteral("令和 06年12月31日"));
    EXPECT_EQ(s.panel[3], QStringLiteral("12ヶ月間"));
    EXPECT_EQ(s.grid[size_t(countIndex(2, 0))], 360000);
    EXPECT_EQ(s.grid[size_t(countIndex(11, 4))], 12) << "record column 3 is the screen's 適合標章";
    EXPECT_EQ(s.grid[size_t(countIndex(0, 3))], 24) << "record column 4 is the screen's 限定";
    EXPECT_EQ(s.grid[132], 360000) << "合計 of 継続";
    EXPECT_FALSE(s.editable);
    EXPECT_FALSE(s.clearEnabled);
    EXPECT_FALSE(s.registerEnabled);
    EXPECT_EQ(s.title, QStringLiteral("保適交付実績報告書"));
    Report_Register(s);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "several months cannot be registered";
}

TEST_F(ReportTest, PeriodMovesByThePeriodOrByOneMonth)
{
    ReportSnapshot s = open(QDate(2024, 6, 15));
    // Option 1 covers three months and keeps the end: June becomes April to June.
    Period_Option(s, 1);
    EXPECT_EQ(s.panel[0], QStringLiteral("令和 06年04月01日"));
    // Moves 0 and 1 go back and forward by the whole period, moves 2 and 3 by one month. The end
    // therefore runs from June to March, April, July and June again.
    Period_Move(s, 0);
    EXPECT_EQ(s.panel[0], QStringLiteral("令和 06年01月01日"));
    EXPECT_EQ(s.panel[1], QStringLiteral("令和 06年03月31日"));
    Period_Move(s, 3);
    EXPECT_EQ(s.panel[1], QStringLiteral("令和 06年04月30日"));
    Period_Move(s, 1);
    EXPECT_EQ(s.panel[1], QStringLiteral("令和 06年07月31日"));
    Period_Move(s, 2);
    EXPECT_EQ(s.panel[1], QStringLiteral("令和 06年06月30日"));
    // Any count from the list.
    Period_Option(s, 4);
    EXPECT_TRUE(s.comboEnabled);
    EXPECT_TRUE(s.comboDropDown);
    EXPECT_TRUE(s.panel[0].isEmpty());
    EXPECT_FALSE(s.clearEnabled) << "no month count: nothing to write";
    EXPECT_FALSE(s.registerEnabled);
    // The list counts from zero, so entry 5 means six months. The end is still June, which puts
    // the start at 1 January.
    Period_ListChoice(s, 5);
    EXPECT_EQ(s.optionTag[4], QStringLiteral("6"));
    EXPECT_EQ(s.panel[3], QStringLiteral("6ヶ月間"));
    EXPECT_EQ(s.panel[0], QStringLiteral("令和 06年01月01日"));
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(ReportTest, RegisterWritesTheShownMonthAtItsRecordPlaces)
{
    ReportSnapshot s = open(QDate(2024, 6, 15));
    s.grid[size_t(countIndex(10, 0))] = 3;  // 普通 その他 継続: place 50
    s.grid[size_t(countIndex(12, 3))] = 4;  // その他 限定: place 64
    s.grid[size_t(countIndex(9, 4))] = 5;   // 小型二輪 適合標章: place 39
    s.grid[size_t(countIndex(0, 4))] = 6;   // 普通貨物 適合標章: place 30
    s.grid[size_t(countIndex(11, 4))] = -1; // 小型 その他 適合標章: place 60
    // The expected places fit two blocks. Classes 0 to 9 come first with ten places per record
    // column, so class 9 in column 3 is 9 + 30 = 39. Classes 10 to 12 follow from place 50 with
    // three per column, so class 12 in column 4 is 50 + 2 + 12 = 64. The screen's kinds 3 and 4
    // are swapped on the way: 適合標章 is kind 4 but column 3.
    EXPECT_EQ(recordPlace(10, 0), 50);
    EXPECT_EQ(recordPlace(12, 3), 64);
    EXPECT_EQ(recordPlace(9, 4), 39);
    EXPECT_EQ(recordPlace(0, 4), 30);
    Report_Register(s);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("保適交付実績の更新確認"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("令和 06年06月01日から令和 06年06月30日まで1ヶ月間の\r\n"
                                                   "保安基準適合証交付実績を更新しますか？"));
    const QByteArray bytes = readFile(monthFile(QStringLiteral("24年06月")));
    // 138 bytes are an 8-byte start date and 65 counts of 2 bytes, 13 classes by 5 kinds.
    ASSERT_EQ(bytes.size(), 138);
    // Place 50, for example, is read at byte 8 + 100 = 108, in little-endian order.
    auto place = [&bytes](int p) { return qFromLittleEndian<qint16>(bytes.constData() + 8 + 2 * p); };
    EXPECT_EQ(place(50), 3);
    EXPECT_EQ(place(64), 4);
    EXPECT_EQ(place(39), 5);
    EXPECT_EQ(place(30), 6);
    EXPECT_EQ(place(60), -1);
    EXPECT_DOUBLE_EQ(qFromLittleEndian<double>(bytes.constData()), vb::toSerial(QDate(2024, 6, 1)));
    // A count of -1 beside others keeps the file at the closing sweep; an empty month goes.
    writeMonth(QStringLiteral("24年05月"), QDate(2024, 5, 1), {});
    Report_Sweep(settings::paths().HotekiReportDir);
    EXPECT_EQ(files(), QStringList{QStringLiteral("保適実績(24年06月).dat")});
}

// The closing sweep with no report folder set sweeps the database folder, and with no folder known at all
// nothing: an empty month file in the process's current folder is none of the program's.
TEST_F(ReportTest, TheSweepWithoutAFolderLeavesTheCurrentFolderAlone)
{
    const QString cwd = path(QStringLiteral("cwd"));
    const QString db = path(QStringLiteral("db"));
    const QString empty = QStringLiteral("保適実績(24年05月).dat");
    writeFile(cwd + u'/' + empty, print::HotekiJissekiRecord{}.toBytes());
    writeFile(db + u'/' + empty, print::HotekiJissekiRecord{}.toBytes());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd));
    // QDir takes an empty path as the current folder, so with both settings empty a sweep that
    // went ahead would reach the file in cwd.
    settings::paths().HotekiReportDir.clear();
    settings::paths().DataBaseDir.clear();
    Report_Sweep(settings::paths().HotekiReportDir);
    // The name is relative, so this looks in the process's current folder. The result has to be
    // taken now, before that folder is switched back.
    const bool keptHere = QFileInfo::exists(empty);
    settings::paths().DataBaseDir = db;
    Report_Sweep(settings::paths().HotekiReportDir);
    const bool keptHereStill = QFileInfo::exists(empty);
    // The current folder belongs to the whole process; it is restored before the expectations so
    // that later tests start from the usual place.
    QDir::setCurrent(before);
    EXPECT_TRUE(keptHere);
    EXPECT_TRUE(keptHereStill);
    EXPECT_FALSE(QFileInfo::exists(db + u'/' + empty)) << "the database folder is the files' folder";
}

TEST_F(ReportTest, ClearAsksTwiceAndShowsTheStoredMonthAgain)
{
    writeMonth(QStringLiteral("24年06月"), QDate(2024, 6, 1), {{2, 0, 7}});
    ReportSnapshot s = open(QDate(2024, 6, 15));
    prompter.answer(AnsNo);
    Report_Clear(s);
    EXPECT_EQ(s.grid[size_t(countIndex(2, 0))], 7);
    EXPECT_EQ(prompter.last().title, QStringLiteral("保適交付実績リセット確認"));
    // The mask keeps the bits that choose the default button; 256 stands for the second one.
    EXPECT_EQ(prompter.last().buttons & 0x300, 256) << "No is the default";

    // The two answers go to two questions: reset the counts, then register the reset ones. No to
    // the second must bring back the 7 from the file.
    prompter.answer(AnsYes);
    prompter.answer(AnsNo);
    Report_Clear(s);
    EXPECT_EQ(prompter.last().text, QStringLiteral("令和 06年06月01日から令和 06年06月30日まで1ヶ月間の\r\n"
                                                   "保安基準適合証交付実績をリセットしました｡\r\n"
                                                   "リセットした保安基準適合証交付実績を登録しますか？"));
    EXPECT_EQ(s.grid[size_t(countIndex(2, 0))], 7) << "not registered: the stored counts again";
    EXPECT_EQ(readMonth(QStringLiteral("24年06月")).count[2][0], 7);

    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    Report_Clear(s);
    EXPECT_EQ(s.grid[size_t(countIndex(2, 0))], 0);
    // The month's file now holds zeros; clearing writes the empty month and leaves its removal to
    // the sweep.
    EXPECT_EQ(readMonth(QStringLiteral("24年06月")).count[2][0], 0);
}

TEST_F(ReportTest, AMonthFileThatCannotBeReadChangesNothing)
{
    writeMonth(QStringLiteral("24年05月"), QDate(2024, 5, 1), {{2, 0, 4}});
    ReportSnapshot s = open(QDate(2024, 6, 15));
    // A missing file would read as zeros without a message. A folder of the same name exists but
    // cannot be read as a file, which brings up the error.
    QDir().mkpath(monthFile(QStringLiteral("24年06月"))); // a folder where June's file should be
    Period_Move(s, 2);
    EXPECT_EQ(s.grid[size_t(countIndex(2, 0))], 4);
    Period_Move(s, 3);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("保適交付実績報告書"));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("」を読み込めませんでした｡")));
    EXPECT_EQ(s.grid[size_t(countIndex(2, 0))], 4) << "the grid keeps May";
    // A failed move has to leave the period as well as the grid on May; otherwise May's counts
    // could be registered under June.
    EXPECT_EQ(s.panel[0], QStringLiteral("令和 06年05月01日"));
    // May's file cannot be written either: reported, the grid as typed.
    QFile::remove(monthFile(QStringLiteral("24年05月")));
    QDir().mkpath(monthFile(QStringLiteral("24年05月")));
    s.grid[size_t(countIndex(2, 0))] = 9;
    prompter.asked.clear();
    Report_Register(s);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("」に書き込めませんでした｡")));
    EXPECT_EQ(s.grid[size_t(countIndex(2, 0))], 9);
}

TEST_F(ReportTest, RegisterOverCountsAddedElsewhereWarnsAndLosesNone)
{
    const QString helper = QStringLiteral(LM_HOTEKI_ADDER);
    ASSERT_TRUE(QFileInfo(helper).isExecutable()) << helper.toStdString();
    // The helper counts into April 2024 (class 2, 継続).
    ReportSnapshot s = open(QDate(2024, 4, 20));
    // The snapshot was opened before the helper runs and so knows the month without its counts.
    // The typed 7 rests on that old state and must not reach the file.
    s.grid[size_t(countIndex(2, 0))] = 7;
    QProcess other;
    other.start(helper, {settings::paths().HotekiReportDir, QStringLiteral("50")});
    // Waiting for the helper's end makes the conflict certain here, unlike the second round below.
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0);
    prompter.answer(AnsYes);
    Report_Register(s);
    EXPECT_TRUE(messages().contains(
        QStringLiteral("保適交付実績の更新確認|この月の交付実績は他の端末で更新されています｡\r\n"
                       "更新後の交付実績を表示しますので、確認してから登録し直して下さい｡")));
    EXPECT_EQ(readMonth(QStringLiteral("24年04月")).count[2][0], 50);
    EXPECT_EQ(s.grid[size_t(countIndex(2, 0))], 50) << "the file's counts are shown";

    // Registering again over what is shown now writes; a second workstation counting meanwhile adds
    // after it or makes it give way, never loses a count.
    s.grid[size_t(countIndex(3, 0))] = 2;
    // This time the helper is not waited for, so its 200 counts may fall before, during or after
    // the registering.
    other.start(helper, {settings::paths().HotekiReportDir, QStringLiteral("200")});
    prompter.asked.clear();
    prompter.answer(AnsYes);
    Report_Register(s);
    ASSERT_TRUE(other.waitForFinished(60000));
    // One message is the confirmation alone, so the registering went through; a further one means
    // that it gave way to the helper's counts.
    const bool wrote = prompter.asked.size() == 1;
    const print::HotekiJissekiRecord r = readMonth(QStringLiteral("24年04月"));
    // Either way the helper's counts are whole: 50 from the first run and 200 from the second.
    EXPECT_EQ(r.count[2][0], 250);
    EXPECT_EQ(r.count[3][0], wrote ? 2 : 0);
}

TEST_F(ReportTest, ClosingSweepNeverDeletesAFileAnotherWorkstationCountsInto)
{
    const QString helper = QStringLiteral(LM_HOTEKI_ADDER);
    // The month starts out empty, so the sweep may remove its file until the helper's first count
    // is in.
    writeMonth(QStringLiteral("24年04月"), QDate(2024, 4, 1), {});
    QProcess other;
    other.start(helper, {settings::paths().HotekiReportDir, QStringLiteral("150")});
    ASSERT_TRUE(other.waitForStarted(10000));
    const QDeadlineTimer deadline(120000);
    while (other.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        Report_Sweep(settings::paths().HotekiReportDir);
        // The short wait paces the sweeps and also lets QProcess notice the helper's end, as no
        // event loop runs here to update its state.
        other.waitForFinished(5);
    }
    ASSERT_EQ(other.exitCode(), 0);
    const print::HotekiJissekiRecord r = readMonth(QStringLiteral("24年04月"));
    EXPECT_EQ(r.count[2][0], 150);
    EXPECT_DOUBLE_EQ(r.PeriodStart, vb::toSerial(QDate(2024, 4, 1))) << "a file made again is whole";
}

TEST(ReportGrid, TotalsAndMoves)
{
    ReportGrid g{};
    for (int c = 0; c < kReportClasses; ++c)
        for (int k = 0; k < kReportKinds; ++k)
            g[size_t(countIndex(c, k))] = c + 1 + 100 * k;
    Totals_Compute(g);
    EXPECT_EQ(g[100], 1 + 101 + 201 + 301) << "計 leaves 適合標章 out";
    EXPECT_EQ(g[120], 1 + 2 + 3 + 4 + 11) << "普通 小計 of 継続";
    EXPECT_EQ(g[126], 5 + 6 + 7 + 10 + 12) << "小型 小計 of 継続";
    // Classes 7, 8 and 12 belong to neither subtotal and are added singly. With the subtotals 21
    // and 40 that makes 30 + 21 + 40 = 91, the sum of 1 to 13, so each class counts once.
    EXPECT_EQ(g[132], 8 + 9 + 13 + g[120] + g[126]);
    EXPECT_EQ(g[124], 401 + 402 + 403 + 404 + 411) << "適合標章's 小計: stickers only";
    // The sixth field of each sum block holds its 計: 125 and 131 for the subtotals, 137 for the
    // total.
    EXPECT_EQ(g[137], g[125] + g[131] + g[107] + g[108] + g[112]);

    // A field's index is its class plus 20 per kind, but Enter follows the order on the screen.
    // Class 10 closes the 普通 group, so 3 leads to 10 and 10 to 4. Class 12 ends a line: 12 goes to
    // 20, and the last field, 92, returns to 0. A sum field such as 120 has no next field and
    // gives -1.
    const std::pair<int, int> enter[] = {{10, 4}, {11, 7}, {12, 20}, {72, 80}, {92, 0}, {3, 10}, {120, -1}};
    for (const auto& [from, to] : enter)
        EXPECT_EQ(Report_EnterNext(from), to) << from;
    EXPECT_EQ(Report_ArrowMove(5, ArrowKey::Up), 85);
    EXPECT_EQ(Report_ArrowMove(85, ArrowKey::Down), 5);
    EXPECT_EQ(Report_ArrowMove(65, ArrowKey::Down), 85) << "the 計 row is skipped";
    EXPECT_EQ(Report_ArrowMove(0, ArrowKey::Left), 92);
    // Left also goes by screen order: the field before class 12 is class 8, so 92 leads to 88.
    EXPECT_EQ(Report_ArrowMove(92, ArrowKey::Left), 88);
    EXPECT_EQ(Report_ArrowMove(92, ArrowKey::Right), 0);
    EXPECT_EQ(Report_ArrowMove(0, ArrowKey::Right), 1);
    EXPECT_EQ(Report_ArrowMove(5, ArrowKey::Right), -1) << "the field moves its cursor";
    EXPECT_EQ(Report_ArrowMove(132, ArrowKey::Up), -1);

    EXPECT_EQ(Report_NumberText(0, 0), QStringLiteral("    0"));
    EXPECT_EQ(Report_NumberText(0, -1234), QStringLiteral("-1234"));
    EXPECT_EQ(Report_NumberText(0, -12345), QStringLiteral("-12345"))
        << "a five-digit negative keeps its sign";
    // Sum fields are padded to seven characters and counts to five, so the six digits of 360000
    // get one blank.
    EXPECT_EQ(Report_NumberText(132, 360000), QStringLiteral(" 360000"));
}

} // namespace
} // namespace lm::test
