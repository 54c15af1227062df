#include "store/schema_kensa.h"

#include "store/kensa_access.h"

namespace lm::schema {

Table kensaTable()
{
    // The column types do not depend on the settings that shape the stored texts.
    return Table{KensaTable,
                 QStringLiteral("検査・整備結果"),
                 InIndex | InKakushu,
                 fields::columnsOf(Kensa_Fields(KensaSettings{}), 13),
                 {{QStringLiteral("車両ID")}}};
}

} // namespace lm::schema
