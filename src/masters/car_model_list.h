#pragma once
// The list of the car-model master: the query built from the type-designation range or the search
// conditions, the rows of the chosen car-name database in list order (their keys read when the list loads,
// the shown columns a page at a time), the count text, and the list load with its display modes, the two
// searches, the add check with its duplicate search over every car-name database, and the guard of the
// system rows.

#include "masters/car_model_snapshot.h"
#include "store/row_edit.h"

#include <QHash>
#include <memory>
#include <optional>

namespace lm::dao
{
class Database;
}

namespace lm::masters
{

// A row of M車種 as stored: every column by name (a null QVariant for Null) and its row id.
struct CmRow {
    qint64 rowid = 0;
    QHash<QString, QVariant> values;
    QVariant value(const QString& column) const { return values.value(column); }
};

// The six columns the grid shows of a row (形状 as its 形状コード; the screen shows the shape's name).
struct CmGridRow {
    qint64 rowid = 0;
    QVariant 型式指定, 類別区分, 型式, 原動機型式, 通称名, 形状コード;
};

// The rows of the list of one car-name database.
struct CmList {
    QString carName;
    CmListQuery query;
    QVector<qint64> rowIds; // in list order
    int current = -1;       // the current row's position, -1 none
    mutable int reads = 0;  // how many times the pages were dropped (a view shows the rows anew after each)
    int count() const { return int(rowIds.size()); }
    // The grid's columns of a row, read a page at a time (throws dao::DaoError).
    CmGridRow gridRow(int position) const;
    // Forgets the pages read (after the rows changed).
    void forgetPages() const
    {
        pages_.clear();
        ++reads;
    }
    // Keeps a page read with the keys.
    void keepPage(int page, const QVector<CmGridRow>& rows) const;

private:
    mutable QHash<int, QVector<CmGridRow>> pages_;
};

// The file of a car-name database (a name that cannot be a file name gives an empty path).
QString CmList_Path(const QString& carName);
// Opens a car-name database on a connection of its own, without a lock wait (throws dao::DaoError).
std::shared_ptr<dao::Database> CmList_Open(const QString& carName, bool readOnly);
// The listed columns of the M車種 row `rowid` as stored now; nullopt when it is gone (throws dao::DaoError).
std::optional<RowValues> CmRow_Stored(dao::Database& db, qint64 rowid, const QStringList& columns);

// The list of a range choice: 0 all, 1 00000-04999, n >= 2 (n + 3) x 1000 to that + 999.
CmListQuery CmList_RangeQuery(int range);
// A condition search: 型式指定 equal to the number, 型式, 原動機型式, 通称名 holding the texts literally,
// joined by " OR " or " AND ". The range stays 0.
CmListQuery CmList_ConditionQuery(const QString& typeNo, const QString& model, const QString& engine,
                                  const QString& commonName, const QString& join);
// "登録件数 = 1,234件".
QString CmList_CountText(int count);

// Reads the keys of the list (throws dao::DaoError).
void CmList_Read(CmList& list, const QString& carName, const CmListQuery& query);
// The whole row at a position (nothing when it is gone; throws dao::DaoError).
std::optional<CmRow> CmList_Row(const CmList& list, int position);
// The position of the row of a key: by the two texts, failing that by 車種コード; -1 when not listed.
int CmList_Find(const CmList& list, const QString& typeNo, const QString& classNo);
// The classification numbers of the listed rows of a type designation.
QStringList CmList_CategoriesOf(const CmList& list, const QString& typeNo);

// The screen's services around the list: the row display that follows the current row.
struct CmListHooks {
    std::function<void(CmSnapshot&, CmList&)> showCurrent;
};

// Loads the list from ListSql: count, title, buttons, and the first row as the current one. An empty
// condition search switches to all data with its message. False when the database could not be read
// (the message has been shown).
bool CarList_Load(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks);
// A change of the car-name choice or of the range choice (also by the program).
bool CarName_Change(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks);
bool Range_Change(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks, int range);

// The panel: opening it (0 add, 3 number search, 4 condition search), its cancel and condition-clear
// buttons, and its first button (the add check or a search).
void Panel_Open(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks, int index);
void Panel_Cancel(CmSnapshot& s);
void Panel_Clear(CmSnapshot& s);
void Panel_Run(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks);
// The AND/OR options.
void SSOption3_Click(CmSnapshot& s, int index);

// The names of CarModelDbList whose car-name database is there, in list order.
QStringList CmList_CarNames();
// The names of the body shapes by code (M車体形状 of 各種マスター.mdb; throws dao::DaoError).
QHash<int, QString> CmList_ShapeNames();

// The duplicate search of an add: walks CarModelDbList and asks every car-name database for the key.
struct CmDuplicate {
    enum Kind { Free, Found, Unchecked } kind = Free;
    QString carName; // the database that holds the key, or that could not be asked
};
CmDuplicate KeyDup_Find(const QString& typeNo, const QString& classNo);
// The refusal of a key that a car-name database holds (Found) or that one could not be asked for
// (Unchecked), naming that database.
QString KeyDup_Text(const CmDuplicate& duplicate, const QString& typeNo, const QString& classNo);

// False, after its message, when the shown key is a system row of the 該当なし database (kind 1 save,
// 4 delete).
bool SysCode_Guard(const CmSnapshot& s, int kind);

// The text of an error for a message.
QString Cm_ErrorText(const std::exception& e);
// What the screen's first activation reads: the shape names for the list and the car names into the
// snapshot (the first one chosen). None, after its message, when the masters could not be read: the
// screen closes.
std::optional<QHash<int, QString>> CmFlow_Open(CmSnapshot& s);

} // namespace lm::masters
