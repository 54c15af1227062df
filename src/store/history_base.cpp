#include "store/history_base.h"

#include "platform/dao/dao.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QDataStream>
#include <QIODevice>
#include <QVariantMap>

namespace lm
{

namespace
{

const QString kBoardTable = QStringLiteral("Fインデックス");
const QString kCustomer = QStringLiteral("F顧客"), kVehicle = QStringLiteral("F車両"),
              kModel = QStringLiteral("F車種");

template <class Rec> QVariantMap keptValues(const Rec& rec, const fields::FieldList<Rec>& list)
{
    QVariantMap out;
    for (const fields::Field<Rec>& f : list)
        out.insert(f.column.name, f.write(rec));
    return out;
}

// The record of `carIdDisp` with the kept columns; a column kept no more (the record lost a field) is
// ignored, one the record gained since stays as the cleared record holds it.
template <class Rec>
std::optional<Rec> keptRecord(const QVariant& kept, const QString& carIdDisp,
                              const fields::FieldList<Rec>& list)
{
    if (!kept.isValid())
        return std::nullopt;
    const QVariantMap values = kept.toMap();
    Rec rec;
    for (const fields::Field<Rec>& f : list)
        if (const auto it = values.find(f.column.name); it != values.end())
            f.read(rec, *it);
    rec.車両ID = carIdDisp;
    return rec;
}

// Whether the board database has the column yet (DbMend adds it): one without it keeps nothing, and its
// jobs move as the board holds them.
bool holdsBaseColumn(dao::Database& db)
{
    dao::Recordset present = db.openQuery(QStringLiteral("SELECT * FROM ") + db.qualified(kBoardTable) +
                                          QStringLiteral(" LIMIT 0"));
    return present.ordinalOf(kHistoryBaseColumn) >= 0;
}

} // namespace

void HistoryBase_Keep(const QString& carIdDisp, const HistoryBase& base)
{
    const std::shared_ptr<dao::Database> db = JobDb_Handle(JobDb::Index);
    if (!db)
        throw dao::DaoError(dao::ErrFileNotFound, dbname::Index);
    if (!holdsBaseColumn(*db))
        return;
    QVariantMap rows;
    if (base.customer)
        rows.insert(kCustomer, keptValues(*base.customer, Kokyaku_Fields()));
    if (base.vehicle)
        rows.insert(kVehicle, keptValues(*base.vehicle, Sharyo_Fields()));
    if (base.model)
        rows.insert(kModel, keptValues(*base.model, Shashu_Fields()));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << rows;
    }
    db->execute(QStringLiteral("UPDATE ") + db->qualified(kBoardTable) + QStringLiteral(" SET ") +
                    dao::quoteIdent(kHistoryBaseColumn) + QStringLiteral(" = ? WHERE \"車両ID\" = ?"),
                {QString::fromLatin1(bytes.toBase64()), RegNo_Convert(carIdDisp, 1)});
}

std::optional<HistoryBase> HistoryBase_Read(const QString& carIdDisp)
{
    const std::shared_ptr<dao::Database> db = JobDb_Handle(JobDb::Index);
    if (!db)
        return std::nullopt;
    if (!holdsBaseColumn(*db))
        return std::nullopt;
    // Any other failure of the read is the move's own: it ends the move's transaction as its other reads do.
    dao::Recordset rs = db->openQuery(QStringLiteral("SELECT ") + dao::quoteIdent(kHistoryBaseColumn) +
                                          QStringLiteral(" FROM ") + db->qualified(kBoardTable) +
                                          QStringLiteral(" WHERE \"車両ID\" = ?"),
                                      {RegNo_Convert(carIdDisp, 1)});
    if (rs.eof())
        return std::nullopt;
    const QString kept = rs.value(0).toString();
    if (kept.isEmpty())
        return std::nullopt;
    QVariantMap rows;
    {
        const QByteArray bytes = QByteArray::fromBase64(kept.toLatin1());
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_6_0);
        in >> rows;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
    }
    return HistoryBase{keptRecord(rows.value(kCustomer), carIdDisp, Kokyaku_Fields()),
                       keptRecord(rows.value(kVehicle), carIdDisp, Sharyo_Fields()),
                       keptRecord(rows.value(kModel), carIdDisp, Shashu_Fields())};
}

} // namespace lm
