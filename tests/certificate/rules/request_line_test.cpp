// The request line of an electronic certificate: its 51 fields from the screen as the store stores them,
// the bytes of the request file the store writes after its commit (replaced whole, read by the upload
// step), the picture beside it, and the refusals of a field that would corrupt the line.

#include "certificate/issue/issue_store.h"
#include "certificate/request_fixture.h"
#include "print/ocr_upload.h"
#include "support/stored_row.h"

#include <map>

namespace lm::test
{
namespace
{

using namespace certificate;

// The expected lines are built apart from the code that writes them, so the tests compare two
// separate routes to the same bytes.
class RequestLineTest : public RequestTest
{
protected:
    // Works on the screen snapshot alone, so a test can look at the fields without storing
    // anything.
    QStringList fields(const HotekiSnapshot& s) const { return RequestLine_FieldsFromScreen(s); }
    static QByteArray lineBytes(const QString& line) { return cp932::encode(line) + "\r\n"; }
};

TEST_F(RequestLineTest, FieldsFollowTheScreenAsTheStoreStoresIt)
{
    // Before the store the certificate has no number yet: field 2 is 0, everything else as stored.
    QString before = storedLine();
    // The prefix D00 is part of the search text so that only field 2 changes. A bare 123 would
    // also match inside the certificate number A123.
    before.replace(QStringLiteral("D00,123,"), QStringLiteral("D00,0,"));
    EXPECT_EQ(fields(snap).join(u','), before);
    ASSERT_EQ(fields(snap).size(), kRequestFieldCount);

    struct Case {
        const char* name;
        std::function<void(HotekiSnapshot&)> change;
        // Numbers count from 1 as in the messages to the user, so field n is element n - 1 of the
        // list. Only the fields a case is about are named.
        std::map<int, QString> expected; // field number -> value
    };
    // Qt compares a null string equal to an empty one, so this matches a blank field of either
    // kind.
    const QString none;
    // Among the capacity cases, 2+3/1.5 fills fields 29 and 30 with 2 and 3 and leaves 0 in 27 and
    // 28. A plain 5 with 3 does the reverse. 10.5 is neither a formula nor a whole number, so all
    // four fields become 0.
    const std::vector<Case> cases = {
        {"中古新規 has no plate parts",
         [](HotekiSnapshot& s) { s.s.CurChukoShinki = kTrue; },
         {{21, none}, {22, none}, {23, none}, {24, none}}},
        {"only row ③, paper",
         [](HotekiSnapshot& s) {
             s.f.Ins[0] = {};
             // An emptied row gives up its place: row ③ moves to the first slot, fields 39 to 41.
             // " 12-34-5 " loses its blanks and hyphens and becomes 12345, the choice "2" is
             // written as 1, and the comma in the insurer's name turns full width so that it
             // cannot split the field.
             s.f.Ins[2] = {QStringLiteral(" 12-34-5 "), QStringLiteral("ﾄｳｻﾞｲ損保,"), QString(),
                           QStringLiteral("2"), false};
         },
         {{37, QStringLiteral("20240603")},
          {38, QStringLiteral("20260703")},
          {39, QStringLiteral("1")},
          {40, QStringLiteral("12345")},
          {41, QStringLiteral("トウザイ損保，")},
          {42, none},
          {45, none},
          {47, none}}},
        {"electronic insurance certificate",
         [](HotekiSnapshot& s) { s.f.Ins[0].PaperOrE = QStringLiteral("1"); },
         {{37, none}, {38, none}, {39, QStringLiteral("0")}, {40, QStringLiteral("A123")}, {41, none}}},
        {"an insurer without a choice still takes its slot",
         [](HotekiSnapshot& s) {
             // The insurer's name alone is enough to hold the slot. Without a choice fields 39 to
             // 41 stay blank, and the next row goes to 42 to 44 instead of moving up.
             s.f.Ins[0] = {QString(), QStringLiteral("東西損保"), QString(), QString(), false};
             s.f.Ins[1] = {QStringLiteral("B-1"), QStringLiteral("南北損保"), QString(), QStringLiteral("2"),
                           false};
         },
         {{39, none},
          {40, none},
          {41, none},
          {42, QStringLiteral("1")},
          {43, QStringLiteral("B1")},
          {44, QStringLiteral("南北損保")},
          {45, none}}},
        {"rows in their on-screen order",
         [](HotekiSnapshot& s) {
             s.f.Ins[2] = {QStringLiteral("C3"), QStringLiteral("中央"), QString(), QStringLiteral("1"),
                           false};
             // The slots follow this panel order and not the index in Ins: with {8, 6, 7} the row
             // at index 2 fills fields 39 to 41 and the row at index 0 follows from 42.
             s.f.InsRowPanel = {8, 6, 7};
         },
         {{39, QStringLiteral("0")},
          {40, QStringLiteral("C3")},
          {42, QStringLiteral("1")},
          {43, QStringLiteral("A123")}}},
        {"capacity formula 2+3/1.5",
         [](HotekiSnapshot& s) { s.f.ImText5.Text = QStringLiteral("2+3/1.5"); },
         {{27, QStringLiteral("0")},
          {28, QStringLiteral("0")},
          {29, QStringLiteral("2")},
          {30, QStringLiteral("3")}}},
        {"plain capacity 5 with 3",
         [](HotekiSnapshot& s) { s.f.ImNumber1[2].Value = 3; },
         {{27, QStringLiteral("5")},
          {28, QStringLiteral("3")},
          {29, QStringLiteral("0")},
          {30, QStringLiteral("0")}}},
        {"capacity 10.5",
         [](HotekiSnapshot& s) { s.f.ImText5.Text = QStringLiteral("10.5"); },
         {{27, QStringLiteral("0")},
          {28, QStringLiteral("0")},
          {29, QStringLiteral("0")},
          {30, QStringLiteral("0")}}},
        {"chassis number keeps letters, digits, '-' and blanks",
         [](HotekiSnapshot& s) { s.f.imText1[1].Text = QStringLiteral("ＡＢＣ-123 4/5"); },
         {{10, QStringLiteral("-123 45")}}},
        {"km with the meter exchanged",
         [](HotekiSnapshot& s) { s.f.SSCheck2.Value = 1; },
         {{49, QStringLiteral("1")}}},
        {"mile without exchange",
         [](HotekiSnapshot& s) { s.f.LvChoice1 = QStringLiteral("2"); },
         {{49, QStringLiteral("2")}}},
        {"no issue date and no inspection date",
         [](HotekiSnapshot& s) {
             s.f.imDate1[0].Value = QDate();
             // Fields 8 and 12 go blank with the dates, but the login ID in field 11 does not
             // depend on them and stays K01.
             s.f.imDate1[1].Value = QDate();
         },
         {{8, none}, {11, QStringLiteral("K01")}, {12, none}}},
        {"remaining days not under 15", [](HotekiSnapshot& s) { s.f.SSCheck1[1].Value = 0; }, {{36, none}}},
        {"limited certificate of a light vehicle",
         [](HotekiSnapshot& s) {
             // The kind of application decides field 7: 2 here, against 0 and 1 in the two cases
             // that follow.
             s.s.AppKind = kGentei;
             s.s.HtkCarModel.・種別 = 2;
         },
         {{4, QStringLiteral("1")}, {5, QStringLiteral("1")}, {7, QStringLiteral("2")}}},
        {"new registration",
         [](HotekiSnapshot& s) { s.s.AppKind = kShinkiMochikomi; },
         {{7, QStringLiteral("0")}}},
        {"preliminary inspection",
         [](HotekiSnapshot& s) { s.s.AppKind = kYobiShoryaku; },
         {{7, QStringLiteral("1")}}},
        {"counter application, use 幼児専用",
         [](HotekiSnapshot& s) {
             s.f.SSOption1 = 1;
             // The Tag holds a five-digit code directly followed by the name, with no separator
             // between them.
             s.f.imText1[4].Tag = QStringLiteral("00004幼児専用");
         },
         {{6, QStringLiteral("2")}, {33, QStringLiteral("2")}}},
        {"user name and address in full width",
         [](HotekiSnapshot& s) {
             // The kana ﾀ and its separate voiced mark join into the single character ダ, and the
             // blank between the names becomes full width too.
             s.f.imText1[2].Text = QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ");
             // The digits and the comma are widened together, so an address may contain a comma
             // without adding a field.
             s.f.imText1[3].Text = QStringLiteral("港区1,2");
         },
         {{25, QStringLiteral("ヤマダ　タロウ")}, {26, QStringLiteral("港区１，２")}}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that no change carries over into the next one.
        HotekiSnapshot s = snap;
        c.change(s);
        const QStringList got = fields(s);
        // An assertion and not an expectation: the loop below indexes the list by field number and
        // would run past the end of a short one.
        ASSERT_EQ(got.size(), kRequestFieldCount) << c.name;
        for (const auto& [number, value] : c.expected)
            EXPECT_EQ(got[number - 1], value) << c.name << ": field " << number;
    }
}

TEST_F(RequestLineTest, StoringWritesTheRequestFileWholeAndTheUploadTakesIt)
{
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0));
    const QByteArray bytes = readFile(waiting());
    EXPECT_EQ(bytes, lineBytes(storedLine()));
    // The bytes are spelled out here because lineBytes relies on cp932::encode itself, and a fault
    // in the encoder would otherwise show up on both sides and cancel out.
    EXPECT_TRUE(bytes.contains(QByteArray("\x95\x69\x90\xEC,500,"))); // 品川 in Shift-JIS
    EXPECT_EQ(bytes.count("\r\n"), 1);
    EXPECT_EQ(QDir(settings::eHotekiIni().EHotekiWaitUploadDir).entryList(QDir::Files),
              QStringList{CarA + QStringLiteral(".csv")}); // no temporary file left, no picture
    // The certificate gets its number in the store, so the line in the file carries 123 where the
    // screen alone gave 0.
    EXPECT_EQ(storedCertificate().交付番号, 123);

    // A second store replaces the line.
    snap.f.imText1[2].Text = QStringLiteral("鈴木 一郎");
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));
    QString second = storedLine();
    // The name was typed with a half-width blank, and the line holds it with a full-width one.
    second.replace(QStringLiteral("佐藤　花子"), QStringLiteral("鈴木　一郎"));
    EXPECT_EQ(readFile(waiting()), lineBytes(second));

    // The upload step puts the line into the upload file.
    ASSERT_TRUE(print::OcrUpload_MakeFiles());
    // Splitting at CRLF yields an empty last piece when the text ends with CRLF, so four pieces
    // need not mean four written lines.
    const QStringList lines =
        cp932::decode(readFile(settings::eHotekiIni().RequestDir + QStringLiteral("UP20240603100000.csv")))
            .split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("A00,S060,J123,1,UP20240603100000.csv"));
    EXPECT_EQ(lines[1], second);
    // The waiting file is gone once its line is in the upload file, so a later upload does not
    // send it again.
    EXPECT_FALSE(QFileInfo::exists(waiting()));
}

TEST_F(RequestLineTest, TheIssuerOnAnotherComputerGetsThePictureBesideTheRequest)
{
    QStringList pictures;
    // The store calls this with the path the picture must have, and writing the file is left to
    // the callback. The expectations inside it run in the middle of the store, which is the only
    // moment the order of request and picture can be seen.
    const auto picture = [&](HotekiSnapshot& s, const QString& png) {
        pictures << png;
        EXPECT_TRUE(QFileInfo::exists(waiting())); // the request is written first
        EXPECT_EQ(s.s.HtkHoteki.交付番号, 123);    // the snapshot as stored
        writeFile(png, "PNG");
        return true;
    };
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0, picture));
    EXPECT_TRUE(pictures.isEmpty()); // 交付者別PC確認 0: no picture

    settings::eHotekiIni().IssuerOtherPc = 1;
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0, picture));
    // One entry after two stores: the callback ran only for the store made with the setting at 1.
    EXPECT_EQ(pictures, QStringList{waiting(QStringLiteral(".png"))});
    EXPECT_EQ(readFile(waiting(QStringLiteral(".png"))), "PNG");
}

TEST_F(RequestLineTest, NoRequestForTheSendOrWithoutTheIssuersApproval)
{
    // Pictures are switched on, so that a count of 0 comes from the withheld request and not from
    // the setting.
    settings::eHotekiIni().IssuerOtherPc = 1;
    int pictures = 0;
    const auto picture = [&](HotekiSnapshot&, const QString&) { return ++pictures > 0; };
    struct Case {
        const char* name;
        int index;
        std::function<void(HotekiSnapshot&)> change;
    };
    // Each case takes away a single condition. The store itself must still succeed, since only the
    // electronic request depends on these.
    const std::vector<Case> cases = {
        {"送信", 7, [](HotekiSnapshot&) {}},
        {"issuer pending", 0, [](HotekiSnapshot& s) { s.f.SSPanel4[3].Approved = false; }},
        {"issuer panel disabled", 2, [](HotekiSnapshot& s) { s.f.SSPanel4[3].Enabled = false; }},
        {"登録 disabled", 0, [](HotekiSnapshot& s) { s.f.SSCommand1[0].Enabled = false; }},
        {"paper", 2, [](HotekiSnapshot& s) { s.f.SSCheck4[0].Value = 0; }},
    };
    for (const Case& c : cases) {
        HotekiSnapshot s = snap;
        c.change(s);
        ASSERT_TRUE(Hoteki_StoreIssued(s, c.index, picture)) << c.name;
        EXPECT_FALSE(QFileInfo::exists(waiting())) << c.name;
    }
    EXPECT_EQ(pictures, 0);
    // Withholding the request is a normal outcome and not a failure, so the user is told nothing.
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(RequestLineTest, AFailingRequestIsReportedAndTheDataStayStored)
{
    // Puts a good request file in place, which the first refusal below has to remove.
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0));
    const QByteArray first = readFile(waiting());

    // A character the file cannot hold and a comma that would shift the fields: refused, and the older
    // file goes with it (said the first time, when there is one), so that it is never uploaded for this one.
    ASSERT_FALSE(first.isEmpty());
    // The order matters for the message: "Zoë" finds the older file and reports its removal, while
    // "A,B" finds none left and must not claim one. The ë has no code in CP932, and the comma
    // would turn 51 fields into 52.
    for (const QString& user : {QStringLiteral("Zoë"), QStringLiteral("A,B")}) {
        prompter.asked.clear();
        HotekiSnapshot s = snap;
        s.f.imText1[11].Text = user; // not on the line: the store goes on
        s.f.Ins[0].CertNo = user;    // field 40
        // The request is written after the commit, so its refusal cannot undo the store and the
        // result stays true.
        ASSERT_TRUE(Hoteki_StoreIssued(s, 0));
        EXPECT_FALSE(QFileInfo::exists(waiting()));
        EXPECT_EQ(prompter.last().text.contains(QStringLiteral("以前の要求ファイルは削除しました｡")),
                  user == QStringLiteral("Zoë"))
            << prompter.last().text.toStdString();
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("保安基準適合証データ登録"));
        // The message names the field by its number, so the user can find the entry to correct.
        EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("項目40")))
            << prompter.last().text.toStdString();
        EXPECT_EQ(storedCertificate().交付番号, 123);
    }

    // A vehicle ID that names another folder: refused, nothing written outside the folder.
    prompter.asked.clear();
    HotekiSnapshot s = snap;
    s.s.EditCarId = QStringLiteral("../../evil");
    ASSERT_TRUE(Hoteki_StoreIssued(s, 0));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("eHoteki/evil.csv"))));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("使えないファイル名")));

    // The folder gone (a file in its place): the store still succeeds, the failure is reported.
    prompter.asked.clear();
    QDir(settings::eHotekiIni().EHotekiWaitUploadDir).removeRecursively();
    // The setting ends with a slash. It is cut off so that the path names a plain file, which then
    // blocks the folder from being made again.
    writeFile(settings::eHotekiIni().EHotekiWaitUploadDir.chopped(1), "not a folder");
    snap.f.imText1[2].Text = QStringLiteral("鈴木 一郎");
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("電子保適の要求ファイルを書き出せませんでした｡")));
    const auto k = test::StoredRowOf<KokyakuRec>(CarA);
    // The customer record keeps the blank as typed. The widening applies to the request line only.
    EXPECT_EQ(k.使用者, QStringLiteral("鈴木 一郎"));
}

// eHoteki.ini naming no wait-upload folder: the request is refused with its reason, and no file appears in
// the process's current folder; the stored data stay stored.
TEST_F(RequestLineTest, NoWaitUploadFolderWritesNoRequestInTheCurrentFolder)
{
    const QString cwd = path(QStringLiteral("cwd"));
    QDir().mkpath(cwd);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd));
    // An empty folder joined with a file name is a relative path, which would resolve against the
    // current folder. That is why the test moves into an empty one of its own.
    settings::eHotekiIni().EHotekiWaitUploadDir.clear();
    prompter.asked.clear();
    // The results are kept in variables and checked only after the old folder is restored. A
    // failing ASSERT returns from the test at once and would leave the process in this folder for
    // the tests that follow.
    const bool stored = Hoteki_StoreIssued(snap, 0);
    const QStringList left = QDir(cwd).entryList(QDir::Files);
    QDir::setCurrent(before);
    EXPECT_TRUE(stored);
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("要求ファイルのフォルダが決まっていません")))
        << prompter.last().text.toStdString();
}

// The odometer code needs the visit's exchange flag: a visit outside 1-5 has none, so the request is not
// written (the older file goes with it) and the failure is reported; the stored data stay stored.
TEST_F(RequestLineTest, AVisitOutsideOneToFiveWritesNoRequest)
{
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0));
    const QByteArray first = readFile(waiting());
    ASSERT_FALSE(first.isEmpty());
    // 0 and 6 are the neighbours of the valid range, and 255 is the largest value the uint8_t can
    // hold.
    for (const int visit : {0, 6, 255}) {
        prompter.asked.clear();
        HotekiSnapshot s = snap;
        s.s.HtkIndex.入庫回数 = uint8_t(visit);
        // With the exchange flag set for all visits, the refusal can only come from the visit
        // number.
        s.s.HtkSharyo.ODOメーター交換.fill(1);
        // Called directly, without a new store, so the refusal shows in the return value.
        // Hoteki_StoreIssued reports success in the same situation.
        EXPECT_FALSE(EHoteki_CsvWrite(s)) << visit;
        EXPECT_FALSE(QFileInfo::exists(waiting())) << visit;
        ASSERT_EQ(prompter.asked.size(), 1) << visit;
        EXPECT_EQ(prompter.last().title, QStringLiteral("保安基準適合証データ登録"));
        EXPECT_TRUE(
            prompter.last().text.startsWith(QStringLiteral("電子保適の要求ファイルを書き出せませんでした｡")))
            << prompter.last().text.toStdString();
        EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("保適データは登録されています｡")));
    }
}

TEST_F(RequestLineTest, LineBytesRefuseWhatWouldCorruptTheLine)
{
    // A refusedField of 0 means that nothing was refused, which is possible because fields count
    // from 1. ① passes here as 87 40 although the character check refuses it: this step asks only
    // whether the line can be written. The empty last field leaves its comma before the CRLF.
    const RequestBytes ok = RequestLine_Bytes({QStringLiteral("D00"), QStringLiteral("①"), QString()});
    EXPECT_EQ(ok.refusedField, 0);
    EXPECT_EQ(ok.bytes, QByteArray("D00,\x87\x40,\r\n"));
    for (const auto& [field, refused] :
         {std::pair{QStringLiteral("1,2"), 2}, std::pair{QStringLiteral("é"), 2},
          std::pair{QStringLiteral("😀"), 2}}) {
        // The bad value is the second of three fields, hence 2. No bytes come back at all, so a
        // caller cannot write half a line.
        const RequestBytes r = RequestLine_Bytes({QStringLiteral("D00"), field, QStringLiteral("x")});
        EXPECT_EQ(r.refusedField, refused) << field.toStdString();
        EXPECT_TRUE(r.bytes.isEmpty());
    }
}

} // namespace
} // namespace lm::test
