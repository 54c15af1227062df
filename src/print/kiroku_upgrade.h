#pragma once
// Brings an older record-book layout file up to date: groups of items that newer prints use are added
// with their default places when the file lacks them, and a few items of the nationwide forms are moved
// to their corrected places.

#include <QString>
#include <QStringList>

namespace lm::print
{

// One layout-file line as the program writes it: the name padded to `pad` bytes, the size, X and Y.
QString layoutLine(const QString& name, const QString& size, const QString& x, const QString& y,
                   int pad = 24);

struct UpgradeGroup {
    QString checkItem;
    QStringList lines;
};
// The groups that apply to an edition, use class and regulation edition, in their order; `late` gives
// the two groups that run after the position corrections.
QList<UpgradeGroup> upgradeGroups(int edition, int bookUse, int version, bool userVariantA, bool late);

// The line the upgrade of editions 0 and 3 puts in place of an item of that name, empty for an item it
// leaves where it is.
QString upgradeCorrectedLine(const QString& name, int bookUse, int version);
// Runs the upgrade on the loaded layout `layoutName` (loaded before).
void Kiroku_UpgradeLayout(const QString& layoutName, int bookUse);

} // namespace lm::print
