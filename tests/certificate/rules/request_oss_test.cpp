// The hand-over to the one-stop-service program: the link file's bytes (names from the code lists, the
// insurance sections newest first, empty values for dates not set), its name from the plate, the
// refusals, the 送信 press, and the board starting the program with the file as its one argument.

#include "certificate/issue/issue_store.h"
#include "certificate/oss_fixture.h"
#include "certificate/screen/hoteki_records.h"
#include "jobs/board/board_grid.h"
#include "support/fake_program.h"
#include "vehicle/vehicle_id.h"

namespace lm::test
{
namespace
{

using namespace certificate;

const QString kCar = kOssLinkCar;

// Adds two more insurance rows to the one the base fixture sets, so that the order of the sections
// and the split of the dates among them can be seen.
class RequestOssTest : public OssLinkTest
{
protected:
    void SetUp() override
    {
        // The board's shared state is cleared before and after each test, so that nothing left by
        // one can reach the next.
        jobs::boardShared().reset();
        OssLinkTest::SetUp();
        snap.s.HtkCarModel.形状コード = 1;
        snap.f.imDate1[2].Value = QDate(2022, 6, 3);
        snap.f.Ins[1] = {QStringLiteral("B456"), QStringLiteral("南北損保"), QStringLiteral("鈴木 一郎"),
                         QStringLiteral("2"), false};
        snap.f.Ins[2] = {QStringLiteral("C789"), QStringLiteral("中央損保"), QStringLiteral("田中 三郎"),
                         QStringLiteral("1"), false};
    }
    void TearDown() override
    {
        jobs::boardShared().reset();
        RequestTest::TearDown();
    }
    // The file's text of a snapshot as the store would leave it.
    QString text(const HotekiSnapshot& s) const
    {
        // A refusal becomes an empty text, so the comparison fails with a readable difference
        // instead of dereferencing an empty optional.
        return cp932::decode(OssLink_Bytes(Hoteki_RecordsFromScreen(s)).value_or(QByteArray()));
    }
    // Each item ends with CRLF, the last one included, so blocks can be joined with a plain +.
    static QString lines(std::initializer_list<const char*> items)
    {
        QString out;
        for (const char* item : items)
            out += QString::fromUtf8(item) + QStringLiteral("\r\n");
        return out;
    }
    // The vehicle section for the unchanged snapshot. A value that is not set keeps its key with
    // nothing after the equals sign, so the number of lines stays the same.
    static QString vehicleLines()
    {
        return lines({"[検査証]",
                      "登録番号=品川-300-あ-1234",
                      "車台番号=DE1-123456",
                      "種別=普通",
                      "用途=乗合",
                      "自事=自家用",
                      "形状=箱型",
                      "満了日=2026/06/20",
                      "有効期間=2",
                      "走行距離=52345",
                      "距離単位=Km",
                      "使用者氏名=佐藤　花子",
                      "使用者住所=東京都品川区１－２－３",
                      "使用者代表=",
                      "定員1=5",
                      "定員2=5",
                      "定員3=0",
                      "幼専=",
                      "積載量1=350",
                      "積載量2=0",
                      "積載量3=0",
                      "総重量1=1900",
                      "総重量2=0",
                      "総重量3=0"});
    }
};

TEST_F(RequestOssTest, TheStoredCertificateIsHandedOverInOneFile)
{
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 7));
    // The hand-over follows the store, so the file describes the certificate as it was stored.
    const std::optional<OssCommand> handed = Oss_FileWrite(snap);
    ASSERT_TRUE(handed);
    // Newest first means the rows are reversed: C789 from the last row becomes section 1 and A123
    // from the first becomes section 3. With all three present, the newest has only an end date
    // and the middle one only a start date.
    const QByteArray expected = cp932::encode(
        vehicleLines() +
        lines({"[自賠責1]", "保険会社名=中央損保", "証書番号=C789", "期間自=", "期間至=2026/07/03",
               "申込人=田中 三郎", "[自賠責2]", "保険会社名=南北損保", "証書番号=B456", "期間自=2024/06/03",
               "期間至=", "申込人=鈴木 一郎", "[自賠責3]", "保険会社名=東西損保", "証書番号=A123",
               "期間自=2022/06/03", "期間至=2024/06/03", "申込人=佐藤 花子"}));
    EXPECT_EQ(readFile(linkFile()), expected);
    // The hyphens of the plate are left out of the name: 品川-300-あ-1234 gives 品川300あ1234.txt.
    EXPECT_EQ(QDir(settings::eHotekiIni().OssDataDir).entryList(QDir::Files),
              QStringList{QStringLiteral("品川300あ1234.txt")});
    // The send's store writes no request file.
    EXPECT_TRUE(QDir(settings::eHotekiIni().EHotekiWaitUploadDir).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(handed->Program, QFileInfo(program).absoluteFilePath());
    // Both paths are absolute, so they hold whatever the current folder is when the program is
    // started.
    EXPECT_EQ(handed->Argument, QFileInfo(linkFile()).absoluteFilePath());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(RequestOssTest, SectionsCapacitiesDatesAndNames)
{
    // Row ② alone takes section 1 with both its dates, where it lacked the end date when row ③ was
    // filled. A second section still follows for 2022 to 2024 with blank names, because those
    // dates are on the screen although its row is empty.
    const QString insurance2 =
        lines({"[自賠責1]", "保険会社名=南北損保", "証書番号=B456", "期間自=2024/06/03", "期間至=2026/07/03",
               "申込人=鈴木 一郎", "[自賠責2]", "保険会社名=", "証書番号=", "期間自=2022/06/03",
               "期間至=2024/06/03", "申込人="});
    struct Case {
        const char* name;
        std::function<void(HotekiSnapshot&)> change;
        QString expected;
    };
    // Keeps the one row and empties the others. With -1 no index matches, so all three are emptied
    // and no insurance section is expected.
    const auto only = [](HotekiSnapshot& s, int row) {
        for (int n = 0; n < 3; ++n)
            if (n != row)
                s.f.Ins[size_t(n)] = {};
    };
    QString vehicle = vehicleLines();
    // Works on a copy, so the shared text stays unchanged for the other cases. A search text that
    // is not found changes nothing, so it has to match the block above exactly.
    const auto with = [&](const char* from, const char* to) {
        return QString(vehicle).replace(QString::fromUtf8(from), QString::fromUtf8(to));
    };
    const std::vector<Case> cases = {
        {"only row ②", [&](HotekiSnapshot& s) { only(s, 1); }, vehicle + insurance2},
        {"no row", [&](HotekiSnapshot& s) { only(s, -1); }, vehicle},
        {"capacity with + but no /",
         [&](HotekiSnapshot& s) {
             only(s, -1);
             // A + without a / is not a complete formula, so all the capacity values are left
             // blank and no part of it is used.
             s.f.ImText5.Text = QStringLiteral("2+3");
         },
         with("定員1=5\r\n定員2=5\r\n定員3=0\r\n幼専=\r\n", "定員1=\r\n定員2=\r\n定員3=\r\n幼専=\r\n")},
        {"infant formula",
         [&](HotekiSnapshot& s) {
             only(s, -1);
             // The 2 before the + goes to 定員1 and the 13 between + and / to 幼専. The divisor is not
             // written.
             s.f.ImText5.Text = QStringLiteral("2+13/1");
         },
         with("定員1=5\r\n定員2=5\r\n定員3=0\r\n幼専=\r\n", "定員1=2\r\n定員2=\r\n定員3=\r\n幼専=13\r\n")},
        {"no expiry dates, miles",
         [&](HotekiSnapshot& s) {
             only(s, -1);
             s.f.imDate1[4].Value = QDate();
             s.f.imDate1[5].Value = QDate();
             // The unit is written even though the dates are blank: Mile here in place of Km.
             s.f.LvChoice1 = QStringLiteral("2");
         },
         with("満了日=2026/06/20\r\n有効期間=2\r\n", "満了日=\r\n有効期間=\r\n")
             .replace(QStringLiteral("Km"), QStringLiteral("Mile"))},
        {"codes named 該当なし or その他",
         [&](HotekiSnapshot& s) {
             only(s, -1);
             // The code is present, but its name only says that nothing applies, so the value is
             // written empty.
             s.f.imText1[4].Tag = QStringLiteral("00009該当なし");
             s.s.HtkCarModel.形状コード = 90;
         },
         with("用途=乗合\r\n", "用途=\r\n").replace(QStringLiteral("形状=箱型"), QStringLiteral("形状="))},
    };
    // Gives shape code 90 its name. The cases above are only lambdas until the loop runs them, so
    // the row is in place in time.
    exec(QStringLiteral("各種マスター"), QStringLiteral("M車体形状"),
         QStringLiteral("INSERT INTO %T (コード, 名称, 優先度, 種類) VALUES (?, ?, ?, ?)"),
         {90, QStringLiteral("その他"), 90, 0});
    for (const Case& c : cases) {
        HotekiSnapshot s = snap;
        c.change(s);
        EXPECT_EQ(text(s), c.expected) << c.name;
    }
}

TEST_F(RequestOssTest, RefusalsLeaveNothingForTheBoard)
{
    // Remembered before the loop, because one case points the setting at another folder.
    const QString dataDir = settings::eHotekiIni().OssDataDir;
    struct Case {
        const char* name;
        std::function<void(HotekiSnapshot&)> change;
        QString message;
    };
    const std::vector<Case> cases = {
        {"plate naming another folder",
         [](HotekiSnapshot& s) { s.s.EditCarId = QStringLiteral("..　　 /   . x   "); },
         QStringLiteral("\"../.x.txt\"は使えないファイル名です｡")},
        {"data folder cannot be made",
         [](HotekiSnapshot&) {
             // This setting is not restored, so it also holds for the cases after it. They still
             // get their own messages, which shows that an unwritable name and a missing program
             // are noticed before the folder is needed.
             settings::eHotekiIni().OssDataDir = QStringLiteral("/nonexistent/lumesta/AuxHtkData/");
         },
         QStringLiteral("保適データを書き出せませんでした。")},
        {"a name CP932 lacks",
         [](HotekiSnapshot& s) { s.s.HtkKokyaku.使用者 = QStringLiteral("𠮷田　太郎"); },
         QStringLiteral("『使用者氏名』の「𠮷」(U+20BB7)は連携ﾌｧｲﾙに書き込めない文字です｡\r\n"
                        "保適データを書き出せませんでした。")},
        // Last: the program stays removed.
        {"program missing", [this](HotekiSnapshot&) { QFile::remove(program); },
         QStringLiteral("連携アプリが見つかりませんでした。\r\n正しく設定されているか確認して下さい。")},
    };
    for (const Case& c : cases) {
        prompter.asked.clear();
        HotekiSnapshot s = snap;
        c.change(s);
        EXPECT_FALSE(Oss_FileWrite(s)) << c.name;
        ASSERT_EQ(prompter.asked.size(), 1) << c.name;
        EXPECT_EQ(prompter.last().title, QStringLiteral("電子保適連携")) << c.name;
        // For the first case the blanks of the plate drop out, full-width ones included, which
        // leaves ../.x before the extension. In the name case 𠮷 takes two UTF-16 units but is
        // reported as one character, U+20BB7.
        EXPECT_EQ(prompter.last().text, c.message) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(dataDir)); // nothing was written
}

// A link file refused leaves no earlier file of the vehicle for the application to take, and says so.
TEST_F(RequestOssTest, ARefusedLinkFileLeavesNoEarlierFileOfTheVehicle)
{
    ASSERT_TRUE(Oss_FileWrite(snap));
    // Without an earlier file in place, its absence after the refusal would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(linkFile()));
    HotekiSnapshot s = snap;
    s.s.HtkKokyaku.使用者 = QStringLiteral("𠮷田　太郎");
    prompter.asked.clear();
    EXPECT_FALSE(Oss_FileWrite(s));
    EXPECT_FALSE(QFileInfo::exists(linkFile()));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("以前の連携ﾌｧｲﾙは削除しました｡")))
        << prompter.last().text.toStdString();
}

TEST_F(RequestOssTest, TheBoardStartsTheProgramWithTheFileAsItsOneArgument)
{
    std::optional<OssCommand> pending = Oss_FileWrite(Hoteki_RecordsFromScreen(snap));
    ASSERT_TRUE(pending);

    // The issuer approves on another computer: nothing starts, the slot is emptied all the same.
    EXPECT_FALSE(jobs::Oss_RunPending(pending, 1));
    EXPECT_FALSE(pending);

    // The first call emptied the slot, so a new command is needed before the program can be
    // started.
    pending = Oss_FileWrite(Hoteki_RecordsFromScreen(snap));
    EXPECT_TRUE(jobs::Oss_RunPending(pending, 0));
    EXPECT_FALSE(pending);
    const std::optional<QStringList> args = recordedArguments(program);
    // An optional without a value means the program left no record of a start, which is different
    // from a start with no arguments.
    ASSERT_TRUE(args.has_value());
    EXPECT_EQ(*args, QStringList{QFileInfo(linkFile()).absoluteFilePath()});
}

TEST_F(RequestOssTest, TheSendPressStoresAsksAndHandsOver)
{
    // No path set: the press ends with the message.
    settings::eHotekiIni().OssPath.clear();
    EXPECT_EQ(IssueFlow_Click(snap, 7, hooks).end, ScreenEnd::Stay);
    // A single box: without a path the press ends before the question whether to send.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("電子保適連携アプリ"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("連携パスが設定されていません。\r\n設定の確認をして下さい。"));

    // The setting holds the program's folder with a closing slash, not the program file itself.
    settings::eHotekiIni().OssPath = QFileInfo(program).absolutePath() + u'/';
    // No has to come first: once Yes has written the link file, its absence could no longer be
    // checked.
    for (const int answer : {AnsNo, AnsYes}) {
        prompter.asked.clear();
        prompter.answer(answer);
        const ScreenOutcome<HotekiControl> outcome = IssueFlow_Click(snap, 7, hooks);
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.last().title, QStringLiteral("送信確認"));
        EXPECT_EQ(prompter.last().text,
                  QStringLiteral("外部システムへ保適データを送信します。\r\n送信しても宜しいですか？"));
        // The screen closes after either answer. No only declines the sending.
        EXPECT_EQ(outcome.end, ScreenEnd::Close);
        EXPECT_EQ(QFileInfo::exists(linkFile()), answer == AnsYes);
        // The program with its file is handed to the board that follows, only when sent.
        ASSERT_EQ(outcome.boardStarts.has_value(), answer == AnsYes);
        if (answer == AnsYes) {
            EXPECT_EQ(outcome.boardStarts->Program, QFileInfo(program).absoluteFilePath());
            EXPECT_EQ(outcome.boardStarts->Argument, QFileInfo(linkFile()).absoluteFilePath());
        }
    }
    EXPECT_TRUE(QDir(settings::eHotekiIni().EHotekiWaitUploadDir).entryList(QDir::Files).isEmpty());
    HotekiRec stored;
    // The vehicle ID is the key of the read, and the call fills in the rest of the record.
    stored.車両ID = kCar;
    int m = 0;
    ASSERT_EQ(Hoteki_Access(ModeRead, stored, m), DbOk);
    AllDB_Close();
    EXPECT_EQ(stored.交付番号, 123);
}

} // namespace
} // namespace lm::test
