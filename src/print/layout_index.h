#pragma once
// The loaded layout's items by name, for the lookups of every print routine (Layout_FindItem and the
// print calls that address an item by name), and what those lookups and the draws at an item tell the
// watch of the device printed on (printer::PrintWatch, none in the program).

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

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

// The first item whose trimmed stored name equals `name` (0: none), looked up as a print routine looks
// an item up: the target's watch hears the name asked for and whether the loaded layout holds it (a
// check of the shipped layouts records what they lack).
int Layout_ItemNamed(const QString& name);

// Tells the target's watch that item `item` took `text` (nothing for an item 0 or a text of blanks only):
// the paper checks count what a document drew against what its layout lays out.
void Layout_Drawn(int item, const QString& text);

} // namespace lm::print
