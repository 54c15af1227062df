// The version window opened from the help menu: the versions of the program, the tool library and the
// companion programs as they are in the program folder.
#include "app_fixture.h"

#include "app/VersionForm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace lm::test
{
namespace
{

TEST_F(AppTest, VersionWindowShowsTheProgramsAsTheyAre)
{
    const QString tools = buildDir() + QStringLiteral("/tools/DbMend/DbMend");
    ASSERT_TRUE(QFile::copy(tools, path(QStringLiteral("program/DbMend"))));
    main->runCommand(QStringLiteral("mnuHelp_A"));
    auto* form = qobject_cast<app::VersionForm*>(main->loadedForm(ScreenId::VersionForm));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Label5[0]->text(), "Main Module : Version 3.02.0015");
    EXPECT_EQ(form->Label5[1]->text(), "DLL Module : Version 3.03.0033");
    EXPECT_EQ(form->Label5[2]->text(), "DB Mend : Version 1.13.0035");
    EXPECT_EQ(form->Label5[3]->text(), "DB Tidy : None");
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuHelp"))) << "top menus are not items";
    EXPECT_FALSE(main->menuBar()->actions().front()->isEnabled()) << "menus stay off while it is open";

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form->SSCommand1, &esc);
    QApplication::processEvents();
    EXPECT_EQ(main->loadedForm(ScreenId::VersionForm), nullptr);
    EXPECT_TRUE(main->menuBar()->actions().front()->isEnabled());
}

} // namespace
} // namespace lm::test
