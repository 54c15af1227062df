#include "controls/LvChoice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace lm
{

LvChoice::LvChoice(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(group_, &QButtonGroup::buttonToggled, this, [this] { changed(); });
}

void LvChoice::setContents(const QString& contents)
{
    const QSignalBlocker block(group_);
    contents_ = contents;
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    codes_.clear();
    const QStringList lines = QString(contents)
                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                  .split(u'\n', Qt::SkipEmptyParts);
    const bool single = lines.size() == 1 || tickList_;
    group_->setExclusive(!single);
    for (const QString& line : lines) {
        const QString code = line.section(u';', 0, 0);
        const QString caption = line.section(u';', 1);
        QAbstractButton* b = single ? static_cast<QAbstractButton*>(new QCheckBox(caption, this))
                                    : static_cast<QAbstractButton*>(new QRadioButton(caption, this));
        // Tab reaches a group once, at its first item; the arrow keys move within it.
        if (!codes_.isEmpty())
            b->setFocusPolicy(Qt::ClickFocus);
        group_->addButton(b, int(codes_.size()));
        layout()->addWidget(b);
        codes_.push_back(code);
    }
    if (single)
        group_->setExclusive(false);
    // Tab and setFocus reach the first item.
    setFocusProxy(codes_.isEmpty() ? nullptr : group_->button(0));
    last_ = Value();
}

QString LvChoice::Value() const
{
    if (tickList_ && codes_.size() > 1) {
        int sum = 0;
        for (int i = 0; i < codes_.size(); ++i)
            sum += group_->button(i)->isChecked() ? codes_[i].toInt() : 0;
        return QString::number(sum);
    }
    if (codes_.size() == 1)
        return group_->button(0)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const int id = group_->checkedId();
    return id < 0 ? QString() : codes_[id];
}

void LvChoice::setValue(const QString& value)
{
    if (tickList_ && codes_.size() > 1) {
        // Tick the items whose codes make up the sum; the change is reported once, when it has settled.
        const int sum = value.trimmed().toInt();
        const QSignalBlocker block(group_);
        for (int i = 0; i < codes_.size(); ++i)
            group_->button(i)->setChecked((sum & codes_[i].toInt()) != 0);
        changed();
        return;
    }
    if (codes_.size() == 1) {
        group_->button(0)->setChecked(value.trimmed() == QStringLiteral("1"));
        return;
    }
    setListIndex(int(codes_.indexOf(value.trimmed())));
}

int LvChoice::ListIndex() const
{
    if (codes_.size() == 1)
        return group_->button(0)->isChecked() ? 0 : -1;
    return group_->checkedId();
}

void LvChoice::setListIndex(int index)
{
    if (index >= 0 && index < codes_.size()) {
        group_->button(index)->setChecked(true);
        return;
    }
    // No choice: an exclusive group lets no button go unless exclusivity is lifted for the moment.
    const bool exclusive = group_->exclusive();
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(false);
    group_->setExclusive(exclusive);
}

QAbstractButton* LvChoice::button(int index) const
{
    return group_->button(index);
}

void LvChoice::changed()
{
    // An exclusive group toggles two buttons for one change: report the value once it has settled.
    const QString now = Value();
    if (now == last_)
        return;
    last_ = now;
    Q_EMIT Changing();
    Q_EMIT Change();
}

} // namespace lm
