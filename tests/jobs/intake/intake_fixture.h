#pragma once
// Intake tests: the job databases of a temporary folder with the shipped masters and samples (code lists,
// work master with its inspection-item tables, the car-model folder with an empty "該当なし"), the store
// using the board copies, settings reset, and the scripted prompter answering.

#include "base/run_state.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_snapshot.h"
#include "settings/ehoteki_settings.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "store/accessor_fixture.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"
#include "vehicle/vehicle_id.h"

#include <QDate>

namespace lm::test
{

// The day the intake's record tests run on.
inline const QDate Today(2024, 6, 3);

// A certificate typed into the intake for the plate already in the fields (designation left empty).
inline void IntakeCertificate_Type(intake::DoitFields& f)
{
    const auto code = [](TextField& field, const QString& text, const QString& tag) {
        field.Text = text;
        field.Tag = tag;
    };
    code(f.imText1[4], QStringLiteral("普通"), QStringLiteral("00001000"));
    code(f.imText1[5], QStringLiteral("乗用"), QStringLiteral("00001000"));
    code(f.imText1[6], QStringLiteral("自家用"), QStringLiteral("00000000"));
    code(f.imText1[7], QStringLiteral("箱型"), QStringLiteral("00001000"));
    code(f.imText1[8], QStringLiteral("ルメスタ自動車"), QStringLiteral("00001000"));
    f.imText1[9].Text = QStringLiteral("DBA-LM10");
    f.imText1[10].Text = QStringLiteral("LM10-0001");
    f.imText1[11].Text = QStringLiteral("LM15A");
    code(f.imText1[12], QStringLiteral("ガソリン"), QStringLiteral("00002000"));
    f.imText1[20].Text = QStringLiteral("1.49");
    code(f.imText2[3], QStringLiteral("自家用乗用"), QStringLiteral("00000000"));
    code(f.imText2[4], QStringLiteral("継続検査"), QStringLiteral("00000000"));
    f.ImText3.Text = QStringLiteral("5");
    f.ImNumber1[4].Value = 1100;
    f.ImNumber1[5].Value = 1375;
    f.ImNumber1[7].Value = 399;
    f.ImNumber1[8].Value = 169;
    f.ImNumber1[9].Value = 152;
    f.ImNumber1[10].Value = 600;
    f.ImNumber1[13].Value = 500;
    f.imDate1[1].Value = QDate(2015, 4, 1);
    f.ImDate2[0].Value = Today;
}

class IntakeTest : public AccessorTest
{
protected:
    void SetUp() override
    {
        AccessorTest::SetUp();
        resetSettings();
        settings::paths().DataBaseDir = dbDir;
        settings::paths().DataDir = path(QStringLiteral("data"));
        QDir().mkpath(settings::paths().DataDir);
        settings::sysIni().SagyoMstFile = QStringLiteral("作業マスター.mdb");
        settings::sysIni().BuhinMstFile = QStringLiteral("部品マスター.mdb");
        schema::Schema_CreateMasters(dbDir);
        ShippedData_Fill(dbDir, ShippedSet::Masters);
        ShippedData_Fill(dbDir, ShippedSet::Samples);
    }
    void TearDown() override
    {
        AllDB_Close();
        resetSettings();
        AccessorTest::TearDown();
    }
    // Every setting a screen reads or reloads (closing the intake reads the identification rules again):
    // each test starts from the defaults and leaves them behind, whatever it or its screen loaded.
    static void resetSettings()
    {
        runState().reset();
        settings::sysIni().reset();
        settings::prtIni().reset();
        settings::mesIni().reset();
        settings::eHotekiIni().reset();
        settings::shikibetsuIni().reset();
        settings::paths().reset();
    }

    // A snapshot for a new job (no vehicle handed over) with the plate fields of `carIdDisp`.
    static intake::DoitSnapshot typedPlate(const QString& office, const QString& classNo, const QString& kana,
                                           const QString& serial)
    {
        intake::DoitSnapshot snap;
        snap.f.imText1[0].Text = office;
        snap.f.imText1[1].Text = classNo;
        snap.f.imText1[2].Text = kana;
        snap.f.imText1[3].Text = serial;
        return snap;
    }

    static void code(TextField& f, const QString& text, int code)
    {
        f.Text = text;
        f.Tag = QStringLiteral("%1000").arg(code, 5, 10, QLatin1Char('0'));
    }
    // The screen of a private passenger car without a designation number whose plate is `serial`, loaded
    // as the screen loads it.
    intake::DoitSnapshot loaded(const QString& serial)
    {
        intake::DoitSnapshot snap =
            typedPlate(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"), serial);
        EXPECT_TRUE(intake::Doit_Read(1, snap));
        intake::DoitFields& f = snap.f;
        code(f.imText1[4], QStringLiteral("普通"), 1);
        code(f.imText1[5], QStringLiteral("乗用"), 1);
        code(f.imText1[6], QStringLiteral("自家用"), 0);
        code(f.imText1[7], QStringLiteral("箱型"), 1);
        code(f.imText1[8], QStringLiteral("ルメスタ自動車"), 1);
        code(f.imText2[3], QStringLiteral("自家用乗用"), 0);
        code(f.imText2[4], QStringLiteral("継続検査"), 0);
        f.imText1[13].Text = snap.s.KatashikiShitei;
        f.imText1[21].Text = snap.s.RuibetsuKubun;
        f.imText1[9].Text = QStringLiteral("DBA-ZRE142G");
        f.imText1[10].Text = QStringLiteral("ZRE142-0001");
        f.ImText3.Text = QStringLiteral("5");
        f.ImNumber1[4].Value = 1300;
        f.ImNumber1[5].Value = 1575;
        f.ImDate2[0].Value = Today;
        f.imDate1[1].Value = QDate(2015, 4, 1);
        f.imNumber2.Value = 52000;
        return snap;
    }

    // A known vehicle off the board: its vehicle record (plate CarA) with the expiry and record-book kind 0,
    // and the system car model it names.
    void knownVehicle(const QDate& expiry)
    {
        exec(dbname::Kakushu, QStringLiteral("F車両"),
             QStringLiteral("INSERT INTO %T (車両ID, 車検満了日, 記録簿, 型式指定, 類別区分) VALUES (?, ?, "
                            "0, '90000', '1000')"),
             {RegNo_Convert(CarA, 1), expiry.toString(Qt::ISODate)});
        addSystemModel(QStringLiteral("90000"), QStringLiteral("1000"));
    }

    // The highest entry of "該当なし" as given (a row in M車種 of 車種/該当なし.mdb).
    void addSystemModel(const QString& katashiki, const QString& ruibetsu)
    {
        auto db = dao::Database::open(dbDir + QStringLiteral("/車種/該当なし.mdb"));
        db->execute(QStringLiteral("INSERT INTO %1 (車種コード, 型式指定, 類別区分) VALUES (?, ?, ?)")
                        .arg(db->qualified(QStringLiteral("M車種"))),
                    {int(vb::Val(katashiki + ruibetsu.rightJustified(4, u'0'))), katashiki, ruibetsu});
        db->close();
    }
};

} // namespace lm::test
