#pragma once
// Car-model master tests: the job databases and the masters of a temporary folder (the shipped code lists
// and shapes, the SAMPLE car names), car-name databases made by the test, the screen's snapshot and list
// over them, settings as a test sets them, code lists and the regulation choice answered by the test, and
// the scripted prompter.

#include "masters/car_model_display.h"
#include "masters/car_model_list.h"
#include "masters/car_model_rules.h"
#include "settings/sysinit_settings.h"
#include "store/job_db_fixture.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"

#include <deque>

namespace lm::test
{

class CarModelTest : public JobDbTest
{
protected:
    void SetUp() override
    {
        JobDbTest::SetUp();
        settings::sysIni().reset();
        schema::Schema_CreateMasters(dbDir);
        QVector<ShippedDatabase> chosen;
        for (ShippedSet set : {ShippedSet::Masters, ShippedSet::Samples})
            for (const ShippedDatabase& db : ShippedData_Read(set))
                if (db.file == QStringLiteral("各種コード.mdb") ||
                    db.file == QStringLiteral("各種マスター.mdb"))
                    chosen << db;
        ShippedData_FillFrom(dbDir, chosen);
        env.SideSlipLimit = {5.0, 4.0};
        env.codeList = [this](int index, const QString& title, const QString& kind, int code,
                              const QVector<QVariant>&) -> std::optional<masters::CmEnv::CodePick> {
            lists.push_back({index, title, kind, code});
            if (picks.empty())
                return std::nullopt;
            const int pick = picks.front();
            picks.pop_front();
            for (const auto& [codeText, name] : env.entriesOf(kind))
                if (codeText.left(5).toInt() == pick)
                    return masters::CmEnv::CodePick{codeText, name};
            return std::nullopt;
        };
        env.regulationChoice = [this](const QString& model, const QString&) {
            regulationAsked << model;
            return regulation;
        };
        env.wait = [](double) {};
        hooks.showCurrent = [this](masters::CmSnapshot& s, masters::CmList& l) {
            masters::Row_Disp(s, env, l);
        };
    }
    void TearDown() override
    {
        settings::sysIni().reset();
        JobDbTest::TearDown();
    }

    QString carFile(const QString& car) const
    {
        return dbDir + QStringLiteral("/車種/") + car + QStringLiteral(".mdb");
    }
    // An empty car-name database.
    void carDb(const QString& car)
    {
        if (!QFile::exists(carFile(car)))
            schema::Schema_CreateDatabase(carFile(car), schema::carModelTables());
    }
    // Adds a model row with the given columns (the car-name database is made when missing).
    void model(const QString& car, const QString& columns, const QVariantList& values)
    {
        carDb(car);
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        sql(car, QStringLiteral("INSERT INTO \"M車種\" (%1) VALUES (%2)").arg(columns, marks.join(u',')),
            values);
    }
    void sql(const QString& car, const QString& statement, const QVariantList& params = {})
    {
        auto db = dao::Database::open(carFile(car));
        db->execute(statement, params);
        db->close();
    }
    // The first column of every row of a query on a car-name database.
    QVariantList column(const QString& car, const QString& query, const QVariantList& params = {})
    {
        auto db = dao::Database::open(carFile(car), true);
        QVariantList out;
        {
            auto rs = db->openQuery(query, params);
            for (; !rs.eof(); rs.moveNext())
                out << rs.value(0);
        }
        db->close();
        return out;
    }
    QVariant value(const QString& car, const QString& query, const QVariantList& params = {})
    {
        const QVariantList v = column(car, query, params);
        return v.isEmpty() ? QVariant() : v.first();
    }

    // Opens the list of a car-name database as the screen's first activation does.
    void open(const QString& car, const QStringList& names = {})
    {
        snap.s.CarNames = names.isEmpty() ? QStringList{car} : names;
        snap.s.CarName = car;
        snap.s.FirstActivate = false;
        prompter.asked.clear();
        masters::CarName_Change(snap, env, list, hooks);
    }
    masters::CmText& text(int index) { return snap.f.imText1[size_t(index)]; }
    masters::CmNumber& number(int index) { return snap.f.ImNumber1[size_t(index)]; }

    struct ListOpened {
        int index;
        QString title, kind;
        int code;
    };
    ScriptedPrompter prompter;
    masters::CmEnv env;
    masters::CmSnapshot snap;
    masters::CmList list;
    masters::CmListHooks hooks;
    std::deque<int> picks; // the codes the code lists take, in order
    QVector<ListOpened> lists;
    masters::CmEnv::RegulationPick regulation;
    QStringList regulationAsked;
};

} // namespace lm::test
