#include "mail/dm_gather.h"

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/accessor_frame.h"
#include "store/car_model_master.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/shashu_table.h"
#include "vehicle/vehicle_id.h"

namespace lm::mail
{

namespace
{

bool readOk(DbResult r)
{
    return r == DbOk || r == DbNotFound;
}

// A stored date; the zero date of an empty column is no date.
QDate dateOf(const QDateTime& d)
{
    return d.isValid() && d != dao::zeroDate() ? d.date() : QDate();
}

// The vehicle record's fields; cleared when the vehicle has none.
void takeVehicle(DmOutVehicle& v, bool found)
{
    const SharyoRec& c = v.car;
    v.kirokubo = found ? c.記録簿 : 0;
    v.firstReg = found ? dateOf(c.初度登録) : QDate();
    v.chassisNo = found ? c.車台番号 : QString();
    v.modelCode = found ? c.車種コード : 0;
    v.typeDesig = found ? c.型式指定 : QString();
    v.classNo = found ? c.類別区分 : QString();
    v.modelDb = found ? c.車種DB : QString();
}

void takeCustomer(DmOutVehicle& v, bool found)
{
    const KokyakuRec& k = v.customer;
    v.custAddr = found ? k.依頼者住所 : QString();
    v.zip = found ? k.依頼者郵便番号 : QString();
    v.mailAddr = found ? k.MailAdrs : QString();
    v.phone = found ? k.依頼者電話 : QString();
}

// The car model: the vehicle's own copy, else the master's model of its type designation.
bool takeModel(DmOutVehicle& v)
{
    v.model.clear();
    v.carName.clear();
    int quiet = 0;
    ShashuRec own;
    own.車両ID = v.carId;
    const DbResult r = Shashu_Access(ModeRead, own, quiet, QString(), 0);
    if (!readOk(r))
        return false;
    const CarModelRec* found = r == DbOk ? &own : nullptr;
    CarModelRec master;
    if (!found && (!v.modelDb.isEmpty() || (!v.typeDesig.isEmpty() && !v.classNo.isEmpty()))) {
        master.車種コード = qint32(vb::WholeIn(v.typeDesig + v.classNo, 0, 999999999).value_or(0));
        master.型式指定 = v.typeDesig;
        master.類別区分 = v.classNo;
        const DbResult m = CarModel_Lookup(CarModelRead, master, quiet, v.modelDb, 0);
        if (!readOk(m))
            return false;
        if (m == DbOk)
            found = &master;
    }
    if (found) {
        v.model = found->型式;
        v.carName = found->通称名;
        if (found->・種別 == 2)
            v.firstRegFmt = QStringLiteral("ggge年式");
    }
    return true;
}

// The car model and the person's heading, common to every kind.
DmGathered finish(DmOutVehicle& v, bool closeAfter)
{
    const bool model = takeModel(v);
    if (closeAfter || !model)
        AllDB_Close();
    if (!model)
        return DmGathered::Stop;
    v.staff = QStringLiteral("担当 ") + v.staff;
    return DmGathered::Output;
}

} // namespace

bool DmOut_Begin(DmOutSource& src, QString* error)
{
    auto hits = std::make_shared<DmHits>();
    if (!DmHits_Read(src.plan, *hits, error))
        return false;
    src.hits = hits;
    return true;
}

void DmOut_End(DmOutSource& src)
{
    src.hits.reset();
    AllDB_Close();
}

DmGathered DmOut_Gather(const DmOutSource& src, const DmRow& row, DmOutVehicle& v, QVector<DmPart>& partsOut,
                        QString* error)
{
    v = DmOutVehicle{};
    DmParts_Clear(partsOut);
    v.regNoText = row.regNo;
    v.carId = DmRow_CarId(row);
    // The hit is looked up again: a vehicle whose data changed since the search is not output with
    // another vehicle's fields.
    const bool single = !src.hits;
    QVariantList hit;
    QStringList names;
    if (!single) {
        const auto found = src.hits->rows.constFind(RegNo_Convert(v.carId, 1));
        if (found == src.hits->rows.constEnd())
            return DmGathered::Skip;
        hit = *found;
        names = src.hits->names;
    } else {
        switch (DmHit_Read(src.plan, row, hit, error, &names)) {
        case DmHit::Missing:
            return DmGathered::Skip;
        case DmHit::Failed:
            if (error && error->isEmpty())
                *error = v.carId;
            return DmGathered::Skip;
        case DmHit::Found:
            break;
        }
    }
    const auto field = [&](const char16_t* name) {
        return hit.value(int(names.indexOf(QString::fromUtf16(name))));
    };
    v.firstRegFmt = QStringLiteral("ggge年m月式");
    if (src.kind != DmLater) {
        // The hit holds what the outputs print of its customer and vehicle.
        v.custName = row.name;
        v.dueDate = row.dueMonth;
        v.staff = row.person;
        v.kirokubo = field(u"記録簿").toInt();
        v.firstReg = dateOf(field(u"初度登録").toDateTime());
        v.modelCode = field(u"車種コード").toInt();
        v.chassisNo = field(u"車台番号").toString();
        v.typeDesig = field(u"型式指定").toString();
        v.classNo = field(u"類別区分").toString();
        v.modelDb = field(u"車種DB").toString().trimmed();
        v.custAddr = field(u"依頼者住所").toString();
        v.zip = field(u"依頼者郵便番号").toString();
        v.mailAddr = field(u"MailAdrs").toString();
        v.phone = field(u"依頼者電話").toString();
        return finish(v, single);
    }
    // Later maintenance: the vehicle and its customer from their records.
    int quiet = 0;
    v.car.車両ID = v.carId;
    const DbResult car = Sharyo_Access(ModeRead, v.car, quiet, QString(), 0);
    v.customer.車両ID = v.carId;
    const DbResult customer = Kokyaku_Access(ModeRead, v.customer, quiet, QString(), 0);
    if (!readOk(car) || !readOk(customer)) {
        AllDB_Close();
        return DmGathered::Stop;
    }
    takeVehicle(v, car == DbOk);
    takeCustomer(v, customer == DbOk);
    const QDate expiry = car == DbOk ? dateOf(v.car.車検満了日) : QDate();
    v.dueDate = expiry.isValid() ? QDate(expiry.year(), expiry.month(), 1) : QDate();
    v.custName = customer == DbOk ? v.customer.依頼者 : QString();
    v.staff = src.personChoice == 0 ? (customer == DbOk ? v.customer.受付者 : QString())
                                    : field(u"点検者").toString();
    DmParts_FillFromRow(hit, partsOut, src.plan.service, src.plan.period);
    return finish(v, single);
}

QVector<int> DmOutRows_Make(const QVector<DmRow>& rows, bool sideMarker)
{
    QVector<int> out;
    for (int j = 0; j < rows.size(); ++j)
        if (rows[j].out == 1)
            out << j;
    if (sideMarker && out.size() % 2 == 1)
        out << -1;
    return out;
}

} // namespace lm::mail
