// The operation guide panel: the state of each step button from the job's progress bits and the
// settings, and the panel itself on a job of the board.
#include "app_fixture.h"

#include "app/SelectJobPanel.h"
#include "app/guide_panel.h"
#include "settings/prtinit_keys.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace lm::test
{
namespace
{

using app::GuideState;

// The states of buttons 0..18 as letters: D done, A available, B blocked, S spare.
QString states(quint32 progress1, bool completionFirst, int hiddenItem = -1)
{
    QString out;
    for (int i = 0; i < app::kGuideStepCount; ++i) {
        // With the default -1 no index matches, so every step counts as shown; otherwise exactly
        // one step is passed as hidden.
        switch (app::GuideStep_State(i, progress1, i != hiddenItem, completionFirst)) {
        case GuideState::Done:
            out += u'D';
            break;
        case GuideState::Available:
            out += u'A';
            break;
        case GuideState::Blocked:
            out += u'B';
            break;
        case GuideState::Spare:
            out += u'S';
            break;
        }
    }
    return out;
}

TEST(GuideSteps, StatesFollowTheProgressBitsAndTheSettings)
{
    //                                    0         1
    //                                    0123456789012345678
    EXPECT_EQ(states(0x1, true), QStringLiteral("DABBBBBBBBBABBBBAAA")) << "certificate entry only";
    // Only button 15 differs from the case above: B while completion comes first, A when it does
    // not.
    EXPECT_EQ(states(0x1, false), QStringLiteral("DABBBBBBBBBABBBAAAA")) << "the certificate needs no print";
    // Bit 31 is the sign bit of the qint32 that jobs store, so the literal is unsigned here.
    EXPECT_EQ(states(0x80000000u, true).mid(4, 1), QStringLiteral("D")) << "a failed completion is a result";
    EXPECT_EQ(states(0x80000000u, true).mid(14, 1), QStringLiteral("A"));
    EXPECT_EQ(states(0x2000, true).mid(2, 1), QStringLiteral("D")) << "a reservation mark alone";
    // All progress bits are set, so this also proves that hiding wins over done.
    EXPECT_EQ(states(0xFFFFFFFFu, true, 7).mid(7, 1), QStringLiteral("S")) << "a hidden menu item";
}

TEST(GuideSteps, RegistrationTextKeepsTheBoardsOrder)
{
    const QString id = QStringLiteral("品川　　 500 さ 1234");
    EXPECT_EQ(app::GuideRegistration_Text(id, id), QStringLiteral("品川 ５００ さ １２３４"));
    // The order comes from the first argument: class number before office here, although the ID is
    // the same. In both cases the padding goes and the digits turn full-width.
    EXPECT_EQ(app::GuideRegistration_Text(QStringLiteral("500 品川　　 さ 1234"), id),
              QStringLiteral("５００ 品川 さ １２３４"));
}

class GuidePanel : public AppTest
{
protected:
    // Stores one job under a single 車両ID in the index, customer, car and model tables, then makes
    // it the main window's current vehicle. Call it before the panel is loaded, since the panel's
    // texts come from these rows.
    void job(qint32 progress1)
    {
        jobOnBoard(progress1);
        KokyakuRec customer;
        customer.車両ID = kCarId;
        customer.使用者 = QStringLiteral("山田太郎");
        SharyoRec car;
        car.車両ID = kCarId;
        car.車台番号 = QStringLiteral("ABC-123");
        ShashuRec model;
        model.車両ID = kCarId;
        model.通称名 = QStringLiteral("カローラ");
        int showMsg = 0;
        ASSERT_EQ(Kokyaku_Access(1, customer, showMsg), 0);
        ASSERT_EQ(Sharyo_Access(1, car, showMsg), 0);
        ASSERT_EQ(Shashu_Access(1, model, showMsg), 0);
        AllDB_Close();
        main->state().vehicle = VehicleRef{kCarId};
        main->state().CurCarIdDisp = kCarId;
    }
};

TEST_F(GuidePanel, ButtonsShowTheJobsStepsAndAClickRunsTheCommand)
{
    // The setting's index is its position in the colon-separated key list, so the name must match
    // an entry exactly; indexOf gives -1 otherwise.
    const int key =
        int(settings::prtinit::kPrtIniKey2List.split(u':').indexOf(QStringLiteral("保適完検印字確認")));
    settings::prtIni().cond2.I[key] = 1;
    job(0x1);
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::SelectJobPanel)));
    auto* panel = qobject_cast<app::SelectJobPanel*>(main->loadedForm(ScreenId::SelectJobPanel));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Form_Activate()) << prompter.last().text.toStdString();
    QString enabled;
    for (int i = 0; i < 21; ++i)
        enabled += panel->SSCommand1[size_t(i)]->isEnabled() ? u'1' : u'0';
    // Done and available steps are both enabled, blocked ones are not: DABBBBBBBBBABBBBAAA gives
    // 1100000000010000111, and buttons 19 and 20, beyond the guide steps, add the last two 1s.
    EXPECT_EQ(enabled, QStringLiteral("110000000001000011111"));
    // Button 0 is enabled like the available ones, so its colour is what tells a done step apart.
    EXPECT_EQ(panel->SSCommand1[0]->palette().color(QPalette::Button), QColor(0, 255, 255));
    EXPECT_EQ(panel->SSPanel1[0]->text(), "品川 ５００ さ １２３４");
    EXPECT_EQ(panel->SSPanel1[4]->text(), "山田太郎");
    EXPECT_EQ(panel->SSPanel1[3]->text(), "カローラ");

    panel->SSCommand1[1]->click();
    // The board does not write to this log, so the one entry comes from the click.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, "SoubiForm");
}

} // namespace
} // namespace lm::test
