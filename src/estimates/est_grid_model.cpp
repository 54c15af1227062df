#include "estimates/est_grid_model.h"

#include "platform/vb/vb.h"

namespace lm::estimates
{

namespace
{

// Column captions of the grids ("" where a column is hidden).
QStringList captionsOf(int grid)
{
    switch (grid) {
    case GrpBasic:
    case GrpExpense:
    case GrpDiscount:
        return {QString(), QStringLiteral("項  目  名"), QStringLiteral("金  額"), QStringLiteral("消費税")};
    case GrpMaint:
        return {QStringLiteral("項 目 名"),   QStringLiteral("技術料"),
                QStringLiteral("数量"),       QStringLiteral("単　価"),
                QStringLiteral("部品代"),     QStringLiteral("技術料消費税"),
                QStringLiteral("単価消費税"), QString()};
    case GrpOther:
        return {QString(),
                QStringLiteral("区分"),
                QStringLiteral("作業名・部品名"),
                QStringLiteral("技術料"),
                QStringLiteral("数量"),
                QStringLiteral("単　価"),
                QStringLiteral("部品代"),
                QStringLiteral("技術消費税"),
                QStringLiteral("単価消費税")};
    case GrpSvcList:
        return {QString(),
                QStringLiteral("項目名"),
                QStringLiteral("技術料"),
                QStringLiteral("数量"),
                QStringLiteral("単価"),
                QStringLiteral("部品代")};
    case 8:
    case 9:
        return {QString(), QStringLiteral("技術料"), QString(), QString(), QStringLiteral("部 品 代")};
    default:
        return {QString(), QStringLiteral("金  額")};
    }
}

// Whether a column of a grid shows its amounts with the tax added when the estimate shows its amounts
// tax included (the lines' amounts, technical fees, unit prices and parts, and their sums).
bool holdsTaxIncluded(int grid, int column)
{
    switch (grid) {
    case GrpBasic:
    case GrpExpense:
    case GrpDiscount:
        return column == col::Amount;
    case GrpMaint:
        return column == col::MTech || column == col::MPrice || column == col::MParts;
    case GrpOther:
        return column == col::OTech || column == col::OPrice || column == col::OParts;
    case 8:
    case 9:
        return column == 1 || column == 4;
    default:
        return false;
    }
}

// A cell in its column's pattern; an amount as the print shows it (a fraction rounded as the totals round).
QString formatted(const EstCell& c, const QString& pattern)
{
    if (isEmptyText(c))
        return QString();
    if (c.typeId() == QMetaType::QString)
        return c.toString();
    if (pattern == QStringLiteral("###,###"))
        return EstAmount_Text(c);
    return vb::Format(cellNumber(c), pattern);
}

} // namespace

EstGridModel::EstGridModel(const EstModel& model, int grid, QObject* parent)
    : QAbstractTableModel(parent), model_(model), grid_(grid)
{
}

int EstGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    const int rows = model_.gridRows[size_t(grid_)];
    const qsizetype held = grid_ <= 5 ? model_.lines[size_t(grid_)].size() : 1;
    return int(std::min<qsizetype>(rows, held));
}

int EstGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kGridCols[size_t(grid_)];
}

QString EstGridModel::cellText(int row, int column) const
{
    const EstRow& r = grid_ <= 5 ? model_.lines[size_t(grid_)][row] : model_.sumLines[size_t(grid_)];
    const EstCell& c = r.value(column);
    switch (grid_) {
    case GrpBasic:
    case GrpExpense:
    case GrpDiscount:
        return column == col::Name ? c.toString() : formatted(c, QStringLiteral("###,###"));
    case GrpMaint:
        if (column == col::MName)
            return c.toString();
        return formatted(c, column == col::MQty ? QString() : QStringLiteral("###,###"));
    case GrpOther:
        if (column == col::OName)
            return c.toString();
        if (column == col::OKind)
            return isEmptyText(c)       ? QString()
                   : cellNumber(c) == 0 ? QStringLiteral("依頼")
                                        : QStringLiteral("提案");
        return formatted(c, column == col::OQty ? QString() : QStringLiteral("###,###"));
    case GrpSvcList:
        switch (column) {
        case col::SMark:
            return cellNumber(c) == 1 ? QStringLiteral("レ") : QString();
        case col::SName:
            return c.toString();
        case col::SQty:
            return formatted(c, QStringLiteral("##0.0"));
        case col::SPrice:
            return formatted(c, QStringLiteral("###,###"));
        default:
            return formatted(c, QStringLiteral("###,##0"));
        }
    default:
        return column == 0 ? c.toString() : formatted(c, QStringLiteral("###,###"));
    }
}

QVariant EstGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool text =
            (grid_ <= 4 && grid_ != GrpMaint && grid_ != GrpOther && index.column() == col::Name) ||
            (grid_ == GrpMaint && index.column() == col::MName) ||
            (grid_ == GrpOther && index.column() <= col::OName) ||
            (grid_ == GrpSvcList && index.column() <= col::SName) || (grid_ >= 6 && index.column() == 0);
        return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
}

QVariant EstGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QString caption = captionsOf(grid_).value(section);
    // Amounts with the tax added say so, so that no figure seems 10 % higher than typed without a word.
    return model_.taxMode == 0 && holdsTaxIncluded(grid_, section) ? caption + QStringLiteral("(税込)")
                                                                   : caption;
}

void EstGridModel::refresh()
{
    beginResetModel();
    endResetModel();
}

QVector<int> EstGridModel::hiddenColumns() const
{
    switch (grid_) {
    case GrpBasic:
    case GrpExpense:
    case GrpDiscount:
        return {col::Flag, col::Tax};
    case GrpMaint:
        return {col::MTechTax, col::MUnitTax, col::MCode};
    case GrpOther:
        return {col::OFlag, col::OTechTax, col::OUnitTax};
    default:
        return {};
    }
}

QString EstTotal_Caption(int label, bool taxIncluded)
{
    static const char16_t* const captions[] = {u"基本料金", u"整備技術料", u"整備部品代", u"値引き"};
    const QString caption = label >= 12 && label <= 15 ? QString::fromUtf16(captions[label - 12]) : QString();
    return taxIncluded ? caption + QStringLiteral("(税込)") : caption;
}

} // namespace lm::estimates
