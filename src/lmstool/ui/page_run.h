#pragma once
// The print and preview runs of documents of one print job per page: on paper every page after the first
// is announced ("n枚目の…") and its printer chosen again; in the preview the buttons page back and forth,
// close the preview or print on paper.

#include <QString>
#include <functional>

namespace lm
{

class Preview;

struct PageRun {
    QString title;                                 // of the page announcements
    std::function<bool()> selectPrinter;           // Printer_Select of the document; false: no printer
    std::function<bool(int page)> printPage;       // draws and ends a page; true for the last
    std::function<QString(int page)> announcement; // the text before page `page` (2, 3, ...)
};

enum class PageRunEnd { Done, NoPrinter };

// Prints every page on paper, from page 1 (the printer of page 1 chosen here too).
PageRunEnd Pages_Print(const PageRun& run);

// Points the print target at the preview with its window settings and chooses its paper; false when the
// paper could not be chosen.
bool Preview_Start(Preview& preview, int formWidth, int formHeight, int zoom,
                   const std::function<bool()>& selectPrinter);

// One button of the preview (0 previous, 1 next, 2 close, 3 print): a page change redraws that page on the
// cleared preview; close and print point the target back at the printer, print then runs `printOnPaper`.
void Preview_Button(Preview& preview, int btnNo, int& pageNo, int pageCount,
                    const std::function<bool()>& selectPrinter, const std::function<void(int page)>& drawPage,
                    const std::function<void()>& printOnPaper);

} // namespace lm
