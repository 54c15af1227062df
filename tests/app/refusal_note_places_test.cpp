// Where a box's refusal note stands, on every screen and dialog of the program: each box the clerk types
// into says a note, and the note covers no other visible control of its window (a button least of all),
// nor the box itself; where no such place is left, the refusal is said on the status line.
#include "demo_window_fixture.h"

#include "base/messages.h"
#include "base/screen_id.h"
#include "controls/cp932_entry.h"
#include "controls/refusal_note.h"
#include "controls/window_helpers.h"
#include "lmstool/ui/CodeEntryDialog.h"
#include "lmstool/ui/FreeEntryDialog.h"
#include "lmstool/ui/IdPasswordApproval.h"
#include "lmstool/ui/MasterEntryDialog.h"
#include "lmstool/ui/NameRegistrationDialog.h"
#include "lmstool/ui/PasswordApproval.h"
#include "lmstool/ui/PostalLookupDialog.h"
#include "lmstool/ui/ValueInputDialog.h"
#include "lmstool/ui/VehicleConfirmDialog.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "masters/ui/OtherMstForm.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <iostream>

namespace lm::test
{
namespace
{

// What a clerk reads or acts on: a button (a check box and an option among them), a box, a list or grid,
// a tab.
bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QTabBar*>(w);
}

// The boxes of `root` the clerk types into, each as the widget that says its refusal (a combo's edit, a
// spin box).
QList<QWidget*> boxesOf(QWidget* root)
{
    QList<QWidget*> boxes;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                boxes << e;
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            if (!s->isReadOnly())
                boxes << s;
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            if (!p->isReadOnly())
                boxes << p;
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            if (!t->isReadOnly())
                boxes << t;
        }
    }
    return boxes;
}

// What the notes said covered, a button first.
struct NoteFindings {
    QStringList overButtons, overOthers, overOwnBox, outside, unsaid;
    QStringList onStatusLine;
    int notes = 0;
    QSet<QString> places;
};

class RefusalNotePlaces : public DemoWindowTest
{
protected:
    // Has every box of `root` (a screen or a dialog) say a note, each of the texts, and checks where it
    // stands among the other controls of the box's window.
    void sayInEveryBox(const QString& where, QWidget* root, NoteFindings& f)
    {
        // The texts of the notes: the full box's (one line) and the postal code's (two).
        static const QString texts[] = {
            Entry_FullText(), QStringLiteral("郵便番号は数字7桁を「176-0012」のように入れて下さい｡")};
        for (QWidget* box : boxesOf(root)) {
            // Its page shown, in every tab control around it.
            bool turned = false;
            for (QWidget* w = box; w && w != root; w = w->parentWidget())
                if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
                    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
                        tabs && tabs->currentWidget() != w) {
                        tabs->setCurrentWidget(w);
                        turned = true;
                    }
            if (turned)
                QApplication::processEvents();
            if (!box->isVisible() || !box->isEnabled() || box->focusPolicy() == Qt::NoFocus)
                continue;
            const QString boxName =
                where + u'.' +
                (box->objectName().isEmpty() ? QString::fromUtf8(box->metaObject()->className())
                                             : box->objectName());
            QWidget* top = box->window();
            const QMdiSubWindow* screenWindow = nullptr;
            for (QWidget* w = box; w && !screenWindow; w = w->parentWidget())
                screenWindow = qobject_cast<QMdiSubWindow*>(w);
            for (const QString& why : texts) {
                const qsizetype statuses = prompter.statuses.size();
                Entry_SayRefused(box, why);
                ++f.notes;
                QLabel* note = RefusalNote_Of(box);
                if (!note) {
                    if ((prompter.statuses.size() > statuses && prompter.statuses.back().text == why) ||
                        main->statusText() == why)
                        f.onStatusLine << boxName;
                    else
                        f.unsaid << boxName;
                    continue;
                }
                const QRect at(note->mapTo(top, QPoint(0, 0)), note->size());
                f.places.insert(boxName);
                if (!top->rect().contains(at))
                    f.outside << boxName;
                if (Widget_VisibleRectIn(box, top).intersects(at))
                    f.overOwnBox << boxName;
                QStringList buttons, others;
                for (QWidget* c : top->findChildren<QWidget*>()) {
                    if (!isControl(c) || c == box || c->window() != top || !c->isVisible() ||
                        c->isAncestorOf(box) || box->isAncestorOf(c))
                        continue;
                    // A screen behind or beside the box's screen is no control the clerk sees with it.
                    const QMdiSubWindow* other = nullptr;
                    for (QWidget* w = c; w && !other; w = w->parentWidget())
                        other = qobject_cast<QMdiSubWindow*>(w);
                    if (screenWindow && other && other != screenWindow)
                        continue;
                    if (!Widget_VisibleRectIn(c, top).intersects(at))
                        continue;
                    const QString name = c->objectName().isEmpty()
                                             ? QString::fromUtf8(c->metaObject()->className())
                                             : c->objectName();
                    const auto* button = qobject_cast<const QAbstractButton*>(c);
                    (button ? buttons : others) << (button ? name + u'「' + button->text() + u'」' : name);
                }
                // The title bar of the box's screen, with its buttons.
                if (const QWidget* screen = screenWindow ? screenWindow->widget() : nullptr) {
                    QRect bar = Widget_VisibleRectIn(screenWindow, top);
                    bar.setHeight(screen->y());
                    if (bar.intersects(at))
                        buttons << QStringLiteral("the screen's title bar");
                }
                if (!buttons.isEmpty())
                    f.overButtons << boxName + QStringLiteral(" over ") + buttons.join(u',');
                else if (!others.isEmpty())
                    f.overOthers << boxName + QStringLiteral(" over ") + others.join(u',');
                RefusalNote_Hide(box);
            }
        }
    }

    // Runs `open`, which shows a dialog modally, and has every box of the dialog say its notes once it
    // stands; then closes it. False when no dialog came.
    bool inModal(const QString& where, const std::function<void()>& open, NoteFindings& f)
    {
        bool seen = false;
        QTimer person;
        person.setInterval(10);
        const QDeadlineTimer deadline(30000);
        QObject::connect(&person, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                if (deadline.hasExpired())
                    person.stop();
                return;
            }
            person.stop();
            seen = true;
            QApplication::processEvents();
            sayInEveryBox(where, dialog, f);
            dialog->reject();
        });
        person.start();
        open();
        person.stop();
        return seen;
    }
};

// The dialogs of the program's own (each class deriving from QDialog in the sources), each as the program
// fills it; a dialog without a box to type into is named as such.
TEST_F(RefusalNotePlaces, NoBoxsNoteCoversAnotherControlOfItsWindowOnAnyScreenOrDialog)
{
    NoteFindings f;
    int screensSeen = 0;
    eachOpenedScreen([&](const QString& name, QWidget* screen) {
        ++screensSeen;
        sayInEveryBox(name, screen, f);
    });

    // The dialogs, their boxes filled as their callers fill them; the screen's dismissal of a dialog that
    // opens while a screen loads is stopped meanwhile.
    dismiss.stop();
    QSet<QString> dialogsSeen;
    const auto dialog = [&](const char* className, const std::function<void()>& open) {
        if (inModal(QString::fromUtf8(className), open, f))
            dialogsSeen.insert(QString::fromUtf8(className));
    };
    // The small masters' entry dialog of every kind (マスター > 車名 > 追加, …), from its screen's 追加.
    ASSERT_TRUE(openById(ScreenId::OtherMstForm));
    auto* smallMasters = main->findChild<masters::OtherMstForm*>();
    ASSERT_TRUE(smallMasters);
    for (int i = 0; i < smallMasters->Combo1->count(); ++i) {
        smallMasters->Combo1->setCurrentIndex(i);
        smallMasters->Combo1_Click();
        QApplication::processEvents();
        dialog("MasterEditDialog", [&] { smallMasters->SSCommand1_Click(0); });
    }
    closeAll();
    // The master screen's entry dialog, of a priced part and of a visual item with its ticks.
    for (const int kind : {1, 15})
        dialog("MasterEntryDialog", [&] {
            MasterEntryDialog d(main.get());
            MasterEntry::Request r;
            r.kind = kind;
            r.title = kind == 1 ? QStringLiteral("交換部品") : QStringLiteral("目視点検項目");
            r.nameCaption = kind == 1 ? QStringLiteral("部品名") : QStringLiteral("項目名");
            if (kind == 1) {
                r.priceCaption = r.priceColumn = QStringLiteral("単価");
                r.nameBox = print::Box::PartName;
            }
            d.run(r);
        });
    dialog("FreeEntryDialog", [&] {
        FreeEntryDialog d(main.get());
        FreeEntry::Request r;
        r.kindNo = 1;
        r.kindCaption = QStringLiteral("交換部品");
        r.nameCaption = QStringLiteral("部品名");
        r.nameBox = print::Box::PartName;
        r.priceCaption = QStringLiteral("単価");
        r.priceColumn = QStringLiteral("単価");
        d.ask(r);
    });
    dialog("CodeEntryDialog", [&] {
        CodeEntryDialog d(main.get());
        d.Show(1);
    });
    dialog("NameRegistrationDialog", [&] {
        NameRegistrationDialog d(main.get());
        d.Kind = QStringLiteral("車名");
        d.Name = QStringLiteral("スズキ");
        d.Run();
    });
    for (int kind = 0; kind < 3; ++kind)
        dialog("ValueInputDialog", [&] {
            ValueInputDialog d(main.get());
            ValueInputDialog::Request r;
            r.text = kind == 1;
            r.date = kind == 2;
            r.about = QStringLiteral("ブレーキパッド");
            r.prompt = QStringLiteral("数量を入力して下さい｡");
            d.ask(r);
        });
    dialog("IdPasswordApproval", [&] {
        IdPasswordRequest r;
        r.title = QStringLiteral("検査員確認①の確認　【 山田 一郎 】");
        IdPasswordApproval::run(r, main.get());
    });
    dialog("PasswordApproval", [&] {
        PasswordApproval::ask(QStringLiteral("パスワード確認"), QStringLiteral("パスワードを入力して下さい｡"),
                              main.get());
    });
    dialog("VehicleConfirmDialog", [&] {
        VehicleConfirmDialog d(kJob, 3, QByteArray("OOO"), main.get());
        d.exec();
    });
    dialog("PostalLookupDialog", [&] {
        PostalLookupDialog d(main.get());
        d.exec();
    });
    dialog("VehicleSearchDialog", [&] {
        VehicleSearchDialog d(main.get());
        d.exec();
    });

    // Every dialog class of the sources is checked here, or holds no box to type into.
    const QSet<QString> withoutBoxes = {QStringLiteral("CustomMsgBoxForm"), QStringLiteral("CodeListDialog"),
                                        QStringLiteral("RegulationChoiceDialog"),
                                        QStringLiteral("SelectForm")};
    QStringList unchecked;
    const QRegularExpression dialogClass(QStringLiteral(R"(class\s+(\w+)\s*:\s*public\s+QDialog\b)"));
    QDirIterator files(QStringLiteral(LM_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const auto& m : dialogClass.globalMatch(QString::fromUtf8(file.readAll())))
            if (!dialogsSeen.contains(m.captured(1)) && !withoutBoxes.contains(m.captured(1)))
                unchecked << m.captured(1);
    }
    EXPECT_EQ(unchecked, QStringList{});

    std::cout << f.notes << " notes in " << screensSeen << " screens and " << dialogsSeen.size()
              << " dialogs: " << f.overButtons.size() << " over a button, " << f.overOthers.size()
              << " over another control, " << f.onStatusLine.size() << " on the status line";
    // Where the status line said them, by screen.
    QMap<QString, int> byScreen;
    for (const QString& box : f.onStatusLine)
        ++byScreen[box.section(u'.', 0, 0)];
    for (auto it = byScreen.cbegin(); it != byScreen.cend(); ++it)
        std::cout << (it == byScreen.cbegin() ? " (" : ", ") << it.key().toStdString() << ' ' << it.value();
    std::cout << (byScreen.isEmpty() ? "\n" : ")\n");
    for (const auto& [what, found] :
         {std::pair{"over a button", &f.overButtons}, std::pair{"over another control", &f.overOthers},
          std::pair{"over its own box", &f.overOwnBox}, std::pair{"outside its window", &f.outside},
          std::pair{"said nowhere", &f.unsaid}})
        EXPECT_TRUE(found->isEmpty()) << found->size() << " notes " << what << ":\n"
                                      << found->join(u'\n').toStdString();
    EXPECT_GT(f.places.size(), 0);
    EXPECT_GT(screensSeen, 50);
}

} // namespace
} // namespace lm::test
