// The master menu's car-model rows open the real screens in the work area: 車種 the car-model master on
// the first car name of the list, 各種変換 the name conversion on its car names.
#include "app_fixture.h"

#include "app/LmMDIForm.h"
#include "masters/ui/CarMstForm.h"
#include "masters/ui/NameCorrectForm.h"
#include "store/schema_masters.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace lm::test
{
namespace
{

class MasterMenu : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The id is freed first, so the factory registered next is the one that opens the screen;
        // both factories create the real forms.
        Screen_Unregister(screens, ScreenId::CarMstForm);
        Screen_Register(screens, ScreenId::CarMstForm, [] { return new masters::CarMstForm; });
        Screen_Register(screens, ScreenId::NameCorrectForm, [] { return new masters::NameCorrectForm; });
    }
    void TearDown() override
    {
        // Screens opened by the test are closed while the main window and the registry are still
        // in use, before the base class tears down.
        main->mdiArea()->closeAllSubWindows();
        Screen_Unregister(screens, ScreenId::NameCorrectForm);
        AppTest::TearDown();
    }
    // Polls the work area for up to five seconds, running the event loop meanwhile, so a screen
    // that opens late is still found. A window with the right object name but another class casts
    // to null and counts as not found.
    template <class Form> Form* shown(const QString& name)
    {
        Form* found = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
                        if (w->widget() && w->widget()->objectName() == name)
                            found = qobject_cast<Form*>(w->widget());
                    return found != nullptr;
                },
                5000))
            return nullptr; // the caller's assertion says what was asked instead
        return found;
    }
};

TEST_F(MasterMenu, CarModelsAndNameConversionOpenFromTheMenu)
{
    const QString dir = storeState().DataBaseDir;
    // The tables are created without records, which is why the count below reads 0件. The model
    // database's file name matches the entry in CarModelDbList, and that name is expected as
    // CarName.
    schema::Schema_CreateMasters(dir);
    schema::Schema_CreateDatabase(dir + QStringLiteral("/車種/ルメスタ自動車.mdb"), schema::carModelTables());
    settings::sysIni().CarModelDbList = QStringLiteral("ルメスタ自動車:");
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMst_C")));
    auto* cars = shown<masters::CarMstForm>(QStringLiteral("CarMstForm"));
    ASSERT_TRUE(cars) << (prompter.asked.isEmpty() ? std::string() : prompter.last().text.toStdString());
    // Finding the form does not mean its count is filled in, so the label is awaited before its
    // text is compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cars->SSPanel2_0->text().isEmpty(); }, 5000))
        << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(cars->SSPanel2_0->text(), "登録件数 = 0件");
    EXPECT_EQ(cars->snapshot().s.CarName, "ルメスタ自動車");
    main->mdiArea()->closeAllSubWindows();
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMst_T")));
    auto* names = shown<masters::NameCorrectForm>(QStringLiteral("NameCorrectForm"));
    ASSERT_TRUE(names) << (prompter.asked.isEmpty() ? std::string() : prompter.last().text.toStdString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return names->shownKind() == 0; }, 5000));
    // The streamed text is evaluated only on failure, when at least one prompt exists, so last()
    // is not reached with an empty list.
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
}

} // namespace
} // namespace lm::test
