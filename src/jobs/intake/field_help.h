#pragma once
// The two help lines that each entry field of the certificate screen writes below the entry area when it
// takes the focus. The number fields take theirs from their maximum (vehicle/auto_weights.h).

#include <QString>
#include <QStringList>

namespace lm
{

struct HelpLines {
    QString line1;
    QString line2;
    bool operator==(const HelpLines&) const = default;
};

// What some help lines depend on.
struct HelpContext {
    QString keyboardKind;          // registry value CPU: "PC-98", "DOS/V" or another
    int linkCpuKind = 0;           // 0: no outside system linked
    QString linkSystemName;        // 接続ｼｽﾃﾑ名
    QString orderNoTitleLong;      // long caption of the order number
    int shapeKind = 0;             // 2: motorcycle
    QStringList companyLines;      // the five company-name lines of the record books
    bool firstRegYearOnly = false; // 年のみ有効 ticked (first-registration field)
};

// `imText1` index 0-21.
HelpLines imText1_Help(int index, const HelpContext& ctx);
// `imText2` index 0-8.
HelpLines imText2_Help(int index, const HelpContext& ctx);
// The capacity field `ImText3`.
HelpLines ImText3_Help();
// The date fields: `imDate1` 0-2 (group 1) and `ImDate2` 0-1 (group 2).
HelpLines DateField_Help(int group, int index);
// Tool tip of the first-registration field `imDate1` 1 on focus.
QString FirstReg_ToolTip(bool yearOnly);
// The completion time `ImTime2`.
HelpLines TimeField_Help();
// The check boxes `LvCheck1` 0-9.
HelpLines CheckBox_Help(int index);
// The displacement unit `LvChoice1`.
HelpLines UnitChoice_Help();
// The combo boxes `CSComboBox1` 0 (base location) and 1 (noise regulation).
HelpLines ComboBox_Help(int index, const QString& keyboardKind);

// ---- colours of the entry fields (&HBBGGRR) ----------------------------------------------------------
// The field with the focus turns cyan; each field takes its own resting colour when it is left.
constexpr quint32 FocusBackColor = 0xFFFF00; // cyan
constexpr quint32 FocusForeColor = 0xFF0000; // blue, the text of a focused certificate text field
constexpr quint32 RestGrey = 0xE0E0E0;
constexpr quint32 RestPink = 0xFFF4FF;
constexpr quint32 RestWhite = 0xFFFFFF;
// The system's button face, which is no fixed colour: the screen reads it from the palette.
constexpr quint32 RestButtonFace = 0xFFFFFFFF;

// `imText1` index: 0 and 3-10 pale pink; 1 and 2 pale pink, grey while the plate lock makes them
// read-only; 11, 12 and 20 grey for a trailer (shape kind 1), else pale pink; 13-19 and 21 grey.
quint32 imText1_RestColor(int index, bool readOnly, int shapeKind);
// `imText2` index: 0, 3 and 4 white, the others grey.
quint32 imText2_RestColor(int index);
// The capacity field `ImText3`: grey for a trailer, else pale pink.
quint32 ImText3_RestColor(int shapeKind);
// Date fields: `imDate1` (group 1) 0 and 2 grey, 1 pale pink; `ImDate2` (group 2) 0 white, 1 the button
// face.
quint32 DateField_RestColor(int group, int index);

// What a number field `ImNumber1` index (or the mileage, index -1) colours besides itself.
struct NumberFieldColors {
    bool captionOnFocus = false; // its caption turns cyan with it
    bool captionOnLeave = false; // its caption takes the resting colour with it
    int neighbourCaption = -1;   // the caption of this ImNumber1 index follows it (0: the capacity field)
    int closingLabel = -1;       // the closing bracket `Label0` of this index follows it
    quint32 rest = RestGrey;
};
NumberFieldColors NumberField_Colors(int index);

// The keyboard hint that completes "日本語入力のON/OFFは" (half-width spelling of the text fields).
QString keyboardHint(const QString& keyboardKind);

} // namespace lm
