// The SAMPLE service parts table (N部品名 of サクレム(M).mdb) lists the 24 service parts of the item lists,
// in the order of their service numbers, so a part code found in it gives the right schedule value.
#include "print/item_list_file.h"
#include "store/shipped_data.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace print;

TEST(ServicePartsSample, ListsTheServicePartsOfTheItemListsInOrder)
{
    QStringList names;
    for (const ShippedDatabase& db : ShippedData_Read(ShippedSet::Samples)) {
        if (db.file != QStringLiteral("サクレム(M).mdb"))
            continue;
        for (const ShippedTable& t : db.tables) {
            if (t.name != QStringLiteral("N部品名"))
                continue;
            const qsizetype name = t.columns.indexOf(QStringLiteral("名称"));
            const qsizetype code = t.columns.indexOf(QStringLiteral("部品コード"));
            ASSERT_GE(name, 0);
            for (const QStringList& row : t.rows) {
                names << row[name];
                EXPECT_EQ(row[code].size(), 8) << row[code].toStdString();
            }
        }
    }
    EXPECT_EQ(names, print::servicePartItems());
}

} // namespace
} // namespace lm::test
