#pragma once
// Brings the paper certificate's layout "保適" up to date before every paper print and preview: groups of
// items that the print places are appended with their default lines when missing, a layout without the
// three-row insurance block has its older insurance and user items renamed and moved, the horizontal
// mileage correction is given up, and the mileage items and the contractor's side are set for this print.

#include "certificate/hoteki_snapshot.h"
#include "print/layout_unfilled.h"

#include <QStringList>
#include <QVector>

namespace lm::certificate
{

inline const QString kCertificateLayout = QStringLiteral("保適");

// The upgrade of a layout file's lines (without line ends): true when anything was appended or moved
// (the file is then to be written with the new lines); lines that already hold every group stay as
// they are.
bool HotekiLayout_Upgrade(QStringList& lines);

// The whole step: the file upgraded under the layout's lock and written by replacing it whole, the layout
// loaded without scaling, 保適距離補正左右 set to 0 (also in PRTINIT.ini), the mileage items moved by
// 保適距離補正上下 in memory, and ContractorRight from the upper contractor item's X.
void Hoteki_UpgradeLayout(HotekiSnapshot& snap);

// The items the upgrade lays out on "保適" that neither the certificate nor the sticker fills.
const QVector<print::LayoutUnfilledItem>& HotekiLayout_UnfilledItems();

} // namespace lm::certificate
