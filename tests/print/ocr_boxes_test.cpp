// OCR character boxes on a test sheet: filling, reading back, number fields and printing rows.
#include "print/ocr_boxes.h"
#include "print_fixture.h"

#include <QVector>
#include <stdexcept>

namespace lm::test
{
namespace
{

using namespace print;

// A sheet with 120 boxes, panels and labels, as the OCR forms have them.
class TestSheet : public OcrSheet
{
public:
    QString formName() const override { return QStringLiteral("OCRForm1"); }
    QString imText1(int i) const override { return fields.value(check(i)); }
    QVector<QString> fields = QVector<QString>(120);
    QString imText2(int i) const override { return boxes.at(check(i)); }
    void setImText2(int i, const QString& t) override { boxes[check(i)] = t; }
    QString SSPanel2(int i) const override { return panels.at(check(i)); }
    void setSSPanel2(int i, const QString& c) override { panels[check(i)] = c; }
    quint32 Label3(int i) const override { return labels.at(check(i)); }
    void setLabel3(int i, quint32 c) override { labels[check(i)] = c; }

    QString panelRow(int first, int n) const
    {
        // Joins the panels as they are: an empty panel adds nothing and would shorten the row,
        // while a panel holding a blank keeps its place.
        QString out;
        for (int i = first; i < first + n; ++i)
            out += panels[i];
        return out;
    }
    // Gives sheet indexes, not offsets from first: a mark on the sixth label of a row starting at
    // 60 is reported as 65.
    QVector<int> marked(int first, int n) const
    {
        QVector<int> out;
        for (int i = first; i < first + n; ++i)
            if (labels[i] != kLabelWhite)
                out.append(i);
        return out;
    }
    // Boxes start with an x so that a box that was emptied can be told from one that was never
    // written.
    QVector<QString> boxes = QVector<QString>(120, QStringLiteral("x"));
    QVector<QString> panels = QVector<QString>(120);
    QVector<quint32> labels = QVector<quint32>(120, kLabelWhite);

private:
    // Throws like a form that lacks the control, so a fill that runs past the last box becomes
    // visible to a test.
    static int check(int i)
    {
        if (i < 0 || i >= 120)
            throw std::out_of_range("no such control");
        return i;
    }
};

class OcrBoxesTest : public PrintFixture
{
protected:
    TestSheet sheet;
};

TEST_F(OcrBoxesTest, BoxesSqueezeBlanksAndLeaveBlankBoxesEmpty)
{
    // The two blanks in the middle become one, which leaves five characters for six boxes; the
    // sixth is emptied as well.
    Ocr_FillBoxes(sheet, QStringLiteral("ABC  D"), 6, 10);
    EXPECT_EQ(sheet.boxes.mid(10, 6),
              (QVector<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString(),
                                QStringLiteral("D"), QString()}));
    // The second argument picks the controls to read: 0 the text boxes, 1 the panels. Empty boxes
    // come back as blanks, so positions are kept.
    EXPECT_EQ(Ocr_BoxesToText(sheet, 0, 10, 6), QStringLiteral("ABC D "));
    Ocr_ClearBoxes(sheet, 2, 10);
    EXPECT_EQ(Ocr_BoxesToText(sheet, 0, 10, 3), QStringLiteral("  C"));
    // Three boxes from 118 reach 120, which does not exist. It throws although AB needs only two,
    // because the remaining box is written too.
    EXPECT_THROW(Ocr_FillBoxes(sheet, QStringLiteral("AB"), 3, 118), std::out_of_range);
}

TEST_F(OcrBoxesTest, AddressFieldCompactsTheLotNumberAndMarksItsSigns)
{
    QString code = QStringLiteral("131010001"), chome = QStringLiteral("1"),
            number = QStringLiteral("12-3   ﾋﾞﾙ");
    // The boxes follow one another from 20: twelve for the code, two for the 丁目 at 32 and eight
    // for the number at 34. The labels from 60 belong to the number only.
    Ocr_FillBoxesNum(sheet, code, chome, number, 8, 20, 60, 0x0000FF);
    EXPECT_EQ(code, QStringLiteral("131010001   "));
    EXPECT_EQ(chome, QStringLiteral("1 "));
    // The ten characters typed are too long for eight boxes, so the run of three blanks shrinks to
    // one.
    EXPECT_EQ(number, QStringLiteral("12-3 ﾋﾞﾙ")); // eight characters: the length
    EXPECT_EQ(sheet.boxes[20], QStringLiteral("1"));
    EXPECT_EQ(sheet.boxes[29], QString()); // code padding
    EXPECT_EQ(sheet.boxes[34], QStringLiteral("1"));
    // Only the three kana are marked. The hyphen at 62 and the blank at 64 stay white.
    EXPECT_EQ(sheet.marked(60, 8), (QVector<int>{65, 66, 67}));
    EXPECT_EQ(sheet.labels[65], 0x0000FFu);

    QString keep = QStringLiteral("5  6"), c2, h2;
    TestSheet untouched;
    // A first box of -1 adjusts the strings and leaves the sheet alone. The text fits into six
    // characters, so its double blank stays and it is only padded.
    Ocr_FillBoxesNum(untouched, c2, h2, keep, 6, -1, 0, kLabelMarked);
    EXPECT_EQ(keep, QStringLiteral("5  6  "));
    EXPECT_EQ(untouched.boxes, TestSheet().boxes);

    Ocr_ClearBoxesAll(sheet, 8, 20, 60);
    // 22 is the whole field: 12 for the code, 2 for the 丁目 and 8 for the number.
    EXPECT_EQ(Ocr_BoxesToText(sheet, 0, 20, 22), QString(22, u' '));
    EXPECT_TRUE(sheet.marked(60, 8).isEmpty());
}

// One call of Ocr_NumberBoxes with its expected panels and marks. The members stand in another
// order than the parameters of that function, so a new case must follow the order here.
struct NumberCase {
    const char16_t* text;
    int kind, digitMode, alignment, digits, digitsOnly;
    const char16_t* shown;
    QVector<int> marked;
};

TEST_F(OcrBoxesTest, ChassisNumbersFollowTheRulesOfTheirKind)
{
    // The first case is put in capitals and loses its hyphen; the fifth loses its leading zeros,
    // keeps the hyphen and ends at the right edge. The second keeps just the seven digits after
    // the hyphen, while AB-12C gives seven blanks.
    const NumberCase cases[] = {
        {u"abc-0012", 4, 0, 0, 23, 0, u"ABC0012                ", {0, 1, 2}},
        {u"XZ100-0012345", 6, 0, 2, 7, 1, u"0012345", {}},
        {u"AB-12C", 10, 0, 2, 7, 1, u"       ", {}},
        {u"ab1", 8, 2, 0, 20, 0, u"                 AB1", {17, 18}},
        {u"0012-34", 7, 1, 1, 20, 0, u"               12-34", {}},
        {u"ABC", 99, 0, 0, 7, 0, u"", {}},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        // Each case needs a new sheet, or panels and marks left by the case before would show up
        // in its result.
        TestSheet s;
        Ocr_NumberBoxes(QString::fromUtf16(c.text), s, 0, c.digits, c.alignment, c.digitMode, c.kind,
                        c.digitsOnly);
        const QString shown = QString::fromUtf16(c.shown);
        // For the unknown kind 99 the expected text is empty, so this compares no panels and the
        // check of the marks decides.
        EXPECT_EQ(s.panelRow(0, int(shown.size())), shown);
        // Looks at 30 labels although the longest field has 23, so that a mark set beyond the
        // field is noticed.
        EXPECT_EQ(s.marked(0, 30), c.marked);
    }
}

TEST_F(OcrBoxesTest, DigitPanelsMarkLettersAndHyphens)
{
    Ocr_DigitPanels(QStringLiteral("30A"), sheet, 0, 50);
    EXPECT_EQ(sheet.marked(50, 3), (QVector<int>{52}));
    Ocr_DigitPanels(QStringLiteral("3-1"), sheet, 0, 50);
    // The sheet still carries the mark at 52 from the first call, so this also shows that old
    // marks are taken back. Unlike in the address field, a hyphen is marked here.
    EXPECT_EQ(sheet.marked(50, 3), (QVector<int>{51}));
    EXPECT_EQ(Ocr_BoxesToText(sheet, 1, 0, 4), QStringLiteral("3-1 "));
}

TEST_F(OcrBoxesTest, CharBoxesFillTextOrCaptionAndColourLabels)
{
    QStringList set;
    // Records each write as index, value and T or C, which tells whether the value went in as text
    // or as a caption. The name of the controls decides that: imText1 gives T, SSPanel3 gives C.
    const OcrControls texts{QStringLiteral("imText1"), [&set](int i, const QString& v, bool asText) {
                                set << QStringLiteral("%1:%2:%3")
                                           .arg(i)
                                           .arg(v)
                                           .arg(asText ? QStringLiteral("T") : QStringLiteral("C"));
                            }};
    QVector<quint32> colours(3);
    const OcrLabels labels{[&colours](int i, quint32 c) {
        colours.at(i);
        colours[i] = c;
    }};
    Ocr_FillCharBoxes(QStringLiteral("1A"), 4, texts, 5, &labels, 1); // label 3 and 4 are missing: ignored
    // Boxes beyond the text receive a blank rather than an empty string.
    EXPECT_EQ(set, (QStringList{QStringLiteral("5:1:T"), QStringLiteral("6:A:T"), QStringLiteral("7: :T"),
                                QStringLiteral("8: :T")}));
    EXPECT_EQ(colours[1], kLabelWhite);
    EXPECT_EQ(colours[2], kLabelMarked);
    set.clear();
    Ocr_FillCharBoxes(QStringLiteral("9"), 1, OcrControls{QStringLiteral("SSPanel3"), texts.set}, 0);
    EXPECT_EQ(set, QStringList{QStringLiteral("0:9:C")});
}

TEST_F(OcrBoxesTest, RowsPrintOneCharacterPerBoxAndBarsUnderMarkedBoxes)
{
    writeLayout(QStringLiteral("OCR1"), QStringLiteral("車台番号,12,20,100\r\n車台マーク,12,20,106\r\n"));
    Layout_Load(QStringLiteral("OCR1"), false);
    openPreview(1, 2);
    // Fills the panels and marks the labels of A and B; both the row of characters and the bars
    // below are printed from this state.
    Ocr_NumberBoxes(QStringLiteral("AB12"), sheet, 0, 23, 0, 0, 4);
    const QString row = Ocr_BoxesToText(sheet, 1, 0, 23);
    Ocr_PrintBoxes(QStringLiteral("車台番号"), row, 6, 4);
    Ocr_PrintMarks(QStringLiteral("車台マーク"), sheet, 0, 6, 23);
    // This item is not in the layout, so it must add nothing to the six operations counted below.
    Ocr_PrintMarks(QStringLiteral("無い"), sheet, 0, 6, 23);
    const auto& ops = rec.pages().first();
    ASSERT_EQ(ops.size(), 6);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(ops[j].text, row.mid(j, 1));
        // The preview offsets move the item from 20, 100 to 21, 98, and each box starts 6 further
        // to the right.
        EXPECT_DOUBLE_EQ(ops[j].x1, 21 + 6 * j);
        EXPECT_DOUBLE_EQ(ops[j].y1, 98);
        EXPECT_DOUBLE_EQ(ops[j].style.fontSize, 12);
    }
    EXPECT_EQ(ops[4].kind, printer::PrintOp::FillBox);
    EXPECT_DOUBLE_EQ(ops[4].x1, 21);
    EXPECT_DOUBLE_EQ(ops[4].y1, 104);
    // A bar is 5 wide and 0.6 high, which leaves a gap of 1 before the next box at 27.
    EXPECT_NEAR(ops[4].x2, 26, 1e-5);
    EXPECT_NEAR(ops[4].y2, 104.6, 1e-5);
    EXPECT_DOUBLE_EQ(ops[5].x1, 27);

    TestSheet clean;
    rec.startDoc();
    Ocr_PrintMarks(QStringLiteral("車台マーク"), clean, 0, 6, 23);
    EXPECT_TRUE(rec.pages().first().isEmpty());
}

TEST_F(OcrBoxesTest, ABoxHoldsOneCharacterAndATextIsCutBetweenCharacters)
{
    // 𠮷 is one character of two UTF-16 units: it fills one box, and 田太郎 follow in the boxes after it.
    const QString name = QStringLiteral("𠮷田太郎");
    Ocr_FillBoxes(sheet, name, 5, 10);
    EXPECT_EQ(sheet.boxes.mid(10, 5),
              (QVector<QString>{QStringLiteral("𠮷"), QStringLiteral("田"), QStringLiteral("太"),
                                QStringLiteral("郎"), QString()}));
    Ocr_FillBoxes(sheet, name, 1, 10);
    EXPECT_EQ(sheet.boxes[10], QStringLiteral("𠮷")) << "cut after the first character, not inside it";
    const QString decomposed = QStringLiteral("か") + QChar(0x3099) + QStringLiteral("ﾀﾞ");
    Ocr_FillBoxes(sheet, decomposed, 4, 20);
    EXPECT_EQ(sheet.boxes.mid(20, 4), (QVector<QString>{QStringLiteral("か") + QChar(0x3099),
                                                        QStringLiteral("ﾀ"), QStringLiteral("ﾞ"), QString()}))
        << "a combining voiced mark stays with its letter; the half-width mark takes its own box";

    QString code = QStringLiteral("131010001"), chome = QStringLiteral("1"), number = QStringLiteral("𠮷12");
    Ocr_FillBoxesNum(sheet, code, chome, number, 4, 30, 60, kLabelMarked);
    // The length of 4 counts characters, not UTF-16 units: 𠮷12 is three characters, so one blank
    // is added although the string already has four units.
    EXPECT_EQ(number, QStringLiteral("𠮷12 "));
    // The number starts at 44, after the twelve code boxes and the two 丁目 boxes from 30.
    EXPECT_EQ(sheet.boxes.mid(44, 4),
              (QVector<QString>{QStringLiteral("𠮷"), QStringLiteral("1"), QStringLiteral("2"), QString()}));
    EXPECT_EQ(sheet.marked(60, 4), (QVector<int>{60}));

    QStringList set;
    const OcrControls panels{QStringLiteral("SSPanel2"), [&set](int, const QString& v, bool) { set << v; }};
    Ocr_FillCharBoxes(QStringLiteral("𠮷A"), 3, panels, 0);
    EXPECT_EQ(set, (QStringList{QStringLiteral("𠮷"), QStringLiteral("A"), QStringLiteral(" ")}));

    writeLayout(QStringLiteral("OCR1"), QStringLiteral("所有者,12,20,100\r\n"));
    Layout_Load(QStringLiteral("OCR1"), false);
    openPreview(1, 2);
    Ocr_PrintBoxes(QStringLiteral("所有者"), name, 6, 4);
    const auto& ops = rec.pages().first();
    ASSERT_EQ(ops.size(), 4);
    EXPECT_EQ(ops[0].text, QStringLiteral("𠮷"));
    EXPECT_EQ(ops[1].text, QStringLiteral("田"));
    EXPECT_DOUBLE_EQ(ops[1].x1, 27) << "田 stands in the second box";
    EXPECT_EQ(ops[3].text, QStringLiteral("郎"));
}

} // namespace
} // namespace lm::test
