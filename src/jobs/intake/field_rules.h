#pragma once
// Value rules of the certificate screen's entry fields, as plain functions over the texts and flags the
// screen holds: key filters and conversions, the serial-number, postal-code, e-mail and capacity rules,
// the base-location proposal and the body-shape rule. The screen's handlers call them and write the
// results back into their controls (which then fire their own change events).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lm
{

// ---- key filters ---------------------------------------------------------------------------------------
// Each takes the field's text before the key and the typed character code (KeyAscii) and returns the
// code to pass on: the same, a replacement, or 0 when the key is discarded.

// `imText1` index i. Field 1 refuses F-Z as the first letter of a class number; 9, 10 and 11 take
// capitals; 13, 15, 18 and 21 take digits only; 20 takes a displacement with one rotor-count sign "x"
// ("X" and "*" become "x") or one decimal point. The caller empties the Tag of field 20 after every key.
int imText1_KeyFilter(int index, const QString& text, int keyAscii);
// `imText2` index i: the postal code (5) and telephone (6) take digits and "-" only.
int imText2_KeyFilter(int index, int keyAscii);
// The capacity field `ImText3`: digits and the formula characters "+", "/", ".", "(" and ")".
int ImText3_KeyFilter(int keyAscii);
// What field `index` says under it when its filter discards a key: what the field takes.
QString imText1_KeyRefusal(int index);
QString imText2_KeyRefusal(int index);
QString ImText3_KeyRefusal();

// ---- change and leave rules --------------------------------------------------------------------------

// The plate kana as stored: full width, capital letters, hiragana ("ｻ" -> "さ", "y" -> "Ｙ").
QString Kana_Normalize(const QString& text);

// The serial number as the number it reads as ("0012" -> "12"); empty for 0, an empty text or text that
// is no number, which the screen refuses (SerialNo_ReportZero) with the focus kept in the field.
QString SerialNo_Normalize(const QString& text);
// "ﾅﾝﾊﾞｰﾌﾟﾚｰﾄの4桁番号に0は指定できません｡" titled "車両登録番号入力", OK only.
void SerialNo_ReportZero();

// The postal code when its field is left: seven digits without a dash get the dash ("1234567" ->
// "123-4567"); every other text stays as typed and is judged at registration ("12345", "123", "123-45").
QString PostalCode_OnLeave(const QString& text);

// The e-mail address when its field is left: an address ending in ".co" or ".ne" in any letter case
// ends in ".co.jp" or ".ne.jp". Judged on the whole address only, so ".com" is never completed.
QString MailAddress_OnLeave(const QString& text);

// A displacement text that is only rotor-count signs (as left after deleting the digits of "653x2")
// becomes empty.
QString Displacement_ClearSign(const QString& text);

// A record-book or inspection kind emptied or set to "0": the field becomes empty and beeps.
bool CodeKind_IsCleared(const QString& text);

// A date field keeps a value that is a real date other than the zero date 1899-12-30 (which stands for
// no date); anything else is cleared.
bool DateValue_Keeps(const QVariant& value);

// Lefts in twips of the plate office and the class number: a plate that starts with the class number
// (旧№プレート) puts the class number in front.
struct PlatePlaces {
    int officeLeft = 90;
    int classLeft = 1245;
};
PlatePlaces Plate_Places(bool classFirst);

// The displacement unit a fuel code asks for: 0 litres for fuels burnt in an engine (0, 1, 2, 4, 5, 7, 8),
// 1 kilowatts for 6 (electric), -1 for any other code (the unit stays).
int Fuel_DisplacementUnit(int fuelCode);

// The part of a text from its first digit on ("ABC123" -> "123"); empty when it holds none.
QString Text_FromFirstDigit(const QString& text);

// Capacity field `ImText3`: what its change rule does to the field and the bracketed capacity.
struct CapacityChange {
    std::optional<QString> text;      // new text ("0" for an empty or all-zero text)
    std::optional<QString> tag;       // new Tag
    std::optional<long> bracketValue; // value for the bracketed capacity `ImNumber1` 1
    bool bracketEnabled = true;       // enabled state of the bracketed capacity afterwards
    int width = 1080;                 // twips: 1080 beside the bracket, 1770 covering it
};
constexpr int CapacityNarrowWidth = 1080;
constexpr int CapacityWideWidth = 1770;
// In identity input (formMode 0) a formula ("2+3") zeroes and disables the bracketed capacity and an
// empty or all-zero text becomes "0"; in number-change mode only the layout follows the bracket's state.
CapacityChange Capacity_OnChange(const QString& text, int formMode, bool bracketEnabled);

// Capacity field left: the text ("0" for empty or all-zero), the Tag (the evaluated capacity, "0" when
// refused) and the message to show when the formula is refused (the focus then returns to the field).
struct CapacityLeave {
    QString text;
    QString tag;
    bool accepted = true;
    QString message;
};
CapacityLeave Capacity_OnLeave(const QString& text);

// 使用者 address changed (with automatic base location on): the prefecture the base-location box takes,
// from the address itself, else from the plate office; nothing when the box keeps its text.
std::optional<QString> BaseLocation_Propose(const QString& address, const QString& current,
                                            const QString& office, const QStringList& companyLines);

// First-registration field by size-class code: 285 twips high with the month-not-stated box shown for
// code 2 (軽), else 465 twips with the box unticked and hidden.
struct FirstRegLayout {
    int height = 465;
    bool monthBoxVisible = false;
};
FirstRegLayout FirstReg_Layout(int shubetsuCode);

// The body-shape rule: what a shape kind (1 trailer, 2 motorcycle, 3 second row) does to the screen.
struct BodyShapeInput {
    int shapeKind = 0;
    int kirokuboVersion = 0;
    bool newInput = false;
    int formMode = 0;
    QString recordBookText; // 記録簿種類
    QString yotoText;       // 用途
    long frontRearAxle = 0, rearFrontAxle = 0;
};
struct BodyShapeOutcome {
    bool secondRowShown = false; // ImNumber1 20-23 and their closing brackets
    bool trailer = false;        // capacity 0, displacement "0", no engine model, fuel 該当なし, locked
    bool engineFieldsGrey = false;
    std::optional<bool> engineFieldsEnabled; // capacity, engine, fuel, noise and mileage fields
    bool middleAxlesZeroed = false;          // 前後/後前軸重 0 and disabled, their boxes unticked
    bool middleAxlesEnabled = false;         // identity input: 前後/後前軸重 enabled
    bool frontRearBoxEnabled = false, rearFrontBoxEnabled = false;
    std::optional<int> yotoCode;       // 用途 set by code (motorcycle)
    std::optional<int> recordBookCode; // 記録簿種類 set by code (3 motorcycle, 4 trailer)
    bool yotoEnabled = false;          // 用途 and the record-book frame enabled (not a motorcycle)
    bool applyRecordBookKeys = false;  // the rule of 用途 runs (keys 13 to 17)
    bool eCertUpdate = false;          // ECertCheck_Update runs (second row)
};
BodyShapeOutcome BodyShape_Rule(const BodyShapeInput& in);

// Fuel of a trailer: 該当なし, code 9.
inline const QString TrailerFuelTag = QStringLiteral("00009000");

} // namespace lm
