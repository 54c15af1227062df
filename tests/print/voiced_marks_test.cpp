// Half-width names on paper: a half-width letter and its voiced mark (ﾞ or ﾟ) are one drawn character in
// every print that draws, cuts or measures a text character by character (vertical texts, texts cut to a
// width or to an item, texts spread over numbered items).
#include "print/print_text.h"
#include "print_fixture.h"

namespace lm::test
{
namespace
{

using namespace print;

const QString kFluid = QStringLiteral("ﾌﾞﾚｰｷﾌﾙｰﾄﾞ");
const QString kPump = QStringLiteral("ﾎﾟﾝﾌﾟｶﾞｽｹｯﾄ");

// Whether a printed piece begins with a voiced mark or ends with a letter whose mark follows in `whole`.
bool partsAMark(const QString& whole, qsizetype from, const QString& piece)
{
    const auto mark = [](QChar c) { return c == QChar(0xFF9E) || c == QChar(0xFF9F); };
    if (!piece.isEmpty() && mark(piece.front()))
        return true;
    const qsizetype end = from + piece.size();
    return end < whole.size() && mark(whole.at(end));
}

class VoicedMarksTest : public PrintFixture
{
protected:
    void loadItems(float width)
    {
        writeLayout(QStringLiteral("愛車診断(診断)"),
                    QStringLiteral("部品1,10,20,60,%1\r\n部品2,10,20,70,%1\r\n部品3,10,20,80,%1\r\n"
                                   "部品4,10,20,90,%1\r\n部品5,10,20,100,%1\r\n部品6,10,20,110,%1\r\n")
                        .arg(double(width), 0, 'g', 9));
        Layout_Load(QStringLiteral("愛車診断(診断)"), false);
        for (int i = 1; i <= 6; ++i)
            loadedLayout().LayoutOpt5Sng[i] = width;
    }
    QStringList printed()
    {
        QStringList out;
        for (const printer::PrintOp& op : rec.texts())
            out << op.text;
        return out;
    }
    // Every piece, in order, joined back to the whole and none parting a letter from its mark.
    void expectWholeClusters(const QString& whole, const QStringList& pieces)
    {
        EXPECT_EQ(pieces.join(QString()), whole);
        qsizetype from = 0;
        for (const QString& p : pieces) {
            EXPECT_FALSE(partsAMark(whole, from, p))
                << p.toStdString() << " in " << pieces.join(u'|').toStdString();
            from += p.size();
        }
    }
};

TEST_F(VoicedMarksTest, VerticalTextDrawsALetterWithItsMarkOnOneLine)
{
    openPreview();
    Print_TextVertical(9, 50, 20, kFluid, false);
    EXPECT_EQ(printed(), (QStringList{QStringLiteral("ﾌﾞ"), QStringLiteral("ﾚ"), QStringLiteral("ｰ"),
                                      QStringLiteral("ｷ"), QStringLiteral("ﾌ"), QStringLiteral("ﾙ"),
                                      QStringLiteral("ｰ"), QStringLiteral("ﾄﾞ")}));
    // One line a drawn character: eight lines, each lower than the one before.
    const auto t = rec.texts();
    for (qsizetype i = 1; i < t.size(); ++i)
        EXPECT_GT(t[i].y1, t[i - 1].y1);
}

TEST_F(VoicedMarksTest, NoCutToAWidthPartsALetterFromItsMark)
{
    openPreview();
    rec.setFontSize(10);
    const double full = rec.textWidth(kPump);
    for (const QString& text : {kFluid, kPump, QStringLiteral("ｶﾞｶﾞｶﾞ"), QStringLiteral("ABﾊﾟ")}) {
        for (double w = 0.5; w < full + 1; w += 0.25) {
            SCOPED_TRACE(text.toStdString() + " " + std::to_string(w));
            QString rest;
            const QString head = Text_FitWidth(text, float(w), rest, 10);
            expectWholeClusters(text, {head, rest});
            if (!rest.isEmpty()) { // the head is the longest whole-cluster head that fits
                EXPECT_GT(rec.textWidth(
                              text.left(head.size() + (Text_PartsCluster(text, head.size() + 1) ? 2 : 1))),
                          w);
            }
        }
    }
}

TEST_F(VoicedMarksTest, ItemFitChainsAndLineSplitsKeepEveryMarkWithItsLetter)
{
    rec.setFontSize(10);
    const double full = rec.textWidth(kFluid);
    for (double w = 1; w < full; w += 0.5) {
        SCOPED_TRACE(w);
        loadItems(float(w));
        openPreview();
        QString rest = kFluid;
        for (int i = 1; i <= 6 && !rest.isEmpty(); ++i)
            rest = Print_ItemFit(QStringLiteral("部品%1").arg(i), rest, false);
        QStringList pieces = printed();
        pieces << rest;
        expectWholeClusters(kFluid, pieces);
        print::appPrinter().abortDoc();
    }
    // Spread over numbered items by a count of characters (3, or 4 on the first): a count that would
    // end on a letter before its mark leaves the letter to the next item.
    loadItems(80);
    for (const auto& [first, line] : {std::pair{0, 1}, std::pair{4, 3}, std::pair{1, 2}, std::pair{2, 2}}) {
        SCOPED_TRACE(std::to_string(first) + "/" + std::to_string(line));
        openPreview();
        Print_ItemLines(kPump, QStringLiteral("部品"), line, first, 0, 0, 0);
        expectWholeClusters(kPump, printed());
        print::appPrinter().abortDoc();
    }
}

TEST(VoicedMarksRule, ClustersAndCutsOfTheRule)
{
    const struct {
        const char* text;
        qsizetype count, cut;
    } cases[] = {
        {"ﾌﾞﾚ", 1, 2}, // the only character keeps its mark rather than printing nothing
        {"ﾚﾌﾞ", 2, 1}, // the letter moves behind the cut with its mark
        {"ﾚﾌﾞ", 3, 3},
        {"ﾌﾞﾌﾟ", 3, 2},
        {"ABC", 2, 2},
        {"ｱﾞ", 9, 2},
        {"ﾞﾞ", 1, 1},   // a mark without a letter is a character of its own
        {"が゛", 1, 1}, // a full-width letter is drawn alone
        {"A𠮷B", 2, 1}, // a surrogate pair is never parted
        {"𠮷B", 1, 2},
        {"A𠮷B", 3, 3},
        {"か\xe3\x82\x99\x41", 1, 2}, // a combining voiced mark stays with its letter (U+3099, then A)
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(Text_ClusterCut(text, c.count), c.cut) << c.text;
    }
    EXPECT_EQ(
        Text_Clusters(QStringLiteral("Aﾊﾟﾊﾞﾞ")),
        (QStringList{QStringLiteral("A"), QStringLiteral("ﾊﾟ"), QStringLiteral("ﾊﾞ"), QStringLiteral("ﾞ")}));
}

} // namespace
} // namespace lm::test
