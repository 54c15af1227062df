#pragma once
// The small print steps every record-book section shares: the two item prints (clip and right), the
// not-applicable text, red and default colours, and the era date parts at layout items.

#include "recordbook/record_book_context.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace lm::recordbook
{

// The red of the record book (magenta, as the pre-printed forms expect).
qint32 bookRed();

// Clip print: the text at the item, left (0), right (1) or centred (2) on its x position, not cut.
void clip(const QString& item, const QString& text, int align = 0);
// Right print: the text ends at the item's x position.
void right(const QString& item, const QString& text);
// Whether the loaded layout has an item.
bool hasItem(const QString& item);

// The lines of the remarks column (the settings' remark lines of a book kind) at 備考欄1 to 備考欄10, their
// blanks kept. When the expiry printed in the remarks column (検査証有効期間印字位置 1) and its item stands
// on the column's first line, the remarks start on the second line and the last one, which no longer fits, is
// not printed. A line the layout lays one of the column's titles across (作業者 at the column's lower right)
// ends before that title, set smaller where it is longer.
inline constexpr int kRemarkLines = 10;
void Print_RemarkLines(const QStringList& lines, bool expiryInRemarks);
// The lines of a running test (seven at most) at the items of their block, 走行テスト<n>-1 to -<n> for n
// lines (three for fewer), each kept to the block's pitch: the blocks of more lines lay them closer than
// their size, and a line set in it would print over the next.
void Print_RunningTestLines(const QStringList& lines);
// Whether the loaded layout puts the expiry of the remarks column (有効期間満了日(備考)) on 備考欄1's line.
bool Remarks_ExpiryOnFirstLine();

// The axle weights of layouts 1 and 5 in red: each axle with the front axle's extra weight added, the
// not-applicable text for an axle of 0, nothing for an unknown axle, a trailer's kg units; then 車両重量A.
void Print_AxleWeights(const RecordBookContext& ctx, qint64 frontExtraKg);

// The customer's requests (work lines of kind "C") at 依頼事項1 … of layouts 1 and 5, at most `limit`, each
// fitted to its item (red when the settings ask for it); a line whose item the layout lacks is passed over.
void Print_Requests(const RecordBookContext& ctx, int limit);

// The not-applicable text of a whole value ("------" or the configured text), and a strike line of n
// copies of its first character.
QString naText(const BookSettings& s);
QString naLine(const BookSettings& s, int n);

// Characters `from` (1-based) to `to` of a text; empty past its end.
QString chars(const QString& text, int from, int to);
// A stored value over two lines: split at its dash, else after `len` characters; the second line takes the
// whole rest, which its item fits (set smaller, cut only at the smallest size and named): a slice of its own
// would drop a longer stored value's tail without a word. `second` is empty when the first line holds it.
struct TwoLines {
    QString first, second;
};
TwoLines chassisLines(const QString& v, int len);
// A free text over as many lines of `width` characters as it needs, at most `lines`; the last takes the
// whole rest (fitted by its item, never dropped).
QStringList textLines(const QString& text, int width, int lines);
// The position (1-based) of the first run of three blanks (half- or full-width in any mix); 0 when none.
int tripleBlankAt(const QString& text);

// The era year, month and day of a date at the items prefix + (年)/(月)/(日) of the family the settings
// and the loaded layout choose: right prints (Print_DateParts) or centred clip prints (…Clip).
void Print_DateParts(const BookSettings& s, const QString& prefix, const QDate& date);
void Print_DatePartsClip(const BookSettings& s, const QString& prefix, const QDate& date);
// The suffix family for a prefix: "(年)(元号)(アルファベット)"-style letter, kanji or plain.
QString dateFamilySuffix(const BookSettings& s, const QString& prefix);
// The era text of a date at prefix + "(元号)(アルファベット)" or "(元号)(漢字)", right-aligned, when the
// era is printed.
void printEraItem(const BookSettings& s, const QString& prefix, const QDate& date);

} // namespace lm::recordbook
