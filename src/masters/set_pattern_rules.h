#pragma once
// The set-pattern screen's rules over plain values: the record-book categories it offers, the style of a
// category (pictures and hotspot places from the record sheet's style set, so every hotspot lies on its
// box), the marks and the palette's tables, the selected-work and selected-parts lists with their checks,
// the linked parts that marks add and remove, and the pattern record the lists make.

#include "store/part_links.h"
#include "store/set_master.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace lm::masters
{

// 0 P 自家用乗用, 1 T 自家用貨物, 2 B 事業用, and 4 h トレーラー from the 2007 edition on (3, the
// two-wheelers, have no patterns).
struct SetCategory {
    int code = 0;
    QString letter, name;
};
QVector<SetCategory> SetCategories_List(int kirokuboVersion);
// The two-digit number of the category's record-book tables ("97", "98", "99", "96", "95").
QString SetCategory_Prefix(int code);
// The word a linked-parts table's Description names the category by (乗用, 貨物, 事業用, オートバイ,
// トレーラー).
QString SetCategory_LinkWord(int code);

// The four hotspot groups and the pictures they lie on.
enum SetGroup { GroupAccept = 0, GroupSevere = 1, GroupCompletion = 2, GroupObd = 3 };
enum SetPicture { PictureMaintenance = 0, PictureSevere = 1, PictureCompletion = 2, PictureObd = 3 };
struct SetHotspot {
    QRect rect;      // twips from the picture's top-left corner
    int picture = 0; // SetPicture
    double fontSize = 11;
    int border = 0;
};
struct SetStyle {
    std::array<QString, 4> pictures; // full paths by SetPicture (the OBD one empty without OBD item)
    std::array<QVector<SetHotspot>, 4> groups;
};
// A refused style: the finding and the file ("" for the trailer refusal).
struct SetStyleResult {
    bool ok = false;
    QString finding, file;
};
SetStyleResult SetStyle_Load(int category, int version, int kind, bool wordMode, const QString& bmpDir,
                             const QString& posDir, SetStyle& out);

// The palette's table (code and mark pairs) by mark mode and input limit, and the text a code shows: its
// mark, or its two-character word in word mode; empty for an empty or unknown code.
QString SetPalette_Table(int markMode, int markInputLimit);
QString SetMark_Text(QChar code, bool wordMode);
// The four display strings of the four code strings.
std::array<QString, 4> SetMarks_Display(const std::array<QString, 4>& codes, bool wordMode);

// The rows of the selected lists: the item code is the table number and the master code in 15 characters.
struct SetItemRow {
    QString code; // 17 characters
    QString name;
    float qty = -1; // parts only
    bool operator==(const SetItemRow&) const = default;
};
// What the clerk sets for one pattern: its name, the marks of the four groups, the works and the parts.
// The screen compares it with what it showed last as stored, to know whether anything is left unstored.
struct SetEntries {
    QString name;
    std::array<QString, 4> marks;
    QVector<SetItemRow> works, parts;
    bool operator==(const SetEntries&) const = default;
};
QString SetItem_Code(const QString& tableNumber, const QString& code);
// The number of a master table from its name's last two characters ("M部品９７" gives "97").
QString SetTable_Number(const QString& tableName);

inline constexpr int kSetListMax = 30;
enum class SetAdd { Added, Full, Duplicate };
// Appends a row; refused when the list holds 30 or a row of the same name.
SetAdd SetList_Add(QVector<SetItemRow>& rows, const SetItemRow& row);
// Removes a row; the row that is current afterwards.
int SetList_Remove(QVector<SetItemRow>& rows, int row);

// A parts table picked by the clerk: not linked, linked for this pattern's category, or linked for
// another one (the clerk is asked; no mark is set).
enum class SetLinkTable { None, Linked, OtherCategory };
SetLinkTable SetLinkTable_Of(const QString& description, int category);
// The first link of a part code; nullptr when none.
const PartLink* SetLink_OfPart(const QVector<PartLink>& links, const QString& code);

// A mark given to acceptance hotspot k: a replacement mark ("_", "i", "L") adds the part of the first
// link of k with quantity 1 (once, while the list has room), any other mark removes that part. Returns 1
// when a part was added, -1 when one was removed, 0 otherwise; `added` receives the added part's name.
int SetLinks_Apply(QVector<SetItemRow>& parts, const QVector<PartLink>& links, int k, QChar code,
                   int category, QString* added);
// The message after parts were added by marks (empty when none).
QString SetAutoAdd_Message(int added, const QString& name);
// Sets character k + 1 of a mark string, padding with blanks where it is shorter.
void SetMarks_Put(QString& codes, int k, QChar code);

// The number of parts a pattern must hold: 8 (乗用, 貨物, 事業用) or 2 (trailer) on layout 15, else 0.
int SetParts_Required(int kirokuboKind, int code);
// テーブル名 of a pattern: the letter and the trimmed name.
QString SetPattern_Key(const QString& letter, const QString& name);
// The record a registration writes: key, category, the four mark strings (accept, severe, completion,
// OBD) and the items of the two lists.
SetRec SetPattern_Record(const QString& key, int code, const std::array<QString, 4>& marks,
                         const QVector<SetItemRow>& works, const QVector<SetItemRow>& parts);
// The rows of the lists from a read record.
QVector<SetItemRow> SetPattern_WorkRows(const SetRec& rec);
QVector<SetItemRow> SetPattern_PartRows(const SetRec& rec);

} // namespace lm::masters
