// Declarations of the job tables: columns in the order of their records, types from the members.

#include "store/schema.h"

#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/hoteki_table.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/sagyo_buhin_table.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/yoyaku_table.h"

namespace lm::schema
{
namespace
{

using T = dao::ColumnType;

Table indexTable()
{
    return Table{QStringLiteral("Fインデックス"),
                 QStringLiteral("進捗ボードの作業"),
                 InIndex,
                 {
                     {QStringLiteral("車両ID"), T::Text, 12},
                     {QStringLiteral("受注番号"), T::Text},
                     {QStringLiteral("進捗状況1"), T::Long},
                     {QStringLiteral("進捗状況2"), T::Long},
                     {QStringLiteral("完成予定"), T::Date},
                     {QStringLiteral("指示書番号"), T::Text},
                     {QStringLiteral("受付日"), T::Date},
                     {QStringLiteral("受付店舗"), T::Text},
                     {QStringLiteral("受付者"), T::Text},
                     {QStringLiteral("入庫回数"), T::Byte},
                     {QStringLiteral("レコード"), T::Byte},
                     {QStringLiteral("汎用フラグ1"), T::Long},
                     {QStringLiteral("汎用フラグ2"), T::Long},
                     {QStringLiteral("車両レコード番号"), T::Long},
                     {QStringLiteral("部品レコード番号"), T::Long},
                     {QStringLiteral("作業レコード番号"), T::Long},
                     {QStringLiteral("車両ファイル名"), T::Text},
                 },
                 {{QStringLiteral("車両ID")}, {QStringLiteral("レコード")}}};
}

} // namespace

QVector<Table> jobTables()
{
    QVector<Table> tables;
    tables << indexTable() << Kokyaku_TableDecl() << Hoken_TableDecl() << Hoteki_TableDecl()
           << Sharyo_TableDecl() << Shashu_TableDecl() << Daicho_TableDecl() << Yoyaku_TableDecl()
           << Kensa_TableDecl();
    tables << Sagyo_TableDecls() << Buhin_TableDecls();
    tables << Service_ScheduleDecl(QStringLiteral("Fサービス4300"), InIndex)
           << Service_ScheduleDecl(QStringLiteral("Fサービス"), InService) << Service_EstimateDecl();
    return tables;
}

} // namespace lm::schema
