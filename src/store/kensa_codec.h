#pragma once
// Text forms in which F検査 keeps a whole array in one column, and the other conversions of its
// values between the record and the table.
//
// The forms are positional, so a value that does not fit its place would shift every element after it.
// The encoders therefore never write such a value: numbers are clamped into their range and a caret
// inside a list element is replaced by a full-width one. The decoders read a short or damaged text
// leniently (missing or unreadable elements read as 0 or ""), so one bad column cannot fail a read.

#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <span>

namespace lm::kensa
{

// CaretList: every element followed by "^"; full-width spaces become half-width.
QString CaretList_Encode(std::span<const QString> elements);
// The characters of the CaretList of `elements`.
qsizetype CaretList_Length(std::span<const QString> elements);
// CaretList_Encode into `text`, in the room it holds when it is its own and large enough.
void CaretList_EncodeInto(std::span<const QString> elements, QString& text);
// Splits at the carets into `elements` (cleared first); text behind the last caret or beyond the n-th
// caret is ignored, missing elements stay "".
void CaretList_Decode(const QString& text, std::span<QString> elements);
// CaretList_Decode of the text that `size` bytes of UTF-8 at `bytes` hold, each element decoded straight
// from its bytes into its member.
void CaretList_DecodeUtf8(const char* bytes, qsizetype size, std::span<QString> elements);

// Single-text form used under record-book kind 15: element 0 alone is stored, unchanged.
// Reading: blanks around it removed, then every caret removed; the other elements stay "".
QString SingleText_Decode(const QString& text);

// Record-book kind that keeps 特殊点検名 and アドバイス as a single text.
inline constexpr int SingleTextKirokuboKind = 15;

// TenthsDigits: three digits per element, the value in tenths of a millimetre ("000" to "999").
// Values below 0 are written as 0 and values above 99.9 as 99.9.
QString TenthsDigits_Encode(std::span<const float> values);
// The same digits as ASCII characters at `out` (three a value): their number.
int TenthsDigits_Write(std::span<const float> values, char* out);
// Element i from characters 3i..3i+2: their leading number divided by 10; a missing or non-numeric
// piece reads as 0.
void TenthsDigits_Decode(QStringView text, std::span<float> values);
// TenthsDigits_Decode of the text that `size` bytes of UTF-8 at `bytes` hold, read from the bytes
// themselves. False when they hold anything but ASCII: their text is then left to TenthsDigits_Decode
// (the values may be changed).
bool TenthsDigits_DecodeAscii(const char* bytes, qsizetype size, std::span<float> values);

// FlagDigits: one decimal digit per element; values above 9 are written as 9.
QString FlagDigits_Encode(std::span<const uint8_t> flags);
// The same digits as ASCII characters at `out` (one a flag): their number.
int FlagDigits_Write(std::span<const uint8_t> flags, char* out);
// Element i from character i; a missing or non-digit character reads as 0.
void FlagDigits_Decode(QStringView text, std::span<uint8_t> flags);
// FlagDigits_Decode of the text that `size` bytes of UTF-8 at `bytes` hold, read from the bytes
// themselves. False when a character that decides a flag is not ASCII: the text is then left to
// FlagDigits_Decode (the flags may be changed).
bool FlagDigits_DecodeAscii(const char* bytes, qsizetype size, std::span<uint8_t> flags);

// Multi-line texts: each CR LF kept as the nine letters "vbNewLine" (exact case), and back.
QString LineBreaks_ToStored(const QString& text);
QString LineBreaks_FromStored(const QString& text);
// LineBreaks_FromStored of `text` in the text itself.
void LineBreaks_RestoreIn(QString& text);

// A noise value as stored: unchanged when the noise format (音量書式) is not 0, else rounded half to
// even to a 16-bit whole number.
QVariant Noise_ToStored(float value, int noiseFormat);

} // namespace lm::kensa
