/*
 * Two read-only table models that keep no rows themselves: each holds a reference to the screen
 * state and formats a cell when the view asks for it. Code that changes the rows or the open group
 * in that state has to call refresh() afterwards, or the view goes on with its old row count and
 * headers. The state must outlive both models.
 */
#pragma once
// The estimate screen's two list models: the pick list of the open group and the issued estimates.

#include "estimates/ui/MitsumoriForm.h"

#include "base/era_dates.h"
#include "estimates/est_grid_model.h"

#include <QAbstractTableModel>

namespace lm::estimates
{

// The rows of the pick list: 非課税 (hidden), 項目名, 金額 or 技術料, 数量 and 単価 (other maintenance).
class MitsumoriForm::PickModel : public QAbstractTableModel
{
public:
    PickModel(const EstScreen& s, QObject* parent) : QAbstractTableModel(parent), s_(s) {}
    int rowCount(const QModelIndex& p = QModelIndex()) const override
    {
        return p.isValid() ? 0 : int(s_.pickRows.size());
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override { return p.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter | (i.column() == 1 ? Qt::AlignLeft : Qt::AlignRight));
        if (role != Qt::DisplayRole)
            return {};
        const QVariant& v = s_.pickRows[i.row()][size_t(i.column())];
        if (i.column() == 1 || v.isNull())
            return v.toString();
        // Column 3, the quantity, gets an empty format and so no fixed pattern; the other numbers
        // are grouped by thousands, 12500 as 12,500.
        return vb::Format(v.toDouble(), i.column() == 3 ? QString() : QStringLiteral("#,##0"));
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        const bool other = s_.curGroup == GrpOther;
        static const QStringList kFee{QStringLiteral("非課税"), QStringLiteral("項目名"),
                                      QStringLiteral("金額")};
        static const QStringList kOther{QStringLiteral("非課税"), QStringLiteral("項目名"),
                                        QStringLiteral("技術料"), QStringLiteral("数量"),
                                        QStringLiteral("単価")};
        // value() returns an empty string past the end of the list, so with the three fee headers
        // columns 3 and 4 get a blank header and no out-of-range read.
        return (other ? kOther : kFee).value(section);
    }
    void refresh()
    {
        // The rows have already changed in the shared state by now; the reset makes attached views
        // drop their current index and read everything again.
        beginResetModel();
        endResetModel();
    }

private:
    const EstScreen& s_;
};

// The vehicle's issued estimates: 発行年月日 and 見積No.
class MitsumoriForm::IssuedModel : public QAbstractTableModel
{
public:
    IssuedModel(const EstScreen& s, QObject* parent) : QAbstractTableModel(parent), s_(s) {}
    int rowCount(const QModelIndex& p = QModelIndex()) const override
    {
        return p.isValid() ? 0 : int(s_.issued.size());
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override { return p.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const EstimateHeader& h = s_.issued[i.row()];
        if (i.column() == 0)
            return DateForm_Text(QVariant(h.発行年月日));
        return EstScreen_NumberText(s_, h.見積No);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 0 ? QStringLiteral("発行年月日") : QStringLiteral("見積No.");
    }
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const EstScreen& s_;
};

} // namespace lm::estimates
