#pragma once
// The stamp tally: the rows of F重量税集計 not yet tallied (識別 0) counted by registration stamp, with
// their weight-tax amounts, marked tallied (識別 1, 集計日) in one transaction, and the sheet of the
// tally written into the data folder.

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

namespace stamptally
{

struct Tally {
    QMap<int, int> stamps; // face value of a registration stamp -> rows
    int rows = 0;
    qint64 weightTax = 0; // yen
};

// Tallies and marks the rows of <dbDir>/重量税集計.mdb. Throws lm::dao::DaoError.
Tally Tally_Run(const QString& dbDir, const QDate& today);
// The sheet's lines.
QStringList Tally_Sheet(const Tally& t, const QString& branch, const QDate& today);

// The database and data folders named in the program's registry export (REGEDIT4, CP932): the values
// DataBaseDir and DataDir of its Path key; empty when the file or the value is missing.
struct Folders {
    QString dbDir, dataDir;
};
Folders Folders_FromExport(const QString& regFile);

} // namespace stamptally
