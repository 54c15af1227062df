/*
 * Works out the pop-up for one kind of value as plain data, then copies that data to the form's
 * controls. The eight text fields form two groups of four, 0 to 3 and 4 to 7, and both groups
 * start from the current value. Mileage uses the two number fields instead and leaves the text
 * fields hidden.
 */
#include "print/ocr_change_panel.h"

namespace lm::print
{

namespace
{

constexpr int kOfficeWidth = 1290;
constexpr int kChassisWidth = 3250;

QString headingOf(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("車両登録番号");
    case 1:
        return QStringLiteral("希望登録番号");
    case 2:
        return QStringLiteral("車台番号");
    case 3:
        return QStringLiteral("走行距離");
    default:
        return {};
    }
}

// The four parts of a registration number in display form into fields first..first+3.
void plateFields(OcrPanelSetup& s, int first, const QString& v, bool withOffice)
{
    s.imText5[size_t(first)].text = withOffice ? v.mid(0, 4) : QString();
    s.imText5[size_t(first + 1)].text = v.mid(5, 3);
    s.imText5[size_t(first + 2)].text = v.mid(9, 1);
    s.imText5[size_t(first + 3)].text = v.mid(11, 4);
    for (int i = first; i < first + 4; ++i)
        s.imText5[size_t(i)].visible = true;
    // Chassis numbers use this same control with a wider size, so both limits are set again for a
    // plate.
    s.imText5[size_t(first)].widthTwips = kOfficeWidth;
    s.imText5[size_t(first)].maxLength = 8;
}

} // namespace

OcrPanelSetup ocrPanelSetup(int kind, const QVariant& value, bool lightSheet)
{
    OcrPanelSetup s;
    s.heading = headingOf(kind);
    const QString v = value.toString();
    if (kind == 0 || kind == 1) {
        plateFields(s, 0, v, kind == 0);
        plateFields(s, 4, v, kind == 0);
        OcrFieldSetup& office = s.imText5[4];
        // The office in the second group is read-only; for a preferred number it is also blank,
        // disabled and grey.
        office.locked = true;
        if (kind == 1) {
            office.enabled = false;
            office.backColor = kButtonFace;
        }
    } else if (kind == 2) {
        s.imText5[0] = OcrFieldSetup{true, true, false, 0xFFFFFF, kChassisWidth, 20, v};
        // A light-vehicle sheet takes 20 characters here, the others 23.
        s.imText5[4] = OcrFieldSetup{true, true, false, 0xFFFFFF, kChassisWidth, lightSheet ? 20 : 23, v};
    } else if (kind == 3) {
        s.numbersVisible = true;
        // A value that is not a number gives 0.
        s.number = value.toDouble();
    }
    s.note = kind == 3 ? QStringLiteral("印字した時点でシステムへも登録されます。")
                       : QStringLiteral("印字するだけでシステムへは登録しません。");
    s.beforeCaption = QStringLiteral("変更前の") + s.heading;
    s.afterCaption = QStringLiteral("変更後の") + s.heading;
    s.prompt = QStringLiteral("申請書に印字する") + s.heading + QStringLiteral("を入力して下さい｡");
    return s;
}

void Ocr_SetupFields(OcrChangeForm& form, int kind, const QVariant& value)
{
    const OcrPanelSetup s = ocrPanelSetup(kind, value, form.formName().contains(QStringLiteral("OCRFormK")));
    form.setSSPanel5Caption(1, s.heading);
    // Hidden fields are written as well, which clears what an earlier kind left visible.
    for (int i = 0; i < 8; ++i)
        form.setImText5(i, s.imText5[size_t(i)]);
    form.setImNumber5(0, s.numbersVisible, s.number);
    form.setImNumber5(1, s.numbersVisible, s.number);
    form.setLabel5Caption(0, s.note);
    form.setLabel5Caption(1, s.beforeCaption);
    form.setLabel5Caption(2, s.afterCaption);
    form.setSSPanel5Caption(1, s.prompt);
    // Shown last, when all controls already hold their new contents.
    form.showPanelCentred();
}

} // namespace lm::print
