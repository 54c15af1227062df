// The frame of the completion part: the routine chosen by the layout number, the dates in the call
// modes, the bracketed inspection date, the marks, the inspectors and the running test, the strike of a
// field whose end item is missing, and a page that goes on past a large axle weight.

#include "recordbook/completion_fixture.h"
#include "recordbook/completion_sections.h"
#include "recordbook/print_selection.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::CompletionFixture;

namespace
{

class CompletionFrame : public CompletionFixture
{
};

TEST_F(CompletionFrame, TheLayoutNumberChoosesTheRoutine)
{
    // A dashed parking brake tells the three routines apart: dashes on the general layouts, the values on
    // layout 5 (which does not read the setting), a strike on layout 19.
    judge(VgParkingBrake, 1);
    ctx.kensa.BT駐車[1] = 300;
    ctx.completion.TrailerParking = 1;
    layoutOf({QStringLiteral("制動力(手動)"), QStringLiteral("制動力(手動)欄(斜線1)"),
              QStringLiteral("制動力(手動)欄(斜線2)")});
    const struct {
        int layout;
        const char* text;
        int lines;
    } cases[] = {{0, "------", 0}, {7, "------", 0}, {99, "------", 0}, {5, "300", 0}, {19, "", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        ctx.settings.KirokuboKind = c.layout;
        rerun();
        EXPECT_EQ(textAt(QStringLiteral("制動力(手動)")), QString::fromUtf8(c.text));
        EXPECT_EQ(lines().size(), c.lines);
    }
    EXPECT_EQ(completionFamilyOf(5), CompletionFamily::Layout5);
    EXPECT_EQ(completionFamilyOf(19), CompletionFamily::Layout19);
    EXPECT_EQ(completionFamilyOf(0), CompletionFamily::General);
}

TEST_F(CompletionFrame, BatchModesLeaveOutTheNextInspectionDateOnlyOnTheGeneralLayouts)
{
    ctx.controls.imDate1[4].Value = QDate(2025, 4, 1);
    layoutOf({QStringLiteral("次回点検(=)"), QStringLiteral("次回点検(年)"), QStringLiteral("次回点検(月)"),
              QStringLiteral("次回点検(日)")});
    const struct {
        int mode, layout;
        bool printed;
    } cases[] = {{1, 0, true}, {3, 0, false}, {10, 3, false}, {3, 5, true}, {12, 19, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1 layout %2").arg(c.mode).arg(c.layout).toStdString());
        ctx.FormMode = c.mode;
        ctx.settings.KirokuboKind = c.layout;
        rerun();
        EXPECT_EQ(textAt(QStringLiteral("次回点検(=)")), c.printed ? QStringLiteral("===") : QString());
        EXPECT_EQ(textAt(QStringLiteral("次回点検(年)")), c.printed ? QStringLiteral("7") : QString());
        EXPECT_EQ(textAt(QStringLiteral("次回点検(月)")), c.printed ? QStringLiteral("4") : QString());
        EXPECT_EQ(textAt(QStringLiteral("次回点検(日)")), c.printed ? QStringLiteral("1") : QString());
    }
    // A disabled control prints nothing, not even the mark.
    ctx.FormMode = 1;
    ctx.settings.KirokuboKind = 0;
    ctx.controls.imDate1[4].Enabled = false;
    rerun();
    EXPECT_TRUE(allTexts().isEmpty());
}

TEST_F(CompletionFrame, TheBracketedInspectionDateStandsBesideTheMaintenanceDateOnly)
{
    ctx.completion.InspectionDateOff = 0;
    ctx.completion.BracketDate = 1;
    ctx.controls.imDate1[3].Value = QDate(2025, 4, 1);
    ctx.controls.imDate1[0].Value = QDate(2025, 4, 1);
    ctx.controls.imDate1[2].Value = QDate(2025, 3, 31);
    QStringList items;
    for (const char* n : {"1", "2"})
        for (const char* part : {"年", "月", "日"})
            items << QStringLiteral("検査年月日(") + QString::fromUtf8(part) + QStringLiteral(")") +
                         QString::fromUtf8(n);
    items << QStringLiteral("検査年月日(年)");
    layoutOf(items);
    run();
    EXPECT_EQ(textAt(QStringLiteral("検査年月日(月)2")), QStringLiteral("4月"));
    EXPECT_EQ(textAt(QStringLiteral("検査年月日(日)2")), QStringLiteral("1日)"));
    // The year stands 1.75 mm right of its item.
    bool year = false;
    for (const printer::PrintOp& op : opsOf(printer::PrintOp::Text))
        if (op.text == QStringLiteral("(令和7年")) {
            year = true;
            EXPECT_NEAR(op.x1 + printer::measureTextWidth(op.style, op.text),
                        itemX(QStringLiteral("検査年月日(年)2")) + 1.75, 0.05);
            EXPECT_NEAR(op.y1, 10 + 4 * 3, 0.05);
        }
    EXPECT_TRUE(year);
    EXPECT_TRUE(textAt(QStringLiteral("検査年月日(月)1")).isEmpty());
    EXPECT_TRUE(textAt(QStringLiteral("検査年月日(年)")).isEmpty());
    // A disabled acceptance-date control never gives copy 1.
    ctx.controls.imDate1[0].Value = QDate(2025, 3, 1);
    ctx.controls.imDate1[0].Enabled = false;
    rerun();
    EXPECT_TRUE(textAt(QStringLiteral("検査年月日(月)1")).isEmpty());
    // Without the bracket setting the plain date prints.
    ctx.completion.BracketDate = 0;
    rerun();
    EXPECT_EQ(textAt(QStringLiteral("検査年月日(年)")), QStringLiteral("7"));
}

TEST_F(CompletionFrame, CompletionMarksPrintAsMarksOrWordsByTheCategorysSetting)
{
    ctx.index.進捗状況1 = 0x40;
    ctx.kensa.完検目視 = QStringLiteral("ﾚ_/ :ah");
    QStringList items;
    for (int i = 1; i <= 8; ++i)
        items << QStringLiteral("新完検目視(") + QString::number(i) + QStringLiteral(")");
    layoutOf(items);
    const auto marks = [&] {
        QStringList out;
        for (int i = 0; i < 8; ++i)
            out << textAt(items[i]);
        return out;
    };
    struct Case {
        int category, mode;
        const char* texts[8];
        bool glyph;
    } cases[] = {
        {0, 0, {"レ", "×", "／", "\u3000", "○", "レ", "", ""}, true},
        {0, 1, {"良", "交", "／", "\u3000", "分", "良", "分", ""}, false},
        {9, 1, {"レ", "×", "／", "\u3000", "○", "レ", "", ""}, true}, // outside 0-4: the marks form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        ctx.sharyo.記録簿 = uint8_t(c.category);
        ctx.settings.MarkMode = {c.mode, c.mode, c.mode, c.mode, c.mode};
        rerun();
        QStringList expected;
        for (const char* t : c.texts)
            expected << QString::fromUtf8(t);
        EXPECT_EQ(marks(), expected);
        // The dismantled mark h is drawn as its glyph's shape.
        bool glyph = false;
        for (const lm::test::Printed& p : at(items[6]))
            glyph = glyph || p.glyph;
        EXPECT_EQ(glyph, c.glyph);
    }
    EXPECT_EQ(completionLookup(u'S', true), QString(QChar(0xE6DC)));
    EXPECT_EQ(completionLookup(u't', true), QString());
    // Without the recorded step nothing of the marks prints.
    ctx.index.進捗状況1 = 0;
    rerun();
    EXPECT_TRUE(allTexts().isEmpty());
}

TEST_F(CompletionFrame, InspectorNamesLeaveOutHandwrittenEntries)
{
    const QString hw = QStringLiteral("手書き記入");
    EXPECT_EQ(inspectorJoin(QStringLiteral("A"), hw, QStringLiteral("B")), QStringLiteral("A、B"));
    EXPECT_EQ(inspectorJoin(hw, QStringLiteral("A"), QString()), QStringLiteral("、A"));
    EXPECT_EQ(inspectorJoin(hw, QString(), QString()), QString());

    ctx.completion.InspectorPrint = 1;
    ctx.completion.InspectorRed = 1;
    ctx.controls.Combo1 = {QString(), QStringLiteral("佐藤"), QStringLiteral("鈴木"), hw};
    layoutOf({QStringLiteral("検査員")});
    ctx.settings.KirokuboKind = 15;
    rerun();
    const QVector<lm::test::Printed> p = at(QStringLiteral("検査員"));
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p.first().text, QStringLiteral("佐藤、鈴木"));
    EXPECT_NEAR((p.first().left + p.first().right) / 2, itemX(QStringLiteral("検査員")), 0.05);
    EXPECT_EQ(p.first().color, lm::test::kMagentaColour);
    ctx.completion.InspectorPrint = 0;
    rerun();
    EXPECT_TRUE(allTexts().isEmpty());
}

// A layout with a line for each inspector prints the names one under another, the first box's first and
// the others after it in their order; each line holds a name its box takes whole.
TEST_F(CompletionFrame, ALayoutWithALineForEachInspectorPrintsANameALine)
{
    const QString hw = QStringLiteral("手書き記入");
    ctx.completion.InspectorPrint = 1;
    const QString widest = QStringLiteral("東京都千代田区霞が関");
    ctx.controls.Combo1 = {QString(), QStringLiteral("佐藤"), hw, widest};
    layoutOf({QStringLiteral("検査員"), QStringLiteral("検査員2"), QStringLiteral("検査員3")});
    ctx.settings.KirokuboKind = 0;
    rerun();
    ASSERT_EQ(at(QStringLiteral("検査員")).size(), 1);
    EXPECT_EQ(at(QStringLiteral("検査員")).first().text, QStringLiteral("佐藤"));
    ASSERT_EQ(at(QStringLiteral("検査員2")).size(), 1);
    EXPECT_EQ(at(QStringLiteral("検査員2")).first().text, widest);
    EXPECT_TRUE(at(QStringLiteral("検査員3")).isEmpty());
    EXPECT_EQ(inspectorLines(hw, QStringLiteral("A"), QStringLiteral("B")),
              QStringList({QString(), QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(CompletionFrame, TheRunningTestPrintsItsLinesOrATrailersLockedAxles)
{
    QStringList items = {QStringLiteral("走行テスト斜線1"), QStringLiteral("走行テスト斜線2")};
    for (int n = 1; n <= 5; ++n)
        items << QStringLiteral("走行テスト5-") + QString::number(n);
    for (int n = 1; n <= 4; ++n)
        items << QStringLiteral("走行テスト4-") + QString::number(n);
    layoutOf(items);
    ctx.kensa.SMT走行テスト識別[1] = 1;
    ctx.kensa.SMT走行テスト内容[1] = QStringLiteral("a\r\nb\r\nc\r\nd\r\ne");
    run();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(textAt(QStringLiteral("走行テスト5-") + QString::number(n)), QString(QChar(u'a' + n - 1)));
    // Beyond seven lines the first seven print, in the seven-line items.
    QStringList seven;
    for (int n = 1; n <= 7; ++n)
        seven << QStringLiteral("走行テスト7-") + QString::number(n);
    layoutOf(items + seven);
    ctx.kensa.SMT走行テスト内容[1] = QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni");
    rerun();
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(textAt(seven[n - 1]), QString(QChar(u'a' + n - 1)));
    EXPECT_EQ(opsOf(printer::PrintOp::Text).size(), 7);
    ctx.kensa.SMT走行テスト内容[1] = QStringLiteral("a\r\nb\r\nc\r\nd\r\ne");
    layoutOf(items);

    // A trailer on layout 18 with the left wheels of axles 1 and 3 locked.
    ctx.kensa.SMT走行テスト識別[1] = 0;
    ctx.completion.RunningStrike = 1;
    ctx.settings.KirokuboKind = 18;
    ctx.BodyShapeClass = 1;
    ctx.controls.SSCheck1[0] = ctx.controls.SSCheck1[4] = true;
    rerun();
    EXPECT_EQ(textAt(QStringLiteral("走行テスト4-1")), QStringLiteral("前前軸ﾛｯｸ"));
    EXPECT_EQ(textAt(QStringLiteral("走行テスト4-2")), QStringLiteral("後前軸ﾛｯｸ"));
    EXPECT_TRUE(lines().isEmpty());
    // A right wheel alone: no text and no strike.
    ctx.controls.SSCheck1 = {};
    ctx.controls.SSCheck1[1] = true;
    rerun();
    EXPECT_TRUE(textAt(QStringLiteral("走行テスト4-1")).isEmpty());
    EXPECT_TRUE(lines().isEmpty());
    // Layout 19: the lock text does not exist there, the field is struck.
    ctx.settings.KirokuboKind = 19;
    ctx.controls.SSCheck1[0] = true;
    rerun();
    EXPECT_TRUE(textAt(QStringLiteral("走行テスト4-1")).isEmpty());
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(opsOf(printer::PrintOp::Line).first().style.color, lm::test::kMagentaColour);
}

TEST_F(CompletionFrame, TheNrAndRecallAnswersPrintOnLayout5AndNeverOnLayout19)
{
    ctx.controls.SSFrame1_17Enabled = true;
    ctx.controls.SSOption3 = 0;
    ctx.controls.SSFrame1_18Enabled = true;
    ctx.controls.SSOption4 = 1;
    layoutOf({QStringLiteral("NR装置(有)"), QStringLiteral("リコール(非該当)")});
    const struct {
        int layout;
        bool printed;
    } cases[] = {{5, true}, {19, false}, {3, true}, {6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        ctx.settings.KirokuboKind = c.layout;
        rerun();
        EXPECT_EQ(textAt(QStringLiteral("NR装置(有)")), c.printed ? QStringLiteral("○") : QString());
        EXPECT_EQ(textAt(QStringLiteral("リコール(非該当)")), c.printed ? QStringLiteral("○") : QString());
    }
}

// The print screen offers the NR and recall frames only on the layouts whose print fills them: a layout
// that carries the items but never prints them offers no choice that would print nothing.
TEST_F(CompletionFrame, TheNrAndRecallFramesAreOfferedOnlyWhereTheyPrint)
{
    layoutOf({QStringLiteral("NR装置(有)"), QStringLiteral("リコール(非該当)")});
    for (int layout = 0; layout <= 21; ++layout) {
        SCOPED_TRACE(layout);
        ctx.settings.KirokuboKind = layout;
        const SelectionInputs in = SelectionInputs_From(ctx, QString());
        ctx.controls.SSFrame1_17Enabled = in.hasNrItem;
        ctx.controls.SSOption3 = 0;
        ctx.controls.SSFrame1_18Enabled = in.hasRecallItem;
        ctx.controls.SSOption4 = 1;
        rerun();
        // Offered exactly where the answer prints.
        EXPECT_EQ(in.hasNrItem, textAt(QStringLiteral("NR装置(有)")) == QStringLiteral("○"));
        EXPECT_EQ(in.hasRecallItem, textAt(QStringLiteral("リコール(非該当)")) == QStringLiteral("○"));
        EXPECT_EQ(in.hasNrItem, layout == 3 || layout == 5 || layout == 10 || layout == 11 || layout == 14);
    }
}

TEST_F(CompletionFrame, AStrikeWithAMissingEndItemDrawsNothing)
{
    const QString one = QStringLiteral("指示針の振れ(斜線1)"), two = QStringLiteral("指示針の振れ(斜線2)");
    // Default settings strike the needle field where both ends exist.
    layoutOf({one, two});
    run();
    ASSERT_EQ(lines().size(), 1);
    EXPECT_TRUE(sameLine(lines().first(), itemLine(one, two)));
    // Only the first end: no line.
    layoutOf({one}, QStringLiteral("oneend"));
    run();
    EXPECT_TRUE(lines().isEmpty());
    // A trailer category on layout 7 strikes without searching; a missing end still draws nothing.
    ctx.sharyo.記録簿 = 4;
    ctx.settings.KirokuboKind = 7;
    rerun();
    EXPECT_TRUE(lines().isEmpty());
    layoutOf({one, two}, QStringLiteral("both"));
    run();
    EXPECT_EQ(lines().size(), 1);
}

TEST_F(CompletionFrame, ALargeFrontAxleWeightDoesNotStopThePage)
{
    judge(VgMainBrake, 1);
    ctx.settings.KirokuboKind = 6;
    ctx.carModel.前前軸重 = 32767;
    ctx.kensa.BT右[1][0] = 3000;
    ctx.kensa.BT左[1][0] = 2900;
    setCode(0, 1);
    ctx.completion.InspectorPrint = 1;
    ctx.controls.Combo1[1] = QStringLiteral("山田");
    layoutOf({QStringLiteral("前々軸重"), QStringLiteral("前々軸制動力(右)"), QStringLiteral("補助前照灯"),
              QStringLiteral("検査員")});
    EXPECT_NO_THROW(run());
    EXPECT_EQ(textAt(QStringLiteral("前々軸重")), QString()); // the master's unknown weight
    EXPECT_EQ(textAt(QStringLiteral("前々軸制動力(右)")), QStringLiteral("3000"));
    EXPECT_EQ(textAt(QStringLiteral("補助前照灯")), QStringLiteral("------"));
    EXPECT_EQ(textAt(QStringLiteral("検査員")), QStringLiteral("山田"));
}

} // namespace
