// The certificate screen's outside links driven through its widgets: the reader button with the QR
// reader's file and the overwrite panel (also when the screen closes while it waits), the supplement
// read of another plate, the scanner record's values, the order-number lookup and the request button's
// refusals, and the automatic-weight default.
#include "doit_form_fixture.h"

#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "jobs/intake/host_request.h"
#include "links/cardeed.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "print/box_limits.h"
#include "settings/sysinit_keys.h"
#include "support/qstring_printer.h"
#include "vehicle/vehicle_id.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace lm::test
{
namespace
{

using intake::kTrue;

// Opens the certificate screen in the test process, feeds it a QR file, a scanner record or an
// order number, and compares fields, prompts and state with what is expected. Prompts take their
// answers from a list filled before the step that asks, and the reader and host links are
// callbacks set on the form. QR_DataSet does not return while the overwrite panel is open, so
// whatever answers or closes the panel is started as a timer before the call. The form pointer is
// guarded, which lets a test check that the screen still exists after a step.
class DoitLinksTest : public DoitFormEnv
{
protected:
    // Puts the key=value lines under the section heading the reader's file carries and turns each
    // \n of the body into \r\n. The path is the same on every call, so a second file takes the
    // place of the first and each must be used before the next is made.
    QString qrFile(const QString& body)
    {
        const QString file = path(QStringLiteral("qr/QR2LM.INI"));
        writeFile(file, cp932::encode(QStringLiteral("[QR車検証情報]\r\n") +
                                      QString(body).replace(u'\n', QStringLiteral("\r\n"))));
        return file;
    }
    // Answers the overwrite panel whenever it opens: item 1 (the QR value) or 2 (the field's value).
    void answerPanel(int item)
    {
        // The panel is answered from the event loop, because the call that opened it is still
        // waiting at that moment. The timer keeps ticking, so one call answers every panel the
        // file brings up, and being a child of the form it ends with the form; the form must
        // therefore be open already.
        auto* t = new QTimer(form);
        QObject::connect(t, &QTimer::timeout, form, [this, item] {
            if (!form->Picture3->isVisible())
                return;
            panelTitles << form->SSPanel3[0]->text();
            EXPECT_FALSE(form->SSCommand4->isEnabled()) << "決定 waits for a choice";
            EXPECT_FALSE(form->SSCommand1[0]->isEnabled()) << "the entry area waits too";
            // The choice has to come before the click: 決定 is disabled until an item is chosen, and
            // click() on a disabled button does nothing, which would leave the panel waiting.
            form->LvChoice2->setValue(QString::number(item));
            form->SSCommand4->click();
        });
        t->start(5);
    }
    // The titles of all panels answered in the test, in the order they came. The tests look for a
    // title with contains, since a file that differs in several values may open more than one
    // panel.
    QStringList panelTitles;
};

TEST_F(DoitLinksTest, TheReaderButtonAppliesTheQrFileWithTheOverwritePanel)
{
    setSys(QStringLiteral("QRリーダー連動"), 1);
    // Queued before open() because the offer comes up while the screen opens, before the test has
    // a form to act on.
    prompter.answer(AnsNo); // the opening's offer of the reader
    open();
    ASSERT_TRUE(form);
    // The file carries both 型式指定 and 類別区分, so a differing weight goes through the panel instead of
    // being written at once. The ＊ as the user's name is there to show that a masked value does
    // not overwrite the field.
    const QString file =
        qrFile(QStringLiteral("支局名=品川\n区分=500\nかな=さ\n車両番号=4321\n型式指定=12345\n"
                              "類別区分=0001\n車両総重量1=1999\n車台番号=ABC-1\n使用者氏名=＊\n"
                              "走行距離計表示値=23456\n"));
    int runs = 0;
    // Takes the place of the reader program: it reports success and hands back the path of the
    // prepared file, which the screen then applies. The checks inside run at the one moment when
    // the screen is waiting for the reader.
    form->links().ReaderRun = [&](links::ReaderKind kind) {
        ++runs;
        EXPECT_EQ(kind, links::ReaderKind::Qr);
        EXPECT_FALSE(form->isEnabled()) << "the screen waits for the reader";
        return links::ReaderRunResult{true, 0, file};
    };
    form->imText1[17]->setText(QStringLiteral("元の使用者"));
    // Drops the opening's offer from the record, so that asked.first() below is the confirmation
    // of the reader button.
    prompter.asked.clear();
    prompter.answer(AnsYes); // 車検証のQRコードを読み取りますか？
    answerPanel(1);
    // The whole read happens inside this call: the confirmation, the reader, the file and its
    // panels. The answers and the panel timer must be in place by now.
    form->SSCommand1_Click(2);
    ASSERT_TRUE(form);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(prompter.asked.first().title, QStringLiteral("車検証QRコード読み取り確認"));
    EXPECT_EQ(form->imText1[3]->text(), QStringLiteral("4321"));
    EXPECT_EQ(form->imText1[10]->text(), QStringLiteral("ABC-1"));
    EXPECT_EQ(form->imText1[17]->text(), QStringLiteral("元の使用者")) << "＊ leaves the field";
    EXPECT_EQ(form->ImNumber1[5]->Value().toInt(), 1999);
    EXPECT_EQ(form->imNumber2->Value().toInt(), 23456);
    EXPECT_TRUE(panelTitles.contains(QStringLiteral("QRコードと車種マスターの車両総重量1が違います！")));
    EXPECT_FALSE(form->Picture3->isVisible());
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
    EXPECT_EQ(form->ReaderRequested, 0);
}

TEST_F(DoitLinksTest, WithoutModelKeysTheValuesAreWrittenAtOnceAndTheCurrentValueCanBeKept)
{
    open();
    ASSERT_TRUE(form);
    // 1500 differs from the file's 1750, so a panel would have a reason to open; what keeps it
    // shut is the lack of the model keys. The blanks around 1750 in the file show that the value
    // is read without them.
    form->ImNumber1[5]->setValue(1500);
    form->QR_DataSet(qrFile(QStringLiteral("車両総重量1= 1750 \n")));
    EXPECT_EQ(form->ImNumber1[5]->Value().toInt(), 1750) << "no panel without 型式指定 and 類別区分";
    EXPECT_FALSE(form->Picture3->isVisible());

    // A date already in the field makes the difference visible: an unreadable 満了日 must leave
    // 2026-05-31 standing, while the readable 初度登録年月 in the same file is still applied.
    form->imDate1[2]->setValue(QDate(2026, 5, 31));
    form->QR_DataSet(qrFile(QStringLiteral("初度登録年月=2019/04/01\n満了日=不明\n")));
    EXPECT_EQ(form->imDate1[1]->Value().toDate(), QDate(2019, 4, 1));
    EXPECT_EQ(form->imDate1[2]->Value().toDate(), QDate(2026, 5, 31))
        << "a text that is no date leaves the field";

    form->imText1[9]->setText(QStringLiteral("DBA-OLD"));
    answerPanel(2);
    // 類別区分 without 型式指定 is already enough to bring up the panel for a differing 型式.
    const QString keep = qrFile(QStringLiteral("類別区分=0001\n型式=DBA-NEW\n"));
    form->QR_DataSet(keep);
    EXPECT_EQ(form->imText1[9]->text(), QStringLiteral("DBA-OLD")) << "車種マスター登録内容 keeps the field";
    EXPECT_TRUE(panelTitles.contains(QStringLiteral("QRコードと車種マスターの型式が違います！")));
}

TEST_F(DoitLinksTest, ClosingTheScreenWhileThePanelWaitsDropsTheOtherItems)
{
    open();
    ASSERT_TRUE(form);
    form->imText1[9]->setText(QStringLiteral("DBA-OLD"));
    // Fires while QR_DataSet waits at the panel. No answerPanel is set here, so closing the screen
    // is what ends the wait.
    QTimer::singleShot(20, form, [this] { form->SSCommand1_Click(1); });
    // QR_DataSet is still running on the form when the screen closes, so the object must outlive
    // the call. This guarded pointer would be null afterwards if the form had been deleted
    // underneath it.
    QPointer<intake::DoitForm> f = form;
    f->QR_DataSet(qrFile(QStringLiteral("類別区分=0001\n型式=DBA-NEW\n車台番号=XYZ-9\n")));
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->imText1[10]->text().isEmpty()) << "nothing after the panel is applied";
}

TEST_F(DoitLinksTest, ASupplementReadOfAnotherPlateShowsThePlateAndAppliesNothing)
{
    open();
    ASSERT_TRUE(form);
    putEntry(form->imText1[0], QStringLiteral("支局名"), QStringLiteral("品川"));
    form->imText1[1]->setText(QStringLiteral("500"));
    form->imText1[2]->setText(QStringLiteral("さ"));
    form->imText1[3]->setText(QStringLiteral("1234"));
    // Marks the coming read as a supplement to data already on the screen, which makes the file's
    // plate count: its 9999 is held against the 1234 typed above, and the difference stops the
    // read before the chassis number is taken.
    form->QrAfterHost = kTrue;
    prompter.asked.clear();
    form->QR_DataSet(qrFile(QStringLiteral("支局名=品川\n車両番号=9999\n車台番号=ZZZ-1\n")));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両登録番号が一致しません！"));
    // The message names the plate of the screen, not that of the file, with its digits full-width:
    // 1234 appears as １２３４.
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("１２３４’の車検証を読み取って下さい！")));
    EXPECT_TRUE(form->imText1[10]->text().isEmpty());
    EXPECT_EQ(form->imText1[3]->text(), QStringLiteral("1234"));
}

// A QR file cut short (its last character parted from its second byte) or holding a value its field
// cannot take (beyond the double range, beyond the field's range, below nought, longer than the field) is
// refused naming the value: nothing of it is applied, nothing is cut or set to nought, and the screen goes
// on to take the next file.
TEST_F(DoitLinksTest, AQrFileCutShortOrOutOfRangeIsRefusedNamingTheValue)
{
    open();
    ASSERT_TRUE(form);
    QByteArray cut = cp932::encode(QStringLiteral("[QR車検証情報]\r\n車台番号=ABC-1\r\n使用者氏名=山"));
    // 山 takes two bytes in code page 932 and stands last in the file, so removing one byte leaves
    // a lead byte without its partner.
    cut.chop(1);
    // Each case holds its file as raw bytes and the text the refusal must name. Most start with a
    // good 車台番号=ABC-1 ahead of the bad value, so a screen that applied items until it met the bad
    // one would be caught. The cut file is named by its key, as its value cannot be read whole.
    const struct {
        const char* name;
        QByteArray file;
        QString named;
    } cases[] = {
        {"cut within a character", cut, QStringLiteral("使用者氏名")},
        {"beyond the double range",
         cp932::encode(QStringLiteral("[QR車検証情報]\r\n車台番号=ABC-1\r\n車両総重量1=1e999\r\n")),
         QStringLiteral("1e999")},
        {"beyond the field",
         cp932::encode(QStringLiteral("[QR車検証情報]\r\n車台番号=ABC-1\r\n走行距離計表示値=12345678\r\n")),
         QStringLiteral("12345678")},
        {"below nought", cp932::encode(QStringLiteral("[QR車検証情報]\r\n車台番号=ABC-1\r\n前前軸重=-5\r\n")),
         QStringLiteral("-5")},
        {"longer than the field",
         cp932::encode(QStringLiteral("[QR車検証情報]\r\n車台番号=ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n")),
         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        // Within the boxes' bytes but past the characters their printed items hold (a half-width name of
        // 26, an address of 51).
        {"a name past its printed items",
         cp932::encode(QStringLiteral("[QR車検証情報]\r\n車台番号=ABC-1\r\n使用者氏名=") + QString(26, u'ｱ') +
                       QStringLiteral("\r\n")),
         QString(26, u'ｱ')},
        {"an address past its printed items",
         cp932::encode(QStringLiteral("[QR車検証情報]\r\n車台番号=ABC-1\r\n使用者住所=") + QString(51, u'8') +
                       QStringLiteral("\r\n")),
         QString(51, u'8')},
    };
    const QString file = path(QStringLiteral("qr/QR2LM.INI"));
    for (const auto& c : cases) {
        // The fields are set afresh for each case so that nothing carries over from the one
        // before. The numbers are not nought, which makes a refused value written as 0 show up as
        // a change from 1500, 700 or 2000.
        form->ImNumber1[5]->setValue(1500);
        form->ImNumber1[10]->setValue(700);
        form->imNumber2->setValue(2000);
        form->imText1[10]->clear();
        form->imText1[17]->clear();
        form->imText1[19]->clear();
        prompter.asked.clear();
        // Written directly and not through qrFile, which encodes whole text and could not produce
        // the file cut within a character.
        writeFile(file, c.file);
        form->QR_DataSet(file);
        ASSERT_TRUE(form) << c.name;
        ASSERT_EQ(prompter.asked.size(), 1) << c.name;
        EXPECT_EQ(prompter.last().title, QStringLiteral("車検証QRコード読み取り")) << c.name;
        EXPECT_TRUE(prompter.last().text.contains(c.named))
            << c.name << ": " << prompter.last().text.toStdString();
        EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("読み取った車検証のﾃﾞｰﾀは使用しません｡")))
            << c.name;
        EXPECT_TRUE(form->imText1[10]->text().isEmpty()) << c.name << ": nothing of the file is applied";
        EXPECT_TRUE(form->imText1[17]->text().isEmpty()) << c.name;
        EXPECT_TRUE(form->imText1[19]->text().isEmpty()) << c.name;
        EXPECT_EQ(form->ImNumber1[5]->Value().toInt(), 1500) << c.name;
        EXPECT_EQ(form->ImNumber1[10]->Value().toInt(), 700) << c.name;
        EXPECT_EQ(form->imNumber2->Value().toInt(), 2000) << c.name;
    }
    // The screen goes on: a whole file is taken, an axle weight marked as not stated included.
    prompter.asked.clear();
    // These values lie just inside the limits refused above: 9999999 has seven digits where
    // 12345678 has eight, and a lone - means no axle weight is stated where -5 is a number below
    // nought. Without model keys the 1750 replaces 1500 with no panel, so no answer is prepared.
    form->QR_DataSet(
        qrFile(QStringLiteral("車台番号=ABC-1\n車両総重量1=1750\n走行距離計表示値=9999999\n前前軸重=-\n")));
    // Each entry is the title and the text joined by |. Other messages are allowed here; the one
    // ruled out is the reader's refusal, known by its title.
    for (const QString& told : prompter.titledTexts())
        EXPECT_FALSE(told.startsWith(QStringLiteral("車検証QRコード読み取り|"))) << told.toStdString();
    EXPECT_EQ(form->imText1[10]->text(), QStringLiteral("ABC-1"));
    EXPECT_EQ(form->ImNumber1[5]->Value().toInt(), 1750);
    EXPECT_EQ(form->imNumber2->Value().toInt(), 9999999);
}

TEST_F(DoitLinksTest, AScannerRecordFillsTheScreenAndIsMarkedByItsOwnNumber)
{
    setSys(QStringLiteral("車検証読取ツール依頼者表示"), 2);
    setSys(QStringLiteral("車検証読取ツールコード使用"), 1);
    // This 1 is what the last step expects in LvCheck1[6] once a record is missing.
    setSys(QStringLiteral("重量自動算出"), 1);
    open();
    ASSERT_TRUE(form);
    // A kind the record's code does not name stays; the rules after the record move the focus there.
    putEntry(form->imText1[4], QStringLiteral("種別"), QStringLiteral("普通"));
    // The record has fixed places: text() takes the offset, the width and the value, so the fields
    // can be written in any order. The plate's parts follow one another at 0, 8, 11 and 13. 品川
    // fills four of its eight bytes, and the screen shows it filled up with two full-width spaces.
    links::CarDeedRecordWriter w;
    w.text(0, 8, QStringLiteral("品川")).text(8, 3, QStringLiteral("500")).text(11, 2, QStringLiteral("さ"));
    w.text(13, 4, QStringLiteral("12"))
        .text(132, 20, QStringLiteral("ZRE142-7777"))
        .text(196, 18, QStringLiteral("DBA-ZRE142"));
    // The two counts join into one text without their leading zeros: 005 and 002 become 5+2/1.5.
    // In the same way 001250 reads as 1250.
    w.text(90, 3, QStringLiteral("005"))
        .text(93, 3, QStringLiteral("002"))
        .text(108, 6, QStringLiteral("001250"));
    w.text(232, 4, QStringLiteral("0179")).text(380, 40, QStringLiteral("使用 花子"));
    // Names the code lists hold (an unknown name would be offered for registration).
    w.text(65, 16, QStringLiteral("ルメスタ自動車")).text(34, 28, QStringLiteral("箱型"));
    // The second argument is the record's number, which the state keeps in ScanRecordNo once the
    // record has been used.
    form->CarDeed_DataSet(links::CarDeed_Values(w.record()), 2);
    EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("品川　　"));
    EXPECT_EQ(form->imText1[3]->text().trimmed(), QStringLiteral("12"));
    EXPECT_EQ(form->imText1[10]->text(), QStringLiteral("ZRE142-7777"));
    EXPECT_EQ(form->ImText3->text(), QStringLiteral("5+2/1.5"));
    EXPECT_EQ(form->ImNumber1[4]->Value().toInt(), 1250);
    EXPECT_EQ(form->imText1[17]->text(), QStringLiteral("使用 花子"));
    EXPECT_TRUE(form->imText1[14]->text().isEmpty()) << "a blank requester";
    EXPECT_EQ(form->state().ScanRecordNo, 2);
    EXPECT_EQ(form->state().ScanRecordUsed, kTrue);

    // A missing record with number 3 must not replace the 2 kept from the record before it, or the
    // wrong record would count as used.
    form->CarDeed_DataSet(std::nullopt, 3);
    EXPECT_EQ(form->LvCheck1[6]->Value(), QStringLiteral("1")) << "no record: the default of the weights";
    EXPECT_EQ(form->state().ScanRecordNo, 2) << "a record that was not read marks nothing";
}

// The order number's box holds the link's digits full-width, and never more than the record books' order
// item prints (a digit count set in the settings file past the twelve of a shop without a link).
TEST_F(DoitLinksTest, TheOrderNumberBoxTakesTheLinksDigitsAsFarAsTheBooksPrintThem)
{
    settings::sysIni().key.I[settings::sysinit::kLinkCpuKind] = 1;
    settings::sysIni().key.I[settings::sysinit::kOrderDigits] = 20;
    open();
    ASSERT_TRUE(form);
    // Twenty digits at two bytes each, as they stand full-width, would need 40 bytes. The print
    // limit has to lie below that, otherwise the next check could not tell which of the two set
    // the length.
    ASSERT_LT(print::Box_LimitBytes(print::Box::OrderNumber), 40);
    EXPECT_EQ(form->imText2[0]->MaxLength(), print::Box_LimitBytes(print::Box::OrderNumber));
}

TEST_F(DoitLinksTest, AnOrderNumberOnTheBoardLoadsThatJobAndShortNumbersAskNothing)
{
    settings::sysIni().key.I[settings::sysinit::kLinkCpuKind] = 1;
    settings::sysIni().key.I[settings::sysinit::kOrderDigits] = 8;
    // Two jobs whose numbers end alike: 5678 stored with four characters and 00045678 with eight.
    // The search has to tell them apart by their length as well as by their ending.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("INSERT INTO %T (車両ID, レコード, 入庫回数, 受注番号) VALUES (?, 1, 1, '5678')"),
         {RegNo_Convert(CarB, 1)});
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("INSERT INTO %T (車両ID, レコード, 入庫回数, 受注番号) VALUES (?, 2, 1, '00045678')"),
         {RegNo_Convert(CarA, 1)});
    const std::optional<intake::OrderNoJob> job = intake::OrderNo_Find(QStringLiteral("45678"), 8);
    ASSERT_TRUE(job.has_value()) << "the last five characters of an eight-digit number";
    EXPECT_EQ(job->office, QStringLiteral("品川　　"));
    EXPECT_EQ(job->serial, QStringLiteral("1234"));
    // Padded to eight digits, 5678 would be 00005678 and end in 05678. The stored text is compared
    // as it stands, so its four characters do not match the five searched for.
    EXPECT_FALSE(intake::OrderNo_Find(QStringLiteral("05678"), 8).has_value()) << "a shorter stored number";

    open();
    ASSERT_TRUE(form);
    int requests = 0;
    // Counts the calls to the host; both steps below must end without one, the first because the
    // number is too short, the second because the job is found on the board.
    form->links().HostRequest = [&](intake::DoitForm&) {
        ++requests;
        return false;
    };
    form->imText2[0]->setText(QStringLiteral("4567"));
    prompter.asked.clear();
    form->SSCommand2_Click();
    EXPECT_EQ(requests, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("受注番号入力"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("受注番号は 5桁以上入力して下さい｡"));
    // A number refused as too short leaves HostRequested at kTrue, whereas the interrupted request
    // of the next test ends with 0.
    EXPECT_EQ(form->state().HostRequested, kTrue);

    // The field shows the number full-width; it is compared (and sent) half-width.
    form->imText2[0]->setText(QStringLiteral("４５６７８"));
    prompter.answers.clear();
    form->SSCommand2_Click();
    EXPECT_EQ(requests, 0) << "the job on the board is loaded, the host is not asked";
    if (form) {
        EXPECT_EQ(form->imText1[3]->text(), QStringLiteral("1234"));
        EXPECT_FALSE(form->SSCommand2->isEnabled());
    }
}

TEST_F(DoitLinksTest, TheLineRequestShowsItsInterruptAndAnInterruptedRequestKeepsRegistrationOff)
{
    settings::sysIni().key.I[settings::sysinit::kLinkCpuKind] = 1;
    settings::sysIni().key.I[settings::sysinit::kLinkCpu] = 1;
    open();
    ASSERT_TRUE(form);
    bool cancelled = false;
    QString captionDuring;
    // The caption is taken inside the callback because the button reads 通信中断 just while the
    // request runs and is back to ｷｬﾝｾﾙ when the click returns.
    form->links().HostRequest = [&](intake::DoitForm& f) {
        captionDuring = f.SSCommand1[1]->text();
        EXPECT_FALSE(f.SSCommand1[0]->isEnabled());
        cancelled = true;
        return false;
    };
    // The screen learns of the interruption through this second link, not from the false returned
    // by the request. Both share one flag, which turns true when the request runs.
    form->links().HostCancelled = [&] { return cancelled; };
    form->imText2[0]->setText(QStringLiteral("45678"));
    form->SSCommand2_Click();
    EXPECT_EQ(captionDuring, QStringLiteral("通信中断"));
    EXPECT_EQ(form->SSCommand1[1]->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    // The cancel button's caption is restored, but the registration button stays disabled after an
    // interrupted request.
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled());
    EXPECT_EQ(form->state().HostRequested, 0);
}

TEST_F(DoitLinksTest, TheAutomaticWeightDefaultIsAskedAndWritten)
{
    settings::sysIni().key.S[settings::sysinit::kLinkSystemName] = QStringLiteral("ai21");
    // The question is built from the settings passed in, so both wordings are checked before a
    // screen is open. A check value of 0 asks about switching off in one line; 1 asks about
    // switching on and adds the limits of the calculation, and with a link its system name too.
    intake::DoitSettings c;
    c.LinkCpuKind = 0;
    EXPECT_EQ(intake::AutoWeight_Question(QStringLiteral("0"), c),
              QStringLiteral("自動算出機能の初期値を無効にしますか？"));
    c.LinkCpuKind = 1;
    c.LinkSystemName = QStringLiteral("ai21");
    EXPECT_EQ(intake::AutoWeight_Question(QStringLiteral("1"), c),
              QStringLiteral("自動算出機能の初期値を有効にしますか？\r\n\r\n形状がトレーラーの場合は自動算出"
                             "機能が働きません｡\r\n"
                             "定員が計算式の場合は自動算出機能が働きません｡\r\nai21の入力データを正しく表示し"
                             "ない事があります｡"));
    open();
    ASSERT_TRUE(form);
    form->LvCheck1[6]->setValue(QStringLiteral("0"));
    prompter.answer(AnsYes);
    form->SSCommand3_Click(0);
    EXPECT_EQ(prompter.last().title, QStringLiteral("自動算出機能設定"));
    // Read back from the file itself, so the check does not rest on the settings held in memory.
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("動作条件"), QStringLiteral("重量自動算出"),
                                           QString(),
                                           settings::paths().DataDir + QStringLiteral("/SYSINIT.ini")),
              QStringLiteral("0"));
    EXPECT_FALSE(form->SSCommand3[0]->isEnabled());
}

// SYSINIT.ini cannot be written: the clerk is told, the button stays, and the default in force is unchanged.
TEST_F(DoitLinksTest, ADefaultThatCannotBeWrittenIsToldAndTheButtonStays)
{
    open();
    ASSERT_TRUE(form);
    const QString sysinit = settings::paths().DataDir + QStringLiteral("/SYSINIT.ini");
    // Gives the file a known value before it is locked, so that the last check can tell an
    // untouched file from one that was written or emptied.
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("動作条件"), QStringLiteral("重量自動算出"),
                                               QStringLiteral("1"), sysinit));
    const int before = settings::sysIni().key.I[settings::sysinit::kAutoWeightCalc];
    form->LvCheck1[6]->setValue(QStringLiteral("0"));
    // The button is enabled in the shown fields first, so that finding it enabled at the end, in
    // the widget and in the snapshot alike, says something about the refusal.
    changeShown([](intake::DoitFields& f) { f.SSCommand3[0].Enabled = true; });
    QFile::setPermissions(sysinit, QFileDevice::ReadOwner);
    prompter.answer(AnsYes);
    form->SSCommand3_Click(0);
    // Write access is given back right after the click and ahead of the checks, so a failing check
    // does not leave a read-only file behind.
    QFile::setPermissions(sysinit, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[SYSINIT.ini]に書き込めません｡\r\n初期値は変更されていません｡"));
    EXPECT_TRUE(form->SSCommand3[0]->isEnabled());
    EXPECT_TRUE(form->snapshot().f.SSCommand3[0].Enabled) << "a refused default leaves the button as it was";
    // The refused default must have reached neither place: the value in memory equals the one
    // noted before the click, and the file still holds its 1.
    EXPECT_EQ(settings::sysIni().key.I[settings::sysinit::kAutoWeightCalc], before);
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("動作条件"), QStringLiteral("重量自動算出"),
                                           QString(), sysinit),
              QStringLiteral("1"));
}

} // namespace
} // namespace lm::test
