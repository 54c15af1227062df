#pragma once
// The settings screens on a temporary installation (see setup_rules_fixture.h), each opened in a work
// area as the menu opens it.

#include "setup/setup_rules_fixture.h"

#include "lmstool/ui/screen.h"
#include "setup/ui/setup_screens.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

namespace lm::test
{

// A settings screen in a work area: opened by its form name as the menu opens it (load, then show), and
// every window closed at the end.
class SetupScreenTest : public SetupTest
{
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        setup::registerScreens();
        area = std::make_unique<QMdiArea>();
        area->resize(1500, 1000);
        area->show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* w : area->subWindowList())
            w->close();
        settle();
        area.reset();
        SetupTest::TearDown();
    }
    template <class T> T* open(const QString& formName)
    {
        auto* s = qobject_cast<T*>(Screen_Create(formName));
        EXPECT_TRUE(s) << formName.toStdString();
        if (!s)
            return nullptr;
        QMdiSubWindow* w = area->addSubWindow(s);
        s->load();
        w->show();
        area->setActiveSubWindow(w);
        settle();
        return s;
    }
    // A print-settings screen opened on the settings of a PRTINIT.ini of this text.
    template <class T> T* openOnPrtIni(const QString& formName, const QString& prtinit)
    {
        writeIni(dataFile(QStringLiteral("PRTINIT.ini")), prtinit);
        settings::PrtIni_Read();
        prompter.asked.clear();
        return open<T>(formName);
    }
    std::unique_ptr<QMdiArea> area;
};

} // namespace lm::test
