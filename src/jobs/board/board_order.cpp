/*
 * Keeps the board's sort and display choices in the registry as decimal text, one value per key; a
 * missing or non-numeric entry reads as 0.
 */
#include "jobs/board/board_order.h"

#include "platform/registry/registry.h"

namespace lm::jobs
{

namespace
{

int orderValue(const QString& key)
{
    return registry::GetSetting(kBoardOrderSection, key, QStringLiteral("0")).toInt();
}

} // namespace

BoardOrder BoardOrder_Read()
{
    return {orderValue(kBoardSortTypeKey), orderValue(kBoardSortSeqKey), orderValue(kBoardDispTypeKey)};
}

void BoardOrder_Save(const QString& key, int value)
{
    registry::SaveSetting(kBoardOrderSection, key, QString::number(value));
}

} // namespace lm::jobs
