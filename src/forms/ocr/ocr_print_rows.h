#pragma once
// Builders of the rows of the OCR sheets' print tables and of the control lists of their traits, shared
// by the traits of every sheet.

#include "forms/ocr/ocr_sheet_print.h"
#include "forms/ocr/ocr_traits.h"

namespace lm::forms::ocrrow
{

// The controls first..last of one array.
inline QVector<OcrControlRef> run(const QString& control, int first, int last)
{
    QVector<OcrControlRef> out;
    for (int i = first; i <= last; ++i)
        out.append({control, i});
    return out;
}

inline OcrPrintRow text(const QString& item, OcrFrom from, int index, OcrWhen when = OcrWhen::Always,
                        int arg = 0)
{
    return {item, OcrWay::Text, from, index, 1, 0, when, arg, {}};
}
inline OcrPrintRow box(const QString& item, int index, OcrWhen when = OcrWhen::Always, int arg = 0)
{
    return text(item, OcrFrom::Box, index, when, arg);
}
inline OcrPrintRow boxes(const QString& item, OcrFrom from, int first, int count, float pitch,
                         OcrWhen when = OcrWhen::Always, int arg = 0)
{
    return {item, OcrWay::Boxes, from, first, count, pitch, when, arg, {}};
}
inline OcrPrintRow marks(const QString& item, int first, int count, OcrWhen when = OcrWhen::Always)
{
    return {item, OcrWay::Marks, OcrFrom::Literal, first, count, 6, when, 0, {}};
}
inline OcrPrintRow name(const QString& item, int index, float width, OcrWhen when = OcrWhen::Always,
                        int arg = 0)
{
    return {item, OcrWay::Name, OcrFrom::Text1, index, 1, width, when, arg, {}};
}
inline OcrPrintRow cut(const QString& item, OcrFrom from, int index, float width)
{
    return {item, OcrWay::Text, from, index, 1, width, OcrWhen::Always, 0, {}};
}
inline OcrPrintRow way(const QString& item, OcrWay w, int first, int count = 1,
                       OcrWhen when = OcrWhen::Always, float width = 0)
{
    return {item, w, OcrFrom::Literal, first, count, width, when, 0, {}};
}
// A fixed text at an item.
inline OcrPrintRow literal(const QString& item, const QString& value, OcrWhen when = OcrWhen::Always,
                           int arg = 0)
{
    return {item, OcrWay::Text, OcrFrom::Literal, 0, 1, 0, when, arg, value};
}
// The electronic certificate's tick.
inline OcrPrintRow tick(OcrWhen when = OcrWhen::Check2)
{
    return literal(QStringLiteral("電子保適"), QStringLiteral("レ"), when);
}

// The registration number's boxes, printed only for a job with plates where `when` says so; the class's
// mark cells from `firstMark`.
inline void plateRows(QVector<OcrPrintRow>& a, OcrWhen when, int firstMark = 0)
{
    a << boxes(QStringLiteral("支局名"), OcrFrom::Panel, 0, 4, 11, when)
      << boxes(QStringLiteral("区分"), OcrFrom::Panel, 4, 3, 6, when)
      << marks(QStringLiteral("区分マーク"), firstMark, 3, when)
      << text(QStringLiteral("かな"), OcrFrom::Panel, 7, when)
      << boxes(QStringLiteral("４桁番号"), OcrFrom::Panel, 8, 4, 6, when);
}

// The desired registration number's class, mark cells, kana and serial from panel `first`.
inline void kiboRows(QVector<OcrPrintRow>& a, int first)
{
    a << boxes(QStringLiteral("希望区分"), OcrFrom::Panel, first, 3, 6)
      << marks(QStringLiteral("希望区分マーク"), 0, 3)
      << text(QStringLiteral("希望かな"), OcrFrom::Panel, first + 3)
      << boxes(QStringLiteral("希望４桁番号"), OcrFrom::Panel, first + 4, 4, 6);
}

// The seven device codes, four boxes each from `first`.
inline void deviceRows(QVector<OcrPrintRow>& a, int first)
{
    for (int j = 1; j <= 7; ++j)
        a << boxes(QStringLiteral("装置名等コード") + QString::number(j), OcrFrom::Box, first + 4 * (j - 1),
                   4, 6);
}

// Mileage, workshop code, the two boxes after them and the seven device codes.
inline void tailRows(QVector<OcrPrintRow>& a, int mileagePanel, int odometerBox, int inspectionBox,
                     int firstDevice)
{
    a << boxes(QStringLiteral("走行距離"), OcrFrom::Panel, mileagePanel, 4, 6, OcrWhen::Check2, 1)
      << box(QStringLiteral("走行距離?"), odometerBox, OcrWhen::Check2, 1)
      << boxes(QStringLiteral("整備工場1"), OcrFrom::Panel, 58, 2, 6, OcrWhen::Check2, 2)
      << boxes(QStringLiteral("整備工場2"), OcrFrom::Panel, 60, 5, 6, OcrWhen::Check2, 2)
      << box(QStringLiteral("定期点検"), inspectionBox) << box(QStringLiteral("受検形態"), inspectionBox + 1);
    deviceRows(a, firstDevice);
}

// An address coded into its boxes from `first`: 12 code boxes, 2 丁目 boxes, 22 house-number boxes
// and the marks under the house number, at the items `prefix` + コード, 丁目, 番地 and マーク.
inline void addressRows(QVector<OcrPrintRow>& a, const QString& prefix, int first,
                        OcrWhen when = OcrWhen::Always)
{
    a << boxes(prefix + QStringLiteral("コード"), OcrFrom::Box, first, 12, 6, when)
      << boxes(prefix + QStringLiteral("丁目"), OcrFrom::Box, first + 12, 2, 6, when)
      << boxes(prefix + QStringLiteral("番地"), OcrFrom::Box, first + 14, 22, 6, when)
      << marks(prefix + QStringLiteral("マーク"), first + 14, 22, when);
}

// The addressee office (ending at its item) and the application date.
inline QVector<OcrPrintRow> dateAndOffice(const QString& officeItem = QStringLiteral("陸運支局名"))
{
    return {{officeItem, OcrWay::Right, OcrFrom::Fixed, 4, 1, 0, OcrWhen::Office, 0, {}},
            way(QStringLiteral("申請日"), OcrWay::EraDate, 0)};
}

// The applicant block of the continued-inspection sheets with a corporate user (the registered special
// sheet no. 3 and the light special sheet no. 2): date and office, the user's name (as corporation and
// representative, or plain), address, the examinee, the company lines, the vehicle ID and the tick.
inline void corpUserApplicantRows(QVector<OcrPrintRow>& b)
{
    b << dateAndOffice() << OcrPrintRow{QStringLiteral("法人名称"),
                                        OcrWay::CorpName,
                                        OcrFrom::Text1,
                                        3,
                                        1,
                                        85,
                                        OcrWhen::CorpRep,
                                        0,
                                        {}}
      << name(QStringLiteral("使用者氏名"), 3, 85, OcrWhen::NotCorpRep)
      << name(QStringLiteral("使用者住所"), 4, 102, OcrWhen::Check1, 3)
      << way(QStringLiteral("受検者"), OcrWay::Applicant, 7, 1, OcrWhen::Always, 128)
      << way(QStringLiteral("OCR会社名"), OcrWay::Company, 0, 7, OcrWhen::Remark, 128)
      << text(QStringLiteral("車両登録番号"), OcrFrom::CarId, 0) << tick();
}

} // namespace lm::forms::ocrrow
