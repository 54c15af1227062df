#pragma once
// Fサービス (service schedule, 24 items per vehicle) and F見積 (service estimate) of サクレム(D).mdb; a
// vehicle on the board keeps its schedule in Fサービス4300 of インデックス.mdb. Item columns are
// addressed by their position in the table.

#include "store/accessor_frame.h"
#include "store/record_fields.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

namespace lm
{

constexpr int ServiceItems = 24;

struct ServiceRec {
    QString 車両ID;
    int32_t 平均距離 = 0;
    uint8_t 使用条件 = 0;
    QString 点検者;
    std::array<uint8_t, ServiceItems> 処理区分{};
    std::array<QDateTime, ServiceItems> 前回交換日 = fields::zeroDates<ServiceItems>();
    std::array<QDateTime, ServiceItems> 交換予定日 = fields::zeroDates<ServiceItems>();
    std::array<int32_t, ServiceItems> 交換距離{};
    std::array<uint8_t, ServiceItems> DM発行{};
    QDateTime 最終実行日 = dao::zeroDate();
    int32_t 最終走行距離 = 0;
};

struct ServiceEstRec {
    QString 車両ID;
    uint8_t 車格 = 0;
    uint8_t 難易度 = 0;
    std::array<int16_t, ServiceItems> EstInt{};
    std::array<int32_t, ServiceItems> EstLong1{};
    std::array<float, ServiceItems> EstSingle{};
    std::array<int32_t, ServiceItems> EstLong2{};
};

// Which = -1: the schedule (ServiceRec); any other value: the estimate (ServiceEstRec). Modes 0 read,
// 1 write, 4 delete, 6 re-key (both schedule copies of a vehicle on the board, in one transaction).
DbResult Service_Access(int mode, ServiceRec& sched, ServiceEstRec& est, int& ShowMsg, const QString& NewId,
                        const NotFoundFlag& ShowNotFound, int Which);

// The data columns of the schedule and of the estimate after 車両ID, as the accessor reads and writes them.
const fields::FieldList<ServiceRec>& Service_ScheduleFields();
const fields::FieldList<ServiceEstRec>& Service_EstimateFields();

// Fサービス (also as Fサービス4300 in インデックス.mdb) and F見積.
schema::Table Service_ScheduleDecl(const QString& name, int databases);
schema::Table Service_EstimateDecl();

} // namespace lm
