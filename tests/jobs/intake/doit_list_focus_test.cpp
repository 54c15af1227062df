// The code lists of the certificate screen that open on focus, and the Enter rules of the model
// designation and classification fields, driven through the widgets with the code lists answered by
// the test: a list field without a value opens its list once, a field holding a code opens nothing, the
// focus coming back from a list or a message box does not open it again; Enter in 型式指定/類別区分 checks
// the code and moves to 種別, or stays in 型式指定 for a refused system code.
#include "doit_form_fixture.h"

#include "controls/ImText.h"
#include "controls/form_helpers.h"
#include "controls/window_helpers.h"
#include "jobs/intake/field_help.h"
#include "lmstool/ui/CodeListDialog.h"
#include "support/gui/modal_keys.h"
#include "support/qstring_printer.h"

#include <QFocusEvent>

namespace lm::test
{
namespace
{

using intake::kTrue;

class DoitListFocusTest : public DoitFormEnv
{
protected:
    ImText* t1(int i) const { return form->imText1[size_t(i)]; }
    ImText* t2(int i) const { return form->imText2[size_t(i)]; }
    // Where an office stands in the office list as the list window shows it.
    static int officeRow(const QString& name)
    {
        const QList<CodeEntry> entries = CodeList_Entries(QStringLiteral("支局名"), false);
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i].name == name)
                return i;
        ADD_FAILURE() << "no office " << name.toStdString();
        return 0;
    }
    void focus(QWidget* w)
    {
        w->setFocus();
        QApplication::processEvents();
    }
    // The focus comes back to the field from a window over the screen (a list, a message box) that took
    // it for a while.
    void returnFromWindow(QWidget* w)
    {
        // The focus stands in `w` when the window gives it back (the program moved it there meanwhile,
        // while the fields saw nothing); then `w` hears the focus come back.
        struct Quiet : QObject {
            bool eventFilter(QObject*, QEvent* event) override
            {
                return event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
            }
        } quiet;
        for (QWidget* f : form->findChildren<QWidget*>())
            f->installEventFilter(&quiet);
        w->setFocus(Qt::OtherFocusReason);
        for (QWidget* f : form->findChildren<QWidget*>())
            f->removeEventFilter(&quiet);
        QFocusEvent e(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    }
};

TEST_F(DoitListFocusTest, NewJobOpensTheOfficeListOnceAndTheChoiceStays)
{
    lists.choose(QStringLiteral("支局名"), QStringLiteral("品川"));
    open();
    ASSERT_TRUE(form);
    ASSERT_EQ(lists.openedKinds(), QStringList{QStringLiteral("支局名")});
    EXPECT_EQ(lists.opened[0].caption, QStringLiteral("支局名")) << "placed beside the field";
    EXPECT_EQ(t1(0)->text(), QStringLiteral("品川"));
    EXPECT_EQ(t1(0)->Tag().left(4), QStringLiteral("4101"));
    EXPECT_EQ(form->focusWidget(), t1(1)) << "on to the class number";
    EXPECT_EQ(form->ListRequested, 0);
    EXPECT_EQ(form->ListInProgress, 0);

    // Back from the list window: nothing opens again (an unexpected list fails the test).
    returnFromWindow(t1(0));
    // Left and visited again while it holds a code: nothing opens either.
    focus(t1(1));
    focus(t1(0));
    EXPECT_EQ(lists.opened.size(), 1);
    EXPECT_EQ(t1(0)->text(), QStringLiteral("品川"));
}

// The office list as the program opens it, a window of its own over the screen, answered at the keyboard:
// once it closes, the screen is active again, the focus and its colour are in the class number, and the
// plate typed on lands box by box, its Enter in the serial looking it up.
TEST_F(DoitListFocusTest, OfficeTakenWithEnterInTheListWindowHandsTheKeysOnBoxByBox)
{
    Window_ReturnActivationOnClose();
    Modal_AnswerWithKeys(Keys_DownAndEnter(officeRow(QStringLiteral("仙台"))));
    form = new intake::DoitForm();
    Screen_HandCodeLists(*form, CodeListPorts{CodeListDialog_Open, {}, {}}); // the program's list window
    form->load();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Modal_KeysTaken(); }));
    EXPECT_EQ(t1(0)->text(), QStringLiteral("仙台"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.data(); }))
        << "the screen is active again";
    // The list's entry moves the focus on once the screen has taken it, before any key typed afterwards.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == t1(1); }))
        << "on to the class number";
    EXPECT_EQ(Ctl_BackColor(t1(1)), FocusBackColor);
    EXPECT_NE(Ctl_BackColor(t1(0)), FocusBackColor) << "the office is left";

    // The keys go where the window system sends them: to the screen's focused box.
    const auto typeOn = [&](const QString& text) {
        typeKeys(form->focusWidget(), text);
        press(form->focusWidget(), Qt::Key_Return);
    };
    typeOn(QStringLiteral("500"));
    typeOn(QStringLiteral("あ"));
    typeOn(QStringLiteral("1234"));
    EXPECT_EQ(t1(0)->text(), QStringLiteral("仙台"));
    EXPECT_EQ(t1(1)->text(), QStringLiteral("500"));
    EXPECT_EQ(t1(2)->text(), QStringLiteral("あ"));
    EXPECT_EQ(t1(3)->text(), QStringLiteral("1234"));
    EXPECT_EQ(QApplication::focusWidget(), form->imDate1[0]) << "the serial's Enter looked the plate up";
    EXPECT_EQ(Ctl_BackColor(form->imDate1[0]), FocusBackColor);
    for (int i : {0, 1, 2, 3})
        EXPECT_NE(Ctl_BackColor(t1(i)), FocusBackColor) << i;
}

TEST_F(DoitListFocusTest, CancelledListIsNotReopenedByTheFocusComingBack)
{
    open(); // the office list opens and is cancelled
    ASSERT_TRUE(form);
    ASSERT_EQ(lists.openedKinds(), QStringList{QStringLiteral("支局名")});
    EXPECT_TRUE(t1(0)->text().isEmpty());
    returnFromWindow(t1(0));
    EXPECT_EQ(lists.opened.size(), 1) << "no list after list, the field stays usable";

    // A later visit of the still empty field asks again.
    focus(t1(1));
    lists.cancel(QStringLiteral("支局名"));
    focus(t1(0));
    EXPECT_EQ(lists.opened.size(), 2);
}

TEST_F(DoitListFocusTest, ListFieldsOpenTheirListWhenEmptyOrNoneOnly)
{
    open();
    ASSERT_TRUE(form);
    struct Case {
        int group, index;
        const char* kind; // empty: the field has no list
    };
    const Case cases[] = {
        {1, 4, "種別"},       {1, 5, "用途"},      {1, 6, "自事"},     {1, 7, "車体形状"},
        {1, 8, "車名"},       {1, 12, "燃料種類"}, {2, 1, "受付店舗"}, {2, 2, "受付者"},
        {2, 3, "記録簿2021"}, {2, 4, "検査"},      {2, 0, ""},
    };
    for (const Case& c : cases) {
        ImText* field = c.group == 1 ? t1(c.index) : t2(c.index);
        const QString kind = QString::fromUtf8(c.kind);
        const QString name =
            kind.isEmpty() ? QStringLiteral("12345") : CodeList_Entries(kind, true).value(1).name;
        ASSERT_FALSE(name.isEmpty()) << c.kind;
        for (const QString& text : {QString(), QStringLiteral("該当なし"), name}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 \"%3\"").arg(c.group).arg(c.index).arg(text).toStdString());
            focus(t1(9));
            field->setText(text);
            const bool opens = !kind.isEmpty() && text != name;
            if (opens)
                lists.cancel(kind);
            const qsizetype before = lists.opened.size();
            focus(field);
            EXPECT_EQ(lists.opened.size(), before + (opens ? 1 : 0));
            EXPECT_FALSE(lists.pending());
        }
    }
}

// One rule for every list field: an entry taken from its list moves the focus on to the next field, so
// that what the clerk types next lands there (the 受付者 typed after a 受付店舗 taken with Enter was appended
// to the shop's name), and a list closed without an entry leaves the focus in its field.
TEST_F(DoitListFocusTest, AnEntryTakenFromAnyListMovesTheFocusOnToTheNextField)
{
    open();
    ASSERT_TRUE(form);
    struct Case {
        int group, index;
        const char* kind;
    };
    const Case cases[] = {
        {1, 4, "種別"},      {1, 5, "用途"},     {1, 6, "自事"},   {1, 7, "車体形状"},   {1, 8, "車名"},
        {1, 12, "燃料種類"}, {2, 1, "受付店舗"}, {2, 2, "受付者"}, {2, 3, "記録簿2021"}, {2, 4, "検査"},
    };
    const auto fieldOf = [this](const Case& c) { return c.group == 1 ? t1(c.index) : t2(c.index); };
    const auto entryOf = [](const Case& c) {
        return CodeList_Entries(QString::fromUtf8(c.kind), true).value(1).name;
    };
    // Every other list field holds its entry, so that no list opens where the focus moves on to.
    for (const Case& c : cases)
        fieldOf(c)->setText(entryOf(c));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ImText* field = fieldOf(c);
        const QString entry = entryOf(c);
        ASSERT_FALSE(entry.isEmpty());
        focus(t1(9));
        field->setText(QString());
        lists.choose(QString::fromUtf8(c.kind), entry);
        focus(field);
        EXPECT_EQ(field->text(), entry);
        EXPECT_NE(form->focusWidget(), field) << "the focus stayed in the field";
        EXPECT_FALSE(lists.pending());
    }

    // The walk's case: 受付店舗 taken, then the clerk types the name of 受付者 (its own list closed first).
    for (const Case& c : cases)
        fieldOf(c)->setText(entryOf(c));
    focus(t1(9));
    t2(1)->setText(QString());
    t2(2)->setText(QString());
    const QString shop = CodeList_Entries(QStringLiteral("受付店舗"), true).value(1).name;
    lists.choose(QStringLiteral("受付店舗"), shop);
    lists.cancel(QStringLiteral("受付者"));
    focus(t2(1));
    ASSERT_EQ(form->focusWidget(), t2(2));
    typeKeys(t2(2), QStringLiteral("佐藤"));
    EXPECT_EQ(t2(1)->text(), shop);
    EXPECT_EQ(t2(2)->text(), QStringLiteral("佐藤"));

    // A list closed without an entry: the field keeps the focus.
    focus(t1(9));
    t1(6)->setText(QString());
    lists.cancel(QStringLiteral("自事"));
    focus(t1(6));
    EXPECT_EQ(form->focusWidget(), t1(6));
}

// A telephone number longer than a phone number (eleven digits) is refused character by character with the
// beep, never cut without a word.
TEST_F(DoitListFocusTest, ATelephoneNumberLongerThanItsBoxIsRefusedWithTheBeep)
{
    open();
    ASSERT_TRUE(form);
    focus(t2(6));
    t2(6)->setText(QString());
    prompter.beeps = 0;
    typeKeys(t2(6), QStringLiteral("03-1234-5678-9012345"));
    EXPECT_EQ(t2(6)->text(), QStringLiteral("03-1234-5678-9"));
    EXPECT_EQ(prompter.beeps, 6);
}

TEST_F(DoitListFocusTest, ClickIntoAnEmptyListFieldOpensItsListOnce)
{
    open();
    ASSERT_TRUE(form);
    focus(t1(9));
    t1(5)->setText(QString());
    // The next field holds its entry: the focus moving on to it opens no list of its own.
    t1(6)->setText(CodeList_Entries(QStringLiteral("自事"), true).value(1).name);
    lists.choose(QStringLiteral("用途"), QStringLiteral("乗用"));
    const qsizetype before = lists.opened.size();
    QTest::mouseClick(t1(5), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(lists.opened.size(), before + 1);
    EXPECT_EQ(t1(5)->text(), QStringLiteral("乗用"));
    // The entry taken moves the focus on, as from every list (it used to stay in the field).
    EXPECT_EQ(form->focusWidget(), t1(6));

    // A click into a field holding a code opens its list too: that is how the value is changed.
    lists.cancel(QStringLiteral("用途"));
    QTest::mouseClick(t1(5), Qt::LeftButton);
    EXPECT_EQ(lists.opened.size(), before + 2);
    EXPECT_EQ(t1(5)->text(), QStringLiteral("乗用"));
}

TEST_F(DoitListFocusTest, OfficeOpensNoListDuringTheDealerHostExchange)
{
    open();
    ASSERT_TRUE(form);
    form->links().HostLinkBusy = [] { return true; };
    focus(t1(1));
    focus(t1(0));
    EXPECT_EQ(lists.opened.size(), 1) << "only the one of the first activation";
    // Other list fields open theirs as usual.
    focus(t1(9));
    t1(6)->setText(QString());
    lists.cancel(QStringLiteral("自事"));
    focus(t1(6));
    EXPECT_EQ(lists.openedKinds().last(), QStringLiteral("自事"));
}

// The model-code fields: Enter completes the code and moves on; a refused system code keeps the focus.
class DoitModelCodeEnterTest : public DoitListFocusTest
{
protected:
    void SetUp() override
    {
        DoitListFocusTest::SetUp();
        open();
        ASSERT_TRUE(form);
        putEntry(t1(4), QStringLiteral("種別"), QStringLiteral("普通"));
    }
    void enterIn(int index, const QString& text)
    {
        focus(t1(index));
        t1(index)->selectAll();
        typeKeys(t1(index), text);
        press(t1(index), Qt::Key_Return);
    }
};

TEST_F(DoitModelCodeEnterTest, EmptyCodeTakesTheNextSystemCodeAndMovesOnTo種別)
{
    enterIn(13, QString());
    EXPECT_EQ(t1(13)->text(), QStringLiteral("00000")) << "padded";
    EXPECT_EQ(form->focusWidget(), t1(21)) << "Enter moves on";
    EXPECT_EQ(form->CodePadPending, kTrue) << "the classification's check is due";
    EXPECT_EQ(form->CodeFieldIndex, 21);

    enterIn(21, QString());
    EXPECT_EQ(t1(13)->text(), QStringLiteral("90000"));
    EXPECT_EQ(t1(21)->text(), QStringLiteral("1000"));
    EXPECT_EQ(form->focusWidget(), t1(4));
    EXPECT_EQ(form->CodePadPending, 0);
    EXPECT_EQ(form->ModelLookupActive, 0) << "cleared when the field was left";
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(DoitModelCodeEnterTest, SystemCodeBeyondTheNextIsRefusedAndTheFocusGoesBackTo型式指定)
{
    enterIn(13, QStringLiteral("90000"));
    ASSERT_EQ(form->focusWidget(), t1(21));
    enterIn(21, QStringLiteral("5000"));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車種ｺｰﾄﾞ指定ｴﾗｰ！"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("型式指定･類別区分番号 [90000-5000] は\r\nシステム管理コードのため指定できません｡"));
    EXPECT_TRUE(t1(13)->text().isEmpty());
    EXPECT_TRUE(t1(21)->text().isEmpty());
    EXPECT_EQ(form->focusWidget(), t1(13)) << "back to the designation, not moved on";
    EXPECT_EQ(form->CodePadPending, 0);

    // The next free system code typed is taken as it stands; a system code uses the key up all the
    // same, so the focus goes back to 型式指定.
    enterIn(13, QStringLiteral("90000"));
    enterIn(21, QStringLiteral("1000"));
    EXPECT_EQ(form->focusWidget(), t1(13));
    EXPECT_EQ(t1(13)->text(), QStringLiteral("90000"));
    EXPECT_EQ(t1(21)->text(), QStringLiteral("1000"));
}

TEST_F(DoitModelCodeEnterTest, LeavingTheClassificationChecksTheCodeOnce)
{
    focus(t1(21));
    ASSERT_EQ(form->CodePadPending, kTrue);
    ASSERT_EQ(form->CodeFieldActive, kTrue);
    focus(t1(13));
    // Left without Enter: the Enter rule ran (code 0 takes the next system code) and sent the focus on.
    EXPECT_EQ(t1(21)->text(), QStringLiteral("1000"));
    EXPECT_EQ(t1(13)->text(), QStringLiteral("90000"));
    EXPECT_EQ(form->CodeFieldActive, 0);
    EXPECT_EQ(form->ModelLookupActive, 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(DoitModelCodeEnterTest, ChassisAndAddressAreTypedOnAfterTheirText)
{
    for (int index : {10, 16}) {
        t1(index)->setText(QStringLiteral("ZRE142G-"));
        focus(t1(index - 1));
        press(t1(index - 1), Qt::Key_Tab);
        ASSERT_EQ(form->focusWidget(), t1(index));
        EXPECT_TRUE(t1(index)->selectedText().isEmpty()) << index;
        EXPECT_EQ(t1(index)->cursorPosition(), 8) << index;
    }
}

TEST_F(DoitModelCodeEnterTest, FieldLeftWhileAWindowWasOverTheScreenTakesItsRestingColour)
{
    focus(t1(16));
    ASSERT_EQ(Ctl_BackColor(t1(16)), FocusBackColor);
    // A lookup window takes the focus; the focus moves on to 17 meanwhile and comes back with the window.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(t1(16), &away);
    returnFromWindow(t1(17));
    EXPECT_EQ(Ctl_BackColor(t1(16)), 0xE0E0E0u) << "left: grey again";
    EXPECT_EQ(Ctl_BackColor(t1(17)), FocusBackColor);
}

TEST_F(DoitModelCodeEnterTest, CancelledRegulationChoiceKeepsTheFocusInTheModelCode)
{
    int asked = 0;
    form->links().CodeList_Show2 = [&asked](const QString&, const QString&) {
        ++asked;
        return intake::RegulationChoice{};
    };
    t1(10)->setText(QStringLiteral("ZZ1-0001"));
    enterIn(9, QStringLiteral("QQQ-ZZ1"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form->focusWidget(), t1(9)) << "the key is used up";
    EXPECT_TRUE(t1(9)->Tag().isEmpty()) << "the next Enter analyses again";

    // A program without the regulation choice has nothing to ask: Enter moves on.
    form->links().CodeList_Show2 = {};
    enterIn(9, QStringLiteral("QQQ-ZZ2"));
    EXPECT_EQ(form->focusWidget(), t1(10));
}

} // namespace
} // namespace lm::test
