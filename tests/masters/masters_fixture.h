#pragma once
// Master-screen tests: the job databases and, from the shipped data, the work, parts and set masters of a
// temporary folder (reference rows and the SAMPLE tables), the data, picture and layout folders, the
// operating and print settings reset to the values a shop ships with, and the scripted prompter.

#include "base/run_state.h"
#include "platform/codepage/codepage.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/job_db_fixture.h"
#include "store/shipped_data.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace lm::test
{

class MastersTest : public JobDbTest
{
protected:
    void SetUp() override
    {
        JobDbTest::SetUp();
        runState().reset();
        settings::sysIni().reset();
        settings::prtIni().reset();
        auto& p = settings::paths();
        p.reset();
        p.DataBaseDir = dbDir;
        p.DataDir = path(QStringLiteral("data"));
        p.BmpDir = p.DataDir + QStringLiteral("/Bmp");
        p.PosDir = p.DataDir + QStringLiteral("/Pos");
        for (const QString& dir : {p.DataDir, p.BmpDir, p.PosDir})
            QDir().mkpath(dir);
        namespace sk = settings::sysinit;
        sys(sk::kWorkCodeDigits, 15);
        sys(sk::kPartsCodeDigits, 15);
        sys(sk::kWorkMstOrder, 1);
        sys(sk::kPartsMstOrder, 1);
        sys(sk::kWorkAutoAdd, 1);
        edition(4);
    }
    void TearDown() override
    {
        AllDB_Close();
        settings::sysIni().reset();
        settings::prtIni().reset();
        settings::paths().reset();
        runState().reset();
        JobDbTest::TearDown();
    }

    // The work, parts and set masters with their reference rows and the SAMPLE tables.
    void masters(const QStringList& files = {QStringLiteral("作業マスター.mdb"),
                                             QStringLiteral("部品マスター.mdb"),
                                             QStringLiteral("セットマスター.mdb")})
    {
        QVector<ShippedDatabase> chosen;
        for (ShippedSet set : {ShippedSet::Masters, ShippedSet::Samples})
            for (const ShippedDatabase& db : ShippedData_Read(set))
                if (files.contains(db.file))
                    chosen << db;
        ShippedData_FillFrom(dbDir, chosen);
    }
    // The record sheets' pictures and position files, whose style the set patterns are fitted to, in the
    // data folder (which serves as picture and position folder too).
    void recordSheetStyles()
    {
        auto& p = settings::paths();
        p.BmpDir = p.PosDir = p.DataDir;
        const QDir shipped(shippedDataDir());
        for (const QString& name : shipped.entryList(QDir::Files))
            for (const char16_t* head : {u"整備", u"シビア", u"完検目視", u"OBDのみ", u"別表"})
                if (name.startsWith(QString::fromUtf16(head)))
                    QFile::copy(shipped.filePath(name), dataFile(name));
    }
    void sys(int key, int value) { settings::sysIni().key.I[key] = value; }
    void sysText(int key, const QString& value) { settings::sysIni().key.S[key] = value; }
    void edition(int version, int kind = 0)
    {
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = version;
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboKind] = kind;
    }
    QString dataFile(const QString& name) const { return settings::paths().DataDir + u'/' + name; }
    QString master(const QString& file) const { return dbDir + u'/' + file; }

    // Runs a statement on a master through a connection of its own.
    void run(const QString& file, const QString& sql, const QVariantList& params = {})
    {
        auto db = dao::Database::open(master(file));
        db->execute(sql, params);
        db->close();
    }
    // The first column of every row of a query on a master, in order.
    QVariantList values(const QString& file, const QString& sql, const QVariantList& params = {})
    {
        auto db = dao::Database::open(master(file), true);
        QVariantList out;
        {
            dao::Recordset rs = db->openQuery(sql, params);
            for (; !rs.eof(); rs.moveNext())
                out << rs.value(0);
        }
        db->close();
        return out;
    }

    ScriptedPrompter prompter;
};

} // namespace lm::test
