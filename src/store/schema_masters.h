#pragma once
// The master databases of the database folder, declared once: car models, wheelbases, addresses, set
// patterns, dealers and insurers, weight-tax rates, the e-JIBAI codes, conversions, estimates, the
// weight-tax tally and the work and parts masters. Their tables are created from these declarations like the
// job tables.

#include "store/schema.h"

namespace lm::schema
{

struct MasterDecl {
    QString file; // path inside the database folder ("車種/該当なし.mdb")
    QVector<Table> tables;
    // The schema step the file's declaration has reached; a file of a lower step gets what was added
    // since (missing tables and columns) and then records this one.
    int version = 1;
};

// The premium tables of 保険料.mdb: M保険料 (in force) and M保険料新 (the next revision), one layout, a
// class unique per (車種, 離島識別). The database check program creates the file.
QVector<Table> premiumTables();
// The tables of one car-model database (車種/<car name>.mdb).
QVector<Table> carModelTables();
// The tables of one jurisdiction's address database (住所/<支局管轄>.mdb and 住所/新<支局管轄>.mdb).
QVector<Table> addressTables();

// Every master with a fixed file name; the work and parts masters under the given file names.
QVector<MasterDecl> masterDatabases(const QString& sagyoMstFile = QStringLiteral("作業マスター.mdb"),
                                    const QString& buhinMstFile = QStringLiteral("部品マスター.mdb"));

// Creates the file when it is missing and every missing table and column in it; existing rows stay.
// A file whose recorded schema step is below `version` records `version` in the same transaction.
// Returns the number of files, tables and columns created. Throws dao::DaoError.
int Schema_CreateDatabase(const QString& path, const QVector<Table>& tables, int version = 1);

// Creates every missing master of `folder` (see masterDatabases). Throws dao::DaoError.
int Schema_CreateMasters(const QString& folder,
                         const QString& sagyoMstFile = QStringLiteral("作業マスター.mdb"),
                         const QString& buhinMstFile = QStringLiteral("部品マスター.mdb"));

} // namespace lm::schema
