// The direct-mail screen driven through its widgets: the kind switch and its layout, the search from the
// month fields over real job databases, the two lists with their mark clicks and the part schedule that
// follows the current vehicle, and the message's save question at exit.

#include "mail_fixture.h"

#include "base/text_helpers.h"
#include "controls/ImDate.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "mail/ui/DMPrtForm.h"
#include "mail/ui/dm_grids.h"
#include "platform/codepage/codepage.h"
#include "settings/prtinit_settings.h"
#include "store/older_service.h"
#include "store/schema.h"
#include "vehicle/vehicle_id.h"

#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextCursor>

namespace lm::test
{
namespace
{

using mail::DMPrtForm;

// Opens the real direct-mail screen over the test's job databases, works its fields and grids, and
// compares what the widgets show with the form's own data and with the files and tables it writes.
// Vehicles, message files and settings are put in place before the form opens, because the form is
// expected to pick them up from there. After a change the tests call settle() before they check
// the result. Questions and status texts go to the prompter, so answers are queued before the
// click that asks. The last test needs no screen and checks the text and mark functions directly.
class DmPrtFormTest : public MailTest
{
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        mailIni({QStringLiteral("DMEM使用=0")});
    }
    void TearDown() override
    {
        // The older-family test switches a mode in these shared settings; without the reset it
        // would carry over into the next test.
        settings::prtIni().reset();
        MailTest::TearDown();
    }
    DMPrtForm* openForm() { return open<DMPrtForm>(QStringLiteral("DMPrtForm")); }
    // A customer's vehicle due in June 2024 with part 1 planned on the expiry.
    QString vehicle(const char* serial, const QString& name, const QDate& expiry)
    {
        // The three inserts below share this stored form of the plate, which ties the customer,
        // the vehicle and the schedule together. Only the serial varies, so each vehicle of a test
        // needs its own.
        const QString id = RegNo_Convert(CarID_Make(QStringLiteral("品川"), QStringLiteral("500"),
                                                    QStringLiteral("さ"), QString::fromUtf8(serial)),
                                         1);
        exec(dbname::Kakushu, QStringLiteral("F顧客"),
             QStringLiteral("INSERT INTO %T (\"車両ID\", \"依頼者\", \"受付者\") VALUES (?, ?, ?)"),
             {id, name, QStringLiteral("受付")});
        exec(dbname::Kakushu, QStringLiteral("F車両"),
             QStringLiteral("INSERT INTO %T (\"車両ID\", \"車検満了日\", \"記録簿\") VALUES (?, ?, 0)"),
             {id, QDateTime(expiry, QTime(0, 0))});
        // Part 1 gets 処理区分01 = 2 and a planned date equal to the expiry, so a search by inspection
        // month and one by part schedule find the same vehicle. DM発行01 = 1 is what the parts list
        // shows as 発行.
        exec(dbname::Service, QStringLiteral("Fサービス"),
             QStringLiteral(
                 "INSERT INTO %T (\"車両ID\", \"点検者\", \"処理区分01\", \"交換予定日01\", \"DM発行01\") "
                 "VALUES (?, ?, 2, ?, 1)"),
             {id, QStringLiteral("点検"), QDateTime(expiry, QTime(0, 0))});
        return id;
    }
    static void months(DMPrtForm* f, const QDate& from, const QDate& to)
    {
        // Both ends are set before settling, because a search needs both months; with only one
        // filled the list stays empty.
        f->imDate1[0]->setValue(from);
        f->imDate1[1]->setValue(to);
        settle();
    }
    static QString cellText(QTableView* v, int row, int column)
    {
        return v->model()->index(row, column).data().toString();
    }
    static void clickCell(QTableView* v, int row, int column)
    {
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the view itself. In an empty list the index is invalid and its rectangle empty, so the
        // click meets no cell.
        const QRect r = v->visualRect(v->model()->index(row, column));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        settle();
    }
    // A message body as its box shows it.
    static QString shown(const QString& body)
    {
        // Message bodies are held with CR LF, while toPlainText() gives bare line feeds. The copy
        // is needed because replace() changes the string it is called on.
        return QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    int partRows()
    {
        // Counted in the master table itself, so the expected size follows the test's data and not
        // a fixed number.
        return cell(QStringLiteral("サクレム(M)"), QStringLiteral("N部品名"),
                    QStringLiteral("SELECT COUNT(*) FROM %T"), {})
            .toInt();
    }
};

TEST_F(DmPrtFormTest, OpensOnLaterMaintenanceAndTheKindSwitchChangesTheLayout)
{
    DMPrtForm* f = openForm();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ダイレクトメール"));
    // isVisibleTo() asks whether the button would show along with its form, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(f->SSCommand1[5]->isVisibleTo(f)) << "DMEM使用 0: no send button";
    EXPECT_EQ(f->LvChoice1[0]->ListIndex(), 0);
    EXPECT_EQ(f->LvChoice1[2]->Value(), QStringLiteral("2")) << "整備点検者 without the older family";
    EXPECT_TRUE(f->LvChoice1[2]->isEnabled());
    // Without this guard an empty part table would let the two size comparisons below pass as 0
    // equal to 0.
    ASSERT_GT(partRows(), 0);
    EXPECT_EQ(f->dm.DmParts.size(), partRows());
    EXPECT_EQ(f->grids->partsView()->model()->rowCount(), partRows());
    EXPECT_EQ(cellText(f->grids->partsView(), 0, 0), QStringLiteral("☑"));
    EXPECT_EQ(f->SSFrame1[1]->title(), QStringLiteral("作業予定"));
    EXPECT_EQ(f->SSFrame1[7]->title(), QStringLiteral("お客様へのﾒｯｾｰｼﾞ(裏面) 250文字か10行まで印字可"));
    // The message functions for bodies and file names count kinds from 1, while the choice list
    // counts from 0: list index 0 is body 1 here, and index 3 further down is body 4.
    EXPECT_EQ(f->imText1Body->toPlainText(), shown(mail::DmMsg_DefaultBody(1)))
        << "a missing file gives the built-in body";
    EXPECT_TRUE(f->grids->vehicles()->isColumnHidden(3));
    EXPECT_TRUE(f->imText1[1]->isEnabled());

    f->LvChoice1[0]->setListIndex(1);
    settle();
    EXPECT_EQ(f->SSFrame1[7]->title(), QStringLiteral("お客様へのﾒｯｾｰｼﾞ(裏面) 250文字か15行まで印字可"));
    EXPECT_FALSE(f->imText1[1]->isEnabled());
    EXPECT_FALSE(f->grids->partsView()->isVisibleTo(f));
    // With the parts list hidden the vehicle grid has this fixed height: 7785 / 15 = 519 pixels.
    EXPECT_EQ(f->grids->vehicles()->height(), 7785 / 15);
    EXPECT_FALSE(f->grids->vehicles()->isColumnHidden(3));
    EXPECT_EQ(f->grids->vehicles()->model()->headerData(3, Qt::Horizontal).toString(),
              QStringLiteral("次回車検予定"));
    EXPECT_EQ(f->LvChoice1[1]->contents(), QStringLiteral("1;全ての該当ﾃﾞｰﾀ\r\n2;2年車検\r\n3;1年車検"));
    // ListIndex counts entries from 0, so 0 is the entry that begins with "1;".
    EXPECT_EQ(f->LvChoice1[1]->ListIndex(), 0);
    EXPECT_EQ(f->LvChoice1[2]->ListIndex(), 0);
    EXPECT_FALSE(f->LvChoice1[2]->isEnabled());
    EXPECT_EQ(f->SSFrame1[1]->title(), QStringLiteral("次回車検予定"));
    f->LvChoice1[0]->setListIndex(3);
    settle();
    // Column 3 is shared by the kinds and changes its heading: the next inspection at list index
    // 1, the previous visit at index 3.
    EXPECT_EQ(f->grids->vehicles()->model()->headerData(3, Qt::Horizontal).toString(),
              QStringLiteral("前回入庫時期"));
    EXPECT_EQ(f->imText1Body->toPlainText(), shown(mail::DmMsg_DefaultBody(4)));
    // Changing the kind with no message edited must not raise the save question.
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
}

TEST_F(DmPrtFormTest, MonthsSearchAndTheListsFollowTheMarkClicks)
{
    vehicle("1234", QStringLiteral("見本 甲"), QDate(2024, 6, 10));
    vehicle("5678", QStringLiteral("見本 乙"), QDate(2024, 6, 20));
    vehicle("9012", QStringLiteral("見本 丙"), QDate(2024, 9, 1)); // outside the period
    DMPrtForm* f = openForm();
    ASSERT_TRUE(f);
    f->LvChoice1[0]->setListIndex(1);
    settle();
    // The same first day in both fields covers the whole of June: 10 and 20 June are found, 1
    // September is not.
    months(f, QDate(2024, 6, 1), QDate(2024, 6, 1));
    QTableView* cars = f->grids->vehicles();
    ASSERT_EQ(cars->model()->rowCount(), 2);
    EXPECT_EQ(f->Label1->text(), QStringLiteral("2件の該当車両があります"));
    EXPECT_EQ(cellText(cars, 0, 2), QStringLiteral("見本 甲"));
    EXPECT_EQ(cellText(cars, 1, 3), QStringLiteral("2024年 06月"));

    // Later maintenance: the schedule of the current vehicle, and the mark clicks.
    f->LvChoice1[0]->setListIndex(0);
    settle();
    // The months stay as set, and the kind switch alone searches again. The same two vehicles come
    // back, now through part 1's planned date.
    ASSERT_EQ(cars->model()->rowCount(), 2);
    QTableView* parts = f->grids->partsView();
    EXPECT_EQ(cellText(parts, 0, 2), QStringLiteral("2024年 06月"));
    EXPECT_EQ(cellText(parts, 0, 3), QStringLiteral("発行"));
    // vehicle() plans part 1 only, so the second row has nothing to show.
    EXPECT_EQ(cellText(parts, 1, 2), QStringLiteral("該当せず"));
    EXPECT_EQ(cars->currentIndex().column(), 1);

    clickCell(cars, 1, 0);
    EXPECT_EQ(f->dm.DmRows[1].out, 0) << "a click on the mark unmarks";
    EXPECT_EQ(cellText(cars, 1, 0), QStringLiteral("☐"));
    EXPECT_EQ(cars->currentIndex(), cars->model()->index(1, 1)) << "the current cell goes back to column 1";
    EXPECT_EQ(cars->selectionModel()->selectedIndexes(), QModelIndexList{cars->model()->index(1, 1)})
        << "the selection shows the current cell";
    // The row is already the current one here, so the toggle cannot hang on a change of current
    // row; it has to react to the click itself.
    clickCell(cars, 1, 0);
    EXPECT_EQ(f->dm.DmRows[1].out, 1) << "a second click on the current row's mark marks again";
    clickCell(cars, 0, 2);
    EXPECT_EQ(f->dm.DmRows[0].out, 1) << "another column only moves";

    clickCell(parts, 0, 0);
    EXPECT_EQ(f->dm.DmParts[0].selected, 0);
    // The form keeps two part lists, and a click must change the mark in both, or the outputs
    // would still use a part that the screen shows as unmarked.
    EXPECT_EQ(f->dm.DmPartsOut[0].selected, 0) << "the outputs follow the part's mark";
    EXPECT_EQ(cellText(parts, 0, 2), QString()) << "an unmarked part has no schedule";
    EXPECT_EQ(parts->currentIndex().column(), 1);

    // No part left marked: no query can find a vehicle.
    for (int r = 1; r < f->dm.DmParts.size(); ++r)
        clickCell(parts, r, 0);
    // The loop above starts at row 1 because row 0 was unmarked before, and another click would
    // mark it again. Changing this choice then runs a new search with no part marked.
    f->LvChoice1[1]->setListIndex(1);
    settle();
    EXPECT_EQ(f->Label1->text(), QStringLiteral("該当する車両はありません"));
    EXPECT_EQ(cars->model()->rowCount(), 0);
    clickCell(cars, 0, 0); // an empty list: nothing to toggle
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
}

// The search months show as every month on the screens, in the era.
TEST_F(DmPrtFormTest, TheSearchMonthsShowInTheEra)
{
    DMPrtForm* f = openForm();
    ASSERT_TRUE(f);
    f->imDate1[0]->setValue(QDate(2024, 6, 1));
    f->imDate1[1]->setValue(QDate(2025, 1, 1));
    f->LvChoice1[0]->setFocus(); // the field with the focus shows what is typed
    settle();
    // The era year is the calendar year less 2018: 2024 gives 06 and 2025 gives 07, each padded to
    // two digits.
    EXPECT_EQ(f->imDate1[0]->Text(), QStringLiteral("令和 06年06月"));
    EXPECT_EQ(f->imDate1[1]->Text(), QStringLiteral("令和 07年01月"));
}

TEST_F(DmPrtFormTest, AnEmptyMonthSearchesNothing)
{
    vehicle("1234", QStringLiteral("見本 甲"), QDate(2024, 6, 10));
    DMPrtForm* f = openForm();
    ASSERT_TRUE(f);
    // Only the first month is filled. The stored vehicle is due in that month, so a search that
    // treated the empty end as open would list it.
    f->imDate1[0]->setValue(QDate(2024, 6, 1));
    settle();
    f->LvChoice1[0]->setListIndex(1);
    settle();
    EXPECT_EQ(f->grids->vehicles()->model()->rowCount(), 0);
    // An empty label, and not 該当する車両はありません, tells a search that never ran from one that found
    // nothing.
    EXPECT_EQ(f->Label1->text(), QString());
    f->imDate1[1]->setFocus();
    QTest::keyClick(f->imDate1[1], Qt::Key_Return);
    settle();
    EXPECT_TRUE(f->imDate1[1]->hasFocus()) << "Enter in an empty month stays";
}

TEST_F(DmPrtFormTest, EditedMessagesAreSavedOnlyWhenTheQuestionIsAnsweredOk)
{
    // Each case gives the answer to the save question, whether the message file must exist
    // afterwards and whether the screen must still be open.
    struct Case {
        const char* name;
        int answer;
        QString body;
        bool written, staysOpen;
    } cases[] = {
        {"cancel writes nothing", AnsCancel, QStringLiteral("車検のご案内"), false, false},
        {"ok writes the kind's file", AnsOk, QStringLiteral("車検の\nご案内"), true, false},
        {"a character CP932 lacks keeps the screen", AnsOk, QStringLiteral("車検😀"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file check below only asks whether the file exists, so the file left by the second
        // case would make the third one fail.
        QFile::remove(dataDir + u'/' + mail::DmMsg_FileName(2));
        prompter.asked.clear();
        DMPrtForm* f = openForm();
        ASSERT_TRUE(f);
        f->LvChoice1[0]->setListIndex(1);
        settle();
        f->imText1Body->setFocus();
        f->imText1Body->setPlainText(c.body);
        // The focus leaves the box before exit is pressed, as it does when a clerk moves on after
        // typing.
        f->imText1[0]->setFocus();
        settle();
        // The answer must be waiting before the click, because the exit button raises the question
        // while the click is being handled.
        prompter.answer(c.answer);
        f->SSCommand1[6]->click();
        settle();
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.asked.front().title, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ用ﾒｯｾｰｼﾞ登録"));
        const QString file = dataDir + u'/' + mail::DmMsg_FileName(2);
        EXPECT_EQ(QFile::exists(file), c.written);
        if (c.written) {
            // The file holds other lines ahead of the body, so only its end is compared. The body
            // 車検の\nご案内 is expected there as 車検の\r\nご案内.
            EXPECT_TRUE(cp932::decode(readFile(file))
                            .endsWith(QString(c.body).replace(u'\n', QStringLiteral("\r\n"))))
                << "the box's lines are kept with CR LF";
        }
        EXPECT_EQ(screen<DMPrtForm>() != nullptr, c.staysOpen);
        if (c.staysOpen) {
            // The save question came first, so the message that names the character is the last
            // one asked, not the front one.
            EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("😀")))
                << prompter.last().text.toStdString();
            f->imText1Body->setFocus();
            // The screen has to be closed before the test ends: the text is replaced by one CP932
            // can hold, and the question is then cancelled.
            f->imText1Body->setPlainText(QStringLiteral("車検"));
            f->imText1[0]->setFocus();
            prompter.answer(AnsCancel);
            f->SSCommand1[6]->click();
            settle();
            EXPECT_FALSE(screen<DMPrtForm>());
        }
    }
}

// The message box takes what the postcard prints of the kind's message (15 lines, 10 for 後日整備): a
// paste of 24 lines keeps the lines the card prints and says that the rest was cut.
TEST_F(DmPrtFormTest, TheMessageBoxTakesTheLinesThePostcardPrints)
{
    QStringList lines;
    for (int n = 1; n <= 24; ++n)
        lines << QStringLiteral("行%1").arg(n);
    // The kind here is the list index, passed unchanged to DmMsg_Fits and DmMsg_Split, unlike the
    // file names, which count from 1. The form opens on index 0, so starting with 1 makes both
    // steps a real change of kind.
    const struct {
        int kind, printed;
    } cases[] = {{1, 15}, {0, 10}};
    DMPrtForm* f = openForm();
    ASSERT_TRUE(f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        f->LvChoice1[0]->setListIndex(c.kind);
        settle();
        f->imText1Body->setFocus();
        // With everything selected, the insert replaces the body, so nothing from the built-in
        // message or the previous case adds to the line count.
        f->imText1Body->selectAll();
        f->imText1Body->insertPlainText(lines.join(u'\n'));
        settle(); // the cut follows the edit
        const QString body = f->imText1Body->toPlainText();
        // Of 24 lines, 15 stay for kind 1 and 10 for kind 0. Empty parts are skipped so that a
        // closing line break does not count as a line.
        EXPECT_EQ(body.split(u'\n', Qt::SkipEmptyParts).size(), c.printed) << body.toStdString();
        EXPECT_TRUE(mail::DmMsg_Fits(QString(body).replace(u'\n', QStringLiteral("\r\n")), c.kind));
        // Comparing from the first line on shows that the cut takes the end of the paste: kind 0
        // keeps 行1 to 行10.
        EXPECT_EQ(mail::DmMsg_Split(QString(body).replace(u'\n', QStringLiteral("\r\n")), c.kind)
                      .lines.mid(0, c.printed),
                  lines.mid(0, c.printed));
        // The cut is reported as a status text with the limit in it, such as (15行), and not as a
        // question that would stop the typing.
        ASSERT_FALSE(prompter.statuses.isEmpty());
        EXPECT_TRUE(prompter.statusTexts().last().contains(QStringLiteral("(%1行)").arg(c.printed)))
            << prompter.statusTexts().last().toStdString();
        // Nor does the box take empty lines past the card's last one.
        f->imText1Body->moveCursor(QTextCursor::End);
        for (int k = 0; k < 3; ++k) {
            QTest::keyClick(f->imText1Body, Qt::Key_Return);
            settle();
        }
        // The line breaks are counted, not the lines with text, since empty lines are exactly what
        // the three Return keys would add.
        EXPECT_EQ(f->imText1Body->toPlainText().count(u'\n'), body.count(u'\n'));
        // And a paste of the same lines as the clerk pastes them (Ctrl+V) is cut alike, the editor left
        // whole.
        f->imText1Body->selectAll();
        QApplication::clipboard()->setText(lines.join(u'\n'));
        // The key press reaches the editor as a clerk's paste does, a different way in from the
        // insertPlainText() call above, and must end in the same body.
        QTest::keyClick(f->imText1Body, Qt::Key_V, Qt::ControlModifier);
        settle();
        EXPECT_EQ(f->imText1Body->toPlainText(), body);
    }
}

TEST_F(DmPrtFormTest, TheMessageKeepsTheCaseItWasTypedIn)
{
    // Upper and lower case are mixed in both the path and the query, so a change of case anywhere
    // along the way would show.
    const QString url = QStringLiteral("https://www.example.jp/Yoyaku?id=Ab12");
    // The file opens with two lines that are not part of the body, and the box is expected to show
    // only what follows them. File number 2 belongs to list index 1.
    writeFile(
        dataDir + u'/' + mail::DmMsg_FileName(2),
        cp932::encode(QStringLiteral("車検のご案内\r\n見出し\r\nご予約は ") + url + QStringLiteral("\r\n")));
    DMPrtForm* f = openForm();
    ASSERT_TRUE(f);
    f->LvChoice1[0]->setListIndex(1);
    settle();
    EXPECT_EQ(f->imText1Body->toPlainText(), QStringLiteral("ご予約は ") + url + u'\n');
    // An edit, the box left, another kind and back: the text as typed.
    f->imText1Body->setFocus();
    f->imText1Body->moveCursor(QTextCursor::End);
    // The body ends with a line break, so the typed text starts a line of its own, and its leading
    // space must survive as well.
    QTest::keyClicks(f->imText1Body, QStringLiteral(" Tel"));
    f->imText1[0]->setFocus();
    settle();
    f->LvChoice1[0]->setListIndex(2);
    settle();
    f->LvChoice1[0]->setListIndex(1);
    settle();
    // The edit has to come back after a visit to another kind, with the address and the typed text
    // unchanged.
    EXPECT_EQ(f->imText1Body->toPlainText(), QStringLiteral("ご予約は ") + url + QStringLiteral("\n Tel"));
    prompter.answer(AnsOk);
    f->SSCommand1[6]->click();
    settle();
    EXPECT_TRUE(cp932::decode(readFile(dataDir + u'/' + mail::DmMsg_FileName(2)))
                    .contains(url + QStringLiteral("\r\n Tel")));
}

TEST_F(DmPrtFormTest, AnEmptyPartTableOpensWithoutMessagesOrTexts)
{
    exec(QStringLiteral("サクレム(M)"), QStringLiteral("N部品名"), QStringLiteral("DELETE FROM %T"), {});
    // The kind the form opens on has a message with text, so the empty boxes below come from the
    // empty part table and not from a missing file.
    writeFile(dataDir + u'/' + mail::DmMsg_FileName(1),
              cp932::encode(QStringLiteral("種類\r\n見出し\r\n本文\r\n")));
    DMPrtForm* f = openForm();
    ASSERT_TRUE(f);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    EXPECT_TRUE(f->dm.DmParts.isEmpty());
    EXPECT_EQ(f->imText1[0]->text(), QString());
    EXPECT_EQ(f->imText1Body->toPlainText(), QString());
    // No answer is queued for this exit: the screen must close by itself and leave the file as it
    // was.
    f->SSCommand1[6]->click();
    settle();
    EXPECT_FALSE(screen<DMPrtForm>());
    EXPECT_EQ(cp932::decode(readFile(dataDir + u'/' + mail::DmMsg_FileName(1))),
              QStringLiteral("種類\r\n見出し\r\n本文\r\n"))
        << "unread messages are not saved over";
}

TEST_F(DmPrtFormTest, APartDeletedOnTheMastersLeavesEveryOtherPartOnItsOwnSchedule)
{
    // Part 1 is planned for 10 June by the helper and part 3 for 25 June by the update, so in June
    // these two parts have a plan and the others have none.
    const QString id = vehicle("1234", QStringLiteral("見本 甲"), QDate(2024, 6, 10));
    // Part 3 planned in June too; the service masters delete part 2 and store part 4's row first.
    exec(dbname::Service, QStringLiteral("Fサービス"),
         QStringLiteral("UPDATE %T SET \"処理区分03\" = 2, \"交換予定日03\" = ? WHERE \"車両ID\" = ?"),
         {QDateTime(QDate(2024, 6, 25), QTime(0, 0)), id});
    const QString m = QStringLiteral("サクレム(M)");
    const auto nameOf = [&](int code) {
        return cell(m, QStringLiteral("N部品名"),
                    QStringLiteral("SELECT \"名称\" FROM %T WHERE \"コード\" = ?"), {code})
            .toString();
    };
    // The names are read before the delete, since part 4 is stored again under its own name and
    // both names are compared later.
    const QString third = nameOf(3), fourth = nameOf(4);
    exec(m, QStringLiteral("N部品名"), QStringLiteral("DELETE FROM %T WHERE \"コード\" IN (2, 4)"), {});
    // Part 4 now comes after part 24 in the order of storage, so only a read sorted by code puts
    // it back behind part 3.
    exec(m, QStringLiteral("N部品名"),
         QStringLiteral("INSERT INTO %T (\"コード\", \"名称\") VALUES (4, ?), (30, 'ありえない部品')"),
         {fourth});
    DMPrtForm* f = openForm();
    ASSERT_TRUE(f);
    // Slots 1 and 3 to 24 make 23 rows.
    ASSERT_EQ(f->dm.DmParts.size(), 23) << "no slot 2; code 30 holds no schedule";
    // After the gap a row number no longer gives the part: row 1 is slot 3, and the schedule must
    // be looked up by slot.
    EXPECT_EQ(f->dm.DmParts[1].slot, 3);
    EXPECT_EQ(f->dm.DmParts[1].name, third);
    EXPECT_EQ(f->dm.DmParts[2].name, fourth) << "in code order";
    EXPECT_EQ(f->dm.DmParts.last().slot, 24) << "the last part is searched too";
    months(f, QDate(2024, 6, 1), QDate(2024, 6, 1));
    QTableView* parts = f->grids->partsView();
    EXPECT_EQ(cellText(parts, 1, 1), third);
    EXPECT_EQ(cellText(parts, 1, 2), QStringLiteral("2024年 06月")) << "part 3's plan under part 3's name";
    // Row 2 is part 4, which has no plan; part 3's June date showing here would mean the schedule
    // had slipped by a row.
    EXPECT_EQ(cellText(parts, 2, 2), QStringLiteral("該当せず"));
}

TEST_F(DmPrtFormTest, TheOlderFamilySearchesAndRecordsInItsOwnTable)
{
    ASSERT_GE(schema::Schema_CreateOlderFamily(dbDir), 0);
    // This must be set before the form opens, because the form is expected to come up with the
    // older family's parts and table.
    settings::prtIni().cond4.I[settings::prtinit::c4::kVintraMode] = 1;
    // Both forms of the plate are kept: the display form goes to DmIssue_RecordWaiting, the stored
    // form into the tables and queries.
    const QString disp =
        CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"), QStringLiteral("77"));
    const QString id = RegNo_Convert(disp, 1);
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral("INSERT INTO %T (\"車両ID\", \"依頼者\", \"受付者\") VALUES (?, ?, ?)"),
         {id, QStringLiteral("見本 旧"), QStringLiteral("受付")});
    // The inspection falls in September and no row goes into Fサービス, so the June search can find
    // this vehicle only through part 2 in the older family's table.
    exec(dbname::Kakushu, QStringLiteral("F車両"),
         QStringLiteral("INSERT INTO %T (\"車両ID\", \"車検満了日\", \"記録簿\") VALUES (?, ?, 0)"),
         {id, QDateTime(QDate(2024, 9, 1), QTime(0, 0))});
    // Part 2 due later (state 5) on 12 June; the other parts not in the schedule.
    exec(dbname::OlderFamily, QStringLiteral("F後日整備"),
         QStringLiteral("INSERT INTO %T (\"車両ID\", \"交換状態02\", \"交換予定日02\", \"予備値02\", "
                        "\"担当者\") VALUES (?, 5, ?, 0, '佐藤')"),
         {id, QDateTime(QDate(2024, 6, 12), QTime(0, 0))});
    DMPrtForm* f = openForm();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->dm.DmParts.size(), 24) << "the custom interval table's rows";
    months(f, QDate(2024, 6, 1), QDate(2024, 6, 1));
    QTableView* cars = f->grids->vehicles();
    ASSERT_EQ(cars->model()->rowCount(), 1) << f->Label1->text().toStdString();
    EXPECT_EQ(cellText(cars, 0, 2), QStringLiteral("見本 旧"));
    // The customer row names 受付 as receptionist, so 佐藤 can only come from the older family's own
    // row.
    EXPECT_EQ(cellText(cars, 0, 4), QStringLiteral("佐藤")) << "the older family's person in charge";
    EXPECT_EQ(cellText(f->grids->partsView(), 1, 2), QStringLiteral("2024年 06月"));
    EXPECT_EQ(cellText(f->grids->partsView(), 0, 2), QStringLiteral("該当せず"));

    // Part 2 starts with 予備値02 = 0, and recording with 2 must leave exactly 2 there.
    ASSERT_TRUE(mail::DmIssue_RecordWaiting(f->dm.DmPlan, disp, f->dm.DmParts, 0, 2));
    const auto issued = [&](int slot) {
        // The slot is padded to two digits to form the column name: 2 gives 予備値02.
        return cell(dbname::OlderFamily, QStringLiteral("F後日整備"),
                    QStringLiteral("SELECT \"予備値%1\" FROM %T WHERE \"車両ID\" = ?")
                        .arg(slot, 2, 10, QLatin1Char('0')),
                    {id})
            .toInt();
    };
    EXPECT_EQ(issued(2), 2) << "the e-mail bit in the older family's mail state";
    EXPECT_EQ(issued(1), 0);
    // This choice keeps only vehicles with mail not yet issued. Part 2 was the one reason for the
    // hit and is now recorded, so the list empties.
    f->LvChoice1[1]->setListIndex(1); // DM未発行
    settle();
    EXPECT_EQ(cars->model()->rowCount(), 0);
    EXPECT_EQ(f->Label1->text(), QStringLiteral("該当する車両はありません"));
}

// Checks the plain mapping functions, which need neither a form nor a database. Codes 1 and 9 have
// fixed texts, 3021 stays silent even when a description is given, and 10 passes its description
// on.
TEST(DmDbErrorText, ByResultCode)
{
    EXPECT_EQ(mail::DmDbError_Text(1, {}), QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽｵｰﾌﾟﾝｴﾗｰ！"));
    EXPECT_EQ(mail::DmDbError_Text(9, {}),
              QStringLiteral("他の処理でﾃﾞｰﾀﾍﾞｰｽが使用されている為にｵｰﾌﾟﾝ出来ませんでした。"));
    EXPECT_EQ(mail::DmDbError_Text(3021, QStringLiteral("x")), QString());
    EXPECT_EQ(mail::DmDbError_Text(10, QStringLiteral("説明")), QStringLiteral("説明"));
    // The state is a set of bits: 3 is 1 (発行) and 2 (送信) together, so both words appear.
    EXPECT_EQ(mail::DmIssue_Text(3), QStringLiteral("発行/送信"));
    EXPECT_EQ(mail::DmIssue_Text(QVariant()), QString());
    // The result is a proper mark even from an odd value: 7 becomes 1, where a plain 1 - 7 would
    // give -6.
    EXPECT_EQ(mail::DmMark_Toggle(7), 1);
    EXPECT_EQ(mail::DmMark_Toggle(1), 0);
}

} // namespace
} // namespace lm::test
