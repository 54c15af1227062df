// The dealer-host link over TCP against a host on 127.0.0.1: whole fetches stored into the job, the
// sixth visit's history shift, a failed store that leaves every file as it was, and the answers that are
// refused (buffer, control code, no vehicle, wrong address) with or without a retry.
#include "links/ai21_answers.h"
#include "links/ai21_exchange.h"
#include "links/ai21_session.h"
#include "links/ai21_store.h"

#include "ai21_host_fixture.h"
#include "store/index_recno.h"
#include "store/kensa_access.h"
#include "store/sagyo_buhin_table.h"

namespace lm::test
{
namespace
{

using namespace links;

// The car ID under which the fixture's default vehicle answer is stored. Tests that need an
// existing job add it under this ID, so that the fetch meets that row.
const QString kFetched = QStringLiteral("品川　　 500 さ 1234");

// A test shapes the host's side through the members and then runs a session; each request that
// reaches the peer is answered by answerTo from what the members hold at that moment. An empty
// hook means the regular answer.
class Ai21TcpTest : public Ai21HostTest
{
protected:
    void SetUp() override
    {
        Ai21HostTest::SetUp();
        peer.reply = [this](const QByteArray& r, int) { return answerTo(r); };
    }
    // The host's answer: vehicle, instructions, parts or delete by the request's command.
    QList<QByteArray> answerTo(const QByteArray& request)
    {
        // The command is the six characters at offset 108, behind an eight-character prefix at
        // 100: in N620HC90102000 it is 102000.
        const QString command = QString::fromLatin1(request.mid(108, 6));
        // The number rises with each request, also when a hook builds the answer and puts in a
        // number of its own. From the initial 6, the first regular answer carries 7.
        ++seq;
        if (command == kCmdVehicle)
            return vehicleAnswer ? vehicleAnswer(request) : vehicleRecords(command, seq, vehicle);
        if (command == kCmdInstr)
            return instructionRecords(command, seq, instructions);
        if (command == kCmdDelete && deleteAnswer)
            return deleteAnswer();
        // Parts, and a delete without a hook, get the header alone, marked "1" as the last record.
        return {
            Ai21Answer_TcpRecord(QStringLiteral("1"), seq, Ai21Answer_Header(command, QStringLiteral("1")))};
    }
    // Asks by the last five digits of the default answer's order number 12345678. The result is -1
    // when the visit was stored and 0 when the session ended without storing.
    int fetch()
    {
        const Ai21SessionResult r = Ai21_Session(Ai21ModeVehicle, QStringLiteral("45678"));
        fetched = r.carId;
        return r.result;
    }

    QString fetched; // the vehicle the last fetch stored
    int seq = 6;
    Ai21VehicleAnswer vehicle;
    std::vector<std::pair<QString, QString>> instructions;
    std::function<QList<QByteArray>(const QByteArray&)> vehicleAnswer;
    std::function<QList<QByteArray>()> deleteAnswer;
};

TEST_F(Ai21TcpTest, AVehicleFetchStoresANewVisit)
{
    ASSERT_EQ(fetch(), -1);
    EXPECT_TRUE(prompter.asked.isEmpty());
    ASSERT_EQ(peer.requests.size(), 2) << "the vehicle command, then the delete command";
    EXPECT_EQ(peer.requests[0].mid(100, 19), QByteArray("N620HC90102000"
                                                        "45678"));
    // Bytes 49 to 51 hold the sequence number, right-aligned: 0 in the first request. The vehicle
    // answer carries 7, so the delete command below has to carry 8.
    EXPECT_EQ(peer.requests[0].mid(48, 4), QByteArray("1  0"));
    EXPECT_EQ(peer.requests[1].mid(100, 14), QByteArray("N620HC9010A000"));
    EXPECT_EQ(peer.requests[1].mid(49, 3), QByteArray("  8")) << "the host's number 7, plus one";
    EXPECT_EQ(fetched, kFetched) << "the vehicle stored, for the intake to show";

    const IndexRec idx = indexOf(kFetched);
    EXPECT_EQ(idx.受注番号, QStringLiteral("12345678"));
    EXPECT_EQ(idx.進捗状況1, 1);
    EXPECT_EQ(idx.入庫回数, 1);
    EXPECT_EQ(idx.完成予定, QDateTime(QDate(2024, 6, 5), QTime(17, 30)));
    int msg = 0;
    KokyakuRec c;
    // The accessors find the row by the key set in the record, so it is filled in first. A first
    // argument of 0 reads the row and 1 writes it.
    c.車両ID = kFetched;
    ASSERT_EQ(Kokyaku_Access(0, c, msg), DbOk);
    EXPECT_EQ(c.依頼者郵便番号, QStringLiteral("123-4567"));
    EXPECT_EQ(c.依頼者住所, QStringLiteral("東京都品川区北品川1-2-3"));
    // The arrays of a car's rows are indexed by visit from 1, so the first visit is in slot 1.
    EXPECT_EQ(c.受付日[1], QDateTime(QDate(2024, 6, 3), QTime(0, 0)));
    SharyoRec v;
    v.車両ID = kFetched;
    ASSERT_EQ(Sharyo_Access(0, v, msg), DbOk);
    EXPECT_EQ(v.車台番号, QStringLiteral("ZRE142-1234567"));
    EXPECT_EQ(v.走行距離[1], 12345);
    EXPECT_EQ(v.記録簿, 0);
    EXPECT_EQ(v.車種コード, 123450001);
    AllDB_Close();
}

TEST_F(Ai21TcpTest, AFetchKeepsTheBoardRowAndWhatTheAnswerDoesNotCarry)
{
    // The job exists before the fetch, with 0xFF as its progress. The fetch has to find this row
    // and reuse its record number 7, not add a second row for the car.
    addJob(kFetched, 7, 0xFF);
    // The host's answer has no value for 進捗状況2, so the 8 must survive, while 進捗状況1 is set back to
    // 1.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況2 = 8 WHERE レコード = 7"));
    ASSERT_EQ(fetch(), -1);
    const IndexRec idx = indexOf(kFetched);
    EXPECT_EQ(idx.レコード, 7);
    EXPECT_EQ(idx.進捗状況2, 8);
    EXPECT_EQ(idx.進捗状況1, 1) << "a fetch starts the visit anew";
}

TEST_F(Ai21TcpTest, TheSixthFetchShiftsTheHistoryInsideTheStore)
{
    // Five fetches fill the five visit slots with receptions of 1 to 5 June. Each visit also gets
    // an inspection row marked V1 to V5, so that a row can be told apart after the shift.
    for (int visit = 1; visit <= 5; ++visit) {
        vehicle.reception = QStringLiteral("2024060%1").arg(visit);
        ASSERT_EQ(fetch(), -1) << visit;
        // The visits' rows as the history keeps them, in 各種データ.mdb.
        storeState().UseIndexDB = 0;
        int msg = 0;
        KensaRec k;
        // The record is cleared before the key, the slot and the mark are set, so that clearing
        // cannot wipe them.
        Kensa_Clear(k, KensaSettings::current());
        k.車両ID = kFetched;
        k.VisitSlot = uint8_t(visit);
        k.入検目視 = QStringLiteral("V%1").arg(visit);
        ASSERT_EQ(Kensa_Access(1, k, msg), DbOk);
        // The databases are closed while the flag still points at the history, and only then is it
        // set back for the next fetch.
        AllDB_Close();
        storeState().UseIndexDB = -1;
    }
    vehicle.reception = QStringLiteral("20240610");
    ASSERT_EQ(fetch(), -1);
    // The count stays at five. The visit of 1 June drops out, 2 June moves from slot 2 to slot 1,
    // and the new 10 June takes slot 5.
    EXPECT_EQ(indexOf(kFetched).入庫回数, 5);
    int msg = 0;
    KokyakuRec c;
    c.車両ID = kFetched;
    ASSERT_EQ(Kokyaku_Access(0, c, msg), DbOk);
    EXPECT_EQ(c.受付日[1].date(), QDate(2024, 6, 2));
    EXPECT_EQ(c.受付日[5].date(), QDate(2024, 6, 10));
    // The inspection rows are looked up in the history again. V2 in slot 1 shows that they moved
    // together with the dates.
    storeState().UseIndexDB = 0;
    KensaRec first;
    first.車両ID = kFetched;
    first.VisitSlot = 1;
    ASSERT_EQ(Kensa_Access(0, first, msg), DbOk);
    EXPECT_EQ(first.入検目視, QStringLiteral("V2"));
    AllDB_Close();
}

TEST_F(Ai21TcpTest, AFailedStoreLeavesEveryFileAsItWas)
{
    // The trigger below fires on an update and not on an insert, so the car must already have its
    // row for the store to fail.
    addJob(kFetched, 3);
    // ABORT undoes the failing statement alone and leaves an open transaction as it is, so the
    // store itself has to take back what it wrote before. Both files get the trigger, so the
    // update is refused in either.
    for (const QString& db : {dbname::Index, dbname::Kakushu})
        withDb(db, [](dao::Database& d) {
            d.execute(QStringLiteral(
                "CREATE TRIGGER refuse BEFORE UPDATE ON F車両 BEGIN SELECT RAISE(ABORT, 'disk'); END"));
        });
    // Taken after the triggers are created, since they change the files too.
    const QByteArray before = databases();
    EXPECT_EQ(fetch(), 0);
    EXPECT_EQ(databases(), before);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("C90/AI21から車両ﾃﾞｰﾀ受信"));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("作業を中断します。")));
}

TEST_F(Ai21TcpTest, RefusedAnswersEndOrOfferARetry)
{
    const QByteArray header = Ai21Answer_Header(kCmdVehicle, QStringLiteral("1"));
    const auto blocks = Ai21Answer_VehicleBlocks({});
    const struct {
        const char* name;
        std::function<QList<QByteArray>(const QByteArray&)> answer;
        std::function<QList<QByteArray>()> deleteAnswer;
        QString title;
        QString text; // part of the first box
        bool retry;
    } cases[] = {
        {"a sixth block announced",
         [&](const QByteArray&) {
             // Control code "0" announces a further record and "1" marks the last. Here the header
             // and all four blocks carry "0", so the fifth record promises a sixth, which the link
             // refuses.
             QList<QByteArray> out{Ai21Answer_TcpRecord(QStringLiteral("0"), 1, header)};
             for (int i = 0; i < 4; ++i)
                 out << Ai21Answer_TcpRecord(QStringLiteral("0"), 1, blocks[size_t(i)]);
             return out;
         },
         {},
         QStringLiteral("ＷｉｎＳｏｃｋ通信［（ＮｏｎＡＰＩ）］"),
         QStringLiteral("受信バッファーエラー"),
         true},
        {"a delete answer with a further block",
         {},
         [] {
             // The vehicle hook is empty in this case, so the vehicle itself arrives complete and
             // it is the delete answer that fails. The databases must still be unchanged, so
             // nothing may be stored before the delete has been answered.
             return QList<QByteArray>{Ai21Answer_TcpRecord(
                 QStringLiteral("0"), 1, Ai21Answer_Header(kCmdDelete, QStringLiteral("1")))};
         },
         QStringLiteral("ＷｉｎＳｏｃｋ通信［（ＮｏｎＡＰＩ）］"),
         QStringLiteral("受信バッファーエラー"),
         true},
        {"a control code",
         [&](const QByteArray&) {
             // X is neither of the two codes, so the record is refused although the header in it
             // is good.
             return QList<QByteArray>{Ai21Answer_TcpRecord(QStringLiteral("X"), 1, header)};
         },
         {},
         QStringLiteral("ＷｉｎＳｏｃｋ通信［（ＮｏｎＡＰＩ）］"),
         QStringLiteral("制御コードエラー"),
         true},
        {"the header alone of a found vehicle",
         [&](const QByteArray&) {
             // The header says that the vehicle was found, but it is also the last record. With no
             // data behind it, the answer is treated as no such vehicle, and a retry is not
             // offered.
             return QList<QByteArray>{Ai21Answer_TcpRecord(QStringLiteral("1"), 1, header)};
         },
         {},
         QStringLiteral("データエラー"),
         QStringLiteral("要求した受注番号 45678 に該当する車両がトヨタ新ａｉ２１に存在しません｡"),
         false},
        // An answer of fewer than five records: the vehicle is read from all four data blocks.
        {"the header and one data block",
         [&](const QByteArray&) {
             return QList<QByteArray>{Ai21Answer_TcpRecord(QStringLiteral("0"), 1, header),
                                      Ai21Answer_TcpRecord(QStringLiteral("1"), 1, blocks[0])};
         },
         {},
         QStringLiteral("データエラー"),
         QStringLiteral("要求した受注番号 45678 に該当する車両がトヨタ新ａｉ２１に存在しません｡"),
         false},
        {"the header and three data blocks",
         [&](const QByteArray&) {
             // One block short of the complete answer: the last record is marked as such, so it is
             // the missing fourth block that makes the vehicle count as not found.
             QList<QByteArray> out{Ai21Answer_TcpRecord(QStringLiteral("0"), 1, header)};
             for (int i = 0; i < 3; ++i)
                 out << Ai21Answer_TcpRecord(i == 2 ? QStringLiteral("1") : QStringLiteral("0"), 1,
                                             blocks[size_t(i)]);
             return out;
         },
         {},
         QStringLiteral("データエラー"),
         QStringLiteral("要求した受注番号 45678 に該当する車両がトヨタ新ａｉ２１に存在しません｡"),
         false},
        {"a wrong area address",
         [&](const QByteArray&) {
             QByteArray h = header;
             // The replacement has the same eight bytes of length, so the rest of the header keeps
             // its place and the address is the one thing wrong.
             h.replace(0, 8, "HC90XXXX");
             return QList<QByteArray>{Ai21Answer_TcpRecord(QStringLiteral("1"), 1, h)};
         },
         {},
         QStringLiteral("データエラー"),
         QStringLiteral("区分アドレスが不正です"),
         true},
    };
    for (const auto& c : cases) {
        prompter.asked.clear();
        // Answers that the previous case did not use up would otherwise be given to this case's
        // boxes.
        prompter.answers.clear();
        // Two answers are queued because a case may show more than one box. The title and the
        // reason are checked on the first box, the closing sentence on the last.
        prompter.answer(AnsCancel);
        prompter.answer(AnsCancel);
        vehicleAnswer = c.answer;
        deleteAnswer = c.deleteAnswer;
        // Taken anew for each case, so that a change is blamed on the case that made it.
        const QByteArray before = databases();
        EXPECT_EQ(fetch(), 0) << c.name;
        EXPECT_EQ(databases(), before) << c.name;
        ASSERT_FALSE(prompter.asked.isEmpty()) << c.name;
        EXPECT_EQ(prompter.asked[0].title, c.title) << c.name;
        EXPECT_TRUE(prompter.asked[0].text.contains(c.text))
            << c.name << " " << prompter.asked[0].text.toStdString();
        const MessageRequest& last = prompter.last();
        // The last box ends either with the retry question or with the notice that the exchange is
        // over; checking both against the flag rules out the wrong one.
        EXPECT_EQ(last.text.endsWith(QStringLiteral("もう一度トヨタ新ａｉ２１と通信しますか？")), c.retry)
            << c.name;
        EXPECT_EQ(last.text.endsWith(QStringLiteral("通信処理を終了します")), !c.retry) << c.name;
    }
}

TEST_F(Ai21TcpTest, HostNumbersThatTheirFieldsCannotHoldAreToldNeverCast)
{
    // A serial that is no number of four digits names no vehicle: nothing is stored.
    vehicle.serial = QStringLiteral("9e99");
    // Without a usable serial there is no car ID to store under, so the fetch fails as a whole,
    // unlike the bad mileage below.
    const QByteArray before = databases();
    EXPECT_EQ(fetch(), 0);
    EXPECT_EQ(databases(), before);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("C90/AI21から車両ﾃﾞｰﾀ受信"));
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("登録番号の一連番号9e99は番号として扱えません｡\r\n"
                                                     "ai21側から受信したデータに問題があります｡"));
    // A mileage no double holds gets the message for a mileage that is no number, and 0; the type
    // designation that is no five-digit number counts as none.
    vehicle = Ai21VehicleAnswer{};
    // The answer was set back to its defaults first, because the bad serial would stop this fetch
    // before the mileage mattered.
    vehicle.mileage = QStringLiteral("1e999");
    vehicle.designation = QStringLiteral("9e99");
    vehicle.category = QStringLiteral("9e99");
    prompter.asked.clear();
    ASSERT_EQ(fetch(), -1);
    // One box for three bad values: the mileage is told, while the designation and the category
    // become zeros without a message.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("走行距離1e999は距離として扱えません｡\r\n"
                                                     "ai21側から受信したデータに問題があります｡"));
    int msg = 0;
    SharyoRec v;
    v.車両ID = kFetched;
    ASSERT_EQ(Sharyo_Access(0, v, msg), DbOk);
    EXPECT_EQ(v.走行距離[1], 0);
    EXPECT_EQ(v.型式指定, QStringLiteral("00000"));
    EXPECT_EQ(v.車種コード, 0);
    AllDB_Close();
    // The link must not stay marked as active after the failed fetch and the one that succeeded.
    EXPECT_FALSE(ai21().hostLinkActive);
}

// The host's names and addresses are longer than the certificate screen's boxes take (what their printed
// items hold): each is stored cut to its box, as a pasted one is, and the cut is told; one that fits is
// stored whole and told of nothing.
TEST_F(Ai21TcpTest, HostNamesAndAddressesLongerThanTheirBoxesAreCutToThemAndTold)
{
    // The limit counts characters, not bytes: these 20 full-width characters pass although they
    // take 40 bytes, while the 30 half-width ones below are cut although they take 30.
    vehicle.requester = QString(20, u'山'); // 40 bytes, within the box's 25 characters
    vehicle.user = QString(30, u'ｱ');       // 30 half-width characters: 5 past the box
    // The three parts are joined before the cut: 120 characters against a box of 50 lose 70, which
    // leaves the whole first part and ten characters of the second.
    vehicle.requesterAddress = {QString(40, u'1'), QString(40, u'2'), QString(40, u'3')};
    // Here 60 characters lose 10, so the cut falls inside the third part.
    vehicle.userAddress = {QString(20, u'東'), QString(20, u'西'), QString(20, u'南')};
    ASSERT_EQ(fetch(), -1);
    // The three cuts are told together in one box. The requester's name fits and must not appear
    // in it.
    ASSERT_EQ(prompter.asked.size(), 1) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("C90/AI21から車両ﾃﾞｰﾀ受信"));
    EXPECT_EQ(
        prompter.asked[0].text,
        QStringLiteral(
            "ai21側から受信した依頼者住所のうち後ろの70文字は､50文字までの印字欄に入りきらないため切りました｡"
            "\r\n"
            "ai21側から受信した使用者のうち後ろの5文字は､25文字までの印字欄に入りきらないため切りました｡\r\n"
            "ai21側から受信した使用者住所のうち後ろの10文字は､50文字までの印字欄に入りきらないため切りました"
            "｡"));
    int msg = 0;
    KokyakuRec c;
    c.車両ID = kFetched;
    ASSERT_EQ(Kokyaku_Access(0, c, msg), DbOk);
    EXPECT_EQ(c.依頼者, vehicle.requester);
    EXPECT_EQ(c.使用者, QString(25, u'ｱ'));
    EXPECT_EQ(c.依頼者住所, QString(40, u'1') + QString(10, u'2'));
    EXPECT_EQ(c.使用者住所, QString(20, u'東') + QString(20, u'西') + QString(10, u'南'));
    AllDB_Close();
}

TEST_F(Ai21TcpTest, AnOrderNumberCp932LacksRequestsNothing)
{
    // Code page 932 has no é, and a plain conversion would send a replacement character, asking
    // the host for a different order. The check therefore has to come before anything is sent.
    EXPECT_EQ(Ai21_Session(Ai21ModeVehicle, QStringLiteral("4567é")).result, 0);
    EXPECT_TRUE(peer.requests.isEmpty()) << "never a \"?\" in the host's key";
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("『受注番号』の「é」(U+00E9)はトヨタ新ａｉ２１への要求に書き込めない文字です｡"));
}

TEST_F(Ai21TcpTest, AListHeaderWhoseCountIsNoNumberIsADataError)
{
    addJob(kFetched, 2, 0x1);
    // The sessions below pass no order number, so the one to ask for has to come from the job's
    // row.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 受注番号 = '12345678'"));
    for (const char* count : {"9e99", "1e10", "-5  "}) {
        SCOPED_TRACE(count);
        // The parts command alone gets the broken header; the others are still answered by the
        // fixture. The count is captured by value, so each pass of the loop keeps its own.
        peer.reply = [&, count](const QByteArray& r, int) {
            const QString command = QString::fromLatin1(r.mid(108, 6));
            if (command != kCmdParts)
                return answerTo(r);
            QByteArray header = Ai21Answer_Header(command, QStringLiteral("1"), 1);
            // The same four bytes from offset 15 as in a header over the BSC line; the length of
            // the header does not change.
            header.replace(15, 4, QByteArray(count));
            return QList<QByteArray>{Ai21Answer_TcpRecord(QStringLiteral("1"), 1, header)};
        };
        prompter.asked.clear();
        prompter.answers.clear();
        prompter.answer(AnsCancel);
        const QByteArray before = databases();
        EXPECT_EQ(Ai21_Session(Ai21ModeParts, QString(), kFetched).result, 0);
        EXPECT_EQ(databases(), before);
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_TRUE(
            prompter.asked[0].text.contains(QStringLiteral("トヨタ新ａｉ２１から受信した件数が不正です｡")))
            << prompter.asked[0].text.toStdString();
        // Unlike a vehicle that was not found, a bad count offers a retry, which the queued Cancel
        // declines.
        EXPECT_TRUE(
            prompter.last().text.endsWith(QStringLiteral("もう一度トヨタ新ａｉ２１と通信しますか？")));
    }
}

TEST_F(Ai21TcpTest, InstructionsReplaceTheLinesAfterTheQuestion)
{
    // The bit 0x8 marks the visit's instructions as entered. It is what makes the session ask
    // before it replaces them.
    addJob(kFetched, 2, 0x1 | 0x8);
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 受注番号 = '12345678'"));
    {
        // The registration wrote the visit's (empty) work lines.
        int msg = 0;
        SagyoRec empty;
        empty.車両ID = kFetched;
        empty.入庫回数 = 1;
        ASSERT_EQ(Sagyo_Access(1, empty, msg), DbOk);
        AllDB_Close();
    }
    for (int i = 0; i < 4; ++i)
        instructions.push_back({QStringLiteral("W%1").arg(i), QStringLiteral("ｵｲﾙ交換%1").arg(i)});
    prompter.answer(AnsYes);
    const Ai21SessionResult r = Ai21_Session(Ai21ModeInstructions, QString(), kFetched);
    EXPECT_EQ(r.result, -1);
    EXPECT_TRUE(r.replace);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ai21 から取得した最新指示データの保存確認"));
    // The instructions are the second request of the session, and they are asked for by all eight
    // digits of the order number, where a vehicle fetch sends five.
    EXPECT_EQ(peer.requests[1].mid(100, 22), QByteArray("N620HC90104000"
                                                        "12345678"));
    int msg = 0;
    SagyoRec s;
    s.車両ID = kFetched;
    s.入庫回数 = 1;
    ASSERT_EQ(Sagyo_Access(0, s, msg), DbOk);
    // Codes are stored padded with spaces, so they are trimmed before they are compared.
    EXPECT_EQ(s.コード[0].trimmed(), QStringLiteral("W0"));
    // Half-width kana and digits are widened for storage: ｵｲﾙ交換3 becomes オイル交換３.
    EXPECT_EQ(s.指示名[3], QStringLiteral("オイル交換３"));
    EXPECT_EQ(s.区分[3], QStringLiteral("A"));
    EXPECT_TRUE(s.コード[4].trimmed().isEmpty());
    AllDB_Close();
}

TEST_F(Ai21TcpTest, InstructionsGoOntoTheLinesAsStoredWhenTheQuestionWasAnswered)
{
    addJob(kFetched, 2, 0x1 | 0x8);
    {
        // The visit's lines as the registration and the sheet left them.
        int msg = 0;
        SagyoRec lines;
        lines.車両ID = kFetched;
        lines.入庫回数 = 1;
        // Two lines exist and the host sends three, so the fetch both overwrites lines and adds
        // one.
        for (size_t n = 0; n < 2; ++n) {
            lines.コード[n] = QStringLiteral("W%1").arg(n).leftJustified(15, u' ');
            lines.区分[n] = QStringLiteral("A");
            lines.指示名[n] = QStringLiteral("点検");
        }
        ASSERT_EQ(Sagyo_Access(1, lines, msg), DbOk);
        AllDB_Close();
    }
    for (int i = 0; i < 3; ++i)
        instructions.push_back({QStringLiteral("W%1").arg(i), QStringLiteral("ｵｲﾙ交換%1").arg(i)});
    // While the question is open, another workstation adds a line past the host's.
    prompter.onAsk = [](const MessageRequest&) {
        int msg = 0;
        SagyoRec now;
        now.車両ID = kFetched;
        now.入庫回数 = 1;
        ASSERT_EQ(Sagyo_Access(0, now, msg), DbOk);
        now.区分[60] = QStringLiteral("A");
        now.コード[60] = QStringLiteral("X60");
        now.指示名[60] = QStringLiteral("追加作業");
        ASSERT_EQ(Sagyo_Access(1, now, msg), DbOk);
        AllDB_Close();
    };
    prompter.answer(AnsYes);
    ASSERT_EQ(Ai21_Session(Ai21ModeInstructions, QString(), kFetched).result, -1);
    ASSERT_EQ(prompter.asked.size(), 1);
    int msg = 0;
    SagyoRec s;
    s.車両ID = kFetched;
    s.入庫回数 = 1;
    ASSERT_EQ(Sagyo_Access(0, s, msg), DbOk);
    AllDB_Close();
    EXPECT_EQ(s.コード[2].trimmed(), QStringLiteral("W2"));
    EXPECT_EQ(s.指示名[60], QStringLiteral("追加作業")) << "a line past the host's stays";
}

TEST_F(Ai21TcpTest, InstructionsEnteredOnAnotherStationDuringTheFetchAreNotReplacedUnasked)
{
    // The job starts without the bit 0x8, so when the session begins there are no instructions to
    // ask about.
    addJob(kFetched, 2, 0x1);
    instructions.push_back({QStringLiteral("W0"), QStringLiteral("ｵｲﾙ交換")});
    // While the host answers, another workstation enters the visit's instructions (its step bit with them).
    peer.reply = [this](const QByteArray& r, int) {
        // The change is made when the instruction request arrives: after the session has begun and
        // before it can store. The 9 is the 1 the job had plus the instructions' bit 8, so the
        // session must look at the row again before it writes.
        if (QString::fromLatin1(r.mid(108, 6)) == kCmdInstr)
            exec(dbname::Index, QStringLiteral("Fインデックス"),
                 QStringLiteral("UPDATE %T SET 進捗状況1 = 9"));
        return answerTo(r);
    };
    // The box here is a notice and not the replace question. The session ends with 0 and stores
    // nothing.
    EXPECT_EQ(Ai21_Session(Ai21ModeInstructions, QString(), kFetched).result, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("他の端末で入力されています")))
        << prompter.last().text.toStdString();
    int msg = 0;
    SagyoRec s;
    s.車両ID = kFetched;
    s.入庫回数 = 1;
    const DbResult read = Sagyo_Access(0, s, msg);
    AllDB_Close();
    // The other workstation's change set the bit alone and wrote no lines, so a code found here
    // could only be the host's. A missing row and an empty one are equally good.
    EXPECT_TRUE(read == DbNotFound || s.コード[0].trimmed().isEmpty())
        << "the host's list is not stored over them";
}

} // namespace
} // namespace lm::test
