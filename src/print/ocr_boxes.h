#pragma once
// OCR sheets: rows of one-character boxes. Texts go into the boxes by the sheet's rules (blank squeezing,
// padding, hyphens, leading zeros), rows are read back as text, and rows of characters and of marks are
// printed at a layout item with a fixed pitch. The OCR screens reach their control arrays through
// OcrSheet.

#include <QString>
#include <functional>

namespace lm::print
{

inline constexpr quint32 kLabelWhite = 0xFFFFFF;
inline constexpr quint32 kLabelMarked = 0xC00000;

// The control arrays of an OCR sheet, by name and index: character boxes (imText2), character panels
// (SSPanel2), mark labels (Label3) and the name and address fields (imText1). An index the sheet does not
// have throws std::out_of_range.
class OcrSheet
{
public:
    virtual ~OcrSheet() = default;
    virtual QString formName() const = 0;
    // The multi-line name and address fields (imText1), lines separated by CR LF.
    virtual QString imText1(int index) const = 0;
    virtual QString imText2(int index) const = 0;
    virtual void setImText2(int index, const QString& text) = 0;
    virtual QString SSPanel2(int index) const = 0;
    virtual void setSSPanel2(int index, const QString& caption) = 0;
    virtual quint32 Label3(int index) const = 0;
    virtual void setLabel3(int index, quint32 backColor) = 0;
};

// Any control array that Ocr_FillCharBoxes fills: its name decides Text or Caption.
struct OcrControls {
    QString name; // name of the array's first control, e.g. "imText1"
    std::function<void(int index, const QString& value, bool asText)> set;
};
struct OcrLabels {
    std::function<void(int index, quint32 backColor)> setBackColor;
};

void Ocr_FillBoxes(OcrSheet& form, const QString& text, int length, int first);
void Ocr_ClearBoxes(OcrSheet& form, int count, int first);
void Ocr_FillBoxesNum(OcrSheet& form, QString& code, QString& chome, QString& number, int length, int first,
                      int labelFirst, quint32 markColour);
void Ocr_ClearBoxesAll(OcrSheet& form, int count, int firstBox, int firstLabel);
void Ocr_NumberBoxes(const QString& text, OcrSheet& form, int first, int digits, int alignment, int digitMode,
                     int kind, int digitsOnly = 0);
void Ocr_DigitPanels(const QString& text, OcrSheet& form, int first, int labelFirst);
void Ocr_FillCharBoxes(const QString& text, int length, const OcrControls& controls, int first,
                       const OcrLabels* labels = nullptr, int labelFirst = 0);
QString Ocr_BoxesToText(const OcrSheet& form, int kind, int first, int count);
void Ocr_PrintBoxes(const QString& itemName, const QString& text, float pitch, int count);
void Ocr_PrintMarks(const QString& itemName, const OcrSheet& form, int firstLabel, float pitch, int count);

// Index of the first run of three blanks (half- or full-width mixed) in text; -1 when there is none.
// Counted on the text itself, so a narrowing that widens kana cannot shift the split.
qsizetype findThreeBlanks(const QString& text);

// The panel count of a chassis-number field kind (0 for an unknown kind).
int ocrNumberLength(int kind);

} // namespace lm::print
