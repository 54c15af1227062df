#pragma once
// The program's texts as the databases keep them (UTF-8, SQLite's own encoding), both ways. The texts of a
// job are codes, numbers and dates in ASCII, and names and remarks in kana and kanji: those are encoded and
// decoded in blocks of their own; anything else is done character by character (encoding) or by Qt
// (decoding four-byte characters and bytes that are no UTF-8), so that every text is written exactly as
// QString::toUtf8 writes it and read exactly as QString::fromUtf8 reads it.

#include <QString>
#include <QStringView>

namespace lm::dao::detail
{

// The text of `size` bytes of UTF-8 at `bytes`: the same text as QString::fromUtf8 gives, a null text for
// null bytes and an empty one for an empty run.
QString utf8Text(const char* bytes, qsizetype size);

// utf8Text of the bytes into `text`, in the room `text` already holds when it is its own and large
// enough (a record's member read again), else in new room.
void assignUtf8(QString& text, const char* bytes, qsizetype size);

// Bytes utf8Into may write past the end of what it encodes: a block of eight characters is stored in whole
// words, of which the last reaches up to this far beyond the block's bytes.
inline constexpr qsizetype kUtf8Slack = 8;

// The UTF-8 of a text written at `out` (room for three bytes a character, and kUtf8Slack bytes after the
// last text), as QString::toUtf8 writes it. The end of what was written.
char* utf8Into(char* out, QStringView text);

// Whether the `size` bytes at `bytes` are the UTF-8 utf8Into writes for `text`: a stored text compared
// with a member as it stands, without the member's UTF-8 made whole.
bool utf8Equals(QStringView text, const char* bytes, qsizetype size);

} // namespace lm::dao::detail
