// The parts slips on real layout files: the head, consecutive slip lines over note rows, the remaining
// parts from the row the book's note replaced, and further sheets for parts past one sheet.

#include "recordbook/parts_layouts.h"
#include "recordbook/parts_slip.h"
#include "support/paper_items.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

// Writes small slip layouts, supplies a common head and reads the parts names back from finished
// pages. Each test puts its layout file in place first, then calls openPreview, then prints, and
// looks at the recorded operations last.
class PartsSlipTest : public test::PartsFixture
{
protected:
    // The number of lines written here is the capacity of a sheet, so it decides where a new sheet
    // starts. Names stand at x 10, quantities at x 100 and the head at x 150; pageNames relies on
    // these separate columns to pick out the names.
    void writeSlip(int lines)
    {
        QString text;
        const QStringList head = {QStringLiteral("車両登録番号"),   QStringLiteral("初度登録(年)"),
                                  QStringLiteral("初度登録(月)"),   QStringLiteral("入庫年月日(年)"),
                                  QStringLiteral("入庫年月日(月)"), QStringLiteral("入庫年月日(日)"),
                                  QStringLiteral("型式"),           QStringLiteral("車名"),
                                  QStringLiteral("使用者氏名1"),    QStringLiteral("使用者氏名2"),
                                  QStringLiteral("使用者住所1"),    QStringLiteral("使用者住所2"),
                                  QStringLiteral("使用者住所3")};
        for (int i = 0; i < head.size(); ++i)
            text += line(head[i], 150, 10 + 5 * i);
        for (int n = 1; n <= lines; ++n) {
            text += line(QStringLiteral("部品名(%1)").arg(n), 10, 10 + 5 * n);
            text += line(QStringLiteral("部品数量(%1)").arg(n), 100, 10 + 5 * n);
        }
        writeLayout(QStringLiteral("部品票"), text);
    }
    void writeSlipA4(int lines)
    {
        QString text = line(QStringLiteral("項目名(タイトル)"), 150, 5);
        // These two items are opposite corners of one frame around the registration number. No
        // other field gets a frame in this layout, which is why BlankA4SlipHead counts exactly one
        // box.
        text += line(QStringLiteral("外枠1(登録番号)"), 140, 8) +
                line(QStringLiteral("外枠2(登録番号)"), 200, 12);
        text += line(QStringLiteral("項目名(部品名L)"), 30, 9) + line(QStringLiteral("登録番号"), 170, 10);
        text += line(QStringLiteral("初度登録"), 170, 15) + line(QStringLiteral("整備日"), 170, 20);
        text += line(QStringLiteral("整備者"), 170, 25);
        for (int n = 1; n <= lines; ++n) {
            text += line(QStringLiteral("部品名(%1)").arg(n), 10, 30 + 5 * n);
            text += line(QStringLiteral("部品数量(%1)").arg(n), 120, 30 + 5 * n);
        }
        writeLayout(QStringLiteral("部品票(白紙A4横)"), text);
    }
    // maintSaved is not set here, although a maintenance date and a chief are given. The blank A4
    // slip therefore leaves both out until a test sets the flag. The user and address are long
    // enough to need more than one line on the preprinted slip.
    SlipHead head() const
    {
        SlipHead h;
        h.RegNoText = QStringLiteral("足立 330 た 5678");
        h.firstRegistration = QDate(2008, 4, 1);
        h.user = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"); // 30
        h.address = QString(70, QChar(0x4F4F));
        h.maintenance = QDate(2024, 6, 1);
        h.chief = QStringLiteral("山田太郎");
        return h;
    }
    // The parts names of one finished page, line by line.
    QStringList pageNames(int page, int lines) const
    {
        QStringList out;
        for (int n = 1; n <= lines; ++n) {
            double x = 0, y = 0;
            // The place comes from the layout item, so the names are found by position and not by
            // the order in which they were printed.
            itemPlace(QStringLiteral("部品名(%1)").arg(n), x, y);
            QString t;
            for (const printer::PrintOp& op : rec.finished().value(page))
                if (op.kind == printer::PrintOp::Text && qAbs(op.y1 - y) < 0.6 && qAbs(op.x1 - x) < 0.05)
                    t += op.text;
            out << t;
        }
        return out;
    }
};

TEST(SlipHeadTest, TheJobsHeadWithTheMaintenanceOnlyWhereTheBookAsksForIt)
{
    RecordBookContext c;
    c.RegNoText = QStringLiteral("品川 500 さ 1234");
    c.carModel.型式 = QStringLiteral("DBA-GK3");
    c.sharyo.車台番号 = QStringLiteral("GK3-1234567");
    c.sharyo.初度登録 = QDateTime(QDate(2019, 4, 1), QTime(0, 0));
    c.kokyaku.受付日[0] = QDateTime(QDate(1899, 12, 30), QTime(0, 0)); // an empty date as stored
    c.kokyaku.使用者 = QStringLiteral("佐藤 花子");
    c.kensa.整備日 = QDateTime(QDate(2024, 5, 28), QTime(0, 0));
    c.kensa.整備主任者 = QStringLiteral("鈴木");
    c.index.進捗状況1 = 0x80;

    // The second argument decides whether the maintenance fields are taken over. The stored empty
    // date must come out as an invalid QDate, not as a day in 1899.
    const SlipHead with = SlipHead_Of(c, true);
    EXPECT_EQ(with.RegNoText, c.RegNoText);
    EXPECT_EQ(with.model, QStringLiteral("DBA-GK3"));
    EXPECT_EQ(with.chassis, QStringLiteral("GK3-1234567"));
    EXPECT_EQ(with.firstRegistration, QDate(2019, 4, 1));
    EXPECT_FALSE(with.reception.isValid());
    EXPECT_EQ(with.user, QStringLiteral("佐藤 花子"));
    EXPECT_EQ(with.maintenance, QDate(2024, 5, 28));
    EXPECT_EQ(with.chief, QStringLiteral("鈴木"));
    EXPECT_TRUE(with.maintSaved);

    // The same context without maintenance: date, chief and maintSaved stay unset although the
    // context holds values for them, while the vehicle data is still filled in.
    const SlipHead without = SlipHead_Of(c, false);
    EXPECT_EQ(without.chassis, with.chassis);
    EXPECT_FALSE(without.maintenance.isValid());
    EXPECT_TRUE(without.chief.isEmpty());
    EXPECT_FALSE(without.maintSaved);
}

TEST_F(PartsSlipTest, NoteRowsAreSkippedAndLinesStayConsecutive)
{
    writeSlip(20);
    openPreview();
    PartsList list = partsOf(18);
    list.rows[15] = {partsNote(), QString()};
    ASSERT_TRUE(Print_PartsSlip(list, 0, head()));
    const QStringList names = pageNames(0, 20);
    EXPECT_EQ(names[14], QStringLiteral("部品15"));
    EXPECT_EQ(names[15], QStringLiteral("部品17"));
    EXPECT_EQ(names[16], QStringLiteral("部品18"));
    EXPECT_EQ(names[17], QString());
    EXPECT_EQ(rec.endedCount(), 1);
}

TEST_F(PartsSlipTest, HeadOfThePreprintedSlip)
{
    writeSlip(5);
    openPreview();
    SlipHead h = head();
    // Only the month is affected by this flag; the year still prints, as the Japanese era year:
    // 2008 is Heisei 20.
    h.firstRegMonthInvalid = true;
    ASSERT_TRUE(Print_PartsSlip(partsOf(1), 0, h));
    EXPECT_EQ(textAt(QStringLiteral("車両登録番号")), QStringLiteral("足立 330 た 5678"));
    EXPECT_EQ(textAt(QStringLiteral("初度登録(年)")), QStringLiteral("20"));
    EXPECT_EQ(textAt(QStringLiteral("初度登録(月)")), QString());
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名1")), h.user.left(21));
    // A line holds 21 characters, so the 30 of the name split into 21 and 9.
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名2")), h.user.mid(21));
    // The first two address lines take 42 of the 70 characters, and the third takes the remaining
    // 28, more than one line's 21.
    EXPECT_EQ(textAt(QStringLiteral("使用者住所3")), h.address.mid(42));
}

TEST_F(PartsSlipTest, RemainingPartsStartAtTheReplacedRow)
{
    writeSlip(20);
    openPreview();
    PartsList list = partsOf(14);
    // The book printed 12 parts and put its note on the 13th row.
    list.rows.insert(12, {partsNote(), QString()});
    // Row 12 is the note itself, so starting there skips it and the first line printed is part 13.
    // This is the start PartsSlip_RemainingStart gives for a limit of 16 with 3 other check lines.
    ASSERT_TRUE(Print_PartsSlip(list, 12, head()));
    const QStringList names = pageNames(0, 3);
    EXPECT_EQ(names, (QStringList{QStringLiteral("部品13"), QStringLiteral("部品14"), QString()}));
}

TEST_F(PartsSlipTest, PartsBeyondOneSheetContinueOnTheNext)
{
    writeSlipA4(30);
    openPreview();
    // 60 parts on 30 lines fill two sheets exactly, and no empty third sheet may follow. This slip
    // prints the digits of the names full-width, while the preprinted slip leaves them half-width.
    ASSERT_TRUE(Print_PartsSlipA4(partsOf(60), 0, head()));
    ASSERT_EQ(rec.finished().size(), 2);
    const QStringList first = pageNames(0, 30), second = pageNames(1, 30);
    EXPECT_EQ(first[0], QStringLiteral("部品１"));
    EXPECT_EQ(first[29], QStringLiteral("部品３０"));
    EXPECT_EQ(second[0], QStringLiteral("部品３１"));
    EXPECT_EQ(second[29], QStringLiteral("部品６０"));
}

TEST_F(PartsSlipTest, WholeListUpToTheLastRowOnThePreprintedSlip)
{
    writeSlip(20);
    openPreview();
    PartsList list = partsOf(120);
    // The list has 121 rows, but the note uses no slip line, so 120 parts fill six sheets of 20.
    // If the note took a line, part 120 would move to a seventh sheet.
    list.rows.insert(15, {partsNote(), QString()});
    ASSERT_TRUE(Print_PartsSlip(list, 0, head()));
    ASSERT_EQ(rec.finished().size(), 6);
    EXPECT_EQ(pageNames(5, 20)[19], QStringLiteral("部品120"));
    // Every sheet has its head.
    int heads = 0;
    for (const printer::PrintPage& page : rec.finished())
        for (const printer::PrintOp& op : page)
            heads += op.kind == printer::PrintOp::Text && op.text == QStringLiteral("足立 330 た 5678");
    EXPECT_EQ(heads, 6);
}

TEST_F(PartsSlipTest, BlankA4SlipHead)
{
    writeSlipA4(5);
    openPreview();
    SlipHead h = head();
    h.firstRegMonthInvalid = true;
    ASSERT_TRUE(Print_PartsSlipA4(partsOf(1), 0, h));
    // With an invalid month the date ends after the era year, and the month is dropped together
    // with its unit.
    EXPECT_EQ(textAt(QStringLiteral("初度登録")), QStringLiteral("平成20年"));
    EXPECT_EQ(textAt(QStringLiteral("項目名(部品名L)")), QStringLiteral("部品名"));
    EXPECT_EQ(textAt(QStringLiteral("項目名(タイトル)")), QStringLiteral("交 換 部 品 票"));
    // Maintenance results not saved: no date and no name.
    EXPECT_EQ(textAt(QStringLiteral("整備日")), QString());
    EXPECT_EQ(textAt(QStringLiteral("整備者")), QString());
    int boxes = 0;
    for (const printer::PrintOp& op : rec.finished().value(0))
        boxes += op.kind == printer::PrintOp::Box;
    EXPECT_EQ(boxes, 1);

    // The second half prints the same slip again with the flags reversed, in a new document so
    // that its texts are not mixed with those of the first.
    rec.abortDoc();
    openPreview();
    h.maintSaved = true;
    // noPlates leaves the registration number empty even though the head still carries one.
    h.noPlates = true;
    h.firstRegMonthInvalid = false;
    ASSERT_TRUE(Print_PartsSlipA4(partsOf(1), 0, h));
    EXPECT_EQ(textAt(QStringLiteral("初度登録")), QStringLiteral("平成20年4月"));
    // The era follows from the date: 2024 is Reiwa 6, while the registration of 2008 above is in
    // Heisei.
    EXPECT_EQ(textAt(QStringLiteral("整備日")), QStringLiteral("令和6年6月1日"));
    EXPECT_EQ(textAt(QStringLiteral("整備者")), QStringLiteral("山田太郎"));
    EXPECT_EQ(textAt(QStringLiteral("登録番号")), QString());
}

// On the shipped blank A4 slip a long name or model stays inside its box, centred there, and never runs
// over the labels お客様名 and お客様住所 beside it.
// A long value of the blank A4 slip is kept to its box: set smaller (it stands a little lower then), cut
// only below the smallest size and the cut named; before, it was cut at its item's own size.
TEST_F(PartsSlipTest, ALongValueOfTheBlankA4SlipIsKeptToItsBox)
{
    const QString layout = QStringLiteral("部品票(白紙A4横).txt");
    // This test needs the real box sizes, so it copies the shipped layout instead of writing a
    // small one. QFile::copy does not overwrite an existing file and returns false then, which
    // would end the test here.
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(LM_DATA_DIR)).filePath(layout), tmp.filePath(layout)));
    openPreview();
    SlipHead h = head();
    h.user = QString(40, QChar(0x6E21)); // 40 full-width characters
    h.model = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ");
    ASSERT_TRUE(Print_PartsSlipA4(partsOf(1), 0, h));
    for (const auto& [field, value] :
         {std::pair{QStringLiteral("お客様名"), h.user}, {QStringLiteral("型式"), h.model}}) {
        SCOPED_TRACE(field.toStdString());
        double ruleX = 0, boxX = 0, y = 0;
        // The start of the rule gives the left edge and the second frame corner the right edge
        // between which the value has to stay. The y value is not used.
        ASSERT_TRUE(itemPlace(QStringLiteral("横線1(") + field + u')', ruleX, y));
        ASSERT_TRUE(itemPlace(QStringLiteral("外枠2(") + field + u')', boxX, y));
        int found = 0;
        for (const printer::PrintOp& op : rec.pages().value(0))
            if (op.kind == printer::PrintOp::Text && !op.text.isEmpty() && value.startsWith(op.text)) {
                ++found;
                EXPECT_GE(op.x1, ruleX);
                // The width is measured with the style the text was printed in, so a value set
                // smaller is judged at its reduced size.
                EXPECT_LE(op.x1 + printer::measureTextWidth(op.style, op.text), boxX);
            }
        // Without this count the two edge checks would pass unnoticed if the value had not been
        // printed at all.
        EXPECT_EQ(found, 1);
        EXPECT_TRUE(test::ValuesWholeOrNamed(rec.pages(), {value}, field));
    }
}

} // namespace
} // namespace lm::recordbook
