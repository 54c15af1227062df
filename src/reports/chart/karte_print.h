#pragma once
// The vehicle history sheet "カルテ（車歴管理票）": page 0 with the customer and vehicle data, the five
// visits with the page of each printed visit and the memo; then one page per chosen visit with its work
// and parts, tyres and pads, the line's items with their marks and the visit's certificate. Each page is a
// print job of its own, drawn from a context gathered before it; ruled lines are drawn on plain paper.
// The page count and the visits' page numbers are one function of the section choice.

#include "reports/chart/karte_page.h"
#include "reports/chart/karte_visits.h"
#include "service/screens/skr_sheet.h"

#include <array>

namespace lm::reports
{

// The section choice: per visit index 0-4 its work (整備内容) and its inspection (検査結果) box.
struct KarteChoice {
    std::array<bool, 5> work{}, inspection{};
    bool chosen(int visit) const { return work[size_t(visit)] || inspection[size_t(visit)]; }
};
// The pages of a choice: their count (page 0 and one per chosen visit) and each visit's page number
// (1-based over the whole sheet, 0 for a visit not printed).
struct KartePages {
    int count = 1;
    std::array<int, 5> pageOf{};
};
KartePages Karte_Pages(const KarteChoice& choice);

// A visit page's values, as the chart shows that visit.
struct KarteVisitPage {
    int visit = 0; // index 0-4
    QDate date;
    double mileage = 0;
    QVector<KarteGridRow> work, parts;
    KensaRec kensa;
    KarteMarks marks;
    KarteVisitCert cert;
};
// The page of visit index `visit` from the loaded records of that visit (work, parts and inspection row of
// `d`) and its date and mileage on the page; `today` for the months of the parts due.
KarteVisitPage Karte_VisitPage(const KarteData& d, const KartePage& page, int visit, const QDate& today);

struct KartePrint {
    QString layout;
    bool dupForm = false; // the pre-printed form: no ruled lines
    float ofsX = 0, ofsY = 0;
    QString regNo;         // the registration number as the header shows it (single blanks)
    KartePage page;        // the customer and vehicle page as the screen shows it
    QString lastReception; // 最終受付日 in its print form
    QString shop, receptionist;
    bool kw = false;
    KarteChoice choice;
    // For the visit pages.
    CarModelRec model;
    int bodyShapeNo = 0;
    QString newTyreText = QStringLiteral("新品");
    static KartePrint of(const KarteData& d, const KartePage& page, const QString& shownRegNo);
};

// The registration number from the header's four boxes in their shown order.
QString Karte_RegNoText(const std::array<QString, 4>& shownBoxes);

// The memo split into its lines as the sheet prints them: at CR LF or a lone CR (a lone LF stays in its
// line), the memo's last line ended; the list holds one empty entry more than the lines.
QStringList Karte_MemoLines(const QString& memo);

// Prints page `pageNo` (0 the customer and vehicle page, else the page of `visit`) on the current target,
// as a job of its own of `pageCount` pages' numbering. NoPrinter when the page did not start (told the
// user; nothing printed), NotDelivered when the finished page did not reach the printer or the PDF file.
service::SheetPrinted Karte_PrintPage(const KartePrint& p, int pageNo, const QString& copyName,
                                      const KarteVisitPage* visit);

} // namespace lm::reports
