// The older-family mode's ways into its screens: 印字 > 愛車診断書 by the diagnosis limit and the vehicle,
// 表示 > 後日整備 by the limit, and the board's vehicle search handing its vehicle to the follow-up screen,
// which then opens on it for real.

#include "app_fixture.h"

#include "controls/ImText.h"
#include "service/older/ui/VintraScreen.h"
#include "service/ui/service_screens.h"
#include "settings/prtinit_keys.h"
#include "store/older_service.h"
#include "store/schema.h"
#include "store/sharyo_table.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace lm::test
{
namespace
{

// Puts recording screens in place of the older family's screens and the report screen, so a test
// sees which screen a command chose without building the real one.
class OlderFamilyMenus : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        for (const QString& name : olderNames())
            RecordingScreen::enrol(screens, ScreenOf(name), opened);
        // ReportForm is not in olderNames(), so it is registered by hand here and has to be
        // unregistered by hand in TearDown.
        Screen_Register(screens, ScreenId::ReportForm,
                        [this] { return new RecordingScreen(QStringLiteral("ReportForm"), opened); });
        auto& c4 = settings::prtIni().cond4.I;
        c4[settings::prtinit::c4::kVintraMode] = 1;
        settings::sysIni().NoLineLink = true;
    }
    // The registered functions hold references into this fixture, so they are taken out before it
    // goes; a later test opening such a screen would otherwise reach a destroyed object.
    void TearDown() override
    {
        for (const QString& name : olderNames())
            Screen_Unregister(screens, ScreenOf(name));
        Screen_Unregister(screens, ScreenId::ReportForm);
        AppTest::TearDown();
    }
    // The one list used for both enrolling and unregistering, which keeps the two in step.
    static QStringList olderNames()
    {
        return {QStringLiteral("SKR7y0Form1"), QStringLiteral("SKR7y0Form2"),
                QStringLiteral("AftMent7y0Form1"), QStringLiteral("AftMent7y0Form2")};
    }
    // Writes the vehicle's row for kCarId with the two values the diagnosis command decides by.
    // Both are stored as uint8_t, so they must lie within 0 to 255.
    void vehicle(int inspection, int recordBook)
    {
        SharyoRec v;
        v.車両ID = kCarId;
        v.検査 = uint8_t(inspection);
        v.記録簿 = uint8_t(recordBook);
        int m = 0;
        ASSERT_EQ(Sharyo_Access(ModeWrite, v, m), DbOk);
        AllDB_Close();
    }
    static void limit(int value)
    {
        settings::prtIni().cond4.I[settings::prtinit::c4::kDiagnosisLimit] = value;
    }
};

TEST_F(OlderFamilyMenus, DiagnosisOpensTheScheduleScreenOfTheLimitOrTheSheetScreen)
{
    struct Case {
        const char* what;
        int limit, inspection, recordBook;
        const char* screen;
    };
    // With limit 1 the inspection decides: 3 leads to SKR7y0Form1, 1 to the sheet screen. With
    // limit 0 the record book decides: 0 leads to SKR7y0Form2, 2 to the sheet screen.
    const Case cases[] = {
        {"サクレム inspection, limited", 1, 3, 1, "SKR7y0Form1"},
        {"other inspection, limited: the sheet screen", 1, 1, 1, "ReportForm"},
        {"all vehicles, private car", 0, 1, 0, "SKR7y0Form2"},
        {"all vehicles, business car: outside the rule", 0, 1, 2, "ReportForm"},
    };
    for (const Case& c : cases) {
        opened.clear();
        limit(c.limit);
        // The finished steps are the same for all cases, so only the limit and the vehicle can
        // change the outcome.
        jobOnBoard(0x1 | 0x2 | 0x20 | int32_t(0x200) | 0x10000000);
        vehicle(c.inspection, c.recordBook);
        ASSERT_TRUE(main->runCommand(QStringLiteral("mnuPrint_K"))) << c.what;
        // A refusal opens nothing, so the prompter's texts are added to the failure to show why.
        ASSERT_EQ(opened.size(), 1) << c.what << " " << prompter.titledTexts().join(u'\n').toStdString();
        EXPECT_EQ(opened[0].screen, QString::fromUtf8(c.screen)) << c.what;
        // Closes the opened screen but keeps the board, so that the next case does not find its
        // screen already open.
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
            if (w->widget() && w->widget()->objectName() != QStringLiteral("ProgressForm"))
                w->close();
        QApplication::processEvents();
    }
}

TEST_F(OlderFamilyMenus, FollowUpMenuOpensTheScreenOfTheLimit)
{
    // No job is put on the board here: the follow-up command opens its screen without one, and the
    // limit alone picks it.
    for (const auto& [value, screen] : {std::pair{1, "AftMent7y0Form1"}, std::pair{0, "AftMent7y0Form2"}}) {
        opened.clear();
        limit(value);
        ASSERT_TRUE(main->runCommand(QStringLiteral("mnuDisp_F")));
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].screen, QString::fromUtf8(screen));
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
            w->close();
        QApplication::processEvents();
    }
}

// The board's search (action 3) runs 後日整備 handing over the picked vehicle: the real screen takes it.
TEST_F(OlderFamilyMenus, TheBoardsSearchHandsItsVehicleToTheFollowUpScreen)
{
    // The recording screen gives up its place first, so that registerScreens can put the real one
    // under this id.
    Screen_Unregister(screens, ScreenId::AftMent7y0Form2);
    service::registerScreens(screens);
    // The real screen works on the older family's tables, which the recording screens did not
    // need.
    schema::Schema_CreateOlderFamily(storeState().DataBaseDir);
    limit(0);
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuDisp_F"), BoardHandOff{PickedVehicle{kCarId, kCarId}}));
    service::VintraScreen* screen = nullptr;
    // The wait for the screen is bounded to 50 rounds of events, so a screen that does not come
    // fails the ASSERT below instead of hanging the test.
    for (int i = 0; i < 50 && !screen; ++i) {
        QApplication::processEvents();
        screen = main->findChild<service::VintraScreen*>();
    }
    ASSERT_TRUE(screen);
    // The screen may exist before its boxes are filled. If they stay empty the loop just ends, and
    // the comparisons below report it.
    for (int i = 0; i < 50 && screen->imText1[0]->text().isEmpty(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(screen->formName(), QStringLiteral("AftMent7y0Form2"));
    EXPECT_EQ(screen->imText1[0]->text(), QStringLiteral("品川"));
    EXPECT_EQ(screen->imText1[1]->text(), QStringLiteral("500"));
    EXPECT_EQ(screen->imText1[3]->text(), QStringLiteral("1234"));
    EXPECT_EQ(screen->carId(), kCarId);
}

} // namespace
} // namespace lm::test
