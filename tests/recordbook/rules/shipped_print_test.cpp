// The record-book sections printed on the layouts the build generates from the item-name table: values
// stay on the paper at their widest, and the items that only some layouts hold receive their values.

#include "print/kiroku_style.h"
#include "print/layout_items.h"
#include "recordbook/book_fixture.h"
#include "recordbook/book_marks.h"
#include "recordbook/book_print.h"
#include "recordbook/other_checks.h"
#include "recordbook/tyre_lining.h"
#include "recordbook/vehicle_sections.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::BookFixture;
using lm::test::Printed;

namespace
{

class ShippedPrint : public BookFixture
{
protected:
    static QString book(int layout, const QString& use = QStringLiteral("乗用"))
    {
        return QStringLiteral("記録簿(") + use + QLatin1Char(')') + print::kirokuVariantWord(layout) +
               QStringLiteral("(2021)");
    }
    void openBook(int layout, const QString& use = QStringLiteral("乗用"))
    {
        rec.abortDoc();
        ctx.settings.KirokuboKind = layout;
        open(book(layout, use));
    }
    // Every text printed so far, with where it starts and ends.
    QVector<Printed> allTexts() const
    {
        QVector<Printed> out;
        for (const printer::PrintPage& page : rec.pages())
            for (const printer::PrintOp& op : page)
                if (op.kind == printer::PrintOp::Text && !op.text.trimmed().isEmpty()) {
                    Printed p;
                    p.text = op.text;
                    p.left = op.x1;
                    p.top = op.y1;
                    p.right = op.x1 + printer::measureTextWidth(op.style, op.text);
                    out.append(p);
                }
        return out;
    }
    // A job whose vehicle data takes the widest values the sections print.
    void widestJob()
    {
        ctx.sharyo.車台番号 = QStringLiteral("ABCDEFGHIJKL-3456789");
        ctx.kokyaku.使用者 = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
        ctx.kokyaku.使用者住所 = QStringLiteral("東京都千代田区霞が関一丁目二番三号四五六ビル七八九号室");
        ctx.RegNoText = QStringLiteral("足立 330 た 5678");
        ctx.CarNameText = QStringLiteral("ミドリモーターズ");
        ctx.carModel.型式 = QStringLiteral("ABC-DEF12345");
        ctx.carModel.前前軸重 = 32767;
        ctx.carModel.前後軸重 = 9999;
        ctx.carModel.後前軸重 = 9999;
        ctx.carModel.後後軸重 = 9999;
        ctx.carModel.車両重量 = 32767;
        ctx.sharyo.初度登録 = QDateTime(QDate(2008, 5, 1), QTime());
        ctx.sharyo.交付日 = QDateTime(QDate(2023, 12, 28), QTime());
        ctx.controls.imDate1[4].Value = QDate(2025, 12, 28);
        ctx.controls.ImNumber1[0].Value = 999999;
    }
};

// Right-aligned values used to stand at their box's left edge, and ran off the paper there: at their
// widest, the vehicle data and marks of every layout stay on the paper.
TEST_F(ShippedPrint, EveryLayoutKeepsTheWidestVehicleDataOnThePaper)
{
    widestJob();
    ctx.controls.SSCheck0[3] = true;
    for (int layout = 0; layout <= 21; ++layout) {
        SCOPED_TRACE(book(layout).toStdString());
        openBook(layout);
        Print_Nuke(ctx);
        const double width = 297; // the book and the landscape A4 of layout 12 alike
        const QVector<Printed> texts = allTexts();
        ASSERT_FALSE(texts.isEmpty());
        for (const Printed& p : texts) {
            EXPECT_GE(p.left, 0.0) << p.text.toStdString();
            EXPECT_LE(p.right, width) << p.text.toStdString();
        }
    }
}

TEST_F(ShippedPrint, TheChassisNumbersSecondHalfEndsInsideItsBoxOnTheGeneralBook)
{
    ctx.sharyo.車台番号 = QStringLiteral("ABC12-3456");
    openBook(0);
    MarkTables t = Marks_Prepare(ctx);
    Print_Nuke1(ctx, t);
    const QVector<Printed> p = at(QStringLiteral("車台番号2"));
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p.first().text, QStringLiteral("-3456"));
    EXPECT_NEAR(p.first().right, itemX(QStringLiteral("車台番号2")), 0.05);
    EXPECT_GT(p.first().left, 0.0);
    // The front axle weight with its allowance ends at its item as well.
    ctx.carModel.前前軸重 = 600;
    openBook(0);
    t = Marks_Prepare(ctx);
    Print_Nuke1(ctx, t);
    EXPECT_EQ(textAt(QStringLiteral("前々軸重")), QStringLiteral("655"));
    EXPECT_NEAR(rightEnd(QStringLiteral("前々軸重")), itemX(QStringLiteral("前々軸重")), 0.05);
}

// Inspection kind 3, an intermediate inspection whose follow-up value is 2: the 中部 bureau's "Ｎ" at
// the (SK) item of the shipped passenger and goods books.
TEST_F(ShippedPrint, AnIntermediateInspectionsFollowUpMarkPrintsAtTheShippedSkItem)
{
    for (const QString& use : {QStringLiteral("乗用"), QStringLiteral("貨物")}) {
        SCOPED_TRACE(use.toStdString());
        ctx.sharyo.記録簿 = use == QStringLiteral("乗用") ? 0 : 1;
        ctx.sharyo.検査 = 3;
        ctx.controls.SSCheck0[3] = false;
        ctx.controls.SSCheck0[4] = true;
        ctx.settings.JurisdictionBureau = 4;
        const MarkTables probe = Marks_Prepare(ctx);
        int row = -1;
        for (int i = 0; i < probe.marks.size() && row < 0; ++i)
            if (probe.marks[i].number < 24)
                row = i;
        ASSERT_GE(row, 0);
        ctx.kensa.入検目視 = QString(row + 1, u'ﾚ');
        ctx.kensa.整備結果 = QString(row + 1, u'b');
        ctx.service.処理区分[size_t(probe.marks[row].number)] = 2;
        openBook(0, use);
        MarkTables t = Marks_Prepare(ctx);
        Print_OtherChecks(ctx, t);
        const QString sk = print::serviceMarkItem(probe.marks[row].item);
        EXPECT_EQ(textAt(sk), QStringLiteral("Ｎ"));
        // Unticked acceptance box: the item's own mark is emptied.
        EXPECT_EQ(textAt(probe.marks[row].item), QString());
        ctx.service.処理区分[size_t(probe.marks[row].number)] = 0;
    }
}

// The next inspection date in the letter-era and kanji-era families of the shipped general book,
// centred on its items; the era name ends at its own item.
TEST_F(ShippedPrint, TheNextInspectionDateTakesTheEraFamilyOfTheShippedBook)
{
    ctx.settings.EraPrint = 1;
    ctx.controls.imDate1[4].Value = QDate(2024, 3, 5);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        ctx.settings.EraPrintMode = mode;
        const QString family =
            mode == 0 ? QStringLiteral("(元号)(アルファベット)") : QStringLiteral("(元号)(漢字)");
        openBook(0);
        Nuke1_Identity(ctx);
        const QString parts[3] = {QStringLiteral("(年)"), QStringLiteral("(月)"), QStringLiteral("(日)")};
        const QString want[3] = {QStringLiteral("6"), QStringLiteral("3"), QStringLiteral("5")};
        for (int i = 0; i < 3; ++i) {
            const QString item = QStringLiteral("次回点検") + parts[i] + family;
            const QVector<Printed> p = at(item);
            ASSERT_EQ(p.size(), 1) << item.toStdString();
            EXPECT_EQ(p.first().text, want[i]);
            EXPECT_NEAR((p.first().left + p.first().right) / 2, itemX(item), 0.05);
        }
        EXPECT_EQ(textAt(QStringLiteral("次回点検(年)")), QString());
        const QString era = QStringLiteral("次回点検") + family;
        EXPECT_EQ(textAt(era), mode == 0 ? QStringLiteral("R") : QStringLiteral("令和"));
        EXPECT_NEAR(rightEnd(era), itemX(era), 0.05);
    }
}

// Layouts 15 and 18 print the registration date; its day in the kanji family prints at the item
// spelled as its family, which the shipped books hold.
TEST_F(ShippedPrint, TheRegistrationDayPrintsInTheKanjiFamilyOfLayouts15And18)
{
    ctx.settings.EraPrint = 1;
    ctx.settings.EraPrintMode = 1;
    ctx.sharyo.交付日 = QDateTime(QDate(2024, 3, 5), QTime());
    for (int layout : {15, 18}) {
        SCOPED_TRACE(layout);
        openBook(layout);
        Nuke1_Dates(ctx);
        EXPECT_EQ(textAt(QStringLiteral("登録年月日(年)(元号)(漢字)")), QStringLiteral("6"));
        EXPECT_EQ(textAt(QStringLiteral("登録年月日(月)(元号)(漢字)")), QStringLiteral("3"));
        EXPECT_EQ(textAt(QStringLiteral("登録年月日(日)(元号)(漢字)")), QStringLiteral("5"));
    }
}

// Layout 15: the wheel-nut notice and the advice lines at the shipped advice items.
TEST_F(ShippedPrint, Layout15PrintsTheWheelNutNoticeAndTheAdviceLines)
{
    ctx.controls.SSCheck0[3] = true;
    ctx.controls.SSCheck1_11 = true;
    ctx.kensa.アドバイス[0] = QStringLiteral("ブレーキ液の交換をお勧めします\r\nワイパーゴムの交換時期です");
    openBook(15);
    MarkTables t = Marks_Prepare(ctx);
    Print_OtherChecks(ctx, t);
    EXPECT_EQ(textAt(QStringLiteral("メンテナンスに関するアドバイス1")),
              QStringLiteral("ホイールナット/ボルトの増し締め確認して下さい"));
    EXPECT_EQ(textAt(QStringLiteral("メンテナンスに関するアドバイス2")),
              QStringLiteral("ブレーキ液の交換をお勧めします"));
    EXPECT_EQ(textAt(QStringLiteral("メンテナンスに関するアドバイス3")),
              QStringLiteral("ワイパーゴムの交換時期です"));
}

// Layout 14: one value per axle, and the ring at the shipped heading of the smaller side, for the
// tread and for the lining.
TEST_F(ShippedPrint, Layout14RingsTheSmallerSideAtTheShippedHeadings)
{
    ctx.carModel.前前軸重 = 600;
    ctx.carModel.後前軸重 = 500;
    ctx.kensa.タイヤ溝[0] = 6.0f;
    ctx.kensa.タイヤ溝[1] = 4.0f;
    ctx.kensa.パッド残り[4] = 3.0f;
    ctx.kensa.パッド残り[5] = 7.5f;
    openBook(14);
    Print_TyreTread(ctx);
    Print_Lining(ctx);
    using print::WheelHeading;
    EXPECT_EQ(textAt(QStringLiteral("ﾀｲﾔ(前前左)")), QStringLiteral("4.0"));
    EXPECT_EQ(textAt(print::wheelHeadingItem(WheelHeading::Tread, 0, true)), QStringLiteral("○"));
    EXPECT_EQ(textAt(print::wheelHeadingItem(WheelHeading::Tread, 0, false)), QString());
    EXPECT_EQ(textAt(QStringLiteral("ﾗｲﾆﾝｸﾞ(後前左)")), QStringLiteral("3.0"));
    EXPECT_EQ(textAt(print::wheelHeadingItem(WheelHeading::Lining, 2, false)), QStringLiteral("○"));
    EXPECT_EQ(textAt(print::wheelHeadingItem(WheelHeading::Lining, 2, true)), QString());
    EXPECT_NEAR(rightEnd(QStringLiteral("ﾗｲﾆﾝｸﾞ(後前左)")), itemX(QStringLiteral("ﾗｲﾆﾝｸﾞ(後前左)")), 0.05);
}

// Double tyres of the general book: inner and outer fields end at their items.
TEST_F(ShippedPrint, DoubleTyresEndAtTheirItemsOnTheShippedBook)
{
    ctx.carModel.後前軸重 = 1000;
    ctx.kensa.Wタイヤ[2] = 1;
    ctx.kensa.タイヤ溝[4] = 5.2f;
    ctx.kensa.タイヤ溝[12] = 12.0f;
    for (int layout : {0, 15}) {
        SCOPED_TRACE(layout);
        openBook(layout);
        Print_TyreTread(ctx);
        const QString inner = QStringLiteral("ﾀｲﾔ(後前左)内"), outer = QStringLiteral("ﾀｲﾔ(後前左)外");
        EXPECT_EQ(textAt(inner), layout == 15 ? QStringLiteral("内 5.2") : QStringLiteral("内  5.2"));
        EXPECT_EQ(textAt(outer), layout == 15 ? QStringLiteral("外12.0") : QStringLiteral("外 12.0"));
        EXPECT_NEAR(rightEnd(inner), itemX(inner), 0.05);
        EXPECT_NEAR(rightEnd(outer), itemX(outer), 0.05);
    }
}

} // namespace
