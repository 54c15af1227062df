// Declarations of the job tables: columns in the order of their records, types from the members.

#include "store/schema.h"

#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/hoteki_table.h"
#include "store/index_table.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/older_service.h"
#include "store/sagyo_buhin_table.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/yoyaku_table.h"

namespace lm::schema
{
// Each call builds a new list, so callers may change what they get. Single-table declarations go
// in one by one, while the work, parts and older-service modules hand over whole lists.
QVector<Table> jobTables()
{
    QVector<Table> tables;
    tables << Index_TableDecl() << Kokyaku_TableDecl() << Hoken_TableDecl() << Hoteki_TableDecl()
           << Sharyo_TableDecl() << Shashu_TableDecl() << Daicho_TableDecl() << Yoyaku_TableDecl()
           << Kensa_TableDecl();
    tables << Sagyo_TableDecls() << Buhin_TableDecls();
    // The schedule declaration is made twice from one function, as Fサービス4300 for InIndex and as
    // Fサービス for InService. A change there alters both tables.
    tables << Service_ScheduleDecl(QStringLiteral("Fサービス4300"), InIndex)
           << Service_ScheduleDecl(QStringLiteral("Fサービス"), InService) << Service_EstimateDecl();
    tables << lm::OlderService_TableDecls();
    return tables;
}

} // namespace lm::schema
