#pragma once
// The estimate screen in a work area, opened for CarA as a user would open it, with the helpers that
// click and type into its grids and fields.

#include "est_fixture.h"
#include "estimates/ui/estimate_screens.h"
#include "support/gui/screen_of.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "estimates/ui/MitsumoriForm.h"
#include "support/gui/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace lm::test
{

using estimates::MitsumoriForm;

// A screen of the registry in the work area, loaded, after its first activation.
template <typename S> S* Screen_OpenIn(const ScreenRegistry& screens, QMdiArea& area, const QString& name)
{
    auto* s = qobject_cast<S*>(test::Screen_CreateNamed(screens, name));
    if (!s)
        return nullptr;
    QMdiSubWindow* sub = area.addSubWindow(s);
    area.resize(1500, 950);
    area.show();
    sub->resize(1200, 900);
    sub->show();
    s->load();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    return s;
}

class EstFormTest : public EstimateTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        EstimateTest::SetUp();
        addJob();
        estimates::registerScreens(screens, [this](QWidget*, QString& stored, QString& shown) {
            if (!pick)
                return false;
            stored = RegNo_Convert(CarA, 1);
            shown = CarA;
            return true;
        });
    }
    void TearDown() override
    {
        if (form)
            delete form->parentWidget();
        estimates::registerScreens(screens); // the picker above goes with the test
        EstimateTest::TearDown();
    }
    MitsumoriForm* loadForm()
    {
        form = qobject_cast<MitsumoriForm*>(Screen_Create<ScreenId::MitsumoriForm>(screens));
        if (!form)
            return nullptr;
        QMdiSubWindow* sub = area.addSubWindow(form);
        area.resize(1500, 950);
        area.show();
        sub->resize(1450, 900);
        sub->show();
        form->load();
        for (int i = 0; i < 20 && form && !form->filled() && !form->closed(); ++i)
            QApplication::processEvents();
        return form.data();
    }
    // An issued estimate of CarA: one basic fee from the pick list.
    void issueOneEstimate()
    {
        estimates::EstScreen first;
        ASSERT_TRUE(open(first));
        ASSERT_EQ(estimates::EstGroup_Click(first, 0, 0), estimates::EstGroupOpen::PickList);
        ASSERT_GE(estimates::EstPick_Choose(first, 0), 0);
        estimates::EstPick_End(first);
        first.person = 0;
        ASSERT_TRUE(estimates::EstScreen_Save(first));
    }
    static void doubleClick(QTableView* t, int row, int column)
    {
        const QModelIndex i = t->model()->index(row, column);
        t->setCurrentIndex(i);
        // A view takes a double-click on the cell that the press before it chose.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(i).center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(i).center());
        QApplication::processEvents();
    }
    static void enter(QWidget* w)
    {
        QTest::keyClick(w, Qt::Key_Return);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QMdiArea area;
    QPointer<MitsumoriForm> form;
    bool pick = true;
};

} // namespace lm::test
