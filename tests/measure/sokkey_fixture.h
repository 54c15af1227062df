#pragma once
// Measuring-key tests: the evaluation fixture's databases and settings, a job on the board with its
// customer, vehicle, car model, inspection and insurance rows, the shipped item list of private
// passenger cars in the data folder, and a screen state opened from them.

#include "measure/sokkey_open.h"
#include "measure/sokkey_state.h"
#include "measure_fixture.h"
#include "print/marks.h"
#include "settings/prtinit_keys.h"
#include "store/hoken_table.h"
#include "store/kokyaku_table.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>

namespace lm::test
{

class SokkeyTest : public MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        for (const QString& list : {QStringLiteral("NewITM0(新).tbl"), QStringLiteral("NewITM1(新).tbl")})
            QFile::copy(QStringLiteral(LM_SOURCE_DIR "/data/data/") + list,
                        settings::paths().DataDir + u'/' + list);
    }

    // A job of record-book kind `kind` with the step words, a car model of shape 1 (an ordinary car) and
    // the visit's inspection row holding `accept` and `result` marks.
    void addJob(uint32_t flags1, const QString& accept = QString(23, u'ﾚ'),
                const QString& result = QString(23, u'ﾚ'), int kind = 0)
    {
        putOnBoard(CarA, 1);
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = ?"),
             {int32_t(flags1)});
        int msg = 0;
        KokyakuRec k;
        k.車両ID = CarA;
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, msg), DbOk);
        SharyoRec v;
        v.車両ID = CarA;
        v.記録簿 = uint8_t(kind);
        v.車種DB = QStringLiteral("ルメスタ");
        v.初度登録 = QDateTime(QDate(2015, 4, 1), QTime(0, 0));
        v.走行距離 = {52000, 52000, 0, 0, 0, 0};
        v.検査時走行距離 = {0, 52000, 0, 0, 0, 0};
        ASSERT_EQ(Sharyo_Access(ModeWrite, v, msg), DbOk);
        ShashuRec m;
        static_cast<CarModelRec&>(m) = ordinaryCar();
        m.車両ID = CarA;
        m.・エンジン = 1;
        ASSERT_EQ(Shashu_Access(ModeWrite, m, msg), DbOk);
        KensaRec r;
        Kensa_Clear(r, KensaSettings::current());
        r.車両ID = CarA;
        r.VisitSlot = 1;
        r.入検目視 = accept;
        r.整備結果 = result;
        ASSERT_EQ(Kensa_Access(ModeWrite, r, msg), DbOk);
        AllDB_Close();
    }

    // A [印字条件1] setting by its key name.
    static void setPrt1(const QString& key, int value)
    {
        const qsizetype i = settings::prtinit::kPrtIniKey1List.split(u':').indexOf(key);
        ASSERT_GE(i, 0) << key.toStdString();
        settings::prtIni().cond1.I[i] = value;
    }

    measure::SokkeyState opened()
    {
        measure::SokkeyState s;
        s.set = measure::SokkeySettings::current();
        measure::Sokkey_Load(s, CarA, mes(), {QDate(2024, 6, 3), 1, {}});
        return s;
    }

    KensaRec storedKensa()
    {
        KensaRec r;
        r.車両ID = CarA;
        r.VisitSlot = 1;
        int msg = 0;
        EXPECT_EQ(Kensa_Access(ModeRead, r, msg), DbOk);
        AllDB_Close();
        return r;
    }
    uint32_t flags(int word)
    {
        return cell(dbname::Index, QStringLiteral("Fインデックス"),
                    word == 1 ? QStringLiteral("SELECT 進捗状況1 FROM %T")
                              : QStringLiteral("SELECT 進捗状況2 FROM %T"))
            .toUInt();
    }
    // A fingerprint of every database file of the folder.
    QByteArray databases()
    {
        AllDB_Close();
        QCryptographicHash h(QCryptographicHash::Sha256);
        QStringList files;
        for (QDirIterator it(dbDir, {QStringLiteral("*.mdb")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            files << it.next();
        files.sort();
        for (const QString& f : files)
            h.addData(f.toUtf8() + readFile(f));
        return h.result();
    }
};

} // namespace lm::test
