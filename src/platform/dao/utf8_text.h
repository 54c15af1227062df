#pragma once
// The decoding of stored texts (UTF-8, as SQLite keeps them) into the program's texts. The texts of a job
// are codes, numbers and dates in ASCII, and names and remarks in kana and kanji: those are decoded in
// blocks of their own; anything else (four-byte characters, bytes that are no UTF-8) is decoded by Qt, so
// that every text reads exactly as QString::fromUtf8 reads it.

#include <QString>

namespace lm::dao::detail
{

// The text of `size` bytes of UTF-8 at `bytes`: the same text as QString::fromUtf8 gives, a null text for
// null bytes and an empty one for an empty run.
QString utf8Text(const char* bytes, qsizetype size);

// utf8Text of the bytes into `text`, in the room `text` already holds when it is its own and large
// enough (a record's member read again), else in new room.
void assignUtf8(QString& text, const char* bytes, qsizetype size);

} // namespace lm::dao::detail
