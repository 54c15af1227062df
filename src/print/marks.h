#pragma once
// Inspection marks: the code of each visual-inspection result, the mark or word it prints as, the
// private-use glyphs of the dismantled marks (drawn as shapes: a ring with a mark inside), and
// Print_Marks, which draws a mark at a layout item plainly or in the composed style.

#include <QChar>
#include <QString>
#include <QVector>

namespace lm::print
{

struct MarkEntry {
    QChar code;
    QString mark; // mark form
    QString word; // word form, two characters
};

// The codes of ordinary results and of the completion inspection's dismantled results, in table order.
const QVector<MarkEntry>& markCodeEntries();
const QVector<MarkEntry>& completionMarkEntries();

// The four literal tables as the documents search them: code followed by its mark (or by its word).
QString MarkCodeTable();
QString CompletionGlyphTable();
QString MarkWordTable();
QString CompletionMarkTable();

// The mark (or word) of a code, searched case-sensitively; withCompletion includes the completion
// codes. An unknown code gives an empty text.
QString markOfCode(QChar code, bool withCompletion);
QString wordOfCode(QChar code, bool withCompletion);

// The private-use glyphs U+E6DB to U+E6E2: a ring, with a mark inside for U+E6DC to U+E6E2.
bool isMarkGlyph(QChar c);
QString markGlyphInner(QChar c);
inline constexpr char16_t kFirstMarkGlyph = 0xE6DB;
inline constexpr char16_t kLastMarkGlyph = 0xE6E2;

// Draws a mark (or word) at a layout item; composed draws the dismantled ring (or 分) in magenta itself.
// `mark` is unchanged on return.
void Print_Marks(const QString& itemName, QString& mark, bool composed);

} // namespace lm::print
