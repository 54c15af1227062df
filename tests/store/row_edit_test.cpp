// Saving rows another workstation changed since a screen read them: the job-row save that keeps every
// column the screen did not edit as stored now, and the guarded save that refuses a row changed or gone
// meanwhile, on the workspace and on a master database's own connection. The other workstation is a
// connection of its own on the same files.
#include "accessor_fixture.h"

#include "store/job_rows.h"
#include "store/kensa_codec.h"
#include "store/step_bits.h"
#include "store/yoyaku_table.h"
#include "support/store_files.h"

#include <QtEndian>

namespace lm::test
{
namespace
{

// Tests here share one shape: store a row, read it back as the screen's base, change the row
// behind the screen's back, save, then read again. The base is read through the accessor rather
// than kept as built, so it carries whatever storing and reading do to a value, and the merge
// compares like with like.
class RowEditTest : public AccessorTest
{
protected:
    // Reads into a copy of the key record, so the caller's record stays usable as a key. A missing
    // row is reported with EXPECT, because ASSERT needs a function returning void; the test then
    // goes on with the key record as it was handed in.
    template <class Rec> Rec stored(const Rec& key)
    {
        Rec r = key;
        EXPECT_TRUE(JobRow_ReadInto(r));
        return r;
    }
    // Takes the record by value, so nothing the accessor does to it reaches the caller. A failed
    // ASSERT leaves this function only; the calling test runs on.
    template <class Rec> void put(Rec r)
    {
        int msg = 0;
        ASSERT_EQ(JobRow<Rec>::access(ModeWrite, r, msg), DbOk);
    }
    // The save of a screen: one transaction of the workspace.
    DbResult save(const std::function<void()>& body) { return Writes_InTransactionQuiet(body); }
};

// The key of the board row of `id`.
IndexRec boardKey(const QString& id)
{
    IndexRec key;
    key.車両ID = id;
    return key;
}

// Also handed to stored() as a key: the read replaces the other columns, so the texts set here do
// not hide what the row holds.
KokyakuRec customerOf(const QString& id)
{
    KokyakuRec c;
    c.車両ID = id;
    c.依頼者 = QStringLiteral("山田太郎");
    c.依頼者電話 = QStringLiteral("03-1111-1111");
    c.MailAdrs = QStringLiteral("old@example.jp");
    c.メモ = QStringLiteral("最初のメモ");
    return c;
}

// ---- job rows: the columns the screen did not edit keep what is stored now --------------------------------

TEST_F(RowEditTest, ACustomerSaveKeepsAnotherStationsColumnsAndTakesTheEditsOnly)
{
    put(customerOf(CarA));
    const KokyakuRec base = stored(customerOf(CarA));
    // Meanwhile another workstation changes the requester and the phone.
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral("UPDATE %T SET 依頼者 = ?, 依頼者電話 = ? WHERE 車両ID = ?"),
         {QStringLiteral("他端末の依頼者"), QStringLiteral("03-2222-2222"), RegNo_Convert(CarA, 1)});
    // The four columns cover the four cases: 依頼者 is changed there only, MailAdrs here only, 依頼者電話
    // on both, and メモ on neither.
    KokyakuRec edited = base;
    edited.MailAdrs = QStringLiteral("new@example.jp");
    edited.依頼者電話 = QStringLiteral("03-9999-9999");

    // JobRow_Save returns the row as merged, which differs from `edited` wherever the other
    // station's value was kept. The lambda carries it out by reference, because save() itself
    // returns the result code alone.
    KokyakuRec written;
    ASSERT_EQ(save([&] { written = JobRow_Save(base, edited); }), DbOk);
    const KokyakuRec now = stored(customerOf(CarA));
    EXPECT_EQ(now.依頼者, QStringLiteral("他端末の依頼者")) << "not edited here: the other station's value";
    EXPECT_EQ(now.MailAdrs, QStringLiteral("new@example.jp"));
    EXPECT_EQ(now.依頼者電話, QStringLiteral("03-9999-9999")) << "edited on both: the save's edit";
    EXPECT_EQ(now.メモ, QStringLiteral("最初のメモ"));
    EXPECT_EQ(written.依頼者, now.依頼者) << "the screen takes what was written";

    // Merging again over the row already saved still lists both columns: `edited` is judged
    // against the base, not against what is stored now. The names come in the order of the field
    // list, so the phone stands first although the test set MailAdrs first.
    const RowMerge<KokyakuRec> m = Row_Merge(base, edited, now, Kokyaku_Fields());
    EXPECT_EQ(m.edited, (QStringList{QStringLiteral("依頼者電話"), QStringLiteral("MailAdrs")}));
}

// A differs only in the stored row and becomes A2; B differs only in the edited row and becomes
// B1; C differs in both, so the edit C1 wins over C2 and C is reported as a conflict. A
// conflicting column is listed under `edited` as well.
TEST(RowMerge, ThreeWayMergeOfColumnValues)
{
    const auto v = [](const char* a, const char* b, const char* c) {
        return RowValues{{QStringLiteral("A"), QString::fromUtf8(a)},
                         {QStringLiteral("B"), QString::fromUtf8(b)},
                         {QStringLiteral("C"), QString::fromUtf8(c)}};
    };
    const RowMerge<RowValues> m = Row_Merge(v("a", "b", "c"), v("a", "B1", "C1"), v("A2", "b", "C2"));
    EXPECT_EQ(m.row, v("A2", "B1", "C1"));
    EXPECT_EQ(m.edited, (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(m.conflicts, QStringList{QStringLiteral("C")});
}

// The base is passed as the edited row too, so the screen itself changes nothing and the callback
// is the sole source of an edit. It runs on the row as stored at the save: 0x4 from the other
// station with 0x10 added gives 0x14, and the order number R-77 stays.
TEST_F(RowEditTest, TheSavesOwnBitsAreSetOnTheBoardRowAsStoredNow)
{
    putOnBoard(CarA);
    const IndexRec key = boardKey(CarA);
    const IndexRec base = stored(key);
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = ?, 受注番号 = ? WHERE 車両ID = ?"),
         {0x4, QStringLiteral("R-77"), RegNo_Convert(CarA, 1)});
    ASSERT_EQ(save([&] { JobRow_Save(base, base, [](IndexRec& now) { now.進捗状況1 |= 0x10; }); }), DbOk);
    const IndexRec now = stored(key);
    EXPECT_EQ(now.進捗状況1, 0x14);
    EXPECT_EQ(now.受注番号, QStringLiteral("R-77"));
}

// The order inside the body matters: the customer row is written first, then the update of the
// missing board row fails. Unchanged files therefore show that a write already made was undone,
// not merely that nothing had been tried.
TEST_F(RowEditTest, ABoardRowGoneMeanwhileFailsTheSaveAndNothingIsWritten)
{
    putOnBoard(CarA);
    put(customerOf(CarA));
    const IndexRec key = boardKey(CarA);
    const IndexRec base = stored(key);
    const KokyakuRec customer = stored(customerOf(CarA));
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T WHERE 車両ID = ?"),
         {RegNo_Convert(CarA, 1)});
    // Taken after the other station's delete, so the comparison below covers this save alone.
    const QByteArray before = databases();
    KokyakuRec edited = customer;
    edited.メモ = QStringLiteral("書いたメモ");
    EXPECT_EQ(save([&] {
                  JobRow_Save(customer, edited);
                  // JobRow_Update has no edited row to merge; it applies the callback to the
                  // stored row that the base identifies. With that row gone the failure ends the
                  // body and comes out of save() as DbNotFound.
                  JobRow_Update(base, [](IndexRec& now) { now.進捗状況1 |= 0x10; });
              }),
              DbNotFound);
    EXPECT_EQ(databases(), before) << "the customer write before it was rolled back";
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 0);
}

TEST_F(RowEditTest, AnInspectionSaveKeepsWhatWasStoredMeanwhileDownToOneTyreAndOneMark)
{
    // A visit's row is stored under the converted registration number with the slot appended,
    // which is why the raw UPDATE below adds "1" to the key while the record carries the slot in a
    // field of its own.
    KensaRec key;
    key.車両ID = CarA;
    key.VisitSlot = 1;
    KensaRec first = key;
    first.タイヤ溝[0] = 5.0f;
    first.整備結果 = QStringLiteral("ﾚﾚﾚﾚﾚ");
    put(first);
    const KensaRec base = stored(key);
    // Meanwhile another workstation issues certificate 4242, measures the third tyre at 6.5 mm and marks
    // the second item of the results.
    std::array<float, 16> tyres = base.タイヤ溝;
    // The column holds the whole set of tyres, so the other station has to write them all.
    // Starting from the base's array keeps the first tyre at 5.0 there, and the third is the sole
    // one it changed.
    tyres[2] = 6.5f;
    exec(dbname::Kakushu, QStringLiteral("F検査"),
         QStringLiteral("UPDATE %T SET 適合証交付番号 = ?, タイヤ溝 = ?, 整備結果 = ? WHERE 車両ID = ?"),
         {4242, kensa::TenthsDigits_Encode(tyres), QStringLiteral("ﾚxﾚﾚﾚ"),
          RegNo_Convert(CarA, 1) + QStringLiteral("1")});
    // The screen measured the first tyre and marked the fourth item.
    KensaRec edited = base;
    // The marks are compared position by position: from five ﾚ the other station changed the
    // second to x and this screen the fourth to i, which gives ﾚxﾚiﾚ. Taking the column as one
    // value would lose one of the two marks.
    edited.タイヤ溝[0] = 7.0f;
    edited.整備結果[3] = u'i';
    ASSERT_EQ(save([&] { JobRow_Save(base, edited); }), DbOk);
    const KensaRec now = stored(key);
    EXPECT_EQ(now.適合証交付番号, 4242);
    EXPECT_FLOAT_EQ(now.タイヤ溝[2], 6.5f) << "one column holds every tyre: merged tyre by tyre";
    EXPECT_FLOAT_EQ(now.タイヤ溝[0], 7.0f);
    EXPECT_EQ(now.整備結果, QStringLiteral("ﾚxﾚiﾚ")) << "merged mark by mark";
}

// A visit whose result marks were still empty when the screen opened: the screen shows a blank per item
// and the clerk marks one; another workstation entered every result meanwhile. Each blank left alone keeps
// the other's mark (the empty string as read counts as the blanks it showed).
TEST_F(RowEditTest, MarksEnteredElsewhereOnAnEmptyStringStayBesideTheOneMarkedHere)
{
    KensaRec key;
    key.車両ID = CarA;
    key.VisitSlot = 1;
    put(key);
    const KensaRec base = stored(key);
    // The case rests on the marks being read back as an empty string. If storing turned them into
    // blanks, the save below would pass without testing how an empty string is compared with the
    // blanks shown for it.
    ASSERT_TRUE(base.整備結果.isEmpty());
    exec(dbname::Kakushu, QStringLiteral("F検査"),
         QStringLiteral("UPDATE %T SET 整備結果 = ? WHERE 車両ID = ?"),
         {QStringLiteral("ﾚxﾚﾚﾚ"), RegNo_Convert(CarA, 1) + QStringLiteral("1")});
    KensaRec edited = base;
    // Three blanks, the mark i, and one more blank. The blanks at positions 1, 2, 3 and 5 count as
    // not edited and take the stored ﾚ, x, ﾚ and ﾚ, while i replaces the stored ﾚ at position 4.
    edited.整備結果 = QStringLiteral("   i ");
    ASSERT_EQ(save([&] { JobRow_Save(base, edited); }), DbOk);
    EXPECT_EQ(stored(key).整備結果, QStringLiteral("ﾚxﾚiﾚ"));
}

// A screen that proposes values at opening (today in an empty 点検日, a key worked out for an item the
// stored word leaves 0): a proposal the clerk left alone is written where the row still stores what the
// screen opened on, and dropped, without a refusal, where another workstation stored a value meanwhile; a
// box the clerk changed is written over the other's value. Key by key in the measuring-key word.
TEST_F(RowEditTest, AProposalLeftAloneIsWrittenOnlyWhereTheStoredValueIsStillTheOneTheScreenOpenedOn)
{
    const QDateTime today(QDate(2026, 12, 31), QTime(0, 0));
    const QDateTime theirs(QDate(2026, 12, 24), QTime(0, 0));
    KensaRec key;
    key.車両ID = CarA;
    key.VisitSlot = 1;
    KensaRec first = key;
    first.測定キー = 0; // every item's key 0: not yet chosen
    first.排気騒音 = 90;
    put(first);
    struct Case {
        const char* name;
        bool otherDate; // another workstation stored a 点検日 meanwhile
        bool typedDate; // the clerk changed the proposed date
        int otherKey0;  // the first item's key another workstation stored (0: none)
        QDateTime date; // 点検日 as stored after the save
        int32_t keys;   // 測定キー as stored after the save
    };
    const QDateTime typed(QDate(2026, 12, 30), QTime(0, 0));
    // The proposal: keys 1 and 2 for the first two items (0b1001).
    const int32_t proposedKeys = 0x9;
    // Each key takes two bits, the first item in the lowest pair. The proposal 0x9 is key 1 plus
    // key 2 shifted by two. In the last case the other station stored 3 for the first item, so
    // that pair stays 3 while the second still takes the proposed 2: 3 + 8 = 0xB.
    for (const Case& c : {
             Case{"nothing stored meanwhile: the proposals are written", false, false, 0, today, 0x9},
             Case{"a date stored meanwhile: theirs stays", true, false, 0, theirs, 0x9},
             Case{"a date stored meanwhile, the date typed here: the typed one", true, true, 0, typed, 0x9},
             Case{"the first key stored meanwhile: theirs, the second proposed", false, false, 3, today, 0xB},
         }) {
        SCOPED_TRACE(c.name);
        // Puts the row back to its opening state, so that a case does not start from the date or
        // keys the one before it saved.
        put(first);
        const KensaRec base = stored(key);
        KensaRec proposed = base;
        proposed.点検日 = today;
        proposed.測定キー = proposedKeys;
        const QString visit = RegNo_Convert(CarA, 1) + QStringLiteral("1");
        // Runs in each case, also where otherKey0 is 0. Writing the 0 the row already holds does
        // not count as a change, so the proposed keys are still written. The noise value moves
        // from 90 to 93 to show a column with no proposal.
        exec(dbname::Kakushu, QStringLiteral("F検査"),
             QStringLiteral("UPDATE %T SET 測定キー = ?, 排気騒音 = ? WHERE 車両ID = ?"),
             {c.otherKey0, 93, visit});
        if (c.otherDate)
            exec(dbname::Kakushu, QStringLiteral("F検査"),
                 QStringLiteral("UPDATE %T SET 点検日 = ? WHERE 車両ID = ?"), {theirs, visit});
        // The edited row starts from the proposal, as the boxes on the screen do, so a difference
        // between the two is something the clerk changed.
        KensaRec edited = proposed;
        if (c.typedDate)
            edited.点検日 = typed;
        // Three rows are needed to tell the cases apart: edited against proposed shows what the
        // clerk changed, proposed against base shows what the screen filled in, and base against
        // the stored row shows whether another station was there first. Without the proposed row,
        // a default left alone would look like an edit and overwrite the other's date.
        ASSERT_EQ(save([&] { JobRow_SaveProposed(base, proposed, edited); }), DbOk);
        const KensaRec now = stored(key);
        EXPECT_EQ(now.点検日, c.date);
        EXPECT_EQ(now.測定キー, c.keys);
        EXPECT_FLOAT_EQ(now.排気騒音, 93) << "proposed nothing: the other's value";
    }
}

// ---- packed columns: each flag, code, mark and line in its own unit
// ----------------------------------------

// One packed word of a save: as the screen opened it, as the save has it, as another workstation stored it
// meanwhile, and as the merge must store it.
struct WordCase {
    const char* name;
    // Unsigned, so that the cases can combine masks freely; the values become the record's int32_t
    // when they are stored, and are turned back for the comparison.
    uint32_t opened, edited, meanwhile, merged;
};

TEST_F(RowEditTest, StepWordsMergeEachFlagAndEachCodeOfSeveralBitsWhole)
{
    using namespace steps;
    const uint32_t notJudged = prog1::PrePassed | prog1::PreFailed;
    // A code of two bits must move as one. Merging failed / not judged / none bit by bit would
    // keep the stored 0 for the failed bit, add the passed bit, and so record a pass nobody gave.
    // For none / failed / passed it would leave both bits set, which reads as not judged. Plain
    // flags such as Parts and MeasureKeys do merge one by one.
    const WordCase first[] = {
        {"a flag here, another there", 0x1, 0x1 | prog1::Parts, 0x1 | prog1::MeasureKeys,
         0x1 | prog1::Parts | prog1::MeasureKeys},
        {"failed / not judged / none", prog1::PreFailed, notJudged, 0, notJudged},
        {"none / failed / passed", 0, prog1::PreFailed, prog1::PrePassed, prog1::PreFailed},
        {"a verdict left alone takes the stored one", prog1::CompFailed, prog1::CompFailed,
         prog1::CompPassed | prog1::CompFailed, prog1::CompPassed | prog1::CompFailed},
        {"a reservation here over another's", prog1::PreReserved, prog1::PreSingle, prog1::CompReserved,
         prog1::PreSingle},
    };
    // In the second case the save clears ECert and leaves the kind alone. Clearing a flag is an
    // edit like setting one, so the flag goes although it is still stored, and the kind becomes
    // the other station's KindLight.
    const WordCase second[] = {
        {"the vehicle kind changed on both", prog2::KindPassenger, prog2::KindGoods, prog2::KindLight,
         prog2::KindGoods},
        {"the kind left alone, a flag there", prog2::KindPassenger | prog2::ECert, prog2::KindPassenger,
         prog2::KindLight | prog2::ECert, prog2::KindLight},
    };
    const IndexRec key = boardKey(CarA);
    putOnBoard(CarA);
    // The column name and the member pointer must name the same word: the first is used to store
    // the value behind the record's back, the second to edit and read it through the record.
    const auto run = [&](const WordCase& c, const QString& column, int32_t IndexRec::*word) {
        // arg() fills %1 with the column and leaves %T for exec() to replace. The cast through
        // int32_t stores a word with its top bit set as the negative number that the signed field
        // of the record holds.
        const auto store = [&](uint32_t v) {
            exec(dbname::Index, QStringLiteral("Fインデックス"),
                 QStringLiteral("UPDATE %T SET %1 = ? WHERE 車両ID = ?").arg(column),
                 {qint64(int32_t(v)), RegNo_Convert(CarA, 1)});
        };
        // The base has to be read between the two stores. Read after the second one, it would
        // already contain the other station's word, and there would be nothing to merge.
        store(c.opened);
        const IndexRec base = stored(key);
        IndexRec edited = base;
        edited.*word = int32_t(c.edited);
        store(c.meanwhile);
        ASSERT_EQ(save([&] { JobRow_Save(base, edited); }), DbOk);
        EXPECT_EQ(uint32_t(stored(key).*word), c.merged) << c.name;
    };
    for (const WordCase& c : first)
        run(c, QStringLiteral("進捗状況1"), &IndexRec::進捗状況1);
    for (const WordCase& c : second)
        run(c, QStringLiteral("進捗状況2"), &IndexRec::進捗状況2);
}

TEST_F(RowEditTest, VerdictWordsAndMeasuringKeysMergeEachTwoBitCodeWhole)
{
    // Codes 0 not measured, 1 pass, 2 fail, 3 no verdict, in the main-brake group of the safety standard.
    const auto brake = [](int code) {
        int32_t w = 0;
        Verdict_Set(w, VgMainBrake, code, 0);
        return uint32_t(w);
    };
    // Bit by bit, fail 2 / no verdict 3 / not measured 0 would give 1, a pass, and no verdict 3 /
    // fail 2 / pass 1 would give 0, not measured. Taken whole, the saved code wins in both. In the
    // last case 0x1 is code 1 in the lowest pair of bits and 2u << 10 is code 2 in the pair at
    // bits 10 and 11.
    const WordCase cases[] = {
        {"fail / no verdict / not measured", brake(2), brake(3), brake(0), brake(3)},
        {"no verdict / fail / pass", brake(3), brake(2), brake(1), brake(2)},
        {"left alone: the line's result", brake(2), brake(2), brake(1), brake(1)},
        {"a group here, another there", brake(1), brake(1) | 0x1, brake(1) | (2u << 10),
         brake(1) | 0x1 | (2u << 10)},
    };
    KensaRec key;
    key.車両ID = CarA;
    key.VisitSlot = 1;
    put(key);
    const QString where = QStringLiteral(" WHERE 車両ID = ?");
    const QVariantList id{RegNo_Convert(CarA, 1) + QStringLiteral("1")};
    // The completion verdict, and the measuring keys and their results, packed alike.
    const std::pair<QString, std::function<int32_t&(KensaRec&)>> words[] = {
        {QStringLiteral("完_判定"), [](KensaRec& r) -> int32_t& { return r.判定[1]; }},
        {QStringLiteral("測定キー"), [](KensaRec& r) -> int32_t& { return r.測定キー; }},
        {QStringLiteral("合否"), [](KensaRec& r) -> int32_t& { return r.合否; }},
    };
    for (const auto& [column, word] : words)
        for (const WordCase& c : cases) {
            const auto store = [&](uint32_t v) {
                // The value is bound before the key, in the order of the two placeholders: the SET
                // part comes first and `where` is appended after it.
                exec(dbname::Kakushu, QStringLiteral("F検査"),
                     QStringLiteral("UPDATE %T SET %1 = ?").arg(column) + where,
                     QVariantList{qint64(int32_t(v))} + id);
            };
            // The row is not put afresh for each case. Storing the opening value resets the word
            // under test, and words left over from earlier rounds are the same in base and edited,
            // so the merge sees no edit in them.
            store(c.opened);
            const KensaRec base = stored(key);
            KensaRec edited = base;
            word(edited) = int32_t(c.edited);
            store(c.meanwhile);
            ASSERT_EQ(save([&] { JobRow_Save(base, edited); }), DbOk);
            KensaRec now = stored(key);
            EXPECT_EQ(uint32_t(word(now)), c.merged) << column.toStdString() << ": " << c.name;
        }
}

// The parts lines of visit 1 of CarA: code, name and quantity each.
BuhinRec partsLines(std::initializer_list<std::tuple<const char*, const char*, float>> lines)
{
    BuhinRec r;
    r.車両ID = CarA;
    r.入庫回数 = 1;
    size_t i = 0;
    for (const auto& [code, name, qty] : lines) {
        // The same on every line, so two lines built here differ by code, name or quantity alone.
        r.区分[i] = QStringLiteral("A");
        r.コード[i] = QString::fromUtf8(code);
        r.部品名[i] = QString::fromUtf8(name);
        r.数量[i] = qty;
        ++i;
    }
    return r;
}

// What a visit's parts lines hold, line by line ("P900 ワイパーゴム 2").
QStringList linesOf(const BuhinRec& r)
{
    // Lines without a code are skipped and codes are trimmed, so the result shows which lines
    // there are and in what order, not which slots they occupy. A whole quantity prints without
    // decimals, 2.0f as 2.
    QStringList out;
    for (size_t i = 0; i < size_t(LineCount); ++i)
        if (!r.コード[i].trimmed().isEmpty())
            out << r.コード[i].trimmed() + u' ' + r.部品名[i] + u' ' + QString::number(r.数量[i]);
    return out;
}

// Because an empty list stands for a refusal, a merge that rightly leaves no line at all cannot be
// written as a case here. `refusal` has a default, so the merging cases can leave it out; it is
// compared with the start of the message only.
struct LinesCase {
    const char* name;
    BuhinRec edited, meanwhile;
    QStringList merged; // empty: the save is refused
    QString refusal{};
};

TEST_F(RowEditTest, PartsLinesMergeByWhatEachLineIsNeverByItsPosition)
{
    const BuhinRec opened = partsLines({{"P900", "ワイパーゴム", 2}, {"P902", "エアフィルター", 1}});
    // Two lines added as the third would overwrite each other if lines were matched by slot.
    // Unlike a plain column, where the save's edit wins, a line changed on both stations (2 to 3
    // here, 2 to 4 there) is refused, and so is removing a line whose quantity the other station
    // changed. Removing a line the other station left alone goes through.
    const LinesCase cases[] = {
        // The other station's line follows the line it follows there.
        {"a line added on each station as the third line",
         partsLines({{"P900", "ワイパーゴム", 2}, {"P902", "エアフィルター", 1}, {"P950", "オイル", 4}}),
         partsLines(
             {{"P900", "ワイパーゴム", 2}, {"P902", "エアフィルター", 1}, {"P901", "他端末の部品", 1}}),
         {"P900 ワイパーゴム 2", "P902 エアフィルター 1", "P901 他端末の部品 1", "P950 オイル 4"}},
        {"a line removed here while another is added there",
         partsLines({{"P902", "エアフィルター", 1}}),
         partsLines(
             {{"P900", "ワイパーゴム", 2}, {"P901", "他端末の部品", 1}, {"P902", "エアフィルター", 1}}),
         {"P901 他端末の部品 1", "P902 エアフィルター 1"}},
        {"one line changed on each station",
         partsLines({{"P900", "ワイパーゴム", 3}, {"P902", "エアフィルター", 1}}),
         partsLines({{"P900", "ワイパーゴム", 2}, {"P902", "エアフィルター", 5}}),
         {"P900 ワイパーゴム 3", "P902 エアフィルター 5"}},
        {"one line changed on both",
         partsLines({{"P900", "ワイパーゴム", 3}, {"P902", "エアフィルター", 1}}),
         partsLines({{"P900", "ワイパーゴム", 4}, {"P902", "エアフィルター", 1}}),
         {},
         QStringLiteral("部品【P900 ワイパーゴム】は他の端末で変更されています｡")},
        {"a line removed here that was changed there",
         partsLines({{"P902", "エアフィルター", 1}}),
         partsLines({{"P900", "ワイパーゴム", 6}, {"P902", "エアフィルター", 1}}),
         {},
         QStringLiteral("部品【P900 ワイパーゴム】は他の端末で変更されています｡")},
    };
    putOnBoard(CarA);
    for (const LinesCase& c : cases) {
        put(opened);
        const BuhinRec base = stored(opened);
        // Meanwhile the other workstation stores its lines through a connection of its own.
        storePartsLinesElsewhere(CarA, 1, c.meanwhile);
        // Taken after the other station's lines are stored, so the refused save is the one thing
        // that could make the files differ.
        const QByteArray before = databases();
        // Cleared for each case, so a message left by an earlier refusal cannot pass for this one.
        prompter.asked.clear();
        // c.edited is built from plain codes, while the stored ones come back padded. The merge
        // has to see P900 as the same line in both, or each line would look removed and added
        // again.
        const DbResult r = save([&] { JobRow_Save(base, c.edited); });
        if (c.merged.isEmpty()) {
            EXPECT_EQ(r, DbChangedElsewhere) << c.name;
            EXPECT_EQ(databases(), before) << c.name << ": nothing written";
            // Stops here when nothing was asked, so that last() is not called on an empty list.
            ASSERT_FALSE(prompter.asked.isEmpty()) << c.name;
            EXPECT_TRUE(prompter.last().text.startsWith(c.refusal)) << prompter.last().text.toStdString();
            continue;
        }
        ASSERT_EQ(r, DbOk) << c.name;
        EXPECT_EQ(linesOf(stored(opened)), c.merged) << c.name;
    }
}

TEST_F(RowEditTest, WorkLinesAddedOnTwoStationsAreBothKept)
{
    const auto work = [](std::initializer_list<std::pair<const char*, const char*>> lines) {
        SagyoRec r;
        r.車両ID = CarA;
        r.入庫回数 = 1;
        size_t i = 0;
        for (const auto& [code, name] : lines) {
            r.コード[i] = QString::fromUtf8(code);
            r.指示名[i] = QString::fromUtf8(name);
            r.区分[i] = QStringLiteral("1");
            r.処置[i++] = QStringLiteral("A");
        }
        return r;
    };
    put(work({{"W01", "オイル交換"}}));
    // A record without lines serves as the key: the vehicle and the visit number are what the read
    // needs.
    const SagyoRec base = stored(work({}));
    put(work({{"W01", "オイル交換"}, {"W07", "他端末の作業"}}));
    // The base has W01, the stored row W01 and W07, and the save W01 and W05. W07 keeps its place
    // after W01, and W05, added here, comes after it.
    ASSERT_EQ(save([&] { JobRow_Save(base, work({{"W01", "オイル交換"}, {"W05", "タイヤ交換"}})); }), DbOk);
    const SagyoRec now = stored(work({}));
    QStringList names;
    for (const QString& n : now.指示名)
        if (!n.isEmpty())
            names << n;
    EXPECT_EQ(names, (QStringList{QStringLiteral("オイル交換"), QStringLiteral("他端末の作業"),
                                  QStringLiteral("タイヤ交換")}))
        << "the other station's line after the line it follows there";
}

// The second line is missing both from the base and from the edited row. That means the screen
// never saw it, not that the clerk removed it, so it has to survive while the first quantity goes
// from 1 to 3.
TEST_F(RowEditTest, APartsSaveKeepsALineAddedMeanwhile)
{
    BuhinRec key;
    key.車両ID = CarA;
    key.入庫回数 = 1;
    BuhinRec first = key;
    first.コード[0] = QStringLiteral("P1");
    first.部品名[0] = QStringLiteral("オイル");
    first.数量[0] = 1.0f;
    put(first);
    const BuhinRec base = stored(key);
    // Another workstation adds a second line (through its own accessor call on the stored row).
    BuhinRec other = base;
    other.コード[1] = QStringLiteral("P2");
    other.部品名[1] = QStringLiteral("フィルター");
    other.数量[1] = 2.0f;
    put(other);
    BuhinRec edited = base;
    edited.数量[0] = 3.0f;
    ASSERT_EQ(save([&] { JobRow_Save(base, edited); }), DbOk);
    const BuhinRec now = stored(key);
    EXPECT_EQ(now.数量[0], 3.0f);
    EXPECT_EQ(now.コード[1].trimmed(), QStringLiteral("P2")) << "stored codes come back padded";
    EXPECT_EQ(now.数量[1], 2.0f);
}

// ---- a save writes what its merge changed, and nothing when it changed nothing ------------------------

// The change counter of a database file's header (bytes 24 to 27), which every commit that writes the
// file moves.
quint32 changeCounter(const QString& file)
{
    // SQLite stores the counter as four bytes, most significant first, hence the conversion. The
    // temporary array lives until the end of the full expression, long enough for the bytes to be
    // read.
    return qFromBigEndian<quint32>(test::readFile(file).mid(24, 4).constData());
}

TEST_F(RowEditTest, AJobSavedAgainWithNothingChangedLeavesItsFilesAsTheyWere)
{
    // A job the program put on the board, with its customer, vehicle, inspection and parts rows beside its
    // board row, and a booking of another vehicle, whose arrival date a plain index keeps. Each row is
    // stored as the program stores it: from its record's clear values.
    IndexRec job = boardKey(CarA);
    job.入庫回数 = 1;
    job.受付日 = QDateTime(QDate(2024, 6, 1), QTime(9, 0));
    put(job);
    put(customerOf(CarA));
    SharyoRec car;
    car.車両ID = CarA;
    // Done before the columns below are set, so that clearing cannot undo them.
    Sharyo_Clear(car);
    car.車台番号 = QStringLiteral("ZVW30-1234567");
    car.初度登録 = QDateTime(QDate(2019, 4, 1), QTime(0, 0));
    car.走行距離[0] = 45678;
    put(car);
    KensaRec inspection;
    inspection.車両ID = CarA;
    inspection.VisitSlot = 1;
    inspection.タイヤ溝[0] = 5.5f;
    inspection.整備結果 = QStringLiteral("ﾚﾚﾚﾚﾚ");
    put(inspection);
    BuhinRec parts;
    parts.車両ID = CarA;
    parts.入庫回数 = 1;
    parts.コード[0] = QStringLiteral("P1");
    parts.部品名[0] = QStringLiteral("オイル");
    parts.数量[0] = 1.5f;
    put(parts);
    YoyakuRec booking;
    booking.車両ID = CarB;
    booking.依頼者 = QStringLiteral("山田太郎");
    booking.入庫予定日 = QDateTime(QDate(2024, 6, 3), QTime(0, 0));
    put(booking);
    // Read back instead of reusing the records built above: a value that storing alters slightly
    // would otherwise look like an edit and cause a write.
    const IndexRec board = stored(boardKey(CarA));
    const KokyakuRec customer = stored(customerOf(CarA));
    const SharyoRec carNow = stored(car);
    const KensaRec inspectionNow = stored(inspection);
    const BuhinRec partsNow = stored(parts);
    const YoyakuRec bookingNow = stored(booking);
    // The connections are closed before the first snapshot, so that the loop starts from files at
    // rest. It closes them again after each save, before comparing.
    AllDB_Close();
    // Each save merges a screen's row that was left as it showed it, or writes back a row as its accessor
    // read it: the rows hold every value already.
    const struct {
        const char* name;
        std::function<void()> save;
    } cases[] = {
        {"the board row", [&] { JobRow_Save(board, board); }},
        {"the customer", [&] { JobRow_Save(customer, customer); }},
        {"the vehicle", [&] { JobRow_Save(carNow, carNow); }},
        {"the inspection", [&] { JobRow_Save(inspectionNow, inspectionNow); }},
        {"the parts lines", [&] { JobRow_Save(partsNow, partsNow); }},
        {"the booking", [&] { JobRow_Save(bookingNow, bookingNow); }},
        {"the whole job and the booking in one save",
         [&] {
             JobRow_Save(board, board);
             JobRow_Save(customer, customer);
             JobRow_Save(carNow, carNow);
             JobRow_Save(inspectionNow, inspectionNow);
             JobRow_Save(partsNow, partsNow);
             JobRow_Save(bookingNow, bookingNow);
         }},
        {"every row written back by its accessor",
         [&] {
             // These go straight to the accessors without a merge, so here the accessor itself has
             // to notice that the values are already stored and leave the row alone.
             put(board);
             put(customer);
             put(carNow);
             put(inspectionNow);
             put(partsNow);
             put(bookingNow);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = databases();
        // A commit that rewrote the very same values would still move the counter, so an equal
        // counter shows that no write took place, not just that the contents agree.
        const quint32 index = changeCounter(dbFile(dbname::Index)),
                      kakushu = changeCounter(dbFile(dbname::Kakushu));
        ASSERT_EQ(save(c.save), DbOk);
        AllDB_Close();
        EXPECT_EQ(databases(), before) << "no file written";
        EXPECT_EQ(changeCounter(dbFile(dbname::Index)), index);
        EXPECT_EQ(changeCounter(dbFile(dbname::Kakushu)), kakushu);
    }
}

TEST_F(RowEditTest, AOneColumnChangeWritesThatColumnAloneAndAnotherStationsChangeToTheRowStays)
{
    put(customerOf(CarA));
    // The columns each UPDATE of the customer rows names, logged by a trigger of each column.
    withDb(dbname::Kakushu, [&](dao::Database& db) {
        // SQLite fires an UPDATE OF trigger for a column that the SET clause names, even if its
        // value stays the same. A save that wrote back the whole row would therefore log all its
        // columns, which comparing values before and after could not show.
        db.execute(QStringLiteral("CREATE TABLE \"書いた列\" (\"列\" TEXT)"));
        dao::Recordset columns = db.openQuery(QStringLiteral("SELECT name FROM pragma_table_info('F顧客')"));
        for (; !columns.eof(); columns.moveNext())
            db.execute(QStringLiteral("CREATE TRIGGER \"F顧客_%1\" AFTER UPDATE OF \"%1\" ON \"F顧客\" BEGIN "
                                      "INSERT INTO \"書いた列\" VALUES ('%1'); END")
                           .arg(columns.value(0).toString()));
    });
    const KokyakuRec base = stored(customerOf(CarA));
    AllDB_Close();
    // Meanwhile another workstation, on a connection of its own, changes the requester.
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral("UPDATE %T SET 依頼者 = ? WHERE 車両ID = ?"),
         {QStringLiteral("他端末の依頼者"), RegNo_Convert(CarA, 1)});
    // The other station's own update has just logged 依頼者. Emptying the log leaves it to the save
    // alone.
    exec(dbname::Kakushu, QStringLiteral("書いた列"), QStringLiteral("DELETE FROM %T"));
    KokyakuRec edited = base;
    edited.MailAdrs = QStringLiteral("new@example.jp");
    ASSERT_EQ(save([&] { JobRow_Save(base, edited); }), DbOk);
    AllDB_Close();
    // The names would be joined with commas, so the bare MailAdrs means one column, written once.
    EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("書いた列"),
                   QStringLiteral("SELECT group_concat(\"列\") FROM %T"))
                  .toString(),
              QStringLiteral("MailAdrs"));
    const KokyakuRec now = stored(customerOf(CarA));
    EXPECT_EQ(now.MailAdrs, QStringLiteral("new@example.jp"));
    EXPECT_EQ(now.依頼者, QStringLiteral("他端末の依頼者"));
    EXPECT_EQ(now.依頼者電話, base.依頼者電話);
    EXPECT_EQ(now.メモ, base.メモ);
}

// ---- rows two workstations edit: refused when changed or gone
// -----------------------------------------------

// A master row of a database of its own: a code and two columns the master screen edits.
struct MasterRow {
    // The key of the row. It is left out of masterFields(), so the guard neither compares it nor
    // writes it.
    int32_t コード = 0;
    QString 名称;
    QString 電話;
};

const fields::FieldList<MasterRow>& masterFields()
{
    // Built once and handed out by reference. The strings are the names the guard reports in
    // `changed`.
    static const fields::FieldList<MasterRow> list{fields::field(QStringLiteral("名称"), &MasterRow::名称),
                                                   fields::field(QStringLiteral("電話"), &MasterRow::電話)};
    return list;
}

// Keeps two connections open on one master file: `screen` makes the saves under test, and `other`
// plays the second workstation and checks afterwards what was really committed.
class GuardedMasterTest : public RowEditTest
{
protected:
    void SetUp() override
    {
        RowEditTest::SetUp();
        file = path(QStringLiteral("各種マスター.mdb"));
        dao::createDatabaseFile(file);
        auto db = dao::Database::open(file);
        db->execute(QStringLiteral("CREATE TABLE M顧客 (コード INTEGER, 名称 TEXT, 電話 TEXT)"));
        db->execute(QStringLiteral("INSERT INTO M顧客 VALUES (1, '山田商店', '03-1111')"));
        db->close();
        screen = dao::Database::open(file);
        other = dao::Database::open(file);
    }
    void TearDown() override
    {
        // Both connections are closed before the base fixture is torn down, the reverse of the
        // order in SetUp.
        screen->close();
        other->close();
        RowEditTest::TearDown();
    }
    // An empty result means the row is gone, which is how the guard tells Gone from Changed. The
    // code is filled in by hand because the field list does not carry it.
    std::optional<MasterRow> read(dao::Database& db)
    {
        dao::Recordset rs =
            db.openRecordset(QStringLiteral("M顧客"), dao::dbReadOnly, {{QStringLiteral("コード"), 1}});
        if (rs.eof())
            return std::nullopt;
        MasterRow r;
        r.コード = 1;
        fields::readFields(r, rs, masterFields());
        return r;
    }
    // Edits row 1 without looking for the end of the recordset, so it needs the row to exist. It
    // is reached through the guard, after the row has been read again and found unchanged.
    void write(dao::Database& db, const MasterRow& r)
    {
        dao::Recordset rs = db.openRecordset(QStringLiteral("M顧客"), 0, {{QStringLiteral("コード"), 1}});
        rs.edit();
        fields::writeFields(r, rs, masterFields());
        rs.update();
    }
    // The guard is given two callbacks, one to read the row again and one to write it, and both
    // work on the connection passed to it. `now` receives the row as stored and may be null when
    // the caller does not want it.
    RowGuard saveTyped(const MasterRow& opened, const MasterRow& typed, std::optional<MasterRow>* now)
    {
        return Row_SaveIfUnchanged(
            *screen, opened, masterFields(), [&] { return read(*screen); }, [&] { write(*screen, typed); },
            now);
    }

    QString file;
    std::shared_ptr<dao::Database> screen, other;
};

struct GuardCase {
    // Also becomes part of the test's name, so it must be unique and hold no spaces or
    // punctuation.
    const char* name;
    std::function<void(dao::Database& other)> meanwhile;
    RowGuard::Outcome outcome;
    QStringList changed;
    std::optional<QString> phoneAfter; // nullopt: the row is gone
    QString text;
};

// GoogleTest finds this by overload and shows the name in its messages; without it a parameter of
// this type would be printed as raw bytes.
void PrintTo(const GuardCase& c, std::ostream* os)
{
    *os << c.name;
}

class GuardedMasterCases : public GuardedMasterTest, public ::testing::WithParamInterface<GuardCase>
{
};

// Each case opens the row, types a new phone number, lets the other connection act, and then tries
// to save. A refused save must leave the other station's state as it is.
TEST_P(GuardedMasterCases, TheSaveIsRefusedOverARowChangedOrGoneMeanwhile)
{
    const GuardCase& c = GetParam();
    const MasterRow opened = *read(*screen);
    MasterRow typed = opened;
    typed.電話 = QStringLiteral("03-9999");
    c.meanwhile(*other);
    std::optional<MasterRow> now;
    const RowGuard g = saveTyped(opened, typed, &now);
    EXPECT_EQ(g.outcome, c.outcome);
    EXPECT_EQ(g.changed, c.changed);
    // Read on the second connection, which sees what was committed and nothing the screen's
    // connection might still hold open.
    const std::optional<MasterRow> after = read(*other);
    ASSERT_EQ(after.has_value(), c.phoneAfter.has_value());
    if (after) {
        EXPECT_EQ(after->電話, *c.phoneAfter);
    }
    // The stored row is handed back after a successful save as well as after a refusal; it stays
    // empty only where the row was deleted.
    EXPECT_EQ(now.has_value(), after.has_value()) << "the stored row is offered";
    if (now && after) {
        EXPECT_EQ(now->名称, after->名称);
    }
    // For a save that went through, the expected text is empty.
    EXPECT_EQ(Row_RefusalText(g, QStringLiteral("顧客マスター【山田商店】")), c.text);
    EXPECT_EQ(typed.電話, QStringLiteral("03-9999")) << "what was typed stays";
}

// Turns an SQL text into the action of a case. The lambda keeps just the pointer, which is enough
// because it is given string literals, and those live as long as the program.
const auto exec1 = [](const char* sql) {
    return [sql](dao::Database& db) { db.execute(QString::fromUtf8(sql)); };
};

// The guard compares values, not whether a write happened: storing '03-1111' over itself still
// lets the save through. A change to 名称 refuses the save although the clerk typed only a phone
// number, where JobRow_Save would have merged the two.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuardedMasterCases,
    ::testing::Values(
        GuardCase{"Unchanged", [](dao::Database&) {}, RowGuard::Saved, {}, QStringLiteral("03-9999"), {}},
        GuardCase{"SameValueWrittenAgain",
                  exec1("UPDATE M顧客 SET 電話 = '03-1111'"),
                  RowGuard::Saved,
                  {},
                  QStringLiteral("03-9999"),
                  {}},
        GuardCase{"NameChanged",
                  exec1("UPDATE M顧客 SET 名称 = '山田商事'"),
                  RowGuard::Changed,
                  {QStringLiteral("名称")},
                  QStringLiteral("03-1111"),
                  QStringLiteral("顧客マスター【山田商店】は他の端末で変更されています｡\r\n"
                                 "保存されている内容を確認してから登録し直して下さい｡")},
        GuardCase{"PhoneChanged",
                  exec1("UPDATE M顧客 SET 電話 = '03-2222'"),
                  RowGuard::Changed,
                  {QStringLiteral("電話")},
                  QStringLiteral("03-2222"),
                  QStringLiteral("顧客マスター【山田商店】は他の端末で変更されています｡\r\n"
                                 "保存されている内容を確認してから登録し直して下さい｡")},
        GuardCase{"Deleted",
                  exec1("DELETE FROM M顧客"),
                  RowGuard::Gone,
                  {},
                  std::nullopt,
                  QStringLiteral("顧客マスター【山田商店】は他の端末で削除されています｡")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuardedMasterTest, ALockHeldByAnotherStationFailsTheSaveWithoutWriting)
{
    const MasterRow opened = *read(*screen);
    MasterRow typed = opened;
    typed.電話 = QStringLiteral("03-9999");
    RowGuard g;
    {
        // Held in a scope of its own, so the lock is released before the row is read back. The
        // save reports the lock as the outcome Failed with DbLocked in `result`, which keeps it
        // apart from a refusal over a changed row.
        WriteLock lock(file);
        g = saveTyped(opened, typed, nullptr);
    }
    EXPECT_EQ(g.outcome, RowGuard::Failed);
    EXPECT_EQ(g.result, DbLocked);
    EXPECT_EQ(read(*other)->電話, QStringLiteral("03-1111"));
}

// Uses the overload without a field list: the values carry their column names themselves, and
// those names are what `changed` reports.
TEST_F(GuardedMasterTest, ARowKeptAsColumnValuesIsGuardedTheSameWay)
{
    const QStringList columns{QStringLiteral("名称"), QStringLiteral("電話")};
    const auto values = [&](dao::Database& db) -> std::optional<RowValues> {
        dao::Recordset rs =
            db.openRecordset(QStringLiteral("M顧客"), dao::dbReadOnly, {{QStringLiteral("コード"), 1}});
        if (rs.eof())
            return std::nullopt;
        return Row_ValuesIn(rs, columns);
    };
    const RowValues opened = *values(*screen);
    const auto writePhone = [&] {
        // Writes the phone alone, so the other station's name is not at risk from the write
        // itself; the save is refused because the row no longer matches what was opened.
        screen->execute(QStringLiteral("UPDATE M顧客 SET 電話 = '03-9999' WHERE コード = 1"));
    };
    other->execute(QStringLiteral("UPDATE M顧客 SET 名称 = '山田商事'"));
    const RowGuard g = Row_SaveIfUnchanged(
        *screen, opened, [&] { return values(*screen); }, writePhone);
    EXPECT_EQ(g.outcome, RowGuard::Changed);
    EXPECT_EQ(g.changed, QStringList{QStringLiteral("名称")});
    EXPECT_EQ(read(*other)->電話, QStringLiteral("03-1111"));

    // After a refusal the row is read again and the same write goes through, so the refused
    // attempt leaves the connection fit for another save.
    const RowValues reopened = *values(*screen);
    EXPECT_EQ(Row_SaveIfUnchanged(
                  *screen, reopened, [&] { return values(*screen); }, writePhone)
                  .outcome,
              RowGuard::Saved);
    EXPECT_EQ(read(*other)->電話, QStringLiteral("03-9999"));
}

TEST_F(RowEditTest, ABookingCheckedInMeanwhileRefusesTheCorrectionOnTheWorkspace)
{
    YoyakuRec booking;
    booking.車両ID = CarA;
    booking.依頼者 = QStringLiteral("山田太郎");
    put(booking);
    const YoyakuRec opened = stored(booking);
    exec(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("UPDATE %T SET 入庫 = 1 WHERE 車両ID = ?"),
         {RegNo_Convert(CarA, 1)});
    YoyakuRec typed = opened;
    typed.メモ = QStringLiteral("代車希望");
    const QByteArray before = databases();
    // The same guard with the workspace in place of a single database, and the booking's own field
    // list deciding what is compared.
    const RowGuard g = Row_SaveIfUnchanged(
        DaoWs(), opened, Yoyaku_Fields(),
        [&]() -> std::optional<YoyakuRec> {
            // Starts from the typed record to have its key. The read then replaces the columns:
            // `changed` naming 入庫 alone shows that the typed メモ did not leak into the comparison.
            YoyakuRec now = typed;
            int msg = 0;
            const DbResult r = Yoyaku_Access(ModeRead, now, msg);
            // Only a missing row may become an empty result, which the guard takes as gone. Other
            // failures go to Write_Check, so that a read error is not mistaken for a deletion.
            if (r == DbNotFound)
                return std::nullopt;
            Write_Check(r);
            return now;
        },
        [&] { put(typed); });
    // Closed before the files are compared, so that the comparison sees them at rest.
    AllDB_Close();
    EXPECT_EQ(g.outcome, RowGuard::Changed);
    EXPECT_EQ(g.changed, QStringList{QStringLiteral("入庫")});
    EXPECT_EQ(databases(), before);
}

// ---- comparing stored values ---------------------------------------------------------------------------

struct SameCase {
    const char* name;
    QVariant a, b;
    bool same;
};

void PrintTo(const SameCase& c, std::ostream* os)
{
    *os << c.name;
}

class SameValueCases : public ::testing::TestWithParam<SameCase>
{
};

TEST_P(SameValueCases, ComparesAsTheColumnStoresThem)
{
    // Asked both ways round, since the answer must not depend on which side is the stored value.
    EXPECT_EQ(Row_SameValue(GetParam().a, GetParam().b), GetParam().same);
    EXPECT_EQ(Row_SameValue(GetParam().b, GetParam().a), GetParam().same);
}

// Numbers are compared by value across types, and 6.5 is exact in single precision, so the widened
// float equals the double. Null equals only null here, not an empty text or 0, so filling an empty
// column with either counts as a change. Half-width ｱ and full-width ア stay different: texts are
// not normalised first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SameValueCases,
    ::testing::Values(SameCase{"IntAndLong", QVariant(5), QVariant(qint64(5)), true},
                      SameCase{"IntAndDouble", QVariant(5), QVariant(5.0), true},
                      SameCase{"SingleAsStored", QVariant(double(6.5f)), QVariant(6.5), true},
                      SameCase{"OtherNumber", QVariant(5), QVariant(6), false},
                      SameCase{"NullAndNull", QVariant(), QVariant(), true},
                      SameCase{"NullAndEmptyText", QVariant(), QVariant(QStringLiteral("")), false},
                      SameCase{"NullAndZero", QVariant(), QVariant(0), false},
                      SameCase{"Texts", QVariant(QStringLiteral("ｱ")), QVariant(QStringLiteral("ｱ")), true},
                      SameCase{"TextsDiffer", QVariant(QStringLiteral("ｱ")), QVariant(QStringLiteral("ア")),
                               false},
                      SameCase{"Dates", QVariant(dao::zeroDate()), QVariant(dao::zeroDate()), true},
                      SameCase{"DatesDiffer", QVariant(dao::zeroDate()),
                               QVariant(QDateTime(QDate(2024, 6, 1), QTime(0, 0))), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lm::test
