#pragma once
// The database files of a test's store folder as a whole: a digest that shows a run left every file
// untouched, a copy of the files to start a second run from the same stored state, and the stored rows
// as text, to show that two runs stored the same.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace lm::test
{

// Names and bytes of every *.mdb file under `dir`, subfolders included.
QByteArray databaseDigest(const QString& dir);

// Every row of every table of the *.mdb files under `dir`, one line per row, tables and rows in a fixed
// order; rows are compared as stored, so two runs that stored the same give the same text.
QString storedRows(const QString& dir);

// The bytes of the *.mdb files under a folder at one moment; restore() puts them back (the store must
// hold none of them open) and removes database files made since.
class StoreFiles
{
public:
    static StoreFiles take(const QString& dir);
    void restore() const;

private:
    QString dir_;
    QMap<QString, QByteArray> files_;
};

} // namespace lm::test
