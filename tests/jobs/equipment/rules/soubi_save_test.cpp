// Saving the equipment: the car-model codes and the step bit in one transaction with the bits of other
// workstations kept, nothing stored when a table is in use (and a repeat storing what one save stores),
// and a set pattern's marks, part links, work lines and handheld frame area.
#include "jobs/equipment/equipment_fixture.h"
#include "jobs/equipment/soubi_pattern.h"
#include "jobs/equipment/soubi_save.h"
#include "platform/codepage/codepage.h"
#include "print/marks.h"
#include "store/car_model_master.h"
#include "support/stored_row.h"

namespace lm::test
{
namespace
{

using namespace soubi;
namespace p1 = print::prog1;

class SoubiSave : public EquipmentTest
{
};

TEST_F(SoubiSave, RegisterStoresTheCodesAndItsBitKeepingOthers)
{
    addJob(0, p1::Registered);
    SoubiState s = opened();
    confirmAll(s);
    ASSERT_TRUE(Soubi_SetCode(s.code[FLamps], QStringLiteral("前照灯数"), 1));
    ASSERT_TRUE(Soubi_SetCode(s.code[FSeparate], QStringLiteral("分離"), 0));
    s.num[NMileage] = 43000;
    // Another workstation records measurement keys while the screen is open.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = 進捗状況1 | 256"));
    ASSERT_EQ(Soubi_Save(s, false, 0), SaveResult::Saved);
    EXPECT_EQ(flags1(), p1::Registered | p1::Equipment | p1::MeasureKeys);
    const ShashuRec m = storedModel();
    EXPECT_EQ(m.・前照灯数, 1);
    EXPECT_EQ(m.・分離, 0);
    SharyoRec v;
    v.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Sharyo_Access(ModeRead, v, msg), DbOk);
    EXPECT_EQ(v.走行距離[1], 43000);
    EXPECT_EQ(v.走行距離[0], 43000);
}

TEST_F(SoubiSave, TheRowsAndTheCarModelMasterKeepWhatAnotherStationStoredMeanwhile)
{
    addJob(0, p1::Registered);
    exec(dbname::Index, QStringLiteral("F車両"),
         QStringLiteral("UPDATE %T SET 車種DB = 'ルメスタ自動車', 型式指定 = '12345', 類別区分 = '0001'"));
    // The shared master row of the model, as the shop keeps it for every vehicle of the model.
    CarModelRec master;
    master.型式指定 = QStringLiteral("12345");
    master.類別区分 = QStringLiteral("0001");
    master.車両重量 = 1200;
    master.通称名 = QStringLiteral("マスター通称");
    int msg = 0;
    ASSERT_EQ(CarModel_Lookup(CarModelWrite, master, msg, QStringLiteral("ルメスタ自動車")), DbOk);
    SoubiState s = opened();
    confirmAll(s);
    ASSERT_TRUE(Soubi_SetCode(s.code[FLamps], QStringLiteral("前照灯数"), 1));
    // Meanwhile, on another workstation: the certificate, the expiry, the requester, the vehicle's weight.
    exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 適合証交付番号 = 4242"));
    exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 車検満了日 = ?"),
         {QDateTime(QDate(2027, 3, 31), QTime())});
    exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("UPDATE %T SET 依頼者 = '他端末の依頼者'"));
    exec(dbname::Index, QStringLiteral("F車種"), QStringLiteral("UPDATE %T SET 車両重量 = 1350"));
    ASSERT_EQ(Soubi_Save(s, false, 0), SaveResult::Saved);
    EXPECT_EQ(storedKensa().適合証交付番号, 4242);
    const auto v = test::StoredRowOf<SharyoRec>(CarA);
    const auto c = test::StoredRowOf<KokyakuRec>(CarA);
    EXPECT_EQ(v.車検満了日.date(), QDate(2027, 3, 31));
    EXPECT_EQ(c.依頼者, QStringLiteral("他端末の依頼者"));
    const ShashuRec own = storedModel();
    EXPECT_EQ(own.車両重量, 1350);
    EXPECT_EQ(own.・前照灯数, 1) << "the screen's own column";
    CarModelRec m;
    m.型式指定 = QStringLiteral("12345");
    m.類別区分 = QStringLiteral("0001");
    ASSERT_EQ(CarModel_Lookup(CarModelRead, m, msg, QStringLiteral("ルメスタ自動車")), DbOk);
    AllDB_Close();
    EXPECT_EQ(m.・前照灯数, 1) << "the master follows the equipment";
    EXPECT_EQ(m.車両重量, 1200) << "and keeps every other column";
    EXPECT_EQ(m.通称名, QStringLiteral("マスター通称"));
}

// The mileage box shows the last mileage and writes the visit's; the lamp height boxes show the model's
// and write the visit's inspection row: what they showed is the screen's proposal. Left alone, it is
// written where the row still stores what the screen opened on; a value another workstation stored there
// meanwhile stays.
TEST_F(SoubiSave, TheMileageAndLampHeightsLeftAloneKeepTheVisitsValuesAnotherStationStored)
{
    addJob(0, p1::Registered);
    for (const bool meanwhile : {true, false}) {
        SCOPED_TRACE(meanwhile ? "changed elsewhere" : "not changed elsewhere");
        exec(dbname::Index, QStringLiteral("F車両"),
             QStringLiteral("UPDATE %T SET 最終走行距離 = 42000, 走行距離1 = 41000"));
        exec(dbname::Index, QStringLiteral("F検査"),
             QStringLiteral("UPDATE %T SET 右灯高さ = 0, 左灯高さ = 0"));
        editModel([](ShashuRec& m) { m.右灯高さ = m.左灯高さ = 70; });
        SoubiState s = opened();
        confirmAll(s);
        ASSERT_EQ(s.num[NMileage], 42000);
        ASSERT_EQ(s.num[NRight], 70);
        const int lamps = meanwhile ? 1 : 0;
        ASSERT_TRUE(Soubi_SetCode(s.code[FLamps], QStringLiteral("前照灯数"), lamps));
        if (meanwhile) {
            exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 走行距離1 = 41500"));
            exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 右灯高さ = 65"));
        }
        ASSERT_EQ(Soubi_Save(s, false, 0), SaveResult::Saved);
        const auto v = test::StoredRowOf<SharyoRec>(CarA);
        EXPECT_EQ(v.走行距離[1], meanwhile ? 41500 : 42000);
        EXPECT_EQ(storedKensa().右灯高さ, meanwhile ? 65.0f : 70.0f);
        EXPECT_EQ(storedKensa().左灯高さ, 70.0f);
        EXPECT_EQ(storedModel().・前照灯数, lamps) << "the clerk's change";
    }
}

TEST_F(SoubiSave, ALockedTableStoresNothingAndARepeatStoresWhatOneSaveStores)
{
    addJob(0, p1::Registered);
    SoubiState s = opened();
    ASSERT_TRUE(Soubi_SetCode(s.code[FLamps], QStringLiteral("前照灯数"), 1));
    const QByteArray before = databases();
    const IndexRec indexBefore = s.index;
    {
        WriteLock lock(dbFile(dbname::Index)); // the file the save writes
        EXPECT_EQ(Soubi_Save(s, false, 0), SaveResult::Locked);
    }
    EXPECT_EQ(databases(), before);
    EXPECT_EQ(s.index.進捗状況1, indexBefore.進捗状況1) << "the screen keeps its records";
    ASSERT_EQ(Soubi_Save(s, false, 0), SaveResult::Saved);
    const QByteArray once = databases();
    EXPECT_EQ(flags1(), p1::Registered | p1::Equipment);
    EXPECT_EQ(storedModel().・前照灯数, 1);
    ASSERT_EQ(Soubi_Save(s, false, 0), SaveResult::Saved);
    EXPECT_EQ(flags1(), p1::Registered | p1::Equipment);
}

TEST_F(SoubiSave, RegisteringWithoutAPatternKeepsTheStoredMarksAndSetsOnlyTheSevereOnes)
{
    edition(4, 0);
    // The acceptance inspection was entered on the record sheet before the equipment.
    QString accept = QString(82, u'ﾚ');
    accept[3] = u'×';
    addJob(0, p1::Registered | p1::AcceptVisual, 0, accept + QString(8, u'/'), accept + QString(8, u'/'));
    KensaRec stored = storedKensa();
    stored.OBD診断入検目視 = QStringLiteral("ﾚ");
    stored.OBD診断整備結果 = QStringLiteral("ﾚ");
    int msg = 0;
    ASSERT_EQ(Kensa_Access(ModeWrite, stored, msg), DbOk);
    AllDB_Close();

    SoubiState s = opened();
    ASSERT_TRUE(s.AcceptMarks[0].isEmpty()) << "no pattern chosen";
    ASSERT_EQ(s.MarkLen[0], 82);
    ASSERT_EQ(Soubi_Save(s, false, 0), SaveResult::Saved);
    const KensaRec k = storedKensa();
    const QString severe = QString(s.MarkLen[1], s.Severe ? u'ﾚ' : u'/');
    EXPECT_EQ(k.入検目視, accept + severe) << "the acceptance marks stay in place";
    EXPECT_EQ(k.整備結果, accept + severe);
    EXPECT_EQ(k.OBD診断入検目視, QStringLiteral("ﾚ"));
    EXPECT_EQ(k.OBD診断整備結果, QStringLiteral("ﾚ"));
}

TEST_F(SoubiSave, SendMarkAddsOnlyTheSentBit)
{
    addJob(0, p1::Registered);
    SoubiState s = opened();
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = 進捗状況1 | 256"));
    ASSERT_EQ(Soubi_Save(s, true, 1), SaveResult::Saved);
    EXPECT_EQ(flags1(), p1::Registered | p1::EquipmentSent | p1::MeasureKeys);
}

TEST_F(SoubiSave, APatternAppendsWorkLinesMarksLinkedPartsAndFillsTheFrame)
{
    edition(4, 0);
    addJob(0, p1::Registered, print::prog2::RequestsEntered);
    SagyoRec w;
    w.車両ID = CarA;
    w.入庫回数 = 1;
    const QStringList storedCodes = {QStringLiteral("E001"), QStringLiteral("B001"), QStringLiteral("X900")};
    for (int i = 0; i < 3; ++i) {
        w.区分[size_t(i)] = QStringLiteral("A");
        w.コード[size_t(i)] = storedCodes[i];
        w.指示名[size_t(i)] = QStringLiteral("既存%1").arg(i);
    }
    int msg = 0;
    ASSERT_EQ(Sagyo_Access(ModeWrite, w, msg), DbOk);
    AllDB_Close();
    addPattern(
        QStringLiteral("P車検"), 0, QString(82, u'ﾚ'),
        {QStringLiteral("E001"), QStringLiteral("E002"), QStringLiteral("E003"), QStringLiteral("2:B002")},
        {QStringLiteral("P777")});
    dataIni(QStringLiteral("BUHIN.ini"),
            QStringLiteral("[自家用乗用]\r\n登録数=2\r\n部品コード1=P777\r\n目視番号1=5\r\n"
                           "記号1=1\r\n部品コード2=P888\r\n目視番号2=500\r\n記号2=1\r\n"));
    KokyakuRec k;
    k.車両ID = CarA;
    ASSERT_EQ(Kokyaku_Access(ModeRead, k, msg), DbOk);
    k.目視パターン = QStringLiteral("P車検");
    ASSERT_EQ(Kokyaku_Access(ModeWrite, k, msg), DbOk);
    AllDB_Close();

    SoubiState s = opened(2);
    ASSERT_EQ(s.patternCode(), QStringLiteral("P車検"));
    EXPECT_EQ(Soubi_PatternShown(s.patternCode()), QStringLiteral("車検"));
    EXPECT_EQ(s.ResultMarks[0].at(5), u'i');
    EXPECT_EQ(s.AcceptMarks[0].at(5), u'_');
    EXPECT_EQ(s.AcceptMarks[0].size(), 82);
    // Frame: acceptance, OBD, severe marks from byte 56; completion from 205; the rest of the area FF.
    const QByteArray area = cp932::encode(s.AcceptMarks[0] + s.AcceptMarks[3] + s.AcceptMarks[1]);
    EXPECT_EQ(s.hhcFrame.mid(55, area.size()), area);
    const QByteArray completion = cp932::encode(s.AcceptMarks[2]);
    EXPECT_EQ(s.hhcFrame.mid(204, completion.size()), completion);
    for (int p = 56 + area.size(); p < 205; ++p)
        ASSERT_EQ(uint8_t(s.hhcFrame[p - 1]), 0xFF) << p;
    for (int p = 205 + completion.size(); p <= 235; ++p)
        ASSERT_EQ(uint8_t(s.hhcFrame[p - 1]), 0xFF) << p;

    confirmAll(s);
    s.ApplyPattern = true;
    ASSERT_EQ(Soubi_Save(s, false, 0), SaveResult::Saved);
    SagyoRec stored;
    stored.車両ID = CarA;
    stored.入庫回数 = 1;
    ASSERT_EQ(Sagyo_Access(ModeRead, stored, msg), DbOk);
    AllDB_Close();
    const QStringList codes = {QStringLiteral("E001"), QStringLiteral("B001"), QStringLiteral("X900"),
                               QStringLiteral("E002"), QStringLiteral("E003"), QStringLiteral("B002")};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(stored.コード[size_t(i)].trimmed(), codes[i]) << i;
    for (int i = 6; i < LineCount; ++i)
        ASSERT_TRUE(stored.コード[size_t(i)].isEmpty() && stored.指示名[size_t(i)].isEmpty()) << i;
    const KensaRec kensa = storedKensa();
    EXPECT_EQ(kensa.整備結果.at(5), u'i');
    EXPECT_EQ(kensa.入検目視.at(5), u'_');
    EXPECT_EQ(kensa.入検目視.size(), 82 + 8);
}

// The visit's lines as another workstation leaves them while the screen is open: `edit` on the lines as
// stored, written back through a connection of its own (the screen's files are closed between commands).
template <class Rec, typename F> void otherStationLines(F edit)
{
    Rec r = RowKey<Rec>(CarA);
    int msg = 0;
    ASSERT_NE(JobRow<Rec>::access(ModeRead, r, msg), DbTableError);
    edit(r);
    ASSERT_EQ(JobRow<Rec>::access(ModeWrite, r, msg), DbOk);
    AllDB_Close();
}

template <class Rec> QStringList storedLines()
{
    const Rec r = StoredRowOf<Rec>(CarA);
    QStringList out;
    for (int i = 0; i < LineCount; ++i) {
        QString name;
        if constexpr (std::is_same_v<Rec, SagyoRec>)
            name = r.指示名[size_t(i)];
        else
            name = r.部品名[size_t(i)] + QStringLiteral(" ×%1").arg(double(r.数量[size_t(i)]));
        if (!r.コード[size_t(i)].trimmed().isEmpty())
            out << (r.コード[size_t(i)].trimmed() + u' ' + name.trimmed()).trimmed();
    }
    out.sort();
    return out;
}

// A pattern's lines replace the lines the screen read at opening; lines another workstation added while the
// screen was open stay beside them, and a line it changed that the pattern would replace refuses the save,
// naming the line, with nothing written.
TEST_F(SoubiSave, APatternsLinesKeepTheLinesAnotherStationAddedAndRefuseOverALineItChanged)
{
    edition(4, 0);
    addJob(0, p1::Registered);
    addPattern(QStringLiteral("P車検"), 0, QString(82, u'ﾚ'), {QStringLiteral("E001")},
               {QStringLiteral("P001")});
    otherStationLines<BuhinRec>([](BuhinRec& r) {
        r.区分[0] = QStringLiteral("A");
        r.コード[0] = QStringLiteral("P100");
        r.部品名[0] = QStringLiteral("先の部品");
        r.数量[0] = 1;
    });
    for (const bool changedThere : {true, false}) {
        SCOPED_TRACE(changedThere ? "a replaced line changed elsewhere" : "lines added elsewhere");
        otherStationLines<SagyoRec>([](SagyoRec& r) { r = RowKey<SagyoRec>(CarA); });
        KokyakuRec k = StoredRowOf<KokyakuRec>(CarA);
        k.目視パターン = QStringLiteral("P車検");
        int msg = 0;
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, msg), DbOk);
        AllDB_Close();
        SoubiState s = opened(2);
        ASSERT_EQ(s.patternCode(), QStringLiteral("P車検"));
        confirmAll(s);
        s.ApplyPattern = true;
        // Meanwhile, on another workstation: a work line and a parts line added, or the parts line the
        // pattern replaces given another quantity.
        otherStationLines<SagyoRec>([](SagyoRec& r) {
            r.区分[0] = QStringLiteral("A");
            r.コード[0] = QStringLiteral("W500");
            r.指示名[0] = QStringLiteral("他端末の作業");
        });
        otherStationLines<BuhinRec>([&](BuhinRec& r) {
            if (changedThere) {
                r.数量[0] = 3;
                return;
            }
            r.区分[1] = QStringLiteral("A");
            r.コード[1] = QStringLiteral("P950");
            r.部品名[1] = QStringLiteral("ワイパーゴム");
            r.数量[1] = 2;
        });
        const QStringList partsBefore = storedLines<BuhinRec>();
        prompter.asked.clear();
        if (changedThere) {
            EXPECT_EQ(Soubi_Save(s, false, 0), SaveResult::Failed);
            ASSERT_FALSE(prompter.asked.isEmpty());
            EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("部品【P100 先の部品】は他の端末で変更"
                                                                       "されています｡")))
                << prompter.last().text.toStdString();
            EXPECT_EQ(storedLines<BuhinRec>(), partsBefore) << "nothing written";
            EXPECT_EQ(storedLines<SagyoRec>(), QStringList{QStringLiteral("W500 他端末の作業")});
            continue;
        }
        ASSERT_EQ(Soubi_Save(s, false, 0), SaveResult::Saved);
        EXPECT_EQ(storedLines<SagyoRec>(), (QStringList{QStringLiteral("E001 エンジンオイル交換"),
                                                        QStringLiteral("W500 他端末の作業")}));
        EXPECT_EQ(storedLines<BuhinRec>(), (QStringList{QStringLiteral("P001 エンジンオイル ×1"),
                                                        QStringLiteral("P950 ワイパーゴム ×2")}));
    }
}

} // namespace
} // namespace lm::test
