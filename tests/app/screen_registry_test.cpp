// The screen registry as the program fills it at its start: every screen of the program is built in under
// its own id, made under its own form name, and opens in the main window's work area by its id.
#include "demo_window_fixture.h"

#include "base/messages.h"
#include "base/screen_id.h"
#include "controls/ImNumber.h"
#include "controls/OffsetAdjuster.h"
#include "controls/refusal_note.h"
#include "lmstool/ui/screen.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>

namespace lm::test
{
namespace
{

class ProgramScreenRegistry : public DemoWindowTest
{
protected:
    // The windows of the work area that show a screen of that form name.
    int windowsOf(const QString& name) const
    {
        int n = 0;
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
            if (w->widget() && w->widget()->objectName() == name)
                ++n;
        return n;
    }
    // The main window active and the focus in `box`, as a clerk's click gives it; false when it cannot be.
    bool focusInActiveWindow(QWidget* box)
    {
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main.get()))
            return false;
        box->setFocus(Qt::TabFocusReason);
        return box->hasFocus();
    }
};

TEST_F(ProgramScreenRegistry, EveryScreenIdIsBuiltInAndMadeUnderItsOwnFormName)
{
    QStringList missing;
    for (const ScreenId id : ScreenId_All()) {
        const QString name = ScreenId_Name(id);
        if (!Screen_IsRegistered(screens, id)) {
            missing << name;
            continue;
        }
        std::unique_ptr<Screen> screen(Screen_Create(screens, ScreenOpening(id)));
        ASSERT_TRUE(screen) << name.toStdString();
        EXPECT_EQ(screen->formName(), name);
    }
    EXPECT_EQ(missing, QStringList{});
    EXPECT_EQ(Screen_RegisteredIds(screens).size(), kScreenIdCount);
}

// Opened in its first mode, as a menu row without a mode opens it, each screen loads in the work area under
// its name; one that closes itself while loading (on the demo's job, with the prompter's answers) has
// still been loaded and says so by leaving no window.
TEST_F(ProgramScreenRegistry, EveryRegisteredScreenIdOpensInTheWorkArea)
{
    QStringList refused, shown;
    for (const ScreenId id : Screen_RegisteredIds(screens)) {
        const QString name = ScreenId_Name(id);
        SCOPED_TRACE(name.toStdString());
        prompter.asked.clear();
        if (!openById(id))
            refused << name;
        else if (windowsOf(name) == 1)
            shown << name;
        closeAll();
    }
    EXPECT_EQ(refused, QStringList{});
    // The sample job opens the work screens, the sample masters the master and settings screens.
    for (const char* opened : {"ProgressForm", "DoitForm", "SoubiForm", "KirokuboNewForm", "SKRMst2Form",
                               "BSMstForm", "MailIniForm", "CarMstForm", "ReserveListForm", "VersionForm"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(opened))) << opened;
}

// Every control a screen makes lies on the screen: one made and never placed would stand as a window of its
// own, an empty box over the work area, once the screen shows its values.
TEST_F(ProgramScreenRegistry, NoControlOfAnyScreenStandsAsAWindowOfItsOwn)
{
    QStringList strays;
    QSet<const QWidget*> seen;
    for (const ScreenId id : Screen_RegisteredIds(screens)) {
        const QString name = ScreenId_Name(id);
        openById(id);
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                 qobject_cast<QComboBox*>(w) ||
                                 (qobject_cast<QLabel*>(w) && w->windowType() != Qt::ToolTip);
            if (control && w->isVisible() && !seen.contains(w)) {
                seen.insert(w);
                strays << name + u':' + w->objectName();
            }
        }
        closeAll();
    }
    EXPECT_EQ(strays, QStringList{});
}

// Enter on a command button that holds the focus presses it, on every screen alike, as Space does: each
// screen's buttons go through the shared focus control rather than a focus colour of their own. Each button
// is cut from its handlers first, so that pressing it only counts.
TEST_F(ProgramScreenRegistry, EnterOnTheFocusedButtonOfEveryScreenPressesIt)
{
    QStringList deaf;
    int buttons = 0;
    eachOpenedScreen([&](const QString& name, QWidget* screen) {
        for (QPushButton* b : screen->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(screen) || !b->isEnabled() || b->focusPolicy() == Qt::NoFocus)
                continue;
            QObject::disconnect(b, nullptr, nullptr, nullptr);
            int pressed = 0;
            QObject::connect(b, &QAbstractButton::clicked, b, [&pressed] { ++pressed; });
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key_Return);
            ++buttons;
            if (pressed != 1)
                deaf << name + u'.' + b->objectName() + u' ' + b->text().trimmed();
        }
    });
    EXPECT_EQ(deaf, QStringList{});
    EXPECT_GT(buttons, 0);
}

// Tab in a multi-line box of every screen moves the focus on and types nothing, as in every other box: a
// box of several lines holds no tab character and never keeps the clerk's Tab.
TEST_F(ProgramScreenRegistry, TabInEveryScreensMultiLineBoxMovesOnAndTypesNothing)
{
    QStringList kept;
    int boxes = 0;
    eachOpenedScreen([&](const QString& name, QWidget* screen) {
        QList<QAbstractScrollArea*> texts;
        for (QPlainTextEdit* t : screen->findChildren<QPlainTextEdit*>())
            if (!t->isReadOnly())
                texts << t;
        for (QTextEdit* t : screen->findChildren<QTextEdit*>())
            if (!t->isReadOnly())
                texts << t;
        for (QAbstractScrollArea* box : texts) {
            if (!box->isVisibleTo(screen) || !box->isEnabled())
                continue;
            if (!focusInActiveWindow(box))
                continue;
            const auto text = [box] {
                if (auto* p = qobject_cast<QPlainTextEdit*>(box))
                    return p->toPlainText();
                return static_cast<QTextEdit*>(box)->toPlainText();
            };
            const QString before = text();
            QTest::keyClick(box, Qt::Key_Tab);
            ++boxes;
            if (box->hasFocus() || text() != before)
                kept << name + u'.' + box->objectName();
        }
    });
    EXPECT_EQ(kept, QStringList{});
    EXPECT_GT(boxes, 0);
}

// Every text box of the settings screens takes only what its value is: a paste longer than any setting
// keeps at most the head its rule takes (the printed item's width, its kind, its length) and the box says
// why, under it or on the status line. 保適関連's 指定番号 took 30 letters, 基本③'s 光度値オーバースケール
// 12, without a word.
TEST_F(ProgramScreenRegistry, EverySettingsScreensTextBoxTakesWhatItsValueIsAndSaysWhy)
{
    const QString overlong(300, QChar(0x3042));
    QStringList silent;
    QSet<QString> screensChecked;
    eachOpenedScreen([&](const QString& name, QWidget* screen) {
        if (!name.startsWith(QStringLiteral("PrtIniForm")) &&
            !name.startsWith(QStringLiteral("MeasIniForm")) && name != QStringLiteral("SysIniForm"))
            return;
        for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
            // A plain box of the screen's own: not the edit of a combo, a spin box or a control of the
            // program's (each of those holds its own rule).
            if (box->metaObject() != &QLineEdit::staticMetaObject || box->isHidden() ||
                qobject_cast<QComboBox*>(box->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
                continue;
            // Its page shown, in every tab control around it.
            for (QWidget* w = box; w && w != screen; w = w->parentWidget())
                if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
                    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                        tabs->setCurrentWidget(w);
            QApplication::processEvents();
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            if (!focusInActiveWindow(box))
                continue;
            screensChecked.insert(name);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            const qsizetype said = prompter.statuses.size();
            Status_Show(QString());
            QApplication::clipboard()->setText(overlong);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            const bool told = RefusalNote_Of(box) || prompter.statuses.size() > said ||
                              !main->statusText().trimmed().isEmpty();
            if (box->text().size() >= overlong.size() || !told)
                silent << QStringLiteral("%1.%2 took %3 of %4%5")
                              .arg(name, box->objectName())
                              .arg(box->text().size())
                              .arg(overlong.size())
                              .arg(told ? QString() : QStringLiteral(" without a word"));
        }
    });
    EXPECT_EQ(silent, QStringList{});
    for (const char* checked : {"PrtIniForm1", "PrtIniForm1A", "PrtIniForm1B", "PrtIniForm1C", "SysIniForm"})
        EXPECT_TRUE(screensChecked.contains(QString::fromUtf8(checked))) << checked;
}

// A number box of every screen takes a minus only where its quantity has a sign (a print offset, a
// headlight's aim, the speed lamp's error, an estimate line that takes a discount): a count, a weight, a
// mileage, a fee, a noise or a smoke reading starts at nought, so a typed minus is refused with the box's
// note, never kept or turned round (the noise of 測定キー took 「-1000」).
TEST_F(ProgramScreenRegistry, EveryScreensNumberBoxTakesAMinusOnlyForAQuantityWithASign)
{
    // Boxes of a quantity with a sign, by screen and the name of the box or of the control holding it.
    // (A print offset is the box of an offset adjuster, on every print-environment page.)
    QStringList withSign = {
        QStringLiteral("MeasIniForm2.ImNumber3"), QStringLiteral("MitsumoriSetForm.ImNumber1_0"),
        QStringLiteral("SokkeyForm.ImNumber1_6"), QStringLiteral("PrtIniForm1.ImNumber5_4"),
        QStringLiteral("PrtIniForm1.ImNumber5_5")};
    for (int scale = 50; scale < 70; ++scale) // the record books' and sheets' print scale corrections
        withSign << QStringLiteral("PrtIniForm1.imNumber2_%1").arg(scale);
    const auto known = [&withSign](const QString& name) {
        for (const QString& w : withSign)
            if (name == w || (!w.contains(u'_') && name.startsWith(w + u'_')))
                return true;
        return false;
    };
    QStringList signedBoxes;
    int boxes = 0;
    eachOpenedScreen([&](const QString& name, QWidget* screen) {
        for (const ImNumber* box : screen->findChildren<ImNumber*>()) {
            if (box->isReadOnly() || box->focusPolicy() == Qt::NoFocus)
                continue; // a read-out the clerk types nothing into
            ++boxes;
            if (qobject_cast<const OffsetAdjuster*>(box->parentWidget()))
                continue;
            const QString boxName = name + u'.' + box->objectName();
            if (box->MinValue() < 0 && !known(boxName))
                signedBoxes << boxName;
        }
    });
    signedBoxes.removeDuplicates();
    EXPECT_EQ(signedBoxes, QStringList{});
    EXPECT_GT(boxes, 0);
}

// A box in a grid's cell, which the grid's own keys move on from.
bool inGrid(const QWidget* box, const QWidget* screen)
{
    for (const QWidget* w = box->parentWidget(); w && w != screen; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// An entry taken in the drop-down of a combo box moves the focus on, on every screen alike, as one taken
// from a code list does; the screen's own handlers are cut from the box first, so that only the shared
// rule acts.
TEST_F(ProgramScreenRegistry, AnEntryTakenInTheDropDownOfEveryScreensComboBoxMovesTheFocusOn)
{
    QStringList stuck;
    int boxes = 0;
    eachOpenedScreen([&](const QString& name, QWidget* screen) {
        for (QComboBox* box : screen->findChildren<QComboBox*>()) {
            if (!box->isVisibleTo(screen) || !box->isEnabled() || box->focusPolicy() == Qt::NoFocus ||
                box->count() == 0 || inGrid(box, screen))
                continue;
            QObject::disconnect(box, nullptr, screen, nullptr);
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (screen->focusWidget() != box)
                continue; // the screen sends the focus past it
            box->showPopup();
            QAbstractItemView* list = box->view();
            if (!QTest::qWaitFor([list] { return list->isVisible(); }))
                continue;
            QTest::keyClick(list, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); })) << name.toStdString();
            QApplication::processEvents();
            ++boxes;
            if (screen->focusWidget() == box)
                stuck << name + u'.' + box->objectName();
        }
    });
    EXPECT_EQ(stuck, QStringList{});
    EXPECT_GT(boxes, 0);
}

} // namespace
} // namespace lm::test
