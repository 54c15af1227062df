#pragma once
// The change-entry pop-up of the OCR sheets: heading, prompt, note and the before/after fields of the
// kind of value being changed (registration number, preferred number, chassis number, mileage).

#include <QString>
#include <QVariant>
#include <array>

namespace lm::print
{

inline constexpr quint32 kButtonFace = 0x8000000F; // the system's button-face colour

// How one text field of the pop-up is set up.
struct OcrFieldSetup {
    bool visible = false;
    bool enabled = true;
    bool locked = false; // read-only
    quint32 backColor = 0xFFFFFF;
    int widthTwips = -1; // -1: unchanged
    int maxLength = -1;  // -1: unchanged
    QString text;
};

struct OcrPanelSetup {
    QString heading;                     // SSPanel5(1) before the prompt replaces it
    QString prompt;                      // SSPanel5(1) at the end
    QString note;                        // Label5(0)
    QString beforeCaption, afterCaption; // Label5(1), Label5(2)
    std::array<OcrFieldSetup, 8> imText5;
    bool numbersVisible = false; // ImNumber5(0) and (1)
    double number = 0;
};

// The setup of the pop-up for a kind (0 to 3) and the current value; lightSheet: the form is a
// light-vehicle sheet (its name holds "OCRFormK").
OcrPanelSetup ocrPanelSetup(int kind, const QVariant& value, bool lightSheet);

// The pop-up controls of an OCR sheet form.
class OcrChangeForm
{
public:
    virtual ~OcrChangeForm() = default;
    virtual QString formName() const = 0;
    virtual void setSSPanel5Caption(int index, const QString& caption) = 0;
    virtual void setLabel5Caption(int index, const QString& caption) = 0;
    virtual void setImText5(int index, const OcrFieldSetup& setup) = 0;
    virtual void setImNumber5(int index, bool visible, double value) = 0;
    // Centres the pop-up panel on the form, shows it and brings it to the front.
    virtual void showPanelCentred() = 0;
};

void Ocr_SetupFields(OcrChangeForm& form, int kind, const QVariant& value);

// Top-left of a panel centred on a form (twips, integer halves).
inline int centredOffset(int formSize, int panelSize)
{
    return formSize / 2 - panelSize / 2;
}

} // namespace lm::print
