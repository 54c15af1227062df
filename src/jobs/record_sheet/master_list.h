#pragma once
// A master list beside a selected list: one table of a master database at a time, chosen by name from
// the chooser, shown in its list order; a search across the chooser's tables by name; and the priority
// update that moves an entry added from the master to the top of its table. The table name comes only
// from the chooser and is quoted; the order column is one of a fixed pair; the search text is bound.

#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::seibi
{

struct MasterRow {
    QString code;
    QString name;
};

class MasterList
{
public:
    // k 0: work master (name column 指示名), 1: parts master (部品名). orderByCode: the display-order setting
    // is 1.
    MasterList(int k, const QString& databasePath, bool orderByCode, bool learning);
    ~MasterList();

    const QString& nameColumn() const { return nameCol_; }
    const QString& orderColumn() const { return orderCol_; }

    // The chooser: its entries ("name;Description") and the chosen one (-1 none).
    void setEntries(const QStringList& entries);
    const QStringList& entries() const { return entries_; }
    int chosen() const { return chosen_; }
    QString chosenTable() const;
    // Chooses an entry and loads its table in list order; -1 empties the list and lets go of the
    // database. Throws dao::DaoError.
    void choose(int index);
    // The chooser's first entry, or the second when the first table has no rows; or the entry whose
    // text or table equals `preferred`.
    void chooseInitial(const QString& preferred);

    const QVector<MasterRow>& rows() const { return rows_; }
    int current() const { return current_; }
    void setCurrent(int row) { current_ = rows_.isEmpty() ? -1 : row; }

    // The search text changed, or the search box was opened or closed: the next search starts on the
    // chosen table.
    bool searchTextChanged = true;
    // True: the name contains the text; false: the name equals it.
    bool searchContains = true;
    // Runs a search with the text (see the header); true when a table with matches was found. An empty
    // text searches nothing.
    bool search(const QString& text);
    // Reloads the chosen table in list order.
    void reload();

    // Gives the entry with this code the first place of its table (優先度 1, the others 2, 3 ... in their
    // order) in one transaction, reloads the list and makes the entry current. Errors are not reported;
    // the list is reloaded.
    void promote(const QString& code);

private:
    QString path_, nameCol_, orderCol_;
    bool learning_;
    QStringList entries_;
    int chosen_ = -1;
    QVector<MasterRow> rows_;
    int current_ = -1;
};

} // namespace lm::seibi
