#pragma once
// The service masters of サクレム(M).mdb: the name tables (driving conditions, difficulties, vehicle
// classes, inspectors, part units, service parts) and the per-part tables (replacement interval by
// driving condition, work time by difficulty, price by vehicle class). Every table is read whole; the
// name tables in `コード` order, so the position of a name in its list is its number less one and a
// service part's row is its slot in the schedule. Values are 32-bit: prices and work times of any size
// load.

#include "store/accessor_frame.h"
#include "store/schema.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>

namespace lm
{

// Columns per condition of the per-part tables (交換期間1..10, 作業時間1..10, 部品代1..10).
constexpr int ServiceMasterColumns = 10;

struct ServicePart {
    int code = 0;      // コード: the part's slot (1 to 24) in the vehicle's service records
    QString name;      // 名称
    int unit = 0;      // 単位: the コード of its unit in N部品単位
    QString buhinCode; // 部品コード: the 8-digit parts code
};

// One row of a per-part table: the part's コード and its ten values (a Null cell is 0).
struct ServicePartValues {
    int partCode = 0;
    std::array<int32_t, ServiceMasterColumns> v{};
};

// One row of N交換時期: months and km per driving condition.
struct ServiceInterval {
    int partCode = 0;
    std::array<int32_t, ServiceMasterColumns> months{};
    std::array<int32_t, ServiceMasterColumns> km{};
};

struct ServiceNameRow {
    int code = 0;
    QString name;
    int64_t tableRow = 0; // the row's place in the table's own order
};

struct ServiceMasters {
    QVector<ServiceNameRow> conditions;   // N運転条件
    QVector<ServiceNameRow> difficulties; // N難易度
    QVector<ServiceNameRow> classes;      // N車格
    QVector<ServiceNameRow> inspectors;   // N点検者
    QVector<ServiceNameRow> units;        // N部品単位
    QVector<ServicePart> parts;           // N部品名
    QVector<ServiceInterval> intervals;   // N交換時期, in table order (a later row of a part wins)
    QVector<ServicePartValues> workTimes; // N作業時間
    QVector<ServicePartValues> prices;    // N部品代
};

// Where a load stopped: the result, the table being read ("" when the database did not open) and the
// database engine's number and text.
struct ServiceMasterFailure {
    DbResult result = DbOk;
    QString table;
    int daoNumber = 0;
    QString description;
};

// The tables in the order a load reads them.
const QStringList& ServiceMaster_TableNames();

// Reads every table of サクレム(M).mdb in the database folder, in ServiceMaster_TableNames order. On a
// failure returns its result (1 database not opened, 9 a table in use, 2 any other) and fills `failure`;
// what was read before stays in `masters`. Shows no message.
DbResult ServiceMasters_Load(ServiceMasters& masters, ServiceMasterFailure& failure);

// The name of a name-table kind in display order ("N運転条件" ...).
QStringList ServiceMaster_Names(const QVector<ServiceNameRow>& rows);

// The tables of サクレム(M).mdb as the schema creates them.
QVector<schema::Table> ServiceMaster_TableDecls();

} // namespace lm
