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

// The keyboard hint that completes "日本語入力のON/OFFは" (half-width spelling of the text fields).
QString keyboardHint(const QString& keyboardKind);

} // namespace lm
