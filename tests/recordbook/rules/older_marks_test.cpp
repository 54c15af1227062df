// The mark tables of the edition-1 record book: rows of the item list plus the special-structure and
// other-check rows, the colour letters, the tables each choice translates with, and where translation
// stops.
#include "platform/codepage/codepage.h"
#include "print/older_marks.h"
#include "recordbook/book_fixture.h"
#include "recordbook/older_book.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook::older
{
namespace
{

class OlderMarksTest : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        book.ctx.dataDir = tmp.path();
        book.ctx.sharyo.記録簿 = 0;
        listOf(40);
    }
    // A list of n items named 項目1 … in the data folder for record-book kind `kind`.
    void listOf(int n, int kind = 0)
    {
        QStringList lines;
        for (int i = 1; i <= n; ++i)
            lines << QStringLiteral("項目%1,99").arg(i);
        test::writeFile(tmp.filePath(QStringLiteral("NewITM%1(新).tbl").arg(kind)),
                        cp932::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    QString mark(const OlderMarks& t, int row) const { return t.MarkTbl[row - 1].mark; }
    QString colour(const OlderMarks& t, int row) const { return t.MarkTbl[row - 1].colour; }
    OlderBook book;
};

TEST_F(OlderMarksTest, ListRowsAndTheFiveCheckRows)
{
    book.VisualDataChoice = 0;
    book.ctx.kensa.特殊点検記号 = QStringLiteral("ﾚ");
    book.ctx.kensa.その他点検記号 = QStringLiteral("ﾚ/");
    book.ctx.kensa.特殊点検名[0] = QStringLiteral("特殊A");
    book.ctx.kensa.その他点検名[2] = QStringLiteral("他C");
    const OlderMarks t = MarkTbl_Make(book);
    EXPECT_EQ(t.MarkCount, 45);
    EXPECT_EQ(t.MarkTbl[0].item, QStringLiteral("項目1"));
    EXPECT_EQ(t.MarkTbl[40].item, QStringLiteral("特殊な構造点検(1)記号"));
    EXPECT_EQ(t.MarkTbl[41].item, QStringLiteral("特殊な構造点検(2)記号"));
    EXPECT_EQ(t.MarkTbl[42].item, QStringLiteral("その他点検(1)記号"));
    EXPECT_EQ(t.MarkTbl[44].item, QStringLiteral("その他点検(3)記号"));
    EXPECT_EQ(t.MarkTbl[42].number, 98);
    EXPECT_EQ(colour(t, 43), QStringLiteral("R"));
    // Restricted acceptance rule: "ﾚ" prints, "/" prints, an empty special code stays a blank.
    EXPECT_EQ(mark(t, 41), QStringLiteral("レ"));
    EXPECT_EQ(mark(t, 42), QStringLiteral(" "));
    EXPECT_EQ(mark(t, 44), QStringLiteral("／"));
    ASSERT_EQ(t.NoteTbl.size(), 8);
    EXPECT_EQ(t.NoteTbl[0].item, QStringLiteral("特殊な構造点検(1)項目名"));
    EXPECT_EQ(t.NoteTbl[0].text, QStringLiteral("特殊A"));
    EXPECT_EQ(t.NoteTbl[4].text, QStringLiteral("他C"));
    EXPECT_EQ(t.NoteTbl[7].item, QStringLiteral("アドバイス(3)項目名"));
}

TEST_F(OlderMarksTest, EachChoiceTranslatesWithItsTable)
{
    const struct {
        const char* name;
        int choice, accept, limit, markMode;
        const char16_t *accepted, *maintained;
        const char16_t* expected; // the marks of rows 1 to 4
    } kCases[] = {
        // Maintenance results only, symbols: the acceptance good mark is not a result.
        {"MaintSymbols", 1, 0, 0, 0, u"", u"ﾚa_o", u" レ×○"},
        {"MaintWords", 1, 0, 0, 1, u"", u"ﾚa_&", u" 良好交換 "},
        {"MaintOnlyLowerCase", 1, 1, 0, 0, u"", u"ﾚar_", u" レＰ "},
        // Both: every code in the full tables.
        {"BothSymbols", 2, 0, 0, 0, u"", u"ﾚa&/", u"レレＰ／"},
        // Acceptance marks, restricted: only good, omitted and not applicable print.
        {"RestrictedSymbols", 0, 0, 0, 0, u"ﾚa&_", u"", u"レ Ｐ "},
        {"RestrictedWords", 0, 0, 0, 1, u"ﾚa/r", u"", u"良 ／ "},
        {"RestrictedLimitedInput", 0, 0, 1, 0, u"ﾚa/r", u"", u"レレ／Ｐ"},
        {"AcceptanceTablesEF", 0, 1, 0, 1, u"ﾚ_$:", u"", u"良交修分"},
        {"AcceptanceLimitedFullTable", 0, 1, 1, 1, u"ﾚ_$:", u"", u"良好交換修理分解"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        book.VisualDataChoice = c.choice;
        book.ctx.settings.AcceptVisual = c.accept;
        book.ctx.settings.MarkInputLimit = c.limit;
        book.ctx.settings.MarkMode[0] = c.markMode;
        book.ctx.kensa.入検目視 = QString::fromUtf16(c.accepted) + QString(36, u' ');
        book.ctx.kensa.整備結果 = QString::fromUtf16(c.maintained) + QString(36, u' ');
        const OlderMarks t = MarkTbl_Make(book);
        EXPECT_EQ(mark(t, 1) + mark(t, 2) + mark(t, 3) + mark(t, 4), QString::fromUtf16(c.expected));
    }
}

TEST_F(OlderMarksTest, BothColoursByEqualityAndTheSwap)
{
    book.VisualDataChoice = 2;
    book.ctx.kensa.入検目視 = QStringLiteral("ﾚﾚ");
    book.ctx.kensa.整備結果 = QStringLiteral("ﾚa");
    OlderMarks t = MarkTbl_Make(book);
    EXPECT_EQ(colour(t, 1), QStringLiteral("R"));
    EXPECT_EQ(colour(t, 2), QStringLiteral("B"));
    EXPECT_EQ(colour(t, 41), QStringLiteral("B"));
    book.ctx.settings.ColourSwap = 1;
    t = MarkTbl_Make(book);
    EXPECT_EQ(colour(t, 1), QStringLiteral("B"));
    EXPECT_EQ(colour(t, 2), QStringLiteral("R"));
    EXPECT_EQ(colour(t, 41), QStringLiteral("R"));
}

TEST_F(OlderMarksTest, ShortStringsAndTheFiller)
{
    // Maintenance results in symbols: positions past the string print the table's first mark.
    book.VisualDataChoice = 1;
    book.ctx.kensa.整備結果 = QStringLiteral("_");
    OlderMarks t = MarkTbl_Make(book);
    EXPECT_EQ(mark(t, 1), QStringLiteral("×"));
    EXPECT_EQ(mark(t, 2), QStringLiteral("レ"));
    // Acceptance marks under the restricted rule print nothing there.
    book.VisualDataChoice = 0;
    book.ctx.kensa.入検目視 = QStringLiteral("ﾚ");
    t = MarkTbl_Make(book);
    EXPECT_EQ(mark(t, 2), QString());
    // A filler at 30 leaves row 30 and every row after it, the check rows too, as stored.
    book.VisualDataChoice = 2;
    book.ctx.kensa.整備結果 = QString(29, u'a') + QChar(print::kMarkFiller) + QStringLiteral("aaaaaaaaaa");
    book.ctx.kensa.特殊点検記号 = QStringLiteral("a");
    t = MarkTbl_Make(book);
    EXPECT_EQ(mark(t, 29), QStringLiteral("レ"));
    EXPECT_EQ(mark(t, 30), QString(QChar(print::kMarkFiller)));
    EXPECT_EQ(mark(t, 31), QStringLiteral("a"));
    EXPECT_EQ(mark(t, 41), QStringLiteral("a"));
}

TEST_F(OlderMarksTest, WheelNutAdviceOnGoodsBooksOnly)
{
    book.VisualDataChoice = 0;
    book.ctx.kensa.アドバイス[0] = QStringLiteral("一");
    book.ctx.kensa.アドバイス[1] = QStringLiteral("二");
    book.ctx.controls.SSCheck1_11 = true;
    book.ctx.controls.SSCheck1_11Enabled = true;
    OlderMarks t = MarkTbl_Make(book);
    EXPECT_EQ(t.NoteTbl[5].text, QStringLiteral("一"));
    listOf(40, 1);
    book.ctx.sharyo.記録簿 = 1;
    t = MarkTbl_Make(book);
    EXPECT_EQ(t.NoteTbl[5].text, QStringLiteral("ﾎｲｰﾙﾅｯﾄ/ﾎﾞﾙﾄの増し締め確認して下さい"));
    EXPECT_EQ(t.NoteTbl[6].text, QStringLiteral("一"));
    EXPECT_EQ(t.NoteTbl[7].text, QStringLiteral("二"));
}

TEST_F(OlderMarksTest, MissingOrOverlongListsNameTheirFile)
{
    book.ctx.sharyo.記録簿 = 2;
    EXPECT_EQ(MarkList_Check(book), QStringLiteral("点検項目ファイル[NewITM2(新).tbl]が読み込めません｡"));
    EXPECT_THROW(MarkTbl_Make(book), RecordBookError);
    listOf(146, 2);
    EXPECT_TRUE(MarkList_Check(book).contains(QStringLiteral("項目が多すぎます")));
    listOf(145, 2);
    EXPECT_EQ(MarkList_Check(book), QString());
    // The two-wheeler book reads its own list.
    book.ctx.sharyo.記録簿 = 3;
    listOf(63, 3);
    EXPECT_EQ(MarkTbl_Make(book).MarkCount, 68);
}

} // namespace
} // namespace lm::recordbook::older
