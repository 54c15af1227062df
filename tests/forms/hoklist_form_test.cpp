// The premium tally screen through its widgets: opened by its registered name, a search clicked, the grid
// and the page fields, texts typed on one page kept across page switches and printed, the insurer typed
// into the combo, and the preview with its buttons.
#include "tally_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "forms/insurance/ui/HokListForm.h"
#include "forms/ui/form_screens.h"
#include "print/box_limits.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace lm::test
{
namespace
{

// Drives the real widgets, where the snapshot rules alone would not show a control that is wired
// wrongly. A test calls contracts() before openForm(), then clicks and types as a clerk would and
// compares what the widgets, the snapshot and the PDF files hold.
class HokListFormTest : public TallyTest
{
protected:
    void SetUp() override
    {
        TallyTest::SetUp();
        forms::registerScreens(screens);
    }
    // The form goes first, while its registration and the fixture's set-up still stand. Posting
    // the deferred deletes by hand clears objects released with deleteLater, which would otherwise
    // outlive the test.
    void TearDown() override
    {
        delete form.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screen_Unregister(screens, ScreenId::HokListForm);
        TallyTest::TearDown();
    }
    void openForm()
    {
        form = loadShown<forms::HokListForm>(QStringLiteral("HokListForm"));
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->filled());
    }
    // Reads the model's display text, so amounts compare as shown, with yen sign and grouping. A
    // cell without data gives an empty string.
    QString gridText(int row, int column) const
    {
        QAbstractItemModel* m = form->TDBGrid1->model();
        return m->data(m->index(row, column)).toString();
    }
    // Becomes null when the form is destroyed elsewhere, so the delete in TearDown cannot hit it
    // twice.
    QPointer<forms::HokListForm> form;
};

TEST_F(HokListFormTest, SearchesPagesAndPrintsWithTheTextsOfEachPage)
{
    // At 20 rows a page, 25 contracts give two pages: C001 to C020, then C021 to C025.
    contracts(25);
    openForm();
    EXPECT_FALSE(form->SSCommand3[0]->isEnabled());
    // The opening period is seven days, 28 May to 3 June; the test replaces it with all of June
    // before searching.
    EXPECT_EQ(form->ImDate1[0]->Value().toDate(), QDate(2024, 5, 28));
    form->ImDate1[0]->setValue(QDate(2024, 6, 1));
    form->ImDate1[1]->setValue(QDate(2024, 6, 30));
    form->SSCommand1[0]->click();
    ASSERT_TRUE(form->SSCommand3[0]->isEnabled());
    EXPECT_EQ(form->SSFrame1[0]->title(), QStringLiteral("【 集計-1/2ﾍﾟｰｼﾞ 】"));
    EXPECT_EQ(form->TDBGrid1->model()->rowCount(), 20);
    EXPECT_EQ(gridText(0, 0), QStringLiteral("C001"));
    EXPECT_EQ(gridText(0, 3), QStringLiteral("¥10,001"));
    EXPECT_EQ(gridText(1, 5), QStringLiteral("¥20,003"));
    // The totals fields are enabled on the last page only, and this is page 1 of 2.
    EXPECT_FALSE(form->ImNumber1[4]->isEnabled());

    form->remarks->setPlainText(QStringLiteral("一頁目\n二行目"));
    static_cast<ImText*>(form->ImText1[1])->setText(QStringLiteral("S-1"));
    form->SSCommand2[0]->click();
    EXPECT_EQ(gridText(0, 0), QStringLiteral("C021"));
    // Page 2 holds five contracts in rows 0 to 4, so row 5 is blank.
    EXPECT_EQ(gridText(5, 0), QString());
    EXPECT_TRUE(form->remarks->toPlainText().isEmpty());
    EXPECT_TRUE(form->ImNumber1[4]->isEnabled());
    // The total counts all 25 contracts, not the five on this page.
    EXPECT_EQ(form->ImNumber1[1]->Value().toDouble(), 25);
    form->SSCommand2[1]->click();
    EXPECT_EQ(form->remarks->toPlainText(), QStringLiteral("一頁目\n二行目"));
    // The widget separates lines with a bare line feed, the stored page text with CR LF.
    EXPECT_EQ(form->pageText(0), QStringLiteral("一頁目\r\n二行目"));

    // Texts typed just before the run are stored first.
    static_cast<ImText*>(form->ImText1[2])->setText(QStringLiteral("S-2"));
    // Queued before the click, because the run asks and prints before click() returns.
    prompter.answer(AnsOk);
    form->SSCommand3[0]->click();
    // One file a page. The list is sorted by path, and the first file must hold page 1's texts.
    ASSERT_EQ(pdfs().size(), 2);
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(pdfs().first(), words));
    QStringList texts;
    for (const PdfWord& w : words)
        texts << w.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("S-1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("S-2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("二行目")));
    EXPECT_EQ(form->snapshot().tally.page, 1) << "printing leaves the page shown";
}

// The remarks print a line a slot of the sheet: a paste of more and longer lines than the slots hold keeps
// the lines they hold, each line's head, and says what it cut.
TEST_F(HokListFormTest, TheRemarksTakeTheLinesTheSheetPrints)
{
    openForm();
    // Taken from the table of printed boxes, so the test follows a change of the sheet's limits.
    const print::BoxLimit limit = print::Box_Limit(print::Box::TallyRemarks);
    form->remarks->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringList(limit.lines + 2, QString(40, QChar(0x3042))).join(u'\n'));
    QTest::keyClick(form->remarks, Qt::Key_V, Qt::ControlModifier);
    const QString kept = QStringList(limit.lines, QString(limit.chars, QChar(0x3042))).join(u'\n');
    // The cut may come after the key event, so the test waits up to five seconds for the exact
    // text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->remarks->toPlainText() == kept; }, 5000))
        << form->remarks->toPlainText().size() << " characters kept";
    ASSERT_FALSE(prompter.statuses.isEmpty());
    EXPECT_TRUE(prompter.statuses.last().text.contains(
        QStringLiteral("この欄(1行%1文字・%2行まで印字)").arg(limit.chars).arg(limit.lines)))
        << prompter.statuses.last().text.toStdString();
}

TEST_F(HokListFormTest, ATypedInsurerNameIsChosenAndThePreviewPagesThroughTheSheets)
{
    // Makes three sheets of 20, 20 and 5 rows.
    contracts(45, QStringLiteral("みどり海上火災保険"));
    openForm();
    // Switches on the automatic search, which needs a period and an insurer; the insurer comes
    // last here and sets it off.
    form->SSCheck1->setChecked(true);
    form->ImDate1[0]->setValue(QDate(2024, 6, 1));
    form->ImDate1[1]->setValue(QDate(2024, 6, 30));
    form->Combo1->setFocus();
    // Sets the text alone and picks no list entry, so the choice must come from matching the full
    // name on leaving.
    form->Combo1->lineEdit()->setText(QStringLiteral("みどり海上火災保険"));
    form->SSCommand1[1]->setFocus(); // leaving the list takes the typed name and searches
    QApplication::processEvents();
    EXPECT_EQ(form->snapshot().insurer, 0);
    EXPECT_EQ(form->ImText2->toPlainText(), QStringLiteral("東京支店\n第二課\nK0021345\n0001"));
    ASSERT_EQ(form->snapshot().tally.RowCount, 45) << "period and insurer given: searched at once";

    form->SSCommand3[2]->click();
    Preview* p = form->preview();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shownPages().size(), 1);
    // Finds the sheet number among the drawing operations of the page now shown. It is read anew
    // at each call, since paging replaces those operations.
    auto pageMark = [p] {
        for (const printer::PrintOp& op : p->shownPages()[0])
            if (op.kind == printer::PrintOp::Text && op.text.startsWith(u'('))
                return op.text;
        return QString();
    };
    EXPECT_EQ(pageMark(), QStringLiteral("(1/3)"));
    // The signal's number tells the button: 0 goes back, 1 goes forward, 2 ends the preview.
    Q_EMIT p->PrevBtnClick(0);
    EXPECT_EQ(pageMark(), QStringLiteral("(1/3)")) << "no sheet before the first";
    Q_EMIT p->PrevBtnClick(1);
    Q_EMIT p->PrevBtnClick(1);
    EXPECT_EQ(pageMark(), QStringLiteral("(3/3)"));
    Q_EMIT p->PrevBtnClick(1);
    EXPECT_EQ(pageMark(), QStringLiteral("(3/3)")) << "no sheet after the last";
    Q_EMIT p->PrevBtnClick(2);
    EXPECT_EQ(print::printState().PrtPreview, 0) << "the printer is the target again";
    EXPECT_TRUE(pdfs().isEmpty());
}

} // namespace
} // namespace lm::test
