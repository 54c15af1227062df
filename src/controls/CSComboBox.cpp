/*
 * Keeps the full semicolon-joined entry of an item under a private item role, while the item's
 * ordinary text holds just its first visible column. Code lookups and column reads go back to the
 * stored entry, and the list delegate splits it again to draw the columns. Changing the widths
 * rewrites the item texts from those entries. Text changes, whether chosen, typed or assigned,
 * meet in one handler that drops repeats before it emits Changing and then Change.
 */
#include "controls/CSComboBox.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace lm
{

namespace
{

// The entry as added, with its hidden columns, beside the shown text of an item.
constexpr int kEntryRole = Qt::UserRole + 41;

// Paints the visible columns of an entry side by side, each in its width.
class ColumnDelegate : public QStyledItemDelegate
{
public:
    // The box becomes the QObject parent, which needs a non-const pointer; it thus deletes the
    // delegate, and box_ stays valid while the delegate lives.
    ColumnDelegate(const CSComboBox* box) : QStyledItemDelegate(const_cast<CSComboBox*>(box)), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVector<int> widths = box_->columnWidths();
        const QStringList cols = index.data(kEntryRole).toString().split(u';');
        if (widths.size() < 2) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // With the text cleared, the style draws just the background and selection, and the
        // columns go on top.
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const int charWidth = opt.fontMetrics.horizontalAdvance(QLatin1Char('0'));
        QRect cell = opt.rect.adjusted(3, 0, 0, 0);
        painter->save();
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        for (int c = 0; c < widths.size() && c < cols.size(); ++c) {
            if (widths[c] <= 0)
                continue;
            cell.setWidth(widths[c] * charWidth);
            painter->drawText(cell, Qt::AlignVCenter | Qt::AlignLeft, cols[c]);
            // QRect::right() is left + width - 1, so the next column starts right after this one.
            // With widths 0, 4, 6 and a 7-pixel digit, column 1 starts at 3 and is 28 wide, and
            // column 2 starts at 31.
            cell.moveLeft(cell.right() + 1);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        int chars = 0;
        for (int w : box_->columnWidths())
            chars += w;
        if (box_->columnWidths().size() >= 2)
            size.setWidth(chars * option.fontMetrics.horizontalAdvance(QLatin1Char('0')) + 6);
        return size;
    }

private:
    const CSComboBox* box_;
};

} // namespace

CSComboBox::CSComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new ColumnDelegate(this));
    connect(this, &QComboBox::currentTextChanged, this, [this] { textMayHaveChanged(); });
    connect(this, &QComboBox::editTextChanged, this, [this] { textMayHaveChanged(); });
}

void CSComboBox::setText(const QString& text)
{
    // Codes go first: a text that is one entry's code and another's shown text chooses the entry
    // with the code.
    int at = findCode(text);
    if (at < 0)
        at = findText(text);
    if (at >= 0)
        setCurrentIndex(at);
    else if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(-1);
}

void CSComboBox::setColumnWidths(const QVector<int>& widths)
{
    widths_ = widths;
    for (int i = 0; i < count(); ++i) {
        const QString e = entry(i);
        // Stored before the item text is replaced: an item added as plain text has its columns
        // nowhere else, and shortening its text would lose them.
        setItemData(i, e, kEntryRole);
        setItemText(i, shownText(e));
    }
    // The list opens wide enough for every visible column.
    int chars = 0;
    for (int w : widths_)
        chars += w;
    if (widths_.size() >= 2)
        view()->setMinimumWidth(chars * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 12);
}

QString CSComboBox::shownText(const QString& entry) const
{
    if (widths_.isEmpty())
        return entry;
    const QStringList cols = entry.split(u';');
    // A column without a width counts as visible. With widths 0, 0 the entry "1;12;12ヶ月" shows
    // "12ヶ月"; if every column is hidden the text is empty.
    for (int c = 0; c < cols.size(); ++c)
        if (c >= widths_.size() || widths_[c] > 0)
            return cols[c];
    return QString();
}

void CSComboBox::addEntry(const QString& entry)
{
    addItem(shownText(entry));
    setItemData(count() - 1, entry, kEntryRole);
}

void CSComboBox::addEntries(const QStringList& entries)
{
    for (const QString& e : entries)
        addEntry(e);
}

QString CSComboBox::entry(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    const QVariant stored = itemData(index, kEntryRole);
    // An item added as plain text is an entry of one column.
    return stored.isValid() ? stored.toString() : itemText(index);
}

QString CSComboBox::column(int index, int column) const
{
    const QStringList cols = entry(index).split(u';');
    return column >= 0 && column < cols.size() ? cols[column] : QString();
}

int CSComboBox::findCode(const QString& code) const
{
    for (int i = 0; i < count(); ++i)
        if (column(i, 0) == code)
            return i;
    return -1;
}

void CSComboBox::setCodeValue(const QString& code)
{
    setCurrentIndex(findCode(code));
}

void CSComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    // A click opens the list by itself; entered by the keyboard, an empty box opens it.
    if (openOnEntry_ && event->reason() != Qt::MouseFocusReason && currentText().isEmpty() && count() > 0 &&
        !view()->isVisible()) {
        // The text can be empty with an entry still chosen, one whose shown column is blank; the
        // list then opens with none chosen.
        setCurrentIndex(-1);
        showPopup();
    }
}

void CSComboBox::textMayHaveChanged()
{
    const QString now = currentText();
    if (now == last_)
        return;
    // Remembered before the signals go out, so a handler that assigns another text is compared
    // with this one, and the second signal for the same text stops above.
    last_ = now;
    Q_EMIT Changing();
    Q_EMIT Change();
}

} // namespace lm
