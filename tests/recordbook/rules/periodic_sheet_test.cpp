// The statutory periodic-inspection sheet: line lengths by kind, the first-registration text of the two
// sheet kinds, the chassis-number split, and which sheet a job's inspection kind prints.

#include "recordbook/book_fixture.h"
#include "recordbook/periodic_sheet.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::BookFixture;
using lm::test::Printed;

namespace
{

// Checks the text rules of the statutory sheet at two levels: the helper functions called
// directly, and a whole print whose text is read back by layout field name. A printing test writes
// its layout, fills the ctx it gets from BookFixture, opens the layout, prepares the marks and
// then prints, in that order. The ctx lives through the whole test, so a second print keeps the
// values of the first except where the test changes them.
class PeriodicSheet : public BookFixture
{
};

TEST_F(PeriodicSheet, FirstRegistrationTextFollowsTheSheetKind)
{
    // May 2008 is year 20 of the Heisei era. Sheet kind 15 gets ten spaces between year and month
    // and a month padded to two places, so 5 prints as " 5"; kind 7 gets the 年 and 月 characters
    // instead. The second argument leaves the month out on both.
    const QDate may2008(2008, 5, 1);
    EXPECT_EQ(sheetFirstRegistration(may2008, false, 15),
              QStringLiteral("20") + QString(10, u' ') + QStringLiteral(" 5"));
    EXPECT_EQ(sheetFirstRegistration(may2008, true, 15), QStringLiteral("20") + QString(10, u' '));
    EXPECT_EQ(sheetFirstRegistration(may2008, false, 7), QStringLiteral("20年5月"));
    EXPECT_EQ(sheetFirstRegistration(may2008, true, 7), QStringLiteral("20年"));
}

TEST_F(PeriodicSheet, TheChassisNumberSplitsAtItsDashOnlyWhenBothPartsFitALine)
{
    // Kind 1: 12 characters a line. The part from the dash would be 13 characters: no split there.
    EXPECT_EQ(sheetChassisFirstLength(QStringLiteral("AB-CDEFGHIJKLMN"), 12), 0);
    // The dash is at index 5: five characters before it and nine from it on, both within 12, so
    // the first line takes 5.
    EXPECT_EQ(sheetChassisFirstLength(QStringLiteral("ABC12-DEF345GH"), 12), 5);
    // Zero means there is no usable dash, even for 20 characters that overflow a line of 15.
    EXPECT_EQ(sheetChassisFirstLength(QStringLiteral("ABCDEFGHIJKLMNOPQRST"), 15), 0);
}

TEST_F(PeriodicSheet, NamesAndChassisNumbersSpreadOverTheSheetsLines)
{
    settings::paths().PosDir = tmp.path();
    writeLayout(QStringLiteral("sheet"),
                QStringLiteral("氏名1行,10,10,10\r\n氏名2行1,10,10,20\r\n氏名2行2,10,10,30\r\n"
                               "車台番号1行,10,80,10\r\n車台番号2行1,10,80,20\r\n"
                               "車台番号2行2,10,140,30\r\n初度登録(年月),10,100,50\r\n"));
    ctx.sharyo.検査 = 4;
    ctx.settings.SheetKind = 15;
    // One character more than the 18 that fit a line on this sheet, so exactly one spills onto the
    // second line.
    ctx.kokyaku.使用者 = QString(19, u'あ');
    ctx.sharyo.初度登録 = QDateTime(QDate(2008, 5, 1), QTime());
    open(QStringLiteral("sheet"));
    ASSERT_EQ(sheetChoice(ctx), SheetChoice::Statutory);
    MarkTables t = Marks_Prepare(ctx);
    Print_TenkenHoutei(ctx, t);
    EXPECT_EQ(textAt(QStringLiteral("氏名2行1")), QString(18, u'あ'));
    EXPECT_EQ(textAt(QStringLiteral("氏名2行2")), QString(1, u'あ'));
    // The one-line field has to stay empty once the name has moved to the two-line fields, or it
    // would print twice.
    EXPECT_EQ(textAt(QStringLiteral("氏名1行")), QString());
    EXPECT_EQ(textAt(QStringLiteral("初度登録(年月)")),
              QStringLiteral("20") + QString(10, u' ') + QStringLiteral(" 5"));

    // The first document is dropped so that the second print starts on a new one.
    rec.abortDoc();
    ctx.sharyo.記録簿 = 1;
    // Fifteen characters whose dash split is refused, so the first line is filled to its 12
    // characters and the last three follow.
    ctx.sharyo.車台番号 = QStringLiteral("AB-CDEFGHIJKLMN");
    open(QStringLiteral("sheet"));
    t = Marks_Prepare(ctx);
    Print_TenkenHoutei(ctx, t);
    EXPECT_EQ(textAt(QStringLiteral("車台番号2行1")), QStringLiteral("AB-CDEFGHIJK"));
    EXPECT_EQ(textAt(QStringLiteral("車台番号2行2")), QStringLiteral("LMN"));
    EXPECT_EQ(textAt(QStringLiteral("氏名1行")), QString(19, u'あ')); // 20 characters a line on kind 1
}

TEST_F(PeriodicSheet, OnlyTheStatutoryInspectionPrintsTheSheet)
{
    // Inspection 4 is decided by the sheet setting and inspection 5 by the other one; 99 in the
    // setting concerned falls back to the record book.
    const struct {
        int inspect, sheet, otherSheet;
        SheetChoice want;
    } cases[] = {
        {0, 7, 0, SheetChoice::RecordBook}, {3, 7, 0, SheetChoice::RecordBook},
        {4, 7, 0, SheetChoice::Statutory},  {4, 99, 0, SheetChoice::RecordBook},
        {5, 7, 0, SheetChoice::Other},      {5, 7, 99, SheetChoice::RecordBook},
        {1, 7, 0, SheetChoice::Other},
    };
    for (const auto& c : cases) {
        ctx.sharyo.検査 = uint8_t(c.inspect);
        ctx.settings.SheetKind = c.sheet;
        ctx.settings.OtherSheetKind = c.otherSheet;
        EXPECT_EQ(sheetChoice(ctx), c.want) << c.inspect << " " << c.sheet << " " << c.otherSheet;
    }
}

} // namespace
