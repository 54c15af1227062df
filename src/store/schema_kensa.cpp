// The inspection-result table F検査, declared from the columns of its record.

#include "store/kensa_access.h"

namespace lm
{

schema::Table Kensa_TableDecl()
{
    // The column types do not depend on the settings that shape the stored texts.
    return fields::vehicleTable(KensaTable, QStringLiteral("検査・整備結果"),
                                schema::InIndex | schema::InKakushu, Kensa_Fields(KensaSettings{}), 13);
}

} // namespace lm
