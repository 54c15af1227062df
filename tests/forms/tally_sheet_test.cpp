// The premium tally sheet: the print run of one document per sheet with its questions, what each sheet
// prints where (read back from the PDF files), the strokes over the totals of every sheet but the last,
// the addressee without an insurer and the colours of form and data.
#include "tally_fixture.h"

#include "forms/insurance/tally_sheet.h"
#include "platform/printer/recording_device.h"
#include "print/print_cuts.h"
#include "print/print_target.h"

namespace lm::test::tally_sheet_test
{
namespace
{

using namespace lm::forms;

// Forty-five contracts of one insurer give a tally of three sheets, the number the page marks
// "(1/3)" to "(3/3)" rely on. Changing the contract count changes the marks, the fee total and the
// last certificate that the tests expect.
class TallySheetTest : public TallyTest
{
protected:
    void SetUp() override
    {
        TallyTest::SetUp();
        contracts(45);
        // Building the tally reads the databases at once, so the contracts must be in place first.
        // The empty filter takes in both files: 6 contracts (every seventh of 45) from the shop's
        // database and 39 from the other.
        t = tally({});
        insurer.name = QStringLiteral("あおば損害保険");
        insurer.addressee = QStringLiteral("あおば損害保険株式会社");
        insurer.agency = QStringList{QStringLiteral("品川支社"), QStringLiteral("営業一課"),
                                     QStringLiteral("A7788120"), QStringLiteral("0100")};
        // The sheet keeps pointers to the fixture's own tally and insurer, so a test that
        // reassigns `t` or edits `insurer` changes what is printed without setting the sheet up
        // again.
        sheet.tally = &t;
        sheet.insurer = &insurer;
        sheet.remitDate = TallySheet_DateText(QDate(2024, 6, 10));
    }
    // The words of every sheet printed, by the sheet's page mark ("(2/3)" gives 2).
    QMap<int, QVector<PdfWord>> sheets()
    {
        QMap<int, QVector<PdfWord>> out;
        for (const QString& pdf : pdfs()) {
            QVector<PdfWord> words;
            EXPECT_TRUE(pdfWords(pdf, words));
            // The key comes from the printed mark and not from the file order. One digit is read,
            // and the total must be 3, so a PDF without such a mark is left out and shows up as a
            // missing key.
            for (const PdfWord& w : words)
                if (w.text.startsWith(u'(') && w.text.endsWith(QStringLiteral("/3)")))
                    out[w.text.mid(1, 1).toInt()] = words;
        }
        return out;
    }
    // Matches a whole word exactly and returns the first hit, or null. The pointer goes into
    // `words`, which must outlive it.
    static const PdfWord* find(const QVector<PdfWord>& words, const QString& text)
    {
        for (const PdfWord& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }
    // Compares the word's left and top edges, converted from points to millimetres, with a
    // tolerance of 0.6 mm across and 0.8 mm down. Right-aligned values need their xMax checked
    // instead.
    static const PdfWord* at(const QVector<PdfWord>& words, double xMm, double yMm, const QString& text)
    {
        for (const PdfWord& w : words)
            if (w.text == text && qAbs(ptToMm(w.xMin) - xMm) <= 0.6 && qAbs(ptToMm(w.yMin) - yMm) <= 0.8)
                return &w;
        return nullptr;
    }
    TallyData t;
    TallyInsurer insurer;
    TallySheet sheet;
};

TEST_F(TallySheetTest, PrintsOneDocumentPerSheetWithTheTotalsOnTheLast)
{
    // The first contract's holder is longer than its column.
    exec(dbname::Kakushu, QStringLiteral("F保険"),
         QStringLiteral("UPDATE %T SET 保険契約者2 = ? WHERE 証明書番号2 = 'C001'"),
         {QStringLiteral("一二三四五六七八九十上下")});
    // The tally made in SetUp still holds the old holder name, so it is read again after the
    // update.
    t = tally({});
    // Six remarks lines meet four slots, so the last two must be reported as cut. The second text
    // is the spoiled certificate number, looked for at 19/185 mm below.
    t.PageTexts[0][0] = QStringLiteral("備考一\r\n備考二\r\n備考三\r\n備考四\r\n備考五\r\n備考六");
    t.PageTexts[0][1] = QStringLiteral("S-0001");
    t.summary.TransferFee = 0;
    // The remittance is derived from the summary, so it is worked out again once the transfer fee
    // is set.
    Tally_Remit(t.summary);
    prompter.answer(AnsOk);
    EXPECT_EQ(TallySheet_PrintRun(sheet).end, ScreenEnd::Stay);
    // The remarks past the fourth line find no slot: the print names them after the first sheet.
    ASSERT_EQ(prompter.asked.size(), 4);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("自賠責保険料集計表 印字確認"));
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("自賠責保険料集計表(1枚目)を印字します。\n"
                                                     "ﾌﾟﾘﾝﾀに用紙(A4ｻｲｽﾞ)をｾｯﾄし印字可状態にして下さい。"));
    EXPECT_EQ(prompter.asked[1].title, print::PrintCuts_Title());
    EXPECT_TRUE(prompter.asked[1].text.contains(
        QStringLiteral("・備考：「備考一備考二備考三備考四」の後の「備考五備考六」")))
        << prompter.asked[1].text.toStdString();
    EXPECT_TRUE(prompter.asked[2].text.startsWith(QStringLiteral("2枚目の自賠責保険料集計表を印字します。")));
    EXPECT_TRUE(prompter.asked[3].text.startsWith(QStringLiteral("3枚目の")));
    ASSERT_EQ(pdfs().size(), 3) << "one print job per sheet";
    const auto words = sheets();
    ASSERT_EQ(words.keys(), (QList<int>{1, 2, 3}));

    // `words` is const, so indexing it yields a copy that this reference keeps alive; pointers
    // from `find` and `at` stay valid as long as `first` does.
    const QVector<PdfWord>& first = words[1];
    EXPECT_TRUE(at(first, 170, 22, QStringLiteral("(1/3)")));
    EXPECT_TRUE(find(first, QStringLiteral("一二三四五六七八九十"))) << "a holder prints its first 10";
    EXPECT_FALSE(find(first, QStringLiteral("一二三四五六七八九十上下")));
    EXPECT_TRUE(at(first, 19, 185, QStringLiteral("S-0001")));
    for (const char* r : {"備考一", "備考二", "備考三", "備考四"})
        EXPECT_TRUE(find(first, QString::fromUtf8(r))) << r;
    EXPECT_FALSE(find(first, QStringLiteral("備考五")));
    EXPECT_TRUE(at(first, 22, 35, QStringLiteral("あおば"))) << "the formal name, then 御中";
    EXPECT_TRUE(find(first, QStringLiteral("損害保険株式会社")));
    EXPECT_TRUE(find(first, QStringLiteral("御中")));
    EXPECT_TRUE(at(first, 42, 243, QStringLiteral("品川支社")));
    EXPECT_TRUE(at(first, 60, 228.5, QStringLiteral("令和")));
    // 45 contracts at a fee of 1600 make 72,000.
    EXPECT_FALSE(find(first, QStringLiteral("72,000"))) << "the agent fee is on the last sheet only";

    const QVector<PdfWord>& last = words[3];
    const QString remittance = vb::Format(double(t.summary.NetPremium), QStringLiteral("##,###,##0"));
    const PdfWord* amount = nullptr;
    // The amount is picked by its text and its height on the page, because the same figure may
    // stand elsewhere on the sheet and its left edge depends on the number of digits.
    for (const PdfWord& w : last)
        if (w.text == remittance && qAbs(ptToMm(w.yMin) - 190.5) <= 0.8)
            amount = &w;
    ASSERT_TRUE(amount) << "a transfer fee of 0 remits the net premium";
    EXPECT_NEAR(ptToMm(amount->xMax), 188, 0.6) << "right-aligned at 188";
    EXPECT_TRUE(at(last, 161, 190.5, QStringLiteral("¥"))) << "the yen sign, not a backslash";
    EXPECT_TRUE(find(last, QStringLiteral("72,000")));
    EXPECT_TRUE(find(last, QStringLiteral("C045")));
    EXPECT_FALSE(find(last, QStringLiteral("\\")));
}

TEST_F(TallySheetTest, EveryValueStaysInItsBoxAtItsWidest)
{
    // The widest values: a formal name of forty characters, remarks lines of forty, agency lines and
    // spoiled certificates wider than their columns; the sheet drawn on the recording target.
    insurer.addressee = QString(40, u'損');
    insurer.agency =
        QStringList{QString(30, u'う'), QString(30, u'え'), QString(30, u'お'), QString(30, u'か')};
    // Each remarks line has a letter of its own, as do the addressee, the agency lines and the
    // certificate, so the first character of a drawn text tells below which value it belongs to.
    t.PageTexts[0][0] = QString(40, u'あ') + QStringLiteral("\r\n") + QString(40, u'い');
    t.PageTexts[0][1] = QString(40, u'S');
    printer::RecordingDevice rec;
    print::usePreviewTarget(rec);
    ASSERT_TRUE(TallySheet_Select());
    Page_Print(sheet, 1);
    // The recorded page stays in `rec`, so the printer target is put back before the checks, where
    // a failed assertion would leave the test early.
    print::usePrinterTarget();
    ASSERT_EQ(rec.finished().size(), 1);
    const printer::PrintPage& page = rec.finished().at(0);
    // The right edge is the start of the text plus its width measured in the style it was drawn
    // with, so a reduced font size counts.
    const auto right = [](const printer::PrintOp& op) {
        return op.x1 + printer::measureTextWidth(op.style, op.text);
    };
    QString remarks;
    int agency = 0;
    for (const printer::PrintOp& op : page) {
        if (op.kind != printer::PrintOp::Text || op.text.isEmpty())
            continue;
        if (op.text.startsWith(u'損')) {
            EXPECT_LT(right(op), 160) << "the addressee ends before the No. box";
            EXPECT_GE(op.style.fontSize, 9);
        }
        if (op.text.contains(QStringLiteral("送")) && op.text.contains(QStringLiteral("額"))) {
            EXPECT_LT(right(op), 160) << "the caption ends before the amount column";
        }
        if (op.text.startsWith(u'あ') || op.text.startsWith(u'い')) {
            EXPECT_LT(right(op), 190) << "a remarks line inside the frame";
            // Pieces are joined in drawing order, so a lost, doubled or misplaced character makes
            // the comparison after the loop fail.
            remarks += op.text;
        }
        if (op.text.startsWith(u'う') || op.text.startsWith(u'え') || op.text.startsWith(u'お') ||
            op.text.startsWith(u'か')) {
            EXPECT_LT(right(op), 111) << "an agency line before the seal";
            ++agency;
        }
        if (op.text.startsWith(u'S')) {
            EXPECT_LT(right(op), 83) << "a spoiled certificate before the seal column";
        }
    }
    // Wrapped lines keep every character of the two remarks lines.
    EXPECT_EQ(remarks, QString(40, u'あ') + QString(40, u'い'));
    // Four texts for four lines: each agency line is drawn once and in one piece, unlike the
    // remarks, which may wrap.
    EXPECT_EQ(agency, 4);
}

TEST_F(TallySheetTest, StrokesCancelTheTotalsOfEverySheetButTheLast)
{
    printer::RecordingDevice rec;
    print::usePreviewTarget(rec);
    sheet.insurer = nullptr;
    // Counts lines of width 3 that match one of two diagonals exactly: 17/178.5 to 99/167.5 and
    // 99/195 to 190/167.5. A stroke drawn from the other end would not count.
    auto strokes = [](const printer::PrintPage& page) {
        int n = 0;
        for (const printer::PrintOp& op : page)
            n += op.kind == printer::PrintOp::Line && op.style.drawWidth == 3 &&
                 ((op.x1 == 17 && op.y1 == 178.5 && op.x2 == 99 && op.y2 == 167.5) ||
                  (op.x1 == 99 && op.y1 == 195 && op.x2 == 190 && op.y2 == 167.5));
        return n;
    };
    for (int page = 1; page <= 3; ++page) {
        ASSERT_TRUE(TallySheet_Select());
        // The return value is true only for the last of the three sheets.
        EXPECT_EQ(Page_Print(sheet, page), page == 3);
        // One finished page in every pass, not a growing list, so index 0 is the sheet just drawn.
        ASSERT_EQ(rec.finished().size(), 1);
        const printer::PrintPage& p = rec.finished()[0];
        EXPECT_EQ(strokes(p), page < 3 ? 2 : 0) << page;
        bool addressee = false, agency = false;
        for (const printer::PrintOp& op : p) {
            if (op.kind != printer::PrintOp::Text)
                continue;
            // The blanks and 御中 must arrive as a single text, compared in full. The flags gather
            // over the page because either text may come at any point in it.
            addressee |= op.text == QString(30, u' ') + QStringLiteral("御中");
            agency |= op.text == QStringLiteral("品川支社");
            if (op.text == QStringLiteral("小      計      件      数")) {
                EXPECT_EQ(op.style.color, QColor(Qt::black)) << "the form in black";
            }
            // The page mark, recognised by its brackets, stands for the data here, as the subtotal
            // caption above stands for the form.
            if (op.text.startsWith(u'(') && op.text.endsWith(u')')) {
                EXPECT_EQ(op.style.color, QColor(Qt::blue)) << "the data in the preview's blue";
            }
        }
        EXPECT_TRUE(addressee) << "no insurer: thirty blanks before 御中";
        // `insurer` still holds the agency lines, but the sheet's pointer is null, so none of them
        // may appear.
        EXPECT_FALSE(agency);
    }
    print::usePrinterTarget();
}

TEST_F(TallySheetTest, ACancelledFirstQuestionPrintsNothing)
{
    prompter.answer(AnsCancel);
    // A cancelled run ends with the same Stay as a completed one, so only the absence of PDF files
    // shows that nothing was printed.
    EXPECT_EQ(TallySheet_PrintRun(sheet).end, ScreenEnd::Stay);
    EXPECT_TRUE(pdfs().isEmpty());
}

} // namespace
} // namespace lm::test::tally_sheet_test
