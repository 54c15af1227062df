#pragma once
// The shipped layouts of the vehicle chart (カルテ(白紙A4縦) with its ruled lines, カルテ(ヴァントレル) for
// the pre-printed form), the older family's diagnosis and schedule sheets (愛車診断(診断), 愛車診断(整備),
// whose fifth value is each item's width) and the work-instruction sheets (指示書(<kind>)(<edition>)),
// with the items each sheet's print addresses; and the default items every instruction-sheet layout
// must hold, which the screen adds to an older file that lacks them.

#include "print/kiroku_upgrade.h"
#include "print/layout_items.h"
#include "print/layout_unfilled.h"

#include <QList>
#include <QStringList>

namespace lm::print
{

// The chart: the names its pages print (the ruled lines' pairs only on plain paper) and its lines.
QVector<LayoutItemName> chartItemNames(bool plainPaper);
QStringList chartLayoutLines(bool plainPaper);

// The older family's diagnosis (false) or schedule (true) sheet, with the visual items of the service
// item tables on the diagnosis sheet.
QVector<LayoutItemName> olderDiagnosisItemNames(bool schedule, const QStringList& visualItems);
QStringList olderDiagnosisLayoutLines(bool schedule, const QStringList& visualItems);
// The items of the two sheets' layouts no value their header prints reaches, with the reason.
QVector<LayoutUnfilledItem> OlderDiagnosisLayout_UnfilledItems();

// The instruction sheet's layout name by form kind (0 乗用 … 4 トレーラー), regulation edition and
// record-book edition: "指示書(貨物)(2018)", "指示書(別表6)(新)", with edition 8's own word.
QString instructionLayoutName(int kind, int kirokuboVersion, int kirokuboKind);
// The parts lines of an instruction sheet of a form kind: 16 (自家用乗用), 22 (自家用貨物), 18 (事業用), 12
// (the motorcycle and trailer sheets, and any other kind).
int instructionPartsLines(int kind);
// The names an instruction sheet prints besides its item list's lines, for a form kind and edition.
QVector<LayoutItemName> instructionItemNames(int kind, int kirokuboVersion);
// The default items, in their groups and order, that apply by form kind, editions and settings.
QList<UpgradeGroup> instructionDefaultGroups(int kind, int kirokuboVersion, int kirokuboKind,
                                             bool userVariantA, int beppyo5Special);

} // namespace lm::print
