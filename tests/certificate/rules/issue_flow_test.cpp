// The certificate screen's buttons on real job databases with the PDF writer as the printer: a print
// stores, prints, marks and counts in that order; a test print leaves every row and the month file alone;
// failures before and after the document; the re-print question; 中断 and the 北海道 deferred print.

#include "base/messages.h"
#include "base/run_state.h"
#include "certificate/issue/issue_store.h"
#include "certificate/issue_fixture.h"
#include "certificate/screen/hoteki_close.h"
#include "certificate/screen/hoteki_settings.h"
#include "print/marks.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/job_rows.h"
#include "support/pdf_text.h"
#include "support/stored_row.h"

namespace lm::test
{
namespace
{

using namespace certificate;

class IssueFlowTest : public IssueTest
{
protected:
    void click(int index) { outcome = IssueFlow_Click(snap, index, hooks); }
    // What the last press asked of the screen.
    ScreenOutcome<HotekiControl> outcome;

    // The words of the one certificate PDF written, joined.
    QString pdfText()
    {
        const QStringList files = pdfs(QStringLiteral("保安基準適合証_"));
        EXPECT_EQ(files.size(), 1);
        if (files.size() != 1)
            return {};
        QVector<PdfWord> words;
        EXPECT_TRUE(pdfWords(files[0], words));
        QString text;
        for (const PdfWord& w : words)
            text += w.text +
                    QStringLiteral("@%1,%2 ").arg(ptToMm(w.xMin), 0, 'f', 1).arg(ptToMm(w.yMin), 0, 'f', 1);
        return text;
    }
    // Whether the certificate PDF holds `text` at the layout item (its left or right end, its top).
    bool printedAt(const QString& text, const QString& item)
    {
        const QStringList files = pdfs(QStringLiteral("保安基準適合証_"));
        int i = 0;
        print::Layout_Load(QStringLiteral("保適"), false);
        QVector<PdfWord> words;
        if (files.size() != 1 || !print::Layout_FindItem(item, i) || !pdfWords(files[0], words))
            return false;
        const double x = print::loadedLayout().LayoutX[i], y = print::loadedLayout().LayoutY[i];
        for (const PdfWord& w : words)
            if (w.text == text && qAbs(ptToMm(w.yMin) - y) <= 1.2 &&
                (qAbs(ptToMm(w.xMin) - x) <= 0.8 || qAbs(ptToMm(w.xMax) - x) <= 0.8))
                return true;
        return false;
    }
    bool shown(const QString& text) const
    {
        for (const MessageRequest& r : prompter.asked)
            if (r.text.contains(text))
                return true;
        return false;
    }
};

TEST_F(IssueFlowTest, APrintStoresPrintsMarksAndCounts)
{
    click(2);
    EXPECT_TRUE(shown(QStringLiteral("保安基準適合証「交付No.１２３」を印字します｡")));
    EXPECT_TRUE(printedAt(QStringLiteral("123"), QStringLiteral("交付番号"))) << pdfText().toStdString();
    EXPECT_EQ(registerRow(123).車両ID, RegNo_Convert(CarA, 1));
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1) & (print::prog1::CertIssued | print::prog1::CertEntered),
              print::prog1::CertIssued | print::prog1::CertEntered);
    EXPECT_EQ(monthCount(0, 0), 1); // 継続
    EXPECT_EQ(monthCount(0, 3), 1); // the sticker
    EXPECT_EQ(snap.f.SSCommand1[2].Caption, QStringLiteral("再印字"));
    EXPECT_EQ(snap.f.SSCommand1[2].Tag, QStringLiteral("再印字"));
    EXPECT_FALSE(snap.f.SSCommand1[0].Visible);
    EXPECT_TRUE(snap.f.SSCommand1[3].Visible);
    EXPECT_EQ(Control_Text(snap.s.Request.focus), QStringLiteral("SSCommand1(3)"));
    EXPECT_EQ(snap.s.IssueNoNew, 0);
    EXPECT_EQ(snap.s.IssuePending, 0);
    EXPECT_EQ(snap.s.StickerPrinted, kTrue);
}

// The flow asks and tells the clerk through the prompter it is handed, never through the installed one: the
// print's question and the sticker's, the re-print's question, the send without a link path.
TEST_F(IssueFlowTest, TheFlowAsksThroughThePrompterItIsHanded)
{
    ScriptedPrompter handed{ScriptedPrompter::NotInstalled{}};
    hooks.ports.prompter = &handed;
    settings::eHotekiIni().OssPath.clear();
    prompter.asked.clear();
    click(2);
    handed.answer(AnsNo); // the same number again
    click(2);
    click(7);
    QStringList titles;
    for (const MessageRequest& r : handed.asked)
        titles << r.title;
    EXPECT_EQ(
        titles,
        (QStringList{QStringLiteral("保安基準適合証印字確認"), QStringLiteral("保安基準適合標章印字確認"),
                     QStringLiteral("交付番号カウントアップ確認"), QStringLiteral("保安基準適合標章印字確認"),
                     QStringLiteral("電子保適連携アプリ")}));
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(registerRow(123).車両ID, RegNo_Convert(CarA, 1));
}

// The electronic pass changes the print switches of this screen only; the page follows the screen's copy,
// not the settings every screen shares.
TEST_F(IssueFlowTest, ThePageFollowsTheScreensOwnPrintSwitches)
{
    snap.s.PrtFlags[size_t(snap.s.CertKind * 21 + 2)] = 0; // 交付番号 off on this screen
    click(2);
    EXPECT_FALSE(printedAt(QStringLiteral("123"), QStringLiteral("交付番号"))) << pdfText().toStdString();
    EXPECT_EQ(registerRow(123).車両ID, RegNo_Convert(CarA, 1));
}

TEST_F(IssueFlowTest, HokkaidoPrintsTheFiveDigitNumberAfterTheRegisterPrint)
{
    settings::sysIni().key.I[settings::sysinit::kKankatsu] = 0;
    int stores = 0;
    hooks.ports.store = [&stores](HotekiSnapshot& s, int index) {
        ++stores;
        return Hoteki_StoreIssued(s, index);
    };
    click(2);
    // Stored, then the screen goes aside for the register print; nothing printed yet.
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(outcome.end, ScreenEnd::Minimise);
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_FALSE(registerRow(123).車両ID.isEmpty());

    const HotekiSettings set = HotekiSettings_Load();
    EXPECT_EQ(Hoteki_Resize(snap, set, true).open,
              Screen_Opening<ScreenId::DaichoForm>({IssueBookMode::FromCertificate}));
    EXPECT_EQ(Hoteki_Resize(snap, set, false), ScreenOutcome<HotekiControl>{});
    EXPECT_TRUE(std::exchange(snap.s.DeferredPrintDue, false));
    EXPECT_EQ(kDeferredPrintDelayMs, 500);
    Hoteki_Resize(snap, set, false);
    EXPECT_FALSE(snap.s.DeferredPrintDue); // one timer only

    EXPECT_EQ(Deferred_TimerFired(snap, hooks).end, ScreenEnd::Stay);
    EXPECT_EQ(stores, 1);
    EXPECT_TRUE(printedAt(QStringLiteral("00123"), QStringLiteral("交付番号"))) << pdfText().toStdString();
    EXPECT_EQ(monthCount(0, 0), 1);
    EXPECT_NE(uint32_t(storedIndex().進捗状況1) & print::prog1::CertIssued, 0u);
    EXPECT_EQ(Control_Text(snap.s.Request.focus), QStringLiteral("SSCommand1(1)"));
}

TEST_F(IssueFlowTest, ATestPrintChangesNoRowAndNoCount)
{
    const QByteArray before = databases();
    const QByteArray month = monthFile();
    click(5);
    EXPECT_EQ(prompter.asked.first().title, QStringLiteral("【重要紙】適合証と標章のテスト印字確認"));
    EXPECT_TRUE(shown(QStringLiteral("保安基準適合証（No.１２３）のテスト印字を行います｡")));
    EXPECT_EQ(pdfs().size(), 2); // the certificate and the sticker
    EXPECT_EQ(databases(), before);
    EXPECT_EQ(monthFile(), month);
    EXPECT_EQ(cond2(QStringLiteral("保適テスト印字")), 0);
    EXPECT_EQ(snap.f.SSCommand1[2].Caption, QStringLiteral("印字"));
    EXPECT_EQ(snap.s.IssueNoNew, kTrue);
    EXPECT_EQ(snap.s.IssuePending, kTrue);

    // A real print after it still registers and counts the certificate.
    click(2);
    EXPECT_FALSE(registerRow(123).車両ID.isEmpty());
    EXPECT_EQ(monthCount(0, 0), 1);
}

TEST_F(IssueFlowTest, AFailedStoreStopsBeforeTheDocument)
{
    failTallyWrites();
    const QString rows = storedRows(dbDir);
    const QByteArray month = monthFile();
    click(2);
    EXPECT_TRUE(shown(QStringLiteral("データを登録できませんでした｡")));
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(storedRows(dbDir), rows);
    EXPECT_EQ(monthFile(), month);
    EXPECT_EQ(snap.f.SSCommand1[2].Caption, QStringLiteral("印字"));
}

// The screen opened on the job's stored rows; another workstation corrects the user's name and the visit's
// mileage while it is open. A print that leaves one of them as shown would put the old value on the
// certificate: it is refused before anything is printed or stored, naming the value with what is stored
// now, and the screen offers to open again. With both boxes typed it prints and stores them.
TEST_F(IssueFlowTest, APrintedValueChangedElsewhereAndLeftAsShownRefusesThePrint)
{
    ASSERT_TRUE(Hoteki_StoreIssued(snap, Register)) << "the job's rows as the screen shows them";
    const HotekiSnapshot opened = snap;
    struct Case {
        const char* name;
        bool nameTyped, mileageTyped;
        QStringList named; // empty: printed and stored
    };
    const Case cases[] = {
        {"nothing touched",
         false,
         false,
         {QStringLiteral("使用者【他端末 次郎】"), QStringLiteral("検査時走行距離1【61000】")}},
        {"the name typed", true, false, {QStringLiteral("検査時走行距離1【61000】")}},
        {"the mileage typed", false, true, {QStringLiteral("使用者【他端末 次郎】")}},
        {"both typed", true, true, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        snap = opened;
        prompter.asked.clear();
        exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("UPDATE %T SET 使用者 = '他端末 次郎'"));
        exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 検査時走行距離1 = 61000"));
        if (k.nameTyped)
            snap.f.imText1[2].Text = QStringLiteral("鈴木 一郎");
        if (k.mileageTyped)
            snap.f.imNumber2[0].Value = 63000;
        const QString rows = storedRows(dbDir);
        click(Print);
        if (!k.named.isEmpty()) {
            for (const QString& n : k.named)
                EXPECT_TRUE(shown(n)) << prompter.asked.last().text.toStdString();
            EXPECT_EQ(prompter.last().text.count(u'【'), k.named.size());
            EXPECT_TRUE(
                prompter.last().text.endsWith(QStringLiteral("保存されている内容で開き直しますか？")));
            EXPECT_TRUE(snap.s.ReloadAsked) << "answered yes";
            EXPECT_FALSE(shown(QStringLiteral("データを登録できませんでした｡"))) << "one message says why";
            EXPECT_TRUE(pdfs().isEmpty()) << "nothing printed";
            EXPECT_EQ(storedRows(dbDir), rows) << "nothing stored";
            continue;
        }
        EXPECT_EQ(pdfs(QStringLiteral("保安基準適合証_")).size(), 1);
        EXPECT_EQ(StoredRowOf<KokyakuRec>(CarA).使用者, QStringLiteral("鈴木 一郎"));
        EXPECT_EQ(StoredRowOf<SharyoRec>(CarA).検査時走行距離[1], 63000);
        EXPECT_FALSE(snap.s.PrintRefused);
    }
}

// Registering without a print is an edit: a value another workstation changed and the clerk left alone
// keeps what is stored now.
TEST_F(IssueFlowTest, RegisteringKeepsAPrintedValueChangedElsewhere)
{
    ASSERT_TRUE(Hoteki_StoreIssued(snap, Register));
    exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("UPDATE %T SET 使用者 = '他端末 次郎'"));
    ASSERT_TRUE(Hoteki_StoreIssued(snap, Register));
    EXPECT_EQ(StoredRowOf<KokyakuRec>(CarA).使用者, QStringLiteral("他端末 次郎"));
}

// Every column the print names is a column of its record: a misspelt name would leave its value unchecked.
TEST_F(IssueFlowTest, ThePrintedColumnsAreColumnsOfTheirRecords)
{
    const CertificatePrinted p = Hoteki_PrintedColumns(1);
    EXPECT_EQ(Row_Only(Kokyaku_Fields(), p.customer).size(), p.customer.size());
    EXPECT_EQ(Row_Only(Shashu_Fields(), p.carModel).size(), p.carModel.size());
    EXPECT_EQ(Row_Only(Sharyo_Fields(), p.vehicle).size(), p.vehicle.size());
    EXPECT_EQ(Row_Only(Hoken_Fields(), p.insurance).size(), p.insurance.size());
}

TEST_F(IssueFlowTest, AMarkThatFailsAfterThePdfSaysPrintedButNotMarked)
{
    std::optional<WriteLock> lock;
    auto print = hooks.ports.printCertificate;
    hooks.ports.printCertificate = [&](HotekiSnapshot& s) {
        const bool delivered = print(s);
        lock.emplace(dbFile(dbname::Index)); // another workstation holds the board now
        return delivered;
    };
    const QByteArray month = monthFile();
    click(2);
    lock.reset();
    EXPECT_TRUE(shown(QStringLiteral("保安基準適合証は印字しましたが印字済みの記録ができませんでした｡")));
    EXPECT_EQ(pdfs().size(), 1); // the certificate, not the sticker
    // The store stays, the mark and the count do not happen, and the screen stays before its print.
    const uint32_t steps = uint32_t(storedIndex().進捗状況1);
    EXPECT_NE(steps & print::prog1::CertEntered, 0u);
    EXPECT_EQ(steps & print::prog1::CertIssued, 0u);
    EXPECT_FALSE(registerRow(123).車両ID.isEmpty());
    EXPECT_EQ(monthFile(), month);
    EXPECT_EQ(snap.f.SSCommand1[2].Caption, QStringLiteral("印字"));
    EXPECT_EQ(snap.s.IssuePending, kTrue);
}

// A re-print asks one question: the next number, the same number again, or back to the board, with the
// paper to set; the certificate's own print confirmation does not follow it (the sticker, on paper of its
// own, is asked for by itself).
TEST_F(IssueFlowTest, AReprintAsksItsOneQuestion)
{
    click(2);
    ASSERT_EQ(snap.f.SSCommand1[2].Caption, QStringLiteral("再印字"));
    const auto titles = [&] {
        QStringList t;
        for (const MessageRequest& r : prompter.asked)
            t << r.title;
        return t;
    };
    const QStringList oneQuestion{QStringLiteral("交付番号カウントアップ確認"),
                                  QStringLiteral("保安基準適合標章印字確認")};
    prompter.asked.clear();
    prompter.answer(AnsYes); // the next number
    click(2);
    EXPECT_EQ(titles(), oneQuestion);
    EXPECT_TRUE(prompter.asked.first().text.contains(
        QStringLiteral("これから印字する適合証の交付番号を １２４ にしますか？")));
    EXPECT_TRUE(
        prompter.asked.first().text.contains(QStringLiteral("「いいえ」で交付No.１２３のまま再印字します｡")));
    EXPECT_TRUE(prompter.asked.first().text.endsWith(
        QStringLiteral("プリンターに適合証をセットし印字可状態にして下さい｡")));
    EXPECT_EQ(snap.f.ImNumber1[0].Value, 124);
    EXPECT_FALSE(registerRow(124).車両ID.isEmpty());
    EXPECT_EQ(monthCount(0, 0), 1); // counted once, with the first print

    // いいえ: the same number again, not registered anew, printed after the one question.
    int files = int(pdfs().size());
    prompter.asked.clear();
    prompter.answer(AnsNo);
    click(2);
    EXPECT_EQ(titles(), oneQuestion);
    EXPECT_EQ(snap.f.ImNumber1[0].Value, 124);
    EXPECT_TRUE(registerRow(125).車両ID.isEmpty());
    EXPECT_EQ(outcome.end, ScreenEnd::Stay);
    EXPECT_GT(int(pdfs().size()), files);
    // キャンセル: the screen closes without printing.
    files = int(pdfs().size());
    prompter.asked.clear();
    prompter.answer(AnsCancel);
    click(2);
    EXPECT_EQ(titles(), QStringList{QStringLiteral("交付番号カウントアップ確認")});
    EXPECT_EQ(outcome.end, ScreenEnd::Close);
    EXPECT_EQ(int(pdfs().size()), files);
}

// The record book's certificate column is offered once for the job under one number: a re-print under the
// same number does not ask it again, also after the program started again; a new number asks anew.
TEST_F(IssueFlowTest, TheBookColumnIsAskedOnceUnderOneNumber)
{
    // Every box of the column (its question and the book's paper) carries the column's title.
    const auto asked = [&](bool questionOnly) {
        int n = 0;
        for (const MessageRequest& r : prompter.asked)
            n += r.title == QStringLiteral("記録簿適合証欄印字") &&
                 (!questionOnly ||
                  r.text == QStringLiteral("指定整備記録簿の適合証欄へ交付№等を印字しますか？"));
        return n;
    };
    // The book's completion section is printed: the row says so (the print reads it again).
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = ?"),
         {int32_t(print::prog1::BookCompletion)});
    const auto press = [&] {
        snap.s.HtkIndex.進捗状況1 |= int32_t(print::prog1::BookCompletion);
        click(2);
    };
    press();
    ASSERT_EQ(snap.f.SSCommand1[2].Caption, QStringLiteral("再印字"));
    ASSERT_EQ(asked(true), 1);
    const int boxes = asked(false);
    prompter.answer(AnsNo); // the same number again
    press();
    EXPECT_EQ(asked(false), boxes) << "answered at the print under this number";
    AllDB_Close();
    Msg_ForgetAnswers();
    prompter.answer(AnsNo);
    press();
    EXPECT_EQ(asked(false), boxes) << "kept with the job";
    prompter.answer(AnsYes); // the next number
    press();
    EXPECT_EQ(snap.f.ImNumber1[0].Value, 124);
    EXPECT_EQ(asked(true), 2) << "a new number is a new column";
}

// A date finding answered to go on is not asked again for the job: neither at the re-print nor after the
// program started again.
TEST_F(IssueFlowTest, AFindingAnsweredOnceIsNotAskedAgainAtTheReprint)
{
    settings::prtIni().cond2.I[settings::prtinit::c2::kDateCheck] = 1;
    settings::sysIni().key.I[size_t(settings::sysinit::kHumanErrorGuard)] = 0;
    snap.f.imDate1[0].Value = QDate(); // 適合証の交付日が入力されていません！
    const auto asked = [&](const QString& title) {
        int n = 0;
        for (const MessageRequest& r : prompter.asked)
            n += r.title == title;
        return n;
    };
    const QString finding = QStringLiteral("日付データ不正！");
    click(2);
    ASSERT_EQ(snap.f.SSCommand1[2].Caption, QStringLiteral("再印字"));
    EXPECT_EQ(asked(finding), 1);
    prompter.answer(AnsNo); // the same number again
    click(2);
    EXPECT_EQ(asked(finding), 1) << "answered at the print";
    AllDB_Close();
    Msg_ForgetAnswers();
    prompter.answer(AnsNo);
    click(2);
    EXPECT_EQ(asked(finding), 1) << "kept with the job";
}

TEST_F(IssueFlowTest, AbandonPutsBackTheRequestFileAndItsPicture)
{
    settings::eHotekiIni().EHotekiWaitUploadDir = path(QStringLiteral("wait"));
    snap.s.DelTmpDir = path(QStringLiteral("wait/DelTmp"));
    QDir().mkpath(snap.s.DelTmpDir);
    writeFile(snap.s.DelTmpDir + QStringLiteral("/CAR1.csv"), "D00,1\r\n");
    writeFile(snap.s.DelTmpDir + QStringLiteral("/CAR1.png"), "PNG");
    click(1);
    EXPECT_EQ(outcome.end, ScreenEnd::Close);
    EXPECT_EQ(readFile(path(QStringLiteral("wait/CAR1.csv"))), QByteArray("D00,1\r\n"));
    EXPECT_EQ(readFile(path(QStringLiteral("wait/CAR1.png"))), QByteArray("PNG"));
    EXPECT_TRUE(QDir(snap.s.DelTmpDir).isEmpty());
}

TEST_F(IssueFlowTest, AbandonKeepsANewerWaitingFileAndAHeldFileThatCannotGoBack)
{
    const QString wait = path(QStringLiteral("wait"));
    settings::eHotekiIni().EHotekiWaitUploadDir = wait;
    snap.s.DelTmpDir = path(QStringLiteral("wait/DelTmp"));
    QDir().mkpath(snap.s.DelTmpDir);
    writeFile(wait + QStringLiteral("/CAR1.csv"), "newer");
    writeFile(snap.s.DelTmpDir + QStringLiteral("/CAR1.csv"), "held");
    click(1);
    EXPECT_EQ(outcome.end, ScreenEnd::Close);
    EXPECT_EQ(readFile(wait + QStringLiteral("/CAR1.csv")), QByteArray("newer"));
    EXPECT_TRUE(prompter.asked.isEmpty());

    // The upload folder cannot take it back (a file stands in its place): said, held copy kept, the
    // screen stays open so that its closing does not delete the only copy.
    writeFile(snap.s.DelTmpDir + QStringLiteral("/CAR2.csv"), "only copy");
    settings::eHotekiIni().EHotekiWaitUploadDir = path(QStringLiteral("blocked"));
    writeFile(path(QStringLiteral("blocked")), "x");
    click(1);
    EXPECT_EQ(outcome.end, ScreenEnd::Stay);
    EXPECT_EQ(readFile(snap.s.DelTmpDir + QStringLiteral("/CAR2.csv")), QByteArray("only copy"));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("アップロード用ファイルを移動できませんでした｡")));
}

TEST_F(IssueFlowTest, APrintWhoseProposedNumberWasTakenPrintsTheNextFreeOne)
{
    DaichoRec d;
    d.車両ID = CarB;
    d.交付番号 = 123;
    d.適合証交付日 = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    int m = 0;
    ASSERT_EQ(Daicho_Access(ModeWrite, d, m), DbOk);
    AllDB_Close();
    click(2);
    EXPECT_TRUE(printedAt(QStringLiteral("124"), QStringLiteral("交付番号"))) << pdfText().toStdString();
    EXPECT_EQ(snap.f.ImNumber1[0].Tag, QStringLiteral("124"));
    EXPECT_EQ(registerRow(123).車両ID, RegNo_Convert(CarB, 1));
    EXPECT_EQ(registerRow(124).車両ID, RegNo_Convert(CarA, 1));
    EXPECT_TRUE(
        shown(QStringLiteral("交付番号 １２３ は他の車両に交付済みのため、交付番号を １２４ にしました｡")));
}

TEST_F(IssueFlowTest, OtherButtons)
{
    setCond2(QStringLiteral("保適テスト印字"), 0);
    click(8);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(cond2(QStringLiteral("保適テスト印字")), 0);

    // 台帳印字 closes the screen for the register print.
    click(3);
    EXPECT_EQ(outcome.end, ScreenEnd::Close);
    EXPECT_EQ(snap.s.RegisterOnUnload, 1);

    // 登録 stores and closes; the number is not registered.
    const QByteArray before = databases();
    click(0);
    EXPECT_EQ(outcome.end, ScreenEnd::Close);
    EXPECT_NE(databases(), before);
    EXPECT_TRUE(registerRow(123).車両ID.isEmpty());

    // An electronic certificate without its approvals prints nothing.
    snap.f.SSCheck4[0].Value = 1;
    prompter.asked.clear();
    click(2);
    EXPECT_FALSE(shown(QStringLiteral("電子保適証の処理はこの版に組み込まれていません｡")));
    EXPECT_TRUE(pdfs().isEmpty());
}

TEST_F(IssueFlowTest, TheInsuranceQuestionComesForAGapAboveAFilledRow)
{
    snap.s.PrtFlags[size_t(kKeizoku * 21 + 17)] = 1;
    hooks.ports.printCertificate = [](HotekiSnapshot&) { return false; }; // stop after the questions
    struct Case {
        bool rows[3];
        bool asked;
    };
    const Case cases[] = {
        {{true, false, true}, true}, {{true, true, false}, false}, {{false, true, false}, true}};
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            snap.f.Ins[size_t(i)].CertNo = c.rows[i] ? QStringLiteral("X%1").arg(i) : QString();
        snap.f.Ins[0].Insurer.clear();
        snap.f.Ins[0].Holder.clear();
        prompter.asked.clear();
        click(4 + 1); // a test print: the questions without a store
        bool asked = false;
        for (const MessageRequest& r : prompter.asked)
            asked |= r.title == QStringLiteral("保険欄の印字方法");
        EXPECT_EQ(asked, c.asked) << c.rows[0] << c.rows[1] << c.rows[2];
    }
    snap.s.PrtFlags[size_t(kKeizoku * 21 + 17)] = 0;
    prompter.asked.clear();
    click(5);
    for (const MessageRequest& r : prompter.asked)
        EXPECT_NE(r.title, QStringLiteral("保険欄の印字方法"));
}

} // namespace
} // namespace lm::test
