/*
 * Copies field records into controls and reads controls back into the same records. Applying
 * compares through the control's getters before it sets most values, and the enabled state goes in
 * after the value. Reading mirrors this, so an applied record can be compared with what the
 * control then holds.
 */
#include "controls/field_apply.h"

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"

#include <QCheckBox>

namespace lm
{

namespace
{

QStringList itemsOf(const CSComboBox& w)
{
    QStringList items;
    for (int i = 0; i < w.count(); ++i)
        items << w.itemText(i);
    return items;
}

// A field shown or hidden only when that changes: a screen not shown yet has every control hidden, and
// hiding one explicitly would keep it hidden when the screen shows.
void applyVisible(QWidget& w, bool visible)
{
    if (w.isHidden() == visible)
        w.setVisible(visible);
}

} // namespace

// isEnabled() would also be false under a disabled parent; this attribute is set only by disabling
// the widget itself.
bool Field_OwnEnabled(const QWidget& w)
{
    return !w.testAttribute(Qt::WA_ForceDisabled);
}

void Field_Apply(ImText& w, const TextField& f)
{
    w.setTag(f.Tag);
    if (w.Text() != f.Text)
        w.setText(f.Text);
    w.setEnabled(f.Enabled);
    applyVisible(w, f.Visible);
}

void Field_Apply(ImDate& w, const DateField& f)
{
    // An invalid date goes in as a null QVariant, not as a QVariant holding an invalid QDate.
    if (w.date() != f.Value)
        w.setValue(f.Value.isValid() ? QVariant(f.Value) : QVariant());
    w.setEnabled(f.Enabled);
    applyVisible(w, f.Visible);
}

void Field_Apply(QCheckBox& w, const CheckField& f)
{
    // Only 1 checks the box: a Value of 2 unchecks it and reads back as 0.
    w.setChecked(f.Value == 1);
    w.setEnabled(f.Enabled);
    applyVisible(w, f.Visible);
}

void Field_Apply(LvChoice& w, const CheckField& f)
{
    const QString value = f.Value == 1 ? QStringLiteral("1") : QStringLiteral("0");
    if (w.Value() != value)
        w.setValue(value);
    w.setEnabled(f.Enabled);
}

void Field_Apply(CSComboBox& w, const ComboField& f)
{
    // Refilling can move the current position, so it comes before the position is compared below.
    if (itemsOf(w) != f.Items) {
        w.clear();
        w.addItems(f.Items);
    }
    // ListIndex -1 with an empty Text selects nothing; -1 with a Text goes to the branch below.
    if (f.ListIndex >= 0 || f.Text.isEmpty()) {
        if (w.currentIndex() != f.ListIndex)
            w.setCurrentIndex(f.ListIndex);
    } else if (w.Text() != f.Text) {
        w.setText(f.Text);
    }
    w.setEnabled(f.Enabled);
}

TextField Field_Read(const ImText& w)
{
    return {w.Text(), w.Tag(), Field_OwnEnabled(w), !w.isHidden()};
}

DateField Field_Read(const ImDate& w)
{
    return {w.date(), Field_OwnEnabled(w), !w.isHidden()};
}

CheckField Field_Read(const QCheckBox& w)
{
    return {w.isChecked() ? 1 : 0, Field_OwnEnabled(w), !w.isHidden()};
}

CheckField Field_Read(const LvChoice& w)
{
    return {w.Value() == QStringLiteral("1") ? 1 : 0, Field_OwnEnabled(w), !w.isHidden()};
}

ComboField Field_Read(const CSComboBox& w)
{
    return {w.Text(), w.currentIndex(), Field_OwnEnabled(w), itemsOf(w)};
}

} // namespace lm
