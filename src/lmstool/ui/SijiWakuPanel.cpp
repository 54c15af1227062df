/*
 * Keeps a numbered list of work instructions in a floating window, held both as entries and as
 * list rows. Every change goes through methods that update the two together, so one index serves
 * both.
 */
#include "lmstool/ui/SijiWakuPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace lm
{

SijiWakuPanel::SijiWakuPanel(QWidget* owner, int capacity)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), capacity_(capacity)
{
    setObjectName(QStringLiteral("SijiWakuPanel"));
    setWindowTitle(QStringLiteral("作業指示枠"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    box->addWidget(new QLabel(QStringLiteral("作業指示書の指示枠内に印字する指示"), this));
    list_ = new QListWidget(this);
    // A click on the list doesn't take the keyboard focus.
    list_->setFocusPolicy(Qt::NoFocus);
    box->addWidget(list_);
    resize(320, 360);
}

// The number is padded to three places and an empty mark becomes a full-width blank. Mark and name
// are filled in by one call, so a "%1" inside a mark is not replaced by the name.
QString SijiWakuPanel::textOf(const Entry& e)
{
    return QStringLiteral("%1 %2 %3")
        .arg(e.no, 3)
        .arg(e.mark.isEmpty() ? QStringLiteral("　") : e.mark, e.name);
}

void SijiWakuPanel::add(const Entry& entry)
{
    if (entries_.size() >= capacity_)
        return;
    entries_.append(entry);
    list_->addItem(textOf(entry));
}

void SijiWakuPanel::remove(int index)
{
    if (index < 0 || index >= entries_.size())
        return;
    entries_.removeAt(index);
    for (int i = index; i < entries_.size(); ++i)
        entries_[i].no = i + 1;
    // Passes a copy because reload clears entries_ before reading its argument.
    reload(QVector<Entry>(entries_));
}

void SijiWakuPanel::setMark(int index, const QString& mark)
{
    if (index < 0 || index >= entries_.size())
        return;
    entries_[index].mark = mark;
    list_->item(index)->setText(textOf(entries_[index]));
}

void SijiWakuPanel::reload(const QVector<Entry>& entries)
{
    entries_.clear();
    list_->clear();
    for (const Entry& e : entries)
        add(e);
}

int SijiWakuPanel::count() const
{
    return int(entries_.size());
}

QString SijiWakuPanel::rowText(int index) const
{
    return index >= 0 && index < list_->count() ? list_->item(index)->text() : QString();
}

} // namespace lm
