// The print sections of the edition-1 record book on a recording preview: the vehicle-data rules of the
// layouts (names, models, value pairs, trailers, first registration, fuel, その他, request lines), the
// completion section's brake, speedometer, exhaust and closing items, and the dispatcher's offsets.
#include "recordbook/completion_fixture.h"
#include "recordbook/older_kake.h"
#include "recordbook/older_print.h"
#include "recordbook/older_sections.h"
#include "settings/prtinit_settings.h"

#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/paper_tables.h"
#include "support/paper_widest.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook::older
{
using lm::test::kMagentaColour;

namespace
{

// The tests drive the edition-1 sections one at a time: set ctx, call nuke() for the vehicle data
// or kake() for the completion section, then read back with textAt() what landed at each named
// item. The book is built anew from ctx on each of these calls, so a change to ctx shows only
// after the next nuke() or kake(). Within one test ctx keeps its values from call to call, so a
// later step builds on the settings of the earlier ones.
class OlderSectionsTest : public test::CompletionFixture
{
protected:
    // The base SetUp runs first, so that these values stand on top of whatever it leaves in ctx.
    // Edition 1 and layout 0 are the starting point; a test for another layout sets KirokuboKind
    // itself before it prints.
    void SetUp() override
    {
        CompletionFixture::SetUp();
        ctx.settings.KirokuboVersion = 1;
        ctx.settings.KirokuboKind = 0;
        ctx.dataDir = QStringLiteral(LM_DATA_DIR);
        ctx.CarNameText = QStringLiteral("ミドリ");
        ctx.carModel.型式 = QStringLiteral("ABC-123");
    }
    // The defaults, 2 and -1, print the vehicle data with no visual-data choice made. Choice 0
    // also prints the names and company lines, while choice 1 leaves them out.
    OlderBook book(int printChoice = 2, int visualChoice = -1) const
    {
        OlderBook b;
        b.ctx = ctx;
        b.PrintDataChoice = printChoice;
        b.VisualDataChoice = visualChoice;
        return b;
    }
    // The layout has to be in place before the section prints, since a text is found again through
    // its item's name. Tests that call this twice also rely on layoutOf starting from an empty
    // page: 依頼欄1 is expected blank in a second run after the first one filled it.
    void nuke(const QStringList& items, int printChoice = 2)
    {
        layoutOf(items);
        Print_Nuke(book(printChoice));
    }
    // Takes no print choice: the completion section is always printed here with the defaults of
    // book().
    void kake(const QStringList& items)
    {
        layoutOf(items);
        Print_Kake(book());
    }
};

// An address is cut at its run of three blanks, and the blanks themselves are dropped. A name
// without such a run is cut by length.
TEST_F(OlderSectionsTest, NamesSplitAtThreeBlanksOrIntoSlices)
{
    ctx.settings.KirokuboKind = 1;
    ctx.kokyaku.使用者住所 = QStringLiteral("東京都港区芝一丁目   グリーンビル三階");
    // Thirty kana without a blank: the first line takes 23, up to ぬ, and the second the remaining
    // 7.
    ctx.kokyaku.依頼者 = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
    ctx.settings.NameAddressLower = 1;
    nuke({QStringLiteral("使用者住所1"), QStringLiteral("使用者住所2"), QStringLiteral("依頼者氏名1"),
          QStringLiteral("依頼者氏名2")});
    EXPECT_EQ(textAt(QStringLiteral("使用者住所1")), QStringLiteral("東京都港区芝一丁目"));
    EXPECT_EQ(textAt(QStringLiteral("使用者住所2")), QStringLiteral("グリーンビル三階"));
    EXPECT_EQ(textAt(QStringLiteral("依頼者氏名1")),
              QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬ"));
    EXPECT_EQ(textAt(QStringLiteral("依頼者氏名2")), QStringLiteral("ねのはひふへほ"));
    // A flexible pair of layout 5 keeps a short name on one line.
    ctx.settings.KirokuboKind = 5;
    ctx.kokyaku.依頼者 = QStringLiteral("山田太郎");
    nuke({QStringLiteral("依頼者氏名1"), QStringLiteral("依頼者氏名2_1")});
    EXPECT_EQ(textAt(QStringLiteral("依頼者氏名1")), QStringLiteral("山田太郎"));
    EXPECT_EQ(textAt(QStringLiteral("依頼者氏名2_1")), QString());
}

// A dash decides the split when there is one, and it goes with the second half: ABC and -DEFGHIJK.
// Without a dash the first 8 characters go to 型式2_1 and the rest to 型式2_2. With 20 letters that is
// 8 + 12, so the final T must still be there. A model of just 8 characters is not split and prints
// at 型式1.
TEST_F(OlderSectionsTest, ModelSplitsAtItsDashAndKeepsItsTwentiethCharacter)
{
    const QStringList items = {QStringLiteral("型式1"), QStringLiteral("型式2_1"), QStringLiteral("型式2_2")};
    ctx.carModel.型式 = QStringLiteral("ABC-DEFGHIJK");
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("型式2_1")), QStringLiteral("ABC"));
    EXPECT_EQ(textAt(QStringLiteral("型式2_2")), QStringLiteral("-DEFGHIJK"));
    ctx.carModel.型式 = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("型式2_1")), QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(textAt(QStringLiteral("型式2_2")), QStringLiteral("IJKLMNOPQRST"));
    ctx.carModel.型式 = QStringLiteral("ABCDEFGH");
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("型式1")), QStringLiteral("ABCDEFGH"));
}

// A single capacity goes to the undivided item, with blanks where brackets would stand. Once 定員2
// is filled the pair of items is used, and CheckColumnOrder says which value comes first. The
// brackets belong to 定員2 and move with it: with 1 the pair reads 5 then (2), with 0 it reads (2)
// then 5.
TEST_F(OlderSectionsTest, CapacityPairFollowsTheColumnSetting)
{
    const QStringList items = {QStringLiteral("乗車定員1"), QStringLiteral("乗車定員2_1"),
                               QStringLiteral("乗車定員2_2")};
    ctx.carModel.定員1 = 5;
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("乗車定員1")), QStringLiteral(" 5 "));
    ctx.carModel.定員2 = 2;
    ctx.settings.CheckColumnOrder = 1;
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("乗車定員2_1")), QStringLiteral(" 5 "));
    EXPECT_EQ(textAt(QStringLiteral("乗車定員2_2")), QStringLiteral("(2)"));
    ctx.settings.CheckColumnOrder = 0;
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("乗車定員2_1")), QStringLiteral("(2)"));
    EXPECT_EQ(textAt(QStringLiteral("乗車定員2_2")), QStringLiteral(" 5 "));
}

TEST_F(OlderSectionsTest, TrailerAxlesAndCapacity)
{
    ctx.BodyShapeClass = 1;
    // With both extras at zero the printed weights are the bare ones: 3000 for the axle and 1100
    // for the vehicle.
    ctx.FrontAxleExtraKg = ctx.VehicleExtraKg = 0;
    ctx.carModel.前前軸重 = 0;
    // A weight of 0 flagged as unknown leaves the trailer's value item blank, yet its kg item
    // still prints. The capacity of 2 set below is not printed for a trailer either; dashes take
    // its place.
    ctx.carModel.軸重不明[0] = 1;
    ctx.carModel.前後軸重 = 3000;
    ctx.carModel.定員1 = 2;
    nuke({QStringLiteral("前々軸重(ﾄﾚｰﾗ)"), QStringLiteral("前々軸重(Kg)"), QStringLiteral("前後軸重(ﾄﾚｰﾗ)"),
          QStringLiteral("前後軸重(Kg)"), QStringLiteral("乗車定員1"), QStringLiteral("車両重量A")});
    EXPECT_EQ(textAt(QStringLiteral("前々軸重(ﾄﾚｰﾗ)")), QString());
    EXPECT_EQ(textAt(QStringLiteral("前々軸重(Kg)")), QStringLiteral("kg"));
    EXPECT_EQ(textAt(QStringLiteral("前後軸重(ﾄﾚｰﾗ)")), QStringLiteral("3000"));
    EXPECT_EQ(colourAt(QStringLiteral("前後軸重(ﾄﾚｰﾗ)")), kMagentaColour);
    EXPECT_EQ(textAt(QStringLiteral("乗車定員1")), QStringLiteral("------"));
    EXPECT_EQ(textAt(QStringLiteral("車両重量A")), QStringLiteral("1100"));
}

TEST_F(OlderSectionsTest, Layout5FirstRegistrationWithAnInvalidMonth)
{
    ctx.settings.KirokuboKind = 5;
    // 2010 is Heisei 22, hence the 22 in the year item. The stored April must not appear anywhere,
    // because the flag on the next line declares the month invalid.
    ctx.sharyo.初度登録 = QDateTime(QDate(2010, 4, 1), QTime());
    ctx.sharyo.初度登録月無効 = 1;
    ctx.settings.LightFirstRegMonth = 1;
    const QStringList items = {QStringLiteral("初度登録(年)"), QStringLiteral("初度登録(月)"),
                               QStringLiteral("初度登録(年月)")};
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("初度登録(年)")), QStringLiteral("22"));
    EXPECT_EQ(textAt(QStringLiteral("初度登録(月)")), QStringLiteral("--"));
    EXPECT_EQ(textAt(QStringLiteral("初度登録(年月)")), QStringLiteral("22年--月"));
    // The setting decides whether the combined item shows the missing month at all: 22年--月 with 1,
    // 22年 with 0.
    ctx.settings.LightFirstRegMonth = 0;
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("初度登録(年月)")), QStringLiteral("22年"));
}

TEST_F(OlderSectionsTest, Layout5PrintsNoPlannedCompletionWithoutADate)
{
    ctx.settings.KirokuboKind = 5;
    const QStringList items = {QStringLiteral("完成予定(月)"), QStringLiteral("完成予定(日)"),
                               QStringLiteral("完成予定(時)")};
    // The first run has no planned date, and its items must stay blank rather than show parts of a
    // null date. The second run uses the same layout with a date, which proves that the blanks
    // came from the missing date and not from the items.
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("完成予定(月)")), QString());
    EXPECT_EQ(textAt(QStringLiteral("完成予定(日)")), QString());
    ctx.index.完成予定 = QDateTime(QDate(2024, 6, 7), QTime(15, 0));
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("完成予定(月)")), QStringLiteral("6"));
    EXPECT_EQ(textAt(QStringLiteral("完成予定(日)")), QStringLiteral("7"));
    EXPECT_EQ(textAt(QStringLiteral("完成予定(時)")), QStringLiteral("15"));
}

TEST_F(OlderSectionsTest, FuelByLayoutAndCode)
{
    // Each row names the one item where its fuel must show and the text expected there. The code
    // alone does not settle it: code 7 rings petrol in layout 0 but electric in layout 9 with use
    // 2, and a petrol car with kw set also prints 電気. Code 5 brings the 該当なし strokes in layouts 0
    // and 1, but not in layout 8.
    const struct {
        const char* name;
        int kind, use, code;
        bool kw, ringed;
        const char16_t* fuelName;
        const char16_t* item; // where something prints
        const char16_t* text;
        bool strokes; // the 該当なし items
    } kCases[] = {
        {"GeneralPetrol", 0, 0, 0, false, false, u"ガソリン", u"燃料(ガソリン)", u"○", false},
        {"GeneralElectricToo", 0, 0, 0, true, false, u"ガソリン", u"燃料(電気)", u"電気", false},
        {"GeneralCode5", 0, 0, 5, false, false, u"ﾒﾀﾉｰﾙ", u"燃料(ﾒﾀﾉｰﾙ)", u"メタノール", true},
        {"GeneralHybrid", 0, 0, 7, false, false, u"ガソリン･電気", u"燃料(ガソリン)", u"○", false},
        {"Kind8Code5WideOnly", 8, 0, 5, false, false, u"ﾒﾀﾉｰﾙ", u"燃料(ﾒﾀﾉｰﾙ)", u"メタノール", false},
        {"Kind8Code3Other", 8, 0, 3, false, false, u"CNG", u"燃料(その他)", u"○", false},
        {"Kind9GoodsElectricRing", 9, 2, 7, false, false, u"ガソリン･電気", u"燃料(電気)", u"○", false},
        {"Kind2Plain", 2, 0, 1, true, false, u"軽油", u"燃料(北)", u"電気", false},
        {"Layout1PassengerCode5", 1, 0, 5, false, false, u"ﾒﾀﾉｰﾙ", u"燃料(ﾒﾀﾉｰﾙ)", u"メタノール", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // All six inputs are written on each pass, because ctx outlives the row and a value left
        // out would leak into the next one. Code and FuelName are set separately, so a new row has
        // to keep the two in agreement.
        ctx.settings.KirokuboKind = c.kind;
        ctx.sharyo.記録簿 = uint8_t(c.use);
        ctx.carModel.・燃料種類 = uint8_t(c.code);
        ctx.carModel.排気量kw = c.kw ? 1 : 0;
        ctx.settings.ClassCircle = c.ringed ? 1 : 0;
        ctx.FuelName = QString::fromUtf16(c.fuelName);
        nuke({QString::fromUtf16(c.item), QStringLiteral("燃料(該当なし1)"),
              QStringLiteral("燃料(該当なし2)")});
        EXPECT_EQ(textAt(QString::fromUtf16(c.item)), QString::fromUtf16(c.text));
        EXPECT_EQ(!textAt(QStringLiteral("燃料(該当なし1)")).isEmpty(), c.strokes);
    }
}

TEST_F(OlderSectionsTest, FreeOtherTextByLengthAndTheRequestColumnBlanks)
{
    ctx.controls.SSFrame2Enabled = true;
    // One character more than the 30 that the screen takes. The first of the three lines still
    // gets 10, so the extra one does not shift the split.
    ctx.controls.imText2 = QString(31, u'あ');
    ctx.settings.OtherColumn = 1;
    // The middle line is empty on purpose: the third text must stay at 依頼欄3 and not move up. The
    // leading wide blanks of the first line are kept as well, unlike those of a request line,
    // which is trimmed at both ends.
    ctx.settings.RequestLines[0] = {QStringLiteral("　　点検整備一式"), QString(), QStringLiteral("三行目")};
    const QStringList items = {QStringLiteral("その他(任意文字)3行1"), QStringLiteral("その他"),
                               QStringLiteral("依頼欄1"), QStringLiteral("依頼欄2"),
                               QStringLiteral("依頼欄3")};
    nuke(items);
    // (A stored text past the screen's 30 takes its rest on the last line, never dropped.)
    EXPECT_EQ(textAt(QStringLiteral("その他(任意文字)3行1")), QString(10, u'あ'));
    EXPECT_EQ(textAt(QStringLiteral("その他")), QString());
    EXPECT_EQ(textAt(QStringLiteral("依頼欄1")), QStringLiteral("　　点検整備一式"));
    EXPECT_EQ(textAt(QStringLiteral("依頼欄2")), QString());
    EXPECT_EQ(textAt(QStringLiteral("依頼欄3")), QStringLiteral("三行目"));
    // Ten full-width hyphens are not printed as typed: they come out as the six-dash text at the
    // undivided その他 item, where the long text above printed nothing.
    ctx.controls.imText2 = QString(10, QChar(0xFF0D));
    nuke(items);
    EXPECT_EQ(textAt(QStringLiteral("その他")), QStringLiteral("------"));
    // A request line takes the place of the request column.
    ctx.sagyo.区分[3] = QStringLiteral("C");
    // The request sits at index 3 but prints at 依頼事項1, so the items are filled in the order the
    // requests are found, not by their place in the array.
    ctx.sagyo.指示名[3] = QStringLiteral("  オイル交換  ");
    nuke({QStringLiteral("依頼事項1"), QStringLiteral("依頼欄1")});
    EXPECT_EQ(textAt(QStringLiteral("依頼事項1")), QStringLiteral("オイル交換"));
    EXPECT_EQ(textAt(QStringLiteral("依頼欄1")), QString());
}

// A request line wider than the 50 mm of its item at the item's size is set smaller before it is cut: one
// that a smaller size holds prints whole.
TEST_F(OlderSectionsTest, ARequestLineIsSetSmallerBeforeItIsCut)
{
    ctx.sagyo.区分[0] = QStringLiteral("C");
    ctx.sagyo.指示名[0] = test::PaperDistinct(30, QStringLiteral("依頼"));
    nuke({QStringLiteral("依頼事項1")});
    EXPECT_TRUE(test::ValuesDrawnWhole(rec.pages(), {ctx.sagyo.指示名[0]}, QStringLiteral("依頼事項1")));
    // Two separate checks: the text is whole on the page, and no cut was noted, so setting a line
    // smaller must not be recorded as a cut.
    EXPECT_TRUE(print::PrintCuts_Noted().isEmpty());
}

// The same data is printed twice, first with choice 1 and then with choice 0. The second run shows
// that the names and company line were available all along, so it is the choice that left them
// blank in the first.
TEST_F(OlderSectionsTest, VisualDataOnlyPrintsOnlyTheMarkBlock)
{
    ctx.kokyaku.使用者 = QStringLiteral("山田");
    ctx.settings.KirokuboCompany = {QStringLiteral("ミドリ自動車")};
    nuke({QStringLiteral("使用者氏名"), QStringLiteral("車名1"), QStringLiteral("会社名1"),
          QStringLiteral("整備主任者")},
         1);
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名")), QString());
    EXPECT_EQ(textAt(QStringLiteral("車名1")), QString());
    EXPECT_EQ(textAt(QStringLiteral("会社名1")),
              QString()); // the company lines belong to the certificate side
    nuke({QStringLiteral("使用者氏名"), QStringLiteral("車名1"), QStringLiteral("会社名1")}, 0);
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名")), QStringLiteral("山田"));
    EXPECT_EQ(textAt(QStringLiteral("車名1")), QStringLiteral("ミドリ"));
    EXPECT_EQ(textAt(QStringLiteral("会社名1")), QStringLiteral("ミドリ自動車"));
}

// Slots 0 and 1 hold the unit names, slots 2 to 5 two pairs of ring and strike. Going from unit 0
// to unit 1 swaps the places within each pair: ○ then ＝ becomes ＝ then ○. Layouts 2 and 6 leave
// the ring blank, and layout 6 doubles the last strike, though only with unit 0. A unit outside 0
// and 1 gives blank text.
TEST_F(OlderSectionsTest, UnitTextsByUnitAndLayout)
{
    const struct {
        int unit, kind;
        std::array<const char16_t*, 6> texts;
    } kCases[] = {
        {0, 0, {u"kg", u"%", u"○", u"＝", u"○", u"＝"}}, {0, 2, {u"kg", u"%", u"", u"＝", u"", u"＝"}},
        {0, 6, {u"kg", u"%", u"", u"＝", u"", u"＝＝"}}, {0, 7, {u"kg", u"%", u"○", u"＝", u"○", u"＝"}},
        {1, 6, {u"N", u"N/kg", u"＝", u"", u"＝", u""}}, {1, 0, {u"N", u"N/kg", u"＝", u"○", u"＝", u"○"}},
    };
    for (const auto& c : kCases) {
        const std::array<QString, 6> t = KakeUnitTexts(c.unit, c.kind);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(t[i], QString::fromUtf16(c.texts[i])) << c.unit << "/" << c.kind << " #" << i;
    }
    EXPECT_TRUE(KakeUnitTexts(2, 0)[0].isEmpty());
    int a = 0, b = 0;
    EXPECT_FALSE(KakeNMarks(5, 3, a, b));
    // a and b are read only after a true result, hence the ASSERT. The sum packs both into one
    // comparison: 31 means a is 3 and b is 1.
    ASSERT_TRUE(KakeNMarks(5, 0, a, b));
    EXPECT_EQ(a * 10 + b, 31);
}

// The four axles are indexed front-front, front-rear, rear-front, rear-rear, and the test puts
// them in three states. Axles 0 and 2 have a weight and print forces and percentages, such as (250
// + 240) / 500 = 98.0. Axle 1 has no weight and prints dashes. Axle 3 has no weight but is flagged
// unknown, so its forces print, while the percentage gives way to 軸重不明 and the 8% verdict.
TEST_F(OlderSectionsTest, AxleBranchesKnownAbsentAndUnknown)
{
    judge(VgMainBrake, 1);
    ctx.completion.mes.BrakeDiffDisplay = 0; // the tester's own differences
    ctx.carModel.前後軸重 = 0;
    ctx.carModel.後後軸重 = 0;
    // This flag is the only thing that tells axle 3 from axle 1, as both weights are 0. Without it
    // the axle would count as absent and its forces would not be expected on the page.
    ctx.carModel.軸重不明[3] = 1;
    ctx.kensa.BT右[1] = {300, 0, 250, 200};
    ctx.kensa.BT左[1] = {280, 0, 240, 250};
    ctx.kensa.BT差[1] = {20, 0, 10, 50};
    kake({QStringLiteral("前々軸制動力(右)"), QStringLiteral("前々軸制動力(差%)"),
          QStringLiteral("前後軸制動力(右)"), QStringLiteral("前後軸制動力(差%)"),
          QStringLiteral("後前軸制動力(軸重%)"), QStringLiteral("後々軸制動力(右)"),
          QStringLiteral("軸重不明(後々軸)"), QStringLiteral("8%以下(後々軸)"),
          QStringLiteral("後々軸制動力(差%)"), QStringLiteral("制動力(計)")});
    EXPECT_EQ(textAt(QStringLiteral("前々軸制動力(右)")), QStringLiteral("300"));
    EXPECT_EQ(textAt(QStringLiteral("前々軸制動力(差%)")), QStringLiteral("3.1")); // 20 / 655, raised
    EXPECT_EQ(textAt(QStringLiteral("前後軸制動力(右)")), QStringLiteral("------"));
    EXPECT_EQ(textAt(QStringLiteral("前後軸制動力(差%)")), QStringLiteral("------"));
    EXPECT_EQ(textAt(QStringLiteral("後前軸制動力(軸重%)")), QStringLiteral("98.0"));
    EXPECT_EQ(textAt(QStringLiteral("後々軸制動力(右)")), QStringLiteral("200"));
    EXPECT_EQ(textAt(QStringLiteral("軸重不明(後々軸)")), QStringLiteral("軸重不明"));
    EXPECT_EQ(textAt(QStringLiteral("8%以下(後々軸)")), QStringLiteral("8%以下")); // 50 = 0.2 × 250
    EXPECT_EQ(textAt(QStringLiteral("後々軸制動力(差%)")), QString());
    // The total counts the axles whose weight is known only.
    EXPECT_EQ(textAt(QStringLiteral("制動力(計)")), QStringLiteral("1070"));
    // One above the limit of 50. The forces still differ by 50, so the verdict can vanish only if
    // the stored difference is used and not one worked out from the two sides.
    ctx.kensa.BT差[1][3] = 51;
    kake({QStringLiteral("8%以下(後々軸)")});
    EXPECT_EQ(textAt(QStringLiteral("8%以下(後々軸)")), QString());
}

TEST_F(OlderSectionsTest, SpeedometerErrorRoundsHalvesToEven)
{
    judge(VgSpeedometer, 1);
    // The error is 40 minus the reading, and its sign picks the item to ring. 39.75 gives +0.25
    // and prints 0.2; 40.75 gives -0.75 and prints 0.8. Both are exact in binary, so they are true
    // ties. Rounding halves up would give 0.3 for the first and cutting them off 0.7 for the
    // second, so the pair admits neither.
    for (const auto& [reading, text, sign] :
         {std::tuple{39.75f, "0.2", "速度計の誤差(＋)"}, std::tuple{40.75f, "0.8", "速度計の誤差(－)"}}) {
        ctx.kensa.SMT[1] = reading;
        kake({QStringLiteral("速度計の誤差"), QString::fromUtf8(sign)});
        EXPECT_EQ(textAt(QStringLiteral("速度計の誤差")), QString::fromUtf8(text));
        EXPECT_EQ(textAt(QString::fromUtf8(sign)), QStringLiteral("○"));
    }
}

TEST_F(OlderSectionsTest, ZeroCarbonMonoxideWithItsSetting)
{
    judge(VgExhaust, 1);
    ctx.completion.CoZero = 2;
    ctx.kensa.HC[1] = 120;
    // The full-width ＣＯ and the half-width CO are two different items. For the same zero reading
    // the first prints 0.01以下 under this setting, while the second keeps the plain 0.00.
    kake({QStringLiteral("ＣＯ"), QStringLiteral("ＨＣ"), QStringLiteral("CO"), QStringLiteral("GSM")});
    const QVector<test::Printed> co = at(QStringLiteral("ＣＯ"));
    ASSERT_EQ(co.size(), 1);
    EXPECT_EQ(co[0].text, QStringLiteral("0.01以下"));
    // The text is centred on its item, so the middle of its two edges is compared, not its left
    // edge.
    EXPECT_NEAR((co[0].left + co[0].right) / 2, itemX(QStringLiteral("ＣＯ")), 0.05);
    EXPECT_EQ(textAt(QStringLiteral("ＨＣ")), QStringLiteral("120"));
    EXPECT_EQ(textAt(QStringLiteral("CO")), QStringLiteral("0.00"));
    EXPECT_EQ(textAt(QStringLiteral("GSM")), QStringLiteral("------"));
}

// The bureau changes only the padding: 1234 is filled up to five digits as ０１２３４ for bureau 0 and
// stays at four for bureau 3. The digits print full-width in both.
TEST_F(OlderSectionsTest, CertificateNumberByBureau)
{
    ctx.index.進捗状況1 = int32_t(0x1000000);
    ctx.LastIssueNo = 1234;
    ctx.settings.IssueNoPrint = 1;
    ctx.settings.JurisdictionBureau = 0;
    const QStringList items = {QStringLiteral("保安基準適合証№"), QStringLiteral("標章交付(無)")};
    kake(items);
    EXPECT_EQ(textAt(QStringLiteral("保安基準適合証№")), QStringLiteral("０１２３４"));
    EXPECT_EQ(textAt(QStringLiteral("標章交付(無)")), QStringLiteral("○"));
    ctx.settings.JurisdictionBureau = 3;
    kake(items);
    EXPECT_EQ(textAt(QStringLiteral("保安基準適合証№")), QStringLiteral("１２３４"));
}

// The number of lines picks the block, and the items are named by block and line: four lines go to
// 4-1 to 4-4. The three-line block must stay blank, or the text would print twice.
TEST_F(OlderSectionsTest, RunningTestOfFourLines)
{
    ctx.kensa.SMT走行テスト識別[1] = 1;
    ctx.kensa.SMT走行テスト内容[1] = QStringLiteral("一\r\n二\r\n三\r\n四");
    kake({QStringLiteral("走行テスト3-1"), QStringLiteral("走行テスト4-1"), QStringLiteral("走行テスト4-4")});
    EXPECT_EQ(textAt(QStringLiteral("走行テスト3-1")), QString());
    EXPECT_EQ(textAt(QStringLiteral("走行テスト4-1")), QStringLiteral("一"));
    EXPECT_EQ(textAt(QStringLiteral("走行テスト4-4")), QStringLiteral("四"));
}

// On the shipped older book the lines of a running test of four to seven lines keep to their block's pitch
// and print one under another.
TEST_F(OlderSectionsTest, RunningTestLinesKeepToTheirBlocksPitch)
{
    settings::paths().PosDir = QStringLiteral(LM_DATA_DIR);
    test::PaperTables_Defaults(); // the record book's paper
    ctx.kensa.SMT走行テスト識別[1] = 1;
    for (int lines = 4; lines <= 7; ++lines) {
        ctx.kensa.SMT走行テスト内容[1] = QStringList(lines, test::PaperWide(10)).join(QStringLiteral("\r\n"));
        rec.abortDoc();
        // The shipped layout is opened directly, because kake() would replace it with one made
        // from the named items alone, and the real pitch of the blocks would go untested.
        open(QStringLiteral("記録簿(別表6)(新)"));
        Print_Kake(book());
        EXPECT_TRUE(
            test::PaperIsClean(rec, QStringLiteral("記録簿(別表6)(新) running test of %1 lines").arg(lines)));
        // Reading the last line of the block is enough to show that the block for this number of
        // lines was chosen and filled to its end.
        EXPECT_EQ(textAt(QStringLiteral("走行テスト%1-%2").arg(lines).arg(lines)), test::PaperWide(10));
    }
}

// Each character of 完検目視 belongs to the item of the same position: ﾚ prints as 良 and e as 締 under
// this mark mode. The data is there from the start, yet nothing prints until bit 0x40 of the
// progress is set.
TEST_F(OlderSectionsTest, CompletionMarksOnlyOnceTheVisualCheckIsIn)
{
    ctx.kensa.完検目視 = QStringLiteral("ﾚe");
    ctx.settings.MarkMode[0] = 1;
    const QStringList items = {QStringLiteral("新完検目視(1)"), QStringLiteral("新完検目視(2)")};
    kake(items);
    EXPECT_EQ(textAt(QStringLiteral("新完検目視(1)")), QString());
    ctx.index.進捗状況1 = 0x40;
    kake(items);
    EXPECT_EQ(textAt(QStringLiteral("新完検目視(1)")), QStringLiteral("良"));
    EXPECT_EQ(textAt(QStringLiteral("新完検目視(2)")), QStringLiteral("締"));
}

TEST_F(OlderSectionsTest, DispatcherOffsetsByKindAndInspection)
{
    settings::PrtIniSettings& p = settings::prtIni();
    // Every offset equals its own index, so the shift measured on the page tells which entry of
    // the table the dispatcher used.
    for (size_t i = 0; i < p.KirokuboPos.size(); ++i)
        p.KirokuboPos[i] = float(i);
    ctx.sharyo.記録簿 = 2;
    ctx.sharyo.検査 = 1;
    ctx.completion.InspectionDateOff = 1;
    layoutOf({QStringLiteral("会社名1"), QStringLiteral("CO"), QStringLiteral("部品名(1)")});
    ctx.settings.KirokuboCompany = {QStringLiteral("社")};
    ctx.carModel.・エンジン = 9;
    // Choice 0 keeps the company line, which choice 1 would leave out and which serves here as the
    // marker for the vehicle data.
    OlderBook b = book(0);
    b.Parts.rows = {{QStringLiteral("ワイパー"), QStringLiteral(" 1.0")}};
    print::usePrinterTarget();
    rec.abortDoc();
    print::usePreviewTarget(rec);
    ASSERT_TRUE(print::Printer_Select(0, QStringLiteral("A4"), 0, 0));
    // Preview offsets are read from their own table: set both alike.
    p.KirokuboPosPv = p.KirokuboPos;
    ASSERT_EQ(Print_Main(b, 7, true), RunResult::Printed);
    // Gives the x of the first text that contains the item, wherever its section put it. A missing
    // text gives -1, far from any expected place, so the comparison fails instead of passing by
    // chance.
    const auto shiftOf = [&](const QString& item) {
        for (const printer::PrintPage& page : rec.pages())
            for (const printer::PrintOp& op : page)
                if (op.kind == printer::PrintOp::Text && op.text.contains(item))
                    return op.x1;
        return -1.0;
    };
    // 事業用 overhaul book: the vehicle data at 分解 27, the completion at 23, the parts at 25.
    EXPECT_NEAR(shiftOf(QStringLiteral("社")), 100 + 27, 0.01);
    EXPECT_NEAR(shiftOf(QStringLiteral("ワイパー")), 100 + 25, 0.01);
}

} // namespace

namespace
{

TEST(OlderParts, TheBookKnowsItsOwnWidthsAndLimits)
{
    const struct {
        int layout, kind;
        float width;
    } kCases[] = {{7, 1, 70}, {7, 2, 71}, {7, 3, 0}, {11, 0, 53}, {10, 4, 46}, {0, 3, 0}};
    // edition1 is set on every column, so the widths are those of this book. The pairs with kind 3
    // must give 0 and not the width of a neighbouring kind. The exact float comparison holds
    // because the widths are small whole numbers.
    for (const auto& c : kCases) {
        PartsColumn column;
        column.layout = c.layout;
        column.bookKind = c.kind;
        column.edition1 = true;
        EXPECT_EQ(PartsNameWidth(column), c.width) << c.layout << "/" << c.kind;
    }
    EXPECT_EQ(PartsLineLimit_For(11, 1, 0, {})[0], 16);
    EXPECT_EQ(PartsLineLimit_For(7, 1, 0, {})[2], 8);
}

} // namespace
} // namespace lm::recordbook::older
