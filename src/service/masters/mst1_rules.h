#pragma once
// The service name masters of サクレム(M).mdb (parts, driving conditions, vehicle classes, difficulties,
// inspectors, part units): the rows of a kind, and the register and delete commands with their checks and
// questions. The question is asked before anything is written; the change then runs in one transaction
// (a deleted part takes its rows of the per-part tables with it). Table names come only from the kinds.

#include "base/screen_outcome.h"

#include <QString>
#include <QVector>
#include <optional>

namespace lm::service
{

struct MstKind {
    QString entry; // in the kind list
    QString table;
    int maxRows = 10;
    bool parts() const { return table == QStringLiteral("N部品名"); }
};
// The six kinds in the order of the kind list.
const QVector<MstKind>& Mst1_Kinds();

struct MstRow {
    int code = 0;
    QString name{};
    int unit = 0;
    QString partCode{};
};
// The rows of a kind's table in table order; nothing when it cannot be read (the error reported).
std::optional<QVector<MstRow>> Mst1_Rows(const MstKind& kind, const QString& title);
// "登録件数 = n件", with " (最大10件)" for every kind but the parts.
QString Mst1_CountText(const MstKind& kind, int count);
// A name as stored: no blanks around it, every character full-width.
QString Mst1_NormalName(const QString& name);

// What the entry fields hold: the number (empty for none), the name, the unit's code (-1 none) and the
// part code.
struct MstEntry {
    std::optional<int> number;
    QString name;
    int unit = -1;
    QString partCode;
};

// Which field takes the focus after a refused command.
enum class MstFocus { None, Number, Unit, Name };
// The fields by the screen's controls: the number ImNumber1, the unit Combo2, the name imText1(0).
enum class Mst1Control { ImNumber1, Combo2, imText1 };
inline constexpr ControlArrayNames<3> kMst1ControlNames{{{"ImNumber1", true}, {"Combo2", true}, {"imText1"}}};
inline ControlArrayName ControlArray_Name(Mst1Control a)
{
    return kMst1ControlNames[size_t(a)];
}
struct MstResult {
    bool changed = false; // the table was changed and committed
    MstFocus focus = MstFocus::None;
    bool refused = false; // another workstation changed the row meanwhile: what was typed stays
    // What the screen does: the focus in the field `focus` names.
    ScreenOutcome<Mst1Control> outcome() const;
};
// 登録: adds the row of the number or changes it, after the question. `listed` is the row of that number
// as the list showed it (none for a number the list did not hold): a change writes only the columns the
// entry changed from it, over the row as stored now, and is refused (nothing written, told) when another
// workstation changed one of those columns or deleted the row since; an add is refused when another
// workstation added the number, the name, or the last row the kind may hold meanwhile.
MstResult Mst1_Register(const MstKind& kind, const MstEntry& entry, const std::optional<MstRow>& listed = {});
// 削除: deletes the row of the number (a part with its per-part rows), after the question. A row another
// workstation changed since the list showed it (`listed`; without it, since the question named it) is
// refused, naming each value as stored now; a row already gone is no error.
MstResult Mst1_Delete(const MstKind& kind, const MstEntry& entry, int listedRows,
                      const std::optional<MstRow>& listed = {});

// What the names screen holds: the kinds it offers, the kind listed (-1 none) with its rows, and the part
// units the parts list shows its unit names by.
struct Mst1Screen {
    QVector<MstKind> kinds;
    QVector<MstRow> rows;
    QVector<MstRow> units;
    int listedKind = -1;
};

} // namespace lm::service
