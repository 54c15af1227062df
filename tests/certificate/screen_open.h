#pragma once
// Opens the certificate screen as the menu command does: the print lock taken, then the screen by its
// registered name, filled on its first activation.

#include "certificate/screen/print_lock.h"
#include "certificate/ui/HotekiForm.h"
#include "lmstool/ui/screen.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace lm::test
{

// The screen opened on CarA, as the menu opens it on the board's vehicle. With `area` it is opened in a
// window of that work area, shown before it loads. The screen comes from the test's registry.
inline void openCertificateScreen(const ScreenRegistry& screens, const QString& dbDir,
                                  QPointer<certificate::HotekiForm>& form, QMdiArea* area = nullptr,
                                  const ScreenHostPorts& host = {})
{
    using namespace certificate;
    QString holder;
    ASSERT_EQ(PrintLock_Take(dbDir, runState().TerminalName, holder), PrintLockTake::Taken);
    form = qobject_cast<HotekiForm*>(
        Screen_Create<ScreenId::HotekiForm>(screens, VehicleOpen{VehicleRef{CarA}}, host));
    ASSERT_TRUE(form);
    if (area)
        area->addSubWindow(form)->show();
    form->load();
    for (int i = 0; i < 5 && !form->filled(); ++i)
        QApplication::processEvents();
    ASSERT_TRUE(form->filled());
}

} // namespace lm::test
