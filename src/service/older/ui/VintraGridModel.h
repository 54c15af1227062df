#pragma once
// The grid of the older-family screens as a table model over the engine's array (Qt Core only).

#include "base/era_dates.h"
#include "platform/vb/vb.h"
#include "service/older/vintra_engine.h"

#include <QAbstractTableModel>

namespace lm::service
{

// The grid's cells, fetched row by row through the engine's bookmarks as the unbound grid asks for them.
class VintraGridModel : public QAbstractTableModel
{
public:
    VintraGridModel(const VintraEngine& e, const VintraGrid& g, const QString& partHeader, QObject* parent)
        : QAbstractTableModel(parent), e_(e), g_(g), partHeader_(partHeader)
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() || !shown_ ? 0 : int(g_.data.size());
    }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return VintraCols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant bookmark = e_.Grid_Bookmark(QVariant(), index.row() + 1);
        if (bookmark.isNull())
            return QVariant();
        const QVariant v = e_.Grid_CellValue(g_, bookmark, index.column());
        if (role == Qt::TextAlignmentRole)
            return index.column() == 4 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return QVariant();
        switch (index.column()) {
        case 0:
            return v.toInt() != 0 ? QStringLiteral("ﾚ") : QString();
        case 3:
        case 5:
            return v.metaType().id() == QMetaType::QDate ? DateForm_Text(v, DateKind::Month) : QString();
        case 4:
            return v.metaType().id() == QMetaType::QString
                       ? QString()
                       : vb::Format(v.toDouble(), QStringLiteral("#,##0"));
        default:
            return v.toString();
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        const QString captions[] = {QString(),
                                    QString(),
                                    partHeader_,
                                    QStringLiteral("前回日付"),
                                    QStringLiteral("前回距離"),
                                    QStringLiteral("次回日付")};
        return captions[section];
    }
    // Shows the rows or none: the view is reset only when that or the number of rows changes, else every
    // row is drawn again.
    void reload(bool shown)
    {
        if (shown == shown_ && rows_ == g_.data.size()) {
            if (!g_.data.isEmpty())
                Q_EMIT dataChanged(index(0, 0), index(int(g_.data.size()) - 1, VintraCols - 1));
            return;
        }
        beginResetModel();
        shown_ = shown;
        rows_ = g_.data.size();
        endResetModel();
    }
    void rowChanged(int row) { Q_EMIT dataChanged(index(row, 0), index(row, VintraCols - 1)); }

private:
    const VintraEngine& e_;
    const VintraGrid& g_;
    QString partHeader_;
    bool shown_ = false;
    qsizetype rows_ = 0;
};

} // namespace lm::service
