// The vehicle chart's commands without the screen: the refusal of a code on leaving its field, 登録 with
// its question, one sheet on the PDF writer, the print run with its question before every page (the pages
// it shows meanwhile, the alternation, a Cancel, both copies, a page that does not reach the printer, a
// screen closed under the run) and the preview's buttons over the section choice.
#include "platform/env/prompter.h"
#include "reports/chart/karte_flow.h"
#include "reports/karte_fixture.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "store/kokyaku_table.h"

#include <QDir>
#include <QFile>

namespace lm::test
{
namespace
{

using namespace reports;

// Runs the chart's commands on a snapshot held in the fixture, with ports in place of the screen
// and a scripted prompter in place of the user. A test opens a chart, chooses sections, runs a
// command and then compares the pages shown, the questions asked and the PDF files written. The
// recording members only grow during a test; googletest builds a new fixture for each one, so they
// start empty.
class KarteFlowTest : public KarteTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the layout is copied into the folder it prepares.
        KarteTest::SetUp();
        shippedLayout(QStringLiteral("カルテ(白紙A4縦)"));
    }
    // The chart of the sample vehicle with `visits` visits, as the screen holds it after opening.
    void openChart(int visits)
    {
        // The visits must be stored before the chart is loaded, and the page is filled from that
        // loaded data. The questions are cleared last, so a test counts only those of its own
        // command.
        addVisits(visits);
        s.d = loaded();
        s.page = Karte_FillPage(s.d, 4);
        prompter.asked.clear();
    }
    KarteRunInput runInput(const KarteChoice& choice) const
    {
        // Call this after openChart, since the context is built from the snapshot's data and page.
        // The dates are made-up labels 日付0 to 日付4, so a question's text reveals which visit index
        // its date was taken from.
        KarteRunInput in;
        in.context = KartePrint::of(s.d, s.page, QStringLiteral("品川 500 あ 1234"));
        in.context.choice = choice;
        for (int i = 0; i < 5; ++i)
            in.visitDates[size_t(i)] = QStringLiteral("日付%1").arg(i);
        return in;
    }
    // Ports that record what the run shows and whether the pages alternate at each question.
    KarteRunPorts recordingPorts()
    {
        KarteRunPorts ports;
        // Records each page as "tab:visit"; the customer page arrives as visit -1. The return
        // value tells the run whether the screen is still open.
        ports.show = [this](int tab, int visit) {
            shown << QStringLiteral("%1:%2").arg(tab).arg(visit);
            // The page is recorded before the check, so closeAt counts shows from 1: with closeAt
            // 2 the first show leaves size 1 and returns true, the second leaves size 2 and
            // returns false.
            return !closeAt || shown.size() < closeAt;
        };
        ports.alternate = [this](bool on) { alternating = on; };
        // Samples the flag at the moment of each question, because the run switches the
        // alternation off again and the final value alone would not show it.
        prompter.onAsk = [this](const MessageRequest&) { alternatingAtAsk << alternating; };
        return ports;
    }
    QStringList pdfs() const
    {
        // A folder that does not exist lists as empty, so this also works before anything has been
        // printed.
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")});
    }

    KarteSnapshot s;
    QStringList shown;
    bool alternating = false;
    QList<bool> alternatingAtAsk;
    int closeAt = 0; // the show that finds the screen closed (0 never)
};

TEST_F(KarteFlowTest, ARefusedCodeIsToldAndAValidOneAsksNothing)
{
    KarteCodeField refused{15, {}, QStringLiteral("1234567"), {}, QStringLiteral("00123")};
    // The focus goes back to the refused field itself: the expected control carries the same
    // index, 15, as the field passed in.
    EXPECT_EQ(KarteCode_Left(refused, 5).request.focus, (Control<KarteControl>{KarteControl::imText1, 15}));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("住所ｺｰﾄﾞ不正"));
    EXPECT_EQ(prompter.last().text, Karte_CodeRefusedText());
    prompter.asked.clear();
    // An emptied field counts as accepted: the outcome is the default one, with no focus request
    // and no message.
    KarteCodeField emptied{18, {}, QString(), {}, QStringLiteral("12345")};
    EXPECT_EQ(KarteCode_Left(emptied, 5), ScreenOutcome<KarteControl>{});
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(KarteFlowTest, RegisterAsksAndStoresOnlyOnYes)
{
    openChart(1);
    KarteEdits e = Karte_LoadedEdits(s.d);
    e.phone = QStringLiteral("03-9999-0000");
    // Answers are queued and used up in the order given; this one serves the first registration,
    // and AnsYes below serves the second.
    prompter.answer(AnsNo);
    const KarteSaveFinish kept = KarteCmd_Register(s, e);
    EXPECT_EQ(kept.outcome.end, ScreenEnd::Stay);
    EXPECT_FALSE(kept.stored);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("データ更新"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("顧客車両情報を書き換えても構いませんか？"));
    // Reads the record back from the database, so the No is checked against what is stored and not
    // just against the returned flag.
    EXPECT_EQ(stored(keyed<KokyakuRec>(), Kokyaku_Access).依頼者電話, QStringLiteral("03-0000-0000"));
    prompter.answer(AnsYes);
    const KarteSaveFinish registered = KarteCmd_Register(s, e);
    EXPECT_EQ(registered.outcome.end, ScreenEnd::Stay);
    EXPECT_TRUE(registered.stored);
    EXPECT_EQ(stored(keyed<KokyakuRec>(), Kokyaku_Access).依頼者電話, QStringLiteral("03-9999-0000"));
    // Without this the two registration questions would still be listed and the check for a silent
    // save would fail.
    prompter.asked.clear();
    e.phone = QStringLiteral("03-1111-0000");
    const KarteSaveFinish saved = KarteCmd_Save(s, e);
    EXPECT_EQ(saved.outcome.end, ScreenEnd::Stay);
    EXPECT_TRUE(saved.stored);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the save before a print asks nothing";
    EXPECT_EQ(stored(keyed<KokyakuRec>(), Kokyaku_Access).依頼者電話, QStringLiteral("03-1111-0000"));
}

TEST_F(KarteFlowTest, TheRunAsksBeforeEveryChosenPageShowingItAndPrintsEach)
{
    // The memo has to be set before the chart is opened; it is why the customer page alternates in
    // the expectations below.
    memo = QStringLiteral("メモあり");
    openChart(3);
    KarteChoice c;
    // Visit 0 has both sections, visit 1 none and visit 2 only the inspection. That makes three
    // pages: the customer page, visit 0 on tab 1 and visit 2 on tab 2, with visit 1 skipped.
    c.work[0] = c.inspection[0] = true; // both sections: the pages alternate
    c.inspection[2] = true;
    s.PageCount = Karte_Pages(c).count;
    EXPECT_EQ(KartePrint_Run(s, runInput(c), recordingPorts()).end, ScreenEnd::Stay);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("0:-1"), QStringLiteral("1:0"), QStringLiteral("2:2")}));
    EXPECT_EQ(alternatingAtAsk, (QList<bool>{true, true, false})) << "the memo, both sections, one section";
    EXPECT_FALSE(alternating);
    ASSERT_EQ(prompter.asked.size(), 3);
    const QString paper = QStringLiteral("プリンターに用紙(") + settings::paperSizeTbl()[21].FormName +
                          QStringLiteral(")をセットして下さい｡");
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("カルテ(車歴管理票)印字確認"));
    // The customer page names the date of index 2, while each visit page names the date of its own
    // visit.
    EXPECT_EQ(
        prompter.asked[0].text,
        QStringLiteral("カルテ(車歴管理票)を印字します｡\r\n日付2に受け付けた際の顧客車両情報です｡\r\n") +
            paper);
    EXPECT_EQ(prompter.asked[1].text,
              QStringLiteral(
                  "カルテ(車歴管理票)を印字します｡\r\n日付0に受け付けた際の整備内容と検査結果です｡\r\n") +
                  paper);
    EXPECT_EQ(prompter.asked[2].text,
              QStringLiteral("カルテ(車歴管理票)を印字します｡\r\n日付2に受け付けた際の検査結果です｡\r\n") +
                  paper);
    EXPECT_EQ(pdfs().size(), 3) << messages().join(u'\n').toStdString();
    // Page numbers start at 0, so after three pages the snapshot stays on 2, the last one.
    EXPECT_EQ(s.PageNo, 2);
    EXPECT_EQ(s.CopyNo, 0);
}

TEST_F(KarteFlowTest, ACancelSaysWhatWasPrintedAndEndsTheRun)
{
    openChart(2);
    KarteChoice c;
    c.work[0] = c.work[1] = true;
    // OK lets the customer page print and Cancel stops the first visit page, which has already
    // been shown by then. The three prompts are therefore two page questions and the closing
    // notice.
    prompter.answer(AnsOk);
    prompter.answer(AnsCancel);
    EXPECT_EQ(KartePrint_Run(s, runInput(c), recordingPorts()).end, ScreenEnd::Stay);
    ASSERT_EQ(prompter.asked.size(), 3);
    EXPECT_EQ(prompter.asked[2].title, QStringLiteral("カルテ(車歴管理票)印字確認"));
    EXPECT_EQ(prompter.asked[2].text, QStringLiteral("印刷を中止しました｡これ以降は印刷していません｡"));
    EXPECT_EQ(pdfs().size(), 1) << "only the customer page";
    EXPECT_EQ(shown.size(), 2) << "the third page is not shown";
    EXPECT_FALSE(alternating);
}

TEST_F(KarteFlowTest, TwoCopiesRunTheSheetTwiceUnderTheirNames)
{
    // The value 1 gives two copies; in the other tests, which leave the setting alone, one copy is
    // printed and the title carries no copy name.
    settings::prtIni().cond1.I[settings::prtinit::c1::kKarteCopies] = 1;
    openChart(1);
    KarteChoice c;
    c.work[0] = true;
    EXPECT_EQ(KartePrint_Run(s, runInput(c), recordingPorts()).end, ScreenEnd::Stay);
    // Two pages times two copies. The copies form the outer loop, so questions 0 and 1 belong to
    // the first copy and 2 and 3 to the second.
    ASSERT_EQ(prompter.asked.size(), 4);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("カルテ(車歴管理票)印字確認 - 事業場控"));
    EXPECT_TRUE(
        prompter.asked[1].text.startsWith(QStringLiteral("事業場控のカルテ(車歴管理票)を印字します｡")));
    EXPECT_EQ(prompter.asked[2].title, QStringLiteral("カルテ(車歴管理票)印字確認 - お客様控"));
    EXPECT_TRUE(
        prompter.asked[3].text.startsWith(QStringLiteral("お客様控のカルテ(車歴管理票)を印字します｡")));
    EXPECT_EQ(pdfs().size(), 4);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("0:-1"), QStringLiteral("1:0"), QStringLiteral("0:-1"),
                                  QStringLiteral("1:0")}));
    EXPECT_EQ(s.CopyNo, 0);
}

TEST_F(KarteFlowTest, APageThatDoesNotReachThePrinterIsToldAndEndsTheRun)
{
    openChart(1);
    KarteChoice c;
    c.work[0] = true;
    // The PDF writer's folder cannot be made: a file stands in its place.
    const QString folder = settings::paths().DataDir + QStringLiteral("/PDF");
    // Any real folder has to go first, or the file could not be written under the same name.
    QDir(folder).removeRecursively();
    writeFile(folder, QByteArray("x"));
    EXPECT_EQ(KartePrint_Run(s, runInput(c), recordingPorts()).end, ScreenEnd::Stay);
    // One page question, then the failure notice; the run stops there instead of trying the next
    // page.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[1].title, QStringLiteral("車両カルテ"));
    EXPECT_EQ(prompter.asked[1].text, QStringLiteral("カルテ(車歴管理票)をプリンターへ送れませんでした｡"));
    EXPECT_EQ(shown.size(), 1) << "the visit page is not asked for";
    QFile::remove(folder);
}

TEST_F(KarteFlowTest, AScreenClosedUnderTheRunEndsItWithoutAQuestion)
{
    openChart(2);
    KarteChoice c;
    c.work[0] = c.work[1] = true;
    // The customer page passes as the first show. The second show reports the screen closed, so
    // the run returns Close before asking or printing that page.
    closeAt = 2;
    EXPECT_EQ(KartePrint_Run(s, runInput(c), recordingPorts()).end, ScreenEnd::Close);
    EXPECT_EQ(prompter.asked.size(), 1) << "only the customer page was asked";
    EXPECT_EQ(pdfs().size(), 1);
}

TEST_F(KarteFlowTest, ThePreviewButtonsStepThroughTheChosenVisits)
{
    openChart(3);
    KarteChoice c;
    c.work[0] = true;
    c.inspection[2] = true;
    // The customer page plus visits 0 and 2 make three pages, so the last PageNo the buttons can
    // reach is 2.
    s.PageCount = Karte_Pages(c).count;
    ASSERT_TRUE(KartePreview_Start(s, rec, runInput(c).context));
    EXPECT_EQ(rec.finished().size(), 1) << "the customer page on the preview";
    // The rows build on each other, since every press moves the same snapshot. HistPos is 0 for
    // the customer page and otherwise the visit index plus 1, which is why the page of visit 2
    // gives 3.
    const struct {
        int button;
        KartePreviewStep step;
        int pageNo, histPos;
    } steps[] = {
        {0, KartePreviewStep::Nothing, 0, 0}, // nothing before the first page
        {1, KartePreviewStep::Page, 1, 1},
        {1, KartePreviewStep::Page, 2, 3},    // the second visit is not chosen
        {1, KartePreviewStep::Nothing, 2, 3}, // nothing after the last page
        {0, KartePreviewStep::Page, 1, 1},
        {0, KartePreviewStep::Page, 0, 0},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(KartePreview_Button(s, step.button, c), step.step) << step.button;
        EXPECT_EQ(s.PageNo, step.pageNo);
        EXPECT_EQ(s.HistPos, step.histPos);
    }
    // Starts from 2 so that both effects are visible: closing leaves the mode alone, while
    // printing sets it to 1.
    s.PrintMode = 2;
    EXPECT_EQ(KartePreview_Button(s, 2, c), KartePreviewStep::ClosePreview);
    EXPECT_EQ(s.PrintMode, 2) << "the choice stays with the preview";
    EXPECT_EQ(KartePreview_Button(s, 3, c), KartePreviewStep::Print);
    EXPECT_EQ(s.PrintMode, 1);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// The preview's buttons as the screen runs them: what each shows, draws, closes and starts, in that order.
TEST_F(KarteFlowTest, ThePreviewButtonsShowDrawCloseAndPrintOnTheScreen)
{
    openChart(3);
    // The choice is put into the snapshot here because KartePreviewFlow_Button receives none as an
    // argument.
    s.choice = KarteChoice{};
    s.choice.work[0] = true;
    s.PageCount = Karte_Pages(s.choice).count;
    QStringList calls;
    // Captured by reference, so changing it later makes the same draw port fail.
    bool draws = true;
    KartePreviewPorts ports;
    ports.showPage = [&] { calls << QStringLiteral("show"); };
    ports.draw = [&](int visit) {
        calls << QStringLiteral("draw %1").arg(visit);
        return draws;
    };
    ports.closePreview = [&] { calls << QStringLiteral("close"); };
    ports.restoreScreen = [&] { calls << QStringLiteral("restore"); };
    ports.print = [&] { calls << QStringLiteral("print"); };
    const auto press = [&](int button) {
        // Clearing first means each expectation sees the calls of a single press.
        calls.clear();
        KartePreviewFlow_Button(s, button, ports);
        return calls;
    };
    EXPECT_EQ(press(0), QStringList{}) << "nothing before the first page";
    EXPECT_EQ(press(1), (QStringList{QStringLiteral("show"), QStringLiteral("draw 0")}));
    draws = false;
    // The step back has already been shown when the drawing of the customer page, visit -1, fails.
    // Only the preview is closed then, without the restore that buttons 2 and 3 bring.
    EXPECT_EQ(press(0),
              (QStringList{QStringLiteral("show"), QStringLiteral("draw -1"), QStringLiteral("close")}))
        << "a page that does not draw closes the preview";
    EXPECT_EQ(press(2), (QStringList{QStringLiteral("close"), QStringLiteral("restore")}));
    // Printing comes last, after the preview is closed and the screen restored, so the order of
    // the list matters here.
    EXPECT_EQ(press(3),
              (QStringList{QStringLiteral("close"), QStringLiteral("restore"), QStringLiteral("print")}));
}

} // namespace
} // namespace lm::test
