#pragma once
// Text, byte and number helpers shared by the screens, the link code and printing: Shift-JIS (CP932)
// byte fields of frames and fixed-length records, digit and postal-code checks, the fixed number formats,
// line splitting and joining of multi-line settings, blank squeezing, character filters, the class-first
// form of the vehicle ID, the time-stamp text and the count of filled visit dates.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace lm::ini
{
struct WriteReport;
}

namespace lm
{

// A byte array whose first element has the index `base`, as its owner declared it (frames and records
// of the link code are declared from 1). Positions passed to the helpers are such indexes; a position
// outside the array raises vb::VbError(ErrSubscriptOutOfRange).
struct IndexedBytes {
    QByteArray data;
    int base = 0;

    IndexedBytes() = default;
    IndexedBytes(QByteArray bytes, int firstIndex) : data(std::move(bytes)), base(firstIndex) {}
    int lower() const { return base; }
    int upper() const { return base + int(data.size()) - 1; }
    bool contains(int position) const { return position >= lower() && position <= upper(); }
    uint8_t at(int position) const;
    void set(int position, uint8_t value);
};

// Text of a byte field and whether the field's last byte was the first half of a double-byte character
// (that half became a blank). The parser never talks to the user; a caller that may show messages
// reports `cutCharacter` with warnCutDoubleByte().
struct FieldText {
    QString text;
    bool cutCharacter = false;
};

// The code a code-list entry's tag starts with: the number of its first five characters as Val reads them,
// 0 for an empty tag or one whose start is no number a code can be (negative, or beyond five digits).
int CodeTag_Code(const QString& tag);

// Mixed single- and double-byte field from start to start + length - 1. Bytes that are no character
// (controls, 0x7F, 0x80, 0xFD-0xFF) are skipped; a double-byte character cut by the end of the field
// becomes one half-width blank and reading stops there (nothing beyond the field is read).
FieldText Bytes_ToText(const IndexedBytes& bytes, int start, int16_t length);
// The warning for a cut double-byte character ("漢字混じり文字データ変換"), shown once per conversion.
void warnCutDoubleByte();

// A field of double-byte characters only: every pair of bytes is one character.
QString Bytes_ToWideText(const IndexedBytes& bytes, int start, int16_t length);
// A field of single-byte characters; a byte 0xFF ends it unless keepFF.
QString Bytes_ToAnsiText(const IndexedBytes& bytes, int start, int16_t length, bool keepFF);
// Stores the CP932 bytes of the text from `start`. False, with nothing stored, when a position would fall
// outside the array or a character has no CP932 form.
bool Text_ToBytes(IndexedBytes& bytes, int start, const QString& text);

// The refusal of a text that a CP932 file or frame cannot carry: "『<field>』の「<character>」(U+<code
// point>)は" + where + "に書き込めない文字です｡" (where: a file, a link). The character is the one
// cp932::unencodable names; its code point is shown too, as a font may have no glyph for it.
QString Cp932_RefusalText(const QString& field, const QString& character, const QString& where);

// The message of a refused write of a file made for a peer program (ini::WriteExchangeFile), `where` naming
// the file ("ﾌｧｲﾙ[…]"): the character CP932 lacks (or that the file could not be written), `notWritten`
// (what the peer does not get), and what became of the file that stood there.
QString ExchangeFile_RefusalText(const ini::WriteReport& refused, const QString& where,
                                 const QString& notWritten);

// The characters of a text as a reader counts them, for fixed rows of boxes and fixed-width fields: one
// code point (a surrogate pair is one) together with the combining marks that follow it (a combining
// voiced mark, a variation selector). A spacing mark such as the half-width ﾞ is a character of its own.
QStringList Text_Characters(const QString& text);
// Whether a cut before text[at] would fall inside one of those characters (between the halves of a
// surrogate pair, or before a combining mark).
bool Text_InsideCharacter(const QString& text, qsizetype at);
// The first `count` characters of the text, blank-padded to `count` characters.
QStringList Text_CharacterBoxes(const QString& text, int count);

// Double-byte code as a signed 16-bit value (codes from 0x8000 are negative) and its two bytes.
int16_t Bytes_ToSjisCode(uint8_t first, uint8_t second);
uint8_t HiByte(int16_t code);
uint8_t LoByte(int16_t code);

QString Text_Repeat(int16_t count, const QString& text);
// The text as a LIKE pattern (used with ESCAPE '\\') that finds it anywhere, its pattern signs % and _
// taken literally.
QString Text_LikeContains(const QString& text);
// Splits CR LF separated lines into lines[0 .. n-1], n being the upper bound of the array (the last
// element is not touched); lines beyond n are dropped.
void Text_SplitLines(QStringList& lines, const QString& text);
// Joins lines[first-1 .. count-1] with CR LF; empty and "NotFound" elements contribute nothing, and no
// CR LF follows the last filled element.
QString Text_JoinLines(const QStringList& lines, int16_t count, int16_t first = 1);
bool Text_HasAnyChar(const QString& text, const QString& chars);
// StrConv with each given code in turn (0 = not given).
QString Text_StrConv(const QString& text, int conv1, int conv2 = 0, int conv3 = 0);
// What a character rule takes of `c`: its answer for `c`, else, for a full-width character whose narrow form
// is one character, its answer for that (a full-width digit typed or pasted is taken narrowed).
std::optional<QChar> Char_TakenOrNarrowed(QChar c, const std::function<std::optional<QChar>(QChar)>& take);
// Leading "0" characters become blanks; at the first other character the text is trimmed of blanks.
// The caller's text is changed as well as returned.
QString Text_StripLeadingZeros(QString& text);
// Only the first blank of each run (half- and full-width mixed) is kept, then both ends are trimmed.
QString Text_SqueezeBlanks(const QString& text);
// The text without digits 0-9 and blanks ("imText12" -> "imText").
QString Text_RemoveDigits(const QString& text);
// Keeps the characters whose upper-case form is a digit, a letter A-Z, "-" or a blank.
QString Text_KeepAlnum(const QString& text);
// True for a font name with some character outside A-Z, 0-9, "-_." (after upper case, half width and
// without blanks); False for names of vertical fonts ("@...").
bool FontName_IsJapanese(const QString& fontName);
// Display-form vehicle ID (15 characters) to its class-first form (back false) and back (back true).
QString FixedField_Rearrange(const QString& key, bool back);
// "yyyymmddhhnnss" -> "yyyy/mm/dd hh:nn:ss"; any other length gives "".
QString Stamp14_ToText(const QString& stamp);

// 0 empty, 2 exactly `length` leading digits, 1 otherwise (the text is trimmed first).
int NumText_Check(const QString& text, int16_t length);
// Trims the caller's text; True when its first `length` characters are all half-width digits.
bool Digits_Check(QString& text, int16_t length);
// Empty, "nnn", "nnn-nn" or "nnn-nnnn" (full-width input accepted).
bool PostCode_Check(const QString& code);
// The value in the fixed pattern of the index (0..12); index 7 follows baseOptions().BrakeNDecimals.
// Another index raises vb::VbError(ErrSubscriptOutOfRange).
QString FormatPattern(int16_t index, double value);
// What a box takes, as the clerk is told it: 「25文字」 where characters bound it, else
// 「全角10文字(半角20文字)」 for its CP932 columns (`bytes`).
QString Text_RoomWords(int chars, int bytes);
// Number of filled reception dates before the first empty one among elements 1..5 (serials, 0 = none).
uint8_t CountFilled5(const std::array<double, 6>& receptionDates);

} // namespace lm
