// The equipment screen driven through its widgets: a first register with items not visited shows the
// pending list and writes nothing; once every item was visited, register stores the equipment and closes;
// a register refused by a database held elsewhere keeps the screen with its entries, and the repeat stores
// what one register stores.
#include "equipment_fixture.h"
#include "jobs/equipment/SoubiForm.h"
#include "support/store_files.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace lm::test
{
namespace
{

class SoubiFormTest : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        addJob(0, 0x1);
        runState().CurCarId = CarA;
        runState().FormMode[0] = 0;
    }
    static void visit(QWidget* w)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }
    // What a clerk enters on the first register: every item visited, the side slip not allowed, the
    // mileage and the running test.
    static void enter(jobs::SoubiForm& form)
    {
        for (QLineEdit* f : form.imText1)
            if (f->isEnabled())
                visit(f);
        form.SSOption1[2]->click();
        form.ImNumber1[3]->setValue(45000);
        form.LvCheck1[0]->click();
    }
};

TEST_F(SoubiFormTest, RegisterRefusesPendingItemsThenStoresOnceEveryItemWasVisited)
{
    jobs::SoubiForm form;
    form.load();
    EXPECT_EQ(form.imText1[0]->text(), QStringLiteral("2灯式"));
    const uint32_t before = flags1();
    form.SSCommand1[0]->click();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("未確認項目あり"));
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("『走行用前照灯の数』の入力データの確認が済んでいません｡")));
    EXPECT_EQ(flags1(), before);

    for (QLineEdit* f : form.imText1)
        if (f->isEnabled())
            visit(f);
    form.SSOption1[2]->click();
    form.ImNumber1[3]->setValue(45000);
    prompter.defaultAnswer = 6;
    form.SSCommand1[0]->click();
    EXPECT_EQ(flags1(), before | 0x2);
    SharyoRec v;
    v.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Sharyo_Access(ModeRead, v, msg), DbOk);
    EXPECT_EQ(v.走行距離[1], 45000);
}

TEST_F(SoubiFormTest, TheFocusStartsOnTheHeadlampsAndARefusedRegisterTakesItToTheNextItemNotVisited)
{
    jobs::SoubiForm form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.load();
    EXPECT_TRUE(form.imText1[0]->hasFocus()) << "the headlamp count is reached at opening";
    form.SSCommand1[2]->setFocus();
    form.SSCommand1[0]->click();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("未確認項目あり"));
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("『速度検出輪』の入力データの確認が済んでいません｡")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(form.imText1[1]->hasFocus()) << "the focus goes to the first item not visited";
}

TEST_F(SoubiFormTest, ARegisterRefusedByAHeldDatabaseKeepsTheScreenAndTheRepeatStoresOnce)
{
    const StoreFiles start = StoreFiles::take(dbDir);
    prompter.defaultAnswer = 6;
    QString refusedThenRepeated;
    {
        jobs::SoubiForm form;
        form.show();
        form.load();
        enter(form);
        const QByteArray before = databases();
        const qsizetype shown = prompter.asked.size();
        {
            WriteLock other(dbFile(dbname::Kakushu));
            form.SSCommand1[0]->click();
        }
        EXPECT_EQ(databases(), before) << "nothing stored";
        ASSERT_GT(prompter.asked.size(), shown) << "the refusal is reported";
        EXPECT_TRUE(form.isVisible()) << "the screen stays open";
        EXPECT_EQ(form.ImNumber1[3]->value(), 45000) << "with its entries";
        EXPECT_TRUE(form.LvCheck1[0]->isChecked());
        EXPECT_TRUE(form.SSOption1[2]->isChecked());

        form.SSCommand1[0]->click();
        EXPECT_FALSE(form.isVisible()) << "the repeat registers and closes";
        refusedThenRepeated = storedRows(dbDir);
    }
    EXPECT_EQ(flags1(), 0x1u | 0x2u);

    AllDB_Close();
    start.restore();
    {
        jobs::SoubiForm form;
        form.show();
        form.load();
        enter(form);
        form.SSCommand1[0]->click();
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_EQ(storedRows(dbDir), refusedThenRepeated) << "a refused register repeated stores what one stores";
}

} // namespace
} // namespace lm::test
