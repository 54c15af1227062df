#pragma once
// The part-link list "部品関連付けデータ" of one record-book kind, printed on the paper of the record book
// (paper entry 0, A3 portrait by default) or shown in the preview, one page per print job.

#include "masters/part_link_rules.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace lm::masters
{

// Rows per page for a paper of `heightMm` (at least one, also on paper lower than 55.5 mm) and the pages
// of `links` rows.
struct LinkListPages {
    int rowsPerPage = 1;
    int pageCount = 0;
};
LinkListPages LinkList_Pages(double heightMm, int links);

struct LinkListDoc {
    QString kindText; // the kind's list text ("自家用乗用 (別表6)")
    QString section;  // its BUHIN.ini section, named in the confirmations
    QVector<LinkRow> rows;
    QDate today;
    int page = 1;
    LinkListPages pages;
};

// The list's font on the current target.
void LinkList_Font();
// Opens a page of the list on the current target: its paper (entry 0) and its font. False when the printer
// could not be chosen.
bool LinkList_SelectPaper();
// Prints page `doc.page` on the current target (the page model first when it is page 1) and ends its
// document; true when it was the last page.
bool LinkList_PrintPage(LinkListDoc& doc);
// The paper run on the printer: the confirmation (Cancel prints nothing), then one print job per page with
// the prompt for the next sheet before each further page. False when the printer could not be chosen.
bool LinkList_Print(LinkListDoc& doc);

} // namespace lm::masters
