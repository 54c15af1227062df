#pragma once
// The paper run of a document printed one print job per page: every page after the first is announced
// ("n枚目の…"), or every page is confirmed where the document asks before each of its pages, and its
// printer chosen again.

#include <QString>
#include <functional>

namespace lm
{

struct PageRun {
    QString title;                                 // of the page announcements
    std::function<bool()> selectPrinter;           // Printer_Select of the document; false: no printer
    std::function<bool(int page)> printPage;       // draws and ends a page; true for the last
    std::function<QString(int page)> announcement; // the text before page `page` (2, 3, ...)
    // Asked before every page, the first included, in place of the announcement: false ends the run
    // before that page is printed.
    std::function<bool(int page)> confirm;
};

enum class PageRunResult { Done, NoPrinter, Cancelled };

// Prints every page on paper, from page 1 (the printer of page 1 chosen here too).
PageRunResult Pages_Print(const PageRun& run);

// The line a print's confirmation ends with, naming its paper:
// "ﾌﾟﾘﾝﾀに<paper>用紙をｾｯﾄし印字可状態にして下さい。".
QString Paper_SetPrompt(const QString& paper);

} // namespace lm
