#pragma once
// The mark tables of the regulation-edition-1 record book: besides the word and symbol tables every book
// uses (MarkWordTable, MarkCodeTable), six tables that print only part of the codes — A, C and E in word
// form, B, D and F in symbol form — and the restricted table of acceptance marks. Each is an explicit map
// from the stored code to its printed text.

#include <QChar>
#include <QString>

namespace lm::print
{

enum class OlderMarkTable {
    Word, // MarkWordTable: every code, two-character words
    Code, // MarkCodeTable: every code, one-character marks
    A,    // maintenance results (word): the work codes and the dismantled words, no acceptance good marks
    B,    // the same in symbols
    C,    // maintenance results only (word): the lower-case codes
    D,    // the same in symbols
    E,    // acceptance marks (word): the one-character acceptance words
    F     // the same in symbols
};

// The text a table prints for a stored code: a code the table lacks prints as one half-width blank; an
// empty code (a position past the end of the stored string) takes the table's first mark.
QString olderMarkText(OlderMarkTable table, const QString& code);

// The restricted acceptance rule: only the good, omitted and not-applicable marks print ("レ" or "良",
// "Ｐ" or "省", "／"); with `limitInput` the lower-case codes of those three print too. Every other code,
// and an empty one, prints as a half-width blank (an empty code stays empty).
QString olderRestrictedMark(const QString& code, bool wordForm, bool limitInput);

// The filler a stored mark string may hold past its items (the character of byte 255 in code page 932):
// the translation of a mark column stops at it.
inline constexpr char16_t kMarkFiller = 0xF8F3;

} // namespace lm::print
