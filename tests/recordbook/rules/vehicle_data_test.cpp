// The vehicle-data section of the general layouts printed on the shipped record books: identity items,
// weights, fuel, model and value pairs, fuel tanks and the その他 text, next check date.

#include "recordbook/book_fixture.h"
#include "recordbook/book_marks.h"
#include "recordbook/book_print.h"
#include "recordbook/vehicle_sections.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::BookFixture;
using lm::test::Printed;

namespace
{

// Prints the vehicle-data items of a record book onto a recorder and compares what stands at each
// layout item's place with the expected text. A test fills ctx, prints, then reads the result back
// with textAt, at, itemX and rightEnd. ctx lives through the whole test, so a value set for one
// print still holds in the next, and a second print follows rec.abortDoc(). Layouts 1 and 5 go
// through other print functions and the era test calls Nuke1_Identity itself, so those tests open
// their layout themselves instead of calling printOn.
class VehicleData : public BookFixture
{
protected:
    void printOn(int layout)
    {
        // The layout number and every other ctx value must be set before this point: the mark
        // tables are built from ctx as it stands now, and the same ctx goes to the print.
        ctx.settings.KirokuboKind = layout;
        open(bookName(layout));
        MarkTables t = Marks_Prepare(ctx);
        Print_Nuke1(ctx, t);
    }
};

TEST_F(VehicleData, TypeDesignationAndCategoryJoinOrStrikeOnLayout15)
{
    ctx.sharyo.型式指定 = QStringLiteral("12345");
    ctx.sharyo.類別区分 = QStringLiteral("0001");
    printOn(0);
    EXPECT_EQ(textAt(QStringLiteral("型式類別")), QStringLiteral("12345-0001"));
    EXPECT_EQ(textAt(QStringLiteral("型式類別(タイトル付)")), QStringLiteral("型式-類別 12345-0001"));

    rec.abortDoc();
    // The category stays 0001 from the first print, yet both items come out struck, with five
    // dashes for the designation and four for the category.
    ctx.sharyo.型式指定 = QStringLiteral("91234");
    printOn(15);
    EXPECT_EQ(textAt(QStringLiteral("型式指定(北)")), QStringLiteral("-----"));
    EXPECT_EQ(textAt(QStringLiteral("類別区分(北)")), QStringLiteral("----"));
}

TEST_F(VehicleData, ChassisNumberSplitsAtTheDashAndLongNamesSpreadOverTheNameLines)
{
    ctx.sharyo.車台番号 = QStringLiteral("ABC12-3456");
    const QString name = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
    // The split below is at 25 characters, so a 30-character name gives 25 on the first line and 5
    // on the second.
    ASSERT_EQ(name.size(), 30);
    ctx.kokyaku.使用者 = name;
    printOn(0);
    EXPECT_EQ(textAt(QStringLiteral("車台番号1")), QStringLiteral("ABC12"));
    // The dash goes with the second part: ABC12-3456 becomes ABC12 and -3456. That part is
    // right-aligned, its right end standing at the item's x.
    EXPECT_EQ(textAt(QStringLiteral("車台番号2")), QStringLiteral("-3456"));
    EXPECT_NEAR(rightEnd(QStringLiteral("車台番号2")), itemX(QStringLiteral("車台番号2")), 0.05);
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名1")), name.left(25));
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名2")), name.mid(25));
    // The single-line name item must stay empty, or the name would appear twice on a form that has
    // both kinds of item.
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名")), QString());
}

// One row of the axle table: the weight and unknown flag put into the car model, and what the
// weight and kg items must then hold. An empty text means that nothing is printed at the weight
// item, while unit is judged separately, since the kg can stand beside an empty weight.
struct AxleCase {
    const char* name;
    int layout;
    int16_t weight;
    uint8_t unknown;
    const char16_t* text;
    bool unit;
};

TEST_F(VehicleData, FrontAxleWeightCarriesItsAllowanceAndUnitUnlessItDoesNotApply)
{
    // 600 prints as 655, the 55 being the allowance. A weight of 0 means no axle and is struck
    // without a unit, whereas an unknown weight keeps its unit. 32767, the highest int16_t, counts
    // as unknown although the flag is 0.
    const AxleCase cases[] = {
        {"600 kg", 0, 600, 0, u"655", true},
        {"no axle", 0, 0, 0, u"------", false},
        {"weight unknown", 0, 600, 1, u"", true},
        {"weight unknown on layout 15", 15, 600, 1, u"軸重不明", true},
        {"the master's unknown weight prints nothing", 0, 32767, 0, u"", true},
    };
    for (const AxleCase& c : cases) {
        SCOPED_TRACE(c.name);
        rec.abortDoc();
        ctx.carModel.前前軸重 = c.weight;
        ctx.carModel.軸重不明[0] = c.unknown;
        printOn(c.layout);
        const QString want = QString::fromUtf16(c.text);
        EXPECT_EQ(textAt(QStringLiteral("前々軸重")), want);
        // With nothing printed the list from at() is empty and first() must not be called on it,
        // so place and colour are checked for a printed text alone.
        if (!want.isEmpty()) {
            EXPECT_NEAR(rightEnd(QStringLiteral("前々軸重")), itemX(QStringLiteral("前々軸重")), 0.05);
            EXPECT_EQ(at(QStringLiteral("前々軸重")).first().color, QColor(255, 0, 255));
        }
        EXPECT_EQ(textAt(QStringLiteral("前々軸重(Kg)")), c.unit ? QStringLiteral("kg") : QString());
    }
}

TEST_F(VehicleData, FuelPrintsACircleTheElectricWordOrTheStrikeAndTheFullWidthName)
{
    // Kind 7 with a petrol and electric name marks two items at once, a circle at petrol and the
    // word at electric, and leaves the strike empty.
    ctx.carModel.・燃料種類 = 7;
    ctx.FuelName = QStringLiteral("ガソリン･電気");
    printOn(0);
    EXPECT_EQ(textAt(QStringLiteral("燃料(ガソリン)")), QStringLiteral("○"));
    EXPECT_EQ(textAt(QStringLiteral("燃料(電気)")), QStringLiteral("電気"));
    EXPECT_EQ(textAt(QStringLiteral("燃料(該当なし1)")), QString());

    rec.abortDoc();
    // A fuel without a circle here strikes both not-applicable items with 14 dashes each. The name
    // is widened for printing, ﾒﾀﾉｰﾙ to メタノール, while the layout item keeps its half-width name.
    ctx.carModel.・燃料種類 = 5;
    ctx.FuelName = QStringLiteral("ﾒﾀﾉｰﾙ");
    printOn(0);
    EXPECT_EQ(textAt(QStringLiteral("燃料(該当なし1)")), QString(14, u'-'));
    EXPECT_EQ(textAt(QStringLiteral("燃料(該当なし2)")), QString(14, u'-'));
    EXPECT_EQ(textAt(QStringLiteral("燃料(ﾒﾀﾉｰﾙ)")), QStringLiteral("メタノール"));
}

TEST_F(VehicleData, ModelSplitsAtItsDashAndBracketedCapacityGoesFirstWithTheCheckColumnAt0)
{
    ctx.carModel.型式 = QStringLiteral("ABC-DEF12345");
    ctx.carModel.定員1 = 5;
    ctx.carModel.定員2 = 2;
    // At 0 the bracketed second capacity takes the first item and the plain one the second: 5 and
    // 2 print as (2) and then 5.
    ctx.settings.CheckColumnOrder = 0;
    printOn(0);
    EXPECT_EQ(textAt(QStringLiteral("型式2_1")), QStringLiteral("ABC"));
    EXPECT_EQ(textAt(QStringLiteral("型式2_2")), QStringLiteral("-DEF12345"));
    EXPECT_EQ(textAt(QStringLiteral("型式1")), QString());
    EXPECT_EQ(textAt(QStringLiteral("乗車定員2_1")), QStringLiteral("(2)"));
    // value(0) gives a default entry when nothing was printed, so a missing capacity fails the
    // comparison instead of breaking the test. The blanks around the 5 are part of the expected
    // text.
    EXPECT_EQ(at(QStringLiteral("乗車定員2_2")).value(0).text, QStringLiteral(" 5 "));
    EXPECT_NEAR(rightEnd(QStringLiteral("乗車定員2_2")), itemX(QStringLiteral("乗車定員2_2")), 0.05);
}

TEST_F(VehicleData, AnOtherTextOfMoreThanThirtyCharactersTakesItsRestOnTheLastLineAndNoStrike)
{
    ctx.controls.SSFrame2Enabled = true;
    ctx.settings.OtherColumn = 1;
    // A line holds ten characters, so 25 fill two lines and leave 5 for the third; with 31 the
    // third line takes 11.
    ctx.controls.imText2 = QString(25, u'あ');
    printOn(0);
    EXPECT_EQ(textAt(QStringLiteral("その他(任意文字)3行1")), QString(10, u'あ'));
    EXPECT_EQ(textAt(QStringLiteral("その他(任意文字)3行3")), QString(5, u'あ'));

    rec.abortDoc();
    // A longer stored text: the last line takes the whole rest, never dropped.
    ctx.controls.imText2 = QString(31, u'あ');
    printOn(0);
    EXPECT_EQ(textAt(QStringLiteral("その他(任意文字)3行1")), QString(10, u'あ'));
    EXPECT_EQ(textAt(QStringLiteral("その他(任意文字)3行3")), QString(11, u'あ'));
    EXPECT_EQ(textAt(QStringLiteral("その他")), QString());

    // The frame disabled: the strike in place of the text.
    rec.abortDoc();
    // The text is still the 31 characters of the print before, so the strike shows that the
    // disabled frame outweighs a filled text.
    ctx.controls.SSFrame2Enabled = false;
    printOn(0);
    EXPECT_EQ(textAt(QStringLiteral("その他")), QStringLiteral("------"));
}

TEST_F(VehicleData, OnlyTheMarkBlockPrintsWithoutTheVehicleDataBox)
{
    // The chassis number, axle weight and company name are all filled below, so their empty items
    // can come from this box alone.
    ctx.controls.SSCheck0[0] = false;
    ctx.sharyo.車台番号 = QStringLiteral("ABC12-3456");
    ctx.carModel.前前軸重 = 600;
    ctx.settings.KirokuboCompany = {QStringLiteral("ミドリ自動車")};
    printOn(0);
    EXPECT_EQ(textAt(QStringLiteral("車台番号1")), QString());
    EXPECT_EQ(textAt(QStringLiteral("前々軸重")), QString());
    EXPECT_EQ(textAt(QStringLiteral("会社名1")), QString());
}

TEST_F(VehicleData, Layout5PrintsATrailersFuelAsNotApplicableAndItsAxleAtTheTrailerItem)
{
    ctx.settings.KirokuboKind = 5;
    ctx.sharyo.記録簿 = 4;
    ctx.BodyShapeClass = 1;
    // Without the two allowances the axle prints as entered, 1200 for 1200.
    ctx.FrontAxleExtraKg = ctx.VehicleExtraKg = 0;
    // A fuel name is given on purpose: the strike must come although there is a name to print.
    ctx.FuelName = QStringLiteral("軽油");
    ctx.carModel.前前軸重 = 1200;
    open(QStringLiteral("記録簿(トレーラー)(様式5)(2021)"));
    MarkTables t = Marks_Prepare(ctx);
    Print_Nuke3(ctx, t);
    EXPECT_EQ(textAt(QStringLiteral("燃料")), QStringLiteral("------"));
    EXPECT_EQ(textAt(QStringLiteral("前々軸重(ﾄﾚｰﾗ)")), QStringLiteral("1200"));
    EXPECT_EQ(textAt(QStringLiteral("前々軸重(Kg)")), QStringLiteral("kg"));
    EXPECT_EQ(textAt(QStringLiteral("前々軸重")), QString());
}

TEST_F(VehicleData, Layout1SplitsTheChassisNumberOnTwoLeftAlignedLinesAndPrintsAtMostEightRequests)
{
    ctx.settings.KirokuboKind = 1;
    ctx.sharyo.車台番号 = QStringLiteral("ABC-123456");
    // The requests stand in every third slot, 0, 3, 6 up to 27, which makes ten of them, two more
    // than the layout prints.
    for (int i = 0; i < 10; ++i) {
        ctx.sagyo.区分[size_t(i * 3)] = QStringLiteral("C");
        ctx.sagyo.指示名[size_t(i * 3)] = QStringLiteral("依頼%1").arg(i + 1);
    }
    open(QStringLiteral("記録簿(乗用)(様式1)(2021)"));
    MarkTables t = Marks_Prepare(ctx);
    Print_Nuke2(ctx, t);
    EXPECT_EQ(textAt(QStringLiteral("車台番号1")), QStringLiteral("ABC"));
    const QVector<lm::test::Printed> second = at(QStringLiteral("車台番号2"));
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.first().text, QStringLiteral("-123456"));
    // Here the second part starts at the item's x, unlike layout 0, where it ends there.
    EXPECT_NEAR(second.first().left, itemX(QStringLiteral("車台番号2")), 0.05);
    int requests = 0;
    for (int i = 1; i <= 10; ++i)
        requests += !textAt(QStringLiteral("依頼事項%1").arg(i)).isEmpty();
    EXPECT_EQ(requests, 8);
    // The count alone would not tell which requests were dropped; the ninth being empty shows that
    // the list is cut at its end.
    EXPECT_EQ(textAt(QStringLiteral("依頼事項9")), QString());
}

// One requester set against the fixed user, with the two lines expected in print. An empty
// expected line means that the item stays blank.
struct RequesterCase {
    const char* name;
    const char16_t *client, *clientAddress;
    const char16_t *nameLine, *addressLine;
};

TEST_F(VehicleData, TheRequesterPrintsTheSameAsUserTextWhereNameOrAddressEqualsTheUsers)
{
    ctx.kokyaku.使用者 = QStringLiteral("佐藤 花子");
    ctx.kokyaku.使用者住所 = QStringLiteral("東京都足立区千住3-10");
    ctx.settings.NameAddressLower = 1;
    ctx.settings.ClientSame = 1;
    ctx.settings.ClientSameText = QStringLiteral("同上");
    // Name and address are compared separately, but when both match the words 同上 print once, on
    // the name line, and the address line stays blank.
    const RequesterCase cases[] = {
        {"both equal", u"佐藤 花子", u"東京都足立区千住3-10", u"同上", u""},
        {"name equal", u"佐藤 花子", u"東京都北区王子1-1", u"同上", u"東京都北区王子1-1"},
        {"address equal", u"佐藤 一郎", u"東京都足立区千住3-10", u"佐藤 一郎", u"同上"},
        {"both differ", u"佐藤 一郎", u"東京都北区王子1-1", u"佐藤 一郎", u"東京都北区王子1-1"},
    };
    for (const RequesterCase& c : cases) {
        SCOPED_TRACE(c.name);
        rec.abortDoc();
        ctx.kokyaku.依頼者 = QString::fromUtf16(c.client);
        ctx.kokyaku.依頼者住所 = QString::fromUtf16(c.clientAddress);
        printOn(0);
        EXPECT_EQ(textAt(QStringLiteral("依頼者氏名1")), QString::fromUtf16(c.nameLine));
        EXPECT_EQ(textAt(QStringLiteral("依頼者住所1")), QString::fromUtf16(c.addressLine));
    }
}

TEST_F(VehicleData, WithoutRequestLinesTheKindsTextsPrintWithTheirLeadingBlanks)
{
    // The empty middle text keeps its line: the third text stays at 依頼欄3 and does not move up.
    ctx.settings.RequestLines[0] = {QStringLiteral("  点検整備一式"), QString(),
                                    QStringLiteral("オイル交換")};
    printOn(0);
    EXPECT_EQ(textAt(QStringLiteral("依頼欄1")), QStringLiteral("  点検整備一式"));
    EXPECT_EQ(textAt(QStringLiteral("依頼欄2")), QString());
    EXPECT_EQ(textAt(QStringLiteral("依頼欄3")), QStringLiteral("オイル交換"));
    // This flag lives in the shared print state, not in ctx, so leaving it set would carry over
    // into later prints.
    EXPECT_FALSE(print::printState().PrtKeepBlanks);
}

class EraDates : public BookFixture
{
};

TEST_F(EraDates, NextCheckPrintsEraYearMonthAndDayCentredOnTheLetterEraItems)
{
    settings::paths().PosDir = tmp.path();
    // The layout holds the letter-era items and the plain ones together, so an empty item was
    // passed over and not merely missing from the layout.
    writeLayout(
        QStringLiteral("era"),
        QStringLiteral("次回点検(元号)(アルファベット),10,10,10\r\n"
                       "次回点検(年)(元号)(アルファベット),10,30,10\r\n"
                       "次回点検(月)(元号)(アルファベット),10,40,10\r\n"
                       "次回点検(日)(元号)(アルファベット),10,50,10\r\n"
                       "次回点検(年),10,30,20\r\n次回点検(月),10,40,20\r\n次回点検(日),10,50,20\r\n"));
    open(QStringLiteral("era"));
    ctx.settings.EraPrint = 1;
    ctx.settings.EraPrintMode = 0;
    // Reiwa year 1 is 2019, so 2024 prints as 6 with the letter R. Month and day print without a
    // leading zero.
    ctx.controls.imDate1[4].Value = QDate(2024, 3, 5);
    Nuke1_Identity(ctx);
    const QString items[3] = {QStringLiteral("次回点検(年)(元号)(アルファベット)"),
                              QStringLiteral("次回点検(月)(元号)(アルファベット)"),
                              QStringLiteral("次回点検(日)(元号)(アルファベット)")};
    const QString want[3] = {QStringLiteral("6"), QStringLiteral("3"), QStringLiteral("5")};
    for (int i = 0; i < 3; ++i) {
        const QVector<lm::test::Printed> p = at(items[i]);
        ASSERT_EQ(p.size(), 1) << i;
        EXPECT_EQ(p.first().text, want[i]);
        // The middle of the printed text, halfway between its left and right ends, must fall on
        // the item's x.
        EXPECT_NEAR((p.first().left + p.first().right) / 2, itemX(items[i]), 0.05);
    }
    EXPECT_EQ(textAt(QStringLiteral("次回点検(元号)(アルファベット)")), QStringLiteral("R"));
    EXPECT_EQ(textAt(QStringLiteral("次回点検(年)")), QString());

    // The era not printed: the plain items.
    rec.abortDoc();
    ctx.settings.EraPrint = 0;
    Nuke1_Identity(ctx);
    // The plain year item still takes the era year, 6 and not 2024; what EraPrint changes is which
    // items are used.
    EXPECT_EQ(textAt(QStringLiteral("次回点検(年)")), QStringLiteral("6"));
}

} // namespace
