#pragma once
// Inspection marks: the code of each visual-inspection result, the mark or word it prints as, the
// private-use glyphs of the dismantled marks (drawn as shapes: a ring with a mark inside), and
// Print_Marks, which draws a mark at a layout item plainly or in the composed style.

#include "store/step_bits.h"

#include <QChar>
#include <QPainterPath>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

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
// The first character of a mark string from outside (a handheld, e-CRB, TECSET) that is no code of
// either table: a stray byte or a shifted string would otherwise put each later mark on the item before
// it. Nothing when every character is a code.
std::optional<QChar> MarkString_Stranger(const QString& marks);
QString wordOfCode(QChar code, bool withCompletion);

// ---- Marks of the record sheet ----------------------------------------------------------------------

// The code sets of the record sheet's marks: the acceptance codes, the maintenance codes and the marks
// its item popup offers for the maintenance set, each in the order of its table.
inline const QString kAcceptCodes = QStringLiteral("ﾚ_$ATCL& /:");
inline const QString kMaintCodes = QStringLiteral("abcdefgrqpohijklmn");
inline const QString kPopupMaintCodes = QStringLiteral("hijklmn:ﾚ_$ATCL/& ");

// The one-character word of an acceptance code ("良" for "ﾚ", "分" for ":"); empty for other codes.
QString acceptWordOfCode(QChar code);
// A table of codes as the sheet searches it: each code followed by its mark, by its two-character word,
// or (acceptWords) by its one-character acceptance word.
enum class MarkForm { Mark, Word, AcceptWord };
QString markTableOf(const QString& codes, MarkForm form);

// ---- Marks of the record book ------------------------------------------------------------------------

// The code sets a record book converts its marks with; a code outside the set prints as one half-width
// blank. MaintI leaves the blank code out when it prints marks.
enum class BookCodeSet { Full, Accept, MaintI, MaintII };
// Whether a code belongs to a set (the form matters only for MaintI's blank).
bool bookSetHas(BookCodeSet set, QChar code, MarkForm form);
// The printed text of one code under a set and a form: the mark, the two-character word or the
// one-character acceptance word; " " for a code outside the set.
QString bookMarkText(QChar code, BookCodeSet set, MarkForm form);
// The class of a stored code: 0 acceptance, 1 maintenance, 2 dismantled (printed in a ring); -1 none.
int bookMarkClass(QChar code);

// The state of an item by its shown mark (converted to full width and trimmed): still to do (empty,
// "○", "分解", "分"), good or left out ("レ", "良好", "Ｐ", "省略", "／", "良", "省"), or work done.
enum class MarkState { ToDo, Good, Done };
MarkState markStateOf(const QString& shown);
// Screen colours of the states (0x00BBGGRR as the screens store them) and of a selected item.
inline constexpr uint32_t kColourToDo = 0x00FFFF;
inline constexpr uint32_t kColourGood = 0xE0E0E0;
inline constexpr uint32_t kColourDone = 0xFFFF00;
inline constexpr uint32_t kColourSelected = 0x00FF00;
uint32_t markColourOf(const QString& shown);

// The private-use glyphs U+E6DB to U+E6E2: a ring, with a mark inside for U+E6DC to U+E6E2.
inline constexpr char16_t kFirstMarkGlyph = 0xE6DB;
inline constexpr char16_t kLastMarkGlyph = 0xE6E2;
// Asked of every character printed and measured: inline.
constexpr bool isMarkGlyph(QChar c)
{
    return c.unicode() >= kFirstMarkGlyph && c.unicode() <= kLastMarkGlyph;
}
QString markGlyphInner(QChar c);

// The outline of a mark glyph from the one shape table (mark_glyphs.txt) that both the printer and the
// screens' font are made from: in ems, x from 0 across the glyph's advance of one em, y downwards from
// the em's top, the baseline at kMarkGlyphBaseline; filled by winding. Empty for any other character.
QPainterPath markGlyphOutline(QChar c);
inline constexpr double kMarkGlyphBaseline = 0.88;

// The family of the screens' mark-glyph font built from the same table.
inline constexpr char16_t kMarkGlyphFamily[] = u"Lumesta Marks";
// Registers that font with the application and makes it the fallback of the program's faces for the
// glyphs, so labels, grid cells and pop-ups show them. False when the font cannot be loaded.
bool MarkGlyphFont_Load();

// Draws a mark (or word) at a layout item; composed draws the dismantled ring (or 分) in magenta itself.
// `mark` is unchanged on return.
void Print_Marks(const QString& itemName, QString& mark, bool composed);

// ---- Progress marks of the work progress board ------------------------------------------------------

// The step words' bits by name (store/step_bits.h), under the names the documents and screens use.
namespace prog1 = steps::prog1;
namespace prog2 = steps::prog2;
namespace general1 = steps::general1;

// The settings the board's marks depend on.
struct ProgressMarkSettings {
    int HhcType = 0;          // how visual checks are entered (0 on paper)
    int InstrHandwritten = 0; // 1: work instructions written by hand
    int PartsHandwritten = 0; // 1: replacement parts written by hand
    int EJibaiLinkOn = 0;     // 1: compulsory-insurance data go to e-JIBAI
};

// The sixteen marks of one job (board columns 2 to 17) and what the row tells the board besides.
struct ProgressMarks {
    std::array<QString, 16> cells; // cells[0] is column 2
    bool stickerUnconfirmed = false;
    // The measuring cell shows a reservation ("完予", "完単", "前予", "前単"), on line ② when line2.
    bool reserved = false;
    bool line2 = false;
    const QString& cell(int column) const { return cells[size_t(column - 2)]; }
};
ProgressMarks Progress_Mark(uint32_t flags1, uint32_t flags2, const ProgressMarkSettings& settings);

// The board caption with the reservation counts of the two lines.
QString ProgressCaption_WithCounts(int line1, int line2);

// The legend of a work-item column (2 to 17) for the configuration; empty for other columns.
struct MarkLegendSettings {
    int KirokuboVersion = 0;
    int HhcType = 0;
    int EJibaiLinkOn = 0;
    int EHotekiMode = 0;
};
QString MarkLegend(int column, const MarkLegendSettings& settings);

} // namespace lm::print
