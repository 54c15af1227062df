#pragma once
// The correction of the converted car and body-shape names: the rows of the name tables of 各種変換.mdb
// (source name, converted name) with the master's names offered for the converted one, their save, and
// the car-name list of the e-JIBAI link with its file 車名(eJIBAI).ini.

#include "platform/ini/ini_file.h"
#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::masters
{

// The kinds of the screen's choice: 0 車名, 1 車体形状, 2 車名(e-JIBAI).
enum NcKind { NcCarName = 0, NcShape = 1, NcEJibai = 2 };

struct NcRow {
    QString source;    // column 0: 名称2, or the car name of M車名
    QString converted; // column 1: 名称1, or the name the e-JIBAI link receives
    bool operator==(const NcRow&) const = default;
};

// A loaded list: its rows and the master's names offered in column 1 (empty for the e-JIBAI list).
struct NcList {
    QVector<NcRow> rows;
    QStringList choices;
};

// The table of a kind in 各種変換.mdb and in 各種マスター.mdb ("車名" / "M車名").
QString NameConv_Table(int kind);
// The file of the e-JIBAI car names.
QString NameConv_IniPath();

// Loads the list of a kind; throws DbError (source 各種マスター or 各種変換, the table as description).
NcList NameConv_Load(int kind);
// Writes column 1 into 名称1 of the first row of the kind's table whose 名称2 equals column 0 (trimmed),
// for the rows whose column 1 differs from `loaded` (the list as the screen loaded it), in one
// transaction; rows without a match are skipped. A row another workstation corrected meanwhile refuses the
// whole save with a message naming it (nothing written). False when refused or the user gave up waiting
// for the database (nothing written); throws DbError when the write failed (nothing written).
bool NameConv_Save(int kind, const QVector<NcRow>& loaded, const QVector<NcRow>& rows);

// The e-JIBAI file, decided under its lock on what it holds: a row whose key the file lacks is added (at
// the end, in row order), a row whose name differs from `loaded` is written over its key, every other key
// keeps what the file holds; none is removed. A car name the file cannot hold as a key ("=", "[", "]", a
// leading ";", a line break, or blank) and a value with a line break are not written; their car names are
// returned. A changed row whose key another workstation changed meanwhile refuses the whole write (its car
// name in `changedElsewhere`). Nothing is written (no file made) for an empty list. `ok` false when the
// file could not be written, or when a car name or its conversion has a character CP932 lacks: then
// nothing at all is written and `report` says which (the writer's report, for the screen's message).
QStringList NameConv_WriteIni(const QVector<NcRow>& loaded, const QVector<NcRow>& rows, const QString& file,
                              bool* ok = nullptr, QStringList* changedElsewhere = nullptr,
                              ini::WriteReport* report = nullptr);
// The half-width katakana form of a car name that the e-JIBAI list offers when the file has none.
QString NameConv_Narrow(const QString& name);

} // namespace lm::masters
