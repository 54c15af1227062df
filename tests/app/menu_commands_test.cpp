// The menu commands: each row's checks against the job's finished steps and the settings, then the
// screen it opens with its modes, or the exact message that refuses it.
#include "app_fixture.h"

#include "app/flows/program_files.h"
#include "app/menu_commands.h"
#include "app/menu_table.h"
#include "settings/cust_pwd.h"
#include "settings/prtinit_keys.h"

#include <QAction>
#include <QMenuBar>

namespace lm::test
{
namespace
{

// One row of the table test. The message field decides how the rest is read: with a message the
// command must be refused and screen, formMode and inputMode are ignored, so those rows just put
// nullptr, 0, 0 there; with a null message the screen must be given, since it is compared as text.
struct CommandCase {
    const char* name;
    const char* item;
    // Both progress values are bit masks handed to jobOnBoard as they stand. A mask with the top
    // bit, such as 0x80000000, does not fit a qint32, so its row needs the explicit qint32(...)
    // cast: brace initialisation refuses the narrowing otherwise.
    qint32 progress1;
    qint32 progress2;
    // Changes the settings just before the command runs. Rows that pass {} hold an empty function.
    std::function<void()> settings;
    // Either the screen with the mode and the record sheet's input mode it is handed (-1: not checked) or
    // the message text.
    const char* screen;
    int formMode;
    int inputMode;
    const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CommandCase. Without it a failing row is printed as a dump of its bytes instead of its name.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

// The row comes in through WithParamInterface, so the fixture stays a plain AppTest, which the
// TEST_F tests below use without a parameter.
class MenuCommandTable : public AppTest, public ::testing::WithParamInterface<CommandCase>
{
};

TEST_P(MenuCommandTable, OpensTheScreenOrSaysWhatIsMissing)
{
    const CommandCase& c = GetParam();
    // Calling an empty std::function throws, so rows without settings are skipped here. The
    // settings are in place before the job is put on the board and before the command checks them.
    if (c.settings)
        c.settings();
    jobOnBoard(c.progress1, c.progress2);
    // This stands before the branch on purpose: a refused command also returns true, so the
    // refusal shows only in the message and in the missing screen.
    ASSERT_TRUE(main->runCommand(QString::fromUtf8(c.item)));
    if (c.message) {
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.last().text, QString::fromUtf8(c.message));
        // The streamed text is evaluated only when the expectation fails, so front() is not
        // reached on an empty list. The same holds for last() in the check that nothing was asked.
        EXPECT_TRUE(opened.isEmpty()) << opened.front().screen.toStdString();
        return;
    }
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    // An ASSERT, because the lines below index opened[0].
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, QString::fromUtf8(c.screen));
    if (c.formMode >= 0) {
        EXPECT_EQ(opened[0].formMode, c.formMode);
    }
    if (c.inputMode >= 0) {
        EXPECT_EQ(opened[0].inputMode, c.inputMode);
    }
    // The expectation follows the kind of screen: one that takes a vehicle must get the board's
    // kCarId, any other must get an empty string and not a leftover vehicle.
    EXPECT_EQ(opened[0].vehicle, ScreenId_TakesVehicle(ScreenOf(opened[0].screen)) ? kCarId : QString())
        << "opened on the board's vehicle";
    EXPECT_EQ(main->boardWindowState(), 1) << "the board is minimised under the opened screen";
}

// The settings are wrapped in functions because GoogleTest builds the rows before any test has run
// its SetUp; a direct assignment in the table would take effect then and not in the row's own
// test. noLine is such a function itself, while edition and hhc make one from a value.
const auto noLine = [] { settings::sysIni().NoLineLink = true; };
// v is captured by value since the outer call has long returned when the row's test runs the inner
// function. edition(1) leads mnuPrint_A1 to KirokuboForm, edition(2) leads the same command to
// KirokuboNewForm.
const auto edition = [](int v) { return [v] { settings::prtIni().cond1.I[1] = v; }; };
const auto hhc = [](int v) { return [v] { settings::sysIni().key.I[1] = v; }; };

// Rows for one command differ in as little as possible, so that the pair shows what decides. For
// mnuInput_C, progress1 0x1 is refused for lack of the equipment entry, 0x3 opens SoubiForm in
// mode 1, and 0x3 with progress2 0x2000 is refused as two-wheeled; mnuInput_B opens despite the
// same 0x2000. The last argument makes the row's name part of the test's name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, MenuCommandTable,
    ::testing::Values(
        CommandCase{
            "EquipmentSendWithoutEntry", "mnuInput_C", 0x1, 0, {}, nullptr, 0, 0, "装備入力を行って下さい。"},
        CommandCase{"EquipmentSendTwoWheeled",
                    "mnuInput_C",
                    0x3,
                    0x2000,
                    {},
                    nullptr,
                    0,
                    0,
                    "この処理はオートバイに対応していません！"},
        CommandCase{"EquipmentSend", "mnuInput_C", 0x3, 0, {}, "SoubiForm", 1, -1, nullptr},
        CommandCase{
            "EquipmentEntryTakesTwoWheeled", "mnuInput_B", 0x1, 0x2000, {}, "SoubiForm", 0, -1, nullptr},
        CommandCase{"WorkInstructions", "mnuInput_D", 0x20, 0, {}, "SeibiForm", -1, 0, nullptr},
        CommandCase{"ReplacementParts", "mnuInput_E", 0x1, 0, {}, "SeibiForm", -1, 1, nullptr},
        CommandCase{"MaintenanceResultsNeedVisual",
                    "mnuInput_G",
                    0x1,
                    0,
                    {},
                    nullptr,
                    0,
                    0,
                    "入検目視を行って下さい。"},
        CommandCase{"MeasurementKeys", "mnuInput_I", 0x2, 0, {}, "SokkeyForm", 0, -1, nullptr},
        CommandCase{"ResultsNeedAResultMark", "mnuDisp_B", 0x2, 0, {}, nullptr, 0, 0, "測定を行って下さい。"},
        CommandCase{"ResultsWithoutLineNeedEquipment", "mnuDisp_B", 0x2, 0, noLine, "ResultForm", 0, -1,
                    nullptr},
        CommandCase{"RecordBookOldEdition", "mnuPrint_A1", 0x1, 0, edition(1), "KirokuboForm", 0, -1,
                    nullptr},
        CommandCase{"RecordBookNewEdition", "mnuPrint_A1", 0x1, 0, edition(2), "KirokuboNewForm", 0, -1,
                    nullptr},
        CommandCase{"RecordBookPartsRefusesTwoWheeled",
                    "mnuPrint_A3",
                    0x10,
                    0x2000,
                    {},
                    nullptr,
                    0,
                    0,
                    "この処理はオートバイに対応していません！"},
        CommandCase{"RecordBookCompletionNeedsKeys",
                    "mnuPrint_A2",
                    0x2 | qint32(0x40000000),
                    0,
                    {},
                    nullptr,
                    0,
                    0,
                    "装備入力と測定キーを行って下さい。"},
        CommandCase{"RecordBookAllWithHandheld5", "mnuPrint_A4", 0, 0, hhc(5), "KirokuboForm", 3, -1,
                    nullptr},
        CommandCase{"RetestWithoutFailMark",
                    "mnuInput_H13",
                    0x2,
                    0,
                    {},
                    nullptr,
                    0,
                    0,
                    "まだ検査していないか全て合格しています！"},
        CommandCase{
            "CompletionRetest", "mnuInput_H13", qint32(0x80000000), 0, {}, "ApointForm", 3, -1, nullptr},
        CommandCase{"ReserveAllAfterFailure",
                    "mnuInput_H11",
                    0x2 | qint32(0x80000000),
                    0,
                    {},
                    "ApointForm",
                    3,
                    -1,
                    nullptr},
        CommandCase{
            "ReserveAllAfterPass", "mnuInput_H21", 0x2 | 0x10000000, 0, {}, "ApointForm", 0, -1, nullptr},
        CommandCase{"MissingCarModelList",
                    "mnuMst_C",
                    0,
                    0,
                    {},
                    nullptr,
                    0,
                    0,
                    "初期設定－動作環境にて使用車種ﾏｽﾀｰを選択してください。"},
        CommandCase{"PartsMaster", "mnuMst_E", 0, 0, {}, "BSMstForm", 1, -1, nullptr},
        CommandCase{"PremiumTables", "mnuOpt_D1", 0, 0, {}, "SonpoMstForm", 0, -1, nullptr},
        CommandCase{"BaseLocations", "mnuOpt_D2", 0, 0, {}, "SonpoMstForm", 1, -1, nullptr},
        CommandCase{"Insurers", "mnuOpt_D3", 0, 0, {}, "SonpoMstForm", 2, -1, nullptr},
        CommandCase{"PremiumTally", "mnuPrint_G", 0, 0, {}, "HokListForm", -1, -1, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// No jobOnBoard here: the missing board is the case under test. The command still counts as
// handled and returns true, and the one message asks for the progress board.
TEST_F(AppTest, WithoutTheBoardAVehicleCommandAsksForIt)
{
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInput_C")));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, "作業進捗を実行して下さい。");
    EXPECT_EQ(prompter.last().title, "ｴﾗｰﾒｯｾｰｼﾞ");
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AppTest, AScreenNotBuiltYetIsNamedAndTheBoardComesBack)
{
    jobOnBoard(0x1);
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInput_A")));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, "画面『DoitForm』はこのバージョンに組み込まれていません｡");
    // 0 is the board's normal state, against the 1 the table test expects under a screen that did
    // open. Without this the clerk would be left with a minimised board and no screen.
    EXPECT_EQ(main->boardWindowState(), 0);
}

TEST_F(AppTest, AnOpenScreenIsNotOpenedTwice)
{
    jobOnBoard(0x1);
    // loadForm opens the screens directly, past the menu's checks, so both are already up when
    // their commands are run.
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::BSMstForm)));
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::SeibiForm)));
    // Drops the records of the two openings above, so that the empty list at the end speaks for
    // the menu commands alone.
    opened.clear();
    main->runCommand(QStringLiteral("mnuMst_E"));
    main->runCommand(QStringLiteral("mnuInput_E"));
    // Two different refusals are expected in the order of the commands: the work and parts masters
    // exclude one another and share a message, while SeibiForm gets the general one with its own
    // name in it.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].text,
              "作業マスターまたは部品マスターが既に実行されています｡\r\nこれらを同時に開く事はできません｡");
    EXPECT_EQ(prompter.asked[1].text, "SeibiForm画は、既に実行されています｡ ");
    EXPECT_TRUE(opened.isEmpty());
}

// The menu's reservation cancel asks before it cancels; the board's delete, which has asked already,
// cancels without the question.
TEST_F(AppTest, TheMenusReservationCancelAsksAndTheDeletesDoesNot)
{
    // 0x1000 is one of the bits under the mask 0xFC00 that reserved() tests, so the job starts out
    // as reserved.
    jobOnBoard(0x1 | 0x1000);
    // Reads the job's row back from the database, so the test sees what was stored and not what
    // the window remembers. It uses EXPECT because ASSERT returns without a value and cannot stand
    // in a function that returns bool.
    const auto reserved = [] {
        IndexRec rec;
        rec.車両ID = kCarId;
        int showMsg = 0;
        EXPECT_EQ(Index_Access(0, rec, showMsg), 0);
        AllDB_Close();
        // Any bit of 0xFC00 counts as a reservation: 0x1001 & 0xFC00 gives 0x1000, so true; once
        // those bits are cleared, 0x1 gives 0, so false.
        return (quint32(rec.進捗状況1) & 0xFC00u) != 0;
    };
    // Clears what preparing the job may have asked, so that the count of one below belongs to the
    // cancel.
    prompter.asked.clear();
    prompter.defaultAnswer = AnsNo;
    main->runCommand(QStringLiteral("mnuInput_H3"));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査予約の取り消し確認"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("『 ") + kCarId +
                                                QStringLiteral(" 』 の検査予約を取り消します｡")));
    EXPECT_TRUE(reserved()) << "answered No";

    prompter.asked.clear();
    // The second argument true leaves out the question. The default answer is still No from above,
    // so a question asked here by mistake would show in the prompter.
    app::ReserveCancel_Run(*main, true);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_FALSE(reserved());
    EXPECT_TRUE(main->state().CancelDone);
}

// The same command is run twice with only the item's caption changed, which shows that the mode
// comes from the text: 0 with the caption the menu was built with, 3 with 依頼事項.
TEST_F(AppTest, WorkMasterModeFollowsTheItemsCaption)
{
    jobOnBoard(0);
    main->runCommand(QStringLiteral("mnuMst_D"));
    // The screen must be gone before the second run, as an open one is not opened again. This
    // closes the board too, hence the second jobOnBoard.
    main->findChild<QMdiArea*>()->closeAllSubWindows();
    jobOnBoard(0);
    main->menuItem(QStringLiteral("mnuMst_D"))->setText(QStringLiteral("依頼事項(&D)"));
    main->runCommand(QStringLiteral("mnuMst_D"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].formMode, 0);
    EXPECT_EQ(opened[1].formMode, 3);
}

// The conformity certificate's cross-terminal lock.
class HotekiLock : public AppTest
{
protected:
    // These tests start with the guard on; the one that needs it off sets it back to 0 itself.
    void SetUp() override
    {
        AppTest::SetUp();
        settings::prtIni().cond2.I[settings::prtinit::c2::kPrintGuard] = 1;
    }
    // Writes the marker byte for byte in the form the tests expect back: the terminal's name in
    // quotes, then CR LF. Call it before the command, which reads the marker when it runs.
    void lockBy(const QByteArray& line) { writeFile(app::HotekiLock_Path(), line); }
};

TEST_F(HotekiLock, AnotherTerminalsLockRefuses)
{
    lockBy("\"PC02\"\r\n");
    jobOnBoard(0x1);
    main->runCommand(QStringLiteral("mnuPrint_H"));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, "端末【PC02】が保適印字処理中です｡");
    EXPECT_EQ(prompter.last().title, "保安基準適合証印字");
    EXPECT_TRUE(opened.isEmpty());
    // A refusal must leave the other terminal's marker as it was, or that terminal would lose its
    // lock.
    EXPECT_EQ(readFile(app::HotekiLock_Path()), "\"PC02\"\r\n");
}

// A marker with this terminal's own name, PC01, does not block, so one left behind does not lock
// the terminal out of its own printing.
TEST_F(HotekiLock, OwnLockOpensAndIsRewritten)
{
    lockBy("\"PC01\"\r\n");
    jobOnBoard(0x1);
    main->runCommand(QStringLiteral("mnuPrint_H"));
    EXPECT_TRUE(prompter.asked.isEmpty());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, "HotekiForm");
    EXPECT_EQ(opened[0].vehicle, kCarId) << "opened on the board's vehicle";
    EXPECT_EQ(readFile(app::HotekiLock_Path()), "\"PC01\"\r\n");
}

// With the guard at 0 the marker of PC02 is not respected, but the command still writes its own:
// the file ends up naming PC01.
TEST_F(HotekiLock, WithTheGuardOffTheMarkerIsWrittenOverAnotherTerminals)
{
    settings::prtIni().cond2.I[settings::prtinit::c2::kPrintGuard] = 0;
    lockBy("\"PC02\"\r\n");
    jobOnBoard(0x1);
    main->runCommand(QStringLiteral("mnuPrint_H"));
    EXPECT_TRUE(prompter.asked.isEmpty());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(readFile(app::HotekiLock_Path()), "\"PC01\"\r\n");
}

TEST_F(HotekiLock, AMarkerThatCannotBeWrittenIsToldAndOpensNothing)
{
    // The marker's folder lies under a file: nothing can be created there.
    writeFile(path(QStringLiteral("no-folder")), "x");
    settings::paths().DataBaseDir = path(QStringLiteral("no-folder/db"));
    jobOnBoard(0x1);
    main->runCommand(QStringLiteral("mnuPrint_H"));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "保安基準適合証印字");
    // Only the start of the message is pinned; what follows it is left open.
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("保適印字中の目印を作成できないため保安基準適合証を開けません｡")));
}

// The customer master asks for the password; the password store decides.
class CustomerMaster : public AppTest
{
protected:
    // Stores a known password and replaces the prompt with a function that answers at once, so no
    // dialog waits for input. The function reads typed when it is called, so a test sets typed
    // after SetUp and before the command.
    void SetUp() override
    {
        AppTest::SetUp();
        settings::custPwd().reset();
        settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("secret-1"));
        main->links().PasswordPrompt = [this](const QString& caption, const QString& prompt) {
            promptSeen = caption + u'|' + prompt;
            // The optional holds a value even when typed is empty: the prompt counts as answered,
            // not as cancelled.
            return std::optional<QString>(typed);
        };
    }
    QString typed;
    // Caption and prompt joined by a bar, so one comparison checks both.
    QString promptSeen;
};

TEST_F(CustomerMaster, RightPasswordOpensTheMaster)
{
    typed = QStringLiteral("secret-1");
    main->runCommand(QStringLiteral("mnuMst_A"));
    EXPECT_EQ(promptSeen, "パスワードの確認|顧客マスター保守にはパスワードが必要です｡");
    EXPECT_TRUE(prompter.asked.isEmpty());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, "UserMstForm");
}

TEST_F(CustomerMaster, RefusedPasswordShowsTheHintAndOpensNothing)
{
    typed = QStringLiteral("secret-2");
    main->runCommand(QStringLiteral("mnuMst_A"));
    // The password prompt goes through the link and not through the prompter, so the single entry
    // here is the hint itself.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "パスワードを忘れた場合は…");
    EXPECT_EQ(prompter.last().text, "パスワードが不明な場合はパスワード設定（「マスター」⇒「パスワード｣）\r\n"
                                    "画面で現在のパスワードに表示された登録者に確認して下さい｡");
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AppTest, SixMenusInTheirOrder)
{
    QStringList captions;
    for (QAction* a : main->menuBar()->actions())
        captions << a->text();
    // The captions are compared exactly, with their & mnemonics and the half-width kana of the
    // last three menus.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("入力(&I)"), QStringLiteral("表示(&D)"),
                                     QStringLiteral("印字(&P)"), QStringLiteral("ﾏｽﾀｰ(&M)"),
                                     QStringLiteral("ｵﾌﾟｼｮﾝ(&O)"), QStringLiteral("ﾍﾙﾌﾟ(&H)")}));
    EXPECT_EQ(main->menuItem(QStringLiteral("mnuInput_B"))->shortcut(),
              QKeySequence(QStringLiteral("Shift+F2")));
}

// Each of the three groups replaces one hexadecimal digit of DispType and keeps the other two:
// from 0x112, Disp 1 gives 0x111, Disp2 4 gives 0x141, and Disp3 0 gives 0x041. Every step builds
// on the one before, so their order matters.
TEST_F(AppTest, BoardPopupChoicesStoreAndHandOverTheDisplayValue)
{
    jobOnBoard(0);
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DispType"),
                          QStringLiteral("274")); // 0x112
    // The board is already up, so the window's state is set to match the registry value by hand.
    main->state().DispType = 0x112;
    const QVector<std::tuple<app::BoardGroup, int, int>> steps = {{app::BoardGroup::Disp, 1, 0x111},
                                                                  {app::BoardGroup::Disp2, 4, 0x141},
                                                                  {app::BoardGroup::Disp3, 0, 0x41}};
    for (const auto& [group, index, expected] : steps) {
        main->mnuProgress_Click(group, index);
        EXPECT_EQ(main->state().DispType, expected);
        // The registry holds the value in decimal, 273 for 0x111, while the board's call log below
        // shows it in hexadecimal.
        EXPECT_EQ(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DispType")),
                  QString::number(expected));
        EXPECT_TRUE(main->progressItem(group, index)->isChecked());
    }
    EXPECT_EQ(lastBoard->calls, (QStringList{QStringLiteral("DispSet 111"), QStringLiteral("Grid_Update"),
                                             QStringLiteral("DispSet 141"), QStringLiteral("Grid_Update"),
                                             QStringLiteral("DispSet 41"), QStringLiteral("Grid_Update")}));
    // Sorting takes another path: SortSet in place of DispSet, and Mark_Set after the grid update.
    // The three steps above logged two calls each, so mid(6) leaves only the calls of this click.
    main->mnuProgress_Click(app::BoardGroup::Sort, 2);
    EXPECT_EQ(lastBoard->calls.mid(6),
              (QStringList{QStringLiteral("SortSet 2"), QStringLiteral("Grid_Update"),
                           QStringLiteral("Mark_Set")}));
}

} // namespace
} // namespace lm::test

namespace lm::test
{
namespace
{

// The stamp tally from the menu: once TaxInit.ini names the tally's list, the program asks whether it
// starts again after the tally; without the list it restarts unasked. Either way the tally runs at exit.
TEST_F(AppTest, TheStampTallyAsksAboutTheRestartOnceTheTallyIsSetUp)
{
    // ProgramDir is joined without a slash, so it must end in one for the file to lie in that
    // folder; DataDir further down gets its slash here.
    QFile exe(settings::paths().ProgramDir + app::kProgramExeName);
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    app::StampTally_Run(*main);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(main->state().RestartAfterExit);
    EXPECT_TRUE(main->state().TallyOnExit);

    // A fresh window starts with fresh state; otherwise RestartAfterExit and TallyOnExit would
    // still be true from the first run. The new window is built before the old one is destroyed.
    main = std::make_unique<app::LmMDIForm>(screens);
    ini::WritePrivateProfileString(QStringLiteral("基本設定"), QStringLiteral("拠点リスト名"),
                                   QStringLiteral("本店"),
                                   settings::paths().DataDir + QStringLiteral("/TaxInit.ini"));
    // The answer must be ready before the command asks. No turns off only the restart; the tally
    // stays set for the exit.
    prompter.answer(AnsNo);
    app::StampTally_Run(*main);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("重量税印紙集計実行"));
    EXPECT_EQ(prompter.asked[0].text,
              QStringLiteral("重量税印紙集計を閉じたらルメスタシステムを再起動しますか？"));
    EXPECT_FALSE(main->state().RestartAfterExit);
    EXPECT_TRUE(main->state().TallyOnExit);
}

} // namespace
} // namespace lm::test
