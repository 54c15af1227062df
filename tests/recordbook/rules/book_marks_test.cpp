// The mark column's tables: the item list of the kind, edition and layout, the OBD code inserted after
// the main items, the conversion of codes by the print-data selection and settings, the colours, and the
// refusal of a run the tables cannot hold.

#include "platform/codepage/codepage.h"
#include "print/print_text.h"
#include "recordbook/book_fixture.h"
#include "recordbook/book_marks.h"
#include "recordbook/book_run.h"
#include "recordbook/other_checks.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::BookFixture;
using lm::test::Printed;

namespace
{

class BookMarks : public BookFixture
{
protected:
    // A mark string of n codes: "a" repeated, the code `c` at the 1-based positions given.
    static QString codes(int n, QChar fill = u'ﾚ') { return QString(n, fill); }
};

struct ObdCase {
    const char* name;
    int layout, kind;
    int stored; // length of the stored acceptance string
    int rows;   // item rows of the list
    int obdAt;  // 1-based row of the OBD code, 0 when none
};

TEST_F(BookMarks, ObdCodeStandsAfterTheMainItemsOfTheKindsList)
{
    const ObdCase cases[] = {
        {"passenger, general layout", 0, 0, 90, 91, 83},
        {"passenger, layout 15", 15, 0, 73, 74, 60},
        {"two-wheeler: no OBD item", 0, 3, 63, 63, 0},
    };
    for (const ObdCase& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.settings.KirokuboKind = c.layout;
        ctx.sharyo.記録簿 = uint8_t(c.kind);
        ctx.controls.SSCheck0[3] = true;
        ctx.settings.AcceptVisual = 1;
        ctx.settings.MarkInputLimit = 1;
        ctx.kensa.入検目視 = QString(c.stored, u'ﾚ');
        ctx.kensa.OBD診断入検目視 = QStringLiteral("_");
        const QString withObd = Marks_WithObd(ctx, ctx.kensa.入検目視, ctx.kensa.OBD診断入検目視);
        EXPECT_EQ(withObd.size(), c.obdAt ? c.stored + 1 : c.stored);
        const MarkTables t = Marks_Prepare(ctx);
        int items = 0;
        for (const MarkRow& r : t.marks)
            items += r.number < 98 || r.number == 99 ||
                     (!r.item.startsWith(QStringLiteral("その他点検")) &&
                      !r.item.startsWith(QStringLiteral("特殊な構造点検")));
        EXPECT_EQ(items, c.rows);
        for (int i = 1; i <= c.rows; ++i)
            EXPECT_EQ(t.marks[i - 1].mark, i == c.obdAt ? QStringLiteral("×") : QStringLiteral("レ")) << i;
    }
}

TEST_F(BookMarks, TheRegionalListIsReadOnLayout15AndAnOlderEditionReadsThe2007List)
{
    ctx.settings.KirokuboKind = 15;
    EXPECT_TRUE(Marks_ListPath(ctx).endsWith(QStringLiteral("(乗用)(大阪)(2021).tbl")));
    ctx.settings.KirokuboKind = 0;
    ctx.settings.KirokuboVersion = 1;
    ctx.sharyo.記録簿 = 2;
    EXPECT_TRUE(Marks_ListPath(ctx).endsWith(QStringLiteral("(事業用)(2007).tbl")));
}

TEST_F(BookMarks, AcceptanceAloneWithoutTheFullSetKeepsOnlyGoodLeftOutAndNotApplicable)
{
    ctx.controls.SSCheck0[3] = true;
    ctx.settings.AcceptVisual = 0;
    ctx.settings.MarkInputLimit = 0;
    ctx.kensa.入検目視 = QStringLiteral("ﾚ&/_$ATCL:");
    MarkTables t = Marks_Prepare(ctx);
    QStringList got;
    for (int i = 0; i < 10; ++i)
        got << t.marks[i].mark;
    EXPECT_EQ(got,
              (QStringList{QStringLiteral("レ"), QStringLiteral("Ｐ"), QStringLiteral("／"),
                           QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                           QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}));
    // Words for the kind: 良 and 省.
    ctx.settings.MarkMode[0] = 1;
    t = Marks_Prepare(ctx);
    EXPECT_EQ(t.marks[0].mark, QStringLiteral("良"));
    EXPECT_EQ(t.marks[1].mark, QStringLiteral("省"));
    EXPECT_EQ(t.marks[0].colour, QStringLiteral("R"));
}

TEST_F(BookMarks, BothResultsPrintTheMaintenanceMarkRedWhenUnchangedAndSwapWithTheSetting)
{
    ctx.controls.SSCheck0[3] = ctx.controls.SSCheck0[4] = true;
    ctx.kensa.入検目視 = QStringLiteral("ﾚﾚ");
    ctx.kensa.整備結果 = QStringLiteral("ﾚb");
    MarkTables t = Marks_Prepare(ctx);
    EXPECT_EQ(t.marks[0].colour, QStringLiteral("R"));
    EXPECT_EQ(t.marks[1].colour, QStringLiteral("B"));
    EXPECT_EQ(t.marks[1].mark, QStringLiteral("×"));
    EXPECT_EQ(t.marks[1].cls, 1);
    ctx.settings.ColourSwap = 1;
    t = Marks_Prepare(ctx);
    EXPECT_EQ(t.marks[0].colour, QStringLiteral("B"));
    EXPECT_EQ(t.marks[1].colour, QStringLiteral("R"));
}

TEST_F(BookMarks, DismantledCodesPrintAsTheirGlyphAndTheRingedOnesInAMagentaRing)
{
    ctx.controls.SSCheck0[3] = ctx.controls.SSCheck0[4] = true;
    ctx.kensa.入検目視 = QStringLiteral("hS");
    ctx.kensa.整備結果 = QStringLiteral("hS");
    open(bookName(0));
    MarkTables t = Marks_Prepare(ctx);
    ASSERT_EQ(t.marks[0].mark, QString(QChar(0xE6DC)));
    EXPECT_EQ(t.marks[0].cls, 0);
    EXPECT_EQ(t.marks[1].mark, QString(QChar(0xE6DC)));
    EXPECT_EQ(t.marks[1].cls, 2);
    Print_OtherChecks(ctx, t);
    // Marks are drawn around their item's place (a ring a little larger, its mark inside): take the ops
    // within 1.2 mm of it.
    const auto near = [&](const QString& item) {
        double x = 0, y = 0;
        itemPlace(item, x, y);
        QVector<printer::PrintOp> ops;
        for (const printer::PrintOp& op : rec.pages().first())
            if (qAbs(op.x1 - x) < 1.2 && qAbs(op.y1 - y) < 1.2)
                ops.append(op);
        return ops;
    };
    // The first item: the glyph drawn as its outline, no ring.
    const QVector<printer::PrintOp> first = near(t.marks[0].item);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first().kind, printer::PrintOp::Path);
    // The second: a magenta ring with レ inside.
    bool ring = false, tick = false;
    for (const printer::PrintOp& op : near(t.marks[1].item)) {
        ring = ring || (op.text == QStringLiteral("○") && op.style.color == QColor(255, 0, 255));
        tick = tick || op.text == QStringLiteral("レ");
    }
    EXPECT_TRUE(ring);
    EXPECT_TRUE(tick);
}

TEST_F(BookMarks, OtherCheckRowsCarryNumber98AndTheWheelNutNoticeLeavesATrailersFirstAdviceEmpty)
{
    ctx.controls.SSCheck0[3] = true;
    ctx.controls.SSCheck1_11 = ctx.controls.SSCheck1_11Enabled = true;
    ctx.sharyo.記録簿 = 4;
    ctx.kensa.アドバイス[0] = QStringLiteral("空気圧調整");
    const MarkTables t = Marks_Prepare(ctx);
    int checks = 0;
    for (const MarkRow& r : t.marks)
        if (r.item.startsWith(QStringLiteral("その他点検")) ||
            r.item.startsWith(QStringLiteral("特殊な構造点検"))) {
            EXPECT_EQ(r.number, 98);
            ++checks;
        }
    EXPECT_EQ(checks, 2 + 7);
    // Names: 2 special, 7 other, then the advice rows; the first advice row is empty for a trailer.
    ASSERT_GE(t.names.size(), 11);
    EXPECT_TRUE(t.names[9].text.isEmpty());
    EXPECT_EQ(t.names[10].text, QStringLiteral("空気圧調整"));
}

class BookRefusal : public BookFixture
{
};

TEST_F(BookRefusal, AMissingItemListOrTooManyRowsIsRefusedBeforeAnyDocumentOpens)
{
    // A list of 201 rows with the special and other checks: more than a record book holds.
    QStringList lines;
    for (int i = 0; i < 201 - 2 - 5; ++i)
        lines << QStringLiteral("点検項目%1,99").arg(i + 1);
    ctx.dataDir = tmp.path();
    lm::test::writeFile(tmp.filePath(QStringLiteral("NewItm(乗用)(2021).tbl")),
                        cp932::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    const QString tooMany = RecordBook_Check(ctx);
    EXPECT_TRUE(tooMany.contains(QStringLiteral("NewItm(乗用)(2021).tbl"))) << tooMany.toStdString();
    ctx.sharyo.記録簿 = 1; // no list of goods vehicles in the folder
    const QString missing = RecordBook_Check(ctx);
    EXPECT_TRUE(missing.contains(QStringLiteral("NewITM(貨物)(2021).tbl"))) << missing.toStdString();

    // The proof stops at the check: no document is opened, nothing is written.
    QString pdf = tmp.filePath(QStringLiteral("proof.pdf")), error;
    EXPECT_FALSE(RecordBook_Proof(ctx, bookName(0), pdf, error));
    EXPECT_EQ(error, missing);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(print::appPrinter().pages().size(), 1);
    EXPECT_TRUE(print::appPrinter().pages().first().isEmpty());
}

TEST_F(BookRefusal, AFailureInsideTheSectionDropsTheDocumentAndTellsTheUser)
{
    open(bookName(0));
    print::Print_ItemClip(QStringLiteral("車両登録番号"), QStringLiteral("足立 330 た 5678"), 0, 0, 0, 0,
                          false);
    ctx.dataDir = tmp.path(); // the item list went away after the check
    EXPECT_FALSE(RecordBook_PrintSection(ctx));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("点検項目ファイル")));
    EXPECT_TRUE(rec.texts().isEmpty());
    EXPECT_EQ(rec.endedCount(), 0);
}

} // namespace
