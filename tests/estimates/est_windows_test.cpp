// The four windows of the estimate screen driven through their widgets, from the 追加 buttons and the
// double-clicks on the lines to the totals: item registration into the estimate and its master, the
// weight tax of the vehicle, the premium of a class and period, the discount from a final amount, and
// the lines stored non-taxable so that a reload in either tax mode shows the same amounts.

#include "est_form_fixture.h"

#include "controls/ImText.h"
#include "estimates/est_item_entry.h"
#include "estimates/est_masters.h"
#include "estimates/est_stored.h"
#include "store/estimate_tables.h"
#include "support/box_check.h"

#include <QCheckBox>
#include <QMenu>

namespace lm::test
{
namespace
{

class EstWindowsTest : public EstFormTest
{
protected:
    template <typename W> W* child(const char* name) { return form->findChild<W*>(QString::fromUtf8(name)); }
    // The pick list of group g: row `row` taken.
    void take(MitsumoriForm* f, int group, int row)
    {
        QTest::mouseClick(f->SSCommand2[size_t(group)], Qt::LeftButton);
        f->TDBGrid3->selectRow(row);
        QTest::mouseClick(f->SSCommand3[0], Qt::LeftButton);
        QTest::mouseClick(f->SSCommand3[1], Qt::LeftButton);
    }
    int masterRows(int kind, const QString& name)
    {
        int n = 0;
        for (const estimates::EstMasterRow& r : estimates::EstMaster_Rows(kind))
            n += r.cells[1].toString() == name;
        return n;
    }
    void clickBox(const char* name)
    {
        auto* box = child<ImText>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(EstWindowsTest, ItemRegistrationKeepsOneMasterRow)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->SSCommand2[11], Qt::LeftButton); // 追加 of the expenses
    ASSERT_TRUE(f->Picture1[1]->isVisible());
    EXPECT_EQ(f->SSPanel3[1]->text(), QStringLiteral("　諸費用項目追加"));
    EXPECT_FALSE(child<ImNumber>("ImNumber3_1")->isVisible());
    // A blank name adds nothing.
    QTest::mouseClick(f->SSCommand3[2], Qt::LeftButton);
    EXPECT_EQ(prompter.last().title, QStringLiteral("項目追加"));
    for (const char* typed : {"ABC", "ＡＢＣ"}) {
        child<ImText>("ImText3_0")->setText(QString::fromUtf8(typed));
        child<ImNumber>("ImNumber3_0")->setValue(1000);
        QTest::mouseClick(f->SSCommand3[2], Qt::LeftButton);
    }
    EXPECT_EQ(f->screen().model.lineCount[1], 2);
    EXPECT_EQ(f->TDBGrid1[1]->model()->index(1, 1).data().toString(), QStringLiteral("ＡＢＣ"));
    EXPECT_EQ(masterRows(estimates::KindExpense, QStringLiteral("ＡＢＣ")), 1);
    // Tax included at 5 %: 1,050 a line.
    EXPECT_EQ(f->Label2[9]->text(), QStringLiteral("2,100  "));
    QTest::mouseClick(f->SSCommand3[3], Qt::LeftButton);
    EXPECT_FALSE(f->Picture1[1]->isVisible());
    EXPECT_EQ(f->screen().groupBtn, -1);

    // Other maintenance: quantity and unit price are offered; a discount has no flag and a negative range.
    QTest::mouseClick(f->SSCommand2[13], Qt::LeftButton);
    EXPECT_EQ(f->SSPanel3[1]->text(), QStringLiteral("　その他項目追加"));
    EXPECT_TRUE(child<ImNumber>("ImNumber3_1")->isVisible());
    QTest::mouseClick(f->SSCommand3[3], Qt::LeftButton);
    QTest::mouseClick(f->SSCommand2[14], Qt::LeftButton);
    EXPECT_FALSE(child<QCheckBox>("SSCheck3")->isVisible());
    EXPECT_EQ(child<ImNumber>("ImNumber3_0")->MinValue(), -999999);
    // A positive discount typed is refused with a word when it is added, not turned into 0 and added.
    child<ImText>("ImText3_0")->setText(QStringLiteral("テスト値引き甲"));
    auto* amount = child<ImNumber>("ImNumber3_0");
    amount->setFocus();
    QApplication::processEvents();
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("500"));
    prompter.asked.clear();
    QTest::mouseClick(f->SSCommand3[2], Qt::LeftButton);
    // The Part's text, then how a discount is typed (the first line alone before).
    EXPECT_EQ(
        prompter.titledTexts(),
        QStringList{QStringLiteral("入力ｴﾗｰ|入力値が正しくありません。\r\n値引きは「-1000」のように負の金額で"
                                   "入力して下さい｡")});
    EXPECT_EQ(f->screen().model.lineCount[estimates::GrpDiscount], 0);
    EXPECT_EQ(masterRows(estimates::KindDiscount, QStringLiteral("テスト値引き甲")), 0);
    amount->setValue(-500);
    QTest::mouseClick(f->SSCommand3[2], Qt::LeftButton);
    EXPECT_EQ(f->screen().model.lineCount[estimates::GrpDiscount], 1);
}

// After 追加 the window stands empty for the next item, so a second 追加 (Enter on the button kept focused)
// adds nothing twice; 終了 over an item typed and not added asks before it drops it (the line was added
// again, and dropped without a word, before).
TEST_F(EstWindowsTest, AnAddedItemLeavesTheWindowEmptyAndAnItemNotAddedIsAskedFor)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->SSCommand2[10], Qt::LeftButton); // 追加 of the basic fees
    auto* name = child<ImText>("ImText3_0");
    auto* amount = child<ImNumber>("ImNumber3_0");
    name->setText(QStringLiteral("点検基本料"));
    amount->setValue(12000);
    QTest::mouseClick(f->SSCommand3[2], Qt::LeftButton);
    ASSERT_EQ(f->screen().model.lineCount[estimates::GrpBasic], 1);
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(amount->Value().toDouble(), 0.0);
    EXPECT_TRUE(name->hasFocus() || !f->isActiveWindow());
    prompter.asked.clear();
    f->SSCommand3[2]->click(); // as Enter on the button does
    EXPECT_EQ(f->screen().model.lineCount[estimates::GrpBasic], 1) << "the same line was added twice";
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("項目追加"))
        << "a second 追加 is told the name is missing";

    name->setText(QStringLiteral("洗車料"));
    amount->setValue(1500);
    prompter.asked.clear();
    prompter.answer(AnsNo);
    QTest::mouseClick(f->SSCommand3[3], Qt::LeftButton);
    ASSERT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("項目追加|変更を保存しないで終了しますか？")})
        << "an item typed and not added was dropped without a word";
    EXPECT_TRUE(f->Picture1[1]->isVisible());
    EXPECT_EQ(name->text(), QStringLiteral("洗車料"));
    prompter.answer(AnsYes);
    QTest::mouseClick(f->SSCommand3[3], Qt::LeftButton);
    EXPECT_FALSE(f->Picture1[1]->isVisible());
    EXPECT_EQ(f->screen().model.lineCount[estimates::GrpBasic], 1);
    // An empty window closes at once.
    QTest::mouseClick(f->SSCommand2[10], Qt::LeftButton);
    prompter.asked.clear();
    QTest::mouseClick(f->SSCommand3[3], Qt::LeftButton);
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_FALSE(f->Picture1[1]->isVisible());
}

// The registration window's name box takes, in each group, what that group's printed line name holds (the
// table of printed items), as the name is stored (full-width): a paste longer keeps what fits.
TEST_F(EstWindowsTest, TheItemNameTakesWhatItsGroupsLinePrints)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    for (const int group :
         {estimates::GrpBasic, estimates::GrpExpense, estimates::GrpOther, estimates::GrpDiscount}) {
        QTest::mouseClick(f->SSCommand2[size_t(10 + group)], Qt::LeftButton);
        ASSERT_TRUE(f->Picture1[1]->isVisible()) << group;
        auto* name = child<ImText>("ImText3_0");
        for (const bool narrow : {false, true}) {
            name->setFocus();
            name->clear();
            name->insert(narrow ? QString(130, u'A') : BoxOverlong()); // as a paste inserts the clipboard
            const std::string where = "group " + std::to_string(group) + (narrow ? " half-width" : "");
            EXPECT_FALSE(name->text().isEmpty()) << where;
            EXPECT_TRUE(BoxHeldWithinItsItems(estimates::EstItem_Prepare(group).nameBox,
                                              estimates::EstName_Normalize(name->text()), where.c_str()));
        }
        // The name typed and not added: 終了 asks before dropping it.
        prompter.answer(AnsYes);
        QTest::mouseClick(f->SSCommand3[3], Qt::LeftButton);
        ASSERT_FALSE(f->Picture1[1]->isVisible()) << group;
    }
}

// Amounts shown with the tax added say so in their captions (the estimate shows them tax included).
TEST_F(EstWindowsTest, AmountsWithTheTaxAddedSaySo)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->screen().model.taxMode, 0);
    const auto header = [f](int grid, int column) {
        return f->TDBGrid1[size_t(grid)]->model()->headerData(column, Qt::Horizontal).toString();
    };
    EXPECT_EQ(header(estimates::GrpBasic, estimates::col::Amount), QStringLiteral("金  額(税込)"));
    EXPECT_EQ(header(estimates::GrpMaint, estimates::col::MTech), QStringLiteral("技術料(税込)"));
    EXPECT_EQ(header(estimates::GrpMaint, estimates::col::MQty), QStringLiteral("数量"));
    EXPECT_EQ(header(estimates::GrpOther, estimates::col::OPrice), QStringLiteral("単　価(税込)"));
    EXPECT_EQ(f->Label1[13]->text(), QStringLiteral("整備技術料(税込)"));
}

// Every box of その他項目追加 is reached by Tab in its order and takes the click: 数量 among them.
TEST_F(EstWindowsTest, EveryBoxOfTheOtherItemWindowIsReachedByTabAndByClick)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->SSCommand2[13], Qt::LeftButton);
    auto* name = child<ImText>("ImText3_0");
    name->setFocus();
    QApplication::processEvents();
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("ImNumber3_0"), QStringLiteral("ImNumber3_1"),
                                  QStringLiteral("ImNumber3_2"), QStringLiteral("SSCheck3")}));
    // The walk's case: 単価 typed, then a click where 数量 is drawn and a digit. The click goes to whatever
    // the window has at that point, so that a box covered or squeezed out of sight shows; the digit
    // replaces the 0 the box holds (it used to land before it: 「70」).
    auto* quantity = child<ImNumber>("ImNumber3_1");
    auto* price = child<ImNumber>("ImNumber3_2");
    QTest::mouseClick(price, Qt::LeftButton);
    QTest::keyClicks(price, QStringLiteral("4500"));
    QWidget* window = quantity->window();
    ASSERT_GT(quantity->width(), 20);
    const QPoint at = window->mapFromGlobal(quantity->mapToGlobal(quantity->rect().center()));
    QWidget* under = window->childAt(at);
    ASSERT_TRUE(under == quantity || quantity->isAncestorOf(under)) << under->objectName().toStdString();
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window, at));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), quantity);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(quantity->text(), QStringLiteral("7"));
    EXPECT_EQ(price->Value(), QVariant(4500.0));
}

TEST_F(EstWindowsTest, EveryRegistrationWindowOpensTaxed)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    // A statutory fee registered non-taxable among the expenses.
    QTest::mouseClick(f->SSCommand2[11], Qt::LeftButton);
    auto* box = child<QCheckBox>("SSCheck3");
    ASSERT_NE(box, nullptr);
    child<ImText>("ImText3_0")->setText(QStringLiteral("印紙代"));
    child<ImNumber>("ImNumber3_0")->setValue(1100);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->isChecked());
    QTest::mouseClick(f->SSCommand3[2], Qt::LeftButton);
    // Within one opening the tick stays for the next item of the same kind.
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(f->SSCommand3[3], Qt::LeftButton);
    // Labour of the other maintenance: the window opens taxed, and the line bears its tax.
    for (int button : {13, 10}) {
        QTest::mouseClick(f->SSCommand2[size_t(button)], Qt::LeftButton);
        EXPECT_FALSE(box->isChecked()) << button;
        QTest::mouseClick(f->SSCommand3[3], Qt::LeftButton);
    }
    QTest::mouseClick(f->SSCommand2[13], Qt::LeftButton);
    child<ImText>("ImText3_0")->setText(QStringLiteral("ヘッドライト調整"));
    child<ImNumber>("ImNumber3_0")->setValue(2000);
    QTest::mouseClick(f->SSCommand3[2], Qt::LeftButton);
    const estimates::EstModel& m = f->screen().model;
    ASSERT_EQ(m.lineCount[estimates::GrpOther], 1);
    EXPECT_EQ(m.lines[estimates::GrpOther][0][estimates::col::OFlag].toInt(), 0);
    // Tax included at 5 %: the fee shows 2,100 and the estimate comes to it and the untaxed 1,100.
    EXPECT_EQ(f->Label2[9]->text(), QStringLiteral("3,200  "));
}

TEST_F(EstWindowsTest, WeightTaxFromTheVehicleStoredNonTaxable)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    take(f, 1, 0); // 自動車重量税
    auto& v = f->screen().v;
    v.model.・種別 = 2; // a light vehicle first: no one-year box
    doubleClick(f->TDBGrid1[1], 0, 2);
    ASSERT_TRUE(f->Picture1[2]->isVisible());
    EXPECT_FALSE(child<ImText>("ImText3_1")->isVisible());
    EXPECT_EQ(child<ImText>("ImText3_2")->text(), QStringLiteral("レ"));
    EXPECT_EQ(child<ImNumber>("ImNumber3_3")->Value().toInt(), 2 * 3300);
    QTest::mouseClick(f->SSCommand3[5], Qt::LeftButton);
    // A private car of 1,501 kg: four units, two years by default; the one-year box is back.
    v.model.・種別 = 1;
    v.model.車両重量 = 1501;
    doubleClick(f->TDBGrid1[1], 0, 1);
    EXPECT_TRUE(child<ImText>("ImText3_1")->isVisible());
    EXPECT_EQ(child<ImNumber>("ImNumber3_3")->Value().toInt(), 4 * 2 * 4100);
    clickBox("ImText3_1");
    EXPECT_EQ(child<ImText>("ImText3_1")->text(), QStringLiteral("レ"));
    EXPECT_EQ(child<ImText>("ImText3_2")->text(), QStringLiteral(" "));
    EXPECT_EQ(child<ImNumber>("ImNumber3_3")->Value().toInt(), 4 * 1 * 4100);
    clickBox("ImText3_2");
    QTest::mouseClick(f->SSCommand3[4], Qt::LeftButton);
    EXPECT_FALSE(f->Picture1[2]->isVisible());
    EXPECT_EQ(f->TDBGrid1[1]->model()->index(0, 2).data().toString(), QStringLiteral("32,800"));
    EXPECT_EQ(f->Label2[9]->text(), QStringLiteral("32,800  "));
    // Stored with its flag: read back it bears no tax.
    f->Combo1[1]->setCurrentIndex(0);
    ASSERT_TRUE(estimates::EstScreen_Save(f->screen()));
    StoredEstimate e;
    ASSERT_EQ(Estimate_Load(f->screen().estNo, e), DbOk);
    ASSERT_EQ(e.expenses.size(), 1);
    EXPECT_EQ(e.expenses[0].非課税, 1);
    EXPECT_EQ(e.expenses[0].金額, std::optional<int32_t>(32800));
    // Read back in either tax display mode, the line bears no tax and the estimate comes to the same.
    for (int mode : {0, 1}) {
        estimates::EstModel m;
        m.taxMode = mode;
        m.taxRate = 10;
        estimates::EstService svc;
        estimates::EstReload_Lines(m, svc, e);
        EXPECT_DOUBLE_EQ(estimates::cellNumber(m.lines[1][0][estimates::col::Tax]), 0) << mode;
        EXPECT_EQ(m.totals.grandTotal, 32800) << mode;
    }
}

// What a window works with is the screen's state: the line it opened for, the weight-tax kind, rates and
// period, and the insurance rows of the kind chosen.
TEST_F(EstWindowsTest, TheWindowsKeepWhatTheyWorkWithInTheScreensState)
{
    schema::Schema_CreateDatabase(dbFile(QStringLiteral("保険料")), schema::premiumTables());
    exec(QStringLiteral("保険料"), QStringLiteral("M保険料"),
         QStringLiteral(
             "INSERT INTO %T (車種, \"12ヶ月\", \"24ヶ月\", 優先度, 離島識別) VALUES (?, 1, ?, 1, 0)"),
         {QStringLiteral("自家用乗用"), 17650});
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    take(f, 1, 0); // 自動車重量税
    take(f, 1, 1); // 自賠責保険料
    auto& v = f->screen().v;
    v.model.・種別 = 1;
    v.model.車両重量 = 1501;
    doubleClick(f->TDBGrid1[1], 0, 1);
    ASSERT_TRUE(f->Picture1[2]->isVisible());
    const estimates::EstWindows& w = f->screen().windows;
    EXPECT_EQ(w.row, 0);
    EXPECT_FALSE(w.weightTax.kind.light);
    EXPECT_EQ(w.weightTax.rates.privateUse, 4100);
    EXPECT_EQ(w.weightTax.period, 1);
    clickBox("ImText3_1");
    EXPECT_EQ(w.weightTax.period, 0);
    QTest::mouseClick(f->SSCommand3[5], Qt::LeftButton);

    doubleClick(f->TDBGrid1[1], 1, 1);
    ASSERT_TRUE(f->Picture1[3]->isVisible());
    EXPECT_EQ(w.row, 1);
    ASSERT_EQ(w.premiums.size(), 1);
    EXPECT_EQ(w.premiums[0].vehicleClass, QStringLiteral("自家用乗用"));
    QTest::mouseClick(f->SSCommand3[7], Qt::LeftButton);
}

TEST_F(EstWindowsTest, AFailedRateReadClosesOnlyTheWindow)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    take(f, 1, 0);
    exec(QStringLiteral("各種マスター"), QStringLiteral("M重量税"), QStringLiteral("DROP TABLE %T"));
    doubleClick(f->TDBGrid1[1], 0, 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("概算見積書印字"));
    EXPECT_FALSE(f->Picture1[2]->isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(f->closed());
    EXPECT_EQ(f->screen().model.lineCount[1], 1);
}

TEST_F(EstWindowsTest, PremiumOfTheChosenClassAndPeriod)
{
    schema::Schema_CreateDatabase(dbFile(QStringLiteral("保険料")), schema::premiumTables());
    const auto premium = [this](const QString& kind, int island, int32_t m24) {
        exec(QStringLiteral("保険料"), QStringLiteral("M保険料"),
             QStringLiteral(
                 "INSERT INTO %T (車種, \"12ヶ月\", \"24ヶ月\", 優先度, 離島識別) VALUES (?, 1, ?, 1, ?)"),
             {kind, m24, island});
    };
    premium(QStringLiteral("自家用乗用"), 0, 17650);
    premium(QStringLiteral("自家用乗用"), 1, 9000);
    premium(QStringLiteral("軽自動車"), 1, 8000);
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    take(f, 1, 1); // 自賠責保険料
    doubleClick(f->TDBGrid1[1], 0, 1);
    ASSERT_TRUE(f->Picture1[3]->isVisible());
    auto* classes = child<CSComboBox>("CSComboBox3_0");
    auto* periods = child<CSComboBox>("CSComboBox3_1");
    auto* kinds = child<CSComboBox>("CSComboBox3_2");
    auto* amount = child<ImNumber>("ImNumber3_4");
    EXPECT_EQ(kinds->currentIndex(), 0);
    ASSERT_EQ(classes->count(), 1); // the mainland's classes
    classes->setCurrentIndex(0);
    periods->setCurrentIndex(3); // 24ヶ月
    EXPECT_EQ(amount->Value().toInt(), 17650);
    // Another kind reloads the classes and keeps the class chosen.
    kinds->setCurrentIndex(1);
    EXPECT_EQ(classes->count(), 2);
    EXPECT_EQ(classes->codeValue(), QStringLiteral("自家用乗用"));
    EXPECT_EQ(amount->Value().toInt(), 9000);
    // 該当ﾅｼ keeps the typed amount, a change of kind too.
    amount->setValue(12345);
    periods->setCurrentIndex(7);
    kinds->setCurrentIndex(2);
    EXPECT_EQ(classes->count(), 0);
    EXPECT_EQ(amount->Value().toInt(), 12345);
    // A kind without rows left no class chosen: it is chosen again.
    kinds->setCurrentIndex(0);
    EXPECT_EQ(classes->currentIndex(), -1);
    classes->setCurrentIndex(0);
    EXPECT_EQ(amount->Value().toInt(), 12345);
    periods->setCurrentIndex(3);
    EXPECT_EQ(amount->Value().toInt(), 17650);
    QTest::mouseClick(f->SSCommand3[6], Qt::LeftButton);
    EXPECT_FALSE(f->Picture1[3]->isVisible());
    EXPECT_EQ(f->TDBGrid1[1]->model()->index(0, 2).data().toString(), QStringLiteral("17,650"));
    EXPECT_EQ(f->screen().model.lines[1][0][estimates::col::Flag].toInt(), 1);
    // The next opening starts on the mainland with the class and period kept.
    doubleClick(f->TDBGrid1[1], 0, 2);
    EXPECT_EQ(amount->Value().toInt(), 17650);
    QTest::mouseClick(f->SSCommand3[7], Qt::LeftButton);
}

TEST_F(EstWindowsTest, DiscountFromAFinalAmount)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    take(f, 0, 2); // 検査代行料 10,000 (10,500 with tax)
    take(f, 4, 0); // テスト値引き甲, no amount
    doubleClick(f->TDBGrid1[4], 0, 1);
    ASSERT_TRUE(f->Picture1[5]->isVisible());
    auto* target = child<ImNumber>("ImNumber3_5");
    target->setValue(-1);
    target->setFocus();
    enter(target);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text, QStringLiteral("最終見積金額が正しくありません。"));
    EXPECT_TRUE(f->Picture1[5]->isVisible());
    target->setFocus();
    target->selectAll();
    typeText(target, QStringLiteral("10000"));
    enter(target);
    EXPECT_FALSE(f->Picture1[5]->isVisible());
    EXPECT_EQ(f->Label2[9]->text(), QStringLiteral("10,000  "));
}

TEST_F(EstWindowsTest, KindOfAnOtherMaintenanceLineFromItsDropDown)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    f->SSTab1->setCurrentIndex(1);
    take(f, 3, 0); // ワイパーゴム交換
    const int32_t total = f->screen().model.totals.grandTotal;
    QTableView* t = f->TDBGrid1[3];
    const QModelIndex kind = t->model()->index(0, estimates::col::OKind);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(kind).center());
    auto* list = t->findChild<QMenu*>(QStringLiteral("TDBGrid1_3_DropDown"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->actions().size(), 2);
    list->actions()[1]->trigger();
    EXPECT_EQ(f->screen().model.lines[3][0][estimates::col::OKind].toInt(), 1);
    EXPECT_EQ(t->model()->index(0, estimates::col::OKind).data().toString(), QStringLiteral("提案"));
    EXPECT_EQ(f->screen().model.totals.grandTotal, total);
    list->close();
}

} // namespace
} // namespace lm::test
