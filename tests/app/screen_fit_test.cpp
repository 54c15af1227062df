// Every screen built into the program, opened in a main window of 1024×768: each button it shows lies
// inside the work area as the screen first shows and on every page of its tabs, and no page scrolls (a
// screen known to be larger can be scrolled there), so that no screen needs maximising or scrolling to be
// finished.
#include "demo_window_fixture.h"

#include "app/LmMDIForm.h"
#include "app/flows/startup.h"
#include "app/main_entry.h"
#include "base/run_state.h"
#include "controls/widget_prompter.h"
#include "lmstool/ui/screen.h"
#include "settings/paths.h"
#include "settings/settings_load.h"
#include "store/job_db.h"
#include "store/schema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <memory>
#include <optional>

namespace lm::test
{
namespace
{

class ScreenFit : public DemoWindowTest
{
protected:
    void SetUp() override
    {
        DemoWindowTest::SetUp();
        // The pictures the demo lays out with the program (the record sheet's styles among them): a screen
        // that closes for a missing picture would go unchecked.
        settings::paths().BmpDir = QStringLiteral(LM_SHIPPED_DATA_DIR);
    }

    // A button as the clerk sees it: where it lies in the work area once scrolled to, and its height.
    struct Shown {
        QString name;
        QRect at;
        bool inside = false;
        bool seen = false; // in the work area as the screen first shows, without scrolling
    };

    // Opens the screen in the main window at `size`: its window, or none when the screen closed itself while
    // loading (with the sample job, or with the answers the scripted prompter gives).
    QMdiSubWindow* openWindow(const QString& name, const QSize& size)
    {
        main->resize(size);
        QApplication::processEvents();
        prompter.asked.clear();
        try {
            if (!main->loadForm(Screen_OpeningFor(ScreenOf(name), {.vehicle = VehicleRef{kJob}})))
                return nullptr;
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
        } catch (const std::exception&) {
            return nullptr;
        }
        QMdiSubWindow* sub = nullptr;
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
            if (w->widget() && w->widget()->objectName() == name)
                sub = w;
        return sub && sub->isVisible() ? sub : nullptr;
    }

    // Opens the screen in the main window at `size` and reads its buttons; nothing when it closed itself.
    std::optional<QVector<Shown>> open(const QString& name, const QSize& size)
    {
        QMdiSubWindow* sub = openWindow(name, size);
        if (!sub)
            return std::nullopt;
        QVector<Shown> shown = buttonsOf(sub);
        delete sub;
        QApplication::processEvents();
        return shown;
    }

    // Opens the screen in a 1024×768 main window and reads, tab by tab of every tab control it shows, the
    // buttons out of sight until scrolled; nothing when the screen closed itself while loading.
    std::optional<QStringList> hiddenOnTabs(const QString& name)
    {
        QMdiSubWindow* sub = openWindow(name, QSize(1024, 768));
        if (!sub)
            return std::nullopt;
        QStringList hidden;
        for (QTabWidget* tabs : sub->widget()->findChildren<QTabWidget*>()) {
            // A tab control on a page of another is read with that page shown.
            for (QWidget* w = tabs; w && w != sub->widget(); w = w->parentWidget())
                if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
                    if (auto* outer = qobject_cast<QTabWidget*>(stack->parentWidget()))
                        outer->setCurrentWidget(w);
            if (!tabs->isVisibleTo(sub->widget()))
                continue;
            for (int t = 0; t < tabs->count(); ++t) {
                if (!tabs->isTabEnabled(t) || !tabs->isTabVisible(t))
                    continue;
                tabs->setCurrentIndex(t);
                for (int i = 0; i < 3; ++i)
                    QApplication::processEvents();
                for (const Shown& b : buttonsOf(sub))
                    if (!b.seen)
                        hidden << tabs->tabText(t) + u':' + b.name;
                // Nor any other control: no page scrolls.
                for (QScrollArea* scroll : sub->widget()->findChildren<QScrollArea*>())
                    if (scroll->isVisible() && (scroll->verticalScrollBar()->isVisible() ||
                                                scroll->horizontalScrollBar()->isVisible()))
                        hidden << tabs->tabText(t) + QStringLiteral(": scrolled ") + scroll->objectName();
            }
        }
        delete sub;
        QApplication::processEvents();
        return hidden;
    }

    static QVector<Shown> buttonsOf(QMdiSubWindow* sub)
    {
        QVector<Shown> out;
        QWidget* screen = sub->widget();
        QWidget* viewport = sub->mdiArea()->viewport();
        // What the clerk sees of the screen: its window, as far as it lies in the work area.
        const QRect area = viewport->rect().intersected(sub->geometry());
        for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(screen))
                continue;
            const bool seen = visibleAsShown(b, sub, area);
            for (QWidget* w = b->parentWidget(); w && w != sub; w = w->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(w))
                    scroll->ensureWidgetVisible(b, 0, 0);
            const QRect at(b->mapTo(viewport, QPoint(0, 0)), b->size());
            out.push_back({b->objectName() + u'「' + b->text() + u'」', at, area.contains(at), seen});
        }
        return out;
    }

    // The button lies whole in the work area and in every scrolled view around it, where it stands now.
    static bool visibleAsShown(QWidget* b, QMdiSubWindow* sub, const QRect& area)
    {
        QWidget* viewport = sub->mdiArea()->viewport();
        const QRect at(b->mapTo(viewport, QPoint(0, 0)), b->size());
        if (!area.contains(at))
            return false;
        for (QWidget* w = b->parentWidget(); w && w != sub; w = w->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
                const QRect view(scroll->viewport()->mapTo(viewport, QPoint(0, 0)),
                                 scroll->viewport()->size());
                if (!view.contains(at))
                    return false;
            }
        return true;
    }
};

// Screens larger than the work area of a 1024×768 window, whose controls are reached by scrolling.
const QStringList kScrollingScreens = {};

// Each button lies in the work area or can be scrolled there, and is as tall as in a window with room
// to spare (not squeezed by a window too small for the screen).
TEST_F(ScreenFit, EveryScreenKeepsItsButtonsWithinReachInA1024By768Window)
{
    QStringList names;
    for (const ScreenId id : Screen_RegisteredIds(screens))
        names << ScreenId_Name(id);
    ASSERT_TRUE(names.contains(QStringLiteral("MeasIniForm1")));
    QStringList checked;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto roomy = open(name, QSize(2400, 1800));
        const auto small = open(name, QSize(1024, 768));
        if (!roomy || !small)
            continue;
        checked << name;
        ASSERT_EQ(roomy->size(), small->size());
        QStringList cut;
        for (qsizetype i = 0; i < small->size(); ++i) {
            const Shown& b = (*small)[i];
            if (!b.inside || b.at.height() < (*roomy)[i].at.height())
                cut << b.name;
        }
        EXPECT_EQ(cut, QStringList{});
        QStringList hidden;
        for (const Shown& b : *small)
            if (!b.seen)
                hidden << b.name;
        // Every page of a screen's tabs too.
        if (const auto onTabs = hiddenOnTabs(name))
            hidden << *onTabs;
        if (!kScrollingScreens.contains(name))
            EXPECT_EQ(hidden, QStringList{}) << "buttons out of sight until scrolled";
        else if (hidden.isEmpty())
            ADD_FAILURE() << "fits now: take it out of the screens that scroll";
    }
    // The sample job opens the work screens, the sample masters the master and settings screens.
    for (const char* opened : {"MeasIniForm1", "MeasIniForm2", "SysIniForm", "PrtIniForm1", "DoitForm",
                               "SoubiForm", "KirokuboNewForm", "CarMstForm", "ReserveListForm", "SokkeyForm"})
        EXPECT_TRUE(checked.contains(QString::fromUtf8(opened))) << opened;
}

} // namespace
} // namespace lm::test
