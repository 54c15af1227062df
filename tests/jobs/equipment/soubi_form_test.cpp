// The equipment screen driven through its widgets: a first register with items not visited shows the
// pending list and writes nothing; once every item was visited, register stores the equipment and closes.
#include "equipment_fixture.h"
#include "jobs/equipment/SoubiForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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

} // namespace
} // namespace lm::test
