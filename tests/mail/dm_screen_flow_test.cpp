// The direct mail's commands as flows over the screen's state, with no screen: the part list and the
// search of June 2024 over real job databases, the question before each output and the note after a
// cancelled one, the list and postcards on the PDF writer or on a recording preview, the tack seals'
// missing layout named, and the message files written at exit only with the clerk's consent.

#include "dm_print_fixture.h"
#include "dm_screen_fixture.h"

#include "mail/dm_messages.h"
#include "mail/dm_screen.h"
#include "platform/codepage/codepage.h"
#include "settings/prtinit_settings.h"

namespace lm::test
{
namespace dm_screen_flow_test
{

using mail::DmOutcome;
using mail::DmPreviewSize;
using mail::DmScreen;

// Adds to the shared steps a state that has already been searched, a preview that records, and a
// look into the PDF folder. The flows take the state directly, so the tests fill `shown` where the
// screen would copy its controls.
class DmScreenFlow : public DmScreenTest<DmPrintTest>
{
protected:
    void SetUp() override
    {
        DmScreenTest::SetUp();
        usePdfPrinter();
        // The layout names double as the start of the PDF file names, which is how a test tells
        // which side was printed.
        settings::prtIni().cond4.S[settings::prtinit::c4::kDmFrontLayout] = QStringLiteral("DM表面(縦1列)");
        settings::prtIni().cond4.S[settings::prtinit::c4::kDmBackLayout] = QStringLiteral("DM裏面(縦1列)");
        print::usePrinterTarget();
    }
    void TearDown() override
    {
        // A preview test leaves the print target pointing at the recorder. The print state and the
        // settings are reached through functions and outlive the fixture object, so both are put
        // back before the base class tears down.
        print::usePrinterTarget();
        settings::prtIni().reset();
        DmScreenTest::TearDown();
    }
    // The state after the first activation and a search of later maintenance over June 2024.
    DmScreen searched()
    {
        // The part list is loaded before the search input is built from the state. Whole outcomes
        // are compared, so an extra request from either step fails here too. The checks are EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        DmScreen s;
        s.shown = {.kind = mail::DmLater,
                   .condition = 0,
                   .personChoice = 1,
                   .startMonth = QDate(2024, 6, 1),
                   .endMonth = QDate(2024, 6, 1)};
        mail::DmOutcome shown;
        shown.request.reload = true;
        shown.request.focus = Control<mail::DmControl>{mail::DmControl::imDate1, 0};
        EXPECT_EQ(mail::DmFlow_LoadParts(s, dataDir), shown) << "parts and message shown, the month focused";
        // The search is to ask for the same reload but must leave the focus alone, so the expected
        // outcome is reused with the focus taken out.
        shown.request.focus.reset();
        EXPECT_EQ(mail::DmScreen_Search(s, mail::DmSearch_Plan(mail::DmScreen_SearchInput(s))), shown);
        EXPECT_TRUE(s.resultsToShow);
        return s;
    }
    // The preview of the flows: the recorder, and the sizes it was opened at.
    mail::DmPreviewPort recordingPreview()
    {
        // The closure keeps `this`, so it must not be called after the test object is gone. Each
        // opening adds its size to the list, and an empty list therefore proves that no preview
        // was opened.
        return [this](const DmPreviewSize& size) -> printer::PrintDevice& {
            previewSizes << size;
            return rec;
        };
    }
    QStringList pdfs(const QString& paper) const
    {
        // Matches files named by the paper, an underscore and anything after it. A folder that
        // does not exist yet gives an empty list, so the tests need not create it before checking
        // that nothing was printed.
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF"))
            .entryList({paper + QStringLiteral("_*.pdf")}, QDir::Files, QDir::Name);
    }
    QVector<DmPreviewSize> previewSizes;
};

TEST_F(DmScreenFlow, TheSearchListsTheVehicleWithThePlannedPartsOfItsFirstRow)
{
    laterVehicle(QStringLiteral("1234"), 0);
    const DmScreen s = searched();
    ASSERT_EQ(s.DmRows.size(), 1);
    EXPECT_EQ(s.DmPlan.action, mail::DmSearchPlan::Run);
    ASSERT_FALSE(s.DmParts.isEmpty());
    EXPECT_EQ(s.DmParts[0].issue, QVariant(0)) << "part 1 planned in June, not mailed";
    EXPECT_TRUE(s.messageToShow) << "the kind's message is made the shown one";
    // Slot 0 holds the message being shown and slot 1 that of later maintenance, so equal bodies
    // mean the search copied the kind's message into view.
    EXPECT_EQ(s.DmMsg.text[0].body, s.DmMsg.text[1].body);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
}

TEST_F(DmScreenFlow, EachOutputAsksItsQuestionAndACancelOnPaperSaysNothingPrinted)
{
    laterVehicle(QStringLiteral("1234"), 0);
    const DmScreen s = searched();
    const QString postcard = QStringLiteral("\r\nﾌﾟﾘﾝﾀに葉書をｾｯﾄし印字可状態にして下さい。");
    struct Case {
        int index;
        QString title, text;
    } cases[] = {
        {0, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認"),
         QStringLiteral("検索結果ﾘｽﾄを印刷します。\r\nﾌﾟﾘﾝﾀに11ｲﾝﾁ連続ﾌｫｰﾑをｾｯﾄし印字可状態にして下さい。")},
        {1, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認"), QStringLiteral("宛名面（表面）を印刷します。") + postcard},
        {3, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認"), QStringLiteral("ご案内（裏面）を印刷します。") + postcard},
        {5, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ送信確認"), QStringLiteral("ご案内を各顧客のE-MAILｱﾄﾞﾚｽへ送信します。")},
        {7, QStringLiteral("ﾀｯｸｼｰﾙ印字確認"),
         QStringLiteral("ﾀｯｸｼｰﾙに宛名を印刷します。\r\nﾌﾟﾘﾝﾀに2×6片のﾀｯｸｼｰﾙをｾｯﾄし印字可状態にして下さい。")},
    };
    // Every question is tried for paper and preview with both answers, 20 runs in all. Only Cancel
    // on paper stops the output and adds the second message. In a preview Cancel still goes on,
    // because nothing reaches the printer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        for (bool previewing : {false, true}) {
            print::printState().PrtPreview = previewing ? 1 : 0;
            for (int answer : {AnsOk, AnsCancel}) {
                // Emptied on each run, so entry 0 is the question and entry 1, if there, the note
                // that follows a cancel.
                prompter.asked.clear();
                prompter.answer(answer);
                const bool goesOn = mail::DmPrint_Confirm(s, c.index);
                EXPECT_EQ(goesOn, answer == AnsOk || previewing);
                ASSERT_FALSE(prompter.asked.isEmpty());
                EXPECT_EQ(prompter.asked[0].title, c.title);
                EXPECT_EQ(prompter.asked[0].text, c.text);
                // 257 is 1 for the OK and Cancel pair plus 256 for the second button as default.
                EXPECT_EQ(prompter.asked[0].buttons, 257) << "OK and Cancel, Cancel the default";
                const bool noted = answer == AnsCancel && !previewing;
                ASSERT_EQ(prompter.asked.size(), noted ? 2 : 1);
                if (noted) {
                    EXPECT_EQ(prompter.asked[1].title, c.title);
                }
            }
        }
    }
    // The loop ends with the preview flag at 1. It is cleared so that the check without a month
    // runs as an output on paper.
    print::printState().PrtPreview = 0;
    DmScreen empty = s;
    empty.shown.startMonth = QDate();
    prompter.asked.clear();
    EXPECT_FALSE(mail::DmPrint_Confirm(empty, 0)) << "no month: nothing is asked";
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// The mail's question answered with キャンセル tells that nothing was sent, in the words of sending (it said
// 「印刷を中止しました｡何も印刷していません｡」 for a mail).
TEST_F(DmScreenFlow, TheMailCancelledSaysNothingWasSent)
{
    laterVehicle(QStringLiteral("1234"), 0);
    DmScreen s = searched();
    prompter.answer(AnsCancel);
    bool sending = false;
    // The callback reports when sending starts and stops. A cancel returns the empty outcome, with
    // no focus or reload asked for.
    EXPECT_EQ(mail::DmMailFlow_Run(s, [&sending](bool on) { sending = on; }), DmOutcome{});
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ送信確認"));
    EXPECT_EQ(prompter.asked[1].text, QStringLiteral("送信を中止しました｡何も送信していません｡"));
    EXPECT_FALSE(sending);
}

TEST_F(DmScreenFlow, TheListPrintsAfterOkAndNothingAfterCancelAndAnEmptySearchFocusesTheMonth)
{
    // A state that was never searched has nothing to print, so the flow sends the user back to the
    // start month before it asks anything.
    DmScreen none;
    EXPECT_EQ(mail::DmListFlow_Print(none), mail::DmOutcome_ToStart());
    EXPECT_TRUE(prompter.asked.isEmpty());

    laterVehicle(QStringLiteral("1234"), 0);
    DmScreen s = searched();
    // Cancel is tried first, while the folder has no list yet. The single file counted after OK
    // can then only come from the second run.
    prompter.answer(AnsCancel);
    EXPECT_EQ(mail::DmListFlow_Print(s), DmOutcome{});
    EXPECT_TRUE(pdfs(QStringLiteral("DM検索結果ﾘｽﾄ")).isEmpty());
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[1].text, QStringLiteral("印刷を中止しました｡何も印刷していません｡"));

    prompter.asked.clear();
    prompter.answer(AnsOk);
    EXPECT_EQ(mail::DmListFlow_Print(s), DmOutcome{});
    EXPECT_EQ(pdfs(QStringLiteral("DM検索結果ﾘｽﾄ")).size(), 1)
        << prompter.titledTexts().join(u'\n').toStdString();
    // The search has one hit, so the rows put out are just index 0.
    EXPECT_EQ(s.DmOutRows, QVector<int>{0});
}

TEST_F(DmScreenFlow, APostcardPreviewOpensAtItsLayoutsSizeAndShowsTheFirstSheetWithoutAQuestion)
{
    const QString car = laterVehicle(QStringLiteral("1234"), 0);
    DmScreen s = searched();
    // The search leaves this flag set. Clearing it here lets the check at the end show that the
    // postcard run set it again.
    s.messageToShow = false;
    EXPECT_EQ(mail::DmCardFlow_Command(s, 2, recordingPreview()), DmOutcome{});
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(previewSizes, (QVector<DmPreviewSize>{{7620, 9520, 100}}));
    EXPECT_EQ(print::printState().PrtTarget, &rec);
    EXPECT_EQ(s.DmPreviewSide, 1);
    EXPECT_EQ(mail::DmPreview_SheetCount(s), 1);
    // Stops the test unless exactly one sheet was finished, since the loop below reads sheet 0.
    ASSERT_EQ(rec.finished().size(), 1);
    bool named = false;
    // The customer is stored as 見本1234 with narrow digits and the address side prints them wide,
    // hence the wide text searched for. The sample address has 見本町, so it cannot match by
    // accident.
    for (const printer::PrintOp& op : rec.finished()[0])
        named = named || op.text.contains(QStringLiteral("見本１２３４"));
    EXPECT_TRUE(named) << "the customer's name is on the address side";
    EXPECT_TRUE(s.messageToShow) << "the postcard run shows the kind's message";
    EXPECT_EQ(issued(car), 0) << "a preview records nothing";
}

TEST_F(DmScreenFlow, TheMessageSidePrintedOnPaperRecordsTheMailOfThePlannedParts)
{
    const QString car = laterVehicle(QStringLiteral("1234"), 0);
    DmScreen s = searched();
    prompter.answer(AnsOk);
    EXPECT_EQ(mail::DmCardFlow_Command(s, 3, recordingPreview()), DmOutcome{});
    EXPECT_TRUE(previewSizes.isEmpty());
    EXPECT_EQ(pdfs(QStringLiteral("DM裏面(縦1列)")).size(), 1)
        << prompter.titledTexts().join(u'\n').toStdString();
    // Printing the message side on paper sets bit 1 on the planned part, whose row started at 0.
    EXPECT_EQ(issued(car), 1);
    // The whole list of messages is compared, so a note or an error after the question would fail
    // as well.
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認|ご案内（裏面）を印刷します。\r\n"
                                         "ﾌﾟﾘﾝﾀに葉書をｾｯﾄし印字可状態にして下さい。")});
}

TEST_F(DmScreenFlow, AMissingLabelLayoutIsNamedAndNothingIsAsked)
{
    laterVehicle(QStringLiteral("1234"), 0);
    DmScreen s = searched();
    // Removed after the search, so only the label run meets the gap. The path is still needed for
    // the expected message and is worked out from the name alone.
    QFile::remove(print::layoutFilePath(QStringLiteral("タックシール")));
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        prompter.asked.clear();
        // The layout is read before the tack seal question comes up, so the user is not asked to
        // load paper for a run that cannot start. Neither command opens a preview or leaves a PDF.
        EXPECT_EQ(mail::DmLabelFlow_Run(s, index, recordingPreview()), DmOutcome{});
        EXPECT_EQ(prompter.titledTexts(), QStringList{QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ|レイアウトファイル「") +
                                                      print::layoutFilePath(QStringLiteral("タックシール")) +
                                                      QStringLiteral("」が読めません。")});
    }
    EXPECT_TRUE(previewSizes.isEmpty());
    EXPECT_TRUE(pdfs(QStringLiteral("タックシール")).isEmpty());
}

TEST_F(DmScreenFlow, EditedMessagesAreWrittenAtExitOnlyWithConsent)
{
    struct Case {
        const char* name;
        bool edited;
        int answer;
        QString body;
        bool asked, written, closes;
    } cases[] = {
        {"nothing edited asks nothing", false, AnsOk, QStringLiteral("車検のご案内"), false, false, true},
        {"cancel writes nothing", true, AnsCancel, QStringLiteral("車検のご案内"), true, false, true},
        {"ok writes the kind's file", true, AnsOk, QStringLiteral("車検のご案内"), true, true, true},
        {"a character CP932 lacks keeps the screen", true, AnsOk, QStringLiteral("車検😀"), true, false,
         false},
    };
    const QString file = dataDir + u'/' + mail::DmMsg_FileName(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a file written by an earlier case would make `exists` true for a case that
        // writes nothing.
        QFile::remove(file);
        prompter.asked.clear();
        // The first case asks nothing and leaves its OK unused. If that stayed queued, the cancel
        // case would receive OK and write the file.
        prompter.answers.clear();
        DmScreen s;
        s.DmMsg.text[2].body = c.body;
        // The flag index is one below the text index: text 2 goes with flag 1 and with message
        // file 2.
        s.DmMsg.changed[1] = c.edited;
        prompter.answer(c.answer);
        // False means the screen must stay open. That happens only when the clerk agreed to save
        // and the text could not be written; a refusal still lets it close.
        EXPECT_EQ(mail::DmMsgFlow_SaveOnExit(s, dataDir), c.closes);
        EXPECT_EQ(!prompter.asked.isEmpty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(prompter.asked[0].title, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ用ﾒｯｾｰｼﾞ登録"));
            EXPECT_EQ(prompter.asked[0].text,
                      QStringLiteral("お客様へのメッセージをファイルに登録します。\r\n"
                                     "登録したメッセージは次回のDM処理の際に使用可能です。"));
        }
        EXPECT_EQ(QFile::exists(file), c.written);
        if (c.written) {
            // The file is decoded from CP932 and only its end is compared, so whatever the writer
            // puts before the body does not matter here.
            EXPECT_TRUE(cp932::decode(readFile(file)).endsWith(c.body));
        }
        if (!c.closes) {
            // The last message names the character that could not be stored, so the clerk can find
            // and replace it.
            EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("😀")));
        }
    }
}

} // namespace dm_screen_flow_test
} // namespace lm::test
