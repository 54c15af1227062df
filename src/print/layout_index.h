#pragma once
// The loaded layout's items by name, for the lookups of every print routine (Layout_FindItem and the
// print calls that address an item by name).

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace lm::print
{

// Built once from the loaded names and rebuilt when they change (a load, a parsed line, a reset).
// Items are numbered as in LoadedLayout; 0 is "none".
class LayoutItemIndex
{
public:
    // The first item whose trimmed stored name equals `name`.
    int exact(const QString& name) const;
    // The first item whose stored name (padding included) contains `part`.
    int containing(const QString& part);

private:
    friend LayoutItemIndex& Layout_ItemIndex();
    void refresh();
    // What the index was built from: the loads and line parses so far, and the loaded list itself.
    quint64 generation_ = ~quint64(0);
    const QString* data_ = nullptr;
    qsizetype size_ = -1;
    int count_ = 0;
    QHash<QString, int> exact_;
    QHash<QString, int> containing_; // filled as parts are asked for
    // The names asked for lately, by where their characters lie: a print asks for the same few names
    // (its own string constants) item after item, row after row. A name kept here holds its characters,
    // so while it is kept no other text can lie at the same place with the same length.
    struct Recent {
        QString name;
        int item = 0;
    };
    static constexpr size_t kRecentWays = 4;
    mutable std::array<Recent, 256> recent_{};
    mutable size_t nextWay_ = 0;
};

// The index of the loaded layout, brought up to date with its names.
LayoutItemIndex& Layout_ItemIndex();

// Watches the lookups by whole name of the print routines: the name asked for and whether the loaded
// layout holds it. Unset in the program; a check of the shipped layouts records what they lack.
using LayoutLookupWatch = std::function<void(const QString& name, bool found)>;
LayoutLookupWatch& Layout_LookupWatch();

// Watches the items the print routines draw at: the item's number in the loaded layout each time a text
// with ink, a mark or a figure is set at its place (a figure's corner or centre, or a sheet's places and
// sizes, read from it). Unset in
// the program; the paper checks count what a document drew against what its layout lays out.
using LayoutDrawWatch = std::function<void(int item)>;
LayoutDrawWatch& Layout_DrawWatch();
// Tells the watch that item `item` took `text` (nothing for an item 0 or a text of blanks only).
void Layout_Drawn(int item, const QString& text);

} // namespace lm::print
