// The small-master window driven through its list, grid, fields and buttons over the shipped masters: each
// kind opens on its rows, a receptionist is added, renamed and deleted through the entry dialog, a car name
// in use is refused, a weight-tax amount is changed, and the reserved rows keep their buttons off.
#include "controls/ImNumber.h"
#include "controls/cp932_entry.h"
#include "controls/refusal_note.h"
#include "masters/ui/MasterEditDialog.h"
#include "masters/ui/OtherMstForm.h"
#include "masters_fixture.h"
#include "masters_screen_fixture.h"
#include "store/job_db.h"
#include "support/box_check.h"
#include "support/gui/leave_cases.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

namespace lm::test
{
namespace
{

using namespace masters;

class OtherMstFormTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateMasters(dbDir);
        ShippedData_FillFrom(dbDir, ShippedData_Read(ShippedSet::Masters));
        masters({QStringLiteral("各種マスター.mdb"), QStringLiteral("自賠責(eJIBAI).mdb")});
    }
    void TearDown() override
    {
        form.reset();
        MastersTest::TearDown();
    }
    void open(int kind)
    {
        form = std::make_unique<OtherMstForm>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->prepare({OtherMasterKind(kind)});
        form->load();
        form->show();
    }
    int rows() const { return form->TDBGrid1->model()->rowCount(); }
    QString cellText(int row, int column) const
    {
        return form->TDBGrid1->model()->index(row, column).data().toString();
    }
    void select(int row) { form->TDBGrid1->setCurrentIndex(form->TDBGrid1->model()->index(row, 0)); }
    // The grid's row of a code, -1 where it lists none.
    int rowOf(const QString& code) const
    {
        for (int r = 0; r < rows(); ++r)
            if (cellText(r, 0) == code)
                return r;
        return -1;
    }
    // Runs a button whose entry dialog is filled by `fill` and confirmed.
    void withDialog(int button, const std::function<void(MasterEditDialog&)>& fill)
    {
        QTimer::singleShot(0, form.get(), [this, fill] {
            fill(*form->MstEditor);
            form->MstEditor->ok();
        });
        form->SSCommand1_Click(button);
    }
    std::unique_ptr<OtherMstForm> form;
};

TEST_F(OtherMstFormTest, EveryKindOpensOnItsRowsWithItsEntrySelected)
{
    settings::prtIni().cond4.I[settings::prtinit::c4::kEJibaiLink] = 1;
    for (int kind = 0; kind < 16; ++kind) {
        open(kind);
        EXPECT_EQ(form->Combo1->currentData().toInt(), kind);
        EXPECT_EQ(form->shown().kind, kind);
        EXPECT_GT(rows(), 0) << "kind " << kind;
        EXPECT_TRUE(form->SSPanel1->text().startsWith(QStringLiteral("登録件数 = "))) << "kind " << kind;
        form->close();
        EXPECT_FALSE(QFileInfo::exists(SmallMaster_HoldPath(kind))) << "the hold ends with the window";
    }
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();

    settings::prtIni().cond4.I[settings::prtinit::c4::kEJibaiLink] = 0;
    open(12);
    EXPECT_EQ(form->Combo1->count(), 14);
    EXPECT_EQ(form->Combo1->currentIndex(), -1) << "kind 12 is not listed";
    EXPECT_FALSE(form->SSCommand1[2]->isEnabled());
}

// Every kind's boxes of a length say what a paste past it lost: the receptionist's 名称 kept 20 of 27
// pasted characters without a word.
TEST_F(OtherMstFormTest, EveryBoxOfALengthSaysWhatAPasteLost)
{
    static const bool installed = (Entry_WatchLengthCuts(*qApp), true);
    (void)installed;
    int boxes = 0;
    for (int kind = 0; kind < 16; ++kind) {
        open(kind);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
            if (e->metaObject() != &QLineEdit::staticMetaObject || !e->isVisible() || e->isReadOnly() ||
                e->maxLength() >= 32767 || !e->isEnabled())
                continue;
            SCOPED_TRACE(kind);
            SCOPED_TRACE(e->objectName().toStdString());
            ++boxes;
            e->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            e->clear();
            QApplication::clipboard()->setText(QString(e->maxLength() + 3, u'1'));
            const qsizetype said = prompter.statuses.size();
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            ASSERT_GT(prompter.statuses.size(), said) << "the cut went without a word";
            EXPECT_TRUE(
                prompter.statusTexts().last().startsWith(QStringLiteral("入力した文字のうち後ろの3文字は")))
                << prompter.statusTexts().last().toStdString();
            e->clear();
        }
        form.reset();
    }
    EXPECT_GT(boxes, 0);
}

TEST_F(OtherMstFormTest, ButtonsShowTheShippedPictures)
{
    settings::paths().BmpDir = QStringLiteral(LM_SHIPPED_DATA_DIR);
    open(9);
    for (QPushButton* b : {form->SSCommand1[0], form->SSCommand1[1], form->SSCommand1[2], form->SSCommand2})
        EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
}

TEST_F(OtherMstFormTest, ReceptionistAddedRenamedAndDeleted)
{
    open(9);
    const int before = rows();
    withDialog(2, [](MasterEditDialog& d) {
        d.codeEdit->setText(QStringLiteral("7"));
        d.nameEdit->setText(QStringLiteral("新人 太郎"));
    });
    ASSERT_EQ(rows(), before + 1);
    EXPECT_EQ(form->ImNumber1[0]->text(), QStringLiteral("7")) << "the grid stands on the added row";
    EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("新人 太郎"));
    EXPECT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数 = %1件").arg(before + 1));

    withDialog(0, [](MasterEditDialog& d) { d.nameEdit->setText(QStringLiteral("新人 次郎")); });
    EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("新人 次郎"));
    EXPECT_EQ(values(QStringLiteral("各種マスター.mdb"),
                     QStringLiteral("SELECT 名称 FROM M受付者 WHERE コード = 7")),
              QVariantList{QStringLiteral("新人 次郎")});

    // Letters are no code.
    QTimer::singleShot(0, form.get(), [this] {
        form->MstEditor->codeEdit->setText(QStringLiteral("A1"));
        form->MstEditor->nameEdit->setText(QStringLiteral("x"));
        form->MstEditor->ok();
        form->MstEditor->reject();
    });
    form->SSCommand1_Click(2);
    EXPECT_EQ(prompter.last().text, QStringLiteral("コードは数字で入力して下さい！"));
    EXPECT_EQ(rows(), before + 1);

    prompter.answer(6);
    withDialog(1, [](MasterEditDialog&) {});
    EXPECT_EQ(prompter.last().text, QStringLiteral("[新人 次郎]を削除します｡\r\nよろしいですか？"));
    EXPECT_EQ(prompter.last().buttons, 4 + 256) << "Yes/No with No as the default";
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(values(QStringLiteral("各種マスター.mdb"),
                       QStringLiteral("SELECT 名称 FROM M受付者 WHERE コード = 7"))
                    .isEmpty());
}

// Another workstation edits the row while the entry dialog is open (the window lets go of its table then).
TEST_F(OtherMstFormTest, TheEntryDialogWritesOnlyWhatWasChangedAndIsRefusedOverARowChangedMeanwhile)
{
    run(QStringLiteral("各種マスター.mdb"),
        QStringLiteral(
            "INSERT INTO Mディーラー (コード, 名称, 住所) VALUES (777, '旧ディーラー', '旧住所')"));
    open(3);
    const int row = rowOf(QStringLiteral("777"));
    ASSERT_GE(row, 0);
    select(row);
    const auto dealer = [&] {
        return values(QStringLiteral("各種マスター.mdb"),
                      QStringLiteral("SELECT 名称 || '/' || 住所 FROM Mディーラー WHERE コード = 777"));
    };
    // The name is changed here, the address there: both stay.
    withDialog(0, [&](MasterEditDialog& d) {
        run(QStringLiteral("各種マスター.mdb"),
            QStringLiteral("UPDATE Mディーラー SET 住所 = 'よその住所' WHERE コード = 777"));
        d.nameEdit->setText(QStringLiteral("新ディーラー"));
    });
    EXPECT_EQ(dealer(), QVariantList{QStringLiteral("新ディーラー/よその住所")});

    // The name changed there too: refused in the dialog, nothing written.
    QTimer::singleShot(0, form.get(), [this] {
        run(QStringLiteral("各種マスター.mdb"),
            QStringLiteral("UPDATE Mディーラー SET 名称 = 'よその名前' WHERE コード = 777"));
        form->MstEditor->nameEdit->setText(QStringLiteral("こちらの名前"));
        form->MstEditor->ok();
        EXPECT_TRUE(form->MstEditor->isVisible()) << "the dialog stays with what was typed";
        form->MstEditor->reject();
    });
    form->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("[新ディーラー]は他の端末で変更されています｡\r\n"
                                                   "保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_EQ(dealer(), QVariantList{QStringLiteral("よその名前/よその住所")});
}

TEST_F(OtherMstFormTest, UsedCarNameRefusedAndReservedRowsProtected)
{
    open(1);
    select(0);
    const QString name = form->imText1[0]->text();
    auto db = dao::Database::open(dbFile(dbname::Kakushu));
    db->execute(QStringLiteral("INSERT INTO F車両 (車両ID, 車種DB) VALUES (?, ?)"),
                {QStringLiteral("   1品川500あ"), name});
    db->close();
    form->SSCommand1_Click(0);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車名は使用されているため変更できません！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("車名マスター登録"));
    form->SSCommand1_Click(1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車名は使用されているため削除できません！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("車名マスター削除"));

    form->ImNumber1[0]->setValue(9999);
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled());
    form->ImNumber1[0]->setValue(12);
    EXPECT_TRUE(form->SSCommand1[1]->isEnabled());
    form->close();

    open(0);
    for (int r = 0; r < rows(); ++r) {
        if (cellText(r, 0) == QStringLiteral("9999")) {
            select(r);
            EXPECT_FALSE(form->SSCommand1[0]->isEnabled());
            EXPECT_FALSE(form->SSCommand1[1]->isEnabled());
        }
    }
}

TEST_F(OtherMstFormTest, ACarNameAVehicleNamesByItsCodeIsRenamedButNotDeleted)
{
    open(1);
    select(0);
    const int code = cellText(0, 0).toInt();
    auto db = dao::Database::open(dbFile(dbname::Index));
    db->execute(QStringLiteral("INSERT INTO F車種 (車両ID, 車名コード) VALUES (?, ?)"),
                {QStringLiteral("   1品川500あ"), code});
    db->close();
    const QVariantList names =
        values(QStringLiteral("各種マスター.mdb"), QStringLiteral("SELECT 名称 FROM M車名 ORDER BY rowid"));
    bool dialogShown = false, clicked = false;
    QTimer::singleShot(0, form.get(), [&] {
        dialogShown = !clicked && form->MstEditor->isVisible();
        if (dialogShown)
            form->MstEditor->reject();
    });
    form->SSCommand1_Click(1);
    clicked = true;
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車名は使用されているため削除できません！"));
    EXPECT_EQ(
        values(QStringLiteral("各種マスター.mdb"), QStringLiteral("SELECT 名称 FROM M車名 ORDER BY rowid")),
        names);
    prompter.asked.clear();
    withDialog(0, [](MasterEditDialog& d) { d.nameEdit->setText(QStringLiteral("新しい車名")); });
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the code stays, so the vehicle keeps its car name";
    EXPECT_EQ(values(QStringLiteral("各種マスター.mdb"),
                     QStringLiteral("SELECT 名称 FROM M車名 WHERE コード = ?"), {code}),
              QVariantList{QStringLiteral("新しい車名")});
}

TEST_F(OtherMstFormTest, WeightTaxAmountChangedAfterTheQuestion)
{
    open(5);
    EXPECT_FALSE(form->SSCommand1[1]->isVisible());
    EXPECT_FALSE(form->SSCommand1[2]->isVisible());
    select(0);
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled());
    const QString key = form->imText1[0]->text();
    form->ImNumber1[1]->setValue(1234);
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
    prompter.answer(7);
    form->SSCommand1_Click(0);
    EXPECT_NE(values(QStringLiteral("各種マスター.mdb"),
                     QStringLiteral("SELECT 自家用 FROM M重量税13年未満 WHERE 車種 = ?"), {key}),
              QVariantList{1234});
    prompter.answer(6);
    form->ImNumber1[1]->setValue(1234);
    form->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車種の重量税額を変更しますか？"));
    EXPECT_EQ(values(QStringLiteral("各種マスター.mdb"),
                     QStringLiteral("SELECT 自家用 FROM M重量税13年未満 WHERE 車種 = ?"), {key}),
              QVariantList{1234});
    EXPECT_EQ(form->imText1[0]->text(), key) << "the grid stays on the changed row";
    EXPECT_EQ(cellText(form->TDBGrid1->currentIndex().row(), 1), QStringLiteral("¥1,234"));
}

// A weight-tax amount typed into its field: shown with the yen mark and separators once the field is left,
// edited as the plain number when the field is entered again, and written as that number by 変更.
TEST_F(OtherMstFormTest, WeightTaxAmountShowsFormattedOutsideEditing)
{
    open(5);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    select(0);
    const QString key = form->imText1[0]->text();
    const QVariantList stored =
        values(QStringLiteral("各種マスター.mdb"),
               QStringLiteral("SELECT 自家用 FROM M重量税13年未満 WHERE 車種 = ?"), {key});
    ImNumber* amount = form->ImNumber1[1];
    ASSERT_EQ(amount->Value().toInt(), stored.value(0).toInt());
    EXPECT_TRUE(amount->text().startsWith(QStringLiteral("¥"))) << amount->text().toStdString();

    amount->setFocus(Qt::TabFocusReason);
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("12345"));
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled())
        << "an amount differing from the row enables 変更 as it is typed";
    form->ImNumber1[2]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(amount->text(), QStringLiteral("¥12,345"));
    EXPECT_EQ(amount->Value().toDouble(), 12345.0);
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled()) << "the formatted text is still read as 12345";
    EXPECT_EQ(form->ImNumber1[2]->text(), QString::number(form->ImNumber1[2]->Value().toInt()))
        << "the field being edited shows the plain number";

    amount->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(amount->text(), QStringLiteral("12345"));
    QTest::keyClick(amount, Qt::Key_End);
    QTest::keyClick(amount, Qt::Key_Backspace);
    QTest::keyClick(amount, Qt::Key_6);
    form->ImNumber1[2]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(amount->text(), QStringLiteral("¥12,346"));
    EXPECT_EQ(values(QStringLiteral("各種マスター.mdb"),
                     QStringLiteral("SELECT 自家用 FROM M重量税13年未満 WHERE 車種 = ?"), {key}),
              stored)
        << "nothing is written before 変更";

    prompter.answer(6);
    form->SSCommand1_Click(0);
    EXPECT_EQ(values(QStringLiteral("各種マスター.mdb"),
                     QStringLiteral("SELECT 自家用 FROM M重量税13年未満 WHERE 車種 = ?"), {key}),
              QVariantList{12346});
    EXPECT_EQ(amount->text(), QStringLiteral("¥12,346")) << "the reloaded row shows the written amount";

    // A typed amount above the field's range is refused on leaving: the value stays.
    amount->setFocus(Qt::TabFocusReason);
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("40000"));
    form->ImNumber1[2]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(amount->Value().toDouble(), 12346.0);
    EXPECT_EQ(amount->text(), QStringLiteral("¥12,346"));
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled());
}

// An emptied amount is refused naming its field, whichever of the two it is; the row keeps its amounts.
TEST_F(OtherMstFormTest, AnEmptiedWeightTaxAmountIsRefusedNamingTheField)
{
    run(QStringLiteral("各種マスター.mdb"), QStringLiteral("DELETE FROM M重量税13年経過"));
    run(QStringLiteral("各種マスター.mdb"),
        QStringLiteral("INSERT INTO M重量税13年経過 (車種, 自家用, 営業用) VALUES ('軽自動車', 4100, 2600)"));
    open(6);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    select(0);
    const QString stored = QStringLiteral("4100/2600");
    const auto row = [this] {
        return values(QStringLiteral("各種マスター.mdb"),
                      QStringLiteral("SELECT 自家用 || '/' || 営業用 FROM M重量税13年経過"));
    };
    struct Case {
        int emptied, typed;
        const char* message;
    };
    const Case cases[] = {{2, 1, "営業用の重量税額を入力して下さい｡"},
                          {1, 2, "自家用の重量税額を入力して下さい｡"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        select(0);
        ImNumber* emptied = form->ImNumber1[size_t(c.emptied)];
        emptied->setFocus(Qt::TabFocusReason);
        emptied->selectAll();
        QTest::keyClick(emptied, Qt::Key_Delete);
        ImNumber* typed = form->ImNumber1[size_t(c.typed)];
        typed->setFocus(Qt::TabFocusReason);
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("12345"));
        ASSERT_TRUE(form->SSCommand1[0]->isEnabled()) << "the other amount's edit enables 変更 again";
        prompter.asked.clear();
        prompter.answer(6);
        form->SSCommand1_Click(0);
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompter.last().title, QStringLiteral("重量税(13年経過)マスター登録"));
        EXPECT_EQ(row(), QVariantList{stored});
        EXPECT_TRUE(emptied->hasFocus());
        prompter.answers.clear();
    }
    // After the message the clerk types the amount and clicks 変更 while the window has not been activated
    // again (the message box took the activation): the typed amount is the one written.
    QWidget other;
    ImNumber* amount = form->ImNumber1[1];
    amount->setFocus(Qt::TabFocusReason);
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("4300"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(amount->hasFocus());
    form->ImNumber1[2]->setValue(2600);
    prompter.answer(6);
    form->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車種の重量税額を変更しますか？"));
    EXPECT_EQ(row(), QVariantList{QStringLiteral("4300/2600")});
}

// Places of a few controls by kind: the fields at their rows, and everything below them raised by the
// kind's amount from the design (switching back and forth never adds the raises up).
TEST_F(OtherMstFormTest, ControlsSitAtTheirPlacesAndTheLowerAreaRisesByKind)
{
    const auto px = [](int twips) { return twips / 15; };
    struct Case {
        int kind;
        int raise;
        const char* field; // the code field of row 1
    };
    const Case cases[] = {{3, 0, "ImNumber1_0"}, {0, 720, "imText2"},    {2, 180, "ImNumber1_0"},
                          {4, 180, "imText1_0"}, {14, 180, "imText1_0"}, {9, 720, "ImNumber1_0"},
                          {3, 0, "ImNumber1_0"}};
    open(3);
    const int designHeight = form->height();
    EXPECT_EQ(form->width(), px(10410));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        form->Combo1->setCurrentIndex(SmallMaster_PositionOf(form->kindList(), c.kind));
        ASSERT_EQ(form->shown().kind, c.kind);
        const auto* code = form->findChild<QLineEdit*>(QString::fromLatin1(c.field));
        ASSERT_TRUE(code);
        EXPECT_TRUE(code->isVisibleTo(form.get()));
        EXPECT_EQ(code->pos(), QPoint(px(1020), px(360)));
        EXPECT_EQ(form->SSCommand1[0]->pos(), QPoint(px(10410 - 3330), px(2265 - c.raise)));
        EXPECT_EQ(form->SSCommand2->pos(), QPoint(px(10410 - 1740), px(7770 - c.raise)));
        EXPECT_EQ(form->listFrame->y(), px(3045 - c.raise));
        EXPECT_EQ(form->entryFrame->height(), px(2865 - c.raise));
        EXPECT_EQ(form->Line1[0]->y(), px(2160 - c.raise));
        EXPECT_EQ(form->height(), designHeight - px(c.raise));
        // Every shown field ends inside the entry frame, above the separator line.
        for (QLineEdit* e : form->entryFrame->findChildren<QLineEdit*>())
            if (e->isVisibleTo(form.get())) {
                EXPECT_LE(e->geometry().bottom(), form->Line1[0]->y()) << e->objectName().toStdString();
                EXPECT_LE(e->geometry().right(), form->entryFrame->width()) << e->objectName().toStdString();
            }
    }
    // The weight-tax amounts side by side at 1020 and 2720, their captions above them.
    form->Combo1->setCurrentIndex(SmallMaster_PositionOf(form->kindList(), 5));
    EXPECT_EQ(form->ImNumber1[1]->pos(), QPoint(px(1020), px(1300)));
    EXPECT_EQ(form->ImNumber1[2]->pos(), QPoint(px(2720), px(1300)));
    EXPECT_EQ(form->Label1[2]->x(), form->ImNumber1[2]->x());
    EXPECT_EQ(form->Label1[2]->text(), QStringLiteral("営業用"));
    EXPECT_FALSE(form->SSCommand1[1]->isVisibleTo(form.get()));
    EXPECT_EQ(form->imText1[0]->palette().color(QPalette::Base), form->palette().color(QPalette::Button))
        << "the key 車種 is grey";
    // The electronic-link code on pale yellow; a later kind's field is white again.
    form->Combo1->setCurrentIndex(SmallMaster_PositionOf(form->kindList(), 15));
    EXPECT_EQ(form->imText1[0]->palette().color(QPalette::Base), QColor(255, 255, 192));
    // The dealer's address is the tall third field.
    form->Combo1->setCurrentIndex(SmallMaster_PositionOf(form->kindList(), 3));
    EXPECT_EQ(form->imText1[1]->geometry(), QRect(px(1020), px(1440), form->imText1[1]->width(), px(585)));
    EXPECT_EQ(form->imText1[0]->palette().color(QPalette::Base), form->palette().color(QPalette::Base));
}

// A kind another workstation holds leaves the list when it is chosen; the list then stands on the kind
// shown instead, the first, with its rows.
TEST_F(OtherMstFormTest, AKindHeldElsewhereLeavesTheListWhichStandsOnTheKindShown)
{
    open(9);
    const int before = form->Combo1->count();
    writeFile(SmallMaster_HoldPath(1), QByteArray("ANOTHER-PC\r\n"));
    form->Combo1->setCurrentIndex(SmallMaster_PositionOf(form->kindList(), 1));
    EXPECT_EQ(prompter.last().text, SmallMaster_InUseMessage(SmallMaster_Kind(1).tableCode));
    EXPECT_EQ(form->Combo1->count(), before - 1);
    EXPECT_EQ(form->Combo1->findData(1), -1) << "the held kind left the list";
    EXPECT_EQ(form->shown().kind, form->kindList().first().kind);
    EXPECT_EQ(form->Combo1->currentIndex(), 0);
    EXPECT_EQ(form->Combo1->currentData().toInt(), form->shown().kind);
    EXPECT_GT(rows(), 0);
    form->Combo1->setCurrentIndex(SmallMaster_PositionOf(form->kindList(), 9));
    EXPECT_EQ(form->shown().kind, 9);
    EXPECT_EQ(form->Combo1->currentData().toInt(), 9);
}

// The entry dialog's printed name, full, says so under the box and leaves the dialog's OK and キャンセル
// readable; the next edit the box takes puts the note away (it stood on while the clerk typed on).
TEST_F(OtherMstFormTest, TheEntryDialogsFullNameSaysSoAndTheNextEditPutsItAway)
{
    int kind = 0;
    while (kind < 16 && !SmallMaster_Kind(kind).nameBox)
        ++kind;
    ASSERT_LT(kind, 16);
    open(kind);
    bool seen = false;
    QTimer::singleShot(0, form.get(), [&] {
        MasterEditDialog& d = *form->MstEditor;
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.nameEdit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d.nameEdit, QString(60, u'A'));
        const QLabel* note = RefusalNote_Of(d.nameEdit);
        EXPECT_TRUE(note) << "the full box said nothing";
        if (note) {
            seen = true;
            EXPECT_EQ(note->text(), Entry_FullText());
            const QRect at(note->mapTo(&d, QPoint(0, 0)), note->size());
            for (QPushButton* b : d.findChildren<QPushButton*>())
                EXPECT_FALSE(at.intersects(QRect(b->mapTo(&d, QPoint(0, 0)), b->size())))
                    << b->text().toStdString();
        }
        QTest::keyClick(d.nameEdit, Qt::Key_Backspace);
        QTest::keyClicks(d.nameEdit, QStringLiteral("B"));
        EXPECT_TRUE(d.nameEdit->text().endsWith(u'B'));
        EXPECT_FALSE(RefusalNote_Of(d.nameEdit)) << "the note stood after an edit the box took";
        d.reject();
    });
    form->SSCommand1_Click(0);
    EXPECT_TRUE(seen);
}

// Each kind shows its own fields, each taking what the kind takes, under its own captions: the code of the
// kind, the name, a third field where the kind has one; the weight-tax key is shown only, and its amounts
// are bounded; 削除 and 追加 only where rows are added and removed. A name or address that prints takes what
// its items hold through its rule, not a length of characters (the printed-name test checks those).
TEST_F(OtherMstFormTest, EachKindShowsItsFieldsTakingWhatItTakesUnderItsCaptions)
{
    settings::prtIni().cond4.I[settings::prtinit::c4::kEJibaiLink] = 1;
    struct Field {
        const char* name;
        int maxLength; // 32767: none (or a printed name's box: BoxEntry_TakeLine)
        bool shownOnly;
    };
    struct Case {
        int kind;
        std::vector<Field> fields;
        QStringList captions;
        bool addAndDelete;
    };
    const SmallMasterKind& branch = SmallMaster_Kind(0);
    const SmallMasterKind& home = SmallMaster_Kind(14);
    const Case cases[] = {
        {0,
         {{"imText2", branch.codeLength, false}, {"imText1_0", 32767, false}},
         {QStringLiteral("コード"), QStringLiteral("名称")},
         true},
        {2,
         {{"ImNumber1_0", 32767, false}, {"imText1_0", 32767, false}, {"imText1_1", 32767, false}},
         {QStringLiteral("コード"), QStringLiteral("名称"), QStringLiteral("種類")},
         true},
        {3,
         {{"ImNumber1_0", 32767, false}, {"imText1_0", 32767, false}, {"imText1_1", 32767, false}},
         {QStringLiteral("コード"), QStringLiteral("名称"), QStringLiteral("住所")},
         true},
        {5,
         {{"imText1_0", 30, true}, {"ImNumber1_1", 32767, false}, {"ImNumber1_2", 32767, false}},
         {QStringLiteral("車種"), QStringLiteral("自家用"), QStringLiteral("営業用"), QStringLiteral("金額")},
         false},
        {14,
         {{"imText1_0", home.codeLength, false}, {"imText1_1", 32767, false}, {"imText1_2", 2, false}},
         {QStringLiteral("コード"), QStringLiteral("名称"),
          QStringLiteral("ＪＡ　　　　　　　　　（省略可能）")},
         true},
        {9,
         {{"ImNumber1_0", 32767, false}, {"imText1_0", 32767, false}},
         {QStringLiteral("コード"), QStringLiteral("名称")},
         true},
    };
    open(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        form->Combo1->setCurrentIndex(SmallMaster_PositionOf(form->kindList(), c.kind));
        ASSERT_EQ(form->shown().kind, c.kind);
        QStringList shown;
        for (QLineEdit* e : form->entryFrame->findChildren<QLineEdit*>())
            if (e->isVisibleTo(form.get()))
                shown << e->objectName();
        QStringList expected;
        for (const Field& f : c.fields) {
            expected << QString::fromLatin1(f.name);
            const auto* e = form->findChild<QLineEdit*>(QString::fromLatin1(f.name));
            ASSERT_TRUE(e) << f.name;
            EXPECT_EQ(e->maxLength(), f.maxLength) << f.name;
            EXPECT_EQ(e->isReadOnly(), f.shownOnly) << f.name;
            EXPECT_EQ(e->focusPolicy(), f.shownOnly ? Qt::NoFocus : Qt::StrongFocus) << f.name;
        }
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected);
        QStringList captions;
        for (QLabel* l : form->Label1)
            if (l->isVisibleTo(form.get()))
                captions << l->text();
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(form->SSCommand1[1]->isVisibleTo(form.get()), c.addAndDelete);
        EXPECT_EQ(form->SSCommand1[2]->isVisibleTo(form.get()), c.addAndDelete);
    }
    // The bounds of the numbers: a kind's code up to its largest, the weight-tax amounts up to 32767; the
    // amounts' captions stand over them, as wide as they are.
    form->Combo1->setCurrentIndex(SmallMaster_PositionOf(form->kindList(), 9));
    EXPECT_EQ(form->ImNumber1[0]->MaxValue(), SmallMaster_Kind(9).codeMax);
    form->Combo1->setCurrentIndex(SmallMaster_PositionOf(form->kindList(), 5));
    for (int i : {1, 2}) {
        EXPECT_EQ(form->ImNumber1[size_t(i)]->MaxValue(), 32767);
        EXPECT_EQ(form->Label1[size_t(i)]->x(), form->ImNumber1[size_t(i)]->x());
        EXPECT_EQ(form->Label1[size_t(i)]->width(), form->ImNumber1[size_t(i)]->width());
        EXPECT_TRUE(form->Label1[size_t(i)]->alignment() & Qt::AlignHCenter);
    }
}

class OtherMstLeaveTest : public OtherMstFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// A weight-tax amount typed in place, changed or not, and the screen left with 終了 or its close box.
TEST_P(OtherMstLeaveTest, ATypedAmountIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    open(5);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    select(1);
    const QString key = form->imText1[0]->text();
    const QString sql = QStringLiteral("SELECT 自家用 FROM M重量税13年未満 WHERE 車種 = ?");
    const QVariantList stored = values(QStringLiteral("各種マスター.mdb"), sql, {key});
    ImNumber* amount = form->ImNumber1[1];
    if (c.typed) {
        amount->setFocus(Qt::TabFocusReason);
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("12345"));
        form->ImNumber1[2]->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(amount->Value().toDouble(), 12345.0);
    }
    if (c.stored) {
        prompter.answer(AnsYes);
        QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
        ASSERT_EQ(values(QStringLiteral("各種マスター.mdb"), sql, {key}), QVariantList{12345});
    }
    leaveAnswering(c, prompter, form.get(), form->SSCommand2, [&] { QApplication::processEvents(); });
    EXPECT_EQ(form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(amount->Value().toDouble(), 12345.0) << "what was typed is kept";
        EXPECT_EQ(values(QStringLiteral("各種マスター.mdb"), sql, {key}), stored) << "nothing was stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, OtherMstLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()),
                         leaveCaseName);

// A name typed over a row is left behind by moving to another row, which shows that row as stored: closing
// then asks nothing; the kind list chosen by the clerk is no entry either.
TEST_F(OtherMstFormTest, MovingToAnotherRowOrKindLeavesNothingToAsk)
{
    open(9);
    select(0);
    form->imText1[0]->setFocus();
    QTest::keyClicks(form->imText1[0], QStringLiteral("X"));
    select(1);
    form->Combo1->setFocus();
    QTest::keyClick(form->Combo1, Qt::Key_Down);
    ASSERT_EQ(form->shown().kind, form->kindList().value(form->Combo1->currentIndex()).kind);
    prompter.asked.clear();
    form->close();
    EXPECT_EQ(prompter.titledTexts(), QStringList{});
    EXPECT_FALSE(form->isVisible());
}

TEST_F(OtherMstFormTest, ItsFrameGoesWhenItCloses)
{
    auto* form = new OtherMstForm;
    form->prepare({OtherMasterKind::Receptionist});
    EXPECT_TRUE(FrameGoesWith<OtherMstForm>(form, [](OtherMstForm& f) { f.SSCommand2->click(); }));
}

// The names that print (the maker and the body of the record books, the shop and the staff of the lists and
// the books, the office of the registration number, a dealer's name as the owner's, the e-JIBAI insurer as
// the tally's addressee, the base location and the special use of the insurance application) take what
// their items hold: a paste into the entry dialog's name keeps the head that fits and says the cut, and a
// name stored longer than that (an older master) is shown and kept whole while it is left as it was.
TEST_F(OtherMstFormTest, APrintedNameTakesWhatItsItemsHoldAndAStoredLongerOneIsKept)
{
    static const bool installed = (Entry_WatchLengthCuts(*qApp), true);
    (void)installed;
    settings::prtIni().cond4.I[settings::prtinit::c4::kEJibaiLink] = 1;
    const QString various = QStringLiteral("各種マスター.mdb"), eJibai = QStringLiteral("自賠責(eJIBAI).mdb");
    const struct {
        int kind;
        const char* table;
        print::Box box;
        bool eLink; // an e-JIBAI table: a text code, the name in the window's second field
    } kinds[] = {{0, "M支局名", print::Box::OfficeName, false},
                 {1, "M車名", print::Box::CarName, false},
                 {2, "M車体形状", print::Box::BodyShape, false},
                 {3, "Mディーラー", print::Box::CustomerName, false},
                 {8, "M受付店舗", print::Box::ShopName, false},
                 {9, "M受付者", print::Box::ClerkName, false},
                 {10, "M検査員", print::Box::InspectorName, false},
                 {11, "M整備主任者", print::Box::ChiefName, false},
                 {13, "損保会社", print::Box::InsurerFormalName, true},
                 {14, "本拠地", print::Box::BaseLocation, true},
                 {15, "特種用途", print::Box::SpecialUse, true}};
    const QString stored(60, u'長');
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.table);
        const QString table = QString::fromUtf8(k.table);
        const QString& db = k.eLink ? eJibai : various;
        // A numeric code, or a text one of two (the shipped rows use none of these).
        const QVariant code = k.kind == 0 || k.eLink ? QVariant(QStringLiteral("Z9")) : QVariant(777);
        const QString added = k.kind == 0 || k.eLink ? QStringLiteral("Z8") : QStringLiteral("778");
        const auto name = [&](const QVariant& c) {
            return values(db, QStringLiteral("SELECT 名称 FROM %1 WHERE コード = ?").arg(table), {c});
        };
        run(db, QStringLiteral("INSERT INTO %1 (コード, 名称) VALUES (?, ?)").arg(table), {code, stored});
        open(k.kind);
        const int row = rowOf(code.toString());
        ASSERT_GE(row, 0);
        select(row);
        QLineEdit* nameBox = form->imText1[k.eLink ? 1 : 0];
        EXPECT_EQ(nameBox->text(), stored) << "the window shows the stored name whole";
        // 変更 with the name left as stored: written as it was, no refusal.
        const qsizetype asked = prompter.asked.size();
        QString shown;
        withDialog(0, [&](MasterEditDialog& d) { shown = d.nameEdit->text(); });
        EXPECT_EQ(shown, stored) << "the dialog shows the stored name whole";
        EXPECT_EQ(prompter.asked.size(), asked) << prompter.last().text.toStdString();
        EXPECT_EQ(name(code), QVariantList{stored});

        // The window's own name box takes what the items hold: a paste keeps the head, the cut said.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        nameBox->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        nameBox->clear();
        QApplication::clipboard()->setText(BoxOverlong());
        QTest::keyClick(nameBox, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(BoxHeldWithinItsItems(k.box, nameBox->text(), "the window's 名称"));
        if (k.kind == 3) {
            QLineEdit* addressBox = form->imText1[1];
            addressBox->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            addressBox->clear();
            QTest::keyClick(addressBox, Qt::Key_V, Qt::ControlModifier);
            EXPECT_TRUE(
                BoxHeldWithinItsItems(print::Box::CustomerAddress, addressBox->text(), "the window's 住所"));
        }

        // 追加 with a paste longer than the box: the head that fits, the cut said, and the head stored.
        QString held, address;
        qsizetype said = 0;
        withDialog(2, [&](MasterEditDialog& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            d.codeEdit->setText(added);
            d.nameEdit->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            said = prompter.statuses.size();
            QApplication::clipboard()->setText(BoxOverlong());
            QTest::keyClick(d.nameEdit, Qt::Key_V, Qt::ControlModifier);
            held = d.nameEdit->text();
            ASSERT_GT(prompter.statuses.size(), said) << "the cut went without a word";
            EXPECT_TRUE(prompter.statusTexts().last().startsWith(QStringLiteral("入力した文字のうち後ろの")))
                << prompter.statusTexts().last().toStdString();
            if (k.kind == 3) {
                // The dealer's address is the owner's address the code fills in.
                d.extraEdit->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                QTest::keyClick(d.extraEdit, Qt::Key_V, Qt::ControlModifier);
                address = d.extraEdit->text();
            }
        });
        EXPECT_FALSE(held.isEmpty());
        EXPECT_TRUE(BoxHeldWithinItsItems(k.box, held, "名称"));
        const QVariant addedCode = k.kind == 0 || k.eLink ? QVariant(added) : QVariant(added.toInt());
        EXPECT_EQ(name(addedCode), QVariantList{held});
        if (k.kind == 3) {
            EXPECT_TRUE(BoxHeldWithinItsItems(print::Box::CustomerAddress, address, "住所"));
            EXPECT_EQ(
                values(db, QStringLiteral("SELECT 住所 FROM Mディーラー WHERE コード = ?"), {addedCode}),
                QVariantList{address});
        }
        form.reset();
    }
}

} // namespace
} // namespace lm::test
