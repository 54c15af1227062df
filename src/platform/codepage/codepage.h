#pragma once
// Code page 932 (Microsoft's Shift-JIS) conversion. Settings files, exchange files, serial frames and
// fixed-width records are CP932 bytes; the program holds text as QString.

#include <QByteArray>
#include <QString>
#include <optional>

namespace lm::cp932
{

// Text to CP932 bytes. A character that CP932 cannot hold becomes "?" and clears *ok; one whose bytes
// would read back as another character (¢ £ ¥ ¬ — ‖ ‾ − 〜, which the converter takes by best fit) is
// one CP932 lacks too: it is written as those bytes and clears *ok.
QByteArray encode(const QString& text, bool* ok = nullptr);
// The first character of the text (a whole surrogate pair) that CP932 cannot hold; empty when it holds all.
QString unencodable(const QString& text);
// CP932 bytes to text. Invalid sequences become U+FFFD.
QString decode(const QByteArray& bytes);
// Byte length of the text in CP932 (a full-width character counts 2, half-width katakana 1).
int byteLength(const QString& text);
// The CP932 code of one character as a 16-bit value: single-byte characters give 0x00..0xFF,
// double-byte ones first*256+second; -1 when the character has no CP932 form.
int charCode(QChar c);
// The character of a CP932 code (single byte below 0x100, else a double-byte code); U+FFFD when none.
QString charOfCode(int code);
// The first `maxBytes` bytes' worth of whole characters of the text.
QString leftBytes(const QString& text, int maxBytes);

// The CP932 bytes of the text, or nothing when a character has no CP932 form: a writer that must not
// change what it writes uses this and refuses the write (naming `unencodable(text)`), never a "?".
std::optional<QByteArray> encodeExact(const QString& text);
// The length of the longest head of at most `maxBytes` bytes that ends on a whole character (a lead
// byte is never parted from its trail byte).
int wholeBytes(const QByteArray& bytes, int maxBytes);
// The text as a CP932 file holds it: the nine characters whose bytes would read back as another are
// turned into that other (〜 → ～, − → －, ¥ → ￥, — → ―, ‖ → ∥, ¢ → ￠, £ → ￡, ¬ → ￢, ‾ → ￣), so an
// entry shows what will be stored. Every other character stays.
QString heldForm(const QString& text);
// For logs and labels that must be written whatever they hold: the CP932 bytes of the text, each
// character CP932 lacks written as "&#x<hex>;" (its code point), so the text can be read back whole.
QByteArray encodeEscaped(const QString& text);
// A fixed-width field of `width` bytes: the text's whole characters that fit, padded with blanks; nothing
// when a character has no CP932 form.
std::optional<QByteArray> fixedField(const QString& text, int width);

} // namespace lm::cp932
