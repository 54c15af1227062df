#pragma once
// The preview runs of documents of one print job per page (their paper run: print/pages_print.h): the
// buttons page back and forth, close the preview or print on paper.

#include "print/pages_print.h"

#include <QString>
#include <functional>

namespace lm
{

class Preview;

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
