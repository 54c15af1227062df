#pragma once
// The service check items of a visit with their marks, for the service screens and the diagnosis
// sheet: the service item table file lists each item with up to three positions in the visit's mark
// string, and the first position's code is shown as its mark (or word); the three free extra items of
// the visit follow with their marks.

#include <QString>
#include <QVector>
#include <array>

namespace lm
{
struct KensaRec;
struct SharyoRec;
} // namespace lm

namespace lm::print
{

struct SkrMarkItem {
    QString name;
    QString mark;
    QString spare = QStringLiteral(" ");
};
struct SkrExtraItem {
    QString name; // the first 16 characters of the extra item's name
    QString mark;
};

// The service item table of a vehicle, in the data folder: with VintraMode 0 "SkrItm0(新).tbl" (record-book
// kind 0) or "SkrItm1(新).tbl", otherwise the older family's "SRV0(新).tbl" or "SRV1(新).tbl"; "(新)(大阪)"
// in place of "(新)" on record-book layout 15.
QString SkrItemTable_Path(const SharyoRec& sharyo);

// Fills `items` from the service item table (one entry per line) with the marks of `markString` (the
// visit's marks the caller shows: its maintenance results once they are registered, else its acceptance
// marks) and, when VintraMode is 0, `extras` with the extra items of the record. Returns the number of
// lines read. Throws DbError (53) when the table file is missing.
int Skr_LoadMarkTable(const SharyoRec& sharyo, const KensaRec& kensa, const QString& markString,
                      QVector<SkrMarkItem>& items, std::array<SkrExtraItem, 3>& extras);

} // namespace lm::print
