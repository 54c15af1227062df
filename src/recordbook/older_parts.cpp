// The replaced parts of the edition-1 record book's parts field.

#include "recordbook/older_sections.h"

namespace lm::recordbook::older
{

std::array<int, 5> OlderParts_Lines(int kirokuboKind)
{
    std::array<int, 5> lines = PartsLineLimit_For(kirokuboKind, 1, 0, {});
    lines[3] = lines[0];
    return lines;
}

void Print_Parts1(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    PartsColumn column;
    column.layout = c.settings.KirokuboKind;
    column.bookKind = c.sharyo.記録簿;
    column.inspectKind = c.sharyo.検査;
    column.limit = b.PartsLines[size_t(qBound(0, int(c.sharyo.記録簿), 4))];
    column.edition1 = true;
    // The list already ends the book's field with the note; the print does not change it.
    PartsList list = b.Parts;
    recordbook::Print_Parts1(list, column);
}

} // namespace lm::recordbook::older
