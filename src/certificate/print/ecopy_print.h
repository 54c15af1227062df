#pragma once
// The page of an electronic certificate (paper 28 "電子保適証･標章", layout "保適(電子)"): the shop's copy
// of the certificate, drawn whole (title, labels, rule lines and values), and the values of the conformity
// sticker. The page has two parts: the certificate part, and the copy part whose items carry "控-" before
// their names. One call draws one part; the sticker's items have no prefix and are drawn by either call
// at their one place.
//
// The drawing never loads the layout, chooses the printer or ends the page: its callers (the issue flow
// on the printer or the screen's preview, the preview's page buttons, the picture that goes with the
// electronic request) do that around it with the helpers below.

#include "certificate/hoteki_snapshot.h"
#include "certificate/print/print_settings.h"

#include <QString>
#include <QVector>
#include <functional>
#include <utility>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::certificate
{

// The paper entry and title of the page, and the offsets of its preview (mm).
inline constexpr int kECopyPaper = 28;
QString eCopyTitle();
inline constexpr float kECopyPreviewOfsX = 2.0f;
inline constexpr float kECopyPreviewOfsY = -4.5f;
// The name prefix of the copy part.
QString eCopyPrefix();

// Draws one part of the page on the print target: the certificate part for an empty prefix, the copy part
// for "控-"; the sticker's values with either.
void Hoteki_PrintECopy(const HotekiSnapshot& snap, const QString& prefix,
                       const HotekiPrintSettings& set = HotekiPrintSettings_FromLoaded());

// Loads "保適(電子)" as it is (no scaling); a missing layout file throws print::LayoutError.
void ECopy_LoadLayout();
// Opens the page on the current print target: paper 28, its title, the offsets and "ＭＳ 明朝". False when
// the printer is not installed (Printer_Select has said so).
bool ECopy_Begin(float offsetX, float offsetY);
// Both parts: the certificate, then its copy.
void ECopy_DrawBoth(const HotekiSnapshot& snap, const HotekiPrintSettings& set);
// Ends the page and closes the busy popup; true when the page reached the printer or the PDF file (a
// preview always ends).
bool ECopy_End();

// The whole page (both parts) on the printer, or on the preview when one is given: the layout loaded, the
// page opened with the sticker form's offsets (the preview's own on a preview), drawn and ended.
enum class ECopyPrinted {
    NoPrinter,    // the printer is not installed (reported); nothing drawn
    NotDelivered, // drawn, but the printer or the PDF file did not take it
    Delivered,
};
ECopyPrinted ECopy_PrintPage(const HotekiSnapshot& snap, printer::PrintDevice* preview);

// The writer of the PNG picture that goes with the electronic request: the page drawn on a preview
// (Hoteki_SaveECopyPicture of the screens, handed to the issue flow with them). Unset, no picture is
// written.
using ECopyPictureWriter = std::function<bool(HotekiSnapshot&, const QString& pngPath)>;

// The values of the page as it prints them, each with the item name (without the part's prefix) it goes
// to. An item with an empty text prints nothing.
using ItemTexts = QVector<std::pair<QString, QString>>;
// The user's name: up to 30 characters on one line, else two lines of 30 (the rest is not printed).
ItemTexts eCopyUserName(const QString& name);
// The user's address: one, two or three lines of 30 characters by its length, or three lines of 34 when
// it is longer than 90 characters (the rest is not printed).
ItemTexts eCopyUserAddress(const QString& address);
// The insurance rows in the screen's order, at the (上), (中), (下) items: packed upward, or each row in
// its own place.
ItemTexts eCopyInsuranceRows(const HotekiFields& f, bool packUp);
// Seating capacity, and the maximum load or gross weight of number fields `first` and `second` (3/4, 5/6),
// with their units; a value the car model does not know prints nothing.
QString eCopyCapacity(const HotekiSnapshot& snap);
QString eCopyWeight(const HotekiSnapshot& snap, size_t first, size_t second);
// The odometer reading with its unit filled to four columns ("－" and no unit for a field that is off).
QString eCopyOdometer(const HotekiFields& f);
// The designation number from the workshop code as the settings keep it.
QString eCopyDesignationNo(const QString& workshopCode);
// The registration number of the certificate (full width) and of the sticker (full width, blanks half
// width).
QString eCopyRegistrationNo(const QString& carIdDisp);
QString eCopyStickerRegistrationNo(const QString& carIdDisp);

} // namespace lm::certificate
