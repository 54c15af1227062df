// The status list and the entry screen driven through their widgets: the modes and their counts, the period
// panel, the check-in and the cancel, the correction and the return to the list, a booking typed in, and the
// list's print and preview.

#include "screen_fixture.h"

#include "controls/BusinessCalendarWidget.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/Preview.h"
#include "controls/refusal_note.h"
#include "controls/window_helpers.h"
#include "lmstool/ui/CodeListDialog.h"
#include "reservations/reserve_print.h"
#include "reservations/ui/ReserveForm.h"
#include "reservations/ui/ReserveListForm.h"
#include "support/gui/box_paste.h"
#include "support/gui/code_list_windows.h"
#include "support/gui/leave_cases.h"
#include "support/gui/modal_keys.h"
#include "support/gui/typing.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace reservations;

// Today is Monday 2024-06-03.
class ListAndEntry : public ReserveScreenTest
{
protected:
    void SetUp() override
    {
        ReserveScreenTest::SetUp();
        HolidayIni_Read();
        book(car(1), QDate(2024, 6, 1), QTime(11, 0));
        book(car(2), QDate(2024, 6, 3), QTime(15, 0), 0, 1);
        book(car(3), QDate(2024, 6, 3), QTime(9, 30));
        book(car(4), QDate(2024, 6, 3), QTime(10, 0), 1);
        book(car(5), QDate(2024, 6, 12), QTime(9, 0));
        book(car(6), QDate(2024, 7, 2), QTime(9, 0));
    }
    // The list as the month screen opens it on 3 June.
    ReserveListForm* openList()
    {
        ReserveHandover day;
        day.ReserveDate = QDate(2024, 6, 3);
        return open<ReserveListForm>(Screen_Opening<ScreenId::ReserveListForm>(day));
    }
    // The booking screen opened empty from the list, the office list it shows closed in the list's own window
    // with nothing chosen, and the screen active again; nullptr when a step did not come.
    ReserveForm* openNewEntryWithTheOfficeListClosed()
    {
        ReserveListForm* l = openList();
        if (!l)
            return nullptr;
        Modal_AnswerWithKeys({Qt::Key_Escape});
        l->SSCommand1[0]->click();
        if (!QTest::qWaitFor([] { return Modal_KeysTaken(); }))
            return nullptr;
        settle();
        ReserveForm* entry = screen<ReserveForm>();
        if (!entry || !QTest::qWaitFor([&] { return QApplication::activeWindow() == entry->window(); }))
            return nullptr;
        settle();
        return entry;
    }
    // The booking screen opened empty from the list, with 品川 chosen in the office list it shows.
    ReserveForm* openNewEntry()
    {
        ReserveListForm* l = openList();
        codeLists.choose(QStringLiteral("支局名"), QStringLiteral("品川"));
        l->SSCommand1[0]->click();
        settle();
        return screen<ReserveForm>();
    }
    // The booking of car 5 opened for correction from the list of all reservations.
    ReserveForm* openCorrectionOfCar5(ReserveListForm*& l)
    {
        l = openList();
        l->SSCommand2[2]->click();
        l->setCurrentRow(3);
        l->SSCommand3[1]->click();
        settle();
        return screen<ReserveForm>();
    }
    // A correction moving the planned day to 20 June, registered.
    static void registerMovedTo20June(ReserveForm* entry)
    {
        entry->imText1[kWorkKind]->setTag(CodeTag(0));
        entry->imText1[kWorkKind]->setText(QStringLiteral("車検"));
        entry->imText1[kArrival]->setTag(CodeTag(1));
        entry->imText1[kArrival]->setText(QStringLiteral("持込"));
        entry->imDate1[kPlannedDay]->setValue(QDate(2024, 6, 20));
        entry->SSCommand1[0]->click();
    }
    static QStringList listed(const ReserveListForm* l)
    {
        QStringList out;
        for (const ReserveRow& r : l->rows())
            out << r.車両No.right(4).trimmed();
        return out;
    }
    static QString count(const ReserveListForm* l, int i) { return l->Label1[size_t(i)]->text(); }
};

TEST_F(ListAndEntry, TheModesWithTheirCountsAndCaptions)
{
    ReserveListForm* l = openList();
    ASSERT_TRUE(l);
    EXPECT_EQ(listed(l), (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_EQ(l->SSCommand2[0]->text(), QStringLiteral("06月03日"));
    EXPECT_EQ(l->SSCommand2[1]->text(), QStringLiteral("06年 06月"));
    EXPECT_EQ(l->SSCommand2[3]->text(), QStringLiteral("06月03日 ～ 06月09日"));
    EXPECT_EQ(l->SSCommand2[4]->text(), QStringLiteral("前日(06月02日)までの残"));
    EXPECT_EQ((QStringList{count(l, 0), count(l, 5), count(l, 1), count(l, 2), count(l, 3), count(l, 4)}),
              (QStringList{"2", "1", "4", "5", "2", "1"}));
    l->SSCommand2[2]->click();
    EXPECT_EQ(listed(l), (QStringList{"1", "3", "2", "5", "6"}));
    EXPECT_EQ(l->list.shown.mode, 2);
    EXPECT_EQ(l->Picture1[2]->palette().color(QPalette::Window), QColor(255, 255, 0));
    l->SSCommand2[4]->click();
    EXPECT_EQ(listed(l), QStringList{"1"});
    // Another day on the calendar: the day's list again.
    l->imCalendar1->setValue(QDate(2024, 6, 12));
    EXPECT_EQ(listed(l), QStringList{"5"});
    EXPECT_EQ(l->list.shown.mode, 0);
    EXPECT_EQ(count(l, 5), QStringLiteral("0"));
}

TEST_F(ListAndEntry, ThePeriodPanel)
{
    ReserveListForm* l = openList();
    l->SSCommand2[3]->click();
    ASSERT_TRUE(l->Picture2->isVisible());
    // While the panel is up, the other commands only send the focus to its start date.
    l->SSCommand2[2]->click();
    EXPECT_EQ(l->list.shown.mode, 0);
    for (const auto& [from, to] :
         {std::pair{QDate(2024, 6, 5), QDate(2024, 6, 5)}, std::pair{QDate(), QDate(2024, 6, 5)},
          std::pair{QDate(2024, 6, 9), QDate(2024, 6, 5)}}) {
        l->imDate1[0]->setValue(from.isValid() ? QVariant(from) : QVariant());
        l->imDate1[1]->setValue(to);
        l->SSCommand4[0]->click();
        EXPECT_EQ(prompter.last().title, QStringLiteral("期間設定エラー"));
        EXPECT_EQ(prompter.last().text, QStringLiteral("期間が正しく設定されていません。"));
        EXPECT_TRUE(l->Picture2->isVisible());
    }
    l->imDate1[0]->setValue(QDate(2024, 6, 1));
    l->imDate1[1]->setValue(QDate(2024, 6, 12));
    l->SSCommand4[0]->click();
    EXPECT_FALSE(l->Picture2->isVisible());
    EXPECT_EQ(l->SSCommand2[3]->text(), QStringLiteral("06月01日 ～ 06月12日"));
    EXPECT_EQ(listed(l), (QStringList{"1", "3", "2", "5"}));
    EXPECT_EQ(count(l, 3), QStringLiteral("4"));
}

TEST_F(ListAndEntry, CheckInAndCancel)
{
    ReserveListForm* l = openList();
    l->setCurrentRow(1);
    prompter.answer(AnsYes);
    l->SSCommand1[1]->click();
    EXPECT_EQ(prompter.asked.last().title, QStringLiteral("入庫(個別)"));
    EXPECT_EQ(prompter.asked.last().text,
              QStringLiteral("[") + car(2) + QStringLiteral("] の入庫処理を行ないます。\rよろしいですか？"));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(2)), 1);
    EXPECT_EQ(listed(l), QStringList{"3"});
    EXPECT_EQ(count(l, 5), QStringLiteral("0"));
    // No: nothing changes.
    prompter.answer(AnsNo);
    l->SSCommand1[2]->click();
    EXPECT_EQ(listed(l), QStringList{"3"});
    prompter.answer(AnsYes);
    l->SSCommand1[2]->click();
    EXPECT_EQ(prompter.asked.last().text,
              QStringLiteral("[") + car(3) + QStringLiteral("] の予約を取消してよろしいですか。"));
    EXPECT_TRUE(listed(l).isEmpty());
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F予約"), car(3)), 0);
    // An empty list: nothing selected.
    l->SSCommand1[1]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("車両が選択されていません。"));
    l->SSCommand3[1]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("詳細情報表示"));
}

// After a cancel the highlight stays where the row was and the counts are read again; a print refused for
// an empty list gives the list the focus.
TEST_F(ListAndEntry, ACancelKeepsTheHighlightAndARefusedPrintGivesTheListTheFocus)
{
    ReserveListForm* l = openList();
    l->SSCommand2[2]->click();
    const QStringList before = listed(l);
    ASSERT_GE(before.size(), 3);
    const QString all = count(l, 2);
    l->setCurrentRow(1);
    prompter.answer(AnsYes);
    l->SSCommand1[2]->click();
    QStringList after = before;
    after.removeAt(1);
    EXPECT_EQ(listed(l), after);
    EXPECT_EQ(l->currentRow(), 1);
    EXPECT_EQ(count(l, 2), QString::number(all.toInt() - 1));

    l->imCalendar1->setValue(QDate(2024, 6, 4));
    l->SSCommand2[0]->click();
    ASSERT_TRUE(listed(l).isEmpty());
    l->SSCommand3[0]->setFocus();
    l->SSCommand3_Click(0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("入庫予定車両がないため印字できません。"));
    EXPECT_EQ(QApplication::focusWidget(), l->TDBGrid1);
}

TEST_F(ListAndEntry, ACorrectionComesBackToTheSameList)
{
    ReserveListForm* l = nullptr;
    ReserveForm* entry = openCorrectionOfCar5(l);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->imText1[kNumber]->text(), QStringLiteral("5"));
    EXPECT_EQ(entry->imDate1[kPlannedDay]->Value().toDate(), QDate(2024, 6, 12));
    // The planned day moved: the row is written again and the list shows all reservations as before.
    registerMovedTo20June(entry);
    settle();
    l = screen<ReserveListForm>();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->list.shown.mode, 2);
    EXPECT_EQ(listed(l), (QStringList{"1", "3", "2", "5", "6"}));
    EXPECT_EQ(l->Picture1[2]->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(l->rows()[3].入庫予定日.date(), QDate(2024, 6, 20));
    EXPECT_FALSE(l->list.handover.ListRestore) << "the list shown again once";
}

// A booking whose requester was stored longer than its box takes now (an older database, a mail booking)
// shows the head the box takes; a correction that leaves the name and address as shown keeps the stored
// texts rather than cutting them.
TEST_F(ListAndEntry, ACorrectionKeepsANameStoredLongerThanItsBox)
{
    const QString name(40, u'依'), address(70, u'東');
    YoyakuRec stored;
    stored.車両ID = car(5);
    int msg = 0;
    ASSERT_EQ(Yoyaku_Access(ModeRead, stored, msg), DbOk);
    stored.依頼者 = name;
    stored.依頼者住所 = address;
    ASSERT_EQ(Yoyaku_Access(ModeWrite, stored, msg), DbOk);
    AllDB_Close();
    ReserveListForm* l = nullptr;
    ReserveForm* entry = openCorrectionOfCar5(l);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->imText1[kReqName]->text(), name.left(print::Box_Limit(print::Box::CustomerName).chars));
    registerMovedTo20June(entry);
    settle();
    ASSERT_TRUE(screen<ReserveListForm>());
    YoyakuRec saved;
    saved.車両ID = car(5);
    ASSERT_EQ(Yoyaku_Access(ModeRead, saved, msg), DbOk);
    AllDB_Close();
    EXPECT_EQ(saved.入庫予定日.date(), QDate(2024, 6, 20)) << "the correction was saved";
    EXPECT_EQ(saved.依頼者, name);
    EXPECT_EQ(saved.依頼者住所, address);
}

// Every date of the booking screens shows in the one form of its kind, an era date: the planned day as
// the inspection dates beside it, the list's period too.
TEST_F(ListAndEntry, TheBookingScreensShowEveryDateInTheEra)
{
    ReserveListForm* l = openList();
    ASSERT_TRUE(l);
    l->imDate1[0]->setValue(QDate(2024, 6, 3));
    EXPECT_EQ(l->imDate1[0]->Text(), QStringLiteral("令和 06年06月03日"));
    ReserveForm* entry = openNewEntry();
    ASSERT_TRUE(entry);
    const struct {
        int box;
        QDate date;
        const char* shown;
    } cases[] = {
        {kPlannedDay, QDate(2024, 6, 3), "令和 06年06月03日"},
        {kFirstReg, QDate(2019, 4, 1), "平成 31年04月"},
        {kExpiry, QDate(2025, 1, 21), "令和 07年01月21日"},
    };
    for (const auto& c : cases) {
        entry->imDate1[size_t(c.box)]->setValue(c.date);
        EXPECT_EQ(entry->imDate1[size_t(c.box)]->Text(), QString::fromUtf8(c.shown)) << c.box;
    }
    codeLists.forget();
}

// The booking's names and addresses go to the job's customer at its intake and print from there: their
// boxes take what those printed items hold (the table of printed items), a longer paste keeping its head.
TEST_F(ListAndEntry, TheNamesAndAddressesTakeWhatTheirPapersPrint)
{
    ReserveForm* entry = openNewEntry();
    ASSERT_TRUE(entry);
    BoxPastes_HeldWithinTheirItems({{entry->imText1[kReqName], print::Box::CustomerName},
                                    {entry->imText1[kReqAddr], print::Box::CustomerAddress},
                                    {entry->imText1[kUserName], print::Box::CustomerName},
                                    {entry->imText1[kUserAddr], print::Box::CustomerAddress}});
}

TEST_F(ListAndEntry, ABookingTypedIn)
{
    ReserveForm* entry = openNewEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->windowTitle(), QStringLiteral("予約登録"));
    EXPECT_EQ(entry->imText1[kOffice]->text(), QStringLiteral("品川"));
    ASSERT_TRUE(entry->imText1[kClassNo]->hasFocus());
    typeText(entry->imText1[kClassNo], QStringLiteral("500"));
    QTest::keyClick(entry->imText1[kClassNo], Qt::Key_Return);
    typeText(entry->imText1[kKana], QStringLiteral("さ"));
    QTest::keyClick(entry->imText1[kKana], Qt::Key_Return);
    codeLists.choose(QStringLiteral("予約検査"), QStringLiteral("定点長"));
    typeText(entry->imText1[kNumber], QStringLiteral("0088"));
    QTest::keyClick(entry->imText1[kNumber], Qt::Key_Return);
    settle();
    EXPECT_EQ(entry->imText1[kNumber]->text(), QStringLiteral("  88"));
    EXPECT_EQ(entry->imText1[kWorkKind]->text(), QStringLiteral("定点長"));
    // The code fields left white, as every field a reservation needs; the others light grey.
    EXPECT_EQ(entry->imText1[kOffice]->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(entry->imText1[kClassNo]->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_TRUE(entry->imDate1[kPlannedDay]->hasFocus());
    QTest::keyClick(entry->imDate1[kPlannedDay], Qt::Key_Return);
    settle();
    typeText(entry->imTime1, QStringLiteral("1030"));
    codeLists.choose(QStringLiteral("入庫方法"), QStringLiteral("引取"));
    QTest::keyClick(entry->imTime1, Qt::Key_Return);
    settle();
    EXPECT_EQ(entry->imText1[kArrival]->text(), QStringLiteral("引取"));
    entry->SSCheck1->setChecked(true);
    entry->imText1[kReqName]->setText(QStringLiteral("試験 花子"));
    // A postal code left incomplete is said under its box on leaving, and 登録 stops at it naming the box
    // (「140001」 was kept without a word).
    ImText* postal = entry->imText1[kReqPostal];
    postal->setFocus(Qt::TabFocusReason);
    typeText(postal, QStringLiteral("140001"));
    entry->imText1[kReqName]->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return RefusalNote_Of(postal) != nullptr; }, 5000));
    entry->SSCommand1[0]->click();
    settle();
    ASSERT_FALSE(screen<ReserveListForm>()) << "the booking was saved with an incomplete postal code";
    ASSERT_TRUE(RefusalNote_Of(postal));
    EXPECT_EQ(RefusalNote_Of(postal)->text(),
              QStringLiteral("郵便番号: 郵便番号は数字7桁を「176-0012」のように入れて下さい｡"));
    EXPECT_TRUE(postal->hasFocus());
    postal->selectAll();
    typeText(postal, QStringLiteral("140-0001"));
    entry->SSCommand1[0]->click();
    settle();
    codeLists.expectAllUsed();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    ASSERT_TRUE(screen<ReserveListForm>());
    YoyakuRec r;
    r.車両ID =
        CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"), QStringLiteral("88"));
    int msg = 0;
    ASSERT_EQ(Yoyaku_Access(ModeRead, r, msg), DbOk);
    EXPECT_EQ(r.入庫予定日.date(), QDate(2024, 6, 3));
    EXPECT_EQ(r.入庫予定時刻.time(), QTime(10, 30));
    EXPECT_EQ(r.検査, 1);
    EXPECT_EQ(r.入庫方法, 0);
    EXPECT_EQ(r.代車, 1);
    EXPECT_EQ(r.依頼者, QStringLiteral("試験 花子"));
}

// A mileage past what a booking holds is told as the box is left, and taken back: judged before the box had
// taken the typed value, 12,345,678 km was kept without a word.
TEST_F(ListAndEntry, AMileagePastTheLimitIsToldWhenTheBoxIsLeft)
{
    ReserveForm* entry = openNewEntry();
    ASSERT_TRUE(entry);
    entry->ImNumber1->setFocus(Qt::TabFocusReason);
    settle();
    typeText(entry->ImNumber1, QStringLiteral("12345678"));
    entry->imText1[kMemo]->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_FALSE(prompter.asked.isEmpty()) << "nothing was said";
    EXPECT_EQ(prompter.last().title, QStringLiteral("走行距離入力"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("9999999を超える値を入力する事は出来ません｡")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(entry->ImNumber1->Value(), QVariant()) << "the mileage was kept";
    EXPECT_TRUE(entry->ImNumber1->hasFocus());
    // A mileage within the limit is kept.
    typeText(entry->ImNumber1, QStringLiteral("9999999"));
    const auto asked = prompter.asked.size();
    entry->imText1[kMemo]->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(prompter.asked.size(), asked);
    EXPECT_EQ(entry->ImNumber1->Value(), QVariant(9999999.0));
}

// The memo takes more than the list of bookings prints: the screen says beside the box how much the list
// prints, the count the list's block cuts it to.
TEST_F(ListAndEntry, TheMemoSaysAtEntryHowMuchTheListPrints)
{
    ReserveForm* entry = openNewEntry();
    ASSERT_TRUE(entry);
    const auto* note = entry->findChild<QLabel*>(QStringLiteral("MemoPrints"));
    ASSERT_TRUE(note) << "nothing says what the list prints";
    EXPECT_TRUE(note->isVisibleTo(entry));
    EXPECT_EQ(note->parentWidget(), entry->imText1[kMemo]->parentWidget()) << "not beside the memo";
    const QString memo = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    ASSERT_GT(memo.size(), kListTextChars);
    typeText(entry->imText1[kMemo], memo);
    EXPECT_EQ(entry->imText1[kMemo]->text(), memo) << "the box keeps the memo whole";
    ReserveRow row;
    row.メモ = memo;
    const QString printed = ReserveList_Line(row, QString()).memo;
    EXPECT_TRUE(note->text().contains(QString::number(printed.size()) + QStringLiteral("文字")))
        << note->text().toStdString() << " / " << printed.toStdString();
    EXPECT_EQ(printed, memo.left(printed.size()));
}

// Tab goes through the booking's boxes the way Enter goes: from 入庫予定日 on to 入庫予定時刻, 入庫方法, 代車
// and the requester (it went from 入庫予定日 to 初度登録 before, the dates standing after every text box).
TEST_F(ListAndEntry, TabGoesTheWayEnterGoes)
{
    ReserveForm* entry = openNewEntry();
    ASSERT_TRUE(entry);
    const auto widget = [entry](const ReserveField& f) -> QWidget* {
        switch (f.array) {
        case ReserveControl::imText1:
            return entry->imText1[size_t(f.index)];
        case ReserveControl::imDate1:
            return entry->imDate1[size_t(f.index)];
        case ReserveControl::imTime1:
            return entry->imTime1;
        case ReserveControl::ImNumber1:
            return entry->ImNumber1;
        case ReserveControl::SSCheck1:
            return entry->SSCheck1;
        case ReserveControl::SSCommand1:
            return entry->SSCommand1[size_t(f.index)];
        }
        return nullptr;
    };
    // The box Tab leads to from `w`: the next in the focus chain that Tab stops at.
    const auto tabStop = [](QWidget* w) {
        for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
            if ((n->focusPolicy() & Qt::TabFocus) && n->isEnabled() && n->isVisibleTo(w->window()))
                return n;
        return w;
    };
    const std::vector<ReserveField>& order = Entry_FocusOrder();
    for (size_t i = 1; i < order.size(); ++i) {
        QWidget* from = widget(order[i - 1]);
        QWidget* to = widget(order[i]);
        ASSERT_TRUE(from && to);
        EXPECT_EQ(tabStop(from), to) << from->objectName().toStdString() << " → "
                                     << tabStop(from)->objectName().toStdString() << ", not "
                                     << to->objectName().toStdString();
    }
    EXPECT_EQ(tabStop(entry->SSCommand1[0]), entry->SSCommand1[1]);
}

// The clerk types on wherever the focus is: after the office from its list, the plate lands box by box,
// the class number box takes a click and typing, and the office and kana boxes take no digits.
TEST_F(ListAndEntry, ThePlateTypedAfterTheOfficeLandsInItsBoxes)
{
    ReserveForm* entry = openNewEntry();
    ASSERT_TRUE(entry);
    const auto typeHere = [](const QString& text) {
        typeText(QApplication::focusWidget(), text);
        settle();
    };
    const auto enterHere = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    };
    ImText* classNo = entry->imText1[kClassNo];
    EXPECT_FALSE(classNo->isReadOnly());
    typeHere(QStringLiteral("300"));
    enterHere();
    typeHere(QStringLiteral("さ"));
    enterHere();
    typeHere(QStringLiteral("1234"));
    EXPECT_EQ(entry->imText1[kOffice]->text(), QStringLiteral("品川"));
    EXPECT_EQ(classNo->text(), QStringLiteral("300"));
    EXPECT_EQ(entry->imText1[kKana]->text(), QStringLiteral("さ"));
    EXPECT_EQ(entry->imText1[kNumber]->text(), QStringLiteral("1234"));

    // A click puts the focus into the class number box again, and it takes typing there.
    QTest::mouseClick(classNo, Qt::LeftButton);
    settle();
    EXPECT_TRUE(classNo->hasFocus());
    classNo->selectAll();
    typeHere(QStringLiteral("500"));
    EXPECT_EQ(classNo->text(), QStringLiteral("500"));

    for (int i : {kOffice, kKana}) {
        ImText* box = entry->imText1[size_t(i)];
        const QString before = box->text();
        typeText(box, QStringLiteral("5"));
        EXPECT_EQ(box->text(), before) << "no digit in box " << i;
    }
    codeLists.forget();
}

// The office list closed in its own window with nothing chosen: the focus it gives back to the office box
// opens no second list (the booking screen was held in the list, which opened again at every close), and the
// clerk goes on to the class number.
TEST_F(ListAndEntry, TheOfficeListClosedWithNothingChosenOpensNoSecondList)
{
    const CodeListWindows windows;
    lists = windows.ports();
    ReserveForm* entry = openNewEntryWithTheOfficeListClosed();
    ASSERT_TRUE(entry);
    EXPECT_EQ(windows.opened(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), entry->imText1[kOffice]);
    EXPECT_TRUE(entry->imText1[kOffice]->text().isEmpty());
    // A click on the screen beside the fields (its window frame takes the focus and hands it back) leaves the
    // office box as it is: no list either.
    const QPoint beside(entry->SSCommand1[0]->geometry().left() - 20,
                        entry->SSCommand1[0]->geometry().center().y());
    ASSERT_EQ(entry->childAt(beside), nullptr);
    QTest::mouseClick(entry, Qt::LeftButton, {}, beside);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), entry->imText1[kOffice]);
    EXPECT_EQ(windows.opened(), 1);
    QTest::mouseClick(entry->imText1[kClassNo], Qt::LeftButton);
    settle();
    EXPECT_TRUE(entry->imText1[kClassNo]->hasFocus());
    EXPECT_EQ(windows.opened(), 1);
}

// A click into the empty office box opens the office list once: the click opens it, the focus entry the click
// brings opens none of its own (two lists stood one over the other, and the one under the chosen entry
// stayed).
TEST_F(ListAndEntry, AClickIntoTheEmptyOfficeBoxOpensOneList)
{
    const CodeListWindows windows(2);
    lists = windows.ports();
    ReserveForm* entry = openNewEntryWithTheOfficeListClosed();
    ASSERT_TRUE(entry);
    QTest::mouseClick(entry->imText1[kClassNo], Qt::LeftButton);
    settle();
    ASSERT_EQ(windows.opened(), 1);
    Modal_AnswerWithKeys(Keys_DownAndEnter(1));
    QTest::mouseClick(entry->imText1[kOffice], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Modal_KeysTaken(); }));
    settle();
    EXPECT_EQ(windows.opened(), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(entry->imText1[kOffice]->text().isEmpty());
}

// The office chosen at the keyboard in the office list's own window: the booking screen is active again
// with the focus in the class number, which takes the typed 300 and a click, and the plate lands box by box.
TEST_F(ListAndEntry, TheOfficeTakenInTheListWindowLeavesTheClassNumberTakingTyping)
{
    Window_ReturnActivationOnClose();
    lists = CodeListPorts{CodeListDialog_Open, {}, {}}; // the program's list window
    const QList<CodeEntry> offices = CodeList_Entries(QStringLiteral("支局名"), false);
    int row = 0;
    while (row < offices.size() && offices[row].name != QStringLiteral("品川"))
        ++row;
    ASSERT_LT(row, offices.size());
    ReserveListForm* l = openList();
    ASSERT_TRUE(l);
    Modal_AnswerWithKeys(Keys_DownAndEnter(row));
    l->SSCommand1[0]->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return Modal_KeysTaken(); }));
    settle();
    ReserveForm* entry = screen<ReserveForm>();
    ASSERT_TRUE(entry);
    ImText* classNo = entry->imText1[kClassNo];
    EXPECT_EQ(entry->imText1[kOffice]->text(), QStringLiteral("品川"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == entry->window(); }));
    EXPECT_EQ(QApplication::focusWidget(), classNo);
    EXPECT_EQ(classNo->palette().color(QPalette::Base), QColor(0, 0, 192)) << "the focus colour is there";
    EXPECT_EQ(entry->imText1[kOffice]->palette().color(QPalette::Base), QColor(255, 255, 255));
    // The keys go where the window system sends them: to the screen's focused box.
    const auto typeOn = [&](const QString& text) {
        typeText(entry->window()->focusWidget(), text);
        QTest::keyClick(entry->window()->focusWidget(), Qt::Key_Return);
        settle();
    };
    typeOn(QStringLiteral("300"));
    typeOn(QStringLiteral("さ"));
    EXPECT_EQ(classNo->text(), QStringLiteral("300"));
    EXPECT_EQ(entry->imText1[kKana]->text(), QStringLiteral("さ"));
    EXPECT_EQ(QApplication::focusWidget(), entry->imText1[kNumber]);
    typeText(entry->imText1[kNumber], QStringLiteral("1234"));
    QTest::mouseClick(classNo, Qt::LeftButton);
    settle();
    EXPECT_TRUE(classNo->hasFocus());
    codeLists.forget();
}

// 中断 with typed entries asks; no keeps the booking screen and what was typed.
TEST_F(ListAndEntry, AbandoningTypedEntriesAsks)
{
    ReserveForm* entry = openNewEntry();
    ASSERT_TRUE(entry);
    ImText* classNo = entry->imText1[kClassNo];
    typeText(classNo, QStringLiteral("300"));
    prompter.asked.clear();
    prompter.answer(AnsNo);
    entry->SSCommand1[1]->click();
    settle();
    ASSERT_TRUE(screen<ReserveForm>()) << "no keeps the screen";
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("処理中断確認|変更を保存しないで終了しますか？")});
    EXPECT_EQ(classNo->text(), QStringLiteral("300"));
    prompter.answer(AnsYes);
    entry->SSCommand1[1]->click();
    settle();
    EXPECT_FALSE(screen<ReserveForm>());
    codeLists.forget();
}

// The office chosen in the list the new booking screen shows is an entry as a typed one is: 中断 or ×
// drops it only when the clerk says so; a list closed with nothing chosen leaves nothing to ask about.
class ListAndEntryLeave : public ListAndEntry, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(ListAndEntryLeave, AnOfficeChosenFromItsListIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    ReserveListForm* l = openList();
    ASSERT_TRUE(l);
    if (c.typed)
        codeLists.choose(QStringLiteral("支局名"), QStringLiteral("品川"));
    else
        codeLists.cancel(QStringLiteral("支局名"));
    l->SSCommand1[0]->click();
    settle();
    QPointer<ReserveForm> entry = screen<ReserveForm>();
    ASSERT_TRUE(entry);
    codeLists.expectAllUsed();
    ASSERT_EQ(entry->imText1[kOffice]->text(), c.typed ? QStringLiteral("品川") : QString());
    leaveAnswering(c, prompter, entry, entry->SSCommand1[1], [&] { settle(); });
    EXPECT_EQ(entry && entry->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(entry->imText1[kOffice]->text(), QStringLiteral("品川")) << "the choice is kept";
    }
    codeLists.forget();
}

INSTANTIATE_TEST_SUITE_P(Leaves, ListAndEntryLeave, ::testing::ValuesIn(leaveCases()), leaveCaseName);

// A field left while a list was in front (the window lost its activation, so the field was never told it
// lost the focus) is left when the next field takes the focus: its colour comes back and its rule runs.
TEST_F(ListAndEntry, AFieldLeftBehindAListIsLeftAtTheNextField)
{
    ReserveForm* entry = openNewEntry();
    ASSERT_TRUE(entry);
    entry->imText1[kOffice]->setFocus();
    settle();
    // The vehicle the lookup of the office's leaving reads is the plate's: with its number put in now.
    entry->imText1[kNumber]->setText(QStringLiteral("  12"));
    const auto lookedUp = [entry] { return entry->entry().s.kokyaku.車両ID.endsWith(QStringLiteral("12")); };
    QFocusEvent inFront(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(entry->imText1[kOffice], &inFront);
    EXPECT_FALSE(lookedUp()) << "not left yet";
    QFocusEvent next(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(entry->imText1[kClassNo], &next);
    EXPECT_EQ(entry->imText1[kOffice]->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_TRUE(lookedUp()) << "the vehicle lookup ran";
    EXPECT_TRUE(entry->entry().s.kokyaku.車両ID.startsWith(QStringLiteral("品川")));
}

TEST_F(ListAndEntry, TheListPrintsAndPreviews)
{
    ReserveListForm* l = openList();
    l->SSCommand2[2]->click();
    l->SSCommand3_Click(3);
    ASSERT_TRUE(l->preview);
    EXPECT_TRUE(l->preview->isVisible());
    EXPECT_EQ(l->preview->shownPages().size(), 1);
    l->Preview_PrevBtnClick(2);
    l->SSCommand3_Click(0);
    EXPECT_TRUE(titles().contains(QStringLiteral("入庫予定車両情報印字確認")));
    EXPECT_EQ(QDir(dataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(),
              1);
    // A paper too short for one reservation is refused before anything starts.
    settings::paperSizeTbl()[22].Height = 60;
    l->SSCommand3_Click(3);
    EXPECT_EQ(prompter.last().title, QStringLiteral("入庫予定車両情報印字"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("予約情報の用紙が短いため印字できません。"));
    // Nothing listed: nothing to print.
    l->imCalendar1->setValue(QDate(2024, 6, 4));
    l->SSCommand3_Click(0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("入庫予定車両がないため印字できません。"));
}

// The controls the entry rules can name are controls of the screen.
TEST_F(ListAndEntry, EveryControlTheEntryRulesNameIsAControlOfTheScreen)
{
    ReserveForm* entry = openNewEntry();
    ASSERT_TRUE(entry);
    for (const ControlArrayName& array : kReserveControlNames)
        EXPECT_NE(entry->control(array.name, 0), nullptr) << array.name;
}

} // namespace
} // namespace lm::test
