#pragma once
// Intake tests: the job databases of a temporary folder with the shipped masters and samples (code lists,
// work master with its inspection-item tables, the car-model folder with an empty "該当なし"), the store
// using the board copies, settings reset, and the scripted prompter answering.

#include "base/run_state.h"
#include "jobs/intake/doit_snapshot.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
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

class IntakeTest : public AccessorTest
{
protected:
    void SetUp() override
    {
        AccessorTest::SetUp();
        runState().reset();
        settings::sysIni().reset();
        settings::prtIni().reset();
        settings::paths().reset();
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
        settings::sysIni().reset();
        settings::prtIni().reset();
        settings::paths().reset();
        runState().reset();
        AccessorTest::TearDown();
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
