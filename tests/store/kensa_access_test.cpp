// Kensa_Access on real SQLite files: which database holds a visit's row, what a round trip keeps, the
// modes over all five slots, and the faults the accessor must not have.

#include "kensa_fixture.h"

#include "base/run_state.h"
#include "platform/dao/dao_values.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "settings/prtinit_settings.h"
#include "store/kensa_access.h"
#include "store/kensa_codec.h"

#include <gtest/gtest.h>

#include <array>

#include <vector>

namespace lm::test
{
namespace
{

const QString CarA = QStringLiteral("品川　　 500 さ 1234");
const QString KeyA = QStringLiteral("1234品川　　500さ");
const QString CarB = QStringLiteral("練馬　　 300 あ   7");
const QString KeyB = QStringLiteral("   7練馬　　300あ");

// Passing settings explicitly keeps these tests independent of the loaded ini values. A noise
// format of 0 stores whole numbers and 1 keeps the decimal; kind 15 switches two of the lists to a
// single text.
KensaSettings settings(int kind = 0, int noise = 1)
{
    KensaSettings s;
    s.KirokuboKind = kind;
    s.音量書式 = noise;
    s.BrakeUnit = 1;
    s.OpacityInUse = 0;
    return s;
}

QDateTime day(int d)
{
    return QDateTime(QDate(2024, 5, d), QTime(0, 0));
}

// The stored row of `rec`'s vehicle and slot, read into a fresh record.
KensaRec readBack(const KensaRec& rec, const KensaSettings& s = settings())
{
    KensaRec back;
    back.車両ID = rec.車両ID;
    back.VisitSlot = rec.VisitSlot;
    int msg = -1;
    // EXPECT_EQ rather than ASSERT_EQ, because a fatal assertion can't be used in a function that
    // returns a value. After a failure the caller still gets a record to compare.
    EXPECT_EQ(Kensa_Access(0, back, msg, QString(), std::nullopt, s), 0) << "read back";
    return back;
}

// Sets the 68 input-timing markers, in column order, to first, first + 1, ... (mod 256).
void setTimings(KensaRec& r, int first)
{
    // Markers are found by column name and set through the field's own read, so their members
    // needn't be listed here. Starting at 204, the first 52 markers get 204 to 255 and the last 16
    // wrap round to 0 to 15.
    int n = first;
    for (const auto& f : Kensa_Fields(settings()))
        if (f.column.name.contains(QStringLiteral("入力タイミング")))
            f.read(r, QVariant(n++ % 256));
}

// A record with every member set to a value of its own: one-decimal pads and tyres below 100,
// flags 0-9, negative values where a member takes them, full-width spaces inside list elements.
KensaRec everyMemberSet()
{
    KensaRec r;
    r.車両ID = CarA;
    r.VisitSlot = 2;
    for (int s = 0; s < 2; ++s) {
        // Keeps the left and right brake values of the two stages apart: BT左[0][3] is 103,
        // BT右[0][3] is 113 and BT左[1][3] is 203, so a mixed-up stage, side or wheel shows.
        const int b = 100 * (s + 1);
        r.SST[s] = {-3.5f - s, 2.5f + s};
        for (int i = 0; i < 4; ++i) {
            r.BT左[s][i] = int16_t(b + i);
            r.BT右[s][i] = int16_t(b + 10 + i);
            r.BT差[s][i] = int16_t(-5 - i);
            r.HLT光度[s][i] = int16_t(150 + i + s);
            r.HLT左右[s][i] = -1.5f * float(i + 1);
            r.HLT上下[s][i] = 2.25f - float(i);
        }
        r.BT駐車[s] = int16_t(b + 50);
        r.BT分離[s] = int16_t(b + 60);
        r.SMT[s] = 38.5f + float(s);
        r.SMT表示灯[s] = 41.2f;
        r.CO[s] = 0.25f;
        r.HC[s] = int16_t(120 + s);
        r.黒煙値[s] = 12.5f;
        for (int i = 0; i < 3; ++i)
            r.DS[s][i] = 0.5f * float(i + 1 + s);
    }
    r.判定 = {0x15, int32_t(0xC0000155u)}; // bit 31 set in the completion stage
    r.測定キー = 0x5555;
    r.補助前照灯 = 2;
    r.指示針 = 1.5f;
    r.警音器 = 92.5f;
    r.定常騒音 = 71.3f;
    r.排気騒音 = 88.8f;
    r.黒煙濃度 = 15.5f;
    r.合否 = 0x6;
    r.入検目視 = QStringLiteral("ﾚ×Ａ△");
    r.整備結果 = QStringLiteral("ｺ ﾚ");
    r.完検目視 = QStringLiteral("ﾚﾚﾚ");
    r.特殊点検記号 = QStringLiteral("ﾚ×");
    // The empty name in the middle checks that クレーン keeps its position when an element before it
    // has no text.
    r.特殊点検名 = {QStringLiteral("架装　部"), QString(), QStringLiteral("クレーン")};
    r.その他点検記号 = QStringLiteral("ﾚﾚ×");
    for (int i = 0; i < 30; ++i)
        r.その他点検名[i] = i % 3 == 1 ? QString() : QStringLiteral("項目　%1").arg(i + 1);
    r.点検日 = day(1);
    r.整備日 = day(2);
    for (int i = 0; i < 8; ++i) {
        // Gives 0.1, 1.3, 2.5 and so on, all with one decimal because that is what the stored form
        // keeps.
        r.パッド残り[i] = float(i * 12 + 1) / 10.0f + 0.0f;
        r.パッド新品[i] = uint8_t(i % 10);
    }
    // 99.9 is the top of the range a pad value can be stored in; larger values are cut down to it.
    r.パッド残り[7] = 99.9f;
    for (int i = 0; i < 16; ++i) {
        // Runs from 0.0 and 6.1 up to 91.5 for the last tyre, so no two tyres share a value.
        r.タイヤ溝[i] = float(i * 61 % 1000) / 10.0f;
        // Steps through the digits 0, 7, 4, 1 and so on. The flags are stored as one digit apiece,
        // so they must stay within 0 to 9.
        r.タイヤ新品[i] = uint8_t((i * 7) % 10);
    }
    for (int i = 0; i < 10; ++i)
        r.ブレーキロック[i] = uint8_t(9 - i);
    r.黒煙1回目 = 10.5f;
    r.黒煙2回目 = 11.5f;
    r.黒煙3回目 = 12.5f;
    r.適合証交付番号 = 123456;
    r.適合証交付日 = day(3);
    r.標章交付有無 = 1;
    r.標章交付日 = day(4);
    r.最終検査申請日 = day(5);
    for (int i = 0; i < 7; ++i)
        r.アドバイス[i] = QStringLiteral("助言　%1").arg(i);
    r.完成検査日 = day(6);
    r.検査員氏名1 = QStringLiteral("検査　一郎");
    r.検査員氏名2 = QStringLiteral("検査二郎");
    r.検査員氏名3 = QStringLiteral("検査三郎");
    r.整備主任者 = QStringLiteral("主任");
    // Set to the opposite of what settings() gives, as is オパシ計測 below. If a read took these from
    // the settings instead of the row, the round trip would fail.
    r.ブレーキ単位 = 0;
    // Five blanks must come back as five blanks, not as an empty text.
    r.オパシ1回目 = {QStringLiteral("0.50"), QStringLiteral("     ")};
    r.オパシ2回目 = {QStringLiteral("0.60"), QStringLiteral("0.61")};
    r.オパシ3回目 = {QStringLiteral("0.70"), QStringLiteral("0.71")};
    r.オパシ平均 = {QStringLiteral("0.60"), QStringLiteral("0.66")};
    r.オパシ計測 = 1;
    r.オパシ視認 = {1, 0};
    r.Wタイヤ = {0, 1, 1, 0};
    r.BT総和判定種別 = 2;
    r.HLT_OVS = {1, 0, 9, 1};
    r.SMT走行テスト識別 = {0, 1};
    // One text has a CR LF break and the other a bare LF. Both must return as they were, though
    // the first is stored with the word vbNewLine in place of its break.
    r.SMT走行テスト内容 = {QStringLiteral("一行\r\n二行"), QStringLiteral("A\nB")};
    r.右灯高さ = 65.5f;
    r.左灯高さ = 66.5f;
    r.H測定不可 = 1;
    r.一人車検 = 1;
    r.H測定不可視認チェック = 1;
    r.OBD診断入検目視 = QStringLiteral("ﾚﾚ");
    r.OBD診断整備結果 = QStringLiteral("×");
    setTimings(r, 0);
    return r;
}

// Full-width spaces in list elements come back half-width.
KensaRec asStored(KensaRec r)
{
    // Just the three caret-separated lists change. Plain texts such as 検査員氏名1 keep their
    // full-width space and are compared as written.
    for (QString& s : r.特殊点検名)
        s.replace(u'　', u' ');
    for (QString& s : r.その他点検名)
        s.replace(u'　', u' ');
    for (QString& s : r.アドバイス)
        s.replace(u'　', u' ');
    return r;
}

// Compares column by column, so a failure names the column.
void expectSameColumns(const KensaRec& expected, const KensaRec& actual, const KensaSettings& s)
{
    // Both sides go through the field's write, so two values with the same stored form count as
    // equal here. The round-trip test therefore compares the whole records as well.
    for (const auto& f : Kensa_Fields(s))
        EXPECT_EQ(f.write(actual), f.write(expected)) << f.column.name.toStdString();
    EXPECT_EQ(actual.車両ID, expected.車両ID);
    EXPECT_EQ(actual.VisitSlot, expected.VisitSlot);
}

class KensaAccess : public JobDbFolder
{
};

// The messages shown so far, for failure output.
std::string shown(const ScriptedPrompter& p)
{
    QString out;
    for (const auto& m : p.asked)
        out += QStringLiteral("[%1] %2\n").arg(m.title, m.text);
    return out.toStdString();
}

TEST_F(KensaAccess, RoundTripKeepsEveryMember)
{
    const KensaSettings s = settings(0, 1);
    KensaRec written = everyMemberSet();
    int msg = -1;
    ASSERT_EQ(Kensa_Access(1, written, msg, QString(), std::nullopt, s), 0);
    EXPECT_EQ(written, everyMemberSet()); // the write leaves the caller's record alone

    KensaRec read;
    // Key and slot are all that is set before the read, so the other values can have come from
    // nowhere but the row.
    read.車両ID = CarA;
    read.VisitSlot = 2;
    ASSERT_EQ(Kensa_Access(0, read, msg, QString(), std::nullopt, s), 0);
    const KensaRec expected = asStored(everyMemberSet());
    // The column comparison comes first because it names the column that differs; the record
    // comparison after it also catches what the stored form would hide.
    expectSameColumns(expected, read, s);
    EXPECT_EQ(read, expected);
    // CarA is not on the board in this test, so its row belongs in 各種データ and not in インデックス.
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("各種データ"));
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("F検査"));
    EXPECT_TRUE(prompter.asked.isEmpty()) << shown(prompter);
}

TEST_F(KensaAccess, EveryInputTimingValueRoundTrips)
{
    // Four records of 68 markers each cover every value from 0 to 255.
    for (int first = 0; first < 256; first += 68) {
        // The four records share a vehicle and a slot, so from the second pass on the write
        // updates the row left by the pass before.
        KensaRec rec = everyMemberSet();
        setTimings(rec, first);
        int msg = -1;
        ASSERT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, settings()), 0);
        const KensaRec back = readBack(rec);
        EXPECT_EQ(back.特殊構造点検項目③入力タイミング, rec.特殊構造点検項目③入力タイミング);
        EXPECT_EQ(back, asStored(rec)) << "markers from " << first;
    }
}

TEST_F(KensaAccess, StoredFormsOfTheListColumns)
{
    KensaRec rec = everyMemberSet();
    int msg = -1;
    ASSERT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, settings(0, 1)), 0);
    const QString row = KeyA + QStringLiteral("2");
    // A caret closes each element, also an empty one, so three names always give three carets and
    // the empty middle name shows as two in a row.
    EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("F検査"), row, QStringLiteral("特殊点検名")).toString(),
              QStringLiteral("架装 部^^クレーン^"));
    EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("F検査"), row, QStringLiteral("Wタイヤ")).toString(),
              QStringLiteral("0110"));
    EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("F検査"), row, QStringLiteral("前_SMT走行テスト内容"))
                  .toString(),
              QStringLiteral("一行vbNewLine二行"));
    // The column is signed: 0xC0000155 is stored as -1073741483, and bit 31 survives as the sign.
    EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("F検査"), row, QStringLiteral("完_判定")).toLongLong(),
              qint64(int32_t(0xC0000155u)));
}

TEST_F(KensaAccess, ListsSavedAgainOverTheirRowAreStoredAsTheRecordHoldsThem)
{
    // One row saved again and again by the same writer, its names list changed each time (longer,
    // shorter, as it was, a caret and an ideographic space in a name, every name empty): each save stores
    // the list as the record holds it then, and the other lists stay as stored.
    struct Case {
        const char* what;
        std::array<QString, 3> names;
        QString stored;
    };
    // The order matters, since each case is saved over the row the one before left. "as it was"
    // repeats the list just stored, and the last case grows the list again after all names were
    // empty. A caret inside a name is stored full-width, because a plain one would end the element
    // early.
    const std::vector<Case> cases{
        {"longer",
         {QStringLiteral("架装部の長い名前です"), QStringLiteral("二"), QStringLiteral("三")},
         QStringLiteral("架装部の長い名前です^二^三^")},
        {"shorter", {QStringLiteral("短"), QString(), QString()}, QStringLiteral("短^^^")},
        {"as it was", {QStringLiteral("短"), QString(), QString()}, QStringLiteral("短^^^")},
        {"a caret and a space",
         {QStringLiteral("a^b"), QString(), QStringLiteral("　c")},
         QStringLiteral("a＾b^^ c^")},
        {"every name empty", {QString(), QString(), QString()}, QStringLiteral("^^^")},
        {"longer again",
         {QStringLiteral("クレーン"), QStringLiteral("架装　部"), QStringLiteral("ダンプ")},
         QStringLiteral("クレーン^架装 部^ダンプ^")},
    };
    const KensaSettings s = settings(0, 1);
    KensaRec rec = everyMemberSet();
    int msg = -1;
    ASSERT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, s), 0);
    const QString row = KeyA + QStringLiteral("2");
    // Taken once after the first save, then compared after each later one. Its actual text is
    // checked at the end, so an advice list that was wrong from the start can't pass by merely
    // staying the same.
    const QString advice =
        cell(dbname::Kakushu, QStringLiteral("F検査"), row, QStringLiteral("アドバイス")).toString();
    for (const Case& c : cases) {
        // Nothing else in the record changes between saves, so a difference in another list would
        // come from the save itself.
        rec.特殊点検名 = c.names;
        ASSERT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, s), 0) << c.what;
        EXPECT_EQ(
            cell(dbname::Kakushu, QStringLiteral("F検査"), row, QStringLiteral("特殊点検名")).toString(),
            c.stored)
            << c.what;
        EXPECT_EQ(
            cell(dbname::Kakushu, QStringLiteral("F検査"), row, QStringLiteral("アドバイス")).toString(),
            advice)
            << c.what;
    }
    EXPECT_EQ(advice, QStringLiteral("助言 0^助言 1^助言 2^助言 3^助言 4^助言 5^助言 6^"));
}

TEST_F(KensaAccess, NoiseFormatZeroStoresWholeNumbers)
{
    KensaRec rec = everyMemberSet();
    int msg = -1;
    // The same format is used for the write and the read. It rounds 92.5 to 92, 71.3 to 71 and
    // 88.8 to 89, while 指示針 would turn from 1.5 into 2 if it were wrongly treated as a noise
    // value.
    ASSERT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, settings(0, 0)), 0);
    const KensaRec back = readBack(rec, settings(0, 0));
    EXPECT_EQ(back.警音器, 92.0f); // 92.5: half to even
    EXPECT_EQ(back.定常騒音, 71.0f);
    EXPECT_EQ(back.排気騒音, 89.0f);
    EXPECT_EQ(back.指示針, 1.5f); // not a noise value
}

TEST_F(KensaAccess, KindFifteenKeepsElementZeroOfTheSingleTextLists)
{
    const KensaSettings s15 = settings(15, 1);
    KensaRec rec = everyMemberSet();
    // The caret and outer blanks make the two directions differ: the text is stored exactly as
    // given, but reading it back drops both and yields 前後.
    rec.アドバイス[0] = QStringLiteral(" 前^後 ");
    int msg = -1;
    ASSERT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, s15), 0);
    EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("F検査"), KeyA + QStringLiteral("2"),
                   QStringLiteral("アドバイス"))
                  .toString(),
              QStringLiteral(" 前^後 "));

    const KensaRec back = readBack(rec, s15);
    EXPECT_EQ(back.アドバイス[0], QStringLiteral("前後"));
    // The full-width space survives here because the name is stored as a single text; the
    // caret-list form would have made it half-width.
    EXPECT_EQ(back.特殊点検名[0], QStringLiteral("架装　部"));
    // Elements 1 to 6 have no place in the single text, so what the record held there is gone
    // after a save and a read.
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(back.アドバイス[i], QString()) << i;
    EXPECT_EQ(back.特殊点検名[2], QString());
    // その他点検名 stays a caret list under every kind.
    EXPECT_EQ(back.その他点検名[29], QStringLiteral("項目 30"));
}

TEST_F(KensaAccess, MissingRowReadsAsTheClearedRecord)
{
    // Starts full, so that anything the missing-row read fails to clear stays visible.
    KensaRec rec = everyMemberSet();
    KensaSettings s = settings();
    s.BrakeUnit = 1;
    s.OpacityInUse = 1;
    // With no not-found flag given, this value decides about the message: 0 keeps the read silent,
    // and -1 further down makes the same read report the missing vehicle.
    int msg = 0;
    EXPECT_EQ(Kensa_Access(0, rec, msg, QString(), std::nullopt, s), 4);
    EXPECT_TRUE(prompter.asked.isEmpty()) << shown(prompter);
    EXPECT_EQ(rec.車両ID, CarA);
    EXPECT_EQ(rec.VisitSlot, 2);
    // 255 is what a marker holds after clearing, so a cleared marker is not 0.
    EXPECT_EQ(rec.特殊構造点検記号③入力タイミング, 255);
    EXPECT_EQ(rec.タイヤ入力タイミング, 255);
    EXPECT_EQ(rec.完成検査日, dao::zeroDate());
    // The record held 0 before the read; the 1 comes from BrakeUnit in the settings, which
    // clearing applies.
    EXPECT_EQ(rec.ブレーキ単位, 1);
    EXPECT_EQ(rec.オパシ計測, 1);
    EXPECT_EQ(rec.SST[1][0], 0.0f);

    msg = -1;
    EXPECT_EQ(Kensa_Access(0, rec, msg, QString(), std::nullopt, s), 4);
    ASSERT_EQ(prompter.asked.size(), 1) << shown(prompter);
    EXPECT_EQ(prompter.last().text, CarA + QStringLiteral("が見つかりません｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("F検査エラー"));
}

TEST_F(KensaAccess, NullColumnsLeaveClearedValues)
{
    // Apart from the key, the columns of this row are Null. The record read into it starts full,
    // so a Null must reset its member and not just be skipped.
    exec(dbname::Kakushu, QStringLiteral("F検査"), QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
         {KeyA + QStringLiteral("3")});
    KensaRec rec = everyMemberSet();
    rec.VisitSlot = 3;
    int msg = -1;
    ASSERT_EQ(Kensa_Access(0, rec, msg, QString(), std::nullopt, settings()), 0);
    KensaRec cleared;
    cleared.車両ID = CarA;
    cleared.VisitSlot = 3;
    Kensa_Clear(cleared, settings());
    EXPECT_EQ(rec, cleared);
}

TEST_F(KensaAccess, ClearLeavesEveryMemberButTheKeyAsAFreshRecordHoldsIt)
{
    // A record holding a value in every member, cleared under each setting of the two members the
    // settings give: the key stays, every other member is as a record never read holds it, every text
    // a null text.
    for (const int brakeUnit : {0, 1})
        for (const int opacity : {0, 1}) {
            KensaSettings s = settings();
            s.BrakeUnit = brakeUnit;
            s.OpacityInUse = opacity;
            KensaRec rec = everyMemberSet();
            Kensa_Clear(rec, s);
            KensaRec fresh;
            fresh.車両ID = CarA;
            fresh.VisitSlot = 2;
            // A newly constructed record doesn't hold dao::zeroDate() in its dates, while a
            // cleared one does, so the expected record is given them by hand.
            for (QDateTime* d : {&fresh.点検日, &fresh.整備日, &fresh.適合証交付日, &fresh.標章交付日,
                                 &fresh.最終検査申請日, &fresh.完成検査日})
                *d = dao::zeroDate();
            fresh.ブレーキ単位 = uint8_t(brakeUnit);
            fresh.オパシ計測 = uint8_t(opacity);
            EXPECT_EQ(rec, fresh) << brakeUnit << " " << opacity;
            // QString's == treats a null text and an empty one as equal, so the record comparison
            // above can't tell them apart. This samples single texts and the ends of the lists for
            // null itself.
            for (const QString* text :
                 {&rec.入検目視, &rec.特殊点検名[0], &rec.その他点検名[29], &rec.アドバイス[6],
                  &rec.オパシ平均[1], &rec.SMT走行テスト内容[1], &rec.OBD診断整備結果})
                EXPECT_TRUE(text->isNull());
        }
}

// Whether each text member of a record is a null text, in the record's order.
std::vector<bool> nullTexts(const KensaRec& r)
{
    // Used next to the record comparison, which can't see a null text turned into an empty one. A
    // text member added to the record needs adding here too.
    std::vector<bool> out;
    const auto add = [&](const QString& t) { out.push_back(t.isNull()); };
    for (const QString* t :
         {&r.入検目視, &r.整備結果, &r.完検目視, &r.特殊点検記号, &r.その他点検記号, &r.検査員氏名1,
          &r.検査員氏名2, &r.検査員氏名3, &r.整備主任者, &r.OBD診断入検目視, &r.OBD診断整備結果})
        add(*t);
    for (const auto* list :
         {&r.オパシ1回目, &r.オパシ2回目, &r.オパシ3回目, &r.オパシ平均, &r.SMT走行テスト内容})
        for (const QString& t : *list)
            add(t);
    for (const QString& t : r.特殊点検名)
        add(t);
    for (const QString& t : r.その他点検名)
        add(t);
    for (const QString& t : r.アドバイス)
        add(t);
    return out;
}

TEST_F(KensaAccess, ARecordReadAgainEndsAsAFreshRecordReadingTheSameRow)
{
    // Rows of the five slots: every member set; a few columns set and the rest Null; every column
    // Null; empty texts and lists; a Byte above 255 half-way through the row.
    for (const int kind : {0, kensa::SingleTextKirokuboKind}) {
        SCOPED_TRACE(kind);
        const KensaSettings s = settings(kind);
        // The second kind would otherwise meet the rows of the first, with the same keys.
        exec(dbname::Kakushu, QStringLiteral("F検査"), QStringLiteral("DELETE FROM %T"));
        KensaRec full = everyMemberSet();
        full.VisitSlot = 1;
        int msg = -1;
        ASSERT_EQ(Kensa_Access(1, full, msg, QString(), std::nullopt, s), 0);
        // Slot 2 mixes set and Null columns, so a reused record has to take some members from the
        // row and reset the others.
        exec(dbname::Kakushu, QStringLiteral("F検査"),
             QStringLiteral("INSERT INTO %T (車両ID, 入検目視, パッド残り, 特殊点検名, 前_SST1, "
                            "完_SMT走行テスト内容, タイヤ入力タイミング, 点検日) "
                            "VALUES (?, 'ﾚ', '025', 'A^^B^', 1.5, '一vbNewLine二', 3, ?)"),
             {KeyA + QStringLiteral("2"), dao::detail::dateText(day(7))});
        exec(dbname::Kakushu, QStringLiteral("F検査"), QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
             {KeyA + QStringLiteral("3")});
        // Slot 4 holds empty texts instead of Nulls, which may leave a member empty rather than
        // null; the null pattern has to match that of a fresh record as well.
        exec(dbname::Kakushu, QStringLiteral("F検査"),
             QStringLiteral("INSERT INTO %T (車両ID, 入検目視, 特殊点検名, その他点検名, アドバイス, "
                            "前_SMT走行テスト内容, パッド新品) VALUES (?, '', '', '^^', '', '', '')"),
             {KeyA + QStringLiteral("4")});
        // 300 doesn't fit the Byte member 標章交付有無, so reading slot 5 stops part-way with result 2.
        exec(
            dbname::Kakushu, QStringLiteral("F検査"),
            QStringLiteral("INSERT INTO %T (車両ID, 前_SST1, 入検目視, 標章交付有無, 完成検査日, アドバイス) "
                           "VALUES (?, 2.5, 'ﾚ', 300, ?, 'x^')"),
            {KeyA + QStringLiteral("5"), dao::detail::dateText(day(9))});
        const auto read = [&](KensaRec& rec, uint8_t slot) {
            rec.車両ID = CarA;
            rec.VisitSlot = slot;
            int shown = 0;
            return Kensa_Access(0, rec, shown, QString(), std::nullopt, s);
        };
        // Goes through all 25 ordered pairs of slots, including the same slot twice and a read
        // that follows the one that failed.
        for (uint8_t before = 1; before <= 5; ++before)
            for (uint8_t slot = 1; slot <= 5; ++slot) {
                KensaRec reused = everyMemberSet(), fresh;
                // The result is ignored on purpose: slot 5 fails by design, and what counts is the
                // state it leaves for the next read.
                read(reused, before);
                const int result = read(reused, slot);
                EXPECT_EQ(result, read(fresh, slot)) << int(before) << " then " << int(slot);
                EXPECT_EQ(result, slot == 5 ? 2 : 0) << int(slot);
                // This holds for slot 5 as well, so even a read that stops half-way must not leave
                // anything from the earlier row behind.
                EXPECT_EQ(reused, fresh) << int(before) << " then " << int(slot);
                EXPECT_EQ(nullTexts(reused), nullTexts(fresh)) << int(before) << " then " << int(slot);
            }
    }
}

TEST_F(KensaAccess, ShortListTextsReadLeniently)
{
    // These texts are shorter than a full list. Pads and tyres take three digits per element in
    // tenths, so '025' is one pad of 2.5; flags take one digit each, so '01' sets two of the four
    // tyres and leaves the rest 0.
    exec(dbname::Kakushu, QStringLiteral("F検査"),
         QStringLiteral(
             "INSERT INTO %T (車両ID, パッド残り, パッド新品, ブレーキロック, Wタイヤ, HLT_OVS, タイヤ溝, "
             "特殊点検名) VALUES (?, '025', '', '1', '01', '', '12', 'X^Y')"),
         {KeyA + QStringLiteral("1")});
    KensaRec rec;
    rec.車両ID = CarA;
    rec.VisitSlot = 1;
    int msg = -1;
    ASSERT_EQ(Kensa_Access(0, rec, msg, QString(), std::nullopt, settings()), 0);
    EXPECT_EQ(rec.パッド残り[0], 2.5f);
    EXPECT_EQ(rec.パッド残り[1], 0.0f);
    EXPECT_EQ(rec.パッド新品, (std::array<uint8_t, 8>{}));
    EXPECT_EQ(rec.ブレーキロック[0], 1);
    EXPECT_EQ(rec.ブレーキロック[1], 0);
    EXPECT_EQ(rec.Wタイヤ, (std::array<uint8_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(rec.HLT_OVS, (std::array<uint8_t, 4>{}));
    // Two digits are still read as tenths: '12' gives 1.2.
    EXPECT_EQ(rec.タイヤ溝[0], 1.2f);
    EXPECT_EQ(rec.特殊点検名[0], QStringLiteral("X"));
    // Y has no caret after it, so it doesn't count as an element and the second name stays empty.
    EXPECT_EQ(rec.特殊点検名[1], QString());
    EXPECT_TRUE(prompter.asked.isEmpty()) << shown(prompter);
}

TEST_F(KensaAccess, UnencodableValuesAreClampedWithoutShiftingLaterElements)
{
    KensaRec rec;
    rec.車両ID = CarA;
    rec.VisitSlot = 1;
    // Pads are stored at a fixed width, so a value too wide or a minus sign would push the later
    // ones out of place. 120 is stored as 99.9 and -3 as 0, and the 4.5 behind them must still be
    // read as the third pad.
    rec.パッド残り = {120.0f, -3.0f, 4.5f, 0, 0, 0, 0, 0};
    // One digit per lock: 12 becomes 9, and the 7 at the far end shows that nothing moved.
    rec.ブレーキロック = {12, 1, 0, 0, 0, 0, 0, 0, 0, 7};
    rec.アドバイス = {QStringLiteral("a^b"), QStringLiteral("c"), {}, {}, {}, {}, QStringLiteral("g")};
    int msg = -1;
    ASSERT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, settings()), 0);
    const KensaRec back = readBack(rec);
    EXPECT_EQ(back.パッド残り[0], 99.9f);
    EXPECT_EQ(back.パッド残り[1], 0.0f);
    EXPECT_EQ(back.パッド残り[2], 4.5f);
    EXPECT_EQ(back.ブレーキロック[0], 9);
    EXPECT_EQ(back.ブレーキロック[1], 1);
    EXPECT_EQ(back.ブレーキロック[9], 7);
    EXPECT_EQ(back.アドバイス[0], QStringLiteral("a＾b"));
    EXPECT_EQ(back.アドバイス[1], QStringLiteral("c"));
    EXPECT_EQ(back.アドバイス[6], QStringLiteral("g"));
}

TEST_F(KensaAccess, ValueThatDoesNotFitItsMemberEndsTheReadAsTableError)
{
    // The three columns are a value that fits, one that is too large for its Byte member, and a
    // valid date that stands after it in the read order.
    exec(dbname::Kakushu, QStringLiteral("F検査"),
         QStringLiteral("INSERT INTO %T (車両ID, 前_SST1, 標章交付有無, 完成検査日) VALUES (?, 1.5, 300, ?)"),
         {KeyA + QStringLiteral("1"), day(9)});
    KensaRec rec;
    rec.車両ID = CarA;
    rec.VisitSlot = 1;
    int msg = -1;
    // The call reports a table error but still hands back the part it had read, so a caller must
    // go by the result and not by whether the record looks filled.
    EXPECT_EQ(Kensa_Access(0, rec, msg, QString(), std::nullopt, settings()), 2);
    EXPECT_EQ(rec.SST[0][0], 1.5f);             // read before the failing column
    EXPECT_EQ(rec.完成検査日, dao::zeroDate()); // after it: cleared
    ASSERT_EQ(prompter.asked.size(), 1) << shown(prompter);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[F検査]が開けません｡\r\n作業を中断します｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("各種データ データベース"));
}

// Which file a mode-1 write lands in, and with which values.
struct PlaceCase {
    // Becomes part of the test's name, so it may hold nothing but letters, digits and underscores,
    // which GoogleTest requires.
    const char* name;
    // -1 turns the index database on and 0 turns it off.
    int useIndexDb;
    // When true, the vehicle is put on the board with visit 2 as its current one.
    bool onBoard;
    uint8_t slot;
    const char* expectedDb;
};

class KensaPlace : public JobDbFolder, public ::testing::WithParamInterface<PlaceCase>
{
};

TEST_P(KensaPlace, WriteAddsTheCallersValuesInTheChosenDatabase)
{
    const PlaceCase& c = GetParam();
    if (c.onBoard)
        putOnBoard(CarA, 2);
    storeState().UseIndexDB = c.useIndexDb;
    KensaRec rec = everyMemberSet();
    rec.VisitSlot = c.slot;
    int msg = -1;
    ASSERT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, settings()), 0);
    const QString expected = QString::fromUtf8(c.expectedDb);
    // The database that must stay empty, so a write that landed in both would fail too.
    const QString other = expected == dbname::Index ? dbname::Kakushu : dbname::Index;
    const QString row = KeyA + QString::number(c.slot);
    EXPECT_EQ(keys(expected, QStringLiteral("F検査")), QStringList{row});
    EXPECT_TRUE(keys(other, QStringLiteral("F検査")).isEmpty());
    EXPECT_EQ(storeState().AccDbName, expected);
    // The new row holds what the caller wrote, and the caller's record is untouched.
    EXPECT_EQ(cell(expected, QStringLiteral("F検査"), row, QStringLiteral("検査員氏名1")).toString(),
              QStringLiteral("検査　一郎"));
    EXPECT_EQ(rec.検査員氏名1, QStringLiteral("検査　一郎"));
}

// A row goes to インデックス when the vehicle is on the board, the slot is its current visit and the
// switch is on. The other three cases break one of these conditions each and end up in 各種データ.
INSTANTIATE_TEST_SUITE_P(Cases, KensaPlace,
                         ::testing::Values(PlaceCase{"CurrentVisitOnBoard", -1, true, 2, "インデックス"},
                                           PlaceCase{"OtherVisitOnBoard", -1, true, 3, "各種データ"},
                                           PlaceCase{"NotOnBoard", -1, false, 2, "各種データ"},
                                           PlaceCase{"IndexSwitchOff", 0, true, 2, "各種データ"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KensaAccess, UnknownModeChangesNothingAndReportsNotFound)
{
    KensaRec rec = everyMemberSet();
    int msg = -1;
    ASSERT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, settings()), 0);
    // A different inspector name makes an unwanted write visible, because the stored cell is
    // compared with the first name at the end.
    KensaRec other = rec;
    other.検査員氏名1 = QStringLiteral("別人");
    EXPECT_EQ(Kensa_Access(2, other, msg, QString(), 0, settings()), 4);
    EXPECT_TRUE(prompter.asked.isEmpty()) << shown(prompter); // not-found flag 0
    // The row exists, so the 4 comes from the mode, not from a missing key. Without the flag of 0,
    // the same answer now also shows a message.
    EXPECT_EQ(Kensa_Access(8, other, msg, QString(), std::nullopt, settings()), 4);
    EXPECT_EQ(prompter.asked.size(), 1) << shown(prompter);
    EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("F検査"), KeyA + QStringLiteral("2"),
                   QStringLiteral("検査員氏名1"))
                  .toString(),
              QStringLiteral("検査　一郎"));
}

TEST_F(KensaAccess, TableHeldByAnotherConnectionGivesLockedAndAborts)
{
    // The timeout is a static setting shared by the connections of this process, so it is saved
    // here and put back at the end. 50 ms keeps the wait for the held table short.
    const int savedTimeout = dao::Workspace::busyTimeoutMs();
    dao::Workspace::setBusyTimeoutMs(50);
    auto other = dao::Database::open(dbPath(dbname::Kakushu));
    dao::Transaction held = other->beginTrans();
    // SQLite allows one writer at a time, and this uncommitted insert makes the second connection
    // that writer until the rollback.
    other->execute(QStringLiteral("INSERT INTO %1 (車両ID) VALUES ('x')")
                       .arg(other->qualified(QStringLiteral("F検査"))));

    KensaRec rec = everyMemberSet();
    int msg = -1;
    EXPECT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, settings()), 9);
    ASSERT_EQ(prompter.asked.size(), 1) << shown(prompter);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("他の処理で[F検査]が使用されているため開けません｡\r\n作業を中断します｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("各種データ データベース"));
    // A locked table does more than return 9: it also raises the run-wide abort flag.
    EXPECT_TRUE(runState().WorkAbort);
    // The lock is released before the connection is closed.
    held.rollback();
    other->close();
    dao::Workspace::setBusyTimeoutMs(savedTimeout);
}

TEST_F(KensaAccess, DeleteOneSlot)
{
    KensaRec rec = everyMemberSet();
    int msg = -1;
    ASSERT_EQ(Kensa_Access(1, rec, msg, QString(), std::nullopt, settings()), 0);
    EXPECT_EQ(Kensa_Access(4, rec, msg, QString(), std::nullopt, settings()), 0);
    EXPECT_TRUE(keys(dbname::Kakushu, QStringLiteral("F検査")).isEmpty());
    // The row is already gone, so a second delete answers 4, and the flag of 0 asks for no
    // message.
    EXPECT_EQ(Kensa_Access(4, rec, msg, QString(), 0, settings()), 4);
}

// A vehicle on the board with its current visit (slot 3) in インデックス.mdb and slots 2 and 4 in
// 各種データ.mdb, plus another vehicle's row that must stay.
class KensaAllSlots : public JobDbFolder
{
protected:
    void SetUp() override
    {
        JobDbFolder::SetUp();
        putOnBoard(CarA, 3);
        addRow(dbname::Index, KeyA + QStringLiteral("3"));
        addRow(dbname::Kakushu, KeyA + QStringLiteral("2"));
        addRow(dbname::Kakushu, KeyA + QStringLiteral("4"));
        addRow(dbname::Kakushu, KeyB + QStringLiteral("2"));
    }
    // Inserts directly, because the accessor would pick the database itself, while these tests
    // need rows at chosen places.
    void addRow(const QString& db, const QString& rowId)
    {
        exec(db, QStringLiteral("F検査"), QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"), {rowId});
    }
    // Sets nothing but key and slot, which is enough for the modes that delete or rekey rows.
    KensaRec recordOf(const QString& car, uint8_t slot)
    {
        KensaRec r;
        r.車両ID = car;
        r.VisitSlot = slot;
        return r;
    }
};

TEST_F(KensaAllSlots, DeleteAllReachesBothDatabasesWhateverTheSlot)
{
    // No row exists for slot 1. Mode 5 goes by the vehicle alone, so it must still remove slots 2,
    // 3 and 4 and leave the other vehicle's row in place.
    KensaRec rec = recordOf(CarA, 1); // not the current visit
    int msg = -1;
    EXPECT_EQ(Kensa_Access(5, rec, msg, QString(), std::nullopt, settings()), 0);
    EXPECT_TRUE(keys(dbname::Index, QStringLiteral("F検査")).isEmpty());
    EXPECT_EQ(keys(dbname::Kakushu, QStringLiteral("F検査")), QStringList{KeyB + QStringLiteral("2")});

    // With nothing left to delete the answer is 4, but no message appears although msg is -1,
    // unlike a read of a missing row.
    EXPECT_EQ(Kensa_Access(5, rec, msg, QString(), std::nullopt, settings()), 4);
    EXPECT_TRUE(prompter.asked.isEmpty()) << shown(prompter);
}

TEST_F(KensaAllSlots, RekeyMovesEverySlotInBothDatabases)
{
    KensaRec rec = recordOf(CarA, 3);
    int msg = -1;
    const QString newCar = QStringLiteral("横浜　　 330 ら 9999");
    const QString newKey = QStringLiteral("9999横浜　　330ら");
    EXPECT_EQ(Kensa_Access(6, rec, msg, newCar, std::nullopt, settings()), 0);
    EXPECT_EQ(keys(dbname::Index, QStringLiteral("F検査")), QStringList{newKey + QStringLiteral("3")});
    EXPECT_EQ(keys(dbname::Kakushu, QStringLiteral("F検査")),
              (QStringList{KeyB + QStringLiteral("2"), newKey + QStringLiteral("2"),
                           newKey + QStringLiteral("4")}));
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("各種データ"));

    KensaRec none = recordOf(CarB, 5);
    exec(dbname::Kakushu, QStringLiteral("F検査"), QStringLiteral("DELETE FROM %T"));
    // A rekey that finds no row for the vehicle still returns 0, whereas deleting all slots of
    // such a vehicle returns 4.
    EXPECT_EQ(Kensa_Access(6, none, msg, newCar, std::nullopt, settings()), 0);
}

TEST_F(KensaAllSlots, RekeyFailingInTheSecondDatabaseLeavesBothUnchanged)
{
    // Makes any update of this table in 各種データ fail, so the rekey breaks off there while インデックス has
    // a row to rename as well.
    exec(dbname::Kakushu, QStringLiteral("F検査"),
         QStringLiteral(
             "CREATE TRIGGER stop_rekey BEFORE UPDATE ON \"F検査\" BEGIN SELECT RAISE(ABORT, 'held'); END"));
    // Both key lists are taken before the attempt, since the rekey has to take effect in both
    // databases or in neither.
    const QStringList indexBefore = keys(dbname::Index, QStringLiteral("F検査"));
    const QStringList kakushuBefore = keys(dbname::Kakushu, QStringLiteral("F検査"));
    KensaRec rec = recordOf(CarA, 3);
    int msg = -1;
    EXPECT_EQ(Kensa_Access(6, rec, msg, QStringLiteral("横浜　　 330 ら 9999"), std::nullopt, settings()), 2);
    // Closes the accessor's connections first, so the comparison sees what the files hold and not
    // a change still open in a transaction.
    AllDB_Close();
    EXPECT_EQ(keys(dbname::Index, QStringLiteral("F検査")), indexBefore);
    EXPECT_EQ(keys(dbname::Kakushu, QStringLiteral("F検査")), kakushuBefore);
    ASSERT_EQ(prompter.asked.size(), 1) << shown(prompter);
    EXPECT_EQ(prompter.last().title, QStringLiteral("各種データ データベース"));
}

TEST(KensaSchema, MeasurementColumnsStandAtTheirPositions)
{
    const schema::Table t = Kensa_TableDecl();
    ASSERT_EQ(t.columns.size(), 205);
    EXPECT_EQ(t.columns[0].name, QStringLiteral("車両ID"));
    EXPECT_EQ(t.columns[1].name, QStringLiteral("前_SST1"));
    // The two stages repeat the same layout 34 columns apart: 前_SST1 is at 1 and 完_SST1 at 35,
    // 前_判定 at 34 and 完_判定 at 68. A column inserted in one stage alone would break these positions.
    EXPECT_EQ(t.columns[34].name, QStringLiteral("前_判定"));
    EXPECT_EQ(t.columns[35].name, QStringLiteral("完_SST1"));
    EXPECT_EQ(t.columns[56].name, QStringLiteral("完_HLT光度1"));
    EXPECT_EQ(t.columns[68].name, QStringLiteral("完_判定"));
    EXPECT_EQ(t.columns[69].name, QStringLiteral("測定キー"));
    EXPECT_EQ(t.columns[204].name, QStringLiteral("OBD診断整備結果"));
    QStringList names;
    for (const auto& c : t.columns)
        names << c.name;
    // removeDuplicates returns how many entries it took out, so 0 means that no column name occurs
    // twice.
    EXPECT_EQ(names.removeDuplicates(), 0);
}

TEST_F(KensaAccess, DefaultSettingsAreTheLoadedOnes)
{
    // Starts from reset settings, so values left by another test can't decide the outcome.
    settings::mesIni().reset();
    settings::prtIni().reset();
    settings::mesIni().SoundFormat = 0;
    settings::mesIni().BrakeUnit = 0;
    settings::mesIni().OpacityInstalled = 1;
    // This entry supplies the kind, and 15 selects the single-text form checked below through
    // アドバイス[1].
    settings::prtIni().cond1.I[0] = 15;
    KensaRec rec = everyMemberSet();
    int msg = -1;
    // Called without a settings argument, so the accessor has to take them from the ini values set
    // above.
    ASSERT_EQ(Kensa_Access(1, rec, msg), 0);
    KensaRec back;
    back.車両ID = CarA;
    back.VisitSlot = 2;
    ASSERT_EQ(Kensa_Access(0, back, msg), 0);
    EXPECT_EQ(back.警音器, 92.0f);
    EXPECT_EQ(back.アドバイス[1], QString()); // single text: element 0 only

    // Slot 5 has no row, so the read returns a cleared record. Its brake unit of 0 and opacity of
    // 1 must be the ones just set in mesIni().
    KensaRec missing;
    missing.車両ID = CarA;
    missing.VisitSlot = 5;
    EXPECT_EQ(Kensa_Access(0, missing, msg, QString(), 0), 4);
    EXPECT_EQ(missing.ブレーキ単位, 0);
    EXPECT_EQ(missing.オパシ計測, 1);
    // These settings are shared with the rest of the test program, so they are reset before the
    // test ends.
    settings::mesIni().reset();
    settings::prtIni().reset();
}

} // namespace
} // namespace lm::test
